#pragma once

#include "forms/CBoKPracNepritWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CAoPracNepritS;
class QWidget;

// "Zadání intervalu nepřítomnosti": one absence interval of the open employee with its dates
// and days, its kind, whether it counts as an excluded period, a note, the employment relation,
// a child's birth date for maternity and the employer's name and number. The list of the
// employee's intervals opens it and commits the controller after confirmation.
class CUiKPracNepritDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 14113;
    static constexpr int kIdZacatek = 4048;
    static constexpr int kIdKonec = 4047;
    static constexpr int kIdDny = 4057;
    static constexpr int kIdDoklad = 4049;
    static constexpr int kIdZamestnavatel = 4060;
    static constexpr int kIdIc = 4063;
    static constexpr int kIdNahrada = 4062;
    static constexpr int kIdPorod = 4050;
    static constexpr int kIdTyp = CBoKPracNepritWiz::kIdTyp;
    static constexpr int kIdVyloucena = CBoKPracNepritWiz::kIdVyloucena;
    static constexpr int kIdPomer = CBoKPracNepritWiz::kIdPomer;
    // The note that the month pays its absences from its own items, not from these intervals.
    static constexpr int kIdMesicPlati = 4299;

    // A new interval of the component (0: the clerk's list command without a component).
    CUiKPracNepritDlg(quint16 kod, const CBoFormKontext& kontext, QWidget* parent);
    // A record without a series.
    CUiKPracNepritDlg(CAoPracNepritS* zaznam, const CBoFormKontext& kontext, QWidget* parent);
    // A record of a series, with the interval the list joined from the series.
    CUiKPracNepritDlg(CAoPracNepritS* zaznam, const CAoPracNepritS& interval,
                      const CBoFormKontext& kontext, QWidget* parent);

    CBoKPracNepritWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnInitDialog() override;

private:
    explicit CUiKPracNepritDlg(const CBoFormKontext& kontext, QWidget* parent);

    CBoKontrolaMapa<CBoKPracNepritWiz, CAoKontrolaData> m_mapa;
    // The kind of absence is chosen in the dialog (a new interval without a component).
    bool m_typZDialogu = false;
};

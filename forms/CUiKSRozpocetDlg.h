#pragma once

#include "common/CAoUzivCiselnik.h"
#include "forms/CBoKSRozpocetWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CAoObdobi;
class QWidget;

// "Rozpočet": one budget of an accounting unit for a year, with its kind, date, kind of change,
// note and fifteen values captioned by the firm's user code list. The list of budgets opens it
// for a new budget or on a stored one and commits the controller after confirmation.
class CUiKSRozpocetDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12032;
    static constexpr int kIdJednotka = CBoKSRozpocetWiz::kIdJednotka;
    static constexpr int kIdTyp = CBoKSRozpocetWiz::kIdTyp;
    static constexpr int kIdPlatiOd = 2340;
    static constexpr int kIdPlatiDo = 2341;
    static constexpr int kIdDatum = 2344;
    static constexpr int kIdDruh = CBoKSRozpocetWiz::kIdDruh;
    static constexpr int kIdDruhZmeny = CBoKSRozpocetWiz::kIdDruhZmeny;
    static constexpr int kIdPoznamka = 2375;
    // Value n (1 to 15) is field 2346 + 2 (n - 1), captioned by the label before it.
    static constexpr int kIdPrvniHodnota = 2346;
    static constexpr int kIdPrvniPopisek = 2345;
    static constexpr int kHodnot = 15;
    // The user code list whose items caption the values.
    static constexpr quint8 kCiselnikPopisku = 19;
    static constexpr int kRezimNovy = 1;
    static constexpr int kRezimCteni = 2;

    // A new budget of the unit (0 none) for the period's year (none: the current one).
    CUiKSRozpocetDlg(const CAoObdobi* obdobi, qint32 jednotka, QWidget* parent);
    // A stored budget; mode 2 shows it read-only.
    CUiKSRozpocetDlg(qint32 id, int rezim, QWidget* parent);

    CBoKSRozpocetWiz& GetKontroler() { return m_mapa.GetData(); }
    bool IsJenCteni() const { return m_bJenCteni; }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnInitDialog() override;

private:
    explicit CUiKSRozpocetDlg(QWidget* parent);
    const CAoUzivCiselnik* FindPopisek(int hodnota) const;

    CBoKontrolaMapa<CBoKSRozpocetWiz, CAoKontrolaData> m_mapa;
    CAoUzivCiselnikList m_popisky;
    int m_rezim = kRezimNovy;
    bool m_bJenCteni = false;
    bool m_bZamceno = false;
};

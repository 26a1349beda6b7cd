#pragma once

#include "forms/CBoKPraxeWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CAoPomerPraxS;
class QWidget;

// "Evidence záznamů o praxi": one period of previous practice of an employment relation, with
// its credited length after the reduction. Opened from the practice list for a new period,
// or for a stored one with the record buttons that step through the list.
class CUiKPraxeDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 14108;
    static constexpr int kIdFirma = 4240;
    static constexpr int kIdPozice = 4241;
    static constexpr int kIdOd = 4244;
    static constexpr int kIdDo = 4245;
    static constexpr int kIdVzdelani = CBoKPraxeWiz::kIdVzdelani;
    static constexpr int kIdKraceni = CBoKPraxeWiz::kIdKraceni;
    static constexpr int kIdDny = 4246;
    static constexpr int kIdRoky = 4248;
    static constexpr int kIdZbytekDnu = 4247;

    // A new period of the relation; with the flag the firm, the relation's position and its
    // start are filled in.
    CUiKPraxeDlg(quint16 cisloPp, bool predvyplnit, const CBoFormKontext& kontext, QWidget* parent);
    // A stored period, with the record buttons; the list says whether it may be changed.
    CUiKPraxeDlg(quint16 cisloPp, const CAoPomerPraxS& zaznam, bool editovatelny,
                 const CBoFormKontext& kontext, QWidget* parent);

    CBoKPraxeWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

private:
    explicit CUiKPraxeDlg(const CBoFormKontext& kontext, QWidget* parent);

    CBoKontrolaMapa<CBoKPraxeWiz> m_mapa;
};

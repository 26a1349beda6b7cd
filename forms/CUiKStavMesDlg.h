#pragma once

#include "forms/CBoKStavMesWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

class CAoObdobi;
class CAoStavMes;
class QWidget;

// The monthly parameters dialog over one row of the month table. Opened from the list of
// months with the month's period (the opener commits after IDOK and offers the recalculation),
// or by the upgrade without a period, which hides the dates and the percentages and takes the
// categories over itself.
class CUiKStavMesDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 15040;
    static constexpr int kIdVyuct = 5693;
    static constexpr int kIdVyuctPred = 5694;
    static constexpr int kIdVypZal = 5692;
    static constexpr int kIdProcNorm = 5173;
    static constexpr int kIdProcSml = 5174;
    static constexpr int kIdKategorie1 = 5718;
    static constexpr int kIdKategorie2 = 5719;
    static constexpr int kIdKategorie3 = 5720;
    static constexpr int kIdKategorie4 = 5722;
    static constexpr int kIdSleva = 1007;

    CUiKStavMesDlg(const CAoObdobi& obdobi, const CAoStavMes& mesic, const CBoFormKontext& kontext,
                   QWidget* parent);
    CUiKStavMesDlg(const CAoStavMes& mesic, const CBoFormKontext& kontext, QWidget* parent);

    CBoKStavMesWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    // The discount switch is offered for the months of 2009 only.
    void UpdateControls() override;

private:
    explicit CUiKStavMesDlg(const CBoFormKontext& kontext, QWidget* parent);

    CBoKontrolaMapa<CBoKStavMesWiz> m_mapa;
};

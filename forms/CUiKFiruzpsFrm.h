#pragma once

#include "forms/CBoKFiruzpsWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

class QSpinBox;
class QWidget;

// The disabled-persons quota page of the main window: for the shown year the hours of the
// groups of daily set working time, the year's sums and headcounts, how the obligation is met
// and the levy for the rest. The three inputs are saved as soon as they change.
class CUiKFiruzpsFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 15011;
    static constexpr int kCmd = 44177;

    static constexpr int kIdSkupina = 5110;
    static constexpr int kIdPracDoba = 5074;
    static constexpr int kIdFond = 5108;
    // The group's rows: all employees, disabled, severely disabled; each worked, holiday,
    // obstacles, sickness.
    static constexpr int kIdSkupinaVse[4] = {5073, 5075, 5077, 5078};
    static constexpr int kIdSkupinaZps[4] = {5076, 5083, 5084, 5085};
    static constexpr int kIdSkupinaZtp[4] = {5082, 5079, 5080, 5081};
    // The year's sums in the same order.
    static constexpr int kIdSoucetVse[4] = {5090, 5096, 5098, 5099};
    static constexpr int kIdSoucetZps[4] = {5100, 5101, 5102, 5103};
    static constexpr int kIdSoucetZtp[4] = {5104, 5105, 5106, 5107};
    static constexpr int kIdPrumerVse = 5086;
    static constexpr int kIdPrumerZps = 5087;
    static constexpr int kIdPrumerZtp = 5088;
    static constexpr int kIdPodilText = 5109;
    static constexpr int kIdPovinnyPocet = 5094;
    static constexpr int kIdBodyA = 5091;
    static constexpr int kIdBodyB = 5092;
    static constexpr int kIdNakupyKc = 5113;
    static constexpr int kIdBodyC = 5093;
    static constexpr int kIdPrumMzda = 5089;
    static constexpr int kIdOdvod = 5095;
    static constexpr int kIdPrepocet = 5097;

    explicit CUiKFiruzpsFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    CBoKFiruzpsWiz& GetKontroler() { return m_mapa.GetData(); }
    // Shows another year (the history commands of the main window choose it).
    void SetObdobi(const CAoObdobi& obdobi);
    // The history commands of the main window: the current year (44308), then 1 to 24 years
    // back; the command of the year shown is disabled and checked.
    static constexpr int kCmdRokAktualni = 44308;
    static constexpr int kCmdRokPosledni = 44332;
    bool OnCommand(int prikaz) override;
    bool OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const override;

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    // The average wage is fixed where the statute gives it, purchases in crowns count from
    // 2006, and the group spin shows only with more than one group.
    void UpdateControls() override;
    void ReloadData() override;
    void OnInitialUpdate() override;

private:
    void NastavitRozsah();
    // "Přepočet hodnot za uzavřené období >>>": the shown year again from every employee.
    void OnPrepocet();

    CBoKontrolaMapa<CBoKFiruzpsWiz> m_mapa;
    QSpinBox* m_pSkupina = nullptr;
};

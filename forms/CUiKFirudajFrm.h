#pragma once

#include "forms/CBoKFirudajWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

#include <functional>
#include <memory>

class CDaoProgress;
class QWidget;

// The firm settings page of the main window: pay days, names of the wage components, payment
// and remuneration defaults, working-time regime, leave and the budget classification. The
// document saves the page when its changes are confirmed or the page is left.
class CUiKFirudajFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 15009;
    static constexpr int kCmd = 44167;

    static constexpr int kIdDenVyplaty = 5016;
    static constexpr int kIdMesicVyplaty = 5021;
    static constexpr int kIdKontrolaDob = 5182;
    static constexpr int kIdDenPred = 5020;
    static constexpr int kIdMesicPred = 5023;
    static constexpr int kIdDenZalohy = 5017;
    static constexpr int kIdMesicZalohy = 5025;
    static constexpr int kIdJazyk = 5018;
    static constexpr int kIdOznaceni = 5158;
    static constexpr int kIdPrumerVydelek = 5181;
    static constexpr int kIdZpusobVyplaty = 5170;
    static constexpr int kIdOdmenovani = 5163;
    static constexpr int kIdRozhodneObdobi = 5165;
    // The radio buttons of the regime, in group order.
    static constexpr int kIdPlny = 5164;
    static constexpr int kIdZkraceny = 5169;
    static constexpr int kIdIndividualni = 5161;
    static constexpr int kIdTurnusRezim = 5166;
    static constexpr int kIdTurnusUvazek = 5167;
    static constexpr int kIdNarok = 5159;
    static constexpr int kIdZakladni = 5160;
    static constexpr int kIdJenOdpracovano = 5185;
    static constexpr int kIdKapitola = 5009;
    static constexpr int kIdParagraf = 5010;
    static constexpr int kIdPolozka = 5011;
    static constexpr int kIdPodpolozka = 5012;
    static constexpr int kIdZaznamova = 5015;
    static constexpr int kIdUcelovy = 5013;
    static constexpr int kIdKompetent = 5014;
    static constexpr int kIdAkce = 5032;
    static constexpr int kIdNastavitDovolenou = 5031;
    static constexpr int kIdNastavitObdobi = 5033;

    explicit CUiKFirudajFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    CBoKFirudajWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    // In a guided step the page is saved on leaving even without a change.
    void OnInitialUpdate() override;
    // The configuration of the period state again (the caller fills the controls).
    void ReloadData() override;

    // The progress window of the leave setting (a test sets a silent one).
    void SetProgressFactory(std::function<std::unique_ptr<CDaoProgress>()> factory)
    {
        m_progress = std::move(factory);
    }

private:
    // Button 5031: the leave entitlements of the page onto every employee's relations.
    void OnNastavitDovolenou();

    CBoKontrolaMapa<CBoKFirudajWiz> m_mapa;
    std::function<std::unique_ptr<CDaoProgress>()> m_progress;
};

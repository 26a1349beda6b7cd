#pragma once

#include "forms/CBoKFirKonfWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

class QWidget;

// The firm parameters page of the main window: the firm's yes/no switches. Three are shown;
// the other two are on the page but hidden, and are written back as they were loaded. The
// document saves the page when its changes are confirmed or the page is left.
class CUiKFirKonfFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 15038;
    static constexpr int kCmd = 44168;
    // The switches of bits 0 to 4 of the information word.
    static constexpr int kIdSouhlas = 5688;
    static constexpr int kIdOzp = 5689;
    static constexpr int kIdSapHr = 5690;
    static constexpr int kIdOmezeneUtvary = 5697;
    static constexpr int kIdRozhodneObdobi = 5698;

    explicit CUiKFirKonfFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    CBoKFirKonfWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override {}
    // In a guided step the page is saved on leaving even without a change.
    void OnInitialUpdate() override;

private:
    CBoKontrolaMapa<CBoKFirKonfWiz> m_mapa;
};

#pragma once

#include "forms/CBoKFirPrepWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

class QWidget;

// The recalculation page of the main window: one row per firm-wide recalculation, each with
// its caption, what it does and the button that runs it behind a question. The page stores
// nothing itself.
class CUiKFirPrepFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 15041;
    static constexpr int kCmd = 44470;
    // The question before every run, and the message after it.
    static constexpr int kOtazka = 7044;
    static constexpr int kHotovo = 6251;

    explicit CUiKFirPrepFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    CBoKFirPrepWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override {}

    // The button's run: the question, the work under the wait cursor, then the closing message
    // (or why the run failed).
    void OnPrepocet(int tlacitko);

private:
    CBoKontrolaMapa<CBoKFirPrepWiz> m_mapa;
};

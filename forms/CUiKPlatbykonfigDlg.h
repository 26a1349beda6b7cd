#pragma once

#include "forms/CBoKPlatbykonfigWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class QWidget;

// How the firm pays one liability. Opened by the list of liabilities on a code's row; the
// list commits after OK or a record button. Only the existing row is changed.
class CUiKPlatbykonfigDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12021;
    static constexpr int kIdUcet = 2250;
    static constexpr int kIdUstav = 2251;
    static constexpr int kIdBanka = CBoKPlatbykonfigWiz::kIdBanka;
    static constexpr int kIdBankaInfo = 2253;
    static constexpr int kIdKonstSymb = 2254;
    static constexpr int kIdVarSymb = 2255;
    static constexpr int kIdSpecSymb = 2256;

    CUiKPlatbykonfigDlg(quint16 kod, const CBoFormKontext& kontext, QWidget* parent);

    CBoKPlatbykonfigWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    // Method "Neplatit" locks everything of the payment; the main account is shown, not
    // edited; the days count only before or after the pay day.
    void UpdateControls() override;

private:
    CBoKontrolaMapa<CBoKPlatbykonfigWiz> m_mapa;
};

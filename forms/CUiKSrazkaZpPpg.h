#pragma once

#include "forms/CBoKSrazkaZpWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiKSrazkaCilPpg.h"

#include <QList>

class CAoKSrazkaSData;

// The deduction sheet's page "Způsob platby": the payment method and the payee, address or
// account a deduction is paid to. An employer's pension-fund or life-insurance contribution
// paid to such a fund's account shows the fund's short name, tax number and company number
// in place of the payment symbols.
class CUiKSrazkaZpPpg : public CUiKSrazkaCilPpg
{
public:
    static constexpr int kIdd = 14072;

    CUiKSrazkaZpPpg(CAoKSrazkaSData* data, QList<CUiXKontrolaPpg*>* stranky,
                    const CBoFormKontext& kontext);

    CBoKSrazkaZpWiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool IsAlternativniSymboly() const { return m_bAlternativni; }

protected:
    CBoKSrazkaWiz& GetSrazkaWiz() override { return m_mapa.GetData(); }

private:
    bool JsouAlternativniSymboly() const;

    CBoKontrolaMapa<CBoKSrazkaZpWiz, CAoKSrazkaSData> m_mapa;
    bool m_bAlternativni = false;
};

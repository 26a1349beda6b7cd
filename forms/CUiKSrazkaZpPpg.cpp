/*
 * Builds the payment page and, on an update, swaps the rules of the three symbol fields when the
 * payment method, calculation or organisation kind calls for the other set, with m_bAlternativni
 * remembering the registered one.
 */
#include "forms/CUiKSrazkaZpPpg.h"

#include "forms/CAoKSrazkaSData.h"
#include "forms/ParametryFirmy.h"
#include "payroll/base/Vypocet.h"

CUiKSrazkaZpPpg::CUiKSrazkaZpPpg(CAoKSrazkaSData* data, QList<CUiXKontrolaPpg*>* stranky,
                                 const CBoFormKontext& kontext)
    : CUiKSrazkaCilPpg(kIdd, data, stranky, kontext),
      m_mapa(GetOkno(), data, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Způsob platby"));
    VytvoritPrvky(false);
}

bool CUiKSrazkaZpPpg::JsouAlternativniSymboly() const
{
    const quint8 vypocet = m_data.GetVypocet();
    const quint8 druh = m_data.m_organizace.druh;
    return m_data.zpusob == 5 && IsVypocet(vypocet, VypocetSkupina::PrispevekZamestnavatele) &&
           (druh == 7 || druh == 11);
}

void CUiKSrazkaZpPpg::RegisterControls()
{
    CUiKSrazkaCilPpg::RegisterControls();
    m_bAlternativni = JsouAlternativniSymboly();
    RegistrovatCil(m_mapa, false, m_bAlternativni);
}

void CUiKSrazkaZpPpg::UpdateControls()
{
    // With method 5 and an employer's contribution, a change of druh from 7 to 8 turns the result
    // from true to false. The old rules go before the new ones are added, and the base update
    // follows last.
    if (const bool alternativni = JsouAlternativniSymboly(); alternativni != m_bAlternativni) {
        for (const int id : {kIdVarSymb, kIdKonSymb, kIdSpecSymb})
            m_mapa.RemoveRule(id);
        RegistrovatSymboly(m_mapa, alternativni);
        m_bAlternativni = alternativni;
    }
    CUiKSrazkaCilPpg::UpdateControls();
}

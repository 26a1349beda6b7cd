/*
 * Offers payee fields for a deduction only when the component's calculation is SRAZKY_VYPLATA; the
 * template id chosen at construction then gates building, registering and updating them.
 */
#include "forms/CUiKSrazkaVyPpg.h"

#include "forms/ParametryFirmy.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"

CUiKSrazkaVyPpg::CUiKSrazkaVyPpg(quint16 kod, CAoKSrazkaSData* data,
                                 QList<CUiXKontrolaPpg*>* stranky, const CBoFormKontext& kontext)
    : CUiKSrazkaCilPpg(GetDialogId(kod, kontext), data, stranky, kontext),
      m_mapa(GetOkno(), data, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Zadání srážky"));
    if (GetTemplateId() == kIdd)
        VytvoritPrvky(true);
}

int CUiKSrazkaVyPpg::GetDialogId(quint16 kod, const CBoFormKontext& kontext)
{
    // The time state is tested first, so without it no component is looked up and the page gets
    // kIddVychozi, for which VytvoritPrvky is not called.
    const bool vyplata = kontext.GetCasovyStav() &&
                         kontext.GetSlozkyStav().GetVypocet(kod) == Vypocet::SRAZKY_VYPLATA;
    return vyplata ? kIdd : kIddVychozi;
}

void CUiKSrazkaVyPpg::RegisterControls()
{
    CUiKSrazkaCilPpg::RegisterControls();
    if (GetTemplateId() == kIdd)
        RegistrovatCil(m_mapa, true, false);
}

void CUiKSrazkaVyPpg::UpdateControls()
{
    if (GetTemplateId() == kIdd)
        CUiKSrazkaCilPpg::UpdateControls();
}

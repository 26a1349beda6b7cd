/*
 * Shares one deduction among the sheet's pages, with m_bUlozit in the shared data deciding which
 * page stores it. ValidatePrijemce checks what the payment method needs and returns 0 for methods
 * without a payee.
 */
#include "forms/CBoKSrazkaStrankaWiz.h"

#include "forms/CAoKSrazkaSData.h"

CBoKSrazkaStrankaWiz::CBoKSrazkaStrankaWiz(CAoKSrazkaSData* data, qint32, const CAoParamDDX& param)
    : CBoKSrazkaWiz(*data, param)
{
    CBoKSrazkaWiz::SetDefaults();
}

int CBoKSrazkaStrankaWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CAoKSrazkaSData& data = GetData();
    if (!data.m_bUlozit)
        return 0;
    // Cleared before storing, so a page saved later finds 0 and returns without a second store.
    data.m_bUlozit = 0;
    return data.Save(*this, true);
}

int CBoKSrazkaStrankaWiz::ClearResults()
{
    CBoKSrazkaWiz::ClearResults();
    return 0;
}

int CBoKSrazkaStrankaWiz::ValidatePrijemce()
{
    CAoKSrazkaSData& data = GetData();
    CAoKSrazkaAData& blok = data.m_adresa;
    switch (data.zpusob) {
    case 2:
        blok.SetAdresaIds(true, false);
        return blok.CheckAdresa(*this, 0);
    case 3:
        blok.SetAdresaIds(false, true);
        return blok.Validate(*this);
    case 4:
        // The organisation is tested first, so a missing payee is reported before a missing
        // address.
        if (data.m_cilOrganizace == 0)
            return CAoKSrazkaSData::kNeniOrganizace;
        return blok.adresa_id == 0 ? CAoKSrazkaSData::kNeniAdresaOrganizace : 0;
    case 5:
        if (data.m_cilOrganizace == 0)
            return CAoKSrazkaSData::kNeniOrganizace;
        return blok.bspoj_id == 0 ? CAoKSrazkaSData::kNeniBankaOrganizace : 0;
    default:
        return 0;
    }
}

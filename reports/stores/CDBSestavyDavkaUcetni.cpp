#include "reports/stores/CDBSestavyDavkaUcetni.h"

#include "common/CAoObdobi.h"
#include "common/CAoUcetniMedium.h"
#include "common/CAoVetnaPolozka.h"
#include "common/CBoVector.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataMedia.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/ZsestDavkaUcetni.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"

#include <vector>

namespace {

// The batch of the firm, user and accounting medium.
CDaoSqlText filtrMedia(const SestavyUlozisteZaklad& zaklad, qint32 umediumId)
{
    CDaoSqlText filtr = zaklad.Filtr(std::nullopt);
    filtr += QStringLiteral("AND umedium_id=") + SqlCislo(umediumId);
    return filtr;
}

} // namespace

CDBSestavyDavkaUcetni::CDBSestavyDavkaUcetni(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyDavkaUcetni::~CDBSestavyDavkaUcetni() = default;

void CDBSestavyDavkaUcetni::WriteDavkaUcetni(const CAoUcetniZapis& z, const CAoUcetniMedium& medium,
                                             const CAoObdobi& obdobi)
{
    if (z.castka_mddal == 0 || (medium.IsBeznyUcetProBanku() && z.castka_mddal < 0))
        return;
    // The sign text follows the posting's own sign where the written amount lost it.
    const bool znamenkoZapisu = medium.IsZaporneObracene() != 0 && medium.IsZachovatZnamenko() != 0;
    const qint32 rozhoduje = znamenkoZapisu ? z.castka_znamenko : z.castka_mddal;
    // The batch is generated in the period it accounts for.
    const quint8 mesic = obdobi.GetMesic();
    const qint16 rok = qint16(obdobi.GetRok());
    static const SestavyTabulka<VazbaDavkaUcetni> tabulka;
    m_zaklad.VlozitRadek(tabulka, {z, mesic, rok, mesic, rok, medium.doklad_druh,
                                   rozhoduje >= 0 ? medium.znam_plus : medium.znam_minus,
                                   medium.domaci_mena, medium.umedium_id});
}

void CDBSestavyDavkaUcetni::OpenDavkaUcetni(qint32 umediumId)
{
    SestavyUloziste<VazbaDavkaUcetni>(m_zaklad.GetRozsah()).Smazat(filtrMedia(m_zaklad, umediumId));
}

void CDBSestavyDavkaUcetni::ReadDavkaUcetni(qint32 umediumId,
                                            std::vector<CAoUcetniDavkaRadek>& radky) const
{
    const CDaoSqlText filtr = filtrMedia(m_zaklad, umediumId);
    // A failed read is passed on without its dialog.
    SestavyUloziste<VazbaDavkaUcetni>(m_zaklad.GetRozsah())
        .Cist(filtr, QStringLiteral("doklad_cislo"), radky, false);
}

// The accounting medium's definition and layout, which the report data service reads for the
// writers of the batch.
int CDBSestavy::LoadUcetniMedium(CAoUcetniMedium& medium)
{
    return DataCast<CDaoZulpasDataMedia>(m_data)->LoadUcetniMedium(medium);
}

int CDBSestavy::LoadDetailUcMedia(qint32 medium, CBoVector<CAoVetnaPolozka>& hlavicka,
                                  CBoVector<CAoVetnaPolozka>& zaznam)
{
    CBoVector<CAoVetnaPolozka> pata;
    return DataCast<CDaoZulpasDataMedia>(m_data)->LoadDetailMedia(
        m_firmaId, medium, hlavicka, zaznam, pata, CAoVetnaPolozka::kUcetniMedium);
}

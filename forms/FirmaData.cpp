#include "forms/FirmaData.h"

#include "common/CAoBankSpojeni.h"
#include "common/CAoFiltrMedia.h"
#include "common/CAoFiltrPMedia.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPojistitelS.h"
#include "common/CAoSberneMedium.h"
#include "db/CDaoDataCache.h"
#include "db/CDaoMediaStore.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataMedia.h"
#include "forms/CAoKSrazkaAData.h"
#include "forms/ChybaDat.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"

namespace {

CDaoZulpasData* otevrenaData()
{
    return CBoCasovyStav::GetCasovyStav() ? CBoCasovyStav::GetData() : nullptr;
}

} // namespace

namespace FirmaData {

int NaplnitOrganizace(CListRowSink& radky, const std::map<quint8, int>& obrazky, quint8 druh)
{
    CDaoZulpasData* data = otevrenaData();
    return data ? DataCast<CDaoZulpasDataFirma>(data)->FillOrganizaceList(
                      &radky, obrazky, CBoCasovyStav::GetFirmaId(), druh)
                : 0;
}

CAoOrganAdresa OrganAdresa(qint32 org)
{
    CDaoZulpasData* data = otevrenaData();
    return data ? DataCast<CDaoZulpasDataFirma>(data)->GetOrganAdresa(org) : CAoOrganAdresa();
}

bool NacistOrganizaci(qint32 org, CAoOrganizace& organizace, QString& adresa, CAoBankSpojeni& banka,
                      bool& maBanku)
{
    maBanku = false;
    CDaoZulpasData* data = otevrenaData();
    const qint32 firma = CBoCasovyStav::GetFirmaId();
    if (org == 0 || !data ||
        DataCast<CDaoZulpasDataFirma>(data)->LoadOrganizace(firma, org, &organizace) == 0)
        return false;
    adresa = DataCast<CDaoZulpasDataFirma>(data)->LoadAdresaOrg(firma, org).FormatRadek();
    maBanku = DataCast<CDaoZulpasDataFirma>(data)->LoadBankSpojOrg(firma, org, &banka) != 0;
    return true;
}

qint32 OrganizaceDruhu(quint8 druh)
{
    CDaoZulpasData* data = otevrenaData();
    return data ? DataCast<CDaoZulpasDataFirma>(data)->FindOrganizaceIdByDruh(
                      CBoCasovyStav::GetFirmaId(), druh)
                : 0;
}

QString NazevPojistitele(const CAoPojistitelS& pojistitel)
{
    CDaoZulpasData* data = otevrenaData();
    return data ? CDaoZulpasDataPracovnik::FormatNazevPojistitele(pojistitel, CDaoDataCache(*data))
                : QString();
}

QString AdresaOrganizaceSeStatem(qint32 org)
{
    if (org == 0 || !otevrenaData())
        return {};
    CAoKSrazkaAData blok;
    blok.LoadOrganizace(org);
    return blok.FormatAdresa(true);
}

QString TextCiselniku(quint16 kod)
{
    CDaoZulpasData* data = otevrenaData();
    return data ? DataCast<CDaoZulpasDataFirma>(data)->GetUzivCiselnikText(
                      CBoCasovyStav::GetFirmaId(), kod)
                : QString();
}

CAoUzivCiselnikList PolozkyCiselniku(quint8 druh)
{
    CAoUzivCiselnikList polozky;
    if (CDaoZulpasData* data = otevrenaData())
        DataCast<CDaoZulpasDataFirma>(data)->GetUzivCiselnikDruh(druh, polozky);
    return polozky;
}

bool JeCiselnikVolny(quint16 kod)
{
    CDaoZulpasData* data = otevrenaData();
    return data && DataCast<CDaoZulpasDataFirma>(data)->IsUzivCiselnikVolny(
                       CBoCasovyStav::GetFirmaId(), kod) != 0;
}

void NacistZpravy(CAoStavMessageList& zpravy)
{
    if (CDaoZulpasData* data = otevrenaData())
        DataCast<CDaoZulpasDataFirma>(data)->LoadStavMessages(CBoCasovyStav::GetFirmaId(), zpravy);
}

void NaplnitZpravy(const CAoStavMessageList& zpravy, CListRowSink& radky, int obrazekAktivni,
                   int obrazekNeaktivni)
{
    if (CDaoZulpasData* data = otevrenaData())
        DataCast<CDaoZulpasDataFirma>(data)->FillStavMessageList(zpravy, &radky, obrazekAktivni,
                                                                 obrazekNeaktivni);
}

std::optional<QString> UlozitMedia(const std::function<void(CAoMediaStore&)>& zapis)
{
    CDaoZulpasData* data = otevrenaData();
    if (!data)
        return std::nullopt;
    CDaoMediaStore store(*data);
    return ChybaDat([&] {
        ZapisVTransakci(*CBoCasovyStav::GetCasovyStav(), [&] {
            zapis(store);
            return true;
        });
    });
}

void NacistFiltry(qint32 medium, CBoVector<CAoFiltrMedia>& filtry)
{
    if (CDaoZulpasData* data = otevrenaData())
        DataCast<CDaoZulpasDataMedia>(data)->LoadFiltrMediaList(CBoCasovyStav::GetFirmaId(), medium,
                                                                filtry);
}

void NacistFiltry(qint32 medium, CBoVector<CAoFiltrPMedia>& filtry)
{
    if (CDaoZulpasData* data = otevrenaData())
        DataCast<CDaoZulpasDataMedia>(data)->LoadFiltrPMediaList(CBoCasovyStav::GetFirmaId(),
                                                                 medium, filtry);
}

int DruhSbernehoMedia(qint32 medium)
{
    CDaoZulpasData* data = otevrenaData();
    if (!data)
        return 0;
    std::map<qint32, CAoSberneMedium> media;
    DataCast<CDaoZulpasDataMedia>(data)->LoadSbernaMedia(media);
    const auto it = media.find(medium);
    return it != media.end() ? it->second.GetDruh() : 0;
}

} // namespace FirmaData

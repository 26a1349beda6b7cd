/*
 * Gives the windows short calls for reading the open firm's records and for saving media settings.
 * A typical call obtains the data set through otevrenaData, views it with DataCast as the firm or
 * media part that has the query, and adds the firm id from the context where the query takes one.
 * When otevrenaData gives null, the result is an empty value, 0 or false, and lists passed in stay
 * as they were. UlozitMedia runs a caller's writes in a transaction and turns a database error
 * into text.
 */
#include "forms/FirmaData.h"

#include "common/CAoBankSpojeni.h"
#include "common/CAoFiltrMedia.h"
#include "common/CAoFiltrPMedia.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPojistitelS.h"
#include "common/CAoSberneMedium.h"
#include "common/CAoStavMessage.h"
#include "db/CDaoDataCache.h"
#include "db/CDaoMediaStore.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataMedia.h"
#include "forms/CAoKSrazkaAData.h"
#include "forms/ChybaDat.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoFormKontext.h"
#include "platform/COleDateTime.h"

#include <QDate>

namespace {

// The data set counts as open only together with a period state, so a non-null result also means
// that GetCasovyStav is not null; UlozitMedia dereferences the state on that ground.
CDaoZulpasData* otevrenaData(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? kontext.GetData() : nullptr;
}

COleDateTime datumDne(const QDate& den)
{
    return COleDateTime(den.year(), den.month(), den.day(), 0, 0, 0);
}

} // namespace

namespace FirmaData {

int NaplnitOrganizace(const CBoFormKontext& kontext, CListRowSink& radky,
                      const std::map<quint8, int>& obrazky, quint8 druh)
{
    CDaoZulpasData* data = otevrenaData(kontext);
    return data ? DataCast<CDaoZulpasDataFirma>(data)->FillOrganizaceList(
                      &radky, obrazky, kontext.GetFirmaId(), druh)
                : 0;
}

CAoOrganAdresa OrganAdresa(const CBoFormKontext& kontext, qint32 org)
{
    CDaoZulpasData* data = otevrenaData(kontext);
    return data ? DataCast<CDaoZulpasDataFirma>(data)->GetOrganAdresa(org) : CAoOrganAdresa();
}

bool NacistOrganizaci(const CBoFormKontext& kontext, qint32 org, CAoOrganizace& organizace,
                      QString& adresa, CAoBankSpojeni& banka, bool& maBanku)
{
    // Cleared before the first return, so that a failed call does not leave the value of an
    // earlier one.
    maBanku = false;
    CDaoZulpasData* data = otevrenaData(kontext);
    const qint32 firma = kontext.GetFirmaId();
    // Id 0 and a missing data set are sorted out before the query runs; on this return adresa and
    // banka keep what the caller passed in.
    if (org == 0 || !data ||
        DataCast<CDaoZulpasDataFirma>(data)->LoadOrganizace(firma, org, &organizace) == 0)
        return false;
    adresa = DataCast<CDaoZulpasDataFirma>(data)->LoadAdresaOrg(firma, org).FormatRadek();
    // A missing bank connection does not fail the call: the result stays true and only maBanku
    // tells.
    maBanku = DataCast<CDaoZulpasDataFirma>(data)->LoadBankSpojOrg(firma, org, &banka) != 0;
    return true;
}

qint32 OrganizaceDruhu(const CBoFormKontext& kontext, quint8 druh)
{
    CDaoZulpasData* data = otevrenaData(kontext);
    return data ? DataCast<CDaoZulpasDataFirma>(data)->FindOrganizaceIdByDruh(kontext.GetFirmaId(),
                                                                              druh)
                : 0;
}

QString NazevPojistitele(const CBoFormKontext& kontext, const CAoPojistitelS& pojistitel)
{
    CDaoZulpasData* data = otevrenaData(kontext);
    // The cache is built for this one call and dropped after it, so a caller naming many rows
    // builds it each time.
    return data ? CDaoZulpasDataPracovnik::FormatNazevPojistitele(pojistitel, CDaoDataCache(*data))
                : QString();
}

QString AdresaOrganizaceSeStatem(const CBoFormKontext& kontext, qint32 org)
{
    if (org == 0 || !otevrenaData(kontext))
        return {};
    CAoKSrazkaAData blok;
    blok.LoadOrganizace(org, kontext);
    return blok.FormatAdresa(true, kontext);
}

QString TextCiselniku(const CBoFormKontext& kontext, quint16 kod)
{
    CDaoZulpasData* data = otevrenaData(kontext);
    return data
               ? DataCast<CDaoZulpasDataFirma>(data)->GetUzivCiselnikText(kontext.GetFirmaId(), kod)
               : QString();
}

CAoUzivCiselnikList PolozkyCiselniku(const CBoFormKontext& kontext, quint8 druh)
{
    CAoUzivCiselnikList polozky;
    if (CDaoZulpasData* data = otevrenaData(kontext))
        DataCast<CDaoZulpasDataFirma>(data)->GetUzivCiselnikDruh(druh, polozky);
    return polozky;
}

bool JeCiselnikVolny(const CBoFormKontext& kontext, quint16 kod)
{
    CDaoZulpasData* data = otevrenaData(kontext);
    // Without a data set the answer is false, the same as for an item in use.
    return data &&
           DataCast<CDaoZulpasDataFirma>(data)->IsUzivCiselnikVolny(kontext.GetFirmaId(), kod) != 0;
}

void NacistZpravy(const CBoFormKontext& kontext, CAoStavMessageList& zpravy)
{
    if (CDaoZulpasData* data = otevrenaData(kontext))
        DataCast<CDaoZulpasDataFirma>(data)->LoadStavMessages(kontext.GetFirmaId(), zpravy);
}

void NaplnitZpravy(const CBoFormKontext& kontext, const CAoStavMessageList& zpravy,
                   CListRowSink& radky, int obrazekAktivni, int obrazekNeaktivni)
{
    if (CDaoZulpasData* data = otevrenaData(kontext))
        DataCast<CDaoZulpasDataFirma>(data)->FillStavMessageList(zpravy, &radky, obrazekAktivni,
                                                                 obrazekNeaktivni);
}

void NacistZpravyDne(const CBoFormKontext& kontext, const QDate& den, CAoStavMessageList& zpravy)
{
    CDaoZulpasData* data = otevrenaData(kontext);
    if (!data)
        return;
    // Valid on the day: starting before the next day and ending after the day before.
    CAoStavMessageList platne;
    // For 15 May the limits are 16 May 0:00 and 14 May 0:00, so a message that starts on 15 May at
    // 18:00 is still within the first one.
    DataCast<CDaoZulpasDataFirma>(data)->LoadStavMessagesValid(
        kontext.GetFirmaId(), platne, datumDne(den.addDays(1)), datumDne(den.addDays(-1)));
    // Messages with platnost 0 are dropped here, which is why they are loaded into a separate list
    // first. The rest are appended: whatever zpravy already holds stays.
    for (const CAoStavMessage& zprava : platne.GetItems())
        if (zprava.platnost != 0)
            zpravy.Add(zprava);
}

std::optional<QString> UlozitMedia(const CBoFormKontext& kontext,
                                   const std::function<void(CAoMediaStore&)>& zapis)
{
    CDaoZulpasData* data = otevrenaData(kontext);
    // No data set gives the same empty result as a saved change.
    if (!data)
        return std::nullopt;
    CDaoMediaStore store(*data);
    // zapis has no result to report, so it must throw to signal a failure; a CDaoException that
    // comes out of the transaction becomes the returned text. The store is local, so zapis must
    // not keep a reference to it.
    return ChybaDat([&] {
        ZapisVTransakci(*kontext.GetCasovyStav(), [&] {
            zapis(store);
            return true;
        });
    });
}

void NacistFiltry(const CBoFormKontext& kontext, qint32 medium, CBoVector<CAoFiltrMedia>& filtry)
{
    if (CDaoZulpasData* data = otevrenaData(kontext))
        DataCast<CDaoZulpasDataMedia>(data)->LoadFiltrMediaList(kontext.GetFirmaId(), medium,
                                                                filtry);
}

void NacistFiltry(const CBoFormKontext& kontext, qint32 medium, CBoVector<CAoFiltrPMedia>& filtry)
{
    if (CDaoZulpasData* data = otevrenaData(kontext))
        DataCast<CDaoZulpasDataMedia>(data)->LoadFiltrPMediaList(kontext.GetFirmaId(), medium,
                                                                 filtry);
}

int DruhSbernehoMedia(const CBoFormKontext& kontext, qint32 medium)
{
    CDaoZulpasData* data = otevrenaData(kontext);
    if (!data)
        return 0;
    std::map<qint32, CAoSberneMedium> media;
    DataCast<CDaoZulpasDataMedia>(data)->LoadSbernaMedia(media);
    const auto it = media.find(medium);
    // An unknown id gives 0, the same as a missing data set, so the caller cannot tell the two
    // apart.
    return it != media.end() ? it->second.GetDruh() : 0;
}

} // namespace FirmaData

/*
 * Fills, checks and writes back the organisation block of a form. Values arrive by one of three
 * routes, a new organisation, an exchange record or the stored row, and all three derive the usage
 * switches from the kind through SetDruh. CheckUdaje later picks its rules by the kind held in
 * druh. The two option flags are unpacked from info_org when a row is loaded, and edits to them
 * reach that word again through StoreInfoOrg, which the host has to call before it takes info_org
 * for storing.
 */
#include "forms/CAoKSrazkaOData.h"

#include "common/CAoOrganizace.h"
#include "common/CiselnikPojistoven.h"
#include "common/VetaPole.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CAoKontrolaData.h"
#include "platform/COleDateTime.h"
#include "platform/StringTable.h"

#include <optional>

namespace {

// The firm's data-access object; none without a period state.
CDaoZulpasDataFirma* organizaceDataFirmy(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? kontext.GetData<CDaoZulpasDataFirma>() : nullptr;
}

CAoObdobi organizaceObdobiFirmy(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? kontext.GetObdobi() : CAoObdobi();
}

} // namespace

void CAoKSrazkaOData::Reset()
{
    dic.clear();
    info_org = 0;
    druh = 0;
    ico_kod.clear();
    nazev.clear();
    misto.clear();
    org_id = 0;
    ucetni_kod.clear();
    zkratka.clear();
    okres_kod = kOkresNezadan;
    stat_kod = kStatNezadan;
    m_bAdresa = 1;
    m_bBanka = 1;
    m_bKod = 1;
    m_bZkratka = 1;
    m_bIcoDic = 1;
    m_bMistoPovinne = 0;
    m_bVolba1 = 0;
    m_bVolba2 = 0;
}

// Works from the kind alone and leaves druh untouched, so a caller that changes the kind sets
// both. Kind 5, for example, turns address, code and short name on, bank connection and company
// number off, and does not require the place. A kind outside 1 to 12 keeps the defaults of p.
void CAoKSrazkaOData::SetDruh(quint8 kind)
{
    // Address, bank connection, code, short name, company and tax number.
    struct Pouziti
    {
        qint32 adresa, banka, kod, zkratka, icoDic;
    };
    Pouziti p{1, 0, 1, 1, 1};
    switch (kind) {
    case 1:
    case 8:
        p = {1, 1, 0, 0, 1};
        break;
    case 2:
        p = {1, 1, 1, 1, 0};
        break;
    case 3:
        p = {1, 1, 1, 0, 0};
        break;
    case 4:
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
        p = {1, 1, 0, 0, 0};
        break;
    case 5:
        p = {1, 0, 1, 1, 0};
        break;
    case 12:
        p = {1, 0, 0, 0, 1};
        break;
    default:
        break;
    }
    m_bAdresa = p.adresa;
    m_bBanka = p.banka;
    m_bKod = p.kod;
    m_bZkratka = p.zkratka;
    m_bIcoDic = p.icoDic;
    // Among kinds 1 to 12 the four exempt here are exactly those for which CheckUdaje does not
    // look at misto, so the two lists have to change together.
    m_bMistoPovinne = (kind == 2 || kind == 3 || kind == 5 || kind == 9) ? 0 : 1;
}

void CAoKSrazkaOData::NewOrganizace(quint8 kind, const QString& name)
{
    SetDruh(kind);
    druh = kind;
    info_org = 0;
    nazev = name;
    dic.clear();
    ico_kod.clear();
    misto.clear();
    ucetni_kod.clear();
    zkratka.clear();
    org_id = 0;
    okres_kod = kOkresNezadan;
    stat_kod = kStatNezadan;
    m_bVolba1 = 0;
    m_bVolba2 = 0;
}

void CAoKSrazkaOData::ImportOrganizace(quint8 kind, const CAoVeta& veta, int prvni,
                                       const CBoFormKontext& kontext)
{
    CAoVeta pole = veta;
    nazev = GetVetaPole(pole, prvni + 3);
    misto = GetVetaPole(pole, prvni + 4);
    zkratka = GetVetaPole(pole, prvni + 5);
    ucetni_kod = GetVetaPole(pole, prvni + 6);
    ico_kod = GetVetaPole(pole, prvni + 7);
    dic = GetVetaPole(pole, prvni + 8);
    druh = kind;
    SetDruh(kind);
    info_org = 0;
    org_id = 0;
    okres_kod = kOkresNezadan;
    stat_kod = kStatNezadan;
    m_bVolba1 = 0;
    m_bVolba2 = 0;
    if (kind != 2)
        return;
    const CAoObdobi obdobi = organizaceObdobiFirmy(kontext);
    // Index 0 means that the code was not found, and the texts taken from the record then stand.
    // Otherwise the index is the offset of the item's string from kPrvniPojistovna.
    const int index = FindCiselnikPolozka(obdobi, ico_kod);
    if (index == 0)
        return;
    const std::optional<QString> polozka =
        platform::StringTables::compiled().find(kPrvniPojistovna + index);
    if (!polozka)
        return;
    COleDateTime zruseno;
    ParseCiselnikPolozka(obdobi, *polozka, nazev, zkratka, ico_kod, zruseno);
}

void CAoKSrazkaOData::LoadOrganizace(qint32 org, const CBoFormKontext& kontext)
{
    if (CDaoZulpasDataFirma* data = organizaceDataFirmy(kontext)) {
        CAoOrganizace radek;
        qint16 okres = 0;
        if (data->LoadOrganizace(kontext.GetFirmaId(), org, &radek, &okres) > 0) {
            druh = radek.druh;
            info_org = radek.info_org;
            nazev = radek.nazev;
            misto = radek.misto;
            zkratka = radek.zkratka;
            ucetni_kod = radek.ucetni_kod;
            ico_kod = radek.ico_kod;
            dic = radek.dic;
            okres_kod = quint16(okres);
            stat_kod = radek.stat_kod;
        }
    }
    // Runs whether or not a row was found, so the switches fit the kind the block now holds, which
    // without a row is the previous one.
    SetDruh(druh);
    org_id = org;
    // An information word of 6 gives m_bVolba1 0 and m_bVolba2 1, while its bit 2 stays in
    // info_org alone.
    m_bVolba1 = (info_org & 1) ? 1 : 0;
    m_bVolba2 = (info_org & 2) ? 1 : 0;
}

// The order of the tests decides which message comes first: kind 5 reports a missing name, then
// the code, then the short name. A kind that is not listed passes unchecked.
int CAoKSrazkaOData::CheckUdaje() const
{
    switch (druh) {
    case 2:
        if (nazev.isEmpty())
            return kChybiNazev;
        return zkratka.isEmpty() ? kChybiZkratka : 0;
    case 3:
        return nazev.isEmpty() ? kChybiSprava : 0;
    case 5:
        if (nazev.isEmpty())
            return kChybiNazev;
        if (ico_kod.isEmpty())
            return kChybiKod;
        return zkratka.isEmpty() ? kChybiZkratka : 0;
    case 9:
        return nazev.isEmpty() ? kChybiJmeno : 0;
    case 1:
    case 4:
    case 6:
    case 7:
    case 8:
    case 10:
    case 11:
    case 12:
        if (nazev.isEmpty())
            return kChybiNazev;
        return misto.isEmpty() ? kChybiMisto : 0;
    default:
        return 0;
    }
}

int CAoKSrazkaOData::Validate(const CAoKontrolaData& kontroler) const
{
    return kontroler.IsDeleteMode() ? 0 : CheckUdaje();
}

void CAoKSrazkaOData::StoreInfoOrg(const CAoKontrolaData& kontroler)
{
    if (kontroler.IsReadOnly() || kontroler.IsDeleteMode())
        return;
    // Both bits are cleared before they are set, so an option switched off really disappears: 7
    // with only m_bVolba2 on becomes 4 and then 6.
    info_org = (info_org & ~3) | (m_bVolba1 ? 1 : 0) | (m_bVolba2 ? 2 : 0);
}

/*
 * Holds the currencies of a firm with their monthly rates, and the countries with their monthly
 * coefficients, in maps keyed by number. Load fills the maps from the database through the same
 * methods that edit them, with saving switched off. An edit changes the map first and then writes
 * to the database through zapis, which gives null without a period state, so such an object works
 * in memory alone. Countries refer to their currency by number, and the conversions, searches and
 * list fillers read just the maps.
 */
#include "payroll/core/CBoValutyStav.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CItemSink.h"
#include "common/CListRowSink.h"
#include "common/Language.h"
#include "common/Money.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/CiselnikRows.h"
#include "payroll/base/KlicePolozek.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/ZapisStavu.h"
#include "platform/PrintfFormat.h"

#include <QStringList>
#include <vector>

namespace {

// Case-insensitive order of text keys; the first entry of equal keys stays.
struct PodleKlice
{
    bool operator()(const QStringList& a, const QStringList& b) const
    {
        return CompareKlicNoCase(a, b) < 0;
    }
};

} // namespace

void CBoValutyStav::Reset()
{
    m_texty.clear();
    m_kurzy.clear();
    m_zeme.clear();
}

CDaoZulpasDataFirma* CBoValutyStav::zapis() const
{
    return m_stav ? DataCast<CDaoZulpasDataFirma>(&ZapisStavu(*m_stav)) : nullptr;
}

// Needs a period state: callers reach it after zapis has given a data layer or after Load has
// checked m_stav.
qint32 CBoValutyStav::firma() const
{
    return m_stav->GetFirma();
}

void CBoValutyStav::Load()
{
    Reset();
    if (!m_stav)
        return;
    CDaoZulpasData& data = *m_stav->GetDataRef();
    std::vector<CDaoValutaRow> valuty;
    DataCast<CDaoZulpasDataFirma>(&data)->LoadValuty(firma(), valuty);
    for (const CDaoValutaRow& r : valuty)
        AddValuta(r.cislo, r.zkod, r.nazev, false);
    std::vector<CDaoValutaKurzRow> kurzy;
    DataCast<CDaoZulpasDataFirma>(&data)->LoadValutaKurzy(firma(), kurzy);
    for (const CDaoValutaKurzRow& r : kurzy)
        SetValutaMes(r.cislo, r.mesic, r.jednotky, r.kurz, false);
    // Countries must be in the map before their coefficients are read, because SetZemeMes ignores
    // a month whose country is not held.
    std::vector<CDaoZemeRow> zeme;
    DataCast<CDaoZulpasDataFirma>(&data)->LoadZeme(firma(), zeme);
    for (const CDaoZemeRow& r : zeme)
        AddZeme(r.cislo, r.zeme_nazev, r.mesto_nazev, r.valuta_cislo, false);
    std::vector<CDaoZemeKoefRow> koeficienty;
    DataCast<CDaoZulpasDataFirma>(&data)->LoadZemeKoef(firma(), koeficienty);
    for (const CDaoZemeKoefRow& r : koeficienty)
        SetZemeMes(r.cislo, r.mesic, r.koef, r.relace, false);
}

// ---- currencies ----

const CAoValutyInfo* CBoValutyStav::kurzy(quint16 cislo) const
{
    const auto it = m_kurzy.find(cislo);
    return it == m_kurzy.end() ? nullptr : &it->second;
}

QString CBoValutyStav::zkratkaValuty(quint16 cislo) const
{
    const auto it = m_texty.find(cislo);
    return it == m_texty.end() ? QString() : it->second.zkratka;
}

void CBoValutyStav::AddValuta(quint16 cislo, const QString& zkratka, const QString& nazev,
                              bool ulozit)
{
    // try_emplace leaves the texts of a number already held as they are; changing them is the task
    // of UpdateValutaText.
    const bool nova = m_texty.try_emplace(cislo, zkratka, nazev).second;
    // Gives each added currency an entry for rates, even while it has none, so that kurzy finds
    // it. Rates already held under the number stay.
    m_kurzy.try_emplace(cislo);
    // A number held already has its row; a second insert would only fail on the key.
    if (ulozit && nova)
        if (CDaoZulpasDataFirma* data = zapis())
            data->InsertValuta(firma(), cislo, nazev, zkratka);
}

// A number that is not held is ignored, in memory and in the database alike.
void CBoValutyStav::UpdateValutaText(quint16 cislo, const QString& zkratka, const QString& nazev)
{
    const auto it = m_texty.find(cislo);
    if (it == m_texty.end())
        return;
    it->second.Set(zkratka, nazev);
    if (CDaoZulpasDataFirma* data = zapis())
        data->UpdateValuta(firma(), cislo, nazev, zkratka);
}

// Countries that refer to the currency are left as they are, so IsValutaFree has to be asked
// beforehand.
void CBoValutyStav::DeleteValuta(quint16 cislo)
{
    m_texty.erase(cislo);
    m_kurzy.erase(cislo);
    if (CDaoZulpasDataFirma* data = zapis())
        data->DeleteValuta(firma(), cislo);
}

void CBoValutyStav::SetValutaMes(quint16 cislo, quint16 mesic, quint8 jednotky, qint32 kurz,
                                 bool ulozit)
{
    // The index operator creates the rate entry when the currency has none yet. SetKurz tells
    // whether the month is new, which decides below whether a row must be inserted.
    const bool novyMesic = m_kurzy[cislo].SetKurz(mesic, jednotky, kurz);
    CDaoZulpasDataFirma* data = ulozit ? zapis() : nullptr;
    if (!data)
        return;
    // The insert carries just the key of the month; the update that follows fills in the units and
    // the rate, for new and existing months alike.
    if (novyMesic)
        data->InsertValutaKurzMes(firma(), cislo, mesic);
    data->UpdateValutaKurzMes(firma(), cislo, mesic, jednotky, kurz);
}

// Rates the target month already holds are overwritten, and each one is saved at once.
void CBoValutyStav::CarryOverKurzy(const CAoObdobi& od, const CAoObdobi& do_)
{
    const quint16 zMesice = GetObdobiKod(od);
    const quint16 doMesice = GetObdobiKod(do_);
    // SetValutaMes finds an existing entry for each number visited here, so the map gains no
    // elements while the loop runs over it.
    for (const auto& [cislo, info] : m_kurzy)
        SetValutaMes(cislo, doMesice, info.GetJedn(zMesice), info.GetKurzCislo(zMesice), true);
}

// When the number is not held, both output texts keep what the caller had in them.
bool CBoValutyStav::GetValutaText(quint16 cislo, QString& zkratka, QString& nazev) const
{
    const auto it = m_texty.find(cislo);
    if (it == m_texty.end())
        return false;
    zkratka = it->second.zkratka;
    nazev = it->second.nazev;
    return true;
}

bool CBoValutyStav::GetValutaInfo(quint16 cislo, CAoValutyInfo& info) const
{
    const CAoValutyInfo* held = kurzy(cislo);
    if (!held)
        return false;
    info = *held;
    return true;
}

// An unknown currency gives 0.0 here, whereas the two conversions below return its amount
// unchanged.
double CBoValutyStav::GetKurz(quint16 cislo, const CAoObdobi& obdobi) const
{
    const CAoValutyInfo* info = kurzy(cislo);
    return info ? info->GetKurz(GetObdobiKod(obdobi)) : 0.0;
}

// The rate is the value of one unit, so 200 at a rate of 25.5 gives 5100. An unknown currency
// leaves the amount as it is, as if it were already in the home currency.
qint32 CBoValutyStav::PrepocetNaKc(quint16 cislo, const CAoObdobi& obdobi, qint32 castka) const
{
    const CAoValutyInfo* info = kurzy(cislo);
    if (!info)
        return castka;
    return RoundToInt(info->GetKurz(GetObdobiKod(obdobi)) * double(castka));
}

// The reverse of PrepocetNaKc: 5100 at a rate of 25.5 gives 200. Both round to a whole number, so
// converting there and back need not return the exact starting amount.
qint32 CBoValutyStav::PrepocetZKc(quint16 cislo, const CAoObdobi& obdobi, qint32 castka) const
{
    const CAoValutyInfo* info = kurzy(cislo);
    if (!info)
        return castka;
    const double kurz = info->GetKurz(GetObdobiKod(obdobi));
    // Without a rate of the month there is nothing to divide by.
    return kurz == 0.0 ? 0 : RoundToInt(double(castka) / kurz);
}

quint16 CBoValutyStav::GetMaxValutaCislo() const
{
    // The map is ordered by number, so its last key is the highest; 0 stands for an empty map.
    return m_texty.empty() ? 0 : m_texty.rbegin()->first;
}

// The comparison is exact, including case. The map runs in rising order, so the lowest number wins
// when several currencies share a code, and 0 means not found.
quint16 CBoValutyStav::FindValutaByZkod(const QString& zkratka) const
{
    if (zkratka.isEmpty())
        return 0;
    for (const auto& [cislo, text] : m_texty) {
        if (text.zkratka == zkratka)
            return cislo;
    }
    return 0;
}

// An empty text matches nothing, even a currency whose own code or name is empty.
quint16 CBoValutyStav::FindValutaByZkodNazev(const QString& zkratka, const QString& nazev) const
{
    if (zkratka.isEmpty() || nazev.isEmpty())
        return 0;
    for (const auto& [cislo, text] : m_texty) {
        if (text.zkratka == zkratka && text.nazev == nazev)
            return cislo;
    }
    return 0;
}

bool CBoValutyStav::IsValutaFree(quint16 cislo) const
{
    for (const auto& [zeme, info] : m_zeme) {
        if (info.valuta == cislo)
            return false;
    }
    return true;
}

// Each entry reads like "USD (dollar)" and carries the currency number as its data.
int CBoValutyStav::FillValutaCombo(CItemSink* combo) const
{
    int pocet = 0;
    for (const auto& [cislo, text] : m_texty)
        pocet += AddComboItemTextWord(
            combo, platform::formatPrintf(u"%s (%s)", {text.zkratka, text.nazev}), cislo);
    return pocet;
}

int CBoValutyStav::FillKurzyList(CListRowSink* list, int image, const CAoObdobi& obdobi) const
{
    SetCzechLocale();
    std::map<QStringList, quint16, PodleKlice> poradi;
    // The map sorts the rows by name. Names that differ only in case count as one key, so the
    // currency with the lower number gets the row.
    for (const auto& [cislo, text] : m_texty)
        poradi.try_emplace(QStringList{text.nazev}, cislo);
    const quint16 mesic = GetObdobiKod(obdobi);
    int radek = 0;
    for (const auto& [klic, cislo] : poradi) {
        const CAoValutyText& text = m_texty.at(cislo);
        const CAoValutyInfo* info = kurzy(cislo);
        const qint32 kurz = info ? info->GetKurzCislo(mesic) : 0;
        const quint8 jednotky = info ? info->GetJedn(mesic) : 0;
        // If the first column of a row cannot be set, the filling stops and answers 0 instead of
        // the rows written so far.
        if (SetListItem(list, radek, 0, text.zkratka, cislo, image) == -1)
            return 0;
        SetListItem(list, radek, 1, text.nazev);
        // The rate is held as a whole number of millionths: 25500000 is shown as 25.5 with six
        // decimals.
        SetListItem(list, radek, 2, platform::formatPrintf(u"%.6f", {double(kurz) / 1000000.0}));
        // The stored units value is turned into the number of units by a temporary month entry;
        // its rate plays no part and is given as 0.
        SetListItem(list, radek, 3,
                    platform::formatPrintf(
                        u"%d", {qint64(CAoMesValutyInfo(jednotky, 0).GetPocetJednotek())}));
        ++radek;
    }
    return radek;
}

// ---- countries ----

void CBoValutyStav::AddZeme(quint16 cislo, const QString& nazev, const QString& mesto,
                            quint16 valuta, bool ulozit)
{
    // As with currencies, a number already held keeps its values and is not inserted again.
    const bool nova = m_zeme.try_emplace(cislo, nazev, mesto, valuta).second;
    if (ulozit && nova)
        if (CDaoZulpasDataFirma* data = zapis())
            data->InsertZeme(firma(), cislo, nazev, mesto, valuta);
}

void CBoValutyStav::UpdateZeme(quint16 cislo, const QString& nazev, const QString& mesto,
                               quint16 valuta)
{
    const auto it = m_zeme.find(cislo);
    if (it == m_zeme.end())
        return;
    it->second.Set(nazev, mesto, valuta);
    if (CDaoZulpasDataFirma* data = zapis())
        data->UpdateZeme(firma(), cislo, nazev, mesto, valuta);
}

// The delete goes to the database even when the country is not in the map.
void CBoValutyStav::DeleteZeme(quint16 cislo)
{
    m_zeme.erase(cislo);
    if (CDaoZulpasDataFirma* data = zapis())
        data->DeleteZeme(firma(), cislo);
}

void CBoValutyStav::SetZemeMes(quint16 cislo, quint16 mesic, double koef, double relace,
                               bool ulozit)
{
    // Month rows of a country that is not held can only come from a damaged database.
    const auto it = m_zeme.find(cislo);
    if (it == m_zeme.end())
        return;
    const bool novyMesic = it->second.SetMes(mesic, koef, relace);
    CDaoZulpasDataFirma* data = ulozit ? zapis() : nullptr;
    if (!data)
        return;
    // The same two steps as for rates: a new month gets its key row first, then the update writes
    // both values.
    if (novyMesic)
        data->InsertZemeKoefMes(firma(), cislo, mesic);
    data->UpdateZemeKoefMes(firma(), cislo, mesic, koef, relace);
}

// Overwrites the coefficient and relation of the target month for every country held. The loop
// changes month entries within the countries and adds no country, so the iteration stays valid.
void CBoValutyStav::CarryOverKoeficienty(const CAoObdobi& od, const CAoObdobi& do_)
{
    const quint16 zMesice = GetObdobiKod(od);
    const quint16 doMesice = GetObdobiKod(do_);
    for (const auto& [cislo, zeme] : m_zeme)
        SetZemeMes(cislo, doMesice, zeme.GetKoef(zMesice), zeme.GetRelace(zMesice), true);
}

bool CBoValutyStav::FindZeme(quint16 cislo, CAoZemePKInfo& zeme) const
{
    const auto it = m_zeme.find(cislo);
    if (it == m_zeme.end())
        return false;
    zeme = it->second;
    return true;
}

// The output texts are emptied first, so unlike GetValutaText a miss leaves no earlier text in
// them.
bool CBoValutyStav::GetZemeText(qint16 zeme, QString& nazev, QString& mesto) const
{
    nazev.clear();
    mesto.clear();
    const auto it = m_zeme.find(quint16(zeme));
    if (it == m_zeme.end())
        return false;
    nazev = it->second.nazev;
    mesto = it->second.mesto;
    return true;
}

QString CBoValutyStav::GetZemeTextFull(quint16 cislo, bool zkratit) const
{
    const auto it = m_zeme.find(cislo);
    if (it == m_zeme.end())
        return {};
    // A country whose currency is not held still gets its text, with an empty currency code passed
    // in.
    return it->second.GetText(zkratkaValuty(it->second.valuta), zkratit);
}

QString CBoValutyStav::GetZemeTextShort(quint16 cislo, bool zkratit) const
{
    const auto it = m_zeme.find(cislo);
    return it == m_zeme.end() ? QString() : it->second.GetShortText(zkratit);
}

quint16 CBoValutyStav::GetMaxZemeCislo() const
{
    return m_zeme.empty() ? 0 : m_zeme.rbegin()->first;
}

quint16 CBoValutyStav::FindZemeByName(const QString& nazev, const QString& mesto) const
{
    // Blanks around the texts do not tell countries apart: an exchange file carries its fields
    // trimmed, and the home country of a new firm has its city stored with a blank after it.
    const QString hledanyNazev = nazev.trimmed();
    const QString hledaneMesto = mesto.trimmed();
    for (const auto& [cislo, zeme] : m_zeme) {
        // An empty city is no condition: the country with the lowest number of that name is taken.
        // A given city must match as well, so a country stored without one is then passed over.
        if (zeme.nazev.trimmed() == hledanyNazev &&
            (hledaneMesto.isEmpty() || zeme.mesto.trimmed() == hledaneMesto))
            return cislo;
    }
    return 0;
}

int CBoValutyStav::FillZemeCombo(CItemSink* combo) const
{
    int pocet = 0;
    for (const auto& [cislo, zeme] : m_zeme)
        pocet += AddComboItemTextWord(combo, GetZemeTextFull(cislo, false), cislo);
    return pocet;
}

// Answers the number of the country only when exactly one was added, so that a single choice can
// be told apart. Both an empty list and one with several entries give 0.
quint16 CBoValutyStav::FillZemeListBox(CItemSink* list) const
{
    int pocet = 0;
    quint16 posledni = 0;
    for (const auto& [cislo, zeme] : m_zeme) {
        if (AddListItemText(list, GetZemeTextFull(cislo, false), cislo)) {
            ++pocet;
            posledni = cislo;
        }
    }
    return pocet == 1 ? posledni : 0;
}

int CBoValutyStav::FillZemeList(CListRowSink* list, int image, const CAoObdobi& obdobi) const
{
    SetCzechLocale();
    std::map<QStringList, quint16, PodleKlice> poradi;
    // The key holds name and city, so countries of the same name stay separate rows when their
    // cities differ.
    for (const auto& [cislo, zeme] : m_zeme)
        poradi.try_emplace(QStringList{zeme.nazev, zeme.mesto}, cislo);
    const quint16 mesic = GetObdobiKod(obdobi);
    int radek = 0;
    for (const auto& [klic, cislo] : poradi) {
        const CAoZemePKInfo& zeme = m_zeme.at(cislo);
        // The currency may be missing from the maps; the row is then still written, with an empty
        // currency name and a rate of 0.
        const CAoValutyInfo* info = kurzy(zeme.valuta);
        QString valuta;
        if (const auto text = m_texty.find(zeme.valuta); text != m_texty.end())
            valuta = text->second.nazev;
        if (SetListItem(list, radek, 0, zeme.nazev, cislo, image) == -1)
            return 0;
        SetListItem(list, radek, 1, zeme.mesto);
        SetListItem(list, radek, 2, platform::formatPrintf(u"%.6f", {zeme.GetKoef(mesic)}));
        SetListItem(list, radek, 3, valuta);
        SetListItem(list, radek, 4,
                    platform::formatPrintf(u"%.6f", {info ? info->GetKurz(mesic) : 0.0}));
        SetListItem(list, radek, 5, platform::formatPrintf(u"%.6f", {zeme.GetRelace(mesic)}));
        ++radek;
    }
    return radek;
}

// ---- the data layer's view ----

qint16 CBoValutyStav::FindZemeValuta(qint16 zeme) const
{
    // The keys are unsigned, so a number above 32767 arrives here as a negative one and the cast
    // restores it: -25536 finds country 40000.
    const auto it = m_zeme.find(quint16(zeme));
    return it == m_zeme.end() ? 0 : qint16(it->second.valuta);
}

QString CBoValutyStav::GetValutaText(qint16 valuta) const
{
    // Undoes the narrowing of FindZemeValuta, whose result can be passed in directly. An unknown
    // currency gives an empty text.
    return zkratkaValuty(quint16(valuta));
}

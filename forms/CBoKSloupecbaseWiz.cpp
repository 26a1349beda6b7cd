/*
 * Edits one report column by moving the window's choices into the shared CAoUSestSloupecData and
 * filling the lists those choices depend on. Group, type, value and format form a chain: a change
 * handler resets the later choices and marks lists as stale, and SetupControl refills a stale list
 * when it is next called for that control. The fill methods clear the stale marks and may
 * themselves adjust the type or format. CheckZaklad tests the basic entries, and Save passes the
 * column to Commit.
 */
#include "forms/CBoKSloupecbaseWiz.h"

#include "forms/CAoKontrolaPrvek.h"
#include "forms/CAoUSestSloupecData.h"
#include "platform/StringTable.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cstddef>

namespace {

struct SloupecbaseText
{
    int textId;
    qint32 data;
};

constexpr SloupecbaseText kSloupecbaseZarovnani[] = {{6870, 1}, {6871, 2}, {6872, 3}};
constexpr SloupecbaseText kSloupecbaseMesice[] = {
    {6392, 0},  {9559, 20}, {5246, 1},  {5247, 2},  {5248, 3},  {5249, 4},  {5250, 5},
    {5251, 6},  {5252, 7},  {5253, 8},  {5254, 9},  {5255, 10}, {5256, 11}, {5257, 12},
    {9660, 25}, {9661, 26}, {9662, 27}, {9663, 28}, {5258, 21}, {5259, 22}};
constexpr SloupecbaseText kSloupecbaseOpravy[] = {{6392, 0}, {6484, 1}, {6485, 4}, {6486, 2}};
constexpr SloupecbaseText kSloupecbaseHodnoty[] = {{6392, 0}, {6668, 1}, {6669, 2}, {6670, 4}};

// Appends text and data in step, because the two lists are matched by index.
template <std::size_t N>
void sloupecbaseTexty(CAoKontrolaPrvek& prvek, const SloupecbaseText (&texty)[N])
{
    for (const SloupecbaseText& t : texty) {
        prvek.m_polozky.append(platform::tr(t.textId));
        prvek.m_data.append(t.data);
    }
}

void sloupecbaseVyprazdnit(CAoKontrolaPrvek& prvek)
{
    prvek.m_polozky.clear();
    prvek.m_data.clear();
    // The old index would point into a list that no longer exists.
    prvek.m_nIndex = -1;
}

} // namespace

CBoKSloupecbaseWiz::CBoKSloupecbaseWiz(CAoUSestSloupecData* data, qint32 id,
                                       const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_data(*data)
{
    // Resets the caller's column object, not a copy, so a column to be edited has to be loaded
    // into it after this constructor. The pointer must not be null. The qualified name shows that
    // no override of a derived class runs here.
    CBoKSloupecbaseWiz::SetDefaults();
}

// SetupControl recognises a list by these ids. It turns id 0 away, so 0 can stand for a list the
// window does not have.
void CBoKSloupecbaseWiz::SetControlIds(int skupina, int typ, int hodnota, int format, int zarovnani,
                                       int mesic, int opravy, int hodnoty, int uzivNavesti,
                                       int testovany)
{
    m_idSkupina = skupina;
    m_idTyp = typ;
    m_idHodnota = hodnota;
    m_idFormat = format;
    m_idZarovnani = zarovnani;
    m_idMesic = mesic;
    m_idOpravy = opravy;
    m_idHodnoty = hodnoty;
    m_idUzivNavesti = uzivNavesti;
    m_idTestovany = testovany;
}

void CBoKSloupecbaseWiz::SetControlIdsStranky()
{
    SetControlIds(6021, 6022, 6023, 6024, 6010, 6032, 6033, 6034, 6043, 6042);
    SetRaditDleTextu(true);
}

int CBoKSloupecbaseWiz::Validate(int)
{
    return 0;
}

// Returns the code of the first failed test, or 0. A position that is too high is also corrected
// in the data, yet its code is still returned, so the caller has to run the check again to get
// past it.
int CBoKSloupecbaseWiz::CheckZaklad()
{
    if (m_data.m_nadpis.isEmpty())
        return kChybaNadpis;
    if (m_data.m_poradi == 0)
        return kChybaPoradi;
    // A new column may go at the end: with m_dalsiPoradi 5, position 5 is accepted and 7 becomes
    // 5.
    if (!m_data.IsEditace() && m_data.m_poradi > m_data.m_dalsiPoradi) {
        m_data.m_poradi = quint8(m_data.m_dalsiPoradi);
        return kChybaPoradiNovy;
    }
    // A stored column already takes up one of the positions, so with m_dalsiPoradi 5 the highest
    // is 4.
    if (m_data.IsEditace() && m_data.m_poradi > m_data.m_dalsiPoradi - 1) {
        m_data.m_poradi = quint8(m_data.m_dalsiPoradi - 1);
        return kChybaPoradiUlozeny;
    }
    if (m_data.m_skupina == 0)
        return kChybaSkupina;
    if (m_data.m_navestiId == 0)
        return kChybaHodnota;
    return 0;
}

void CBoKSloupecbaseWiz::AfterLoadSloupec()
{
    // A column with a detail code but no title takes the detail's text as its title; a title
    // already given stays.
    if (m_data.m_kodDetail != 0 && m_data.m_nadpis.isEmpty())
        m_data.m_nadpis = m_data.m_upresneni;
    // Columns of these three types never keep a sum setting, whatever was chosen.
    if (m_data.m_typ == 1 || m_data.m_typ == 9 || m_data.m_typ == 12)
        m_data.m_soucet = 0;
}

int CBoKSloupecbaseWiz::Save(int)
{
    return m_data.Commit();
}

void CBoKSloupecbaseWiz::SetDefaults()
{
    m_data.SetDefaults();
}

int CBoKSloupecbaseWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

// Inserts one item into both parallel lists, at the end or at its alphabetical place.
void CBoKSloupecbaseWiz::PridatPolozku(CAoKontrolaPrvek& prvek, const QString& text, qint32 data,
                                       bool raditDleTextu) const
{
    qsizetype misto = prvek.m_polozky.size();
    if (raditDleTextu) {
        // The binary search needs a list already in this order, so the items of one list must all
        // be added with the same raditDleTextu. Czech collation ignoring case decides the place,
        // and equal texts stay in the order they were added.
        QCollator collator{QLocale(QLocale::Czech)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        const auto za = std::upper_bound(
            prvek.m_polozky.cbegin(), prvek.m_polozky.cend(), text,
            [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
        misto = za - prvek.m_polozky.cbegin();
    }
    prvek.m_polozky.insert(misto, text);
    prvek.m_data.insert(misto, data);
}

void CBoKSloupecbaseWiz::NaplnitSkupiny(CAoKontrolaPrvek& prvek) const
{
    for (const auto& [maska, nazev] : m_data.GetSkupiny())
        PridatPolozku(prvek, nazev, qint32(maska), false);
}

void CBoKSloupecbaseWiz::NaplnitTypy(CAoKontrolaPrvek& prvek)
{
    // Data 0 matches m_typ 0, which NaplnitHodnoty takes as no filter by type.
    PridatPolozku(prvek, platform::tr(kIdVsechny), 0, false);
    for (const auto& [typ, maska] : m_data.GetTypySkupin()) {
        if (qint32(maska) == m_data.m_skupina)
            PridatPolozku(prvek, m_data.GetFormaty().GetNazevDruhu(typ), typ, false);
    }
    m_data.m_bTypyStale = false;
    // Without a chosen value the type falls back to the item for all types.
    if (m_data.m_navestiId == 0)
        m_data.m_typ = 0;
}

void CBoKSloupecbaseWiz::NaplnitHodnoty(CAoKontrolaPrvek& prvek)
{
    // The groups are bits and a value can belong to several: skupiny 6 is listed under group 2 as
    // well as under group 4. With no group chosen the mask is 0 and the list stays empty.
    const quint32 skupina = quint32(m_data.m_skupina);
    for (const auto& [id, polozka] : m_data.GetNavesti().GetPolozky()) {
        if ((polozka.skupiny & skupina) == 0)
            continue;
        if (m_data.m_typ != 0 && polozka.druh != m_data.m_typ)
            continue;
        PridatPolozku(prvek, CAoUSestNavesti::GetPopis(id), id, m_bRaditDleTextu);
    }
    m_data.m_bHodnotyStale = false;
}

void CBoKSloupecbaseWiz::NaplnitFormaty(CAoKontrolaPrvek& prvek)
{
    CZuFormat& formaty = m_data.GetFormaty();
    // The format object keeps the place of the walk itself, so ZacniDruh must start it for the
    // current type before DalsiFormat is called.
    formaty.ZacniDruh(m_data.m_typ);
    int kod = 0;
    while (formaty.DalsiFormat(kod))
        PridatPolozku(prvek, formaty.GetNazevFormatu(kod), kod, false);
    m_data.m_bFormatyStale = false;
    // A sole format is chosen for the user; a format already set is left alone.
    if (m_data.m_format == 0 && prvek.m_data.size() == 1)
        m_data.m_format = quint8(prvek.m_data.front());
}

void CBoKSloupecbaseWiz::NaplnitUzivNavesti(CAoKontrolaPrvek& prvek) const
{
    for (const auto& [kod, nazev] : m_data.GetNavestiUziv())
        PridatPolozku(prvek, nazev, kod, m_bRaditDleTextu);
}

void CBoKSloupecbaseWiz::NaplnitTestovany(CAoKontrolaPrvek& prvek) const
{
    // Offers the positions the column itself could take: with m_dalsiPoradi 5 a new column lists 1
    // to 5, a stored one 1 to 4. The width of 2 keeps one-digit and two-digit numbers aligned.
    const qint32 pocet = m_data.IsEditace() ? m_data.m_dalsiPoradi - 1 : m_data.m_dalsiPoradi;
    for (qint32 i = 1; i <= pocet; ++i)
        PridatPolozku(prvek, QString::asprintf("%2d.", int(i)), i, false);
}

// Returns 1 for a list it knows, even when nothing had to be filled, and 0 for an unknown control,
// a missing element or an invalid window.
int CBoKSloupecbaseWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno) || controlId == 0)
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    const bool prazdny = prvek->m_polozky.isEmpty();
    // A stale list is emptied and filled again; the fixed lists only once.
    const auto obnovit = [prvek](bool stale) {
        // Emptied before the fill method runs, since that only adds items. The fill method then
        // clears the mark, so later calls leave the list and its selection alone.
        if (stale)
            sloupecbaseVyprazdnit(*prvek);
        return stale;
    };
    if (controlId == m_idSkupina) {
        if (prazdny)
            NaplnitSkupiny(*prvek);
    } else if (controlId == m_idTyp) {
        if (obnovit(m_data.m_bTypyStale))
            NaplnitTypy(*prvek);
    } else if (controlId == m_idHodnota) {
        if (obnovit(m_data.m_bHodnotyStale))
            NaplnitHodnoty(*prvek);
    } else if (controlId == m_idFormat) {
        if (obnovit(m_data.m_bFormatyStale))
            NaplnitFormaty(*prvek);
    } else if (controlId == m_idZarovnani) {
        if (prazdny)
            sloupecbaseTexty(*prvek, kSloupecbaseZarovnani);
    } else if (controlId == m_idMesic) {
        if (prazdny)
            sloupecbaseTexty(*prvek, kSloupecbaseMesice);
    } else if (controlId == m_idOpravy) {
        if (prazdny)
            sloupecbaseTexty(*prvek, kSloupecbaseOpravy);
    } else if (controlId == m_idHodnoty) {
        if (prazdny)
            sloupecbaseTexty(*prvek, kSloupecbaseHodnoty);
    } else if (controlId == m_idUzivNavesti) {
        if (prazdny)
            NaplnitUzivNavesti(*prvek);
    } else if (controlId == m_idTestovany) {
        if (prazdny)
            NaplnitTestovany(*prvek);
    } else {
        return 0;
    }
    return 1;
}

int CBoKSloupecbaseWiz::OnSkupinaChange(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                        const KontrolaPole& pole)
{
    // In the load direction nothing is reset; otherwise showing a stored column would wipe its
    // type, value and format.
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || smer == kSmerLoad)
        return 0;
    // All three lists depend on the group, and the choices made from them may not exist in the new
    // one.
    m_data.m_bTypyStale = true;
    m_data.m_bFormatyStale = true;
    m_data.m_bHodnotyStale = true;
    m_data.m_typ = 0;
    m_data.m_format = 0;
    m_data.m_navestiId = 0;
    m_data.m_kodDetail = 0;
    m_data.m_upresneni.clear();
    return 0;
}

int CBoKSloupecbaseWiz::OnTypChange(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                    const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || smer == kSmerLoad)
        return 0;
    // The format list is not marked here. Zeroing m_navestiId forces a new choice of value, and
    // OnHodnotaChange marks the formats then.
    m_data.m_bHodnotyStale = true;
    m_data.m_format = 0;
    m_data.m_navestiId = 0;
    m_data.m_kodDetail = 0;
    m_data.m_upresneni.clear();
    return 0;
}

int CBoKSloupecbaseWiz::OnHodnotaChange(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                        const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || smer == kSmerLoad)
        return 0;
    m_data.m_bFormatyStale = true;
    m_data.m_format = 0;
    // A detail code left from the previous value goes together with its text when the column takes
    // no detail.
    if (!m_data.IsUpresneni() && m_data.m_kodDetail != 0) {
        m_data.m_upresneni.clear();
        m_data.m_kodDetail = 0;
    }
    // A text constant keeps m_upresneni and drops m_textPred; for other values m_upresneni is
    // emptied.
    if (m_data.m_navestiId == CAoUSestSloupecData::kTextovaKonstanta)
        m_data.m_textPred.clear();
    else
        m_data.m_upresneni.clear();
    // A value picked from the list of all types fixes the type: picking one of kind 9 sets m_typ
    // to 9, and the stale mark makes the list shrink to that kind.
    if (m_data.m_typ == 0) {
        if (const CAoUSestNavesti::Polozka* polozka =
                m_data.GetNavesti().FindPolozka(m_data.m_navestiId))
            m_data.m_typ = polozka->druh;
        m_data.m_bHodnotyStale = true;
    }
    return 0;
}

int CBoKSloupecbaseWiz::OnUzivNavestiChange(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                            const KontrolaPole& pole)
{
    // The result is not tested, so an empty title is filled even when the exchange returns 0.
    ExchangeValue(smer, hodnota, typ, pole);
    if (smer == kSmerLoad)
        return 0;
    // Only an empty title is filled, so the user's own wording survives, and only for a negative
    // value id. A detail code not found among the user labels leaves it empty.
    if (m_data.m_nadpis.isEmpty() && m_data.m_navestiId < 0) {
        const auto it = m_data.GetNavestiUziv().find(qint16(m_data.m_kodDetail));
        if (it != m_data.GetNavestiUziv().end())
            m_data.m_nadpis = it->second;
    }
    return 0;
}

/*
 * Sorts the relations of one year into lines and keeps the dated periods of each line. FindRadek
 * picks the line that already belongs to a relation, else the first one that FindDoba lets it
 * join, else begins a new one. The remaining period methods split, close or add periods on the
 * line they are given and return the stored key, or null when the key they need does not fit.
 * Periods are told apart by code, start and relation; the group is carried along uncompared. The
 * year selects the column of the group table, so it has to be set before relations are placed.
 */
#include "reports/CAoEldpRok.h"

#include "common/Datum.h"

namespace {

COleDateTime eldpPrazdne()
{
    COleDateTime datum;
    datum.SetStatus(COleDateTime::null);
    return datum;
}

bool eldpPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// The end of time of the closing period: 31.12.2999.
COleDateTime eldpKonecCasu()
{
    return COleDateTime(2999, 12, 31, 0, 0, 0);
}

// The later of two dates, an empty one counting as the latest.
COleDateTime eldpPozdejsiDo(const COleDateTime& a, const COleDateTime& b)
{
    if (!eldpPlatne(a))
        return a;
    if (!eldpPlatne(b))
        return b;
    return a < b ? b : a;
}

// The tens digit of a code, as tens.
quint8 eldpDesitky(quint8 kod)
{
    return static_cast<quint8>(kod % 100 / 10 * 10);
}

// The group of a relation kind in the years before 2009 and from 2009, 0 where the kind has none.
struct EldpSkupiny
{
    quint8 pred2009;
    quint8 od2009;
};

EldpSkupiny eldpSkupiny(quint8 kod)
{
    switch (kod) {
    case 3:
    case 6:
        return {1, 0};
    case 4:
        return {4, 0};
    case 5:
        return {5, 0};
    case 7:
        return {7, 1};
    case 8:
        return {8, 1};
    case 9:
        return {9, 1};
    case 10:
    case 11:
    case 12:
        return {0, 1};
    case 13:
    case 14:
    case 15:
    case 16:
        return {1, 1};
    case 17:
        return {1, 4};
    case 18:
        return {1, 9};
    case 19:
    case 20:
        return {1, 0};
    case 21:
        return {10, 8};
    case 22:
        return {11, 8};
    case 23:
    case 24:
        return {0, 7};
    case 40:
        return {1, 0};
    default:
        return {0, 0};
    }
}

} // namespace

CAoEldpInterval::CAoEldpInterval() : od(eldpPrazdne()), do_(eldpPrazdne()) {}

CAoEldpDoba::CAoEldpDoba() : zacatek(eldpPrazdne()) {}

CAoEldpDoba::CAoEldpDoba(quint8 k, const COleDateTime& z, quint8 p, quint8 s)
    : kod(k), zacatek(z), pomer(p), skupina(s)
{
}

void CAoEldpDoba::Reset()
{
    *this = CAoEldpDoba();
}

bool CAoEldpDoba::operator==(const CAoEldpDoba& jina) const
{
    return kod == jina.kod && IsDatumEqual(zacatek, jina.zacatek) && pomer == jina.pomer;
}

bool CAoEldpDobaPoradi::operator()(const CAoEldpDoba& a, const CAoEldpDoba& b) const
{
    if (a.kod != b.kod)
        return a.kod < b.kod;
    if (!IsDatumEqual(a.zacatek, b.zacatek))
        return IsDatumLessDo(a.zacatek, b.zacatek);
    return a.pomer < b.pomer;
}

CAoEldpDobaData::CAoEldpDobaData()
    : zacatek(eldpPrazdne()), konec(eldpPrazdne()), limit(eldpPrazdne())
{
}

qint32 CAoEldpDobaData::SumCastka() const
{
    qint32 soucet = 0;
    for (const auto& [klic, mesic] : mesice)
        soucet += mesic.castka;
    return soucet;
}

CAoEldpRadek::CAoEldpRadek(quint8 s, const COleDateTime& z, quint8 p)
    : skupina(s), zacatek(z), pomer(p)
{
}

CAoEldpRok::CAoEldpRok(quint16 rok) : m_rok(rok), m_datum(eldpPrazdne()) {}

// The lines were grouped by the old year's table, so changing the year drops them; m_datum stays,
// unlike in Reset.
void CAoEldpRok::SetRok(quint16 rok)
{
    m_rok = rok;
    m_radky.clear();
}

void CAoEldpRok::Reset()
{
    m_rok = 0;
    m_datum = eldpPrazdne();
    m_radky.clear();
}

// The first flag outranks the second. Kind 17 gives 67 with the first; with the second alone it
// gives 1 in 2008 and 4 in 2009; with neither it gives 0.
quint8 CAoEldpRok::GetSkupina(bool prvni, bool druhy, quint8 druhKod) const
{
    if (prvni)
        return static_cast<quint8>(druhKod + 50);
    if (!druhy)
        return 0;
    const EldpSkupiny skupiny = eldpSkupiny(druhKod);
    return m_rok < 2009 ? skupiny.pred2009 : skupiny.od2009;
}

// The closing period is passed over because GetKoncovaDoba files it under relation 1 whichever
// relation asked for it.
bool CAoEldpRok::HasPomer(const CAoEldpRadek& radek, quint8 pomer) const
{
    for (const auto& [klic, data] : radek.doby) {
        if (klic.pomer == pomer && klic.kod != CAoEldpDoba::kKoncova)
            return true;
    }
    return false;
}

CAoEldpDobaData* CAoEldpRok::GetDobaData(CAoEldpRadek& radek, const CAoEldpDoba& klic)
{
    const auto it = radek.doby.find(klic);
    return it == radek.doby.end() ? nullptr : &it->second;
}

CAoEldpRadek& CAoEldpRok::FindRadek(const CAoEldpPomerVstup& vstup)
{
    const COleDateTime zacatek = vstup.znamyZacatek ? vstup.pomerZacatek : eldpPrazdne();
    const bool otevira = vstup.f && !vstup.g && !vstup.l;
    CAoEldpRadek* vysledek = nullptr;
    for (CAoEldpRadek& radek : m_radky) {
        if (HasPomer(radek, vstup.pomer)) {
            vysledek = &radek;
            break;
        }
        // A line begun for this relation that holds no period of it yet is still its line, even if
        // none can be opened now.
        if (radek.pomer == vstup.pomer) {
            if (otevira) {
                if (const CAoEldpDoba* doba = FindDoba(radek, vstup))
                    radek.sloty[CAoEldpRadek::kSlotOtevrena] = *doba;
            }
            vysledek = &radek;
            break;
        }
    }
    if (!vysledek) {
        // FindDoba may add a period to the line it is asked about, so the search must stop at the
        // first line that accepts.
        for (CAoEldpRadek& radek : m_radky) {
            const CAoEldpDoba* doba = FindDoba(radek, vstup);
            if (!doba)
                continue;
            if (doba->pomer != radek.sloty[CAoEldpRadek::kSlotOtevrena].pomer)
                radek.sloty[CAoEldpRadek::kSlotOtevrena] = *doba;
            vysledek = &radek;
            break;
        }
    }
    if (!vysledek) {
        // The line has to carry the relation's number before FindDoba runs, since a line without
        // ordinary periods accepts only the relation it was begun for.
        m_radky.emplace_back(GetSkupina(vstup.prvni, vstup.druhy, vstup.druhKod), zacatek,
                             vstup.pomer);
        CAoEldpRadek& novy = m_radky.back();
        if (otevira) {
            if (const CAoEldpDoba* doba = FindDoba(novy, vstup))
                novy.sloty[CAoEldpRadek::kSlotOtevrena] = *doba;
        }
        return novy;
    }
    // An earlier relation start moves the line's start; an empty line start stays.
    if (eldpPlatne(zacatek) && eldpPlatne(vysledek->zacatek) && zacatek < vysledek->zacatek)
        vysledek->zacatek = zacatek;
    return *vysledek;
}

const CAoEldpDoba* CAoEldpRok::FindDoba(CAoEldpRadek& radek, const CAoEldpPomerVstup& vstup)
{
    if (radek.skupina != GetSkupina(vstup.prvni, vstup.druhy, vstup.druhKod))
        return nullptr;
    // Whether a date lies inside an ordinary period, bounds included; an empty date counts as
    // lying on the bound.
    const auto uvnitr = [](const COleDateTime& datum, const COleDateTime& od,
                           const COleDateTime& po) {
        if (!eldpPlatne(datum))
            return true;
        return (!eldpPlatne(od) || !(datum < od)) && (!eldpPlatne(po) || !(po < datum));
    };
    bool maObycejnou = false;
    bool prekryv = false;
    for (const auto& [klic, data] : radek.doby) {
        if (!klic.IsObycejna())
            continue;
        maObycejnou = true;
        if (klic.pomer == vstup.pomer)
            return &klic;
        // An empty start or limit counts as inside, so a relation lacking either date gets no new
        // period beside another relation's ordinary one.
        if (uvnitr(vstup.dobaZacatek, klic.zacatek, data.konec) ||
            uvnitr(vstup.dobaLimit, klic.zacatek, data.konec)) {
            prekryv = true;
            break;
        }
    }
    if (!maObycejnou && radek.pomer != vstup.pomer)
        return nullptr;
    if (!vstup.f || vstup.g || vstup.l || prekryv)
        return nullptr;
    // The period's group is taken with the second flag forced on, so it can differ from the
    // line's: kind 7 in 2010 with both flags off gives line group 0 and period group 1.
    const CAoEldpDoba klic(vstup.h ? CAoEldpDoba::kNavazujici : CAoEldpDoba::kObycejna,
                           vstup.dobaZacatek, vstup.pomer,
                           GetSkupina(vstup.prvni, true, vstup.druhKod));
    const auto [it, pridano] = radek.doby.try_emplace(klic);
    if (pridano) {
        it->second.limit = vstup.dobaLimit;
        // The key keeps the real start while the data start no earlier than the month: month 1
        // April and start 15 March give 1 April. If either date is empty, the start stays empty.
        it->second.zacatek = eldpPozdejsiDo(vstup.mesicZacatek, vstup.dobaZacatek);
    }
    return &it->first;
}

const CAoEldpDoba* CAoEldpRok::SplitDoba(CAoEldpRadek& radek, const CAoEldpDoba& klic,
                                         const COleDateTime& datum)
{
    const auto stara = radek.doby.find(klic);
    // A period whose code already has 10 as its tens is handed back unsplit; a key not on the line
    // gives null.
    if (eldpDesitky(klic.kod) == 10 || stara == radek.doby.end())
        return stara == radek.doby.end() ? nullptr : &stara->first;
    stara->second.konec = SubtractDny(datum, 1);
    const CAoEldpDoba novyKlic(CAoEldpDoba::kNavazujici, datum, stara->first.pomer,
                               stara->first.skupina);
    const auto [nova, pridano] = radek.doby.try_emplace(novyKlic);
    if (pridano) {
        nova->second.limit = stara->second.limit;
        nova->second.zacatek = eldpPozdejsiDo(datum, stara->second.zacatek);
        // Only the amounts move, for every month, so the two periods together keep the same total.
        // A repeated split at the same date skips this, as it would overwrite the moved amounts
        // with the zeros left here.
        for (auto& [mesic, zaznam] : stara->second.mesice) {
            nova->second.GetMesic(mesic).castka = zaznam.castka;
            zaznam.castka = 0;
        }
    }
    return &nova->first;
}

const CAoEldpDoba* CAoEldpRok::CloseDoba(CAoEldpRadek& radek, const CAoEldpDoba& klic,
                                         const COleDateTime& datum, int n)
{
    const auto it = radek.doby.find(klic);
    if (it == radek.doby.end())
        return nullptr;
    // The first end wins; a date of 1 May with n 1 gives 30 April.
    if (!eldpPlatne(it->second.konec))
        it->second.konec = SubtractDny(datum, n);
    return &it->first;
}

const CAoEldpDoba* CAoEldpRok::OpenZvlastniDoba(CAoEldpRadek& radek, const CAoEldpDoba& rodic,
                                                const COleDateTime& datum, quint8 druh,
                                                const COleDateTime& limit)
{
    // The parent's tens are kept: a parent with tens of 10 and druh 2 give kZvlastni + 12.
    const CAoEldpDoba klic(
        static_cast<quint8>(CAoEldpDoba::kZvlastni + eldpDesitky(rodic.kod) + druh), datum,
        rodic.pomer, rodic.skupina);
    const CAoEldpDobaData* dataRodice = GetDobaData(radek, rodic);
    const auto [it, pridano] = radek.doby.try_emplace(klic);
    Q_UNUSED(pridano);
    // The passed limit serves only when the parent is not on the line. Opening the same key again
    // resets limit and start but keeps the end and the months.
    it->second.limit = dataRodice ? dataRodice->limit : limit;
    it->second.zacatek = datum;
    return &it->first;
}

const CAoEldpDoba* CAoEldpRok::CloseZvlastniDoba(CAoEldpRadek& radek, const CAoEldpDoba& klic,
                                                 const COleDateTime& datum, quint8 druh)
{
    const auto it = radek.doby.find(klic);
    // The tens are ignored, so 102 and 112 both close for druh 2; an earlier end is replaced.
    if (it == radek.doby.end() || klic.kod / 100 != 1 || klic.kod % 10 != druh)
        return nullptr;
    it->second.konec = SubtractDny(datum, 1);
    return &it->first;
}

const CAoEldpDoba* CAoEldpRok::GetKoncovaDoba(CAoEldpRadek& radek, const CAoEldpDoba& rodic)
{
    auto koncova = radek.doby.end();
    for (auto it = radek.doby.begin(); it != radek.doby.end(); ++it) {
        if (it->first.kod == CAoEldpDoba::kKoncova) {
            koncova = it;
            break;
        }
    }
    if (koncova == radek.doby.end())
        koncova =
            radek.doby
                .try_emplace(CAoEldpDoba(CAoEldpDoba::kKoncova, eldpKonecCasu(), 1, rodic.skupina))
                .first;
    // The limit follows the parent of the latest call, while a start once set stays; without the
    // parent on the line both are left as they are.
    if (const CAoEldpDobaData* dataRodice = GetDobaData(radek, rodic)) {
        koncova->second.limit = dataRodice->limit;
        if (!eldpPlatne(koncova->second.zacatek))
            koncova->second.zacatek = eldpKonecCasu();
    }
    return &koncova->first;
}

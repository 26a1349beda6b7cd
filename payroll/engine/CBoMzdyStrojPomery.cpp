/*
 * Answers questions about an employee's whole set of employment relations in m_pomery by folding
 * the single relations into one state, date, flag or sum. The getters are thin: they hand a lambda
 * or a filter to the helpers at the top, which walk the list. The date helpers differ in whom they
 * count: relations present in the month, relations started by its end, or the whole list.
 * InsertPomer keeps the list in ascending number, the order in which the states are folded, and
 * numbers records that come without one.
 */
#include "common/CAoObdobi.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/PoziceIntervalu.h"

#include <functional>

namespace {

using PomeryPozice = std::function<int(const CAoPracPomerS&)>;

// Null and invalid dates are treated alike by the helpers here: both count as an empty date.
bool pomeryPlatny(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// The relations folded in ascending number: a first relation covering the whole month decides
// at once; otherwise every further relation is merged, with no early exit, since a later one
// can still move a running 0 to 1 or 2.
qint32 pomeryKombinace(const CBoMzdyStroj::Pomery& pomery, const PomeryPozice& pozice)
{
    // An employee without relations gets -2, the value that also marks a single relation as absent
    // from the month, so callers can test both cases at once.
    if (pomery.empty())
        return -2;
    auto it = pomery.begin();
    int r = pozice(*it);
    if (r == 0)
        return 0;
    for (++it; it != pomery.end(); ++it)
        r = SloucitPozice(r, pozice(*it));
    return r;
}

// The earliest (or, with `nejpozdeji`, the latest) date among the relations present in the
// month. An empty date counts as the latest: it never replaces a valid earliest date, and as
// an open end it stays once taken.
COleDateTime pomeryKrajniDatum(const CBoMzdyStroj::Pomery& pomery, const PomeryPozice& pozice,
                               const std::function<COleDateTime(const CAoPracPomerS&)>& datum,
                               bool nejpozdeji)
{
    COleDateTime vysledek = InitDatumNull();
    // The first present relation is taken whatever its date, so an empty `vysledek` cannot serve
    // as the sign that nothing was taken yet.
    bool mame = false;
    for (const CAoPracPomerS& p : pomery) {
        if (pozice(p) == -2)
            continue;
        const COleDateTime d = datum(p);
        if (!mame) {
            vysledek = d;
            mame = true;
            continue;
        }
        // For the latest date, ends 31.3., empty, 30.6. run 31.3., empty, empty: the open end
        // blocks the 30.6. For the earliest date, starts empty, 1.4., 1.2. run empty, 1.4., 1.2.,
        // because a valid date replaces an empty one.
        if (nejpozdeji) {
            if (pomeryPlatny(vysledek) && IsDatumGreaterDo(d, vysledek))
                vysledek = d;
        } else if (pomeryPlatny(d) && IsDatumLessDo(d, vysledek)) {
            vysledek = d;
        }
    }
    // Empty also when no relation is present, so the caller cannot tell that case from an open
    // date.
    return vysledek;
}

// The relation that ended last: the first open-ended relation, else the latest end, the later
// relation winning a tie.
const CAoPracPomerS* pomeryPosledni(const CBoMzdyStroj::Pomery& pomery)
{
    // The pointer returned leads into `pomery` and must not outlive the relation there; it is null
    // only for an empty list.
    const CAoPracPomerS* kandidat = nullptr;
    for (const CAoPracPomerS& p : pomery) {
        if (!pomeryPlatny(p.prackon))
            return &p;
        if (kandidat == nullptr || !(p.prackon < kandidat->prackon))
            kandidat = &p;
    }
    return kandidat;
}

// Relations with state -2 are left out of the test, so a month without a present relation gives
// true.
bool pomeryVsechnyPritomne(const CBoMzdyStroj::Pomery& pomery, const CAoObdobi& obdobi,
                           const std::function<bool(const CAoPracPomerS&)>& test)
{
    for (const CAoPracPomerS& p : pomery)
        if (p.GetStavObdobi(obdobi) != -2 && !test(p))
            return false;
    return true;
}

// The end date is not looked at: a relation that ended before the month still counts, one that
// starts after it does not. An empty start counts as started. A null or an empty `cisla` means no
// choice by number; otherwise the relation's number must be in the set.
bool pomeryZapocten(const CAoPracPomerS& p, const CAoObdobi& obdobi, const std::set<quint16>* cisla)
{
    if (pomeryPlatny(p.praczac) && IsDatumAfterObdobi(p.praczac, obdobi))
        return false;
    return cisla == nullptr || cisla->empty() || cisla->count(p.cislo_pp) != 0;
}

// The earliest start among the counted relations; an empty start is the earliest of all and
// wins at once. Ties go to the later relation.
COleDateTime pomeryPrvniZacatek(const CBoMzdyStroj::Pomery& pomery, const CAoObdobi* obdobi,
                                const std::set<quint16>* cisla)
{
    COleDateTime vysledek = InitDatumNull();
    bool mame = false;
    for (const CAoPracPomerS& p : pomery) {
        // Without a month the filter is skipped altogether, `cisla` included, so relations that
        // start in the future count too.
        if (obdobi != nullptr && !pomeryZapocten(p, *obdobi, cisla))
            continue;
        // Here an empty start means "since ever" and ends the search, unlike in pomeryKrajniDatum,
        // where a valid start replaces it.
        if (!pomeryPlatny(p.praczac))
            return InitDatumNull();
        if (!mame || !(p.praczac > vysledek)) {
            vysledek = p.praczac;
            mame = true;
        }
    }
    return vysledek;
}

// The counted relation with the latest end; an open end wins at once. Ties go to the later
// relation.
const CAoPracPomerS* pomeryKoncici(const CBoMzdyStroj::Pomery& pomery, const CAoObdobi& obdobi,
                                   const std::set<quint16>* cisla)
{
    // Works like pomeryPosledni but over the counted relations, so it can be null although the
    // list has relations.
    const CAoPracPomerS* kandidat = nullptr;
    for (const CAoPracPomerS& p : pomery) {
        if (!pomeryZapocten(p, obdobi, cisla))
            continue;
        if (!pomeryPlatny(p.prackon))
            return &p;
        if (kandidat == nullptr || !(p.prackon < kandidat->prackon))
            kandidat = &p;
    }
    return kandidat;
}

} // namespace

// Null for an unknown number; otherwise a pointer into m_pomery, valid until that relation is
// removed.
CAoPracPomerS* CBoMzdyStroj::GetPomer(quint16 cisloPp)
{
    const PomerPos pos = FindPomer(cisloPp);
    return pos == m_pomery.end() ? nullptr : &*pos;
}

CBoMzdyStroj::PomerPos CBoMzdyStroj::FindPomer(quint16 cisloPp)
{
    for (auto it = m_pomery.begin(); it != m_pomery.end(); ++it)
        if (it->cislo_pp == cisloPp)
            return it;
    return m_pomery.end();
}

// Only the size of the list decides; the relation passed in is not looked up.
bool CBoMzdyStroj::IsJedinyPomer(const CAoPracPomerS*) const
{
    return m_pomery.size() == 1;
}

qint32 CBoMzdyStroj::SumMesRadkyPomeru(int vyber, quint16 rok, int odMesice, int doMesice) const
{
    qint32 suma = 0;
    for (const CAoPracPomerS& p : m_pomery)
        suma += p.SumMesRadky(vyber, rok, odMesice, doMesice);
    return suma;
}

qint32 CBoMzdyStroj::GetStavPomeruObdobi(const CAoObdobi& obdobi) const
{
    return pomeryKombinace(m_pomery,
                           [&](const CAoPracPomerS& p) { return p.GetStavObdobi(obdobi); });
}

qint32 CBoMzdyStroj::GetStavPomeruDne(const COleDateTime& den) const
{
    return pomeryKombinace(m_pomery, [&](const CAoPracPomerS& p) { return p.GetStavDne(den); });
}

qint32 CBoMzdyStroj::GetStavEvidObdobi(const CAoObdobi& obdobi) const
{
    return pomeryKombinace(m_pomery,
                           [&](const CAoPracPomerS& p) { return p.GetStavEvidObdobi(obdobi); });
}

qint32 CBoMzdyStroj::GetStavNemPojObdobi(const CAoObdobi& obdobi) const
{
    return pomeryKombinace(m_pomery,
                           [&](const CAoPracPomerS& p) { return p.GetStavNemPojObdobi(obdobi); });
}

qint32 CBoMzdyStroj::GetStavZdrPojObdobi(const CAoObdobi& obdobi) const
{
    return pomeryKombinace(m_pomery,
                           [&](const CAoPracPomerS& p) { return p.GetStavZdrPojObdobi(obdobi); });
}

COleDateTime CBoMzdyStroj::GetPrvniZacatekPomeru(const CAoObdobi& obdobi) const
{
    return pomeryKrajniDatum(
        m_pomery, [&](const CAoPracPomerS& p) { return p.GetStavObdobi(obdobi); },
        [](const CAoPracPomerS& p) { return p.praczac; }, false);
}

COleDateTime CBoMzdyStroj::GetPrvniZacatekNemPoj(const CAoObdobi& obdobi) const
{
    return pomeryKrajniDatum(
        m_pomery, [&](const CAoPracPomerS& p) { return p.GetStavNemPojObdobi(obdobi); },
        [](const CAoPracPomerS& p) { return p.nempzac; }, false);
}

COleDateTime CBoMzdyStroj::GetPrvniZacatekDuchPoj(const CAoObdobi& obdobi) const
{
    return pomeryKrajniDatum(
        m_pomery, [&](const CAoPracPomerS& p) { return p.GetStavDuchPojObdobi(obdobi); },
        [](const CAoPracPomerS& p) { return p.duchzac; }, false);
}

COleDateTime CBoMzdyStroj::GetPrvniZacatekZdrPoj(const CAoObdobi& obdobi) const
{
    return pomeryKrajniDatum(
        m_pomery, [&](const CAoPracPomerS& p) { return p.GetStavZdrPojObdobi(obdobi); },
        [](const CAoPracPomerS& p) { return p.zdrpzac; }, false);
}

COleDateTime CBoMzdyStroj::GetPosledniKonecPomeru(const CAoObdobi& obdobi) const
{
    return pomeryKrajniDatum(
        m_pomery, [&](const CAoPracPomerS& p) { return p.GetStavObdobi(obdobi); },
        [](const CAoPracPomerS& p) { return p.prackon; }, true);
}

// An empty result has two meanings: no relation at all, or a last relation with an open end.
COleDateTime CBoMzdyStroj::GetKonecPomeru() const
{
    const CAoPracPomerS* p = pomeryPosledni(m_pomery);
    return p == nullptr ? InitDatumNull() : p->prackon;
}

COleDateTime CBoMzdyStroj::GetZacatekPoslednihoPomeru() const
{
    const CAoPracPomerS* p = pomeryPosledni(m_pomery);
    return p == nullptr ? InitDatumNull() : p->praczac;
}

quint8 CBoMzdyStroj::GetDruhPoslednihoPomeru(const CAoObdobi& obdobi) const
{
    const CAoPracPomerS* p = pomeryPosledni(m_pomery);
    return p == nullptr ? 0 : p->GetDruhKod(obdobi);
}

// Without `jenPosledni` the kind of each relation is added. With it, the kinds of the relations
// sharing the latest end remain: ends 31.3., 30.6., 30.6. insert the first kind, clear the set at
// the second and add the third beside it. The set is not emptied on entry, so the caller should
// pass an empty one.
void CBoMzdyStroj::CollectDruhyPoslednichPomeru(const CAoObdobi& obdobi, std::set<quint8>& druhy,
                                                bool jenPosledni) const
{
    const CAoPracPomerS* kandidat = nullptr;
    for (const CAoPracPomerS& p : m_pomery) {
        if (kandidat == nullptr || !jenPosledni) {
            kandidat = &p;
            druhy.insert(p.GetDruhKod(obdobi));
            continue;
        }
        if (IsDatumGreaterDo(p.prackon, kandidat->prackon)) {
            druhy.clear();
            kandidat = &p;
            druhy.insert(p.GetDruhKod(obdobi));
        } else if (IsDatumEqual(p.prackon, kandidat->prackon)) {
            kandidat = &p;
            druhy.insert(p.GetDruhKod(obdobi));
        }
    }
}

// True also when no relation is present in the month; the same holds for the three flag queries
// below.
bool CBoMzdyStroj::IsPlatZakon7Obdobi(const CAoObdobi& obdobi) const
{
    return pomeryVsechnyPritomne(m_pomery, obdobi,
                                 [](const CAoPracPomerS& p) { return p.GetPlatovyZakon() == 7; });
}

bool CBoMzdyStroj::IsZapocTrvale80Obdobi(const CAoObdobi& obdobi) const
{
    return pomeryVsechnyPritomne(
        m_pomery, obdobi, [](const CAoPracPomerS& p) { return (p.zapoc_trvale & 0x80) != 0; });
}

bool CBoMzdyStroj::IsZapocTrvale100Obdobi(const CAoObdobi& obdobi) const
{
    return pomeryVsechnyPritomne(
        m_pomery, obdobi, [](const CAoPracPomerS& p) { return (p.zapoc_trvale & 0x100) != 0; });
}

bool CBoMzdyStroj::IsZapocTrvale200Obdobi(const CAoObdobi& obdobi) const
{
    return pomeryVsechnyPritomne(
        m_pomery, obdobi, [](const CAoPracPomerS& p) { return (p.zapoc_trvale & 0x200) != 0; });
}

COleDateTime CBoMzdyStroj::GetZacatekPomeruDo() const
{
    return pomeryPrvniZacatek(m_pomery, nullptr, nullptr);
}

COleDateTime CBoMzdyStroj::GetZacatekPomeruObdobi(const CAoObdobi& obdobi) const
{
    return pomeryPrvniZacatek(m_pomery, &obdobi, nullptr);
}

COleDateTime CBoMzdyStroj::GetZacatekPomeruObdobiCisla(const CAoObdobi& obdobi,
                                                       const std::set<quint16>& cisla) const
{
    return pomeryPrvniZacatek(m_pomery, &obdobi, &cisla);
}

COleDateTime CBoMzdyStroj::GetZacatekKoncicihoObdobi(const CAoObdobi& obdobi) const
{
    const CAoPracPomerS* p = pomeryKoncici(m_pomery, obdobi, nullptr);
    return p == nullptr ? InitDatumNull() : p->praczac;
}

COleDateTime CBoMzdyStroj::GetZacatekKoncicihoObdobiCisla(const CAoObdobi& obdobi,
                                                          const std::set<quint16>& cisla) const
{
    const CAoPracPomerS* p = pomeryKoncici(m_pomery, obdobi, &cisla);
    return p == nullptr ? InitDatumNull() : p->praczac;
}

COleDateTime CBoMzdyStroj::GetKonecPomeruObdobi(const CAoObdobi& obdobi) const
{
    const CAoPracPomerS* p = pomeryKoncici(m_pomery, obdobi, nullptr);
    return p == nullptr ? InitDatumNull() : p->prackon;
}

COleDateTime CBoMzdyStroj::GetKonecPomeruObdobiCisla(const CAoObdobi& obdobi,
                                                     const std::set<quint16>& cisla) const
{
    const CAoPracPomerS* p = pomeryKoncici(m_pomery, obdobi, &cisla);
    return p == nullptr ? InitDatumNull() : p->prackon;
}

CBoMzdyStroj::PomerPos CBoMzdyStroj::InsertPomer(const CAoPracPomerS& pomer)
{
    // The first relation numbered above the record; an unnumbered record is placed after all.
    auto vetsi = m_pomery.begin();
    // With relations 1 and 3 stored, number 2 stops at 3 and goes between them, while number 0
    // goes to the end and becomes 4. In an empty list it becomes 1.
    if (pomer.cislo_pp != 0)
        while (vetsi != m_pomery.end() && vetsi->cislo_pp != 0 && vetsi->cislo_pp <= pomer.cislo_pp)
            ++vetsi;
    else
        vetsi = m_pomery.end();
    const CAoPracPomerS* soused = vetsi == m_pomery.begin() ? nullptr : &*std::prev(vetsi);
    // A copy is stored, so the caller's record keeps its own number and engine link.
    CAoPracPomerS kopie = pomer;
    kopie.SetStroj(this);
    if (kopie.cislo_pp == 0)
        kopie.cislo_pp = soused == nullptr ? 1 : quint16(soused->cislo_pp + 1);
    // A number already stored is not inserted again: the caller gets the existing relation, with
    // its values unchanged, and the copy is dropped.
    if (soused != nullptr && soused->cislo_pp == kopie.cislo_pp)
        return std::prev(vetsi);
    return m_pomery.insert(vetsi, std::move(kopie));
}

// An unknown number is ignored. Pointers and iterators to the removed relation end here, so
// callers must take what they need from it first.
void CBoMzdyStroj::RemovePomer(quint16 cisloPp)
{
    const PomerPos pos = FindPomer(cisloPp);
    if (pos != m_pomery.end())
        m_pomery.erase(pos);
}

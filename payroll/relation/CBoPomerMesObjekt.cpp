// The relation month as a value: copying with another relation, comparison, emptying, its
// calendars by kind and number and the numbering of new intervals.

#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoPomerMes.h"

#include <algorithm>

namespace {

// Treats the relation month as a value that can be copied, compared and emptied, and manages its
// calendars and interval numbers. Comparison goes through the optional carried-over parts, the
// relation and then the lists. Calendars stay sorted by kind and number with one entry per pair,
// which insertion ensures and the look-ups rely on. New interval numbers are derived from
// whichever list holds items of the given code.
template <class T> bool objektStejnySlot(const std::optional<T>& a, const std::optional<T>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || a->IsEqualAll(*b);
}

template <class List> bool objektStejneSeznamy(const List& a, const List& b)
{
    // The four-iterator form also compares the lengths, so a list that is only the beginning of
    // the other is not equal. The order of the items counts.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.IsEqualAll(y); });
}

bool objektStejnePomery(const CAoPracPomerS* a, const CAoPracPomerS* b)
{
    // With a null on either side the two are equal only if both are null; this also keeps IsEqual
    // from being called through a null pointer.
    if (!a || !b)
        return a == b;
    return a == b || a->IsEqual(*b);
}

// One more than the highest interval number among the leading items of origin 0.
template <class List> quint16 objektDalsiCisloObj(const List& seznam)
{
    // Starting at 1 gives an empty list the number 1 and leaves 0 free for items without an
    // interval. Numbers 1, 4 and 2 give 5: gaps are not filled.
    quint16 dalsi = 1;
    for (const auto& polozka : seznam) {
        if (polozka.odkud != 0)
            break;
        if (polozka.cislo_obj >= dalsi)
            dalsi = quint16(polozka.cislo_obj + 1);
    }
    return dalsi;
}

} // namespace

// Takes over everything from the other month first and then sets the given relation, so the copy
// works with `pomer` instead of the relation of the original.
CBoPomerMes::CBoPomerMes(const CBoPomerMes& other, CAoPracPomerS* pomer) : CBoPomerMes(other)
{
    SetPomer(pomer);
}

// The relation is compared by content when the pointers differ, so months of two separate but
// equal relations can be equal. `m_pDnyMinuty` and `m_pDnyHodnoty` take no part.
bool CBoPomerMes::IsEqual(const CBoPomerMes& other) const
{
    return objektStejnySlot(m_pNavazDil, other.m_pNavazDil) &&
           objektStejnySlot(m_pNavazNepr, other.m_pNavazNepr) &&
           objektStejnySlot(m_pNavazNepr190, other.m_pNavazNepr190) &&
           objektStejnySlot(m_pNavazNeprSum, other.m_pNavazNeprSum) &&
           objektStejnySlot(m_pMzda6002Pred, other.m_pMzda6002Pred) &&
           objektStejnePomery(m_pomer, other.m_pomer) &&
           objektStejneSeznamy(m_mzdy, other.m_mzdy) &&
           objektStejneSeznamy(m_vysledky, other.m_vysledky) &&
           objektStejneSeznamy(m_polozky, other.m_polozky) &&
           objektStejneSeznamy(m_neprit, other.m_neprit) && m_kalendare == other.m_kalendare;
}

// The calendars and the link to the relation survive the emptying; only the items, the
// carried-over parts and the day data go.
void CBoPomerMes::Clear()
{
    m_mzdy.clear();
    m_neprit.clear();
    m_pNavazDil.reset();
    m_pNavazNepr.reset();
    m_pNavazNepr190.reset();
    m_pNavazNeprSum.reset();
    m_pMzda6002Pred.reset();
    m_vysledky.clear();
    m_polozky.clear();
    m_pDnyMinuty.Uvolni();
    m_pDnyHodnoty.Uvolni();
}

// Returns null when the pair is absent. The pointer leads into the list and lasts until that
// calendar is removed.
const CAoPomerKalendarS* CBoPomerMes::FindKalendar(quint8 druh, quint16 cislo) const
{
    for (const CAoPomerKalendarS& kalendar : m_kalendare) {
        if (kalendar.odkud == druh && kalendar.kod == cislo)
            return &kalendar;
    }
    return nullptr;
}

const CAoPomerKalendarS* CBoPomerMes::GetKalendar() const
{
    return FindKalendar(0, 1);
}

CAoPomerKalendarS* CBoPomerMes::GetKalendar()
{
    // Dropping const is allowed because this overload is called on a month that is not const
    // itself.
    return const_cast<CAoPomerKalendarS*>(FindKalendar(0, 1));
}

const CAoPomerKalendarS* CBoPomerMes::GetKalendar2() const
{
    return FindKalendar(0, 2);
}

CAoPomerKalendarS* CBoPomerMes::GetKalendar2()
{
    return const_cast<CAoPomerKalendarS*>(FindKalendar(0, 2));
}

quint16 CBoPomerMes::GetNoveCisloObj(quint16 kod) const
{
    // The thousands digit picks the list: 2001 is numbered among the absences, 2700 among the wage
    // items, 3100 among the results.
    switch (kod / 1000) {
    case 1:
        return objektDalsiCisloObj(m_mzdy);
    case 2:
        // The absences keep their own list; the other 2xxx items stand among the wage items.
        if (kod <= 2599 || kod == 2900 || kod == 2904)
            return objektDalsiCisloObj(m_neprit);
        return objektDalsiCisloObj(m_mzdy);
    case 3:
        return objektDalsiCisloObj(m_vysledky);
    case 6:
        return objektDalsiCisloObj(m_polozky);
    // Other thousands have no list to search, so the numbering starts at 1.
    default:
        return 1;
    }
}

// An existing calendar of the same kind and number is overwritten in place, which keeps its
// position and pointers to it valid; otherwise a new one is inserted in order.
void CBoPomerMes::SetKalendar(bool priznak, quint8 delka, const quint16* cyklus, quint16 pevnaSmena,
                              quint8 zacatek, const CAoObdobi& obdobi, const quint16* dny,
                              quint8 druh, quint16 cislo, bool dalsi)
{
    if (CAoPomerKalendarS* kalendar = const_cast<CAoPomerKalendarS*>(FindKalendar(druh, cislo))) {
        kalendar->SetHodnoty(priznak, delka, cyklus, pevnaSmena, zacatek, obdobi, dny);
        kalendar->neukladat = dalsi;
        return;
    }
    InsertKalendar(CAoPomerKalendarS(priznak, delka, cyklus, pevnaSmena, zacatek, obdobi, dny, druh,
                                     cislo, dalsi));
}

void CBoPomerMes::SetKalendar1(bool priznak, quint8 delka, const quint16* cyklus,
                               quint16 pevnaSmena, quint8 zacatek, const CAoObdobi& obdobi,
                               const quint16* dny, quint8 druh, bool dalsi)
{
    SetKalendar(priznak, delka, cyklus, pevnaSmena, zacatek, obdobi, dny, druh, 1, dalsi);
}

// Passes false as the last argument, so `neukladat` is cleared even on a calendar where it was
// set.
void CBoPomerMes::SetKalendar2(bool priznak, quint8 delka, const quint16* cyklus,
                               quint16 pevnaSmena, quint8 zacatek, const CAoObdobi& obdobi,
                               const quint16* dny, quint8 druh)
{
    SetKalendar(priznak, delka, cyklus, pevnaSmena, zacatek, obdobi, dny, druh, 2, false);
}

std::list<CAoPomerKalendarS>::iterator
CBoPomerMes::InsertKalendar(const CAoPomerKalendarS& kalendar)
{
    // Looks for the first calendar sorting after the new one, so an equal pair can only stand just
    // before it. Inserting (0,2) into (0,1), (0,2), (1,1) stops at (1,1) and finds the equal pair
    // one step back.
    auto pozice = std::find_if(
        m_kalendare.begin(), m_kalendare.end(), [&kalendar](const CAoPomerKalendarS& k) {
            return k.odkud > kalendar.odkud || (k.odkud == kalendar.odkud && k.kod > kalendar.kod);
        });
    if (pozice != m_kalendare.begin()) {
        const auto predchozi = std::prev(pozice);
        // For a pair already present the old calendar is returned unchanged; the new values are
        // not taken over.
        if (predchozi->odkud == kalendar.odkud && predchozi->kod == kalendar.kod)
            return predchozi;
    }
    return m_kalendare.insert(pozice, kalendar);
}

// Does nothing when the pair is absent. One erase is enough because insertion keeps pairs unique.
void CBoPomerMes::RemoveKalendar(quint8 druh, quint16 cislo)
{
    const auto it =
        std::find_if(m_kalendare.begin(), m_kalendare.end(),
                     [druh, cislo](const auto& k) { return k.odkud == druh && k.kod == cislo; });
    if (it != m_kalendare.end())
        m_kalendare.erase(it);
}

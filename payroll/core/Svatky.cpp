/*
 * Keeps holiday lists in date order with one entry per date, and answers working day questions
 * over them. AddSvatekDoSeznamu is the way entries get in, and IsSvatekVSeznamu relies on the
 * order it keeps. On top of these, a year can be regenerated from the statutory holidays or
 * carried over from the latest year in the list.
 */
#include "payroll/core/Svatky.h"

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/StatniSvatky.h"

#include <algorithm>

namespace {

bool jePlatneDatum(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

COleDateTime neplatneSvatekDatum()
{
    COleDateTime datum;
    datum.SetStatus(COleDateTime::invalid);
    return datum;
}

} // namespace

void AddSvatekDoSeznamu(CBoSez1<CAoSvatek>& svatky, const COleDateTime& datum, quint8 velikonoce)
{
    // Stops at the first entry that is not earlier than the date, which is either the same date or
    // the place to insert. As an existing entry wins, the order of calls decides which mark a
    // shared date keeps.
    auto misto = svatky.begin();
    while (misto != svatky.end() && misto->datum < datum)
        ++misto;
    if (misto != svatky.end() && misto->datum == datum)
        return;
    svatky.Insert(misto, CAoSvatek{datum, velikonoce});
}

CBoSez1<CAoSvatek> GetStatniSvatkyRoku(int rok)
{
    CBoSez1<CAoSvatek> svatky;
    for (const CAoStatniSvatek& svatek : GetStatniSvatky(rok))
        AddSvatekDoSeznamu(svatky, svatek.datum, svatek.velikonoce);
    return svatky;
}

bool IsSvatekVSeznamu(const CBoSez1<CAoSvatek>& svatky, const COleDateTime& datum)
{
    if (!jePlatneDatum(datum))
        return false;
    for (const CAoSvatek& svatek : svatky) {
        if (svatek.datum == datum)
            return true;
        // The list is sorted, so once an entry is later than the date no match can follow.
        if (datum < svatek.datum)
            break;
    }
    return false;
}

bool IsPracovniDenVSeznamu(const CBoSez1<CAoSvatek>& svatky, const COleDateTime& datum)
{
    return jePlatneDatum(datum) && GetDenTydne(datum) <= 5 && !IsSvatekVSeznamu(svatky, datum);
}

COleDateTime GetPristiVsedniDen(const COleDateTime& datum)
{
    if (!jePlatneDatum(datum))
        return neplatneSvatekDatum();
    COleDateTime den = datum;
    while (GetDenTydne(den) > 5)
        AddDny(den, 1);
    return den;
}

COleDateTime GetPristiPracovniDen(const COleDateTime& datum)
{
    // This test must come before the search: an invalid date is no working day for
    // IsPracovniDenVSeznamu, so the loop below would have no valid end.
    if (!jePlatneDatum(datum))
        return neplatneSvatekDatum();
    // Only the holidays of the date's own year count, also when the search passes New Year.
    const CBoSez1<CAoSvatek> svatky = GetStatniSvatkyRoku(datum.GetYear());
    COleDateTime den = datum;
    while (!IsPracovniDenVSeznamu(svatky, den))
        AddDny(den, 1);
    return den;
}

bool GenerujSvatkyRokuVSeznamu(CBoSez1<CAoSvatek>& svatky, int rok, bool vzdy)
{
    bool odebrano = false;
    for (auto it = svatky.begin(); it != svatky.end();) {
        // Erase returns the entry after the removed one, so the iterator moves on by itself only
        // in the other branch.
        if (it->datum.GetYear() == rok) {
            it = svatky.Erase(it);
            odebrano = true;
        } else {
            ++it;
        }
    }
    // Nothing was removed at this point, so the list is still as the caller gave it.
    if (!odebrano && !vzdy)
        return false;
    for (const CAoSvatek& svatek : GetStatniSvatkyRoku(rok))
        AddSvatekDoSeznamu(svatky, svatek.datum, svatek.velikonoce);
    return true;
}

void PrevezmiSvatkyRokuVSeznamu(CBoSez1<CAoSvatek>& svatky, int rok)
{
    if (svatky.IsEmpty()) {
        GenerujSvatkyRokuVSeznamu(svatky, rok, true);
        return;
    }
    const COleDateTime velikonoce = ComputeVelikonocniPondeli(rok);
    int posledniRok = 0;
    for (const CAoSvatek& svatek : svatky)
        posledniRok = std::max(posledniRok, svatek.datum.GetYear());
    // Collected in a separate list first, so that the loop does not insert into the list it is
    // walking.
    CBoSez1<CAoSvatek> prevzate;
    for (const CAoSvatek& svatek : svatky) {
        // Mark 1 belongs to days that move with Easter. A holiday with mark 2 has a fixed day that
        // happened to meet Easter Monday, so it is carried over.
        if (svatek.datum.GetYear() != posledniRok || svatek.velikonoce == 1)
            continue;
        const COleDateTime datum = InitDatum(quint16(rok), quint16(svatek.datum.GetMonth()),
                                             quint16(svatek.datum.GetDay()));
        // A 29 February gives an invalid date in a common year and is dropped here.
        if (jePlatneDatum(datum))
            AddSvatekDoSeznamu(prevzate, datum, datum == velikonoce ? 2 : 0);
    }
    bool velikonoceVzaty = false;
    for (const CAoSvatek& svatek : prevzate) {
        AddSvatekDoSeznamu(svatky, svatek.datum, svatek.velikonoce);
        velikonoceVzaty = velikonoceVzaty || svatek.datum == velikonoce;
    }
    if (!velikonoceVzaty)
        AddSvatekDoSeznamu(svatky, velikonoce, 1);
    // Holidays that move with Easter are not copied from the earlier year.
    if (rok >= kVelkyPatekOdRoku)
        AddSvatekDoSeznamu(svatky, PlusDny(velikonoce, -3), 1);
}

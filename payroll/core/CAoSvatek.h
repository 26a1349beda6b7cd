#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>
#include <utility>

class CBoCasovyStav;

// One public holiday of the firm (a row of SVATEK): the date and the Easter mark, 0 for an
// ordinary holiday, 1 for Easter Monday computed for its year, 2 for an ordinary holiday that
// falls on its year's Easter Monday.
struct CAoSvatek
{
    CAoSvatek() = default;
    CAoSvatek(const COleDateTime& datum, quint8 velikonoce) : datum(datum), velikonoce(velikonoce)
    {
    }
    // Any zero part gives the empty date.
    CAoSvatek(int rok, int mesic, int den, quint8 velikonoce);

    COleDateTime datum = InitDatumNull();
    quint8 velikonoce = 0;

    // Date order, an empty date counting as the latest; on the same date (two empty dates are
    // the same) the smaller mark first.
    bool IsBefore(const CAoSvatek& other) const;
    bool IsAfter(const CAoSvatek& other) const;
    bool operator==(const CAoSvatek& other) const
    {
        return IsDatumEqual(datum, other.datum) && velikonoce == other.velikonoce;
    }

    // The row of the period state's firm: inserted, its mark set, or deleted by its date. Each
    // begins the period state's transaction when none is open; committing is the enclosing
    // scope's.
    void DbInsert(CBoCasovyStav& stav) const;
    void DbUpdate(CBoCasovyStav& stav) const;
    void DbDelete(CBoCasovyStav& stav) const;
};

using CAoSvatekPar = std::pair<CAoSvatek, CAoSvatek>;
// By the first entries, then, when those are equal in date and mark, by the second ones.
bool IsSvatekParBefore(const CAoSvatekPar& a, const CAoSvatekPar& b);
bool IsSvatekParAfter(const CAoSvatekPar& a, const CAoSvatekPar& b);

// The clean-up for date values going out of scope: nothing to do.
inline void NoOpCleanup() {}

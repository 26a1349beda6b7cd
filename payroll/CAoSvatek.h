#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>

// One public holiday of the firm (a row of SVATEK): the date and the Easter mark, 0 for an
// ordinary holiday, 1 for Easter Monday computed for its year, 2 for an ordinary holiday that
// falls on its year's Easter Monday.
struct CAoSvatek
{
    COleDateTime datum = InitDatumNull();
    quint8 velikonoce = 0;

    // Later date, or the same date with a greater mark.
    bool IsAfter(const CAoSvatek& other) const
    {
        return datum > other.datum || (datum == other.datum && velikonoce > other.velikonoce);
    }
    bool operator==(const CAoSvatek& other) const
    {
        return IsDatumEqual(datum, other.datum) && velikonoce == other.velikonoce;
    }
};

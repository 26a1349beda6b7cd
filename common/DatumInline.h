#pragma once

#include "common/Datum.h"
#include "platform/COleDateTimeInline.h"

#include <QtGlobal>

// The bodies of the date functions that Datum.h declares inline.

inline COleDateTime InitDatum(quint16 rok, quint16 mesic, quint16 den)
{
    // Made in place: the computation makes the dates of whole months day by day.
    COleDateTime datum(DATE(0.0));
    datum.SetStatus(COleDateTime::null);
    if (rok != 0 && mesic != 0 && den != 0)
        datum.SetDate(rok, mesic, den);
    return datum;
}

inline int GetDenTydne(const COleDateTime& datum)
{
    // The day of the week of a date that is not valid is -1, here 0.
    const int nedele = datum.GetDayOfWeek();
    if (nedele <= 0)
        return 0;
    return nedele == 1 ? 7 : nedele - 1;
}

#pragma once

#include "common/Datum.h"

// A date as the rows of the table operations hold it: a date without a value (null or invalid)
// is the one empty date, so that two rows compare equal whatever the empty date's value was.
inline COleDateTime DatumRadku(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid ? datum : InitDatumNull();
}

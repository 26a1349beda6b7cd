#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>

// The key of one employment relation's interval in the insurance reports. Its orders are
// defined in common/Datum.cpp, beside the date comparisons they are made of.
struct CAoIntervalPomer
{
    quint8 cisloPp = 0;
    quint8 druh = 0;
    COleDateTime datumOd = InitDatumNull();
    COleDateTime datumDo = InitDatumNull();
};

// Start ascending (empty first), end ascending (empty last), kind, relation number.
bool IsIntervalLess(const CAoIntervalPomer& a, const CAoIntervalPomer& b);
// Start ascending (empty first), end descending (empty first), kind, relation number.
bool IsIntervalLessKonecSestupne(const CAoIntervalPomer& a, const CAoIntervalPomer& b);

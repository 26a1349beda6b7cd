#pragma once

#include "platform/COleDateTime.h"

#include <QtGlobal>
#include <vector>

// The statutory public holidays of a year: the fixed dates in force in that year, Easter Monday
// and, from 2016 on, Good Friday. The engine's holiday lists and the holiday rows of a new firm
// are both made from these.

// Good Friday is a holiday from this year on; it moves with Easter as Easter Monday does.
inline constexpr int kVelkyPatekOdRoku = 2016;

// Easter Monday of the year (Gregorian computus).
COleDateTime ComputeVelikonocniPondeli(int rok);

struct CAoStatniSvatek
{
    COleDateTime datum;
    // 0 a fixed date (2 when it falls on the year's Easter Monday), 1 a holiday that moves
    // with Easter.
    quint8 velikonoce = 0;
};

// The fixed holidays of the year in calendar order, then Easter Monday, then Good Friday when
// it is a holiday; no date twice.
std::vector<CAoStatniSvatek> GetStatniSvatky(int rok);

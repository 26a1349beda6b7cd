#pragma once

#include "db/CDaoODBCDatabase.h"
#include "db/CDaoZdrojRadku.h"

#include <string_view>

// Whether the rows the database's reads are answered from (a report run's block of employees)
// tell that the employee has no rows of the table, of the month when `mesic` is not negative:
// a load of them can then end at once, as its select would give nothing.
inline bool BezRadkuPracovnika(const CDaoODBCDatabase& databaze, std::string_view tabulka,
                               std::string_view sloupec, qint32 firma, qint32 pracovnik,
                               qint64 mesic = -1)
{
    CDaoZdrojRadku* zdroj = databaze.GetZdrojRadku();
    return zdroj && zdroj->PocetRadkuPracovnika(tabulka, sloupec, firma, pracovnik, mesic) == 0;
}

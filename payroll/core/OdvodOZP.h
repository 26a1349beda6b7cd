#pragma once

#include "platform/COleDateTime.h"

#include <QtGlobal>

// Statutory amounts of the quota of employing disabled persons. Amounts in hundredths of a
// crown, numbers of employees in hundredths (2500 is 25.00 employees).

// The yearly base amount of the levy by the calendar year of the date; 0 for years without
// one.
qint32 GetZakladOdvoduOsob(const COleDateTime& datum);
// The yearly base amount of 1 January of the year.
qint32 GetZakladOdvoduOsobRoku(quint16 rok);

// The required share of disabled employees of the year, per cent (5 before 2002, 4 from 2002).
qint32 GetPovinnyPodilProcent(quint16 rok);

// The levy for one missing disabled employee: the base (the year's base amount when 0) times
// 2.5 from 2005, 1.5 from 2002 to 2004 and 0.5 before, half away from zero; a levy beyond
// 32 bits is refused (std::overflow_error).
qint32 GetOdvodOZPOsobaZaklad(quint16 rok, qint32 zaklad);
// The levy for `pocet` missing employees: 0 when the count is not positive, else the product
// rounded up to whole crowns (in hundredths).
qint64 GetOdvodOZPZaklad(quint16 rok, qint32 pocet, qint32 zaklad);
// The required number of disabled employees: the employees times 5 % before 2002 and 4 % from
// 2002, half away from zero; with `kontrola` 0 while the employees do not exceed 20.00
// (before 2002) or 25.00.
qint32 GetPovinnyPodilOZP(quint16 rok, qint32 zamestnanci, bool kontrola);

// The levy for one missing disabled employee with the base of 1 January of the year.
qint32 GetOdvodOZPOsoba(quint16 rok);
// The levy for `pocet` missing employees with the year's base.
qint64 GetOdvodOZP(quint16 rok, qint32 pocet);
// The disability category of a health-state code (its low byte): 1 for codes 2, 4 and 5
// (disability), 2 for 3, 6 and 7 (severe disability), 0 for any other.
quint8 GetKategorieOzp(qint32 zdravKod);

#pragma once

#include "payroll/base/CBoSez1.h"
#include "payroll/core/CAoSvatek.h"
#include "platform/COleDateTime.h"

// Statutory public holidays, Easter Monday and working days over a holiday list. The holiday
// lists are ordered by date and hold each date once.

// The statutory holidays of the year in date order, each with mark 0 (2 when it falls on
// Easter Monday), and Easter Monday with mark 1 unless a holiday already took its date.
CBoSez1<CAoSvatek> GetStatniSvatkyRoku(int rok);

// Puts a holiday in its date order; a date held already keeps its entry and mark.
void AddSvatekDoSeznamu(CBoSez1<CAoSvatek>& svatky, const COleDateTime& datum, quint8 velikonoce);
// Whether the date is valid and a holiday of the list; valid, Monday to Friday and no holiday
// of the list.
bool IsSvatekVSeznamu(const CBoSez1<CAoSvatek>& svatky, const COleDateTime& datum);
bool IsPracovniDenVSeznamu(const CBoSez1<CAoSvatek>& svatky, const COleDateTime& datum);

// The date when it is Monday to Friday, else the next such day; invalid for an invalid date.
COleDateTime GetPristiVsedniDen(const COleDateTime& datum);
// The date when it is a working day by the statutory holidays of the date's year, else the
// next such day; invalid for an invalid date.
COleDateTime GetPristiPracovniDen(const COleDateTime& datum);

// The list changes of generating a year's holidays: the holidays of the year are replaced by
// the statutory ones. False, with the list unchanged, when the list held no holiday of the
// year and `vzdy` is false.
bool GenerujSvatkyRokuVSeznamu(CBoSez1<CAoSvatek>& svatky, int rok, bool vzdy);
// The list changes of taking the holidays of the latest year of the list over into the year:
// each holiday of that year but its Easter Monday on the same day and month of `rok` (mark 2
// when that is the new Easter Monday), then the new Easter Monday with mark 1 unless taken.
// A 29 February is not carried into a year without it; an empty list receives the statutory
// holidays of the year.
void PrevezmiSvatkyRokuVSeznamu(CBoSez1<CAoSvatek>& svatky, int rok);

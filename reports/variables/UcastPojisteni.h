#pragma once

// Whether the open employee of the payroll engine, or one of its employment relations, takes
// part in social or health insurance in the month that the month flag chooses: the insurance
// report sources ask it.

#include "payroll/core/CBoMzdyStroj.h"

// False without an open employee or for a position at the list's end, and for a relation that
// has not begun by the month. True when the relation has not ended before the month and the
// month gives it the participation; true when its tax and insurance items hold an item 3016
// whose units plus rate are not 0; false when it ended before the month; else whether the
// month holds a sickness benefit of the relation.
bool IsPomerUcastSocPoj(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag);
// Whether some relation of the open employee does.
bool IsUcastSocPoj(CBoMzdyStroj& stroj, bool mesicFlag);
// As IsPomerUcastSocPoj for health insurance with item 3025, without the sickness benefits.
bool IsPomerUcastZdrPoj(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag);
bool IsUcastZdrPoj(CBoMzdyStroj& stroj, bool mesicFlag);

// Whether the relation month holds a sickness benefit: an absence of codes 2400 to 2599 with
// an amount (or of the month's own origin), or a one-off benefit 2800 to 2899 with an amount.
bool HasNepritomnostDavky(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag);

// The 2009 premium discount of the employee month as its item keeps it (the regular one from
// August 2009, else the extraordinary one of the months before): the social base it is
// computed from and the discount base in crowns, the discount in hundredths; all 0 without.
struct CAoSlevaMesice
{
    qint32 zaklad = 0;
    qint32 zakladSlevy = 0;
    qint32 sleva = 0;
};
CAoSlevaMesice GetSlevaMesice(const CBoPracMes& mesic);
// Whether the relation claims the regular or the extraordinary discount in the month.
bool IsSlevaPomeru(const CBoPracMes& mesic, const CAoPracPomerS& pomer, const CAoObdobi& obdobi);

#pragma once

#include <QtGlobal>
#include <array>

class CBoPracMes;

// What one stored employee month owes to the offices, summed from its tax and insurance items
// for the rebuild of the month tax state: the four running tax families (advance, credits,
// annual settlement, bonus), withholding tax, social and health insurance.
struct PreplatkyDaneSumy
{
    std::array<qint32, 4> dan = {};
    qint32 srazkova = 0;
    qint32 socialni = 0;
    qint32 zdravotni = 0;

    bool IsDan() const { return dan[0] != 0 || dan[1] != 0 || dan[2] != 0 || dan[3] != 0; }
};

// The sums of the month's items (items of other origins count as well: a correction of a past
// month belongs to the tax of the month it is paid in).
PreplatkyDaneSumy SectiPreplatkyDane(const CBoPracMes& mesic);

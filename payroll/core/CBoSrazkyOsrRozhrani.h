#pragma once

#include <QtGlobal>

class CAoObdobi;
class CBoSrazkaS;

// The court-deduction calculator as the employee month uses it: it is given the month's
// court-ordered deduction items one by one, then divides what is available among them by
// their priority classes within the protected amount and the limits of the period, writes
// the amounts into the items and returns what is left.
class CBoSrazkyOsrRozhrani
{
public:
    virtual ~CBoSrazkyOsrRozhrani() = default;

    // The item stays the month's; the calculator writes its amount into it.
    virtual void AddSrazka(CBoSrazkaS& srazka) = 0;
    virtual qint64 Compute(const CAoObdobi& obdobi, qint64 dostupne, qint64 zakladPrijmu) = 0;
};

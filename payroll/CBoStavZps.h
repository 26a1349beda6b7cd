#pragma once

#include "payroll/CAoStavZpsSPD.h"
#include "payroll/CAoStavZpsSum.h"
#include "payroll/CBoSez1.h"
#include "payroll/CBoStavSez1Two.h"

#include <QtGlobal>

// The quota of employing disabled persons per year (STAV_OZP): the totals row of each year
// with its items per established working time.
class CBoStavZps
    : public CBoStavSez1Two<CBoSez1<CAoStavZpsSum>, CAoStavZpsSum, quint16, CAoStavZpsSPD, qint32>
{
public:
    CBoStavZps() = default;
    ~CBoStavZps() override = default;

    // One STAV_OZP record as loaded: a key other than 0 is an item of its year (the year's
    // row made sure of first), key 0 the year's totals. Of an item only the months, the fund,
    // the number of employees, the hours and the averages are taken.
    void AddLoaded(bool store, quint16 rok, qint32 stan_pdoba,
                   const CAoStavZpsSum::Hodnoty& hodnoty);
    // Makes sure the year's row exists: an existing row gets its average wage again
    // (SetAverageWage); a missing one is created with `prumernaMzda` as its average wage.
    CAoStavZpsSum* ZajistitRok(bool store, quint16 rok, qint32 prumernaMzda);
    // Set-or-create of the year's row with every value.
    CAoStavZpsSum* SetRok(bool store, quint16 rok, const CAoStavZpsSum::Hodnoty& hodnoty);
    // The start of a processing run or of the quota form: the year's row reset (created with
    // average wage 0 when missing, then inserted with `store`).
    CAoStavZpsSum* ResetRok(bool store, quint16 rok, bool clear);
    // The new year's row with the new year's statutory base amount as its average wage;
    // nothing is copied from the old year.
    CAoStavZpsSum* PrenestRok(bool store, quint16 staryRok, quint16 novyRok);
};

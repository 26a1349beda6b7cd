#pragma once

#include "payroll/base/CBoSez1.h"
#include "payroll/core/CAoStavZpsSPD.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoStavSez1Two.h"

#include <QtGlobal>

// The quota of employing disabled persons per year (STAV_OZP): the totals row of each year
// with its items per established working time.
class CBoStavZps
    : public CBoStavSez1Two<CBoSez1<CAoStavZpsSum>, CAoStavZpsSum, quint16, CAoStavZpsSPD, qint32>
{
public:
    using Hodiny = CAoStavZpsSPD::Hodiny;
    using Prumery = CAoStavZpsSPD::Prumery;

    // The rows of the period state, which reads and stores through them.
    explicit CBoStavZps(CBoCasovyStav& stav) : CBoStavSez1Two(stav) {}
    // Rows in memory only.
    CBoStavZps() = default;
    ~CBoStavZps() override { Vyprazdnit(); }

    // Empties every year row's items, then the list of year rows (memory only).
    void Vyprazdnit();

    // One STAV_OZP record as loaded: a key other than 0 is an item of its year (the year's
    // row made sure of first), key 0 the year's totals. Of an item only the months, the fund,
    // the number of employees, the hours and the averages are taken.
    void NacistRadek(bool store, quint16 rok, qint32 stan_pdoba,
                     const CAoStavZpsSum::Hodnoty& hodnoty);
    // Makes sure the year's row exists: an existing row gets its average wage again
    // (SetAverageWage); a missing one is created with `prumernaMzda` as its average wage. A
    // new row whose insert fails is not kept.
    CAoStavZpsSum* ZajistitRok(bool store, quint16 rok, qint32 prumernaMzda);
    // Set-or-create of the year's row with every value.
    CAoStavZpsSum* SetRok(bool store, quint16 rok, const CAoStavZpsSum::Hodnoty& hodnoty);
    // Set-or-create with the average wage, the purchases and the points by purchases
    // (SetPaymentParameters; the unmet part becomes 0).
    CAoStavZpsSum* SetRokBody(bool store, quint16 rok, qint32 prumernaMzda, qint32 nakupy,
                              qint32 bodyNakupy);
    // Set-or-create with the months and the figures of the year row (SetHodiny).
    CAoStavZpsSum* SetRokHodiny(bool store, quint16 rok, quint8 meszacat, quint8 meskonec,
                                qint32 fpracdhod_fpd, qint32 pocetprac_fpd, const Hodiny& hodiny,
                                const Prumery& prumery);
    // The start of a processing run or of the quota form: the year's row reset (created with
    // average wage 0 when missing, then inserted with `store`).
    CAoStavZpsSum* ResetRok(bool store, quint16 rok, bool clear);
    // The new year's row with the new year's statutory base amount as its average wage;
    // nothing is copied from the old year.
    CAoStavZpsSum* PrenestRok(bool store, quint16 staryRok, quint16 novyRok);

    // ---- read access by year; every value is 0 (empty) when the year has no row ----
    // Every stored value of the year row.
    CAoStavZpsSum::Hodnoty GetRokHodnoty(quint16 rok) const;
};

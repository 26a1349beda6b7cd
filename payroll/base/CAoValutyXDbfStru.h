#pragma once

#include "platform/COleDateTime.h"

#include <QString>

// One row of an exchange-rate DBF table as the import of rate, coefficient and relation
// changes takes it: reference number, ISO code, announcement date, quantity and new value.
class CAoValutyXDbfStru
{
public:
    CAoValutyXDbfStru(const QString& refCislo, const QString& iso, double mnoz, double newk,
                      const COleDateTime& datVyh)
        : refCislo(refCislo), iso(iso), datVyh(datVyh), mnoz(mnoz), newk(newk)
    {
    }
    CAoValutyXDbfStru(const CAoValutyXDbfStru&) = default;
    CAoValutyXDbfStru& operator=(const CAoValutyXDbfStru&) = default;
    virtual ~CAoValutyXDbfStru() = default;

    QString refCislo;    // REF_CISLO
    QString iso;         // ISO
    COleDateTime datVyh; // DAT_VYH
    double mnoz = 0.0;   // MNOZ
    double newk = 0.0;   // NEWK
};

#pragma once

#include "common/CBoNeprS.h"
#include "payroll/base/Vypocet.h"

#include <QtGlobal>

// Which absences a per-day array of a relation month takes: mode 0 every absence but the kinds
// kept out of the minute measures, 1 those of one code, 2 those of one calculation method,
// 3 those whose summation mask shares a bit with the mask, 4 those whose mask holds every bit
// of it, any other mode every absence; without `vse` only the month's own (origin 0).
struct CBoNeprFiltr
{
    bool vse = false;
    quint8 rezim = 0;
    quint16 kod = 0; // the code (mode 1) or the calculation method (mode 2)
    quint32 maska = 0;

    // `vypocet` and `sumace` are the calculation method and summation mask of the absence's
    // component.
    bool Propusti(const CBoNeprS& neprit, quint8 vypocet, quint32 sumace) const
    {
        if (!vse && neprit.odkud != 0)
            return false;
        switch (rezim) {
        case 0:
            return neprit.kod != 2502 && neprit.kod != 2503 && neprit.kod != 2407 &&
                   neprit.kod != 2210 && neprit.kod != 2211 &&
                   vypocet != Vypocet::INT_EVIDD_MINZK && vypocet != Vypocet::INT_ZTR06_MINZ &&
                   vypocet != Vypocet::INT_ZTR07_MINZK;
        case 1:
            return neprit.kod == kod;
        case 2:
            return vypocet == kod;
        case 3:
            return (sumace & maska) != 0;
        case 4:
            return (sumace & maska) == maska;
        default:
            return true;
        }
    }
};

#pragma once

#include "payroll/core/CAoStavDan.h"

#include <QtGlobal>
#include <array>

// The five overpayments of an office's tax state that a run over the pay-out parts counts:
// after the relief, of the annual reckoning, of the monthly bonus, of the supplementary bonus
// and of the withholding tax. With the second part they stand as of the whole pay-out; with
// only the first part as of that part; with the advances alone there are none.
inline std::array<qint32, 5> GetPreplatkyBehu(const CAoStavDan& d, bool cast1, bool cast2)
{
    if (cast2)
        return {d.preplslv, d.prepldan, d.preplmes, d.preplrok, d.prepldansr};
    if (cast1)
        return {d.preplslvpo1, d.prepldanpo1, d.preplmespo1, d.preplrokpo1, d.prepldansrpo1};
    return {};
}

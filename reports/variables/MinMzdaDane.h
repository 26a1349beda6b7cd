#pragma once

// The minimum wage the income tax applies in a period: from 2006 the statutory monthly minimum
// wage valid on 1 January of the tax year. No value before 2006, when the tax compared each
// relation with its own minimum wage for its load.

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/ZakonneHodnoty.h"

#include <optional>

inline std::optional<qint32> GetMinMzdaDan(const CAoObdobi& obdobi)
{
    if (obdobi.rok < 2006)
        return std::nullopt;
    return GetMinimalniMzda(InitDatum(obdobi.rok, 1, 1));
}

#pragma once

#include "payroll/core/CBoSlozkyStav.h"

#include <QtGlobal>

// The parameter items of the employee's insurance stand for their components.
inline quint16 MapParamKod(quint16 kod)
{
    return kod == 6006 ? 3016 : kod == 6007 ? 3019 : kod == 6008 ? 3025 : kod;
}

// "Při účtování provádět distribuci nákladů": posting splits the component's costs by the
// employee's cost distribution (bit 0x10 of the information word; false without a definition).
inline bool IsDistribuceNakladu(const CBoSlozkyStav& slozky, quint16 kod)
{
    return slozky.IsInformace10(kod);
}

/*
 * Turns a currency's unit exponent into a number of units: 2 gives 100.
 */
#include "payroll/base/CAoMesValutyInfo.h"

#include "common/Money.h"

#include <cmath>

qint32 CAoMesValutyInfo::GetPocetJednotek() const
{
    // The result fits qint32 for exponents up to 9.
    return RoundToInt(std::pow(10.0, jednotky));
}

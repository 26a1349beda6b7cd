#pragma once

#include <QtGlobal>

// The share of a width in percent as the pay slips place their texts: rounded to the nearest
// unit, a half away from zero (a multiply-divide that rounds), so that a slip 195 mm wide puts
// 1 % at 2 mm, not 1.9 mm.
inline int ProcentoSirky(int sirka, int procent)
{
    const qint64 soucin = qint64(sirka) * procent;
    return int((soucin >= 0 ? soucin + 50 : soucin - 50) / 100);
}

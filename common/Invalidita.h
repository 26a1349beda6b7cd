#pragma once

#include "common/CAoPracovnik.h"

// The disability group of the employee's reduced work capacity (the low byte of its kind): 1
// for the lighter degrees (kinds 2, 4 and 5), 2 for the heavier (kinds 3, 6 and 7), 0 for any
// other kind, a health disadvantage without disability among them, and for none.
inline int GetInvalidita(const CAoPracovnik& pracovnik)
{
    const int kind = pracovnik.zpsst_kod & 0xFF;
    if (kind == 2 || kind == 4 || kind == 5)
        return 1;
    if (kind == 3 || kind == 6 || kind == 7)
        return 2;
    return 0;
}

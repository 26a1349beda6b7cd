#pragma once

#include <QtGlobal>

// Month masks of the tax declaration: a 2-bit value (0 to 3) per month in a 32-bit word,
// month m (1 to 12) in bits 2m - 2 and 2m - 1, January lowest; the top eight bits hold no
// month. The merge and the single-month accessors are with the yearly tax record
// (CAoDanRok.h).

// Every month from `od` to `doMesice` (inclusive) takes the value; nothing when `od` is after
// `doMesice`.
qint32 SetMesicniPriznaky(qint32 maska, int od, int doMesice, int hodnota);
// Per month: when exactly one of the two values is 2 or more, that value; otherwise the
// bitwise OR of the two.
qint32 CombineMesicniPriznaky(qint32 a, qint32 b);
// Some month has a non-zero value in both masks.
bool HasCommonMonth(qint32 a, qint32 b);
// From `od`, the last month of the unbroken run of months whose value holds all `bity`; 12
// when the run reaches December, `od` - 1 when month `od` itself lacks them.
int LastMonthWithBits(qint32 maska, int od, int bity);

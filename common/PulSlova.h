#pragma once

#include <QtGlobal>

// Arithmetic on 32-bit values that hold two independent signed 16-bit counts (the year
// counters and other packed wage items): each half is added or subtracted on its own, no carry
// or borrow passes between them, and each result half wraps to 16 bits.

// Both halves: a - b, a + b.
qint32 PulSlovaRozdil(qint32 a, qint32 b);
qint32 PulSlovaSoucet(qint32 a, qint32 b);
// The high half a - b, the low half b's.
qint32 PulSlovaRozdilHorni(qint32 a, qint32 b);
// The low half a - b, the high half b's.
qint32 PulSlovaRozdilDolni(qint32 a, qint32 b);
// The high half a + b, the low half a's.
qint32 PulSlovaPlusHorni(qint32 a, qint32 b);
// The low half a + b, the high half a's.
qint32 PulSlovaPlusDolni(qint32 a, qint32 b);
// All fourteen halves of the seven values are 0.
bool IsPulSlovaNulove(qint32 a, qint32 b, qint32 c, qint32 d, qint32 e, qint32 f, qint32 g);

// The signed halves of a value, and a value from two halves (each taken modulo 2^16).
qint32 DolniPulka(qint32 value);
qint32 HorniPulka(qint32 value);
qint32 SlozPulky(qint32 horni, qint32 dolni);

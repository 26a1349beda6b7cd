#pragma once

#include <QtGlobal>

class CAoObdobi;

// The employer's share of health insurance of an amount in whole crowns, in hundredths: the
// whole premium of 13.5 % rounded up to whole crowns less its employee's third (rounded up).
qint64 PojistneZdrZamestnavatel(qint64 castka, const CAoObdobi& obdobi);

#pragma once

#include <QtGlobal>

// Income tax from a tax base by the statutory scale of the year (the scales are rows of the
// statutory table), and the allowances for interest on housing loans. Pure functions.

// Annual tax of an annual base in whole crowns. The flag selects the flagged variant of the
// year's scale (in 2000 the scale of 1999); the monthly advance always sets it.
qint64 ComputeDanRocni(qint64 zaklad, quint16 rok, bool priznak);

// Monthly tax advance of a monthly base in hundredths, whole crowns. `nepodepsal`: the
// employee did not sign the taxpayer declaration (no effect in the flat-tax years).
qint32 ComputeDanMesicni(qint64 zaklad, quint16 rok, bool nepodepsal);

// The monthly base in whole crowns. With the flag (the advance base): a base above 100 crowns
// is rounded up to whole hundreds, a base of 100 crowns or less up to whole crowns; a negative
// base is cut toward zero. Without the flag (the withholding-tax base) it is cut toward zero to
// whole crowns. The year is not used.
qint64 RoundZakladZalohy(qint64 zaklad, quint16 rok, bool priznak);

// Monthly advance at the flat rate of a rounded base in whole crowns; 0 before the flat tax.
qint32 ComputeDanZalohyRovna(qint64 zaklad, quint16 rok);

// Monthly allowance for housing-loan interest (interest in hundredths), whole crowns cut to
// whole hundreds.
qint32 ComputeOdpocetUrokuMesicni(qint64 uroky, int mesice, int osoby, quint16 rok);
// Annual allowance for housing-loan interest (interest in hundredths), whole crowns.
qint32 ComputeOdpocetUrokuRocni(qint64 uroky, int mesice, int osoby);

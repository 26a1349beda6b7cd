#pragma once

#include <QtGlobal>

class CAoObdobi;
class CAoStavKonfig;

// The Monday-to-Friday days of a month whose 1st falls `pondeli` days after a Monday (0 to 6)
// and that has `dnu` days (at most 31 count), as bits: bit 0 the 1st.
quint32 MaskaPoPa(int pondeli, int dnu);

// The daily value summed over the Monday-to-Friday days of the period's month; without
// `svatky` the public holidays of the firm whose configuration is given are left out (none
// without one). A value of 1 counts the working days, minutes per day give the month's working
// time.
qint32 SumaPracovniDny(const CAoObdobi& obdobi, quint16 hodnota, bool svatky,
                       const CAoStavKonfig* konfig);
// The sum of SumaPracovniDny over every month from `od` to `doObdobi`, both included; 0 when
// `od` lies after `doObdobi`.
qint32 SumaPracovniDnyObdobi(const CAoObdobi& od, const CAoObdobi& doObdobi, quint16 hodnota,
                             bool svatky, const CAoStavKonfig* konfig);

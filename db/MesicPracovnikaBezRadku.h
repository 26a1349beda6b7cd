#pragma once

#include <QtGlobal>

class CDaoZulpasSQL;

// Whether the desktop kind's database holds none of the employee's rows of the months whose
// period codes lie from `od` to `po` in the tables an employee month is read from (DAN, SRAZKA,
// MZDA, NEPRIT and UVAZEK, each by the firm, the employee and the month, as their loads select
// them). It is asked in one statement of the data layer's own, counted and traced nowhere, on
// the connection and in the transaction the loads would read in. False where that is not
// known: another kind, the statement trace open (it keeps the selects the loads run), or the
// statement not to be prepared or run. A code in the range that is no month's only makes a
// row of it count.
bool MesicePracovnikaBezRadku(CDaoZulpasSQL& data, qint32 firma, qint32 pracovnik, quint16 od,
                              quint16 po);

#pragma once

// The insurance figures of one relation in a month of 2008, when the employee's month was
// insured as a whole: the relation's share of the month's assessment base and the employee's
// and the employer's premiums on it, from the split tables the employee month builds (keyed by
// relation number; the base share first, the employee's premium third, the employer's fourth).

#include <QtGlobal>

class CBoMzdyStroj;

// The employee month the list selector chooses: 1 the month of the flag, 2 the engine's second
// history month when a past period is shown, 4 the current month. Each call builds the month's
// table anew and gives 0 when the relation has no entry (or there is no month).
qint32 GetSocPojZaklad2008(CBoMzdyStroj& stroj, quint16 cisloPp, bool mesicFlag, quint16 seznam);
qint32 GetSocPojPracovnik2008(CBoMzdyStroj& stroj, quint16 cisloPp, bool mesicFlag, quint16 seznam);
qint32 GetSocPojZamestnavatel2008(CBoMzdyStroj& stroj, quint16 cisloPp, bool mesicFlag,
                                  quint16 seznam);
qint32 GetZdrPojZaklad2008(CBoMzdyStroj& stroj, quint16 cisloPp, bool mesicFlag, quint16 seznam);
qint32 GetZdrPojPracovnik2008(CBoMzdyStroj& stroj, quint16 cisloPp, bool mesicFlag, quint16 seznam);
qint32 GetZdrPojZamestnavatel2008(CBoMzdyStroj& stroj, quint16 cisloPp, bool mesicFlag,
                                  quint16 seznam);

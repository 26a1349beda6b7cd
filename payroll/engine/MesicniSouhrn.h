#pragma once

#include <QtGlobal>

class CBoMzdyStroj;
class CBoPracMes;

// The month summary of the open employee's month that the engine chooses (`prvni`, `dany` and
// `druhy` as CBoMzdyStroj::GetPracMes takes them): out1 the accounted gross, out2 the
// compensations in incapacity for work, out4 the settled net wage, out5 further income; out3
// is left as it is. With `vse` items of every origin count, else the month's own. The result
// is what the month pays out before deductions. Every output given is 0 and the result 0 when
// the engine has no such month.
qint64 GetMesicniSouhrn(CBoMzdyStroj& stroj, qint64* out1, qint64* out2, qint64* out3, qint64* out4,
                        qint64* out5, bool vse, bool prvni = false, CBoPracMes* dany = nullptr,
                        bool druhy = false);

// The month-end carry of an absence of the 2009 sickness-insurance rules into the following
// month.

#include "common/CBoNeprS.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/Interval09Rozklad.h"

qint32 CBoInterval09::PrevedDoMesice(CBoPracMes& zdrojMes, CBoPomerMes& zdrojPomer,
                                     CBoPracMes& cilMes, CBoPomerMes& cilPomer,
                                     const CBoNeprS& neprit)
{
    Reset();
    // The item lies in the source month and goes with its case.
    const CBoNeprS polozka = neprit;
    const CBoMzdyStroj* stroj = cilMes.FindStroj();
    interval09::PrevedDoMesice(zdrojMes, zdrojPomer, cilMes, cilPomer, polozka,
                               GetMetoda(polozka.kod), stroj ? stroj->GetKrokyVypoctu() : nullptr);
    Reset();
    return 0;
}

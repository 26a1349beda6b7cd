// The month-end carry of an absence of the rules before 2009 into the following month.

#include "common/CBoNeprS.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoPomerMes.h"

qint32 CBoInterval::PrevedDoMesice(CBoPracMes& zdrojMes, CBoPomerMes& zdrojPomer,
                                   CBoPracMes& cilMes, CBoPomerMes& cilPomer,
                                   const CBoNeprS& neprit)
{
    // The item lies in the source month and goes with its case.
    const CBoNeprS polozka = neprit;
    const qint32 vysledek = Pokracuj(zdrojMes, zdrojPomer, cilMes, cilPomer, polozka);
    // A preparation that failed took nothing out; the source month is left without the case
    // all the same, so that every case is carried once.
    zdrojPomer.OdeberNeprInterval(zdrojMes, polozka);
    return vysledek;
}

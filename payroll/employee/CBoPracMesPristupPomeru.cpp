// The relation months of an employee month as the forms reach them by the relation record.

#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

const CBoMzdaS* CBoPracMes::GetPomerOdpracovano(const CAoPracPomerS& pomer, qint32* hodnota,
                                                qint32* sazba, qint32* pocjed, qint32* cisloStred,
                                                qint32* cisloCinnost, qint32* cisloZakazka) const
{
    const CBoPomerMes* pomerMes = FindPomer(pomer.cislo_pp);
    if (!pomerMes)
        return nullptr;
    return pomerMes->GetOdpracovano(hodnota, sazba, pocjed, cisloStred, cisloCinnost, cisloZakazka);
}

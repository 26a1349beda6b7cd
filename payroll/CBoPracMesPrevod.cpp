// The employee month's access to a relation's parameter items for the carry-over and the merge
// of later corrections.

#include "common/CAoPracPomerS.h"
#include "common/CZulpasException.h"
#include "payroll/CBoPracMes.h"

std::list<CBoMzdaS>& CBoPracMes::GetPomerPolozky6(const CAoPracPomerS& pomer)
{
    CBoPomerMes* pomerMes = FindPomer(pomer.cislo_pp);
    if (!pomerMes)
        ThrowZulpasException();
    return pomerMes->m_polozky;
}

#include "forms/PomerPohledu.h"

#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoMzdyStroj.h"

quint16 PomerPohledu(const CBoMzdyStroj& stroj, quint16 cislo)
{
    for (const CAoPracPomerS& pomer : stroj.m_pomery)
        if (cislo != 0 && pomer.cislo_pp == cislo)
            return cislo;
    return stroj.m_pomery.empty() ? 0 : stroj.m_pomery.front().cislo_pp;
}

/*
 * Chooses the relation to show by falling back in steps: stored number, view parameter, first
 * relation.
 */
#include "forms/PomerPohledu.h"

#include "common/CAoPracPomerS.h"
#include "forms/PriznakySkupiny.h"
#include "payroll/core/CBoMzdyStroj.h"

quint16 PomerPohledu(const CBoMzdyStroj& stroj, quint16 cislo)
{
    // Zero stands for no choice and matches nothing.
    for (const CAoPracPomerS& pomer : stroj.m_pomery)
        if (cislo != 0 && pomer.cislo_pp == cislo)
            return cislo;
    return stroj.m_pomery.empty() ? 0 : stroj.m_pomery.front().cislo_pp;
}

quint16 PomerSkupiny(const CBoMzdyStroj& stroj, const SkupinaPohledu& pohledy, quint16 cislo,
                     bool krok)
{
    if (cislo == 0 && pohledy.getViewParam)
        cislo = quint16(pohledy.getViewParam());
    // A guided step gets the number unchecked, even zero or one the employee lacks.
    return krok ? cislo : PomerPohledu(stroj, cislo);
}

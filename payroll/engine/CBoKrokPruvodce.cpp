/*
 * Moves the step code by if-else chains, so one call makes at most one transition and repeating it
 * changes nothing.
 */
#include "payroll/engine/CBoKrokPruvodce.h"

void CBoKrokPruvodce::PosunPoPlatbach()
{
    if (m_krok == 3)
        m_krok = 4;
    else if (m_krok == 63)
        m_krok = 51;
}

void CBoKrokPruvodce::PosunPoZarazeni()
{
    if (m_krok == 3)
        m_krok = 4;
    else if (m_krok == 63)
        m_krok = 64;
}

void CBoKrokPruvodce::PosunPoZarazeniUcet()
{
    if (m_krok == 4)
        m_krok = 5;
}

#include "payroll/CBoMzdyStroj.h"

// Placeholder until opening and saving land: forgets the open employee without saving.
void CBoMzdyStroj::ClosePracovnik(int)
{
    ClearData(0);
    m_otevren = false;
    m_pracovnikId = 0;
    m_jenProCteni = false;
    m_stav = kStavHotovo;
    m_krokPomer = 0;
}

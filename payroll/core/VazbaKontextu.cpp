#include "payroll/core/VazbaKontextu.h"

#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"

CBoMzdyStroj* VazbaKontextu::FindStroj() const
{
    return m_stroj ? m_stroj : CBoMzdyStroj::GetMzdyStroj();
}

const CBoMesicKontext* VazbaKontextu::FindKontext() const
{
    if (m_stroj)
        return m_stroj->FindKontext();
    // A month no engine holds (built by hand, or a copy): the engine of this run computes it.
    return CBoMesicKontext::FindPocitany();
}

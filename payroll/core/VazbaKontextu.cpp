#include "payroll/core/VazbaKontextu.h"

#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"

CBoMzdyStroj* VazbaKontextu::FindStroj() const
{
    return m_stroj ? m_stroj : CBoMzdyStroj::GetMzdyStroj();
}

const CBoMesicKontext* VazbaKontextu::FindKontext() const
{
    // A month no engine holds (built by hand, or a copy): the engine of this run computes it.
    if (const CBoMzdyStroj* stroj = FindStroj())
        return stroj->FindKontext();
    // An engine of a test has come and gone: the program's period state's own engine answers,
    // as the month no engine holds is one of the program's.
    if (CBoCasovyStav* stav = CBoCasovyStav::ProgramovyStav())
        return stav->GetMzdyStrojRef().FindKontext();
    return nullptr;
}

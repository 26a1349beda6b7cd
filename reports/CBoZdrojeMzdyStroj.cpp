/*
 * Forwards the report run's calls to the payroll engine it was given by reference, so the adapter
 * keeps no employee state of its own and the engine must outlive it.
 */
#include "reports/CBoZdrojeMzdyStroj.h"

#include "payroll/core/CBoMzdyStroj.h"

namespace {

// FormatPracovnik and ZpravaPracovnika share this text number, so both give the same wording.
constexpr int kMzdyStrojTextPracovnik = 1659; // "(%d) Zpracovává pracovník - %s [%s]"

} // namespace

int CBoZdrojeMzdyStroj::OpenPracovnik(qint32 pracovnik)
{
    return m_stroj.OpenPracovnik(pracovnik, true);
}

void CBoZdrojeMzdyStroj::ClosePracovnik()
{
    m_stroj.ClosePracovnik();
}

bool CBoZdrojeMzdyStroj::IsOtevren() const
{
    return m_stroj.IsOtevren();
}

QString CBoZdrojeMzdyStroj::FormatPracovnik()
{
    return m_stroj.FormatPracovnik(kMzdyStrojTextPracovnik);
}

std::function<QString()> CBoZdrojeMzdyStroj::ZpravaPracovnika()
{
    return m_stroj.ZpravaPracovnika(kMzdyStrojTextPracovnik);
}

void CBoZdrojeMzdyStroj::UlozUkazatele()
{
    m_stroj.SaveUUData();
}

void CBoZdrojeMzdyStroj::SetZuzeneCteni(bool zuzene)
{
    m_stroj.SetZuzeneCteni(zuzene);
}

void CBoZdrojeMzdyStroj::SetJenPolozkyMesicu(bool jen)
{
    m_stroj.SetJenPolozkyMesicu(jen);
}

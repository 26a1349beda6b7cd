#include "payroll/jobs/CBoMzdyStrojPrepocet.h"

#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"

bool CBoMzdyStrojPrepocet::IsOtevren() const
{
    return m_stroj.IsOtevren();
}

CAoObdobi CBoMzdyStrojPrepocet::GetObdobiMesice() const
{
    return m_stroj.m_mesic.GetObdobi();
}

void CBoMzdyStrojPrepocet::ComputeMzda()
{
    m_stroj.ComputeMzda();
}

void CBoMzdyStrojPrepocet::PrepocetVse()
{
    m_stroj.PrepocetMinulost(nullptr, false);
}

void CBoMzdyStrojPrepocet::PrepocetOdObdobi(const CAoObdobi& od, quint8 aktualni)
{
    m_stroj.PrepocetObdobi(od, false, aktualni != 0);
}

CAoObdobi CBoMzdyStrojPrepocet::GetObdobi() const
{
    return CBoCasovyStav::GetObdobi();
}

bool CBoMzdyStrojPrepocet::IsObdobiDostupne(const CAoObdobi& obdobi) const
{
    return CBoCasovyStav::GetCasovyStav()->IsObdobiDostupne(obdobi);
}

void CBoMzdyStrojPrepocet::SelectMinuleObdobi(const CAoObdobi& obdobi)
{
    CBoCasovyStav::GetCasovyStav()->SelectMinuleObdobi(obdobi);
}

void CBoMzdyStrojPrepocet::ResetObdobi()
{
    CBoCasovyStav::GetCasovyStav()->ResetObdobi();
}

bool CBoMzdyStrojPrepocet::SetObdobi(const CAoObdobi& obdobi)
{
    return CBoCasovyStav::GetCasovyStav()->SetObdobi(obdobi);
}

/*
 * Lets a recalculation request drive two objects through one interface: the payroll engine, which
 * computes, and the period state found through it, which holds the selected period. The state is
 * looked up again at each use, so nothing is cached here.
 */
#include "payroll/jobs/CBoMzdyStrojPrepocet.h"

#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"

namespace {

// The period state the engine computes with, whose selection the recalculation moves.
CBoCasovyStav& prepocetStav(const CBoMzdyStroj& stroj)
{
    // The engine must have a period state, as the pointer is dereferenced directly. A const engine
    // still yields a state that can be changed.
    return *stroj.FindCasovyStav();
}

} // namespace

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
    // The flag arrives as a number and any nonzero value counts as true: 0 gives false, 1 and 2
    // give true.
    m_stroj.PrepocetObdobi(od, false, aktualni != 0);
}

CAoObdobi CBoMzdyStrojPrepocet::GetObdobi() const
{
    return prepocetStav(m_stroj).GetObdobiVUziti();
}

bool CBoMzdyStrojPrepocet::IsObdobiDostupne(const CAoObdobi& obdobi) const
{
    return prepocetStav(m_stroj).IsObdobiDostupne(obdobi);
}

void CBoMzdyStrojPrepocet::SelectMinuleObdobi(const CAoObdobi& obdobi)
{
    prepocetStav(m_stroj).SelectMinuleObdobi(obdobi);
}

void CBoMzdyStrojPrepocet::ResetObdobi()
{
    prepocetStav(m_stroj).ResetObdobi();
}

bool CBoMzdyStrojPrepocet::SetObdobi(const CAoObdobi& obdobi)
{
    return prepocetStav(m_stroj).SetObdobi(obdobi);
}

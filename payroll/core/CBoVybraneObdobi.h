#pragma once

#include "common/CAoObdobi.h"
#include "payroll/core/CBoCasovyStav.h"

// A month made the period in use for as long as the object lives (selected as the past
// period when it is neither the one in use nor the current month), the period in use before
// put back after. Used where work for a closed month runs after the firm has moved on.
class CBoVybraneObdobi
{
public:
    CBoVybraneObdobi(CBoCasovyStav& stav, const CAoObdobi& obdobi)
        : m_stav(stav), m_predtim(stav.GetObdobiVUziti())
    {
        if (!obdobi.IsEqual(m_predtim) && !obdobi.IsEqual(stav.GetAktualni()) &&
            stav.IsObdobiDostupne(obdobi))
            stav.SelectMinuleObdobi(obdobi);
    }
    ~CBoVybraneObdobi()
    {
        if (m_stav.GetObdobiVUziti().IsEqual(m_predtim))
            return;
        if (m_predtim.IsEqual(m_stav.GetAktualni()))
            m_stav.ResetObdobi();
        else
            m_stav.SelectMinuleObdobi(m_predtim);
    }
    CBoVybraneObdobi(const CBoVybraneObdobi&) = delete;
    CBoVybraneObdobi& operator=(const CBoVybraneObdobi&) = delete;

private:
    CBoCasovyStav& m_stav;
    const CAoObdobi m_predtim;
};

/*
 * Each class fetches its own default word for a component code from CBoSlozkyStav, so code holding
 * the base class need not know which statistics apply.
 */
#include "forms/CAoSlozPrepStat.h"

#include "payroll/core/CBoSlozkyStav.h"

quint32 CAoSlozPrepPAMID::GetHodnota(quint16 kod) const
{
    return CBoSlozkyStav::GetDefaultStatPAMID(kod);
}

quint32 CAoSlozPrepP104::GetHodnota(quint16 kod) const
{
    return CBoSlozkyStav::GetDefaultStatP104(kod);
}

quint32 CAoSlozPrepISP::GetHodnota(quint16 kod) const
{
    return CBoSlozkyStav::GetDefaultStatISP(kod);
}

quint32 CAoSlozPrepROPO::GetHodnota(quint16 kod) const
{
    return CBoSlozkyStav::GetDefaultStatROPO(kod);
}

/*
 * Supplies the date that completes a partly typed one: today, or the first day of the period in
 * use, which is asked for anew at each call.
 */
#include "common/CAoParamDDX.h"

#include "common/CBoObdobiVUziti.h"
#include "common/Datum.h"
#include "platform/COleDateTimeInline.h"

bool CAoParamDDX::GetDefaultDatum(COleDateTime& datum) const
{
    SetDnes(datum);
    return datum.GetStatus() == COleDateTime::valid;
}

bool CAoParamCasovyStavDDX::GetDefaultDatum(COleDateTime& datum) const
{
    if (m_pObdobi == nullptr)
        return CAoParamDDX::GetDefaultDatum(datum);
    const CAoObdobi obdobi = m_pObdobi->GetObdobiVUziti();
    datum.SetDate(obdobi.rok, obdobi.mesic, 1);
    return datum.GetStatus() == COleDateTime::valid;
}

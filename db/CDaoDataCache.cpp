/*
 * Each look-up is passed straight to the data-access object. The three that return text add the
 * firm id read from it at that moment, while the address is found by its id alone.
 */
#include "db/CDaoDataCache.h"

#include "db/CDaoZulpasData.h"

QString CDaoDataCache::GetUzivCiselnikText(qint32 id) const
{
    return m_data.GetUzivCiselnikText(m_data.GetAktualniFirmaId(), quint16(id));
}

QString CDaoDataCache::GetUzivCiselnikCast(qint32 id, int cast) const
{
    return m_data.GetUzivCiselnikCast(m_data.GetAktualniFirmaId(), quint16(id), cast);
}

QString CDaoDataCache::GetUzivCiselnikZkratka(qint32 id) const
{
    return m_data.GetUzivCiselnikZkratka(m_data.GetAktualniFirmaId(), quint16(id));
}

const CAoOrganAdresa* CDaoDataCache::GetOrganAdresa(qint32 org_id) const
{
    return m_data.FindOrganAdresa(org_id);
}

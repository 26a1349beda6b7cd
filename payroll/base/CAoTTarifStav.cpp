/*
 * Keeps tariff tables in a map by identifier and level; Set creates a missing entry through
 * operator[] before filling it.
 */
#include "payroll/base/CAoTTarifStav.h"

void CAoTTarifStav::Set(qint16 tridaId, quint8 uroven, qint32 typ, const CDaoTarifHodnoty& hodnoty)
{
    m_tabulky[{tridaId, uroven}].Set(typ, hodnoty);
}

const CAoTTarifInfo* CAoTTarifStav::Find(qint16 tridaId, quint8 uroven) const
{
    const auto it = m_tabulky.find({tridaId, uroven});
    return it == m_tabulky.end() ? nullptr : &it->second;
}

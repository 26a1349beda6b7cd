#pragma once

#include "payroll/base/CAoTTarifInfo.h"

#include <QtGlobal>
#include <map>
#include <utility>

// One set of salary tariff tables (those valid in one month): by table identifier, then by
// increase level.
class CAoTTarifStav
{
public:
    using Klic = std::pair<qint16, quint8>; // table identifier, increase level

    CAoTTarifStav() = default;
    CAoTTarifStav(const CAoTTarifStav&) = default;
    CAoTTarifStav& operator=(const CAoTTarifStav&) = default;
    virtual ~CAoTTarifStav() = default;

    // Puts the table of the key in the set (a held one gets the new values).
    void Set(qint16 tridaId, quint8 uroven, qint32 typ, const CDaoTarifHodnoty& hodnoty);
    const CAoTTarifInfo* Find(qint16 tridaId, quint8 uroven) const;
    const std::map<Klic, CAoTTarifInfo>& GetTabulky() const { return m_tabulky; }
    void Clear() { m_tabulky.clear(); }

private:
    std::map<Klic, CAoTTarifInfo> m_tabulky;
};

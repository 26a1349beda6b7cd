#pragma once

#include "common/CAoIntervalPomer.h"
#include "common/Datum.h"

#include <QString>
#include <map>

// The relations of an employee as the selection dialogs of the insurance and pension-record
// reports list them: the relation-picker key (relation number, kind, start and end) with a
// four-line text, ordered by start, end, kind and number.
class CAoPomeryVyber
{
public:
    struct Less
    {
        bool operator()(const CAoIntervalPomer& a, const CAoIntervalPomer& b) const
        {
            return IsIntervalLess(a, b);
        }
    };
    using Mapa = std::map<CAoIntervalPomer, QString, Less>;

    // A key already present keeps its first text.
    void Insert(const CAoIntervalPomer& klic, const QString& text) { m_pomery.emplace(klic, text); }
    void Clear() { m_pomery.clear(); }
    const Mapa& GetPomery() const { return m_pomery; }

private:
    Mapa m_pomery;
};

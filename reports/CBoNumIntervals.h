#pragma once

#include <QString>
#include <utility>
#include <vector>

// Page numbers and ranges typed as text ("1,3-5"): the pages a print job or an export covers.
// Intervals stay in the order they were added; one whose from exceeds its to matches nothing.
class CBoNumIntervals
{
public:
    virtual ~CBoNumIntervals() = default;

    void Clear() { m_intervals.clear(); }

    // Adds the intervals of the text; 0, or the string id of the first error. Intervals added
    // before the faulty part stay in the list.
    int Parse(const QString& text);

    bool Contains(quint32 number) const;
    quint32 GetMin(quint32 defaultValue) const;
    quint32 GetMax(quint32 defaultValue) const;

    const std::vector<std::pair<quint32, quint32>>& Intervals() const { return m_intervals; }

private:
    std::vector<std::pair<quint32, quint32>> m_intervals;
};

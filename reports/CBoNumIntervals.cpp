/*
 * Reads a typed page selection into a list of closed intervals and answers questions about it.
 * Parse appends to the list, so reusing an object for a new selection needs Clear first. With an
 * empty list Contains is false for every number, while GetMin and GetMax hand back the caller's
 * default.
 */
#include "reports/CBoNumIntervals.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr int kNepovoleneZnaky = 15531;
constexpr int kChybnyFormat = 15532;

// Runs of separators count as one and separators at either end are ignored.
QStringList neprazdneCasti(const QString& text, QChar oddelovac)
{
    return text.split(oddelovac, Qt::SkipEmptyParts);
}

// A decimal page number; 0 when it is zero or too large for 32 bits (both refused by the caller).
quint32 cisloStranky(const QString& text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    if (!ok || value > 0xFFFFFFFFull)
        return 0;
    return static_cast<quint32>(value);
}

} // namespace

int CBoNumIntervals::Parse(const QString& text)
{
    QString bezMezer = text;
    bezMezer.remove(QLatin1Char(' '));
    if (bezMezer.isEmpty())
        return 0;
    // The whole text is checked before anything is added, so a forbidden character leaves the list
    // untouched. isDigit also accepts digits of other scripts; the bound at '9' keeps only the
    // ASCII ones.
    for (const QChar c : std::as_const(bezMezer)) {
        if (!c.isDigit() || c.unicode() > '9') {
            if (c != QLatin1Char(',') && c != QLatin1Char('-'))
                return kNepovoleneZnaky;
        }
    }
    for (const QString& cast : neprazdneCasti(bezMezer, QLatin1Char(','))) {
        if (!cast.contains(QLatin1Char('-'))) {
            const quint32 n = cisloStranky(cast);
            if (n == 0)
                return kChybnyFormat;
            m_intervals.emplace_back(n, n);
            continue;
        }
        // "3-5" gives two parts and so does "3--5"; "3-" gives one and "1-2-3" three, and both are
        // refused.
        const QStringList meze = neprazdneCasti(cast, QLatin1Char('-'));
        if (meze.size() != 2)
            return kChybnyFormat;
        const quint32 od = cisloStranky(meze.at(0));
        const quint32 po = cisloStranky(meze.at(1));
        if (od == 0 || po == 0)
            return kChybnyFormat;
        // The ends are stored as typed: "5-3" still counts in GetMin as 5 and in GetMax as 3.
        m_intervals.emplace_back(od, po);
    }
    return 0;
}

bool CBoNumIntervals::Contains(quint32 number) const
{
    return std::any_of(m_intervals.begin(), m_intervals.end(), [number](const auto& interval) {
        return interval.first <= number && number <= interval.second;
    });
}

quint32 CBoNumIntervals::GetMin(quint32 defaultValue) const
{
    if (m_intervals.empty())
        return defaultValue;
    quint32 minimum = m_intervals.front().first;
    for (const auto& interval : m_intervals)
        minimum = std::min(minimum, interval.first);
    return minimum;
}

quint32 CBoNumIntervals::GetMax(quint32 defaultValue) const
{
    if (m_intervals.empty())
        return defaultValue;
    // Parse refuses 0, so no stored end is below 1 and this start value never raises the result.
    quint32 maximum = 1;
    for (const auto& interval : m_intervals)
        maximum = std::max(maximum, interval.second);
    return maximum;
}

/*
 * Splits cash amounts into denominations, held in a map sorted by value and walked backwards to
 * start from the largest. Reset chooses the set and the limit and drops earlier amounts, AddCastka
 * accumulates, and GetRadky and GetSoucet read the result. Clear zeroes the amounts but keeps the
 * set and the limit.
 */
#include "reports/CAoVycet.h"

#include <vector>

CAoVycet::CAoVycet(qint32 maximum, bool cizi, const std::optional<QString>& mena)
{
    Reset(maximum, cizi, mena);
}

void CAoVycet::Reset(qint32 maximum, bool cizi, const std::optional<QString>& mena)
{
    m_platidla.clear();
    std::vector<qint32> sada = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};
    m_maximum = maximum != 0 ? maximum : 5000;
    if (cizi) {
        if (!mena || *mena == QLatin1String("USD") || *mena == QLatin1String("CHF")) {
            sada = {1, 5, 10, 20, 50, 100};
            m_maximum = 100;
        } else if (*mena == QLatin1String("EUR")) {
            sada = {1, 5, 10, 20, 50, 100, 200};
            m_maximum = 200;
        } else if (*mena == QLatin1String("GBP")) {
            sada = {1, 5, 10, 20, 50};
            m_maximum = 50;
        }
    }
    // Denominations above the limit get an entry too, so they are listed as zero rows.
    for (const qint32 platidlo : sada)
        m_platidla[platidlo] = 0;
}

void CAoVycet::AddCastka(qint32 castka)
{
    for (auto it = m_platidla.rbegin(); it != m_platidla.rend(); ++it) {
        if (it->first > m_maximum)
            continue;
        // With the limit 500, 1780 goes as 3 x 500, 200, 50, 20 and 10. Division truncates towards
        // zero, so -1780 mirrors it.
        const qint32 kusu = castka / it->first;
        it->second += kusu * it->first;
        castka -= kusu * it->first;
    }
}

void CAoVycet::GetRadky(QStringList& radky) const
{
    radky.clear();
    for (auto it = m_platidla.rbegin(); it != m_platidla.rend(); ++it)
        radky.append(QStringLiteral("%1\n%2\n%3")
                         .arg(it->second / it->first)
                         .arg(it->first)
                         .arg(it->second));
}

qint32 CAoVycet::GetSoucet() const
{
    qint32 soucet = 0;
    for (const auto& [platidlo, castka] : m_platidla)
        soucet += castka;
    return soucet;
}

void CAoVycet::Clear()
{
    for (auto& [platidlo, castka] : m_platidla)
        castka = 0;
}

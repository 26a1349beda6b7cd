/*
 * Compares employee row keys in two ways: exactly, for equality and ordering, and loosely, with 0
 * as a wildcard.
 */
#include "common/CAoIdPracPomer.h"

#include <cstdlib>
#include <tuple>

namespace {

auto ordered(const CAoIdPracPomer& key)
{
    // The id keeps its sign here, so -5 and 5 are different keys although MatchPomer pairs them.
    return std::tuple(key.m_lPracId, key.m_wPomer, key.m_wDruh);
}

bool equalOrZero(quint16 a, quint16 b)
{
    // Not transitive: 1 and 2 both match 0 but not each other.
    return a == b || a == 0 || b == 0;
}

} // namespace

bool CAoIdPracPomer::operator==(const CAoIdPracPomer& other) const
{
    return ordered(*this) == ordered(other);
}

bool CAoIdPracPomer::operator<(const CAoIdPracPomer& other) const
{
    return ordered(*this) < ordered(other);
}

bool CAoIdPracPomer::MatchPomer(const CAoIdPracPomer& other) const
{
    // 64 bits so that the lowest id has an absolute value too.
    return std::llabs(m_lPracId) == std::llabs(other.m_lPracId) &&
           equalOrZero(m_wPomer, other.m_wPomer);
}

bool CAoIdPracPomer::MatchPomerDruh(const CAoIdPracPomer& other) const
{
    return MatchPomer(other) && equalOrZero(m_wDruh, other.m_wDruh);
}

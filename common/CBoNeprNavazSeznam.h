#pragma once

#include "common/CBoMzdaS.h"
#include "common/CBoNeprNavazS.h"

#include <cstddef>
#include <list>

// The pieces of one kind of absence of a relation across months, in the order of
// CBoNeprNavazS. The absence-continuity search walks it to find the absence that a new one
// continues.
class CBoNeprNavazSeznam
{
public:
    using iterator = std::list<CBoNeprNavazS>::iterator;
    using const_iterator = std::list<CBoNeprNavazS>::const_iterator;

    // Inserts a copy before the first item that sorts after it; an unnumbered item first takes
    // the number of the item before its place + 1 when that item has the same origin and code,
    // else 1. An item equal to the one before its place is not inserted again. Returns the
    // position of the inserted or the present item.
    iterator Insert(const CBoNeprNavazS& polozka) { return InsertMzda(m_polozky, polozka); }
    iterator Remove(iterator position) { return m_polozky.erase(position); }
    void Clear() { m_polozky.clear(); }

    std::size_t GetCount() const { return m_polozky.size(); }
    bool IsEmpty() const { return m_polozky.empty(); }
    iterator begin() { return m_polozky.begin(); }
    iterator end() { return m_polozky.end(); }
    const_iterator begin() const { return m_polozky.begin(); }
    const_iterator end() const { return m_polozky.end(); }

private:
    std::list<CBoNeprNavazS> m_polozky;
};

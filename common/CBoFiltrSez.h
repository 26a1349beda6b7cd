#pragma once

#include "common/CAoMediaStore.h"

#include <QtGlobal>
#include <algorithm>
#include <list>

// The filters of one medium as a list ordered by their 16-bit sequence key (`cislo`): a
// filter without a key (0) is numbered after the last one when it is inserted, and a key
// that is present already is not added twice. A medium's form keeps two of them, the filters
// as edited and as stored, and writes only their differences.
template <class Filtr> class CBoFiltrSez
{
public:
    using iterator = typename std::list<Filtr>::iterator;
    using const_iterator = typename std::list<Filtr>::const_iterator;

    CBoFiltrSez() = default;
    CBoFiltrSez(const CBoFiltrSez&) = delete;
    CBoFiltrSez& operator=(const CBoFiltrSez&) = delete;

    // Inserts a copy in key order; the position of the new filter, or of the filter that has
    // its key already.
    iterator Insert(const Filtr& filtr)
    {
        Filtr kopie = filtr;
        kopie.Ocisluj(m_filtry.empty() ? nullptr : &m_filtry.back());
        iterator pozice = m_filtry.begin();
        while (pozice != m_filtry.end() && pozice->cislo < kopie.cislo)
            ++pozice;
        if (pozice != m_filtry.end() && pozice->cislo == kopie.cislo)
            return pozice;
        return m_filtry.insert(pozice, kopie);
    }
    void Erase(iterator pozice) { m_filtry.erase(pozice); }
    void Clear() { m_filtry.clear(); }
    void Assign(const CBoFiltrSez& jiny) { m_filtry = jiny.m_filtry; }

    // The filter of the key, or the end.
    iterator Find(quint16 cislo)
    {
        for (iterator it = m_filtry.begin(); it != m_filtry.end(); ++it) {
            if (it->cislo == cislo)
                return it;
        }
        return m_filtry.end();
    }

    // Whether both hold the same filters under the same keys.
    bool IsEqual(const CBoFiltrSez& jiny) const
    {
        return std::equal(
            m_filtry.begin(), m_filtry.end(), jiny.m_filtry.begin(), jiny.m_filtry.end(),
            [](const Filtr& a, const Filtr& b) { return a.cislo == b.cislo && a.IsEqual(b); });
    }

    // Writes the differences against the filters as stored: a key only here is inserted (for
    // the medium when it has none), a key only there deleted, a key in both whose filter
    // changed updated. Nothing is written when both are equal.
    void ApplyChanges(const CBoFiltrSez& ulozene, CAoMediaStore& store, qint32 medium)
    {
        auto nove = m_filtry.begin();
        auto stare = ulozene.m_filtry.begin();
        while (nove != m_filtry.end() || stare != ulozene.m_filtry.end()) {
            if (stare == ulozene.m_filtry.end() ||
                (nove != m_filtry.end() && nove->cislo < stare->cislo)) {
                nove->DbInsert(store, medium);
                ++nove;
            } else if (nove == m_filtry.end() || stare->cislo < nove->cislo) {
                stare->DbDelete(store);
                ++stare;
            } else {
                if (!nove->IsEqual(*stare))
                    nove->DbUpdate(store, *stare);
                ++nove;
                ++stare;
            }
        }
    }

    std::size_t GetCount() const { return m_filtry.size(); }
    bool IsEmpty() const { return m_filtry.empty(); }
    iterator begin() { return m_filtry.begin(); }
    iterator end() { return m_filtry.end(); }
    const_iterator begin() const { return m_filtry.begin(); }
    const_iterator end() const { return m_filtry.end(); }

private:
    std::list<Filtr> m_filtry;
};

#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The program's vector of records: owns full copies of its items, kept in order.
template <class T> class CBoVector
{
public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    CBoVector() = default;
    CBoVector(const CBoVector&) = default;
    CBoVector& operator=(const CBoVector&) = default;
    virtual ~CBoVector() = default;

    void Clear() { m_items.clear(); }
    void Add(const T& item) { m_items.push_back(item); }
    std::size_t GetSize() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }

    T& operator[](std::size_t index) { return m_items[index]; }
    const T& operator[](std::size_t index) const { return m_items[index]; }
    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    // Inserts a copy before the first item whose order number (`poradi`) is not below the new
    // item's, and numbers every item behind it one up: a gap-free numbering stays gap-free.
    void InsertByPoradi(const T& item)
    {
        auto misto = std::find_if(m_items.begin(), m_items.end(),
                                  [&](const T& x) { return x.poradi >= item.poradi; });
        misto = m_items.insert(misto, item);
        for (++misto; misto != m_items.end(); ++misto)
            misto->poradi = decltype(misto->poradi)(misto->poradi + 1);
    }
    void RemoveAt(std::size_t index) { m_items.erase(m_items.begin() + std::ptrdiff_t(index)); }

    // The first item with the order number, else end().
    template <class Poradi> iterator FindPoradi(Poradi poradi)
    {
        return std::find_if(m_items.begin(), m_items.end(),
                            [&](const T& x) { return x.poradi == poradi; });
    }
    template <class Poradi> const_iterator FindPoradi(Poradi poradi) const
    {
        return std::find_if(m_items.begin(), m_items.end(),
                            [&](const T& x) { return x.poradi == poradi; });
    }
    // Erases the item with the order number and numbers every item behind it one down, so
    // that a gap-free numbering stays gap-free; nothing happens when no item has it.
    template <class Poradi> void RemovePoradi(Poradi poradi)
    {
        auto misto = FindPoradi(poradi);
        if (misto == m_items.end())
            return;
        for (misto = m_items.erase(misto); misto != m_items.end(); ++misto)
            misto->poradi = decltype(misto->poradi)(misto->poradi - 1);
    }

    // Same number of items, and the items at equal positions equal by their own test.
    bool IsEqual(const CBoVector& other) const
    {
        if (m_items.size() != other.m_items.size())
            return false;
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            if (!m_items[i].IsEqual(other.m_items[i]))
                return false;
        }
        return true;
    }

    // Walks this (edited) vector and the vector as loaded together by position and hands the
    // store what differs: Update(edited, loaded) for a changed pair, Insert(edited) for items
    // beyond the loaded length, Delete(loaded) for loaded items beyond the edited length.
    template <class Store> void SaveZmeny(const CBoVector& loaded, Store&& store) const
    {
        const std::size_t common = std::min(m_items.size(), loaded.m_items.size());
        for (std::size_t i = 0; i < common; ++i) {
            if (!m_items[i].IsEqual(loaded.m_items[i]))
                store.Update(m_items[i], loaded.m_items[i]);
        }
        for (std::size_t i = common; i < m_items.size(); ++i)
            store.Insert(m_items[i]);
        for (std::size_t i = common; i < loaded.m_items.size(); ++i)
            store.Delete(loaded.m_items[i]);
    }

private:
    std::vector<T> m_items;
};

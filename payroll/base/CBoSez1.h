#pragma once

#include <cstddef>
#include <iterator>
#include <list>

// The program's ordered list of records: it owns copies of its rows, keeps them in the order
// they were placed and never moves a row in memory, so a pointer to a row stays valid until
// that row is erased or the list emptied.
//
// The members Find and Add serve lists of state rows (rows with a public `key`, kept in
// ascending key order with unique keys); they are generated only for lists that use them.
template <class T> class CBoSez1
{
public:
    using iterator = typename std::list<T>::iterator;
    using const_iterator = typename std::list<T>::const_iterator;

    CBoSez1() = default;
    CBoSez1(const CBoSez1&) = default;
    CBoSez1& operator=(const CBoSez1&) = default;
    virtual ~CBoSez1() = default;

    void Clear() { m_rows.clear(); }
    // Empties the list, then takes copies of the other list's rows in their order.
    void Assign(const CBoSez1& other) { m_rows = other.m_rows; }

    std::size_t GetCount() const { return m_rows.size(); }
    bool IsEmpty() const { return m_rows.empty(); }

    iterator begin() { return m_rows.begin(); }
    iterator end() { return m_rows.end(); }
    const_iterator begin() const { return m_rows.begin(); }
    const_iterator end() const { return m_rows.end(); }

    iterator Insert(const_iterator position, const T& row) { return m_rows.insert(position, row); }
    iterator Erase(const_iterator position) { return m_rows.erase(position); }

    // Takes the row (an element of this list) out of the list; nothing for another pointer.
    void Remove(const T* row)
    {
        for (auto it = m_rows.begin(); it != m_rows.end(); ++it) {
            if (&*it == row) {
                m_rows.erase(it);
                return;
            }
        }
    }

    // Same length and rows equal pairwise in order.
    bool operator==(const CBoSez1& other) const { return m_rows == other.m_rows; }

    // The row with the key, or null (searched from the front).
    template <class K> T* Find(K key)
    {
        for (T& row : m_rows) {
            if (row.key == key)
                return &row;
        }
        return nullptr;
    }
    template <class K> const T* Find(K key) const { return const_cast<CBoSez1*>(this)->Find(key); }

    // Ordered insertion of a copy of `row`. A key of 0 is first numbered from the row before
    // the insertion place (its key plus 1, or 1 at the front). When a row with the resulting
    // key is held already, that row is returned and the list stays as it was; otherwise the
    // inserted copy is returned.
    T* Add(T row)
    {
        auto place = m_rows.begin();
        while (place != m_rows.end() && !(row.key < place->key))
            ++place;
        T* predecessor = place == m_rows.begin() ? nullptr : &*std::prev(place);
        if (row.key == 0)
            row.key = predecessor ? predecessor->key + 1 : 1;
        T* comparison = predecessor;
        if (!comparison && !m_rows.empty())
            comparison = &m_rows.front();
        if (comparison && comparison->key == row.key)
            return comparison;
        return &*m_rows.insert(place, std::move(row));
    }

private:
    std::list<T> m_rows;
};

#pragma once

#include <utility>

class CBoCasovyStav;

// A holder of parameter-table rows of one kind R in a list L, unique by key K and kept in
// ascending key order. A change is made in memory and, with the store flag, written to the
// row's table at once, in the transaction of the period state the holder belongs to and for
// that state's firm; loading a table calls the setters without the flag. A holder of no period
// state keeps its rows in memory only.
template <class L, class R, class K> class CBoStavSez1One
{
public:
    using RowType = R;
    using KeyType = K;

    // The holder of the period state, which reads and stores through it.
    explicit CBoStavSez1One(CBoCasovyStav& stav) : m_stav(&stav) {}
    // Rows in memory of no period state: they read nothing and store nothing.
    CBoStavSez1One() = default;
    CBoStavSez1One(const CBoStavSez1One&) = delete;
    CBoStavSez1One& operator=(const CBoStavSez1One&) = delete;
    virtual ~CBoStavSez1One() = default;

    R* Find(K key) { return m_list.Find(key); }
    const R* Find(K key) const { return m_list.Find(key); }

    // Empties the holder; the tables are not touched.
    void Clear() { m_list.Clear(); }

    const L& GetList() const { return m_list; }
    L& GetList() { return m_list; }

    // The period state the holder belongs to; null for rows in memory only.
    CBoCasovyStav* GetStav() const { return m_stav; }

protected:
    // Puts a row made by the holder into the list, as a row of the holder's period state.
    R* Pridat(R row)
    {
        row.stav = m_stav;
        return m_list.Add(std::move(row));
    }

    // The holder convention: the row of the key is found, or made from the key with its
    // defaults and put in its place. `set` (row, store flag) then assigns the values through the
    // row's own setter: an existing row with the caller's store flag (it writes itself), a new
    // row without it, the new row then being inserted into its table when `store` is set.
    template <class Set> R* SetOrCreate(bool store, K key, Set&& set)
    {
        if (R* row = m_list.Find(key)) {
            set(*row, store);
            return row;
        }
        R* row = Pridat(R(key));
        set(*row, false);
        return InsertNew(store, row);
    }

    // A row just put into the list: with `store` it is inserted into its table, and a row whose
    // insert failed is taken out again, so that memory stays like the table.
    R* InsertNew(bool store, R* row)
    {
        if (store) {
            try {
                row->Add(nullptr);
            } catch (...) {
                m_list.Remove(row);
                throw;
            }
        }
        return row;
    }

    L m_list;

private:
    CBoCasovyStav* m_stav = nullptr;
};

#pragma once

#include "payroll/base/SyncItems.h"
#include "payroll/core/CAoStavGenItem.h"

// A parameter-table row with a key that owns a list of item rows (32-bit keys, ascending,
// unique), such as a month row with its tax rows. The items are written with this row as
// their parent. L is the item list, I the item row, S the type of the items' sums.
template <class K, class L, class I, class S> class CAoStavKeySez1 : public CAoStavGenItem<K>
{
public:
    using ItemList = L;
    using ItemType = I;
    using SumType = S;

    explicit CAoStavKeySez1(K key = 0) : CAoStavGenItem<K>(key) {}
    // A copy takes the key, the items and the period state; its own stored mark starts at 0.
    CAoStavKeySez1(const CAoStavKeySez1& other) : CAoStavGenItem<K>(other.key), items(other.items)
    {
        this->stav = other.stav;
    }
    CAoStavKeySez1& operator=(const CAoStavKeySez1&) = default;
    ~CAoStavKeySez1() override = default;

    bool operator==(const CAoStavKeySez1& other) const
    {
        return CAoStavGenItem<K>::operator==(other) && items == other.items;
    }

    // Every item removed (in key order), then the row itself; one transaction scope.
    void Remove(const CAoStavMemItem* parent) override
    {
        ZapisVeScope(this->StavZapisu(parent), [&] {
            L none;
            SyncItems(none, items, this);
            this->DbDelete(parent);
        });
        this->stored = 1;
    }
    // The row itself inserted, then every item (in key order); one transaction scope.
    void Add(const CAoStavMemItem* parent) override
    {
        ZapisVeScope(this->StavZapisu(parent), [&] {
            this->DbInsert(parent);
            L none;
            SyncItems(items, none, this);
        });
        this->stored = 1;
    }
    // Marks the row stored and writes every item by its key (insert or update), for a caller
    // that does not know which items the table holds. The items are written with this row as
    // their owner, whose key is part of theirs, like every other item write.
    void MarkStored(const CAoStavMemItem*) override
    {
        this->stored = 1;
        ZapisVeScope(this->stav, [&] {
            for (I& item : items)
                item.DbWrite(this);
        });
        this->stored = 1;
    }

    // Puts the row back to its defaults for `key`: with `clear` the items are dropped from
    // memory; with `store` the row is then written against a copy taken first (items that
    // were dropped are deleted from their table).
    virtual void Reset(bool store, K key, bool clear) = 0;

    // Updates the row, then writes the differences of its items against the old copy's.
    virtual void SaveWithItems(const CAoStavKeySez1& old, const CAoStavMemItem* parent)
    {
        this->Save(old, parent);
        L reference(old.items);
        SyncItems(items, reference, this, SyncMode::All);
        this->stored = 1;
    }

    // With `remove`, every item is deleted from its table first (one transaction scope; when
    // that fails the items stay as they were); then the list is emptied.
    void ClearItems(bool remove)
    {
        if (remove) {
            const L before(items);
            try {
                ZapisVeScope(this->stav, [&] {
                    L none;
                    SyncItems(none, items, this);
                });
            } catch (...) {
                items = before;
                throw;
            }
        }
        items.Clear();
    }

    L items;

protected:
    // The common part of Reset: `init` puts the row's values to their defaults for the key.
    template <class Row, class Init> void ResetRow(Row& row, bool store, bool clear, Init&& init)
    {
        if (!store) {
            if (clear)
                items.Clear();
            init();
            return;
        }
        const Row old(row);
        const quint8 stored = row.stored;
        if (clear)
            items.Clear();
        init();
        try {
            ZapisVeScope(row.stav, [&] { row.SaveWithItems(old, nullptr); });
        } catch (...) {
            row = old;
            row.stored = stored;
            throw;
        }
    }
};

// A setter of a row with items: the row is written by SaveWithItems.
template <class Row, class Assign> void ChangeStavKeyRow(Row& row, bool store, Assign&& assign)
{
    ChangeStavRow(row, store, std::forward<Assign>(assign),
                  [&row](const Row& old) { row.SaveWithItems(old, nullptr); });
}

#pragma once

#include "payroll/core/CAoStavMemItem.h"
#include "payroll/core/StavScope.h"

#include <utility>

// A parameter-table row with a key (a year or period key of 16 bits, or a 32-bit number) that
// writes itself to its table. `parent` is the object on whose behalf the row is written: the
// holder of a top-level row (which the row does not use, so holders pass null) or the owning
// keyed row of an item row, whose key is part of the item's table key.
template <class K> class CAoStavGenItem : public CAoStavMemItem
{
public:
    using KeyType = K;

    explicit CAoStavGenItem(K key = 0) : CAoStavMemItem(0), key(key) {}
    CAoStavGenItem(const CAoStavGenItem&) = default;
    CAoStavGenItem& operator=(const CAoStavGenItem&) = default;
    ~CAoStavGenItem() override = default;

    bool operator==(const CAoStavGenItem& other) const
    {
        return CAoStavMemItem::operator==(other) && key == other.key;
    }

    // Updates the table row; `old` is the copy taken before the change (not read here). Each
    // write runs in its own transaction scope; a failure leaves the stored mark as it was.
    virtual void Save(const CAoStavGenItem& old, const CAoStavMemItem* parent)
    {
        (void)old;
        ZapisVeScope(StavZapisu(parent), [&] { DbUpdate(parent); });
        stored = 1;
    }
    virtual void Remove(const CAoStavMemItem* parent)
    {
        ZapisVeScope(StavZapisu(parent), [&] { DbDelete(parent); });
        stored = 1;
    }
    virtual void Add(const CAoStavMemItem* parent)
    {
        ZapisVeScope(StavZapisu(parent), [&] { DbInsert(parent); });
        stored = 1;
    }
    virtual void MarkStored(const CAoStavMemItem* parent)
    {
        (void)parent;
        stored = 1;
    }

    // The period state the row is written to: an item row's is its owner's, a top-level row's
    // its own (null: the row is in memory only).
    CBoCasovyStav* StavZapisu(const CAoStavMemItem* parent) const
    {
        return parent ? parent->stav : stav;
    }

    // The table operations by the row's key, each inside the transaction of the period state
    // the row is written to; without one they store nothing.
    virtual void DbUpdate(const CAoStavMemItem* parent) = 0;
    virtual void DbDelete(const CAoStavMemItem* parent) = 0;
    virtual void DbInsert(const CAoStavMemItem* parent) = 0;
    // Counts the table rows with the key: inserts when there is none, else updates.
    virtual void DbWrite(const CAoStavMemItem* parent) = 0;

    K key = 0;
};

// The change protocol of a row setter: with `store`, a copy of the row is taken before
// `assign` changes it and the row is then written through `save` (old copy as argument) in one
// transaction scope. When it fails, the row gets its old values (and stored mark) back
// and the failure is passed on: memory and tables stay alike.
template <class Row, class Assign, class SaveFn>
void ChangeStavRow(Row& row, bool store, Assign&& assign, SaveFn&& save)
{
    if (!store) {
        assign();
        return;
    }
    const Row old(row);
    const quint8 stored = row.stored;
    try {
        assign();
        ZapisVeScope(row.stav, [&] { save(old); });
    } catch (...) {
        row = old;
        row.stored = stored;
        throw;
    }
}

// A setter of a row without items: the row is written by Save.
template <class Row, class Assign> void ChangeStavRow(Row& row, bool store, Assign&& assign)
{
    ChangeStavRow(row, store, std::forward<Assign>(assign),
                  [&row](const Row& old) { row.Save(old, nullptr); });
}

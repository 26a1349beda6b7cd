#pragma once

#include <QtGlobal>

// Base of every row of the period state's parameter tables: whether one of the row's own
// database operations has run on this instance. A row made from a key (also a loaded one)
// starts with 0.
class CAoStavMemItem
{
public:
    explicit CAoStavMemItem(quint8 stored = 0) : stored(stored) {}
    CAoStavMemItem(const CAoStavMemItem&) = default;
    CAoStavMemItem& operator=(const CAoStavMemItem&) = default;
    virtual ~CAoStavMemItem() = default;

    bool operator==(const CAoStavMemItem& other) const { return stored == other.stored; }

    quint8 stored = 0;
};

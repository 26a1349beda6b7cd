#pragma once

#include <QtGlobal>

class CBoCasovyStav;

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

    // The stored marks; the period state a row belongs to does not tell rows apart.
    bool operator==(const CAoStavMemItem& other) const { return stored == other.stored; }

    quint8 stored = 0;
    // The period state whose firm the row is written to, set by the holder that keeps the row;
    // null for a row in memory only, whose writes store nothing. An item row is written to its
    // owning row's state.
    CBoCasovyStav* stav = nullptr;
};

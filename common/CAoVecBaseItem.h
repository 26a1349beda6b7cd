#pragma once

#include <QtGlobal>

// The base of the items kept in a CBoVector: the item's order number within its vector.
class CAoVecBaseItem
{
public:
    CAoVecBaseItem() = default;
    explicit CAoVecBaseItem(quint8 poradi) : poradi(poradi) {}
    CAoVecBaseItem(const CAoVecBaseItem&) = default;
    CAoVecBaseItem& operator=(const CAoVecBaseItem&) = default;
    virtual ~CAoVecBaseItem() = default;

    quint8 poradi = 0;
};

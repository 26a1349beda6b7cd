#pragma once

#include "common/CBoNeprS.h"

#include <QtGlobal>

// An absence item read from some month together with the period code of the month it belongs
// to; lists of them follow one absence case across months. Ordered by the period code, then
// in the order of the wage items; two items are the same when the key and the period code are.
class CBoNeprNavazS : public CBoNeprS
{
public:
    CBoNeprNavazS() = default;
    CBoNeprNavazS(const CBoNeprS& neprit, quint16 mesic) : CBoNeprS(neprit), mesic(mesic) {}

    bool IsEqual(const CBoNeprNavazS& other) const;
    bool IsAfter(const CBoNeprNavazS& other) const;

    quint16 mesic = 0;

    // ---- continuing item: comparisons ----
    // Every field and the period code equal.
    bool IsShodne(const CBoNeprNavazS& other) const;
    // Date order (first day, last day), then the period code, then the wage-item order.
    bool IsAfterDatum(const CBoNeprNavazS& other) const;
};

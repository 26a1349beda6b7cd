#pragma once

#include "payroll/base/CBoSez1.h"

class CAoStavMemItem;

// What writing the difference of two item lists may do.
enum class SyncMode
{
    All = 0,         // insert, update and delete
    NoDeletions = 1, // insert and update only
    DeletionsOnly = 2,
};

// Writes the difference between the current item list and the reference list, both in
// ascending key order: an item only in the current list is added, one only in the reference
// list removed, and of two items with one key the current one is saved when they differ (full
// equality, the stored marks included). Key order is kept throughout; unchanged items cost
// nothing.
template <class I>
void SyncItems(CBoSez1<I>& current, CBoSez1<I>& reference, const CAoStavMemItem* parent,
               SyncMode mode = SyncMode::All)
{
    auto a = current.begin();
    auto b = reference.begin();
    while (a != current.end() || b != reference.end()) {
        if (b == reference.end() || (a != current.end() && a->key < b->key)) {
            if (mode != SyncMode::DeletionsOnly)
                a->Add(parent);
            ++a;
        } else if (a == current.end() || b->key < a->key) {
            if (mode != SyncMode::NoDeletions)
                b->Remove(parent);
            ++b;
        } else {
            if (!(*a == *b) && mode != SyncMode::DeletionsOnly)
                a->Save(*b, parent);
            ++a;
            ++b;
        }
    }
}

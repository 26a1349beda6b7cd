#pragma once

#include <QtGlobal>

// The record behind one row of the employee monthly lists: the relation the row belongs to
// (0 for the employee as a whole), the item's key and flag word, and an absence's first day.
struct CAoSeznamyRadek
{
    // The code of a relation header row.
    static constexpr quint16 kKodPomer = 10000;

    qint16 pomer = 0;
    quint8 odkud = 0;
    quint16 kod = 0;
    quint8 cislo = 0;
    qint16 priznaky = 0;
    // YYYYMMDD of an absence's first day; 0 for every other row.
    qint32 zacatek = 0;

    bool operator==(const CAoSeznamyRadek&) const = default;
};

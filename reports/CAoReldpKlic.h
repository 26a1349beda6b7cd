#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>
#include <vector>

// The key of an insurance line of the 2009 pension-insurance record sheet. Keys that differ
// only in the to date, with equal kinds, are the same key of the source's maps.
class CAoReldpKlic
{
public:
    CAoReldpKlic() = default;

    void Clear() { *this = CAoReldpKlic(); }
    // Line code, from date (a date that is not valid counts as the latest), number; equal kinds
    // make the keys equivalent, else the earlier to date is the smaller.
    bool operator<(const CAoReldpKlic& other) const;
    // Line code, from date (equal or both empty), number and kind; not the to date.
    bool IsShodny(const CAoReldpKlic& other) const;

    quint8 kod = 0;
    COleDateTime datumOd = InitDatumNull();
    quint16 cislo = 0;
    quint8 druh = 0;
    COleDateTime datumDo = InitDatumNull();
};

// Match tests of a stored key against a searched one.
bool IsShodnyKodDruh(const CAoReldpKlic& ulozeny, const CAoReldpKlic& hledany);
bool IsShodnyKodCislo(const CAoReldpKlic& ulozeny, const CAoReldpKlic& hledany);
// The searched line code without its tens digit (112 as 102) and the same number.
bool IsShodnyKodCisloBezDesitek(const CAoReldpKlic& ulozeny, const CAoReldpKlic& hledany);

// The running totals of an insurance line.
struct CAoReldpSoucty
{
    CAoReldpSoucty& operator+=(const CAoReldpSoucty& other);

    qint32 soucet1 = 0;
    qint16 soucet2 = 0;
    qint16 soucet3 = 0;
    qint32 priznakA = 0;
    qint16 soucet4 = 0;
    quint8 priznakB = 1;
};

// A line of the record sheet being collected, with two ordered collections of the source's
// items and four keys.
template <class Polozka> struct CAoReldpRadek
{
    void Clear() { *this = CAoReldpRadek(); }

    quint8 kod = 0;
    COleDateTime datum1 = InitDatumNull();
    COleDateTime datum2 = InitDatumNull();
    quint16 cislo = 0;
    quint8 druh = 0;
    COleDateTime datum3 = InitDatumNull();
    quint8 priznak1 = 0;
    quint8 priznak2 = 1;
    qint32 hodnota = 0;
    std::vector<Polozka> polozky1;
    std::vector<Polozka> polozky2;
    CAoReldpKlic klic1;
    CAoReldpKlic klic2;
    CAoReldpKlic klic3;
    CAoReldpKlic klic4;
};

// A section of the record sheet: two dates, two flags and the source's items.
template <class Polozka> struct CAoReldpUsek
{
    void Clear() { *this = CAoReldpUsek(); }

    COleDateTime datum1 = InitDatumNull();
    COleDateTime datum2 = InitDatumNull();
    quint8 priznak1 = 0;
    quint8 priznak2 = 0;
    std::vector<Polozka> polozky;
};

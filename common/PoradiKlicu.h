#pragma once

#include <QtGlobal>

// The order of a relation's keyed rows (month rows by period key, yearly rows by year): keys
// ascending, a key 0 (not yet assigned) after every other key.
struct PoradiKlicu
{
    bool operator()(quint16 a, quint16 b) const { return a != 0 && (b == 0 || a < b); }
};

// Whether a row of key `klic` lies within a range that ends with `doKlic`: a key 0 lies past
// every range.
inline bool IsKlicDo(quint16 klic, quint16 doKlic)
{
    return !PoradiKlicu{}(doKlic, klic);
}

/*
 * Orders and matches the keys of insurance lines and adds up their totals. The ordering and the
 * exact match compare dates through the same helpers, which treat every date whose status is not
 * valid as one empty value. The looser match tests leave dates out and compare the line code plus
 * one other member.
 */
#include "reports/CAoReldpKlic.h"

namespace {

bool isPrazdne(const COleDateTime& datum)
{
    return datum.GetStatus() != COleDateTime::valid;
}

// Ascending with a date that is not valid as the latest.
bool datumPred(const COleDateTime& a, const COleDateTime& b)
{
    // Testing a first makes two empty dates return false, so neither precedes the other.
    if (isPrazdne(a))
        return false;
    if (isPrazdne(b))
        return true;
    return a < b;
}

bool datumShodne(const COleDateTime& a, const COleDateTime& b)
{
    if (isPrazdne(a) || isPrazdne(b))
        return isPrazdne(a) && isPrazdne(b);
    return a == b;
}

} // namespace

bool CAoReldpKlic::operator<(const CAoReldpKlic& other) const
{
    if (kod != other.kod)
        return kod < other.kod;
    if (!datumShodne(datumOd, other.datumOd))
        return datumPred(datumOd, other.datumOd);
    if (cislo != other.cislo)
        return cislo < other.cislo;
    if (druh == other.druh)
        return false;
    // Different kinds with the same to date are ordered by kind, so that the ordering stays
    // strict and neither key hides the other.
    if (!datumShodne(datumDo, other.datumDo))
        return datumPred(datumDo, other.datumDo);
    return druh < other.druh;
}

bool CAoReldpKlic::IsShodny(const CAoReldpKlic& other) const
{
    return kod == other.kod && datumShodne(datumOd, other.datumOd) && cislo == other.cislo &&
           druh == other.druh;
}

bool IsShodnyKodDruh(const CAoReldpKlic& ulozeny, const CAoReldpKlic& hledany)
{
    return ulozeny.kod == hledany.kod && ulozeny.druh == hledany.druh;
}

bool IsShodnyKodCislo(const CAoReldpKlic& ulozeny, const CAoReldpKlic& hledany)
{
    return ulozeny.kod == hledany.kod && ulozeny.cislo == hledany.cislo;
}

bool IsShodnyKodCisloBezDesitek(const CAoReldpKlic& ulozeny, const CAoReldpKlic& hledany)
{
    // Integer division drops the last two digits, then the units are added back: 112 gives 100 + 2
    // = 102, and 102 gives itself.
    const int bezDesitek = hledany.kod / 100 * 100 + hledany.kod % 10;
    return ulozeny.kod == bezDesitek && ulozeny.cislo == hledany.cislo;
}

CAoReldpSoucty& CAoReldpSoucty::operator+=(const CAoReldpSoucty& other)
{
    soucet1 += other.soucet1;
    soucet2 = static_cast<qint16>(soucet2 + other.soucet2);
    soucet3 = static_cast<qint16>(soucet3 + other.soucet3);
    soucet4 = static_cast<qint16>(soucet4 + other.soucet4);
    // A nonzero flag on either side gives exactly 1, so a flag once set stays set through later
    // additions.
    priznakA = (priznakA != 0 || other.priznakA != 0) ? 1 : 0;
    priznakB = (priznakB != 0 || other.priznakB != 0) ? 1 : 0;
    return *this;
}

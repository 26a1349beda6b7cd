/*
 * Looks up monthly amounts in one table whose rows start at a given year: the year picks the row,
 * the subject picks the column, and two arrays per row keep base reductions apart from tax
 * reliefs. The variants taking an item code check it against the enum's values, cast it and then
 * follow the same path. Nothing is computed or stored, so new amounts need only a new row in its
 * place.
 */
#include "payroll/rules/DanoveSlevy.h"

#include <array>
#include <iterator>

namespace {

// Order of the subjects in a row.
constexpr std::size_t kSlevySubjektu = 7;

struct SlevyRadek
{
    int odRoku;
    std::array<qint32, kSlevySubjektu> odpocet; // per month, base-reducing
    std::array<qint32, kSlevySubjektu> sleva;   // per month, tax relief
};

// Columns: taxpayer, child, disability 1st-2nd degree, 3rd degree, ZTP/P card, student,
// spouse.
constexpr SlevyRadek kSlevyRadky[] = {
    {0, {2670, 1500, 500, 1000, 3500, 800, 1520}, {}},
    {1999, {2910, 1800, 545, 1090, 3815, 872, 1657}, {}},
    {2001, {3170, 1960, 595, 1190, 4170, 950, 1810}, {}},
    {2004, {3170, 2130, 595, 1190, 4170, 950, 1810}, {}},
    {2005, {3170, 0, 595, 1190, 4170, 950, 1810}, {0, 500, 0, 0, 0, 0, 0}},
    {2006, {}, {600, 500, 125, 250, 800, 200, 350}},
    {2008, {}, {2070, 890, 210, 420, 1345, 335, 2070}},
    {2010, {}, {2070, 967, 210, 420, 1345, 335, 2070}},
    // In 2011 alone the taxpayer's credit is 23 640 Kč a year; from 2012 it is 24 840 Kč again.
    {2011, {}, {1970, 967, 210, 420, 1345, 335, 2070}},
    {2012, {}, {2070, 967, 210, 420, 1345, 335, 2070}},
};

// The last row starting no later than the year wins, so the rows must stay in ascending order:
// 2007 ends on the row of 2006. The initial pointer gives a negative year the first row.
const SlevyRadek& slevyRadekRoku(int rok)
{
    const SlevyRadek* radek = &kSlevyRadky[0];
    for (const SlevyRadek& r : kSlevyRadky)
        if (r.odRoku <= rok)
            radek = &r;
    return *radek;
}

std::size_t slevySloupec(CAoSubjektSlevy subjekt)
{
    switch (subjekt) {
    case CAoSubjektSlevy::Poplatnik:
        return 0;
    case CAoSubjektSlevy::Dite:
        return 1;
    case CAoSubjektSlevy::Invalidita12:
        return 2;
    case CAoSubjektSlevy::Invalidita3:
        return 3;
    case CAoSubjektSlevy::Ztpp:
        return 4;
    case CAoSubjektSlevy::Student:
        return 5;
    case CAoSubjektSlevy::Manzel:
        return 6;
    }
    // A value outside the enum gets the column count, which the callers test before indexing and
    // turn into 0.
    return kSlevySubjektu;
}

// Must accept exactly the enum's values; 7 to 49 are refused before the cast.
bool slevyJeSubjekt(quint16 kod)
{
    return (kod >= 1 && kod <= 6) || kod == 50;
}

} // namespace

qint32 GetMesicniOdpocet(CAoSubjektSlevy subjekt, int rok)
{
    const std::size_t sloupec = slevySloupec(subjekt);
    return sloupec < kSlevySubjektu ? slevyRadekRoku(rok).odpocet[sloupec] : 0;
}

qint32 GetMesicniSleva(CAoSubjektSlevy subjekt, int rok)
{
    const std::size_t sloupec = slevySloupec(subjekt);
    return sloupec < kSlevySubjektu ? slevyRadekRoku(rok).sleva[sloupec] : 0;
}

qint32 GetMesicniOdpocetKodu(quint16 kod, int rok)
{
    return slevyJeSubjekt(kod) ? GetMesicniOdpocet(CAoSubjektSlevy(kod), rok) : 0;
}

qint32 GetMesicniSlevaKodu(quint16 kod, int rok)
{
    return slevyJeSubjekt(kod) ? GetMesicniSleva(CAoSubjektSlevy(kod), rok) : 0;
}

qint32 LimitBonusRocni(int rok)
{
    if (rok < 2005)
        return 0;
    return rok < 2008 ? 30000 : 52200;
}

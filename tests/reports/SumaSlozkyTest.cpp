#include "reports/SumaSlozky.h"

#include "common/CAoObdobi.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "reports/variables/HodnotaSlozkyPomeru.h"

#include <gtest/gtest.h>
#include <list>

namespace {

CBoMzdaS sumaPolozka(quint8 odkud, quint16 kod, quint8 cislo, qint32 hodnota, qint32 sazba,
                     qint32 pocjed, qint32 pocdal, qint32 stred = 0, qint32 cinnost = 0,
                     quint32 zakazka = 0, quint32 zdroj = 0)
{
    return CBoMzdaS(hodnota, sazba, pocjed, pocdal, 0, 0, 0, 0, 0, 0, 0, zdroj, stred, cinnost,
                    zakazka, odkud, kod, cislo);
}

qint32 sumaPack(qint16 dolni, qint16 horni)
{
    return static_cast<qint32>((static_cast<quint32>(static_cast<quint16>(horni)) << 16) |
                               static_cast<quint16>(dolni));
}

const CAoObdobi kSuma2009(3, 2009);

// Items of one relation month: two own wage items, a correction of an earlier month (origin
// 3) and an item outside the range.
std::list<CBoMzdaS> sumaSeznam()
{
    return {sumaPolozka(0, 1000, 1, 20000, 100, sumaPack(-1, 3), sumaPack(5, -2), 7, 8, 9, 11),
            sumaPolozka(0, 1100, 1, 1500, 50, 4, 10, 7, 0, 0, 12),
            sumaPolozka(3, 1000, 1, 300, 0, 0, 0, 6), sumaPolozka(0, 2000, 1, 99999, 0, 0, 0)};
}

TEST(SumaSlozkyTest, AddsTheFieldOfEveryValueKind)
{
    const std::list<CBoMzdaS> s = sumaSeznam();
    struct Pripad
    {
        quint8 druh;
        qint32 suma;
    };
    // Codes 1000 to 1999 of every origin: the first three items.
    const Pripad pripady[] = {
        {0, 100 + 50 + 0},
        {1, 20000 + 1500 + 300},
        {2, sumaPack(-1, 3) + 4 + 0},
        {3, -1 + 4},   // low half of sumaPack(-1,3) is 0xFFFF, i.e. -1
        {4, 3 + 0},    // high halves: 3 and 0
        {5, 100 + 50}, // the rates are below 0x8000
        {6, 0},
        {7, 5 + 10},
        {8, -2},
        {10, 3}, // three items of sequence number 1
        {11, sumaPack(5, -2) + 10},
        {12, 7 + 7 + 6},
        {13, 11 + 12},
        {14, 8},
        {15, 9},
        {16, 0},
        {200, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.druh);
        EXPECT_EQ(p.suma, SumaSlozky(kSuma2009, p.druh, s, 1000, 1999, 2, 0, 0, 0, 0, 0, 0));
    }
}

TEST(SumaSlozkyTest, FiltersByOriginClassModeAndCostObjects)
{
    const std::list<CBoMzdaS> s = sumaSeznam();
    // Origin class 2 with mode 0 and value 0: the month's own items only.
    EXPECT_EQ(21500, SumaSlozky(kSuma2009, 1, s, 1000, 1999, 0, 0, 0, 2, 0, 0, 0));
    // Origin class 4: the correction only.
    EXPECT_EQ(300, SumaSlozky(kSuma2009, 1, s, 1000, 1999, 2, 0, 0, 4, 0, 0, 0));
    // Mode 1: origin not below 3.
    EXPECT_EQ(300, SumaSlozky(kSuma2009, 1, s, 1000, 1999, 1, 3, 0, 0, 0, 0, 0));
    // An unknown mode matches nothing.
    EXPECT_EQ(0, SumaSlozky(kSuma2009, 1, s, 1000, 1999, 5, 0, 0, 0, 0, 0, 0));
    // Cost centre 7 and activity 8; job order 9 alone.
    EXPECT_EQ(21500, SumaSlozky(kSuma2009, 1, s, 1000, 1999, 2, 0, 0, 0, 7, 0, 0));
    EXPECT_EQ(20000, SumaSlozky(kSuma2009, 1, s, 1000, 1999, 2, 0, 0, 0, 7, 8, 0));
    EXPECT_EQ(20000, SumaSlozky(kSuma2009, 1, s, 0, 0xFFFF, 2, 0, 0, 0, 0, 0, 9));
    // The whole code range takes the item of code 2000 too; an empty range nothing.
    EXPECT_EQ(20000 + 1500 + 300 + 99999,
              SumaSlozky(kSuma2009, 1, s, 0, 0xFFFF, 2, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(0, SumaSlozky(kSuma2009, 1, s, 1999, 1000, 2, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(0, SumaSlozky(kSuma2009, 1, {}, 0, 0xFFFF, 2, 0, 0, 0, 0, 0, 0));
}

TEST(SumaSlozkyTest, YearCountersOfThePeriodsYearOnly)
{
    // Month counters 1..12 hold 1, -2, 3, -4, ..., 11, -12 (odd months positive).
    const std::list<CBoMzdaS> s{
        sumaPolozka(0, 1500, 9, sumaPack(5, -6), sumaPack(1, -2), sumaPack(3, -4), 0,
                    sumaPack(7, -8), sumaPack(9, -10), static_cast<quint32>(sumaPack(11, -12))),
        // The same counters of 2008: never counted in 2009.
        sumaPolozka(0, 1500, 8, sumaPack(5, -6), sumaPack(1, -2), sumaPack(3, -4), 0,
                    sumaPack(7, -8), sumaPack(9, -10), static_cast<quint32>(sumaPack(11, -12)))};
    // 1-2+3-4+...+11-12 = -6.
    EXPECT_EQ(-6, SumaSlozky(kSuma2009, 9, s, 1500, 1500, 2, 0, 0, 0, 0, 0, 0));
    for (quint16 m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const qint32 ocekavano = m % 2 == 1 ? m : -m;
        EXPECT_EQ(ocekavano, SumaSlozky(kSuma2009, 9, s, 1500, 1500, 2, 0, m, 0, 0, 0, 0));
    }
    EXPECT_EQ(0, SumaSlozky(kSuma2009, 9, s, 1500, 1500, 2, 0, 13, 0, 0, 0, 0));
    EXPECT_EQ(-6, SumaSlozky(CAoObdobi(1, 2008), 9, s, 1500, 1500, 2, 0, 0, 0, 0, 0, 0));
}

// The overviews' benefit figures over a relation month's absence items (items derived from the
// wage items), day counts in the high half of `pocdal`:
//   2400 own, 1 000, 6 half days       days 6, amount 1 000
//   2401 origin 2, 500, 4 (low half 3)  days 4, amount 500 (not the month's own)
//   2402 own, 700, flag 0x04, 2         no days, amount 700
//   2403 own, no amount, 8              no days, amount 0
//   2404 own, 300, pocdal 0xFFFF        no days (none in the high half), amount 300
//   2406 own, 900, 10                   outside 2400 to 2405
// 2400-2405: days 6 + 4 = 10, amounts 1 000 + 500 + 700 + 300 = 2 500, own 2 000; 2406: 10 and
// 900.
TEST(SumaSlozkyTest, AbsenceDaysAndAmountsOfTheOverviews)
{
    const auto nepritomnost = [](quint8 odkud, quint16 kod, qint32 hodnota, qint32 pocdal,
                                 quint16 informace = 0) {
        CBoNeprS n(sumaPolozka(odkud, kod, 1, hodnota, 0, 0, pocdal));
        n.informace = informace;
        return n;
    };
    const std::list<CBoNeprS> neprit{
        nepritomnost(0, 2400, 1000, 6 << 16),      nepritomnost(2, 2401, 500, (4 << 16) | 3),
        nepritomnost(0, 2402, 700, 2 << 16, 0x04), nepritomnost(0, 2403, 0, 8 << 16),
        nepritomnost(0, 2404, 300, 0xFFFF),        nepritomnost(0, 2406, 900, 10 << 16)};
    EXPECT_EQ(10, SumaDnuNepritomnosti(neprit, 2400, 2405));
    EXPECT_EQ(10, SumaDnuNepritomnosti(neprit, 2406, 2406));
    EXPECT_EQ(2500, SumaCastekNepritomnosti(neprit, 2400, 2405, false));
    EXPECT_EQ(2000, SumaCastekNepritomnosti(neprit, 2400, 2405, true));
    EXPECT_EQ(900, SumaCastekNepritomnosti(neprit, 2406, 2406, false));
    // The same items as a list of their own kind, summed by the one summation.
    EXPECT_EQ(2500, SumaSlozky(kSuma2009, 1, neprit, 2400, 2405, 2, 0, 0, 0, 0, 0, 0));
}

} // namespace

/*
 * Checks how figures are read out of wage items and summed over lists of them. Single items come
 * first: a value picked by index, a code expanded into a range, and a month unpacked from a yearly
 * item. The later tests put those pieces together, filling a filter with a range and further
 * conditions and summing a list through it, in whole numbers or with four decimals. The last test
 * selects items by a predicate instead of a range.
 */
#include "reports/variables/HodnotyPolozek.h"

#include "common/CAoObdobi.h"
#include "common/CBoMzdaS.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>
#include <list>

namespace {

// The amount comes before the rate and both counts, so the packed fields below are not passed in
// the order of their indexes.
CBoMzdaS polozka(quint8 odkud, quint16 kod, qint32 hodnota, qint32 sazba = 0, qint32 pocjed = 0,
                 qint32 pocdal = 0, quint8 cislo = 1)
{
    CBoMzdaS p;
    p.odkud = odkud;
    p.kod = kod;
    p.cislo = cislo;
    p.hodnota = hodnota;
    p.sazba = sazba;
    p.pocjed = pocjed;
    p.pocdal = pocdal;
    return p;
}

} // namespace

TEST(HodnotyPolozek, ValueIndexes)
{
    // units: high half 3, low half -2 (0xFFFE); rate: high 1, low 5; second count: high -1
    // (0xFFFF), low 7.
    CBoMzdaS p = polozka(0, 1000, 12345, 0x00010005, 0x0003FFFE, qint32(0xFFFF0007), 4);
    p.cislo_stred = 11;
    p.cislo_cinnost = 22;
    p.cislo_zakazka = 33;
    p.cislo_zdroj = 44;
    // Indexes 0, 1, 2 and 11 give whole fields, while 3 to 8 give signed halves, so 0xFFFE must
    // come back as -2 and not 65534. Indexes 16 and -1 match no field and give 0.
    const struct
    {
        int index;
        qint32 hodnota;
    } pripady[] = {
        {0, 0x00010005}, {1, 12345}, {2, 0x0003FFFE}, {3, -2},  {4, 3},  {5, 5},
        {6, 1},          {7, 7},     {8, -1},         {9, 0},   {10, 4}, {11, qint32(0xFFFF0007)},
        {12, 11},        {13, 44},   {14, 22},        {15, 33}, {16, 0}, {-1, 0}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GetHodnotaIndexu(p, c.index), c.hodnota);
    }
}

TEST(HodnotyPolozek, CodeRanges)
{
    // In 7127 the second digit is the thousand and the last two are the first and last hundred:
    // 1200 to 1799. 7291 therefore yields a start above its end, a range that holds no code. 1234
    // and 6008 stand for themselves.
    const struct
    {
        quint16 kod, od, do_;
    } pripady[] = {{7127, 1200, 1799}, {7100, 1000, 1099}, {7266, 2600, 2699},
                   {7291, 2900, 2199}, {1234, 1234, 1234}, {6008, 6008, 6008}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.kod);
        quint16 od = 0, do_ = 0;
        GetRozsahKodu(c.kod, od, do_);
        EXPECT_EQ(od, c.od);
        EXPECT_EQ(do_, c.do_);
    }
}

// Twelve months 1, 2, ... 12 packed two to a field; the sequence number holds the year 09.
TEST(HodnotyPolozek, YearTotals)
{
    // The first month goes to the low half. It must not be negative, as its sign bits would
    // overwrite the second month.
    const auto dvojice = [](qint32 a, qint32 b) { return qint32(quint32(b) << 16 | quint32(a)); };
    // January and February lie in the rate, March and April in the units, May and June in the
    // amount.
    CBoMzdaS p = polozka(0, 1950, dvojice(5, 6), dvojice(1, 2), dvojice(3, 4), 0, 9);
    p.cislo_stred = dvojice(7, 8);
    p.cislo_cinnost = dvojice(9, 10);
    p.cislo_zakazka = quint32(dvojice(11, 12));
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(GetRokHodnota(p, m), m);
    // Month 0 asks for the whole year: 1 + 2 + ... + 12 = 78.
    EXPECT_EQ(GetRokHodnota(p, 0), 78);
    EXPECT_EQ(GetRokHodnota(p, 13), 0);

    const std::list<CBoMzdaS> seznam{p, polozka(0, 1950, 0, dvojice(100, 100), 0, 0, 8)};
    CAoFiltrRozsahu f;
    f.od = f.do_ = 1950;
    // The item of 2008 adds nothing to a sum of 2009.
    EXPECT_EQ(SumPolozkyRozsah(CAoObdobi(5, 2009), kIndexRok, seznam, f), 78);
    f.mesic = 5;
    EXPECT_EQ(SumPolozkyRozsah(CAoObdobi(5, 2009), kIndexRok, seznam, f), 5);
    // The item of 2008 has 100 only in January and February, so its May is 0, and the 5 of 2009
    // must not leak in.
    EXPECT_EQ(SumPolozkyRozsah(CAoObdobi(5, 2008), kIndexRok, seznam, f), 0);
}

TEST(HodnotyPolozek, RangeSumFilters)
{
    // Each amount fills its own decimal places, so a sum shows which items went in: 50023 is 50000
    // + 20 + 3, without the 100 and 4000 outside 1200 to 1799.
    std::list<CBoMzdaS> seznam{polozka(0, 1000, 100), polozka(0, 1200, 20), polozka(3, 1200, 3),
                               polozka(0, 1800, 4000), polozka(0, 1799, 50000)};
    // Only the item of code 1799 gets a cost centre, so the row asking for centre 7 finds 50000
    // alone.
    seznam.back().cislo_stred = 7;
    const CAoObdobi o(3, 2009);
    const struct
    {
        quint16 kod;
        quint16 oprava;
        quint8 rezim, druh;
        qint32 stred;
        qint32 suma;
    } pripady[] = {
        {7127, 0, 2, 0, 0, 50023}, {7127, 2, 2, 0, 0, 50020}, {7127, 4, 2, 0, 0, 3},
        {7127, 0, 0, 3, 0, 3},     {7127, 0, 1, 1, 0, 3},     {7127, 0, 0, 0, 7, 50000},
        {7127, 0, 3, 0, 0, 0},     {7291, 0, 2, 0, 0, 0},     {1000, 0, 2, 0, 0, 100},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(testing::Message() << c.kod << " " << c.oprava << " " << int(c.rezim));
        CAoFiltrRozsahu f;
        GetRozsahKodu(c.kod, f.od, f.do_);
        f.oprava = c.oprava;
        f.rezim = c.rezim;
        f.druh = c.druh;
        f.stred = c.stred;
        EXPECT_EQ(SumPolozkyRozsah(o, kIndexHodnota, seznam, f), c.suma);
    }
}

// Four decimals: 12.3456 is kept as 12 with 3456 in the low half of the second count; a
// negative amount adds -1.0; the rate's fraction sits in the high half.
TEST(HodnotyPolozek, FourDecimalSums)
{
    const std::list<CBoMzdaS> seznam{polozka(0, 1000, 12, 150, 0, qint32(2500u << 16 | 3456)),
                                     polozka(0, 1000, -12, 0, 0, 5000)};
    CAoFiltrRozsahu f;
    f.od = f.do_ = 1000;
    EXPECT_DOUBLE_EQ(SumPolozkyRozsahDes(seznam, kIndexHodnota, f), 12.3456 - 1.0);
    // The rate is 150 plus 2500 / 10000 from the high half, and the second item adds nothing.
    EXPECT_DOUBLE_EQ(SumPolozkyRozsahDes(seznam, kIndexSazba, f), 150.25);
    // The units are 0 in both items, and the nonzero second counts must not lend them a fraction.
    EXPECT_DOUBLE_EQ(SumPolozkyRozsahDes(seznam, kIndexPocJed, f), 0.0);
}

TEST(HodnotyPolozek, PredicateSums)
{
    const std::list<CBoMzdaS> seznam{polozka(0, 1000, 100), polozka(0, 2100, 20),
                                     polozka(2, 2100, 3)};
    // Integer division accepts the codes 2000 to 2999, so the item of code 1000 is left out of
    // every sum.
    const PredikatPolozky nepritomnost = [](const CBoSlozkyStav&, const CBoMzdaS& p) {
        return p.kod / 1000 == 2;
    };
    const PredikatPolozky nic = [](const CBoSlozkyStav&, const CBoMzdaS&) { return false; };
    const CAoObdobi o(3, 2009);
    const CBoSlozkyStav k;
    EXPECT_EQ(SumPolozkySlozky(o, k, kIndexHodnota, seznam, nepritomnost, 2, 0, 0, 0), 23);
    // With 4 as the last argument only the item with odkud 2 remains. With 0 as the mode, in the
    // next check, only the one with odkud 0 does.
    EXPECT_EQ(SumPolozkySlozky(o, k, kIndexHodnota, seznam, nepritomnost, 2, 0, 0, 4), 3);
    EXPECT_EQ(SumPolozkySlozky(o, k, kIndexHodnota, seznam, nepritomnost, 0, 0, 0, 0), 20);
    EXPECT_EQ(SumPolozkySlozky(o, k, kIndexHodnota, seznam, nic, 2, 0, 0, 0), 0);
    EXPECT_EQ(
        SumPolozkySlozky(o, k, kIndexHodnota, std::list<CBoMzdaS>{}, nepritomnost, 2, 0, 0, 0), 0);
}

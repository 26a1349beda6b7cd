/*
 * Tests counters kept for a year and the year before, and monthly holiday figures filled from a
 * row. Shifting the view moves the l_ counters over the current ones and clears them, so a second
 * shift leaves nothing.
 */
#include "common/CAoMesCitace.h"

#include "common/CAoDovMesic.h"

#include <gtest/gtest.h>

namespace {

CAoMesCitace Citace()
{
    // Eight different values make a swapped or skipped counter show up.
    CAoMesCitace c;
    c.vycerppocmes = 1;
    c.proplpocmes = 2;
    c.vracpocmes = 3;
    c.kracpocmes = 4;
    c.l_vycerppocmes = 5;
    c.l_proplpocmes = 6;
    c.l_vracpocmes = 7;
    c.l_kracpocmes = 8;
    return c;
}

} // namespace

TEST(CAoMesCitaceTest, ShiftingViewsTheYearBefore)
{
    CAoMesCitace c = Citace();
    // The object is its own source here, so each l_ value has to be taken over before it is
    // cleared: vycerppocmes becomes 5 and only then its l_ counter 0.
    c.PosunRok(c);
    EXPECT_EQ(c.vycerppocmes, 5);
    EXPECT_EQ(c.proplpocmes, 6);
    EXPECT_EQ(c.vracpocmes, 7);
    EXPECT_EQ(c.kracpocmes, 8);
    EXPECT_EQ(c.l_vycerppocmes, 0);
    EXPECT_EQ(c.l_kracpocmes, 0);
    c.PosunRok(c);
    EXPECT_TRUE(c.IsEqual(CAoMesCitace()));

    const CAoMesCitace zdroj = Citace();
    const CAoMesCitace posunute(zdroj, true);
    EXPECT_EQ(posunute.vycerppocmes, 5);
    EXPECT_EQ(posunute.l_vracpocmes, 0);
    EXPECT_TRUE(CAoMesCitace(zdroj, false).IsEqual(zdroj));
}

TEST(CAoMesCitaceTest, EqualityTakesEveryCounter)
{
    const CAoMesCitace a = Citace();
    CAoMesCitace b = a;
    EXPECT_TRUE(a.IsEqual(b));
    b.l_kracpocmes = 9;
    EXPECT_FALSE(a.IsEqual(b));
    b.Clear();
    EXPECT_TRUE(b.IsEqual(CAoMesCitace()));
}

namespace {

// A stored monthly holiday row as the relation record keeps it.
struct RadekDovolene
{
    // The struct is known only to this test, so SetFromRadek has to work with a type that merely
    // offers these member names.
    quint16 mesic = 903;
    qint16 letosni = 40, dletosni = 10, lonska = 6, predlon = 2, kraceno = -3, kracnep = 1,
           nekrnep = 0, dkraceno = 5, jina = 7, vycervmes = 21, proplvmes = 4, vracevmes = 3,
           kracvmes = 2;
    quint16 plat_praxe = 1234;
    quint8 plat_pstup = 9;
};

} // namespace

TEST(CAoMesCitaceTest, MonthlyHolidayFiguresWidenWithTheirSign)
{
    CAoDovMesic dovolena;
    dovolena.SetFromRadek(RadekDovolene());
    EXPECT_EQ(dovolena.letosni, 40);
    EXPECT_EQ(dovolena.kraceno, -3);
    EXPECT_EQ(dovolena.vycervmes, 21);
    EXPECT_EQ(dovolena.vracevmes, 3);
    EXPECT_EQ(dovolena.kracvmes, 2);
    EXPECT_EQ(dovolena.plat_praxe, 1234);
    EXPECT_EQ(dovolena.plat_pstup, 9);
    RadekDovolene zaporny;
    // The lowest 16-bit value: read as unsigned on its way to a wider field, it would turn into
    // 32768.
    zaporny.jina = -32768;
    dovolena.SetFromRadek(zaporny);
    EXPECT_EQ(dovolena.jina, -32768);
    dovolena.Clear();
    EXPECT_EQ(dovolena.letosni, 0);
    EXPECT_EQ(dovolena.kraceno, 0);
    EXPECT_EQ(dovolena.plat_pstup, 0);
}

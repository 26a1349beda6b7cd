#include "payroll/rules/DanZeMzdy.h"

#include <gtest/gtest.h>

TEST(DanZeMzdyTest, AnnualTaxByTheScaleOfTheYear)
{
    struct Case
    {
        qint64 zaklad;
        quint16 rok;
        bool priznak;
        qint64 dan;
    };
    const Case cases[] = {
        {0, 2005, false, 0},
        {-1, 2009, false, 0},
        {121200, 2007, false, 14544},
        // The 19 % part of one crown is cut away.
        {121201, 2007, false, 14544},
        {121300, 2007, false, 14544 + 19},
        // The top 32 % band cuts the base to whole hundreds.
        {331250, 2005, false, 66420},
        {331300, 2005, false, 66420 + 32},
        {1200000, 2000, false, 346860},
        // With the flag the year 2000 takes the scale of 1999 with its 40 % band.
        {1200000, 2000, true, 354540},
        {1200000, 1999, false, 354540},
        {1104000, 1999, false, 316140},
        // Before 1999: 20 % between 91440 and 183000.
        {100000, 1998, false, 13716 + 1712},
        {900000, 1998, false, 230316 + 7740 * 4},
        {109200, 2003, false, 16380},
        {500000, 2009, false, 75000},
        {500000, 2008, false, 75000},
        {500000, 2025, false, 75000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zaklad << " " << c.rok << " " << c.priznak);
        EXPECT_EQ(ComputeDanRocni(c.zaklad, c.rok, c.priznak), c.dan);
    }
}

TEST(DanZeMzdyTest, AdvanceBaseRounding)
{
    struct Case
    {
        qint64 zaklad;
        bool priznak;
        qint64 vysledek;
    };
    const Case cases[] = {
        {10001, true, 200},
        {10000, true, 100},
        {10099, false, 100},
        // A base of 100 crowns or less is rounded up to whole crowns, not cut.
        {6601, true, 67},
        {9901, true, 100},
        {6600, true, 66},
        {6699, false, 66},
        {-250, true, -2},
        {1234567, true, 12400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zaklad << " " << c.priznak);
        EXPECT_EQ(RoundZakladZalohy(c.zaklad, 2009, c.priznak), c.vysledek);
    }
}

TEST(DanZeMzdyTest, MonthlyAdvance)
{
    struct Case
    {
        qint64 zaklad;
        quint16 rok;
        bool nepodepsal;
        qint32 dan;
    };
    const Case cases[] = {
        {1500000, 2009, false, 2250},
        {900000, 2009, false, 1350},
        {1500000, 2009, true, 2250},
        // 66.01 crowns: the base 67 gives 10.05, raised to 11 (a cut base of 66 would give 10).
        {6601, 2008, false, 11},
        {6600, 2008, false, 10},
        {0, 2009, false, 0},
        // 20 % below the not-signed limit of 31000 crowns.
        {2000000, 2007, true, 4000},
        // Above the limit the annual scale of 12 x 31100 applies.
        {3100001, 2007, true, (61212 + (3732 - 3312) * 32) / 12},
        // 12 % of 50 crowns rounded up.
        {5000, 2007, false, 6},
        {5000, 2005, false, 8},
        {2000000, 2005, false, (38220 + 21600 * 25 / 100) / 12},
        // The not-signed limit of 1999 is 25500 crowns.
        {2550000, 1999, true, 5100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zaklad << " " << c.rok << " " << c.nepodepsal);
        EXPECT_EQ(ComputeDanMesicni(c.zaklad, c.rok, c.nepodepsal), c.dan);
    }
}

TEST(DanZeMzdyTest, FlatAdvance)
{
    EXPECT_EQ(ComputeDanZalohyRovna(15000, 2009), 2250);
    EXPECT_EQ(ComputeDanZalohyRovna(15099, 2009), 2250);
    EXPECT_EQ(ComputeDanZalohyRovna(15000, 2007), 0);
    EXPECT_EQ(ComputeDanZalohyRovna(0, 2009), 0);
}

TEST(DanZeMzdyTest, HousingLoanInterestAllowances)
{
    EXPECT_EQ(ComputeOdpocetUrokuRocni(40000000, 6, 2), 75000);
    EXPECT_EQ(ComputeOdpocetUrokuRocni(10000000, 12, 2), 50000);
    EXPECT_EQ(ComputeOdpocetUrokuRocni(0, 12, 1), 0);
    EXPECT_EQ(ComputeOdpocetUrokuRocni(5000000, 13, 1), 0);
    EXPECT_EQ(ComputeOdpocetUrokuRocni(29999950, 12, 0), 300000);
    EXPECT_EQ(ComputeOdpocetUrokuRocni(1234550, 12, 0), 12346);

    EXPECT_EQ(ComputeOdpocetUrokuMesicni(99999999, 12, 1, 2006), 0);
    EXPECT_EQ(ComputeOdpocetUrokuMesicni(99999999, 0, 0, 2010), 0);
    // 120000 crowns over 12 months: 10000 a month.
    EXPECT_EQ(ComputeOdpocetUrokuMesicni(12000000, 12, 1, 2005), 10000);
    // Two persons: 5000 each; the limit 25000 / 2 does not bind.
    EXPECT_EQ(ComputeOdpocetUrokuMesicni(12000000, 12, 2, 2005), 5000);
    EXPECT_EQ(ComputeOdpocetUrokuMesicni(12345600, 12, 1, 2005), 10200);
    EXPECT_EQ(ComputeOdpocetUrokuMesicni(99999999, 1, 1, 2005), 25000);
    EXPECT_EQ(ComputeOdpocetUrokuMesicni(1234599, 5, 0, 2005), 12300);
    EXPECT_EQ(ComputeOdpocetUrokuMesicni(1234599, 13, 1, 2005), 0);
}

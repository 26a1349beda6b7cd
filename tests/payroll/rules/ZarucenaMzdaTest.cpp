/*
 * Checks the guaranteed wage by work group and date, its scaling to a working time, and the yearly
 * levy, each against fixed amounts or the minimum-wage functions. Monthly wages are in crowns,
 * hourly wages and the levy in hundredths of a crown.
 */
#include "payroll/rules/ZarucenaMzda.h"

#include "payroll/core/OdvodOZP.h"
#include "payroll/core/ZakonneHodnoty.h"

#include <gtest/gtest.h>

namespace {

COleDateTime zarucenaDatum(int rok, int mesic, int den)
{
    return COleDateTime(rok, mesic, den, 0, 0, 0);
}

TEST(ZarucenaMzdaTest, LevelsByWorkGroupAndMinimumWageOtherwise)
{
    const COleDateTime d2008 = zarucenaDatum(2008, 6, 1);
    struct Pripad
    {
        quint16 skupina;
        qint32 mesicni;
        qint32 hodinova;
    };
    // 0x0310 is 784 as a whole, yet it gets the amounts of group 15; its low byte is 16.
    const Pripad pripady[] = {{1, 8000, 4810},  {2, 8000, 4810},       {3, 8900, 5310},
                              {8, 10800, 6470}, {0x0310, 16100, 9620}, {15, 16100, 9620}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.skupina);
        EXPECT_EQ(GetZarucenaMzda(p.skupina, d2008), p.mesicni);
        EXPECT_EQ(GetZarucenaMzdaHod(p.skupina, d2008), p.hodinova);
    }
    // Groups outside the levels, here 17 and 0, fall back to the minimum wage.
    EXPECT_EQ(GetZarucenaMzda(17, d2008), GetMinimalniMzda(d2008));
    EXPECT_EQ(GetZarucenaMzda(0, d2008), GetMinimalniMzda(d2008));
    EXPECT_EQ(GetZarucenaMzdaHod(0, d2008), GetMinimalniMzdaHod(d2008));
    const COleDateTime d2006 = zarucenaDatum(2006, 12, 31);
    // At the end of 2006 even group 5 gets only the minimum wage.
    EXPECT_EQ(GetZarucenaMzda(5, d2006), GetMinimalniMzda(d2006));
    EXPECT_EQ(GetMinimalniMzdaDatum(d2008), 8000);
}

TEST(ZarucenaMzdaTest, ScalingToTheWorkingTime)
{
    const COleDateTime d2009 = zarucenaDatum(2009, 3, 1);
    EXPECT_EQ(GetZarucenaMzdaUvazek(3, d2009, 480), 8900);
    EXPECT_EQ(GetZarucenaMzdaUvazek(3, d2009, 450), 9493); // 8900 x 480 / 450 = 9493.33
    // A shorter time raises the amount: 4810 x 480 / 240 = 9620, while 480 leaves it unchanged.
    EXPECT_EQ(GetZarucenaMzdaHodUvazek(1, d2009, 240), 9620);
    EXPECT_EQ(GetMinimalniMzdaHodUvazek(d2009, 480), GetMinimalniMzdaHod(d2009));
    EXPECT_EQ(ScaleRound(5, 1, 2), 3);   // 2.5 away from zero
    EXPECT_EQ(ScaleRound(-5, 1, 2), -3); // -2.5 away from zero
    EXPECT_EQ(ScaleRound(7, 1, 3), 2);
    // A zero divisor gives 0 instead of a division by zero.
    EXPECT_EQ(ScaleRound(100, 480, 0), 0);
}

TEST(ZarucenaMzdaTest, LevyWithTheYearsBase)
{
    EXPECT_EQ(GetOdvodOZPOsoba(2009), GetOdvodOZPOsobaZaklad(2009, 0));
    EXPECT_EQ(GetOdvodOZP(2009, 0), 0);
    // The second argument counts hundredths of a person, so 100 is one whole person.
    EXPECT_EQ(GetOdvodOZP(2009, 100), GetOdvodOZPOsoba(2009));
    EXPECT_EQ(GetOdvodOZP(2009, 150), 8586000); // 1.5 x 57 240.00, whole crowns
}

} // namespace

/*
 * Checks how keys of code, from date, number, kind and to date are ordered and matched, how totals
 * are summed and how the holders reset. Keys come from one helper and go into a std::map, where
 * operator< alone decides what counts as a duplicate, or straight into the match functions, which
 * compare fewer fields. The tests share only constant dates, so they can run in any order.
 */
#include "reports/CAoReldpKlic.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Leaving out the last argument gives a key with an empty to date, which the ordering treats as
// later than a dated one.
CAoReldpKlic reldpKlic(quint8 kod, const COleDateTime& od, quint16 cislo, quint8 druh,
                       const COleDateTime& doDne = InitDatumNull())
{
    CAoReldpKlic k;
    k.kod = kod;
    k.datumOd = od;
    k.cislo = cislo;
    k.druh = druh;
    k.datumDo = doDne;
    return k;
}

const COleDateTime kReldp1Brezen(2009, 3, 1, 0, 0, 0);
const COleDateTime kReldp31Brezen(2009, 3, 31, 0, 0, 0);
const COleDateTime kReldp30Duben(2009, 4, 30, 0, 0, 0);

TEST(CAoReldpKlicTest, KeysDifferingOnlyInTheToDateAreOneMapKey)
{
    std::map<CAoReldpKlic, int> radky;
    radky[reldpKlic(2, kReldp1Brezen, 1, 5, kReldp31Brezen)] = 1;
    // The kind is the same, so this finds the entry made above despite the other to date: 1 + 10 =
    // 11. The map keeps the key inserted first.
    radky[reldpKlic(2, kReldp1Brezen, 1, 5, kReldp30Duben)] += 10;
    ASSERT_EQ(1u, radky.size());
    EXPECT_EQ(11, radky.begin()->second);
    EXPECT_TRUE(reldpKlic(2, kReldp1Brezen, 1, 5, kReldp31Brezen)
                    .IsShodny(reldpKlic(2, kReldp1Brezen, 1, 5)));
    EXPECT_FALSE(reldpKlic(2, kReldp1Brezen, 1, 5).IsShodny(reldpKlic(2, kReldp1Brezen, 1, 6)));
    // Two empty from dates count as equal.
    EXPECT_TRUE(reldpKlic(2, InitDatumNull(), 1, 5).IsShodny(reldpKlic(2, InitDatumNull(), 1, 5)));
}

TEST(CAoReldpKlicTest, OrderByCodeFromDateNumberThenToDate)
{
    // An empty from date sorts after every dated key of the same line code.
    EXPECT_TRUE(reldpKlic(2, kReldp30Duben, 9, 0) < reldpKlic(2, InitDatumNull(), 1, 0));
    // The from date outranks the number: 1 is below 9, yet the key with the empty date is not the
    // smaller one.
    EXPECT_FALSE(reldpKlic(2, InitDatumNull(), 1, 0) < reldpKlic(2, kReldp30Duben, 9, 0));
    EXPECT_TRUE(reldpKlic(1, InitDatumNull(), 1, 0) < reldpKlic(2, kReldp1Brezen, 1, 0));
    EXPECT_TRUE(reldpKlic(2, kReldp1Brezen, 1, 0) < reldpKlic(2, kReldp1Brezen, 2, 0));
    // Different kinds: the earlier to date first, an empty one last.
    EXPECT_TRUE(reldpKlic(2, kReldp1Brezen, 1, 7, kReldp31Brezen) <
                reldpKlic(2, kReldp1Brezen, 1, 5, kReldp30Duben));
    EXPECT_TRUE(reldpKlic(2, kReldp1Brezen, 1, 5, kReldp30Duben) <
                reldpKlic(2, kReldp1Brezen, 1, 7));
    // Different kinds ending the same day stay two keys.
    std::map<CAoReldpKlic, int> radky{{reldpKlic(2, kReldp1Brezen, 1, 5, kReldp31Brezen), 1},
                                      {reldpKlic(2, kReldp1Brezen, 1, 7, kReldp31Brezen), 2}};
    // With equal to dates the kind has to break the tie, or the map would drop the second entry
    // and hold 1.
    EXPECT_EQ(2u, radky.size());
}

TEST(CAoReldpKlicTest, MatchTests)
{
    EXPECT_TRUE(
        IsShodnyKodDruh(reldpKlic(3, kReldp1Brezen, 1, 4), reldpKlic(3, kReldp30Duben, 2, 4)));
    EXPECT_FALSE(
        IsShodnyKodDruh(reldpKlic(3, kReldp1Brezen, 1, 4), reldpKlic(3, kReldp1Brezen, 1, 5)));
    EXPECT_TRUE(
        IsShodnyKodCislo(reldpKlic(3, kReldp1Brezen, 2, 4), reldpKlic(3, kReldp30Duben, 2, 9)));
    EXPECT_FALSE(
        IsShodnyKodCislo(reldpKlic(3, kReldp1Brezen, 2, 4), reldpKlic(3, kReldp1Brezen, 1, 4)));
    EXPECT_TRUE(IsShodnyKodCisloBezDesitek(reldpKlic(102, kReldp1Brezen, 1, 0),
                                           reldpKlic(112, kReldp1Brezen, 1, 0)));
    EXPECT_TRUE(IsShodnyKodCisloBezDesitek(reldpKlic(2, kReldp1Brezen, 1, 0),
                                           reldpKlic(12, kReldp1Brezen, 1, 0)));
    EXPECT_TRUE(IsShodnyKodCisloBezDesitek(reldpKlic(102, kReldp1Brezen, 1, 0),
                                           reldpKlic(102, kReldp1Brezen, 1, 0)));
    // The order of arguments matters and a key need not match itself: 102 matches 112 above, but
    // 112 as the first code does not match 112.
    EXPECT_FALSE(IsShodnyKodCisloBezDesitek(reldpKlic(112, kReldp1Brezen, 1, 0),
                                            reldpKlic(112, kReldp1Brezen, 1, 0)));
    EXPECT_FALSE(IsShodnyKodCisloBezDesitek(reldpKlic(102, kReldp1Brezen, 1, 0),
                                            reldpKlic(112, kReldp1Brezen, 2, 0)));
}

TEST(CAoReldpKlicTest, TotalsAddAndOrTheirFlags)
{
    CAoReldpSoucty a;
    EXPECT_EQ(1, a.priznakB);
    a.soucet1 = 100;
    a.soucet2 = 10;
    // The flag starts at 1 and is ORed, so both operands must be cleared for the sum to keep 0.
    a.priznakB = 0;
    CAoReldpSoucty b;
    b.soucet1 = 5;
    b.soucet3 = 2;
    b.soucet4 = 7;
    b.priznakA = 1;
    b.priznakB = 0;
    a += b;
    EXPECT_EQ(105, a.soucet1);
    EXPECT_EQ(10, a.soucet2);
    EXPECT_EQ(2, a.soucet3);
    EXPECT_EQ(7, a.soucet4);
    EXPECT_EQ(1, a.priznakA);
    EXPECT_EQ(0, a.priznakB);
    // Adding untouched totals leaves the sums alone but brings in their default flag: 0 | 1 = 1.
    a += CAoReldpSoucty();
    EXPECT_EQ(1, a.priznakB);
}

TEST(CAoReldpKlicTest, HoldersClearToTheirDefaults)
{
    CAoReldpRadek<int> radek;
    radek.kod = 4;
    // Set away from its default of 1, so that the reset is visible.
    radek.priznak2 = 0;
    radek.polozky1.push_back(1);
    radek.klic2 = reldpKlic(3, kReldp1Brezen, 1, 1);
    radek.Clear();
    EXPECT_EQ(0, radek.kod);
    EXPECT_EQ(1, radek.priznak2);
    EXPECT_TRUE(radek.polozky1.empty());
    EXPECT_EQ(COleDateTime::null, radek.klic2.datumOd.GetStatus());
    CAoReldpUsek<int> usek;
    usek.priznak1 = 1;
    usek.polozky.push_back(2);
    usek.Clear();
    EXPECT_EQ(0, usek.priznak1);
    EXPECT_TRUE(usek.polozky.empty());
}

} // namespace

// Credited practice carried from one date to another over the employee's relations.

#include "common/DatumInline.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/rules/PraxeNormalizace.h"

#include <gtest/gtest.h>

namespace {

// Takes day, month, year as dates are written in the tests; `InitDatum` expects the reverse order.
COleDateTime praxeDen(int d, int m, int r)
{
    return InitDatum(quint16(r), quint16(m), quint16(d));
}

// A null end stands for a relation that is still open.
CAoPracPomerS praxePomer(const COleDateTime& od, const COleDateTime& do_)
{
    CAoPracPomerS p;
    p.praczac = od;
    p.prackon = do_;
    return p;
}

// Years are taken out of the days at their real length, going back from the period's year: 800
// days in 2010 lose 365 for 2010 and 365 for 2009, which leaves 70 and raises 1 year to 3.
// Negative input becomes 0.
TEST(PraxeNormalizaceTest, WholeYearsHeldInTheDaysBecomeYears)
{
    struct Pripad
    {
        CAoObdobi obdobi;
        int roky;
        int dny;
        int ocekavaneRoky;
        int ocekavaneDny;
    };
    const Pripad pripady[] = {
        {{3, 2010}, 0, 400, 1, 35},  {{1, 2010}, 0, 400, 1, 35}, // January counts from 2009
        {{5, 2012}, 0, 365, 0, 365},                             // 2012 has 366 days
        {{5, 2012}, 2, 366, 3, 0},   {{5, 2010}, -1, -1, 0, 0},
        {{5, 2010}, 1, 800, 3, 70}, // 2010 and 2009 have 365 days each
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.dny);
        // `NormalizePraxe` changes its arguments in place, so it works on copies of the row's
        // values.
        int roky = c.roky;
        int dny = c.dny;
        NormalizePraxe(c.obdobi, roky, dny);
        EXPECT_EQ(roky, c.ocekavaneRoky);
        EXPECT_EQ(dny, c.ocekavaneDny);
    }
}

// The date is the last employed day of the year: the relation's end if it falls in that year,
// otherwise 31 December.
TEST(PraxeStrojTest, PracticeDateOfAYear)
{
    COleDateTime datum;
    CBoMzdyStroj ukonceny;
    ukonceny.InsertPomer(praxePomer(praxeDen(1, 1, 2005), praxeDen(15, 6, 2010)));
    EXPECT_TRUE(ukonceny.GetDatumZapoctuRoku(2010, datum));
    EXPECT_TRUE(IsDatumEqual(datum, praxeDen(15, 6, 2010)));
    EXPECT_FALSE(ukonceny.GetDatumZapoctuRoku(2011, datum));
    // The variable still held 15 June 2010 from the call before, so a failed call has to
    // invalidate it and not merely return false.
    EXPECT_NE(datum.GetStatus(), COleDateTime::valid);
    EXPECT_TRUE(ukonceny.GetDatumZapoctuRoku(2009, datum)); // ends in a later year
    EXPECT_TRUE(IsDatumEqual(datum, praxeDen(31, 12, 2009)));

    CBoMzdyStroj otevreny;
    otevreny.InsertPomer(praxePomer(praxeDen(1, 1, 2005), InitDatumNull()));
    EXPECT_TRUE(otevreny.GetDatumZapoctuRoku(2010, datum));
    EXPECT_TRUE(IsDatumEqual(datum, praxeDen(31, 12, 2010)));
}

// The starting date itself is already credited, so the window begins on the day after it. From 31
// December 2009 that is all of 2010, 365 days, which adds one year and leaves the 100 days as they
// were.
TEST(PraxeStrojTest, CarriedForwardAndBackOverAWholeYear)
{
    CBoMzdyStroj stroj;
    stroj.InsertPomer(praxePomer(praxeDen(1, 1, 2010), praxeDen(31, 12, 2010)));
    int roky = 0;
    int dny = 0;
    stroj.PrenesPraxi(praxeDen(31, 12, 2009), 2, 100, praxeDen(31, 12, 2010), roky, dny);
    EXPECT_EQ(roky, 3);
    EXPECT_EQ(dny, 100);
    // Back from the end of 2010 to 30 June takes 1.7. to 31.12.2010 (184 days) away.
    stroj.PrenesPraxi(praxeDen(31, 12, 2010), 3, 100, praxeDen(30, 6, 2010), roky, dny);
    EXPECT_EQ(roky, 2);
    // 100 - 184 is -84, so one year is broken up: 365 - 84 = 281 days, with 2 years left.
    EXPECT_EQ(dny, 281);
    // Equal dates: unchanged and not normalised.
    stroj.PrenesPraxi(praxeDen(30, 6, 2010), 1, 500, praxeDen(30, 6, 2010), roky, dny);
    EXPECT_EQ(roky, 1);
    EXPECT_EQ(dny, 500);
}

// One relation ends before the window and the other starts after it, so no span is found and the
// carried practice comes out as it went in.
TEST(PraxeStrojTest, RelationsOutsideTheWindowDoNotCount)
{
    CBoMzdyStroj stroj;
    stroj.InsertPomer(praxePomer(praxeDen(1, 1, 2005), praxeDen(31, 12, 2008)));
    stroj.InsertPomer(praxePomer(praxeDen(1, 2, 2011), InitDatumNull()));
    COleDateTime od;
    COleDateTime do_;
    EXPECT_FALSE(
        stroj.NajdiIntervalZamestnani(praxeDen(1, 1, 2010), praxeDen(31, 12, 2010), od, do_));
    int roky = 0;
    int dny = 0;
    stroj.PrenesPraxi(praxeDen(31, 12, 2009), 4, 10, praxeDen(31, 12, 2010), roky, dny);
    EXPECT_EQ(roky, 4);
    EXPECT_EQ(dny, 10);
}

TEST(PraxeStrojTest, SpanIsClippedToTheWindowAndJoinsAdjacentRelations)
{
    CBoMzdyStroj stroj;
    stroj.InsertPomer(praxePomer(praxeDen(1, 1, 2005), praxeDen(14, 3, 2010)));
    stroj.InsertPomer(praxePomer(praxeDen(15, 3, 2010), praxeDen(30, 4, 2010)));
    CAoPracPomerS preskoceny = praxePomer(praxeDen(1, 5, 2010), InitDatumNull());
    // With the last argument true, this flag takes the relation out of the search, so the span
    // ends with the second relation on 30 April.
    preskoceny.flg_dovolena = 0x01;
    stroj.InsertPomer(preskoceny);
    COleDateTime od;
    COleDateTime do_;
    ASSERT_TRUE(
        stroj.NajdiIntervalZamestnani(praxeDen(1, 1, 2010), praxeDen(31, 12, 2010), od, do_, true));
    // The first relation began in 2005 but is cut to the window's start. 14 and 15 March are
    // consecutive days, so the two relations form one span.
    EXPECT_TRUE(IsDatumEqual(od, praxeDen(1, 1, 2010)));
    EXPECT_TRUE(IsDatumEqual(do_, praxeDen(30, 4, 2010)));
    // Without skipping, the open-ended third relation carries the span to the window's end.
    ASSERT_TRUE(
        stroj.NajdiIntervalZamestnani(praxeDen(1, 1, 2010), praxeDen(31, 12, 2010), od, do_));
    EXPECT_TRUE(IsDatumEqual(do_, praxeDen(31, 12, 2010)));
}

// Two relations with half a year between them: the months without employment are no
// practice. Counting the whole span from the first start to the last end would credit a
// full year.
TEST(PraxeStrojTest, GapBetweenRelationsIsNotCounted)
{
    CBoMzdyStroj stroj;
    stroj.InsertPomer(praxePomer(praxeDen(1, 1, 2010), praxeDen(31, 3, 2010)));
    stroj.InsertPomer(praxePomer(praxeDen(1, 10, 2010), praxeDen(31, 12, 2010)));

    COleDateTime od;
    COleDateTime do_;
    // Only the first unbroken span is returned. The carrying of practice must therefore go on
    // searching after 31 March to reach the second relation.
    ASSERT_TRUE(
        stroj.NajdiIntervalZamestnani(praxeDen(1, 1, 2010), praxeDen(31, 12, 2010), od, do_));
    EXPECT_TRUE(IsDatumEqual(od, praxeDen(1, 1, 2010)));
    EXPECT_TRUE(IsDatumEqual(do_, praxeDen(31, 3, 2010)));

    int roky = 0;
    int dny = 0;
    stroj.PrenesPraxi(praxeDen(31, 12, 2009), 0, 0, praxeDen(31, 12, 2010), roky, dny);
    EXPECT_EQ(roky, 0);
    // January to March has 31 + 28 + 31 = 90 days and October to December 31 + 30 + 31 = 92. The
    // sum, 182, is below a year's length, so it stays in days.
    EXPECT_EQ(dny, 90 + 92);
    // Back again, both spans are taken away.
    int zpetRoky = 0;
    int zpetDny = 0;
    stroj.PrenesPraxi(praxeDen(31, 12, 2010), roky, dny, praxeDen(31, 12, 2009), zpetRoky, zpetDny);
    EXPECT_EQ(zpetRoky, 0);
    EXPECT_EQ(zpetDny, 0);
}

} // namespace

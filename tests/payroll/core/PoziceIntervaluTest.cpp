/*
 * Checks functions that place a date, a span or a month against an interval and answer with small
 * integer codes. Negative codes mean lying outside and the others a touch or an overlap, but the
 * numbers differ from one family of functions to the next, so a code has to be read with the
 * function that gave it. An empty date stands for an open bound. The later tests cover the
 * counting built on dates: span ends, years and days, practice from the age of 18, and bringing
 * years and days into range.
 */
#include "payroll/core/PoziceIntervalu.h"

#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <gtest/gtest.h>

namespace {

// Takes year, month, day, whereas CAoObdobi in these tests takes the month first.
COleDateTime piDen(int rok, int mesic, int den)
{
    return InitDatum(quint16(rok), quint16(mesic), quint16(den));
}

const COleDateTime piPrazdne = InitDatumNull();

} // namespace

TEST(PoziceIntervaluTest, DateCodes)
{
    const COleDateTime od = piDen(2009, 4, 1);
    const COleDateTime do_ = piDen(2009, 4, 30);
    struct Case
    {
        COleDateTime datum;
        int kod;
    };
    // The day right next to the interval has its own code: -1 just before and -2 just after,
    // against -3 and -4 further away. On the first day the code is 1, on the last 2, in between 0.
    const Case cases[] = {
        {piDen(2009, 3, 31), -1}, {piDen(2009, 3, 30), -3}, {piDen(2009, 5, 1), -2},
        {piDen(2009, 5, 2), -4},  {piDen(2009, 4, 1), 1},   {piDen(2009, 4, 30), 2},
        {piDen(2009, 4, 15), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GetDatumInt(c.datum));
        EXPECT_EQ(GetPoziceDatumu(c.datum, od, do_), c.kod);
        EXPECT_EQ(GetPoziceDatumuIntervalu(c.datum, od, do_), c.kod);
    }
    // In a one-day interval the date is first and last day at once, and 1 + 2 gives 3.
    EXPECT_EQ(GetPoziceDatumu(od, od, od), 3);

    // Open bounds.
    EXPECT_EQ(GetPoziceDatumuIntervalu(piDen(2030, 1, 1), piPrazdne, piPrazdne), 0);
    // A missing bound is never reached or touched, so even a distant date counts as inside with 0.
    EXPECT_EQ(GetPoziceDatumuIntervalu(piDen(1930, 1, 1), piPrazdne, piPrazdne), 0);
    EXPECT_EQ(GetPoziceDatumuIntervalu(piDen(2030, 1, 1), od, piPrazdne), 0);
    EXPECT_EQ(GetPoziceDatumuIntervalu(od, od, piPrazdne), 1);
    EXPECT_EQ(GetPoziceDatumuIntervalu(piDen(2009, 3, 31), od, piPrazdne), -1);
    EXPECT_EQ(GetPoziceDatumuIntervalu(do_, piPrazdne, do_), 2);
    EXPECT_EQ(GetPoziceDatumuIntervalu(piDen(2009, 5, 2), piPrazdne, do_), -4);
    EXPECT_EQ(GetPoziceDatumuIntervalu(piDen(1990, 5, 2), piPrazdne, do_), 0);

    // An empty date as the start or the end of a span.
    EXPECT_EQ(GetPoziceZacatku(piPrazdne, piPrazdne, do_), 1);
    // An empty start lies before any real start, hence -3, and matches only an empty one. An empty
    // end likewise lies after a real end, with -4.
    EXPECT_EQ(GetPoziceZacatku(piPrazdne, od, do_), -3);
    EXPECT_EQ(GetPoziceKonce(piPrazdne, od, piPrazdne), 2);
    EXPECT_EQ(GetPoziceKonce(piPrazdne, od, do_), -4);
    EXPECT_EQ(GetPoziceKonce(do_, od, do_), 2);
}

TEST(PoziceIntervaluTest, SpanCodes)
{
    const COleDateTime od = piDen(2009, 4, 1);
    const COleDateTime do_ = piDen(2009, 4, 30);
    struct Case
    {
        COleDateTime prvni, posledni;
        int kod;
    };
    // 0 is the same span, 1 lies inside, 2 covers the interval from its first day or earlier to
    // past its end. 3 reaches in from before and 4 runs out past the end; 5 ends on the first day
    // and 6 begins on the last. The negative codes are those of the dates, taken from the span's
    // nearer end.
    const Case cases[] = {
        {piDen(2009, 4, 5), piDen(2009, 4, 10), 1},  {piDen(2009, 4, 1), piDen(2009, 4, 30), 0},
        {piDen(2009, 3, 25), piDen(2009, 4, 5), 3},  {piDen(2009, 3, 1), piDen(2009, 3, 31), -1},
        {piDen(2009, 3, 1), piDen(2009, 3, 20), -3}, {piDen(2009, 5, 1), piDen(2009, 5, 20), -2},
        {piDen(2009, 5, 2), piDen(2009, 5, 20), -4}, {piDen(2009, 4, 1), piDen(2009, 4, 1), 5},
        {piDen(2009, 3, 1), piDen(2009, 4, 1), 5},   {piDen(2009, 4, 1), piDen(2009, 5, 10), 2},
        {piDen(2009, 3, 1), piDen(2009, 5, 10), 2},  {piDen(2009, 4, 30), piDen(2009, 5, 10), 6},
        {piDen(2009, 4, 10), piDen(2009, 5, 10), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << GetDatumInt(c.prvni) << "-" << GetDatumInt(c.posledni));
        EXPECT_EQ(GetPoziceUseku(c.prvni, c.posledni, od, do_), c.kod);
    }
    // With a one-day interval several codes would fit, so the order of the tests counts: an equal
    // span is 0 and not 5, and one that starts there and runs on is 6 and not 2.
    EXPECT_EQ(GetPoziceUseku(od, od, od, od), 0);
    EXPECT_EQ(GetPoziceUseku(od, piDen(2009, 4, 9), od, od), 6);
    // An open span against an open interval is the interval itself.
    EXPECT_EQ(GetPoziceUsekuPrazdne(piPrazdne, piPrazdne, piPrazdne, piPrazdne), 0);
    EXPECT_EQ(GetPoziceUsekuPrazdne(piPrazdne, piDen(2009, 4, 10), od, do_), 3);

    // Against an absence record's own dates; the negative span codes come wrapped into a byte.
    CBoNeprS absence;
    absence.zacatek = od;
    absence.konec = do_;
    EXPECT_EQ(GetPoziceDatumuZaznamu(piDen(2009, 3, 31), absence), -1);
    EXPECT_EQ(GetPoziceDatumuZaznamu(do_, absence), 2);
    EXPECT_EQ(GetPoziceUsekuZaznamu(piDen(2009, 4, 5), piDen(2009, 4, 10), absence), 1);
    // 256 - 4 = 252, and below 256 - 1 = 255. A comparison with a negative code would never match
    // here, though the date function above does return -1.
    EXPECT_EQ(GetPoziceUsekuZaznamu(piDen(2009, 5, 2), piDen(2009, 5, 20), absence), 252);
    EXPECT_EQ(GetPoziceUsekuZaznamu(piDen(2009, 3, 1), piDen(2009, 3, 31), absence), 255);
}

TEST(PoziceIntervaluTest, MonthCodes)
{
    const CAoObdobi kveten(5, 2009);
    // Here the code tells how the span lies in the month: 1 starts within it, 2 ends within it, 3
    // does both, 0 covers it. With -1 the span is over before the month, with -2 it begins later.
    EXPECT_EQ(CompareDatumInterval(kveten, piDen(2009, 5, 15), piPrazdne), 1);
    EXPECT_EQ(CompareDatumInterval(kveten, piDen(2008, 1, 1), piDen(2009, 4, 30)), -1);
    EXPECT_EQ(CompareDatumInterval(kveten, piDen(2008, 1, 1), piDen(2009, 5, 20)), 2);
    EXPECT_EQ(CompareDatumInterval(kveten, piDen(2009, 5, 2), piDen(2009, 5, 20)), 3);
    EXPECT_EQ(CompareDatumInterval(kveten, piDen(2009, 6, 1), piPrazdne), -2);
    EXPECT_EQ(CompareDatumInterval(kveten, piDen(2009, 1, 1), piDen(2009, 6, 1)), 0);
    EXPECT_EQ(CompareDatumInterval(kveten, piPrazdne, piPrazdne), 0);

    const COleDateTime d = piDen(2009, 5, 10);
    // The signs run the other way than in GetPoziceDatumu: -1 means the span ended before the
    // date, -2 that it has not yet begun.
    EXPECT_EQ(GetPoziceDatumuVPomeru(d, piDen(2009, 1, 1), piDen(2009, 5, 9)), -1);
    EXPECT_EQ(GetPoziceDatumuVPomeru(d, piDen(2009, 1, 1), d), 2);
    EXPECT_EQ(GetPoziceDatumuVPomeru(d, d, d), 3);
    EXPECT_EQ(GetPoziceDatumuVPomeru(d, d, piPrazdne), 1);
    EXPECT_EQ(GetPoziceDatumuVPomeru(d, piDen(2009, 5, 11), piPrazdne), -2);
    EXPECT_EQ(GetPoziceDatumuVPomeru(d, piPrazdne, piPrazdne), 0);
}

TEST(PoziceIntervaluTest, MergingPositions)
{
    struct Case
    {
        int t, k, vysledek;
    };
    // Equal codes stay. Of two codes that are not negative the smaller wins, as 4 over 7, except
    // that 1 and 2 together make 0. A negative code yields to one that is not, and -1 with -2
    // makes -3. The order of the arguments does not matter for the pairs tried both ways.
    const Case cases[] = {
        {2, 1, 0},  {1, 2, 0}, {3, 1, 1}, {-1, -2, -3}, {-2, -1, -3}, {0, -2, 0},
        {-1, 3, 3}, {2, 3, 2}, {5, 0, 0}, {4, 7, 4},    {-2, -2, -2}, {1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " " << c.k);
        EXPECT_EQ(SloucitPozice(c.t, c.k), c.vysledek);
    }
}

TEST(PoziceIntervaluTest, SpanEndSlotsAndMonthsBefore)
{
    const COleDateTime d = piDen(2009, 5, 10);
    // The starting day counts as the first: 3 days from 10 May end on the 12th, and -3 days reach
    // back to the 8th. A count of 0 gives a null date.
    EXPECT_TRUE(IsDatumEqual(GetKonecUseku(d, 3, piPrazdne), piDen(2009, 5, 12)));
    EXPECT_TRUE(IsDatumEqual(GetKonecUseku(d, -3, piPrazdne), piDen(2009, 5, 8)));
    EXPECT_EQ(GetKonecUseku(d, 0, piPrazdne).GetStatus(), COleDateTime::null);
    // 30 days would end on 8 June, so the limit 31 May applies; backwards, 11 April is held at 1
    // May. A limit that is not reached changes nothing.
    EXPECT_TRUE(IsDatumEqual(GetKonecUseku(d, 30, piDen(2009, 5, 31)), piDen(2009, 5, 31)));
    EXPECT_TRUE(IsDatumEqual(GetKonecUseku(d, -30, piDen(2009, 5, 1)), piDen(2009, 5, 1)));
    EXPECT_TRUE(IsDatumEqual(GetKonecUseku(d, 3, piDen(2009, 5, 31)), piDen(2009, 5, 12)));

    EXPECT_TRUE(IsStejnyMesic(piDen(2009, 5, 1), piDen(2009, 5, 31)));
    EXPECT_FALSE(IsStejnyMesic(piDen(2009, 5, 1), piDen(2010, 5, 1)));

    qint32 p = -1;
    qint32 r = 7;
    // Different dates: no slot is returned and both values stay.
    EXPECT_EQ(PosunSlot(d, p, piDen(2009, 5, 11), r), nullptr);
    EXPECT_EQ(p, -1);
    // Equal dates with p free (-1): the 7 moves from r to p, and r is returned as the slot now
    // free. Once p is taken, the next call returns p instead.
    EXPECT_EQ(PosunSlot(d, p, d, r), &r);
    EXPECT_EQ(p, 7);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(PosunSlot(d, p, d, r), &p);

    EXPECT_EQ(GetPocetMesicuPred(false, CAoObdobi(5, 2009), 2009), 12);
    // January to April, the four months before May; a year other than the month's own gives 0.
    // Without the flag it is the full 12.
    EXPECT_EQ(GetPocetMesicuPred(true, CAoObdobi(5, 2009), 2009), 4);
    EXPECT_EQ(GetPocetMesicuPred(true, CAoObdobi(5, 2009), 2008), 0);
}

TEST(PoziceIntervaluTest, SpansInYearsAndDays)
{
    struct Case
    {
        COleDateTime od, do_;
        int roky, dny;
    };
    // Both end days count, so a calendar year is exactly 1 year and 0 days and a single day is 0
    // and 1. In the row from 1992, 17 years reach 10 June 2009, and from that day to 31 December
    // there are 205 days.
    const Case cases[] = {
        {piDen(2009, 1, 1), piDen(2009, 12, 31), 1, 0},
        {piDen(2008, 1, 1), piDen(2008, 12, 31), 1, 0},
        {piDen(2000, 3, 15), piDen(2001, 3, 14), 1, 0},
        // 29 February has its anniversary on 1 March.
        {piDen(2000, 2, 29), piDen(2001, 2, 28), 1, 0},
        {piDen(2000, 2, 29), piDen(2001, 3, 10), 1, 10},
        {piDen(2009, 5, 10), piDen(2009, 5, 10), 0, 1},
        {piDen(1992, 6, 10), piDen(2009, 12, 31), 17, 205},
        // Anniversary not yet reached: a year less, the days counted from the last one.
        {piDen(2005, 10, 1), piDen(2009, 5, 10), 3, 222},
        {piDen(2009, 5, 11), piDen(2009, 5, 10), 0, 0},
        {piPrazdne, piDen(2009, 5, 10), 0, 0},
        {piDen(2009, 5, 11), piPrazdne, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << GetDatumInt(c.od) << "-" << GetDatumInt(c.do_));
        // Values no span can give, so the rows expecting 0 and 0 prove that both results are
        // written for reversed and empty dates too.
        int roky = -9;
        int dny = -9;
        GetRokyADny(c.od, c.do_, roky, dny);
        EXPECT_EQ(roky, c.roky);
        EXPECT_EQ(dny, c.dny);
    }
}

TEST(PoziceIntervaluTest, PracticeFrom18AgeAndNormalising)
{
    int roky = -1;
    int dny = -1;
    // Turns 18 only on 10 June 2010, after the end date, so there is no practice yet.
    GetPraxeOd18(piDen(1992, 6, 10), piDen(2009, 12, 31), roky, dny);
    EXPECT_EQ(roky, 0);
    EXPECT_EQ(dny, 0);
    // Counted from 10 June 1998: 11 years to 10 June 2009 and 205 days to the end of the year.
    GetPraxeOd18(piDen(1980, 6, 10), piDen(2009, 12, 31), roky, dny);
    EXPECT_EQ(roky, 11);
    EXPECT_EQ(dny, 205);
    // Born 10 June 1980 (birth number 800610/xxxx).
    GetPraxeOd18RC(u"8006100005", piDen(2009, 12, 31), roky, dny);
    EXPECT_EQ(roky, 11);
    EXPECT_EQ(dny, 205);

    // On the birthday itself the age is still 29; the year is added the day after.
    EXPECT_EQ(GetVekVRocich(piDen(1980, 5, 10), piDen(2010, 5, 10)), 29);
    EXPECT_EQ(GetVekVRocich(piDen(1980, 5, 10), piDen(2010, 5, 11)), 30);
    EXPECT_EQ(GetVekVRocich(piDen(1980, 5, 10), piDen(2010, 4, 30)), 29);

    roky = 2;
    dny = 400;
    // 400 - 365 = 35 days, and one year more.
    NormalizovatRokyADny(piDen(2009, 6, 15), roky, dny);
    EXPECT_EQ(roky, 3);
    EXPECT_EQ(dny, 35);
    // Counted back from January 2009 the year is 2008 with 366 days.
    roky = 0;
    dny = 400;
    NormalizovatRokyADny(piDen(2009, 1, 15), roky, dny);
    EXPECT_EQ(roky, 1);
    EXPECT_EQ(dny, 34);
    roky = 1;
    dny = -10;
    // A year is borrowed for the negative days: 365 - 10 = 355. With no year to borrow, as in the
    // next case, both become 0.
    NormalizovatRokyADny(piDen(2009, 6, 15), roky, dny);
    EXPECT_EQ(roky, 0);
    EXPECT_EQ(dny, 355);
    roky = 0;
    dny = -10;
    NormalizovatRokyADny(piDen(2009, 6, 15), roky, dny);
    EXPECT_EQ(roky, 0);
    EXPECT_EQ(dny, 0);

    // Adding a span and taking one away.
    roky = 1;
    dny = 10;
    PricistRokyADny(roky, dny, piDen(2009, 1, 1), piDen(2009, 1, 20));
    EXPECT_EQ(roky, 1);
    EXPECT_EQ(dny, 30);
    // Dates in reverse order subtract: the 20 days added above come off again, 30 - 20 = 10.
    // GetRokyADny would give 0 for such a span.
    PricistRokyADny(roky, dny, piDen(2009, 1, 20), piDen(2009, 1, 1));
    EXPECT_EQ(roky, 1);
    EXPECT_EQ(dny, 10);
}

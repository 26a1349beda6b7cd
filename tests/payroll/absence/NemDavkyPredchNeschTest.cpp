/*
 * Checks how absence records are turned into the list of earlier incapacities before a new case.
 * SpoctiPredchoziNeschopnosti walks the records from the latest start back, drops codes that are
 * no incapacity, joins records that adjoin or overlap, and counts days in a window of 380 days
 * ending on the day before the case. CAoPredchNesch is one entry of that list, and its Sluc is
 * tested separately.
 */
#include "payroll/absence/NemDavkyPredchNesch.h"

#include "common/CAoPracNepritS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <gtest/gtest.h>

namespace {

CAoPracNepritS predchNeschZaznam(quint16 kod, const COleDateTime& od, const COleDateTime& doDne,
                                 quint16 pomer = 1)
{
    CAoPracNepritS z;
    z.kod = kod;
    z.cislo_pp = pomer;
    z.zacat = od;
    z.SetKonec(doDne, 0);
    return z;
}

// Takes day, month, year as dates are written in Czech; InitDatum wants them the other way round.
COleDateTime predchNeschDen(int d, int m, int r)
{
    return InitDatum(quint16(r), quint16(m), quint16(d));
}

// Puts the code into the text, so a test can see that the name came from this callback and was
// asked for with the right code.
QString predchNeschNazev(quint16 kod)
{
    return QStringLiteral("kód %1").arg(kod);
}

} // namespace

TEST(NemDavkyPredchNeschTest, LongSicknessIsCutToTheLast380Days)
{
    // A sickness from 1 January 2009 to 10 February 2010, kept as one record per month.
    std::vector<CAoPracNepritS> zaznamy;
    // GetRozdilDnu is positive when its first date is the later one, so the loop runs while the
    // month's start is not past 10 February 2010.
    for (COleDateTime od = predchNeschDen(1, 1, 2009);
         GetRozdilDnu(od, predchNeschDen(10, 2, 2010)) <= 0;) {
        COleDateTime konec = InitDatum(quint16(od.GetYear()), quint16(od.GetMonth()),
                                       quint16(GetPocetDnuMesice(od.GetYear(), od.GetMonth())));
        // February's last day, the 28th, would overshoot the end of the sickness, so the last
        // record is cut to the 10th.
        if (GetRozdilDnu(konec, predchNeschDen(10, 2, 2010)) > 0)
            konec = predchNeschDen(10, 2, 2010);
        zaznamy.push_back(predchNeschZaznam(2400, od, konec));
        od = PlusDny(konec, 1);
    }
    // Twelve months of 2009 plus January and the start of February 2010.
    ASSERT_EQ(zaznamy.size(), 14u);
    // The claim's own case, from 2 March 2010, is not an earlier incapacity.
    zaznamy.push_back(
        predchNeschZaznam(2400, predchNeschDen(2, 3, 2010), predchNeschDen(31, 3, 2010)));

    const auto seznam = SpoctiPredchoziNeschopnosti(zaznamy, predchNeschDen(1, 3, 2010),
                                                    predchNeschDen(2, 3, 2010), predchNeschNazev);
    ASSERT_EQ(seznam.size(), 1u);
    EXPECT_EQ(seznam[0].kod, 2400);
    EXPECT_EQ(seznam[0].nazev, QStringLiteral("kód 2400"));
    // The window includes its last day, 1 March 2010, so its first day lies 379 days earlier, on
    // 15 February 2009. From there to 10 February 2010 are 361 days, both ends counted.
    EXPECT_TRUE(IsDatumEqual(seznam[0].od, predchNeschDen(15, 2, 2009)));
    EXPECT_TRUE(IsDatumEqual(seznam[0].doDne, predchNeschDen(10, 2, 2010)));
    EXPECT_EQ(seznam[0].dny, 361);
}

TEST(NemDavkyPredchNeschTest, RunsLatestFirstOnlyIncapacityCodes)
{
    const std::vector<CAoPracNepritS> zaznamy = {
        predchNeschZaznam(2400, predchNeschDen(1, 6, 2009), predchNeschDen(10, 6, 2009)),
        predchNeschZaznam(2001, predchNeschDen(15, 7, 2009), predchNeschDen(20, 7, 2009)),
        // Two records of one case overlapping: the earlier contains the later one's start.
        predchNeschZaznam(2401, predchNeschDen(5, 1, 2010), predchNeschDen(12, 1, 2010)),
        predchNeschZaznam(2401, predchNeschDen(10, 1, 2010), predchNeschDen(20, 1, 2010)),
    };
    const auto seznam = SpoctiPredchoziNeschopnosti(zaznamy, predchNeschDen(1, 3, 2010),
                                                    predchNeschDen(2, 3, 2010), nullptr);
    ASSERT_EQ(seznam.size(), 2u);
    EXPECT_EQ(seznam[0].kod, 2401);
    EXPECT_TRUE(IsDatumEqual(seznam[0].od, predchNeschDen(5, 1, 2010)));
    EXPECT_TRUE(IsDatumEqual(seznam[0].doDne, predchNeschDen(20, 1, 2010)));
    // 5 to 20 January is 16 days. Added separately the two records would give 8 + 11 = 19, so the
    // three shared days, 10 to 12, count once.
    EXPECT_EQ(seznam[0].dny, 16);
    EXPECT_EQ(seznam[1].kod, 2400);
    EXPECT_EQ(seznam[1].dny, 10);
    // Without a naming callback the entry is still made, just with an empty name.
    EXPECT_TRUE(seznam[1].nazev.isEmpty());
}

TEST(NemDavkyPredchNeschTest, OldRecordsEndTheWalk)
{
    const COleDateTime q = predchNeschDen(1, 3, 2010);
    // Ending 380 days before the day before the case: still walked, but no day of it counts.
    const std::vector<CAoPracNepritS> naHranici = {
        predchNeschZaznam(2400, PlusDny(q, -390), PlusDny(q, -380)),
    };
    EXPECT_TRUE(SpoctiPredchoziNeschopnosti(naHranici, q, PlusDny(q, 1), nullptr).empty());

    // One day later, its last day counts.
    const std::vector<CAoPracNepritS> posledniDen = {
        predchNeschZaznam(2400, PlusDny(q, -390), PlusDny(q, -379)),
    };
    const auto jeden = SpoctiPredchoziNeschopnosti(posledniDen, q, PlusDny(q, 1), nullptr);
    ASSERT_EQ(jeden.size(), 1u);
    EXPECT_EQ(jeden[0].dny, 1);

    // A record ending more than 380 days before stops the walk: the older-started record whose
    // end would still count is not reached.
    const std::vector<CAoPracNepritS> zastaveni = {
        predchNeschZaznam(2400, predchNeschDen(1, 12, 2008), predchNeschDen(28, 2, 2009), 2),
        predchNeschZaznam(2400, predchNeschDen(1, 1, 2009), predchNeschDen(10, 1, 2009)),
    };
    // The record from 1 January 2009 starts later and is met first. It ends on 10 January, before
    // 14 February 2009, which is 380 days before q, and so ends the walk. The other one ends on 28
    // February 2009, inside the window. The stop applies across relations: the two records belong
    // to relations 2 and 1.
    EXPECT_TRUE(SpoctiPredchoziNeschopnosti(zastaveni, q, PlusDny(q, 1), nullptr).empty());
}

TEST(NemDavkyPredchNeschTest, MergingKeepsTheWidestSpan)
{
    CAoPredchNesch a(
        predchNeschZaznam(2400, predchNeschDen(10, 1, 2010), predchNeschDen(20, 1, 2010)),
        QStringLiteral("Nemoc"));
    EXPECT_EQ(a.dny, 11);
    const CAoPredchNesch b(
        predchNeschZaznam(2401, predchNeschDen(5, 1, 2010), predchNeschDen(12, 1, 2010)),
        QStringLiteral("Úraz"));
    // Merged on a copy, because a is needed with its own 11 days further down.
    CAoPredchNesch ab = a;
    ab.Sluc(b);
    // Neither code nor name can stand for both parts when they differ, so they become 0 and empty.
    EXPECT_EQ(ab.kod, 0);
    EXPECT_TRUE(ab.nazev.isEmpty());
    EXPECT_TRUE(IsDatumEqual(ab.od, predchNeschDen(5, 1, 2010)));
    EXPECT_TRUE(IsDatumEqual(ab.doDne, predchNeschDen(20, 1, 2010)));
    // Sluc adds the day counts as they are: 19, although the merged span has 16 days. Days shared
    // by two records have to be removed before it is called.
    EXPECT_EQ(ab.dny, 11 + 8);

    // An empty start is the earliest, an empty end the latest.
    CAoPredchNesch prazdny;
    prazdny.dny = 2;
    a.Sluc(prazdny);
    EXPECT_FALSE(a.od.GetStatus() == COleDateTime::valid);
    EXPECT_FALSE(a.doDne.GetStatus() == COleDateTime::valid);
    // 11 + 2: the count comes from the two counters, so it stays usable when the dates are empty.
    EXPECT_EQ(a.dny, 13);
}

/*
 * Checks a fee scale that is looked up in two steps: the date selects an entry, then the amount
 * selects a fee within it. An entry is known by its start date and can hold thresholds, a step
 * rule for amounts beyond them, or both. AddHranice and SetDalsi fill the same entry when they are
 * given the same start.
 */
#include "common/CBoPoplatky.h"

#include "platform/COleDateTimeInline.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

COleDateTime DenPoplatku(int rok, int mesic, int den)
{
    return COleDateTime(rok, mesic, den, 0, 0, 0);
}

// The null status, not a particular date, is what marks an entry as open-ended.
COleDateTime NullPoplatku()
{
    COleDateTime datum;
    datum.SetStatus(COleDateTime::null);
    return datum;
}

// Thresholds 1000 -> 5 and 5000 -> 10, optionally a step rule of 1000 -> 3, from 2010.
CBoPoplatky StupnicePoplatku(bool sDalsim)
{
    CBoPoplatky p;
    const COleDateTime od = DenPoplatku(2010, 1, 1);
    if (sDalsim)
        p.SetDalsi(od, NullPoplatku(), 1000, 3);
    // The higher threshold goes in first, so the lookup cannot depend on the order of the calls.
    p.AddHranice(od, NullPoplatku(), 5000, 10);
    p.AddHranice(od, NullPoplatku(), 1000, 5);
    return p;
}

} // namespace

TEST(CBoPoplatkyTest, FeeByAmountWithBandsAndSteps)
{
    const CBoPoplatky sDalsim = StupnicePoplatku(true);
    const CBoPoplatky bezDalsiho = StupnicePoplatku(false);
    const COleDateTime datum = DenPoplatku(2010, 6, 1);
    // amount, fee with the step rule, fee without it
    const std::vector<std::tuple<qint32, qint32, qint32>> cases = {
        {-50, 5, 5},    {0, 5, 5},      {1000, 5, 5},   {1001, 10, 10},     {5000, 10, 10},
        {5001, 13, 10}, {7000, 16, 10}, {7001, 19, 10}, {999999, 2995, 10},
    };
    // A threshold belongs to its own band: 1000 costs 5 and 1001 costs 10. Beyond the last one
    // each started step adds 3, so 7001 is 2001 over, three steps, 10 + 9 = 19, and 999999 makes
    // 995 steps, 10 + 2985 = 2995. Without the step rule the last fee, 10, stays.
    for (const auto& [castka, s, bez] : cases) {
        EXPECT_EQ(sDalsim.GetPoplatek(datum, castka), s) << castka;
        EXPECT_EQ(bezDalsiho.GetPoplatek(datum, castka), bez) << castka;
    }
}

TEST(CBoPoplatkyTest, OnlyAStepRuleChargesEveryStartedStep)
{
    CBoPoplatky p;
    // With no threshold the steps count from zero, so 2001 starts a third step and costs 6. Zero
    // and negative amounts start none and cost nothing, unlike in a scale with thresholds, where
    // -50 pays the first band.
    p.SetDalsi(DenPoplatku(2010, 1, 1), NullPoplatku(), 1000, 2);
    const COleDateTime datum = DenPoplatku(2010, 1, 1);
    EXPECT_EQ(p.GetPoplatek(datum, 0), 0);
    EXPECT_EQ(p.GetPoplatek(datum, 1), 2);
    EXPECT_EQ(p.GetPoplatek(datum, 2000), 4);
    EXPECT_EQ(p.GetPoplatek(datum, 2001), 6);
    EXPECT_EQ(p.GetPoplatek(datum, -5), 0);
}

TEST(CBoPoplatkyTest, AnEmptyEntryAndAnEmptyScaleCostNothing)
{
    CBoPoplatky p;
    EXPECT_EQ(p.GetPoplatek(DenPoplatku(2010, 1, 1), 500), 0);
    CAoPoplatekObdobi prazdne;
    EXPECT_EQ(prazdne.GetPoplatek(500), 0);
    EXPECT_EQ(prazdne.platnost_do.GetStatus(), COleDateTime::null);
}

TEST(CBoPoplatkyTest, ValidityOfTheEntries)
{
    CBoPoplatky uzavrena;
    uzavrena.AddHranice(DenPoplatku(2010, 1, 1), DenPoplatku(2010, 12, 31), 1000, 7);
    // Both end dates belong to the validity; the day before and the day after cost 0.
    EXPECT_EQ(uzavrena.GetPoplatek(DenPoplatku(2009, 12, 31), 10), 0);
    EXPECT_EQ(uzavrena.GetPoplatek(DenPoplatku(2010, 1, 1), 10), 7);
    EXPECT_EQ(uzavrena.GetPoplatek(DenPoplatku(2010, 12, 31), 10), 7);
    EXPECT_EQ(uzavrena.GetPoplatek(DenPoplatku(2011, 1, 1), 10), 0);

    CBoPoplatky otevrena;
    otevrena.AddHranice(DenPoplatku(2010, 1, 1), NullPoplatku(), 1000, 7);
    EXPECT_EQ(otevrena.GetPoplatek(DenPoplatku(2040, 3, 1), 10), 7);

    // Both entries apply in 2012: the one that starts earlier decides.
    CBoPoplatky dve;
    // The later entry is added first, so the result shows that the start date decides and not the
    // order of insertion.
    dve.AddHranice(DenPoplatku(2012, 1, 1), NullPoplatku(), 1000, 9);
    dve.AddHranice(DenPoplatku(2010, 1, 1), NullPoplatku(), 1000, 7);
    EXPECT_EQ(dve.GetPoplatek(DenPoplatku(2012, 6, 1), 10), 7);
    EXPECT_EQ(dve.GetPoplatek(DenPoplatku(2011, 6, 1), 10), 7);

    // Once the earlier one ends, the later one takes over.
    CBoPoplatky navazujici;
    navazujici.AddHranice(DenPoplatku(2012, 1, 1), NullPoplatku(), 1000, 9);
    navazujici.AddHranice(DenPoplatku(2010, 1, 1), DenPoplatku(2011, 12, 31), 1000, 7);
    EXPECT_EQ(navazujici.GetPoplatek(DenPoplatku(2011, 12, 31), 10), 7);
    EXPECT_EQ(navazujici.GetPoplatek(DenPoplatku(2012, 1, 1), 10), 9);
}

TEST(CBoPoplatkyTest, SettersFindTheEntryAndTheLastRowDecidesItsEnd)
{
    CBoPoplatky p;
    const COleDateTime od = DenPoplatku(2010, 1, 1);
    p.AddHranice(od, DenPoplatku(2010, 6, 30), 1000, 5);
    p.AddHranice(od, NullPoplatku(), 1000, 8); // same threshold: new fee
    // The three calls share one start date and so one entry. Its end goes from 30 June to open and
    // then to 31 December, as each call overwrites it.
    p.SetDalsi(od, DenPoplatku(2010, 12, 31), 500, 1);
    ASSERT_EQ(p.GetObdobi().size(), 1u);
    const CAoPoplatekObdobi& obdobi = p.GetObdobi().begin()->second;
    EXPECT_EQ(obdobi.hranice.size(), 1u);
    EXPECT_EQ(obdobi.GetPoplatek(1000), 8);
    // 1600 is 600 above the only threshold, which starts two steps of 500: 8 + 2 x 1 = 10.
    EXPECT_EQ(obdobi.GetPoplatek(1600), 10);
    EXPECT_EQ(obdobi.platnost_do.GetYear(), 2010);
    EXPECT_EQ(obdobi.platnost_do.GetMonth(), 12);
    p.Clear();
    EXPECT_TRUE(p.IsEmpty());
}

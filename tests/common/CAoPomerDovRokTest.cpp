/*
 * Checks the yearly leave row: entitlements, settled totals, date ranges, equality, filling and
 * numbering. The calculating getters also take the map of all rows, the month's counters and a
 * further count of days; the map stays empty here, so the results rest on the row and the other
 * two arguments. Most tests set fields directly or through the grouped setters and then compare
 * the getters with sums worked out by hand.
 */
#include "common/CAoPomerDovRok.h"

#include "common/CAoMesCitace.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <gtest/gtest.h>

namespace {

// Keeps a real date behind an invalid status, to show that the status counts and not the value.
COleDateTime NeplatneDovRok()
{
    COleDateTime d = InitDatum(2024, 1, 1);
    d.SetStatus(COleDateTime::invalid);
    return d;
}

} // namespace

TEST(CAoPomerDovRokTest, EntitlementAndReductionSums)
{
    CAoPomerDovRok r(2024);
    r.SetNarokZakl(0, 12, 0, 40, 40, 4, 1, 0);
    r.jina = 2;
    r.SetDodatkova(12, 10, 3);
    const CAoPomerDovRoky radky;
    const CAoMesCitace citace;
    // 40 less the reductions 4 and 1, plus the other 2, makes 37; the additional leave is 10 less
    // 3.
    EXPECT_EQ(r.GetNarokLetos(radky, citace, 0), 37);
    EXPECT_EQ(r.GetNarokDodatkovy(radky, citace, 0), 7);
}

TEST(CAoPomerDovRokTest, SettledTotalsAddTheCountersAndClampOnlyTheNonNegativeGetters)
{
    CAoPomerDovRok r(2024);
    r.SetZuctovano(2, 3, 4, 5);
    r.SetZuctovanoLoni(10, 20, 30, 40);
    CAoMesCitace citace;
    citace.vycerppocmes = 1;
    citace.proplpocmes = 2;
    citace.vracpocmes = 3;
    citace.kracpocmes = 4;
    citace.l_vycerppocmes = 100; // the year before plays no part
    const CAoPomerDovRoky radky;
    // The further count of 7 enters the days taken only; the other three totals below get the same
    // argument and leave it out.
    EXPECT_EQ(r.GetVycerpanoCelkem(radky, citace, 7), 7 + 2 + 10 + 1);
    EXPECT_EQ(r.GetProplacenoCelkem(radky, citace, 7), 3 + 20 + 2);
    EXPECT_EQ(r.GetVracenoCelkem(radky, citace, 7), 4 + 30 + 3);
    EXPECT_EQ(r.GetKracenoCelkem(radky, citace, 7), 5 + 40 + 4);

    r.SetZuctovano(-20, 0, 0, -50);
    // -20 + 10 + 1 = -9, which the plain getter returns as it is and the non-negative one raises
    // to 0.
    EXPECT_EQ(r.GetVycerpanoCelkem(radky, citace, 0), -9);
    EXPECT_EQ(r.GetVycerpanoNezaporne(radky, citace, 0), 0);
    EXPECT_EQ(r.GetKracenoCelkem(radky, citace, 0), -6);
    EXPECT_EQ(r.GetKracenoNezaporne(radky, citace, 0), 0);
    // The limit applies to the finished sum: 30 - 9 = 21, whereas clamping before the count was
    // added would give 30.
    EXPECT_EQ(r.GetVycerpanoNezaporne(radky, citace, 30), 21);
}

TEST(CAoPomerDovRokTest, ProportionalEntitlementByTwelfths)
{
    // Values up to 12 are twelfths of both amounts without the reduction: 6 gives 20 and 12, and 1
    // gives 3 from 40 / 12. 99 means both in full. From 100 on, this year's amount is whole less
    // the reduction, 40 - 4 = 36, and only the base follows the twelfths above 100, so 106 gives
    // 12.
    struct Case
    {
        quint8 dvanact;
        qint16 letos;
        qint16 zakl;
    };
    // letuvaz 40, kraceno 4, letzakl 24
    const Case cases[] = {
        {12, 40, 24},  {99, 40, 24}, {112, 36, 24}, {100, 36, 0},
        {106, 36, 12}, {6, 20, 12},  {0, 0, 0},     {1, 3, 2},
    };
    const CAoPomerDovRoky radky;
    const CAoMesCitace citace;
    for (const Case& c : cases) {
        CAoPomerDovRok r(2024);
        r.letuvaz = 40;
        r.kraceno = 4;
        r.letzakl = 24;
        r.dvanact = c.dvanact;
        EXPECT_EQ(r.GetNarokLetosPomerny(radky, citace, 0), c.letos) << int(c.dvanact);
        EXPECT_EQ(r.GetNarokZaklPomerny(radky, citace, 0), c.zakl) << int(c.dvanact);
    }
}

TEST(CAoPomerDovRokTest, DateRangesSwapOnlyTwoValidDatesInReverse)
{
    const COleDateTime leden = InitDatum(2024, 1, 1);
    const COleDateTime cerven = InitDatum(2024, 6, 30);
    CAoPomerDovRok r(2024);
    r.SetRozsahDatumu(cerven, leden);
    EXPECT_TRUE(IsDatumEqual(r.pdovzac, leden));
    EXPECT_TRUE(IsDatumEqual(r.pdovkon, cerven));
    // With one end missing there is nothing to compare, so June stays the start.
    r.SetRozsahDatumu(cerven, InitDatumNull());
    EXPECT_TRUE(IsDatumEqual(r.pdovzac, cerven));
    EXPECT_EQ(r.pdovkon.GetStatus(), COleDateTime::null);
    r.SetRozsahDatumuDod(cerven, leden);
    EXPECT_TRUE(IsDatumEqual(r.pdodzac, leden));
    EXPECT_TRUE(IsDatumEqual(r.pdodkon, cerven));
    r.SetRozsahDatumuDod(leden, NeplatneDovRok());
    EXPECT_TRUE(IsDatumEqual(r.pdodzac, leden));
}

TEST(CAoPomerDovRokTest, EqualityTreatsEmptyAndInvalidDatesAlike)
{
    CAoPomerDovRok a(2024);
    CAoPomerDovRok b(2024);
    b.SetRozsahDatumu(NeplatneDovRok(), NeplatneDovRok());
    EXPECT_TRUE(a.IsEqual(b));
    // One differing figure among last year's settled days is enough to break equality.
    b.SetZuctovanoLoni(0, 0, 0, 1);
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(CAoPomerDovRokTest, SetFillsEveryMemberAndResetKeepsTheYear)
{
    const COleDateTime d1 = InitDatum(2024, 1, 1), d2 = InitDatum(2024, 12, 31);
    const COleDateTime d3 = InitDatum(2024, 3, 1), d4 = InitDatum(2024, 9, 30);
    CAoPomerDovRok r;
    r.Set(2024, 1, 2, d1, d2, 3, d3, d4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
          20, 21, 22, 23, 24, 25);
    EXPECT_EQ(r.rok, 2024);
    EXPECT_EQ(r.uzavreno, 1);
    EXPECT_EQ(r.flg_dovolena, 2);
    EXPECT_TRUE(IsDatumEqual(r.pdovzac, d1));
    EXPECT_TRUE(IsDatumEqual(r.pdovkon, d2));
    EXPECT_EQ(r.dvanact, 3);
    EXPECT_TRUE(IsDatumEqual(r.pdodzac, d3));
    EXPECT_TRUE(IsDatumEqual(r.pdodkon, d4));
    // The members stand in the order of Set's arguments, whose values run from 4 to 25, so element
    // i must hold i + 4 and two swapped members would show.
    const qint16 expected[] = {r.ddvanact,     r.uvsmrok,      r.letosni,        r.letuvaz,
                               r.letzakl,      r.dletuvaz,     r.jina,           r.lonska,
                               r.kraceno,      r.kracnep,      r.nekrnep,        r.dkraceno,
                               r.vycerpzuctov, r.proplzuctov,  r.vraczuctov,     r.kraczuctov,
                               r.l_lonspreved, r.l_lonsuznana, r.l_vycerpzuctov, r.l_proplzuctov,
                               r.l_vraczuctov, r.l_kraczuctov};
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_EQ(expected[i], i + 4) << i;

    CAoPomerDovRok kopie;
    kopie = r;
    EXPECT_TRUE(kopie.IsEqual(r));
    // Reset empties the row but keeps its year, Init replaces the year as well, and Clear leaves
    // it at 0.
    r.Reset();
    EXPECT_EQ(r.rok, 2024);
    EXPECT_TRUE(r.IsEqual(CAoPomerDovRok(2024)));
    r.Init(2025);
    EXPECT_TRUE(r.IsEqual(CAoPomerDovRok(2025)));
    r.Clear();
    EXPECT_EQ(r.rok, 0);
}

TEST(CAoPomerDovRokTest, OrderAndNumberingPutUnnumberedRowsLast)
{
    // Year 0 marks a row without a number and sorts behind the numbered ones. It is not after
    // itself, as a strict ordering requires.
    const CAoPomerDovRok r0, r23(2023), r24(2024);
    EXPECT_TRUE(r24.IsAfter(r23));
    EXPECT_FALSE(r23.IsAfter(r24));
    EXPECT_TRUE(r0.IsAfter(r24));
    EXPECT_FALSE(r24.IsAfter(r0));
    EXPECT_FALSE(r0.IsAfter(r0));

    CAoPomerDovRok novy;
    novy.AssignRok(&r24);
    EXPECT_EQ(novy.rok, 2025);
    // A row that already has a year keeps it; otherwise r23 would make it 2024.
    novy.AssignRok(&r23); // already numbered
    EXPECT_EQ(novy.rok, 2025);
    CAoPomerDovRok prvni;
    // Without a predecessor numbering starts at 1.
    prvni.AssignRok(nullptr);
    EXPECT_EQ(prvni.rok, 1);
}

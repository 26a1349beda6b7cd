/*
 * These tests cover a period of earlier practice: how many of its days are credited, how periods
 * are ordered and numbered, and what a bulk update leaves alone. ComputeDelkaDny takes the
 * period's dates and reduction rule, or the ones passed in their place, cuts the end at a limit
 * and at the end of the processed month, counts both end days and then applies the rule. The
 * result is returned and also stored in delka_dny. Two separate orders exist: by number, with
 * unnumbered periods last, and by time, which looks at the end before the start.
 */
#include "common/CAoPomerPraxS.h"

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "platform/COleDateTimeSpan.h"

#include <gtest/gtest.h>

namespace {

// Builds a period with no education given and no reduction, with length 0, so a test changes just
// the part it is about.
CAoPomerPraxS PraxeObdobi(quint16 cislo, const COleDateTime& od, const COleDateTime& do_)
{
    return CAoPomerPraxS(cislo, QStringLiteral("Firma"), QStringLiteral("účetní"), QString(), od,
                         do_, CAoPomerPraxS::kVzdelaniNezadano, CAoPomerPraxS::kKraceniPlne, 0, 0);
}

} // namespace

TEST(CAoPomerPraxSTest, CreditedLengthByReductionRule)
{
    struct Case
    {
        qint16 kraceni;
        COleDateTime od;
        COleDateTime do_;
        quint16 dny;
    };
    const COleDateTime b1 = InitDatum(2005, 3, 1), b31 = InitDatum(2005, 3, 31);
    // 1.1.1990 to 19.3.1998 is 3000 days, both ends counted.
    const COleDateTime d1 = InitDatum(1990, 1, 1), d3000 = InitDatum(1998, 3, 19);
    const COleDateTime d2190 = InitDatum(1995, 12, 30); // 2190 days from d1
    // March 2005 has 31 days. Half gives 15.5 and is credited as 16, a third gives 10.33 and so
    // 10, two thirds give 20.67 and so 21. Rules 5637 and 5639 cap the credit at 2190 days: 3000
    // becomes 2190, exactly 2190 stays, and 2189 passes unchanged.
    const Case cases[] = {
        {5632, b1, b31, 31},     {5633, b1, b31, 16},
        {5634, b1, b31, 10},     {5635, b1, b31, 21},
        {5636, b1, b31, 0},      {5638, b1, b31, 0},
        {5640, b1, b31, 31},     {5732, b1, b31, 31},
        {5650, b1, b31, 31},     {5637, d1, d3000, 2190},
        {5639, d1, d3000, 2190}, {5632, d1, d3000, 3000},
        {5637, d1, d2190, 2190}, {5639, d1, d2190 - COleDateTimeSpan(1, 0, 0, 0), 2189},
    };
    // June 2009 lies after the end of each case, so the cut at the processed month plays no part
    // and the rule alone decides.
    const CAoObdobi zpracovane(6, 2009);
    for (const Case& c : cases) {
        CAoPomerPraxS p = PraxeObdobi(1, c.od, c.do_);
        p.kraceni_kod = c.kraceni;
        EXPECT_EQ(p.ComputeDelkaDny(zpracovane), c.dny) << c.kraceni;
        // The length is left in the record too, not just returned.
        EXPECT_EQ(p.delka_dny, c.dny);
    }
}

TEST(CAoPomerPraxSTest, CreditedLengthEndsAtTheLimitAndTheProcessedMonth)
{
    const CAoObdobi brezen(3, 2005);
    // The period runs to December, but with March 2005 processed the count stops on 31 March,
    // which gives 31 days.
    CAoPomerPraxS p = PraxeObdobi(1, InitDatum(2005, 3, 1), InitDatum(2005, 12, 31));
    EXPECT_EQ(p.ComputeDelkaDny(brezen), 31); // not into the future

    // With no end date the period is still running and is counted to the end of the processed
    // month.
    p.praxe_kon = InitDatumNull();
    EXPECT_EQ(p.ComputeDelkaDny(brezen), 31);
    const COleDateTime konecPrace = InitDatum(2005, 3, 10);
    // The limit falls before the month's end and wins: 1 to 10 March is 10 days.
    EXPECT_EQ(p.ComputeDelkaDny(brezen, &konecPrace), 10);
    // A limit that is given but holds an empty date works like no limit at all.
    const COleDateTime prazdnyLimit = InitDatumNull();
    EXPECT_EQ(p.ComputeDelkaDny(brezen, &prazdnyLimit), 31);

    // Dates and rule given override the period's own.
    const COleDateTime od = InitDatum(2005, 3, 10), do_ = InitDatum(2005, 3, 10);
    // A period that starts and ends on the same day counts as 1, because both ends are included.
    EXPECT_EQ(p.ComputeDelkaDny(brezen, nullptr, &od, &do_), 1);
    // Starting on 11 March, a day after the limit, must give 0 and not a negative number, which
    // would wrap in an unsigned length.
    const COleDateTime pozde = InitDatum(2005, 3, 11);
    EXPECT_EQ(p.ComputeDelkaDny(brezen, &konecPrace, &pozde), 0);
    // Null pointers fall back to the record's own dates, while the rule passed applies to this
    // call alone: the record still holds its full credit rule afterwards.
    EXPECT_EQ(p.ComputeDelkaDny(brezen, nullptr, nullptr, nullptr, qint16(5636)), 0);
    EXPECT_EQ(p.kraceni_kod, CAoPomerPraxS::kKraceniPlne);
}

TEST(CAoPomerPraxSTest, NumberOrderPutsUnnumberedLastAndNumbersAfterThePrevious)
{
    const COleDateTime d = InitDatum(2000, 1, 1);
    // Number 0 means not numbered yet and sorts behind 5, but not behind itself.
    const CAoPomerPraxS p0 = PraxeObdobi(0, d, d), p1 = PraxeObdobi(1, d, d),
                        p5 = PraxeObdobi(5, d, d);
    EXPECT_TRUE(p5.IsAfterCislo(p1));
    EXPECT_FALSE(p1.IsAfterCislo(p5));
    EXPECT_TRUE(p0.IsAfterCislo(p5));
    EXPECT_FALSE(p5.IsAfterCislo(p0));
    EXPECT_FALSE(p0.IsAfterCislo(p0));

    CAoPomerPraxS novy = PraxeObdobi(0, d, d);
    novy.SetNoveCislo(nullptr);
    EXPECT_EQ(novy.cislo, 1);
    CAoPomerPraxS dalsi = PraxeObdobi(0, d, d);
    dalsi.SetNoveCislo(&p5);
    EXPECT_EQ(dalsi.cislo, 6);
    // The period already has number 6, so asking again with a lower predecessor does not turn it
    // into 2.
    dalsi.SetNoveCislo(&p1);
    EXPECT_EQ(dalsi.cislo, 6);
}

TEST(CAoPomerPraxSTest, ChronologicalOrder)
{
    // The numbers run against the dates (2 is earlier than 1), so an order that looked at numbers
    // first would fail here.
    const CAoPomerPraxS drivejsi = PraxeObdobi(2, InitDatum(2000, 1, 1), InitDatum(2000, 12, 31));
    const CAoPomerPraxS pozdejsi = PraxeObdobi(1, InitDatum(2001, 1, 1), InitDatum(2001, 6, 30));
    // An empty end means still running and counts as later than a known end.
    const CAoPomerPraxS otevrena = PraxeObdobi(3, InitDatum(2002, 1, 1), InitDatumNull());
    EXPECT_TRUE(pozdejsi.IsAfterObdobi(drivejsi));
    EXPECT_FALSE(drivejsi.IsAfterObdobi(pozdejsi));
    EXPECT_TRUE(otevrena.IsAfterObdobi(pozdejsi));
    EXPECT_FALSE(pozdejsi.IsAfterObdobi(otevrena));

    // Same end, different starts; then same dates by number.
    const CAoPomerPraxS kratsi = PraxeObdobi(4, InitDatum(2001, 3, 1), InitDatum(2001, 6, 30));
    // With equal ends a later start does not put a period behind the other, and the higher number
    // 4 does not either. The number decides once both dates agree, as 7 against 1 shows below.
    EXPECT_FALSE(kratsi.IsAfterObdobi(pozdejsi));
    const CAoPomerPraxS stejna = PraxeObdobi(7, InitDatum(2001, 1, 1), InitDatum(2001, 6, 30));
    EXPECT_TRUE(stejna.IsAfterObdobi(pozdejsi));
    EXPECT_FALSE(pozdejsi.IsAfterObdobi(stejna));
}

TEST(CAoPomerPraxSTest, SetUdajeKeepsNumberAndMarker)
{
    CAoPomerPraxS p = PraxeObdobi(3, InitDatum(2000, 1, 1), InitDatum(2000, 2, 1));
    p.znacka = 1;
    CAoPomerPraxS kopie;
    kopie.Assign(p);
    EXPECT_TRUE(kopie.IsEqual(p));
    // The call has no argument for the number or the marker, so both must survive it while the
    // other data change.
    p.SetUdaje(QStringLiteral("Jiná"), QStringLiteral("mistr"), QStringLiteral("7"),
               InitDatum(1999, 1, 1), InitDatumNull(), 3590, 5633, 40, 2);
    EXPECT_EQ(p.cislo, 3);
    EXPECT_EQ(p.znacka, 1u);
    EXPECT_EQ(p.zamestnavatel, QStringLiteral("Jiná"));
    EXPECT_EQ(p.kraceni_kod, 5633);
    EXPECT_EQ(p.delka_dny, 40);
    EXPECT_EQ(p.kratit_vzdel, 2);
    EXPECT_FALSE(kopie.IsEqual(p));
    // The copy's marker is made different first, so the assignment has to give an equal record
    // over one that already holds other data.
    kopie.znacka = 0;
    kopie.Assign(p);
    EXPECT_TRUE(kopie.IsEqual(p));
}

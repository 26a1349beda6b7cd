#include "reports/CAoEldpRok.h"

#include <gtest/gtest.h>

namespace {

COleDateTime eldpDen(int d, int m, int r = 2009)
{
    return COleDateTime(r, m, d, 0, 0, 0);
}

COleDateTime eldpNic()
{
    COleDateTime datum;
    datum.SetStatus(COleDateTime::null);
    return datum;
}

// A relation of kind 13 (group 1 in both tables) that may open an ordinary period.
CAoEldpPomerVstup eldpPomer(quint8 pomer, const COleDateTime& od, const COleDateTime& limit)
{
    CAoEldpPomerVstup vstup;
    vstup.druhKod = 13;
    vstup.pomerZacatek = od;
    vstup.dobaZacatek = od;
    vstup.dobaLimit = limit;
    vstup.mesicZacatek = eldpDen(1, 1);
    vstup.pomer = pomer;
    vstup.f = true;
    return vstup;
}

} // namespace

TEST(CAoEldpRokTest, LineGroupsByYearAndFlags)
{
    const struct
    {
        quint16 rok;
        bool prvni;
        bool druhy;
        quint8 druh;
        quint8 skupina;
    } pripady[] = {
        {2008, false, true, 17, 1},  {2009, false, true, 17, 4},  {2008, true, true, 17, 67},
        {2009, true, false, 17, 67}, {2009, false, false, 17, 0}, {2008, false, true, 21, 10},
        {2009, false, true, 21, 8},  {2008, false, true, 10, 0},  {2009, false, true, 10, 1},
        {2009, false, true, 41, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.rok << " kind " << int(p.druh));
        EXPECT_EQ(CAoEldpRok(p.rok).GetSkupina(p.prvni, p.druhy, p.druh), p.skupina);
    }
}

TEST(CAoEldpRokTest, RelationsShareALineUnlessTheirPeriodsOverlap)
{
    CAoEldpRok rok(2009);
    CAoEldpRadek& prvni = rok.FindRadek(eldpPomer(1, eldpDen(1, 1), eldpDen(31, 3)));
    ASSERT_EQ(prvni.doby.size(), 1u);
    const CAoEldpDoba klic = prvni.sloty[CAoEldpRadek::kSlotOtevrena];
    EXPECT_EQ(klic.pomer, 1);
    rok.CloseDoba(prvni, klic, eldpDen(1, 4), 1);
    EXPECT_TRUE(rok.GetDobaData(prvni, klic)->konec == eldpDen(31, 3));

    // Relation 2 from April: after the first one's period, so in the same line.
    rok.FindRadek(eldpPomer(2, eldpDen(1, 4), eldpDen(30, 6)));
    ASSERT_EQ(rok.GetRadky().size(), 1u);
    EXPECT_TRUE(rok.HasPomer(rok.GetRadky()[0], 2));
    EXPECT_EQ(rok.GetRadky()[0].sloty[CAoEldpRadek::kSlotOtevrena].pomer, 2);

    // Relation 3 from May lies inside relation 2's open period: a line of its own.
    rok.FindRadek(eldpPomer(3, eldpDen(1, 5), eldpDen(31, 5)));
    ASSERT_EQ(rok.GetRadky().size(), 2u);
    EXPECT_EQ(rok.GetRadky()[1].pomer, 3);
    // The same relation again finds its line without opening anything.
    rok.FindRadek(eldpPomer(3, eldpDen(1, 5), eldpDen(31, 5)));
    EXPECT_EQ(rok.GetRadky().size(), 2u);
    EXPECT_EQ(rok.GetRadky()[1].doby.size(), 1u);
}

TEST(CAoEldpRokTest, EmptyRelationStartStaysTheLinesStart)
{
    CAoEldpRok rok(2009);
    CAoEldpPomerVstup bezZacatku = eldpPomer(1, eldpDen(1, 2), eldpDen(31, 12));
    bezZacatku.znamyZacatek = false;
    rok.FindRadek(bezZacatku);
    EXPECT_NE(rok.GetRadky()[0].zacatek.GetStatus(), COleDateTime::valid);
    // The same relation with a known earlier start does not move the empty start.
    rok.FindRadek(eldpPomer(1, eldpDen(1, 1), eldpDen(31, 12)));
    EXPECT_NE(rok.GetRadky()[0].zacatek.GetStatus(), COleDateTime::valid);

    // A line with a start takes an earlier one.
    CAoEldpRok jiny(2009);
    jiny.FindRadek(eldpPomer(1, eldpDen(1, 3), eldpDen(31, 12)));
    jiny.FindRadek(eldpPomer(1, eldpDen(1, 2), eldpDen(31, 12)));
    EXPECT_TRUE(jiny.GetRadky()[0].zacatek == eldpDen(1, 2));
}

TEST(CAoEldpRokTest, SplittingMovesTheAmountsOnce)
{
    CAoEldpRok rok(2009);
    CAoEldpRadek& radek = rok.FindRadek(eldpPomer(1, eldpDen(1, 1), eldpDen(31, 12)));
    const CAoEldpDoba klic = radek.sloty[CAoEldpRadek::kSlotOtevrena];
    rok.GetDobaData(radek, klic)->GetMesic(3).castka = 1500;
    rok.GetDobaData(radek, klic)->GetMesic(4).castka = 700;

    const CAoEldpDoba nova = *rok.SplitDoba(radek, klic, eldpDen(15, 3));
    EXPECT_EQ(nova.kod, CAoEldpDoba::kNavazujici);
    EXPECT_TRUE(rok.GetDobaData(radek, klic)->konec == eldpDen(14, 3));
    EXPECT_EQ(rok.GetDobaData(radek, klic)->SumCastka(), 0);
    EXPECT_EQ(rok.GetDobaData(radek, nova)->SumCastka(), 2200);
    EXPECT_TRUE(rok.GetDobaData(radek, nova)->limit == eldpDen(31, 12));

    // Again at the same date: the continuing period exists, nothing moves back or twice.
    rok.GetDobaData(radek, klic)->GetMesic(5).castka = 50;
    rok.SplitDoba(radek, klic, eldpDen(15, 3));
    EXPECT_EQ(rok.GetDobaData(radek, klic)->SumCastka(), 50);
    EXPECT_EQ(rok.GetDobaData(radek, nova)->SumCastka(), 2200);
    // A continuing period is not split.
    EXPECT_TRUE(*rok.SplitDoba(radek, nova, eldpDen(1, 6)) == nova);
    EXPECT_EQ(radek.doby.size(), 2u);
}

TEST(CAoEldpRokTest, ClosingOrdinaryAndSpecialPeriods)
{
    CAoEldpRok rok(2009);
    CAoEldpRadek& radek = rok.FindRadek(eldpPomer(1, eldpDen(1, 1), eldpDen(31, 12)));
    const CAoEldpDoba klic = radek.sloty[CAoEldpRadek::kSlotOtevrena];
    rok.CloseDoba(radek, klic, eldpDen(1, 7), 1);
    // Already ended: the end stays, the period still comes back.
    ASSERT_NE(rok.CloseDoba(radek, klic, eldpDen(1, 9), 1), nullptr);
    EXPECT_TRUE(rok.GetDobaData(radek, klic)->konec == eldpDen(30, 6));

    const CAoEldpDoba zvlastni = *rok.OpenZvlastniDoba(radek, klic, eldpDen(10, 2), 2, eldpNic());
    EXPECT_EQ(zvlastni.kod, 102);
    EXPECT_TRUE(rok.GetDobaData(radek, zvlastni)->limit == eldpDen(31, 12));
    rok.CloseZvlastniDoba(radek, zvlastni, eldpDen(20, 2), 2);
    rok.CloseZvlastniDoba(radek, zvlastni, eldpDen(25, 2), 2);
    EXPECT_TRUE(rok.GetDobaData(radek, zvlastni)->konec == eldpDen(24, 2));
    EXPECT_EQ(rok.CloseZvlastniDoba(radek, zvlastni, eldpDen(25, 2), 1), nullptr);

    const CAoEldpDoba koncova = *rok.GetKoncovaDoba(radek, klic);
    EXPECT_EQ(koncova.kod, CAoEldpDoba::kKoncova);
    EXPECT_EQ(koncova.pomer, 1);
    EXPECT_TRUE(koncova.zacatek == COleDateTime(2999, 12, 31, 0, 0, 0));
    EXPECT_TRUE(*rok.GetKoncovaDoba(radek, klic) == koncova);
    EXPECT_EQ(radek.doby.size(), 3u);
    // A closing period does not count as its relation's.
    CAoEldpRadek jenKoncova(1, eldpNic(), 5);
    rok.GetKoncovaDoba(jenKoncova, CAoEldpDoba());
    EXPECT_FALSE(rok.HasPomer(jenKoncova, 1));
}

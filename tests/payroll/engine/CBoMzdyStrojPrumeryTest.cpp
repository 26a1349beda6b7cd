/*
 * Checks how an open employee's relation gets its average (item 6002) and its assessable earnings
 * (item 6003) fixed by hand, cancelled, governed by a rule or set aside. The fixture holds one
 * relation with a month in March 2008, and calls reach it through the position `pos`. The setters
 * create or change an item in that month, and the tests then read its value and its `informace`
 * bits directly. Those bits decide what a later cancel does: remove the item, restore a kept value
 * or nothing.
 */
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

class PrumeryH4Test : public testing::Test
{
protected:
    void SetUp() override
    {
        // The relation has to be in the list before the month can take its address and before
        // `pos` can point to it.
        stroj.m_otevren = true;
        stroj.m_pomery.emplace_back(1);
        stroj.m_mesic.SetObdobi(CAoObdobi(3, 2008));
        stroj.m_mesic.AddPomerMes(&stroj.m_pomery.front());
        pos = stroj.m_pomery.begin();
    }

    CBoPomerMes& pomer() { return stroj.m_mesic.m_pomery.front(); }
    // Gives null when the month has no such item, which the tests use to prove a removal.
    CBoMzdaS* polozka(quint16 kod, quint8 cislo = 1) { return pomer().FindPolozka(0, kod, cislo); }
    void pridej(quint16 kod, quint8 cislo, quint16 informace, qint32 hodnota = 0, qint32 sazba = 0,
                qint32 pocdal = 0)
    {
        CBoMzdaS p;
        p.kod = kod;
        p.cislo = cislo;
        p.informace = informace;
        p.hodnota = hodnota;
        p.sazba = sazba;
        p.pocdal = pocdal;
        pomer().AddPolozka(p);
    }

    // Declared before `stroj`, so the program state is constructed first and destroyed last.
    StavProgramu stav{nullptr};
    CBoMzdyStroj stroj;
    CBoMzdyStroj::PomerPos pos;
};

TEST_F(PrumeryH4Test, FixingAnAverageMakesANewItem)
{
    EXPECT_EQ(stroj.SetPrumerPomeru(pos, 12345), 0);
    ASSERT_NE(polozka(6002), nullptr);
    EXPECT_EQ(polozka(6002)->hodnota, 12345);
    // 0x94 is 0x80 | 0x10 | 0x04: 0x04 marks the value as fixed, 0x10 as fixed in this month, and
    // 0x80 is there because the call created the item.
    EXPECT_EQ(polozka(6002)->informace, 0x94);
    // Fixed in this month: it may be cancelled, and goes.
    EXPECT_EQ(stroj.CheckZrusPrumer(pos), 0);
    stroj.ZrusPrumerPomeru(pos);
    EXPECT_EQ(polozka(6002), nullptr);
}

TEST_F(PrumeryH4Test, AnAverageFixedInThePastIsOnlyCorrected)
{
    pridej(6002, 1, 0x04, 10000);
    // Without 0x10 the fixing belongs to an earlier month, and the check answers 10096 instead of
    // 0.
    EXPECT_EQ(stroj.CheckZrusPrumer(pos), 10096);
    stroj.SetPrumerPomeru(pos, 20000);
    EXPECT_EQ(polozka(6002)->hodnota, 20000);
    EXPECT_EQ(polozka(6002)->informace, 0x04); // flags kept
    EXPECT_EQ(stroj.CheckZrusPrumer(pos), 10096);
    // A computed item gets fixed now.
    polozka(6002)->informace = 0x00;
    stroj.SetPrumerPomeru(pos, 30000);
    // 0x04 and 0x10 are added, but not 0x80, since the item already existed.
    EXPECT_EQ(polozka(6002)->informace, 0x14);
}

TEST_F(PrumeryH4Test, CancellingRestoresAKeptComputedValue)
{
    // With 0x02 set, `sazba` holds the computed value that the fixed 50000 replaced. Cancelling
    // moves 41000 back to `hodnota` and clears 0x04 and 0x10, so 0x16 becomes 0x02 and the item
    // stays.
    pridej(6002, 1, 0x04 | 0x10 | 0x02, 50000, 41000);
    stroj.ZrusPrumerPomeru(pos);
    ASSERT_NE(polozka(6002), nullptr);
    EXPECT_EQ(polozka(6002)->hodnota, 41000);
    EXPECT_EQ(polozka(6002)->informace, 0x02);
    // Not fixed any more: cancelling does nothing and computes nothing.
    stroj.ZrusPrumerPomeru(pos);
    EXPECT_NE(polozka(6002), nullptr);
    // Removing takes it whatever its flags.
    stroj.RemovePrumerPomeru(pos);
    EXPECT_EQ(polozka(6002), nullptr);
}

TEST_F(PrumeryH4Test, AssessableEarningsWithFourDecimals)
{
    stroj.SetZapVydelekPomeru(pos, 1234567); // 123.4567
    CBoMzdaS* p = polozka(6003);
    ASSERT_NE(p, nullptr);
    // The argument counts ten-thousandths: 1234567 splits into 123 whole units in `hodnota` and
    // 4567 in the low half of `pocdal`.
    EXPECT_EQ(p->hodnota, 123);
    EXPECT_EQ(p->pocdal & 0xFFFF, 4567);
    EXPECT_EQ(p->informace, 0x94);
    stroj.SetZapVydelekPomeru(pos, -5);
    // A negative argument is not split; it is stored as -1 with no decimals, whatever its size.
    EXPECT_EQ(p->hodnota, -1);
    EXPECT_EQ(p->pocdal & 0xFFFF, 0);
    EXPECT_EQ(p->informace, 0x94);

    // The kept computed value (whole part in `sazba`, decimals in the high half of `pocdal`)
    // comes back on cancelling.
    p->informace = 0x04 | 0x02;
    p->sazba = 98;
    // The high half keeps the computed decimals (7), the low half the fixed ones (1); cancelling
    // copies 7 down and leaves the high half as it is.
    p->pocdal = qint32((quint32(7) << 16) | 1);
    EXPECT_EQ(stroj.CheckZrusZapVydelek(pos), 10097);
    // The cancel goes ahead although the check has just answered 10097: it does not repeat the
    // check, so callers have to ask first.
    stroj.ZrusZapVydelekPomeru(pos);
    EXPECT_EQ(p->hodnota, 98);
    EXPECT_EQ(p->pocdal, qint32((quint32(7) << 16) | 7));
    EXPECT_EQ(p->informace, 0x02);
}

TEST_F(PrumeryH4Test, GuidedStepsOfANewRelation)
{
    // 2008 and socially insured: the assessable earnings come next.
    stroj.m_stav = 59;
    stroj.SetPrumerPomeru(pos, 100);
    // The steps advance only from the guided states: 59 leads to 61 here, and fixing the earnings
    // then leads to 50.
    EXPECT_EQ(stroj.m_stav, 61);
    EXPECT_EQ(stroj.m_krokPomer, 1);
    stroj.SetZapVydelekPomeru(pos, 10000);
    EXPECT_EQ(stroj.m_stav, 50);

    stroj.m_stav = 60;
    stroj.m_mesic.SetObdobi(CAoObdobi(1, 2009));
    stroj.SetPrumerPomeru(pos, 100);
    // From 2009 the step for assessable earnings (61) is left out.
    EXPECT_EQ(stroj.m_stav, 63);

    // Not socially insured.
    stroj.m_pomery.front().zapoc_mesice = 0x0001;
    // Back in 2008, so that only the flag 0x0001 can be the reason for skipping step 61.
    stroj.m_mesic.SetObdobi(CAoObdobi(1, 2008));
    stroj.m_stav = 60;
    stroj.SetPrumerPomeru(pos, 100);
    EXPECT_EQ(stroj.m_stav, 63);
}

TEST_F(PrumeryH4Test, RuleAndTheSecondVersion)
{
    stroj.SetPrumerPravidlo(pos, nullptr, 3, true, false);
    CBoMzdaS* p = polozka(6002);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->informace, 0x80 | 0x100 | 0x40);
    // The rule number sits in the low half of `cislo_zdroj`, with a flag at 0x10000 above it; the
    // second call clears both together with 0x40.
    EXPECT_EQ(p->cislo_zdroj, 3u + 0x10000u);
    stroj.SetPrumerPravidlo(pos, nullptr, 0, false, true);
    EXPECT_EQ(p->informace, 0x80 | 0x100);
    EXPECT_EQ(p->cislo_zdroj, 0u);

    // A second version is set aside, then brought back.
    pridej(6002, 2, 0x04, 777);
    stroj.OdlozPrumer2(pos, nullptr, false);
    // Setting aside only marks the item with 0x200; it stays in the list with its value.
    EXPECT_TRUE(polozka(6002, 2)->informace & 0x200);
    stroj.SetPrumerPomeru(pos, 555); // the current item is the first one now
    EXPECT_EQ(polozka(6002, 1)->hodnota, 555);
    EXPECT_EQ(polozka(6002, 2)->hodnota, 777);
    stroj.ObnovPrumer2(pos, nullptr, true);
    EXPECT_FALSE(polozka(6002, 2)->informace & 0x200);
    // Nothing set aside: the rule item with number 1 goes.
    stroj.ObnovPrumer2(pos, nullptr, false);
    EXPECT_EQ(polozka(6002, 1), nullptr);
    EXPECT_NE(polozka(6002, 2), nullptr);
}

TEST_F(PrumeryH4Test, EndPositionDoesNothing)
{
    // The end position stands for no relation: the calls return 0 and must leave the existing
    // relation's items untouched.
    const auto konec = stroj.m_pomery.end();
    EXPECT_EQ(stroj.SetPrumerPomeru(konec, 100), 0);
    EXPECT_EQ(stroj.SetZapVydelekPomeru(konec, 100), 0);
    EXPECT_EQ(stroj.OdlozZapVydelek2(konec, nullptr, true), 0);
    EXPECT_TRUE(pomer().m_polozky.empty());
}

} // namespace

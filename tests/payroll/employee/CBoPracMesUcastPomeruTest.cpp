#include "../PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoPracMes.h"

#include <gtest/gtest.h>

namespace {

CBoMzdaS ucastPomeruParam(quint16 informace, quint16 infoauto, qint32 pocdal = 0)
{
    return CBoMzdaS(0, 0, 0, pocdal, 0, 0, 0, 0, informace, 0, infoauto, 0, 0, 0, 0, 0, 6000, 1);
}

// An employee month of March 2009 with relation 1 in the month and relation 2 not taken into
// it (it has a record only).
class CBoPracMesUcastPomeruTest : public ::testing::Test
{
protected:
    void SetUp() override { vytvor(CAoObdobi(3, 2009)); }

    void vytvor(const CAoObdobi& obdobi)
    {
        m_mesic = CBoPracMes(obdobi);
        m_mesic.AddPomerMes(&m_pomer1);
    }

    CAoPracPomerS m_pomer1{1};
    CAoPracPomerS m_pomer2{2};
    CBoPracMes m_mesic;
};

TEST_F(CBoPracMesUcastPomeruTest, WithoutItem6000TheRelationFlagsAnswer)
{
    // Social excluded, tax bonus excluded, foreign health, discount not applied.
    m_pomer1.zapoc_mesice = 0x0001 | 0x0010 | 0x0080 | 0x0100;
    EXPECT_TRUE(m_mesic.IsPomerUcastDan(m_pomer1));
    EXPECT_FALSE(m_mesic.IsPomerUcastSoc(m_pomer1));
    EXPECT_TRUE(m_mesic.IsPomerUcastNem(m_pomer1));
    EXPECT_TRUE(m_mesic.IsPomerUcastZdr(m_pomer1));
    EXPECT_TRUE(m_mesic.IsPomerMinZP(m_pomer1));
    EXPECT_FALSE(m_mesic.IsPomerBonus(m_pomer1));
    EXPECT_FALSE(m_mesic.IsPomerZahrSoc(m_pomer1));
    EXPECT_TRUE(m_mesic.IsPomerZahrZdr(m_pomer1));
    EXPECT_TRUE(m_mesic.IsPomerNeuplatnitSlevu(m_pomer1));
    EXPECT_FALSE(m_mesic.IsPomerUplatnitSlevu(m_pomer1));
    // Without an item 6000 the month has not decided social participation.
    EXPECT_FALSE(m_mesic.IsPomerUcastSocMes(m_pomer1));
}

TEST_F(CBoPracMesUcastPomeruTest, OverridingItemDecidesParticipation)
{
    m_pomer1.zapoc_mesice = 0; // takes part in everything by its record
    // Override: health and sickness only; foreign-social bit, apply discount, notice.
    m_mesic.AddMzdaPomer(1, ucastPomeruParam(0x02 | 0x08 | 0x100, 0x01 | 0x08 | 0x10));
    EXPECT_FALSE(m_mesic.IsPomerUcastDan(m_pomer1));
    EXPECT_FALSE(m_mesic.IsPomerUcastSoc(m_pomer1));
    EXPECT_TRUE(m_mesic.IsPomerUcastNem(m_pomer1));
    EXPECT_TRUE(m_mesic.IsPomerUcastZdr(m_pomer1));
    // Foreign social insurance needs social participation.
    EXPECT_FALSE(m_mesic.IsPomerZahrSoc(m_pomer1));
    EXPECT_FALSE(m_mesic.IsPomerNeuplatnitSlevu(m_pomer1));
    EXPECT_TRUE(m_mesic.IsPomerUplatnitSlevu(m_pomer1));
    EXPECT_TRUE(m_mesic.IsPomerBezNarokuVypoved(m_pomer1));
    EXPECT_FALSE(m_mesic.IsPomerBezNarokuDelka(m_pomer1));
    // The item's bit 0x20 is clear: no minimum base although the record has 0x0008 clear.
    EXPECT_FALSE(m_mesic.IsPomerMinZP(m_pomer1));
}

TEST_F(CBoPracMesUcastPomeruTest, ItemWithoutOverrideBitKeepsTheRecordParticipation)
{
    // The record excludes tax and health; the item carries the opposite without bit 0x02.
    m_pomer1.zapoc_mesice = 0x0004 | 0x0002 | 0x1000;
    m_mesic.AddMzdaPomer(
        1, ucastPomeruParam(0x04 | 0x08 | 0x10 | 0x20 | 0x40 | 0x200 | 0x100, 0x01, 2500));
    EXPECT_FALSE(m_mesic.IsPomerUcastDan(m_pomer1));
    EXPECT_FALSE(m_mesic.IsPomerUcastZdr(m_pomer1));
    EXPECT_TRUE(m_mesic.IsPomerUcastSoc(m_pomer1));
    // ...but its minimum-base, bonus, holiday and share fields apply.
    EXPECT_TRUE(m_mesic.IsPomerMinZP(m_pomer1));
    EXPECT_FALSE(m_mesic.IsPomerBonus(m_pomer1));
    EXPECT_FALSE(m_mesic.IsPomerSvatekNahrada(m_pomer1));
    EXPECT_EQ(m_mesic.GetPomerProcMinMzdy(m_pomer1), 7500);
    // Social participation decided for the month, but foreign-insured by infoauto 0x01.
    EXPECT_FALSE(m_mesic.IsPomerUcastSocMes(m_pomer1));
    m_mesic.m_pomery.front().m_polozky.front().infoauto = 0;
    EXPECT_TRUE(m_mesic.IsPomerUcastSocMes(m_pomer1));
}

TEST_F(CBoPracMesUcastPomeruTest, RelationOutsideTheMonthAnswersFromItsRecord)
{
    // Relation 1's month overrides everything to "no"; relation 2 has no month.
    m_mesic.AddMzdaPomer(1, ucastPomeruParam(0x02, 0));
    m_pomer2.cislo_pp = 2;
    m_pomer2.zapoc_mesice = 0x0040; // foreign social insurance, nothing excluded
    m_pomer2.proc_mm = 0;
    EXPECT_TRUE(m_mesic.IsPomerUcastDan(m_pomer2));
    EXPECT_TRUE(m_mesic.IsPomerMinZP(m_pomer2));
    EXPECT_TRUE(m_mesic.IsPomerBonus(m_pomer2));
    EXPECT_TRUE(m_mesic.IsPomerZahrSoc(m_pomer2));
    EXPECT_EQ(m_mesic.GetPomerProcMinMzdy(m_pomer2), 10000);
    // At home for sickness insurance only without the foreign social mark.
    EXPECT_FALSE(m_mesic.IsPomerUcastSocMes(m_pomer2));
    m_pomer2.zapoc_mesice = 0;
    EXPECT_TRUE(m_mesic.IsPomerUcastSocMes(m_pomer2));
    EXPECT_FALSE(m_mesic.IsPomerUcastDan(m_pomer1));
}

TEST_F(CBoPracMesUcastPomeruTest, MinimumWageShareFromTheStoredComplement)
{
    struct Pripad
    {
        quint16 ulozeno;
        qint32 podil;
    };
    for (const Pripad& p : {Pripad{0, 10000}, Pripad{2500, 7500}, Pripad{10000, 0},
                            Pripad{10001, 0}, Pripad{65535, 0}}) {
        SCOPED_TRACE(p.ulozeno);
        m_pomer2.proc_mm = p.ulozeno;
        EXPECT_EQ(m_mesic.GetPomerProcMinMzdy(m_pomer2), p.podil);
        m_mesic.m_pomery.front().m_polozky.clear();
        m_mesic.AddMzdaPomer(1, ucastPomeruParam(0, 0, qint32(0x7FFF0000) | p.ulozeno));
        EXPECT_EQ(m_mesic.GetPomerProcMinMzdy(m_pomer1), p.podil);
    }
}

TEST_F(CBoPracMesUcastPomeruTest, ParticipationTypeAndKindFrom2009Only)
{
    struct Pripad
    {
        quint8 typ;
        bool druh1;
    };
    for (const Pripad& p : {Pripad{0, false}, Pripad{1, true}, Pripad{5, true}, Pripad{3, false},
                            Pripad{2, false}, Pripad{6, false}}) {
        SCOPED_TRACE(p.typ);
        m_pomer2.zapoc_mucast = quint16(0xFFF8 | p.typ);
        EXPECT_EQ(m_mesic.GetPomerTypUcasti(m_pomer2), p.typ);
        EXPECT_EQ(m_mesic.IsPomerDruhUcasti1(m_pomer2), p.druh1);
        m_mesic.m_pomery.front().m_polozky.clear();
        m_mesic.AddMzdaPomer(1, ucastPomeruParam(quint16(p.typ << 12), 0));
        m_pomer1.zapoc_mucast = 0x07; // the item answers, not the record
        EXPECT_EQ(m_mesic.GetPomerTypUcasti(m_pomer1), p.typ);
        EXPECT_EQ(m_mesic.IsPomerDruhUcasti1(m_pomer1), p.druh1);
    }
    EXPECT_EQ(MapTypUcastiKod(2), 4);
    EXPECT_EQ(MapTypUcastiKod(6), 2);
    EXPECT_EQ(MapTypUcastiKod(3), 3);

    vytvor(CAoObdobi(12, 2008));
    m_mesic.AddMzdaPomer(1, ucastPomeruParam(0x1000, 0));
    m_pomer2.zapoc_mucast = 1;
    EXPECT_EQ(m_mesic.GetPomerTypUcasti(m_pomer1), 0);
    EXPECT_EQ(m_mesic.GetPomerTypUcasti(m_pomer2), 0);
    EXPECT_FALSE(m_mesic.IsPomerDruhUcasti1(m_pomer1));
    EXPECT_FALSE(m_mesic.IsPomerDruhUcasti1(m_pomer2));
}

TEST_F(CBoPracMesUcastPomeruTest, AnyFormsOverTheRelationMonths)
{
    CBoPracMes prazdny(CAoObdobi(3, 2009));
    EXPECT_FALSE(prazdny.IsAnyUcastSoc());
    EXPECT_FALSE(prazdny.IsAnyUcastNem());
    EXPECT_FALSE(prazdny.IsAnyUcastZdr());
    EXPECT_FALSE(prazdny.IsAnyMinZP());
    EXPECT_FALSE(prazdny.IsAnyUcastSocNem());
    EXPECT_FALSE(prazdny.IsAnyDuchBezNem());

    // Relation 1 pension without sickness, relation 3 health only.
    CAoPracPomerS pomer3(3);
    m_pomer1.zapoc_mesice = 0x0020 | 0x0002 | 0x0008;
    pomer3.zapoc_mesice = 0x0001 | 0x0020;
    m_mesic.AddPomerMes(&pomer3);
    EXPECT_TRUE(m_mesic.IsAnyUcastSoc());
    EXPECT_FALSE(m_mesic.IsAnyUcastNem());
    EXPECT_TRUE(m_mesic.IsAnyUcastZdr());
    EXPECT_TRUE(m_mesic.IsAnyMinZP());
    EXPECT_FALSE(m_mesic.IsAnyUcastSocNem());
    EXPECT_TRUE(m_mesic.IsAnyDuchBezNem());

    // Before 2009 social participation does not need sickness insurance.
    m_mesic.SetObdobi(CAoObdobi(12, 2008));
    EXPECT_TRUE(m_mesic.IsAnyUcastSocNem());
    EXPECT_FALSE(m_mesic.IsAnyDuchBezNem());
}

// The past-month rule needs the current period of the period state.
class CBoPracMesUcastMinulyTest : public PeriodStateTest
{
};

TEST_F(CBoPracMesUcastMinulyTest, PastMonthWithoutItem6000GivesNoMinimumBaseBonusOrShare)
{
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(4, 2009);
    CAoPracPomerS pomer(1);
    CAoPracPomerS bezMesice(2);
    CBoPracMes mesic(CAoObdobi(3, 2009));
    mesic.AddPomerMes(&pomer);
    EXPECT_FALSE(mesic.IsPomerMinZP(pomer));
    EXPECT_FALSE(mesic.IsPomerBonus(pomer));
    EXPECT_EQ(mesic.GetPomerProcMinMzdy(pomer), 0);
    EXPECT_FALSE(mesic.IsAnyMinZP());
    // A relation without a month has no past-month rule.
    EXPECT_TRUE(mesic.IsPomerMinZP(bezMesice));
    EXPECT_EQ(mesic.GetPomerProcMinMzdy(bezMesice), 10000);

    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2009);
    EXPECT_TRUE(mesic.IsPomerMinZP(pomer));
    EXPECT_TRUE(mesic.IsPomerBonus(pomer));
    EXPECT_EQ(mesic.GetPomerProcMinMzdy(pomer), 10000);
    EXPECT_TRUE(mesic.IsAnyMinZP());
}

} // namespace

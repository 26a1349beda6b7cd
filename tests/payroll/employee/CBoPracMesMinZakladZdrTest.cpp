#include "../PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <array>
#include <gtest/gtest.h>

namespace {

qint32 minZdrDatum(int den, int mesic, int rok = 2010)
{
    return qint32(quint32(rok) | (quint32(mesic) << 16) | (quint32(den) << 24));
}

// Item 3014 with its first period and, with `kategorie2`, a second one.
CBoMzdaS minZdrPolozka3014(qint32 od1, qint32 do1, quint8 kategorie2 = 0, qint32 od2 = 0,
                           qint32 do2 = 0)
{
    return CBoMzdaS(do1, qint32(0x01 | (kategorie2 << 8)), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, od1, od2,
                    quint32(do2), 0, 3014, 0);
}

// Item 6000 of a relation month in health insurance, as the month's preparation decides it
// (0x0400), with the minimum base (0x0020) unless the relation is not subject to it.
CBoMzdaS minZdrUcast(bool minimum = true)
{
    const quint16 informace = minimum ? 0x0420 : 0x0400;
    return CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, 0, 6000, 0);
}

} // namespace

// April 2010 (30 days, minimum wage 8 000 Kč), one relation subject to the minimum base.
TEST(CBoPracMesMinZakladZdrTest, TopUpWorkedByHand)
{
    struct Pripad
    {
        const char* popis;
        qint64 zaklad;
        COleDateTime konec;
        std::vector<CBoMzdaS> statni;
        quint16 priznaky;
        int dny;
        qint64 doplatek;
    } const pripady[] = {
        {"whole month", 5000, InitDatumNull(), {}, 0, 30, 3000},
        {"base above the minimum", 9000, InitDatumNull(), {}, 0, 30, 0},
        {"negative base", -100, InitDatumNull(), {}, 0, 30, 8000},
        {"pension from the 16th", 0, InitDatum(2010, 4, 16), {}, 0, 15, 4000},
        {"state-insured all month",
         0,
         InitDatumNull(),
         {minZdrPolozka3014(minZdrDatum(1, 4), minZdrDatum(30, 4))},
         0,
         0,
         0},
        {"state-insured without dates", 0, InitDatumNull(), {minZdrPolozka3014(0, 0)}, 0, 0, 0},
        // Only the last item counts: 20 to 30 April; 19 days, 8 000 x 19 / 30 = 5 066,67.
        {"last item 3014",
         0,
         InitDatumNull(),
         {minZdrPolozka3014(0, 0), minZdrPolozka3014(minZdrDatum(20, 4), 0)},
         0,
         19,
         5067},
        // Second period in force: 1 to 5 and 26 to 30 April; 20 days, 5 333,33.
        {"two periods",
         0,
         InitDatumNull(),
         {minZdrPolozka3014(0, minZdrDatum(5, 4), 2, minZdrDatum(26, 4), 0)},
         0,
         20,
         5333},
        {"relation not subject to the minimum", 0, InitDatumNull(), {}, 0x08, 0, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2009, 1, 1);
        pomer.zapoc_mesice = p.priznaky;
        CBoPracMes mesic(CAoObdobi(4, 2010));
        mesic.AddPomerMes(&pomer).AddPolozka(minZdrUcast((p.priznaky & 0x08) == 0));
        for (const CBoMzdaS& s : p.statni)
            mesic.InsertPolozka(s);
        std::array<quint8, 31> dny{};
        EXPECT_EQ(mesic.GetDnyMinZakladZdr(dny, p.konec), p.dny);
        EXPECT_EQ(mesic.ComputeDoplatekMinZakladZdr(p.zaklad, p.konec), p.doplatek);
    }
}

// Days of a relation beginning on 11 April count from that day.
TEST(CBoPracMesMinZakladZdrTest, DaysOfARelationBeginningInTheMonth)
{
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2010, 4, 11);
    CBoPracMes mesic(CAoObdobi(4, 2010));
    mesic.AddPomerMes(&pomer).AddPolozka(minZdrUcast());
    std::array<quint8, 31> dny{};
    EXPECT_EQ(mesic.GetDnyMinZakladZdr(dny, InitDatumNull()), 20);
    EXPECT_EQ(dny[9], 0);
    EXPECT_EQ(dny[10], 1);
    // 8 000 x 20 / 30 = 5 333,33.
    EXPECT_EQ(mesic.ComputeDoplatekMinZakladZdr(0, InitDatumNull()), 5333);
}

TEST(CBoPracMesMinZakladZdrTest, ExemptionDateOfTheEmployee)
{
    const COleDateTime nar = InitDatum(2010, 5, 1);
    const COleDateTime spl = InitDatum(2010, 2, 1);
    const COleDateTime pob = InitDatum(2010, 3, 1);
    const COleDateTime nic = InitDatumNull();
    EXPECT_EQ(CBoPracMes::GetKonecMinZakladuZdr(nar, nic, pob), nar);
    EXPECT_EQ(CBoPracMes::GetKonecMinZakladuZdr(nar, spl, pob), pob);
    EXPECT_NE(CBoPracMes::GetKonecMinZakladuZdr(nar, spl, nic).GetStatus(), COleDateTime::valid);
    EXPECT_NE(CBoPracMes::GetKonecMinZakladuZdr(nic, nic, pob).GetStatus(), COleDateTime::valid);
}

// April 2010 (30 days, minimum wage 8 000 Kč) with two relations subject to the minimum base,
// both running the whole month. An absence that excuses the day (one counted as an excluded
// period, or one of the methods for which the state pays) excludes it even while the other
// relation runs; unpaid leave excludes it only when every relation has it.
class MinZakladZdrDvaPomeryTest : public PeriodStateTest
{
protected:
    static constexpr quint16 kNemoc = 2400;      // summed as an excluded period
    static constexpr quint16 kRodicovska = 2100; // the state pays
    static constexpr quint16 kNeplacene = 2300;  // unpaid leave

    void SetUp() override
    {
        PeriodStateTest::SetUp();
        slozka(kNemoc, 1, 0x20);
        slozka(kRodicovska, Vypocet::INT_RODP_MINNE, 0);
        slozka(kNeplacene, Vypocet::INT_NEPL_MINZK, 0);
        for (CAoPracPomerS& pomer : m_pomery) {
            pomer.praczac = InitDatum(2009, 1, 1);
            m_mesic.AddPomerMes(&pomer).AddPolozka(minZdrUcast());
        }
    }
    static void slozka(quint16 kod, quint8 vypocet, quint32 infsumace)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        popis.infsumace = infsumace;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, popis);
    }
    void nepritomnost(quint16 cisloPp, quint16 kod, quint16 od, quint16 do_, quint16 informace = 0)
    {
        CBoNeprS n;
        n.kod = kod;
        n.cislo = quint8(m_mesic.FindPomer(cisloPp)->m_neprit.size() + 1);
        n.informace = informace;
        n.zacatek = InitDatum(2010, 4, od);
        n.konec = InitDatum(2010, 4, do_);
        m_mesic.FindPomer(cisloPp)->AddNeprit(n);
    }

    CAoPracPomerS m_pomery[2] = {CAoPracPomerS(1), CAoPracPomerS(2)};
    CBoPracMes m_mesic{CAoObdobi(4, 2010)};
};

TEST_F(MinZakladZdrDvaPomeryTest, AnExcusingAbsenceOfOneRelationExcludesTheDay)
{
    std::array<quint8, 31> dny{};
    // Sick in relation 1 from 1 to 10 April: 20 days, 8 000 x 20 / 30 = 5 333,33.
    nepritomnost(1, kNemoc, 1, 10);
    EXPECT_EQ(m_mesic.GetDnyMinZakladZdr(dny, InitDatumNull()), 20);
    EXPECT_EQ(dny[9], 0);
    EXPECT_EQ(dny[10], 1);
    EXPECT_EQ(m_mesic.ComputeDoplatekMinZakladZdr(0, InitDatumNull()), 5333);
    EXPECT_EQ(m_mesic.GetMinZakladMes(), 5333);
    // Parental leave in relation 2 from 21 to 30 April as well: 10 days, 2 666,67.
    nepritomnost(2, kRodicovska, 21, 30);
    EXPECT_EQ(m_mesic.GetDnyMinZakladZdr(dny, InitDatumNull()), 10);
    EXPECT_EQ(m_mesic.ComputeDoplatekMinZakladZdr(1000, InitDatumNull()), 2667 - 1000);
}

TEST_F(MinZakladZdrDvaPomeryTest, UnpaidLeaveExcludesTheDayOnlyInEveryRelation)
{
    std::array<quint8, 31> dny{};
    // Unpaid leave in relation 1 (both flags) from 1 to 10 April: relation 2 still owes the
    // minimum base on those days.
    nepritomnost(1, kNeplacene, 1, 10, 0x0410);
    EXPECT_EQ(m_mesic.GetDnyMinZakladZdr(dny, InitDatumNull()), 30);
    // The same days in relation 2: 20 days.
    nepritomnost(2, kNeplacene, 1, 10, 0x0410);
    EXPECT_EQ(m_mesic.GetDnyMinZakladZdr(dny, InitDatumNull()), 20);
    // A relation not subject to the minimum base does not make its days count: relation 2
    // alone without its leave, not subject.
    m_mesic.FindPomer(2)->m_neprit.clear();
    m_mesic.FindPomer(2)->FindPolozka6000()->informace = 0x0400;
    EXPECT_EQ(m_mesic.GetDnyMinZakladZdr(dny, InitDatumNull()), 20);
}

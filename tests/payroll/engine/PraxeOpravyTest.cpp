#include "payroll/engine/PraxeOpravy.h"

#include "common/CAoPomerPraxS.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

COleDateTime D(int den, int mesic, int rok)
{
    return InitDatum(quint16(rok), quint16(mesic), quint16(den));
}

CAoPomerPraxS praxe(quint16 cislo, const COleDateTime& od, const COleDateTime& do_)
{
    return CAoPomerPraxS(cislo, QStringLiteral("Pila"), {}, {}, od, do_,
                         CAoPomerPraxS::kVzdelaniNezadano, CAoPomerPraxS::kKraceniPlne, 0, 0);
}

// An engine with an open period state of no data set, processed month March 2010, and one
// relation with practice periods 1 (2000 to 2004) and 2 (2005 to 2006).
class PraxeOpravyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_stav.SetKonfigObdobi(1, 2000, 1, 2000, 3, 2010, 0, 0, 0, 0, 0, 0);
        CAoPracPomerS& pomer = m_stroj.m_pomery.emplace_back(1);
        pomer.AddPraxe(praxe(1, D(1, 1, 2000), D(31, 12, 2004)));
        pomer.AddPraxe(praxe(2, D(1, 1, 2005), D(31, 12, 2006)));
    }
    CAoPracPomerS& pomer() { return *m_stroj.GetPomer(1); }

    StavProgramu m_stav{nullptr};
    CBoMzdyStroj m_stroj;
};

TEST_F(PraxeOpravyTest, TheDatesOfAPeriodAreCheckedAgainstTheMonthAndTheOtherPeriods)
{
    const quint16 druha = 2;
    const struct
    {
        const char* pripad;
        COleDateTime od;
        COleDateTime do_;
        const quint16* cislo;
        int ocekavano;
    } pripady[] = {
        {"no start", InitDatumNull(), D(1, 5, 2009), nullptr, 15240},
        {"invalid end", D(1, 5, 2009), InitDatumFromInt(20090431), nullptr, 15240},
        {"end on the start", D(1, 5, 2009), D(1, 5, 2009), nullptr, 15241},
        {"end before the start", D(2, 5, 2009), D(1, 5, 2009), nullptr, 15241},
        {"one day", D(1, 5, 2009), D(2, 5, 2009), nullptr, 0},
        // March 2010 ends on the 31st: a period starts at the latest on the 30th.
        {"start on the month's last day", D(31, 3, 2010), D(1, 4, 2010), nullptr, 15201},
        {"start on the day before", D(30, 3, 2010), D(1, 4, 2010), nullptr, 0},
        // Both ends count: 31.12.2004 is the last day of period 1.
        {"shares a day with period 1", D(31, 12, 2004), D(1, 6, 2005), nullptr, 15205},
        {"inside period 2", D(1, 2, 2006), D(1, 3, 2006), nullptr, 15205},
        {"period 2 edited, skipped", D(1, 1, 2005), D(30, 6, 2007), &druha, 0},
        {"the day after period 2", D(1, 1, 2007), D(30, 6, 2007), nullptr, 0},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        EXPECT_EQ(CheckPraxe(m_stroj, &pomer(), c.cislo, &c.od, &c.do_), c.ocekavano);
    }
    // Without a relation only the dates and the month are looked at.
    const COleDateTime od = D(1, 2, 2006), do_ = D(1, 3, 2006);
    EXPECT_EQ(CheckPraxe(m_stroj, nullptr, nullptr, &od, &do_), 0);
    // Without a to-date there is nothing to check.
    const COleDateTime prazdne = InitDatumNull();
    EXPECT_EQ(CheckPraxe(m_stroj, &pomer(), nullptr, &prazdne, nullptr), 0);
    // A stored period without an end collides with nothing.
    pomer().AddPraxe(praxe(3, D(1, 1, 2008), InitDatumNull()));
    const COleDateTime od3 = D(1, 6, 2008), do3 = D(1, 7, 2008);
    EXPECT_EQ(CheckPraxe(m_stroj, &pomer(), nullptr, &od3, &do3), 0);
}

TEST_F(PraxeOpravyTest, PeriodsAreAddedChangedAndRemovedInTheRelation)
{
    // An unknown relation: refused, nothing changes.
    EXPECT_EQ(
        AddPraxe(m_stroj, true, 7, praxe(0, D(1, 1, 2007), D(30, 6, 2007)), nullptr, false, true),
        15490);
    // A collision is refused with the check and nothing is added.
    EXPECT_EQ(
        AddPraxe(m_stroj, true, 1, praxe(0, D(1, 6, 2006), D(30, 6, 2007)), nullptr, false, true),
        15205);
    ASSERT_EQ(pomer().praxe.size(), 2u);

    // A new period takes the highest number plus one and the marker of the flag.
    ASSERT_EQ(
        AddPraxe(m_stroj, true, 1, praxe(0, D(1, 1, 2007), D(30, 6, 2007)), nullptr, false, true),
        0);
    ASSERT_EQ(pomer().praxe.size(), 3u);
    EXPECT_EQ(pomer().praxe.back().cislo, 3);
    EXPECT_EQ(pomer().praxe.back().znacka, 1u);
    ASSERT_EQ(
        AddPraxe(m_stroj, false, 1, praxe(0, D(1, 7, 2007), D(31, 7, 2007)), nullptr, false, false),
        0);
    EXPECT_EQ(pomer().praxe.back().cislo, 4);
    EXPECT_EQ(pomer().praxe.back().znacka, 0u);
    // A number present already is not added again.
    ASSERT_EQ(
        AddPraxe(m_stroj, false, 1, praxe(4, D(1, 8, 2007), D(31, 8, 2007)), nullptr, false, false),
        0);
    EXPECT_EQ(pomer().praxe.size(), 4u);
    EXPECT_TRUE(IsDatumEqual(pomer().FindPraxe(4)->praxe_zac, D(1, 7, 2007)));

    // A change is checked against the other periods only; number and marker stay.
    CAoPomerPraxS& druha = *pomer().FindPraxe(2);
    druha.znacka = 1;
    CAoPomerPraxS nove = praxe(99, D(1, 1, 2005), D(31, 3, 2007));
    EXPECT_EQ(UpdatePraxe(m_stroj, 1, druha, nove, nullptr, false, true), 15205);
    nove.praxe_kon = D(31, 12, 2006);
    nove.zamestnavatel = QStringLiteral("Truhlárna");
    ASSERT_EQ(UpdatePraxe(m_stroj, 1, druha, nove, nullptr, false, true), 0);
    EXPECT_EQ(druha.cislo, 2);
    EXPECT_EQ(druha.znacka, 1u);
    EXPECT_EQ(druha.zamestnavatel, "Truhlárna");
    EXPECT_EQ(UpdatePraxe(m_stroj, 7, druha, nove, nullptr, false, true), 15490);

    // Removing: a missing relation or number changes nothing and still answers 0.
    EXPECT_EQ(DeletePraxe(m_stroj, 7, 2, nullptr, true), 0);
    EXPECT_EQ(DeletePraxe(m_stroj, 1, 42, nullptr, false), 0);
    EXPECT_EQ(pomer().praxe.size(), 4u);
    EXPECT_EQ(DeletePraxe(m_stroj, 1, 2, nullptr, false), 0);
    EXPECT_EQ(pomer().FindPraxe(2), nullptr);
    EXPECT_EQ(pomer().praxe.size(), 3u);
}

} // namespace

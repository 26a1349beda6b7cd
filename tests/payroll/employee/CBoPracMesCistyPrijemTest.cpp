/*
 * Tests how a month adds up net income, benefits and other payments, and how a relation month
 * drops empty items and absences from a given month on. The fixture defines components by code and
 * puts relation 1 into March 2010; the tests then add their own items. Wages and absences go into
 * the relation, while tax and premium items are inserted into the month itself and lower the net
 * sum. Fields of the relation may be changed between two calls, and the second call is expected to
 * follow them.
 */
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

CBoMzdaS cistyPolozka(quint8 odkud, quint16 kod, qint32 hodnota, qint32 pocdal = 0,
                      quint16 informace = 0)
{
    // The constructor takes its values by position: `hodnota` first, `pocdal` fourth, `informace`
    // ninth, then `odkud`, `kod` and the number as the last three. Whatever has no parameter here
    // is zero.
    return CBoMzdaS(hodnota, 0, 0, pocdal, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, odkud, kod, 0);
}

CBoNeprS cistyNeprit(quint16 kod, qint32 hodnota, const COleDateTime& zacatek)
{
    CBoNeprS n(cistyPolozka(0, kod, hodnota));
    n.zacatek = zacatek;
    // Start and end are the same day, so an absence lies wholly in one month and none made here
    // crosses a month boundary.
    n.konec = zacatek;
    return n;
}

void cistyDefinuj(CBoSlozkyStav& slozky, quint16 kod, quint8 vypocet, quint8 danzapocet)
{
    CAoPopisSlozka popis;
    popis.vypocet = vypocet;
    popis.danzapocet = danzapocet;
    slozky.SetPopis(kod, popis);
}

class CBoPracMesCistyPrijemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cistyDefinuj(m_slozky, 1000, 1, 0x40);
        // Defined exactly like 1000, so their different results in ItemsByGroup rest on the code
        // alone.
        cistyDefinuj(m_slozky, 1100, 1, 0x40); // in kind: never net
        cistyDefinuj(m_slozky, 1200, 1, 0);
        cistyDefinuj(m_slozky, 1900, 58, 0);
        cistyDefinuj(m_slozky, 2100, 73, 0x40);
        cistyDefinuj(m_slozky, 2207, 190, 0x40);
        // Apart from the code it differs from 2207 only in the method, 191 against 190, which
        // moves the amount from `jine` to the net sum.
        cistyDefinuj(m_slozky, 2208, 191, 0x40);
        cistyDefinuj(m_slozky, 2400, 191, 0);
        cistyDefinuj(m_slozky, 2600, 1, 0x40);
        // Other items of the relation month: codes of group 2 kept in its list of wage items.
        cistyDefinuj(m_slozky, 2800, 1, 0);
        cistyDefinuj(m_slozky, 2610, 35, 0);
        cistyDefinuj(m_slozky, 2620, 1, 0x40);
        m_pomer.praczac = InitDatum(2010, 1, 1);
        // The relation is passed by address and must outlive the month; `m_pomer` is declared
        // before `m_mesic` and so is destroyed after it.
        m_mesic.AddPomerMes(&m_pomer);
    }

    qint64 cisty()
    {
        qint64 zaklad = 0, c = 0, davky = 0, jine = 0;
        m_mesic.SumCistyPrijem(m_slozky, zaklad, c, davky, jine);
        return c;
    }

    CBoSlozkyStav m_slozky;
    CAoPracPomerS m_pomer{1};
    CBoPracMes m_mesic{CAoObdobi(3, 2010)};
};

} // namespace

// A wage of 20 000 Kč less advance tax 2 000, social 1 300 and health 900: net 15 800.
TEST_F(CBoPracMesCistyPrijemTest, NetOfWageTaxAndPremiums)
{
    m_mesic.AddMzdaPomer(1, cistyPolozka(0, 1000, 20000));
    m_mesic.InsertPolozka(cistyPolozka(0, 3008, 2000));
    m_mesic.InsertPolozka(cistyPolozka(0, 3016, 1300));
    m_mesic.InsertPolozka(cistyPolozka(0, 3025, 900));
    qint64 zaklad = 0, c = 0, davky = 0, jine = 0;
    EXPECT_TRUE(m_mesic.SumCistyPrijem(m_slozky, zaklad, c, davky, jine));
    EXPECT_EQ(c, 15800);
    EXPECT_EQ(davky, 0);
    EXPECT_EQ(jine, 0);
}

TEST_F(CBoPracMesCistyPrijemTest, ItemsByGroup)
{
    struct Pripad
    {
        const char* popis;
        quint16 kod;
        bool absence;
        qint64 cisty, davky, jine;
    } const pripady[] = {
        {"wage with bit 0x40", 1000, false, 500, 0, 0},
        {"in kind", 1100, false, 0, 0, 0},
        {"wage without bit 0x40", 1200, false, 0, 0, 0},
        {"absence compensation", 2100, true, 500, 0, 0},
        {"absence of method 190", 2207, true, 0, 0, 500},
        {"other absence of class 2", 2208, true, 500, 0, 0},
        {"sickness benefit without bit 0x40", 2400, true, 0, 500, 0},
        {"absence of class 6", 2600, true, 0, 0, 0},
        {"other item of class 8", 2800, false, 0, 500, 0},
        {"other item without bit 0x40", 2610, false, 0, 0, 0},
        {"other item with bit 0x40", 2620, false, 500, 0, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // A new month for each row keeps the sums apart; the definitions and the relation are
        // shared.
        CBoPracMes mesic(CAoObdobi(3, 2010));
        mesic.AddPomerMes(&m_pomer);
        if (p.absence)
            mesic.AddNeprit(1, cistyNeprit(p.kod, 500, InitDatum(2010, 3, 5)));
        else
            mesic.AddMzdaPomer(1, cistyPolozka(0, p.kod, 500));
        qint64 zaklad = 0, c = 0, davky = 0, jine = 0;
        // The return value tells whether one of the three sums is nonzero: a row with only zeros,
        // such as the one in kind, must give false.
        EXPECT_EQ(mesic.SumCistyPrijem(m_slozky, zaklad, c, davky, jine),
                  p.cisty || p.davky || p.jine);
        EXPECT_EQ(c, p.cisty);
        EXPECT_EQ(davky, p.davky);
        EXPECT_EQ(jine, p.jine);
    }
}

// The annual settlement counts by its `pocdal` when flagged 0x04; items of other origins count
// as well; a relation not yet begun adds nothing.
TEST_F(CBoPracMesCistyPrijemTest, SettlementOriginsAndRelationsNotBegun)
{
    m_mesic.AddMzdaPomer(1, cistyPolozka(0, 1000, 20000));
    m_mesic.AddMzdaPomer(1, cistyPolozka(2, 1000, 1000));
    m_mesic.InsertPolozka(cistyPolozka(0, 3013, 700, 300, 0x0004));
    // 20 000 + 1 000 of origin 2 - `pocdal` 300 = 20 700; the flag keeps the `hodnota` of 700 out.
    EXPECT_EQ(cisty(), 20700);
    // Clearing the inserted items leaves just the unflagged settlement that follows, which counts
    // by `hodnota`: 21 000 - 700 = 20 300.
    m_mesic.m_dane.clear();
    m_mesic.InsertPolozka(cistyPolozka(0, 3013, 700, 300));
    EXPECT_EQ(cisty(), 20300);

    m_pomer.praczac = InitDatum(2010, 4, 1);
    // The relation now begins after March, so both wages drop out, while the settlement belongs to
    // the month and is still deducted.
    EXPECT_EQ(cisty(), -700);
}

// The assessment base leaves out a relation with permanent flag 0x01.
TEST_F(CBoPracMesCistyPrijemTest, BaseWithoutFlaggedRelations)
{
    m_mesic.AddMzdaPomer(1, CBoMzdaS(0, 0, 18000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3015, 1));
    const qint64 zakladPomeru = m_mesic.GetVymZakladSoc(1, true);
    // With a base of zero the first comparison below would pass without proving anything.
    ASSERT_NE(zakladPomeru, 0);
    qint64 zaklad = 0, c = 0, davky = 0, jine = 0;
    m_mesic.SumCistyPrijem(m_slozky, zaklad, c, davky, jine);
    EXPECT_EQ(zaklad, zakladPomeru);
    m_pomer.zapoc_trvale = 0x01;
    // `zaklad` still holds the first call's result, so the expected zero also shows that the sum
    // is set anew, not added to.
    m_mesic.SumCistyPrijem(m_slozky, zaklad, c, davky, jine);
    EXPECT_EQ(zaklad, 0);
}

TEST_F(CBoPracMesCistyPrijemTest, EmptyItemsOfTheRelationMonthRemoved)
{
    CBoPomerMes& pm = m_mesic.m_pomery.front();
    pm.AddPolozka(cistyPolozka(0, 1000, 0));  // empty wage: goes
    pm.AddPolozka(cistyPolozka(0, 1200, 10)); // stays
    pm.AddPolozka(cistyPolozka(0, 1900, 0));  // tax top-up: stays
    pm.AddPolozka(cistyPolozka(0, 2610, 0));  // days of holiday paid: stays
    pm.AddPolozka(cistyPolozka(0, 2620, 0));  // goes
    pm.AddPolozka(cistyPolozka(3, 1000, 0));  // another origin: stays
    pm.AddPolozka(cistyPolozka(0, 6000, 0));
    pm.AddPolozka(cistyPolozka(0, 6001, 480)); // goes although it holds a value
    pm.AddPolozka(cistyPolozka(0, 6008, 0));
    pm.AddPolozka(cistyPolozka(0, 6020, 0));
    // Goes although it holds 5, whereas 6000, 6008 and 6020 stay at zero: here the code decides,
    // not the value.
    pm.AddPolozka(cistyPolozka(0, 6030, 5));
    pm.AddPolozka(cistyPolozka(1, 6001, 5));
    pm.RemovePrazdnePolozky(m_slozky);

    auto kody = [](const std::list<CBoMzdaS>& seznam) {
        std::vector<std::pair<int, int>> v;
        for (const CBoMzdaS& p : seznam)
            v.emplace_back(p.odkud, p.kod);
        return v;
    };
    // The comparison covers order too: the items left stand in the order in which they were added.
    const std::vector<std::pair<int, int>> mzdy = {{0, 1200}, {0, 1900}, {0, 2610}, {3, 1000}};
    const std::vector<std::pair<int, int>> polozky = {{0, 6000}, {0, 6008}, {0, 6020}, {1, 6001}};
    EXPECT_EQ(kody(pm.m_mzdy), mzdy);
    EXPECT_EQ(kody(pm.m_polozky), polozky);
}

TEST_F(CBoPracMesCistyPrijemTest, AbsencesFromAMonthOnRemoved)
{
    CBoPomerMes& pm = m_mesic.m_pomery.front();
    pm.AddNeprit(cistyNeprit(2100, 1, InitDatum(2010, 3, 31)));
    // The first day of the given month is already removed; 31 March, one day earlier, stays.
    pm.AddNeprit(cistyNeprit(2101, 1, InitDatum(2010, 4, 1)));
    pm.AddNeprit(cistyNeprit(2102, 1, InitDatum(2010, 6, 10)));
    pm.RemoveNepritOd(CAoObdobi(4, 2010));
    ASSERT_EQ(pm.m_neprit.size(), 1u);
    EXPECT_EQ(pm.m_neprit.front().kod, 2100);
}

/*
 * Checks how PrepareSlevyDane turns the yearly declaration held by the engine into tax relief
 * items of one month, and how it settles the previous year into that month. The fixture first sets
 * the period, then stores a declaration for the month's year, runs the preparation and reads the
 * items of origin 0 from m_dane. The period must come first because the declaration helper takes
 * its year from the month. Table tests clear both the year records and the month's items before
 * each row, since all rows share one fixture.
 */
#include "common/MesicniPriznaky.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Only these four fields are set; the number stays at its default, so InsertMzda can assign one.
CBoMzdaS slevyPolozka(quint8 odkud, quint16 kod, qint32 hodnota = 0, qint32 sazba = 0)
{
    CBoMzdaS p;
    p.odkud = odkud;
    p.kod = kod;
    p.hodnota = hodnota;
    p.sazba = sazba;
    return p;
}

// An engine whose current period is March 2009, and the employee month being computed.
class SlevyDaneTest : public ::testing::Test
{
protected:
    void SetUp() override { obdobi(3, 2009); }

    // Moves the current period and the computed month together. A test that needs them apart sets
    // the month again afterwards.
    void obdobi(quint8 mesic, quint16 rok)
    {
        m_stav.SetKonfigObdobi(1, 2000, 1, 2000, mesic, rok, 0, 0, 0, 0, 0, 0);
        m_mesic.SetObdobi(CAoObdobi(mesic, rok));
    }
    // The own record of the month's year with the given declaration items.
    CAoDanRok& prohlaseni(std::vector<CAoProhlaseniPolozka> polozky)
    {
        const quint16 rok = m_mesic.GetObdobi().rok;
        m_stroj.AddDanRokVlastni(rok, true);
        CAoDanRok& r = *m_stroj.GetDanRok(rok);
        r.polozky.assign(polozky.begin(), polozky.end());
        return r;
    }
    // The pointers lead into m_dane itself, so fetch them again after a run that may remove items.
    std::vector<const CBoMzdaS*> vlastni(quint16 kod) const
    {
        std::vector<const CBoMzdaS*> nalezene;
        for (const CBoMzdaS& p : m_mesic.m_dane)
            if (p.odkud == 0 && p.kod == kod)
                nalezene.push_back(&p);
        return nalezene;
    }
    // The codes of the month's own items in list order.
    std::vector<quint16> kody() const
    {
        std::vector<quint16> k;
        for (const CBoMzdaS& p : m_mesic.m_dane)
            if (p.odkud == 0)
                k.push_back(p.kod);
        return k;
    }
    // Gives the value to a single month and leaves the others at 0, so the declaration claims
    // nothing outside it.
    static qint32 mesicHodnota(int mesic, int hodnota)
    {
        return SetMesicniPriznaky(0, mesic, mesic, hodnota);
    }

    StavProgramu m_stav{nullptr};
    CBoMzdyStroj m_stroj;
    CBoPracMes m_mesic;
};

TEST_F(SlevyDaneTest, WithoutAnyRecordADeclarationFromThisMonthIsMade)
{
    m_mesic.PrepareSlevyDane(m_stroj, false);
    const CAoDanRok* r = m_stroj.GetDanRok(2009);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->zal_zuctovat);
    ASSERT_EQ(r->polozky.size(), 1u);
    EXPECT_EQ(r->polozky.front().kod, 1);
    EXPECT_EQ(r->polozky.front().cislo, 1);
    // The made declaration claims value 3 from March to December; January and February stay 0.
    EXPECT_EQ(r->polozky.front().obdobi, SetMesicniPriznaky(0, 3, 12, 3));
    EXPECT_NE(m_stroj.GetDanRok(2008), nullptr) << "early in the year the previous one too";
    ASSERT_EQ(vlastni(3060).size(), 1u);
    EXPECT_EQ(vlastni(3060)[0]->hodnota, 2070);
    EXPECT_EQ(kody(), std::vector<quint16>{3060});
}

TEST_F(SlevyDaneTest, AMonthOfALaterYearGetsARecordOfItsOwnYear)
{
    obdobi(12, 2009);
    // Only the month moves on: the current period stays at December 2009, so the record of 2010
    // has to be made from the month's own year.
    m_mesic.SetObdobi(CAoObdobi(1, 2010));
    m_mesic.PrepareSlevyDane(m_stroj, false);
    ASSERT_NE(m_stroj.GetDanRok(2010), nullptr);
    ASSERT_EQ(vlastni(3060).size(), 1u);
    // The basic relief of 2010 is 2 070 a month (24 840 a year), its child advantage 967.
    EXPECT_EQ(vlastni(3060)[0]->hodnota, 2070);
}

TEST_F(SlevyDaneTest, TaxpayerDeclarationValueOfTheMonth)
{
    struct Pripad
    {
        quint16 rok;
        int hodnota;
        std::vector<quint16> kody;
        qint32 sazba3003;
        qint32 sleva;
    };
    // Value 0 gives a 3003 with rate 0, value 1 a 3003 with rate 25, value 2 no item at all, and
    // value 3 the basic relief. The relief code is 3035 in the rows for 2000 and 2005 and 3060 in
    // those from 2007 on.
    const Pripad pripady[] = {
        {2009, 0, {3003}, 0, 0},
        {2009, 1, {3003}, 25, 0},
        {2009, 2, {}, 0, 0},
        {2009, 3, {3060}, 0, 2070},
        {2007, 3, {3060}, 0, 600},
        {2005, 3, {3035}, 0, 3170},
        {2000, 3, {3035}, 0, 2910},
        // The credit of 2 070 a month is 1 970 in 2011 alone (23 640 / 12), 2 070 again
        // from 2012 (24 840 / 12).
        {2011, 3, {3060}, 0, 1970},
        {2012, 3, {3060}, 0, 2070},
        {2013, 3, {3060}, 0, 2070},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.rok << " value " << p.hodnota);
        // Three rows use the year 2009, so a record or item left from the row before would change
        // the result.
        m_stroj.m_danRoky.clear();
        m_mesic.m_dane.clear();
        obdobi(3, p.rok);
        prohlaseni({{1, 1, 0, mesicHodnota(3, p.hodnota)}});
        m_mesic.PrepareSlevyDane(m_stroj, false);
        EXPECT_EQ(kody(), p.kody);
        // Guarded because rows with value 2 or 3 have no 3003 to index.
        if (!vlastni(3003).empty()) {
            EXPECT_EQ(vlastni(3003)[0]->sazba, p.sazba3003);
        }
        if (p.sleva != 0) {
            EXPECT_EQ(m_mesic.m_dane.front().hodnota, p.sleva);
        }
        // Value 0 is the only one for which the tax is not an advance.
        EXPECT_EQ(m_mesic.IsDanZalohou(), p.hodnota != 0);
    }
}

TEST_F(SlevyDaneTest, ChildReliefByTheMonthsValue)
{
    struct Pripad
    {
        quint16 rok;
        int hodnota;
        quint16 kod;
        qint32 hodnotaPolozky;
        qint32 sazba;
        qint32 pocjed;
    };
    // Value 2 doubles the amount but not the rate, and sets pocjed to 1: 2 * 890 = 1780 with sazba
    // 890. The 2004 rows use code 3036, the later ones 3065.
    const Pripad pripady[] = {
        {2009, 1, 3065, 890, 890, 0},
        {2009, 2, 3065, 1780, 890, 1},
        {2010, 1, 3065, 967, 967, 0},
        {2004, 1, 3036, 2130, 2130, 0},
        {2004, 2, 3036, 4260, 2130, 1},
        {2006, 1, 3065, 500, 500, 0},
        // Value 3 of a child claims nothing in the month (the settlement counts it three
        // times).
        {2009, 3, 0, 0, 0, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.rok << " value " << p.hodnota);
        m_stroj.m_danRoky.clear();
        m_mesic.m_dane.clear();
        obdobi(3, p.rok);
        // The taxpayer's own value 2 makes no item, so whatever appears in the list comes from the
        // child entry with number 4 and third value 7.
        prohlaseni({{1, 1, 0, mesicHodnota(3, 2)}, {2, 4, 7, mesicHodnota(3, p.hodnota)}});
        m_mesic.PrepareSlevyDane(m_stroj, false);
        if (p.kod == 0) {
            EXPECT_TRUE(kody().empty());
            continue;
        }
        ASSERT_EQ(kody(), std::vector<quint16>{p.kod});
        const CBoMzdaS& polozka = m_mesic.m_dane.front();
        EXPECT_EQ(polozka.hodnota, p.hodnotaPolozky);
        EXPECT_EQ(polozka.sazba, p.sazba);
        EXPECT_EQ(polozka.pocjed, p.pocjed);
        EXPECT_EQ(polozka.cislo_stred, 7);
        EXPECT_EQ(polozka.cislo, 4);
    }
}

TEST_F(SlevyDaneTest, DisabilityAndOneStudentRelief)
{
    prohlaseni({{1, 1, 0, mesicHodnota(3, 2)},
                {3, 1, 0, mesicHodnota(3, 1)},
                {5, 1, 0, mesicHodnota(3, 1)},
                {6, 1, 2, mesicHodnota(3, 1)},
                {6, 2, 3, mesicHodnota(3, 1)}});
    m_mesic.PrepareSlevyDane(m_stroj, false);
    // Declaration codes 3 and 5 both become 3062 and are told apart by cislo_stred, which holds
    // the declaration code. Of the two entries with code 6 only the first makes a 3063, and there
    // cislo_stred is that entry's third value, 2.
    EXPECT_EQ(kody(), (std::vector<quint16>{3062, 3062, 3063}));
    const auto invalidita = vlastni(3062);
    EXPECT_EQ(invalidita[0]->hodnota, 210);
    EXPECT_EQ(invalidita[0]->cislo_stred, 3);
    EXPECT_EQ(invalidita[1]->hodnota, 1345);
    EXPECT_EQ(invalidita[1]->cislo_stred, 5);
    EXPECT_EQ(vlastni(3063)[0]->hodnota, 335);
    EXPECT_EQ(vlastni(3063)[0]->cislo_stred, 2);
}

TEST_F(SlevyDaneTest, MortgageBefore2006AndTheKeptItemOfAPastMonth)
{
    obdobi(3, 2005);
    CAoDanRok& r = prohlaseni({{1, 1, 0, mesicHodnota(3, 2)}, {7, 1, 4, mesicHodnota(3, 1)}});
    r.SetHypoteka(12000000, 12, 1); // 120 000 a year: 10 000 a month, within the limit
    m_mesic.PrepareSlevyDane(m_stroj, false);
    ASSERT_EQ(vlastni(3039).size(), 1u);
    EXPECT_EQ(vlastni(3039)[0]->hodnota, 10000);
    // The rate keeps the yearly interest in hundredths while the amount is in whole crowns:
    // 12000000 / 100 / 12 = 10000.
    EXPECT_EQ(vlastni(3039)[0]->sazba, 12000000);
    EXPECT_EQ(vlastni(3039)[0]->cislo_stred, 4);
    // The lookup goes by cislo_stred, the third value of the declaration entry, not by the item's
    // number.
    EXPECT_EQ(m_mesic.FindUrokyHypotek(4), vlastni(3039)[0]);
    EXPECT_EQ(m_mesic.FindUrokyHypotek(5), nullptr);

    // A past month keeps its item while the declaration claims it, whatever the interest now.
    r.hypoteka = 6000000;
    m_mesic.PrepareSlevyDane(m_stroj, true);
    ASSERT_EQ(vlastni(3039).size(), 1u);
    EXPECT_EQ(vlastni(3039)[0]->hodnota, 10000);
    // Clearing the monthly values withdraws the claim, and then even a past month loses its item.
    r.FindPolozka(7)->obdobi = 0;
    m_mesic.PrepareSlevyDane(m_stroj, true);
    EXPECT_TRUE(vlastni(3039).empty());

    // From 2006 no mortgage item is made and a kept one goes.
    m_stroj.m_danRoky.clear();
    obdobi(3, 2006);
    // Placed in the list directly to stand for an item kept from before; the past-month flag does
    // not save it in 2006.
    m_mesic.m_dane.push_back(slevyPolozka(0, 3039, 500));
    prohlaseni({{1, 1, 0, mesicHodnota(3, 2)}, {7, 1, 4, mesicHodnota(3, 1)}})
        .SetHypoteka(12000000, 12, 1);
    m_mesic.PrepareSlevyDane(m_stroj, true);
    EXPECT_TRUE(vlastni(3039).empty());
}

// The settlement item is a 3013 of origin 0, absent here. Of the own items only 3008 survives, and
// with the two of origin 2 that leaves three. Declaration value 2 ensures that no new 3060
// replaces the removed one.
TEST_F(SlevyDaneTest, WithoutSettlementItemItsItemsGoAndOtherOriginsStay)
{
    prohlaseni({{1, 1, 0, mesicHodnota(3, 2)}});
    for (const quint16 kod :
         {quint16(3045), quint16(3053), quint16(3060), quint16(3090), quint16(3096), quint16(3008)})
        InsertMzda(m_mesic.m_dane, slevyPolozka(0, kod, 1));
    InsertMzda(m_mesic.m_dane, slevyPolozka(2, 3045, 1));
    InsertMzda(m_mesic.m_dane, slevyPolozka(2, 3060, 1));
    m_mesic.PrepareSlevyDane(m_stroj, false);
    EXPECT_EQ(kody(), std::vector<quint16>{3008});
    EXPECT_EQ(m_mesic.m_dane.size(), 3u);
}

// 2008 settled in March 2009: income 100 000 with a pension (no taxpayer relief), tax
// 15 000, advances withheld as given.
class SlevyDaneZuctovaniTest : public SlevyDaneTest
{
protected:
    // Stores the 3013 that makes PrepareSlevyDane settle the previous year. The returned reference
    // is the item inside m_dane, so tests read the results straight from it, even after the
    // settlement's own items have been added to the list.
    CBoMzdaS& zuctovani(qint32 sazba, quint16 informace, qint32 pocdal = 0)
    {
        prohlaseni({{1, 1, 0, mesicHodnota(3, 2)}});
        CBoMzdaS p = slevyPolozka(0, 3013, 0, sazba);
        p.informace = informace;
        p.pocdal = pocdal;
        return *InsertMzda(m_mesic.m_dane, p);
    }
    // Makes the 2008 record that the settlement reads. A mesicZuctovani of 0 means not settled
    // yet.
    CAoDanRok& minulyRok(qint32 zalohy, quint16 mesicZuctovani = 0)
    {
        m_stroj.AddDanRokVlastni(2008, true);
        CAoDanRok& r = *m_stroj.GetDanRok(2008);
        r.zal_prijem = 100000;
        r.duchod = 1;
        r.zaloha = zalohy;
        r.mesic_zuctovani = mesicZuctovani;
        return r;
    }
};

TEST_F(SlevyDaneZuctovaniTest, RefundOfTheSettlementIntoTheMonth)
{
    minulyRok(16000);
    CBoMzdaS& polozka = zuctovani(0, 0x4, 77);
    m_mesic.PrepareSlevyDane(m_stroj, false);
    // Advances of 16000 against a tax of 15000 leave 1000 to return, and a refund is negative. Bit
    // 0x4 lets pocdal follow, replacing the starting 77, and bit 0x2 marks the item as computed.
    EXPECT_EQ(polozka.pocjed, -1000);
    EXPECT_EQ(polozka.hodnota, -1000);
    EXPECT_EQ(polozka.pocdal, -1000);
    EXPECT_TRUE(polozka.informace & 0x2);
    ASSERT_EQ(vlastni(3045).size(), 1u) << "the settlement's items are written into the month";
    EXPECT_EQ(vlastni(3045)[0]->sazba, 100000);
}

TEST_F(SlevyDaneZuctovaniTest, SettlementAmountsAndFlags)
{
    struct Pripad
    {
        const char* nazev;
        bool minulyZaznam;
        qint32 zalohy;
        quint16 mesicZuctovani;
        qint32 sazba;
        quint16 informace;
        qint32 hodnota, pocjed, pocdal;
        bool spocitano;
    };
    // The amount is the entered rate plus the computed refund: -500 - 1000 = -1500, while pocjed
    // and pocdal hold only the -1000. A refund of 30 is dropped to 0. In the last two rows nothing
    // is computed: the amount and pocdal take the entered -100, pocjed is 0 and bit 0x2 ends up
    // clear, even where it was set before.
    const Pripad pripady[] = {
        {"refund of 30 is not paid", true, 15030, 0, 0, 0x4, 0, 0, 0, true},
        {"entered amount of -30 alone is not paid", true, 15000, 0, -30, 0x4, 0, 0, 0, true},
        {"entered amount adds to the refund", true, 16000, 0, -500, 0x104, -1500, -1000, -1000,
         true},
        {"without bit 0x4 the paid part stays", true, 16000, 0, 0, 0, -1000, -1000, 77, true},
        {"settled in another month", true, 16000, 902, -100, 0x6, -100, 0, -100, false},
        {"no previous-year record", false, 0, 0, -100, 0x4, -100, 0, -100, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        m_stroj.m_danRoky.clear();
        m_mesic.m_dane.clear();
        // The helper below creates only the 2009 record, so skipping this call leaves 2008 without
        // one.
        if (p.minulyZaznam)
            minulyRok(p.zalohy, p.mesicZuctovani);
        // The starting 77 in pocdal is a marker: it survives only in the row without bit 0x4,
        // where the field must not be written.
        CBoMzdaS& polozka = zuctovani(p.sazba, p.informace, 77);
        m_mesic.PrepareSlevyDane(m_stroj, false);
        EXPECT_EQ(polozka.hodnota, p.hodnota);
        EXPECT_EQ(polozka.sazba, p.sazba);
        EXPECT_EQ(polozka.pocjed, p.pocjed);
        EXPECT_EQ(polozka.pocdal, p.pocdal);
        EXPECT_EQ((polozka.informace & 0x2) != 0, p.spocitano);
    }
}

TEST(CBoPracMesDanItemTest, PaySlipTaxItem)
{
    CBoPracMes mesic;
    EXPECT_EQ(mesic.GetDanItem(), nullptr);
    InsertMzda(mesic.m_dane, slevyPolozka(0, 3008, 100));
    CBoMzdaS srazkova = slevyPolozka(0, 3009, 50);
    InsertMzda(mesic.m_dane, srazkova);
    ASSERT_NE(mesic.GetDanItem(), nullptr);
    EXPECT_EQ(mesic.GetDanItem()->kod, 3008) << "a 3009 without bit 0x2";
    srazkova.informace = 0x2;
    // The list holds its own copies, so the first 3009 stays without the bit and this one is added
    // as number 2. With bit 0x2 it takes precedence over the 3008.
    InsertMzda(mesic.m_dane, srazkova);
    EXPECT_EQ(mesic.GetDanItem()->kod, 3009);
    EXPECT_EQ(mesic.GetDanItem()->cislo, 2);
}

} // namespace

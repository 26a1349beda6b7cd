/*
 * Checks which list of CBoPracMes a deduction item lands in, what ComputeSrazky and
 * GetCastkaProSrazky make of the month's relations and items, and how the CAoSouhrn totals and
 * summary lines are filled. Codes are first described in a CBoSlozkyStav, then items are inserted
 * and the month is computed; the computed amounts are written into the stored items, so the tests
 * look them up again afterwards. Wages and deductions are in hundredths and rates in hundredths of
 * a percent, so a rate of 1000 means 10 %.
 */
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/CAoSouhrn7.h"
#include "payroll/base/CAoSouhrnRadek.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// The long constructor takes amount and rate first and origin, code and number last. With cislo
// left at 0 the list assigns the number on insertion, which the first test relies on.
CBoSrazkaS seznamySrazka(quint8 odkud, quint16 kod, qint32 hodnota, qint32 sazba = 0,
                         quint8 cislo = 0)
{
    return CBoSrazkaS(
        CBoMzdaS(hodnota, sazba, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, odkud, kod, cislo));
}

// The default carries tax bit 0x40, so only a code described with 0 here is taken out of the
// amount for deductions.
void seznamyDefinuj(CBoSlozkyStav& slozky, quint16 kod, quint8 vypocet, quint8 danzapocet = 0x40)
{
    CAoPopisSlozka popis;
    popis.vypocet = vypocet;
    popis.danzapocet = danzapocet;
    slozky.SetPopis(kod, popis);
}

TEST(CBoPracMesSeznamySrazekTest, ItemsGoToTheListOfTheirCodeGroup)
{
    CBoPracMes mesic(CAoObdobi(3, 2010));
    EXPECT_EQ(mesic.InsertSrazkaPodleKodu(seznamySrazka(0, 3010, 5)), nullptr);
    EXPECT_TRUE(mesic.m_zalohy.empty());
    EXPECT_TRUE(mesic.m_srazky.empty());
    EXPECT_TRUE(mesic.m_dane.empty());

    // Both 5020 items of origin 0 arrive without a number and become 1 and 2. The one of origin 2
    // shares their list, which gives three entries, while 4001 goes to m_zalohy.
    mesic.InsertSrazkaPodleKodu(seznamySrazka(0, 5020, 1));
    mesic.InsertSrazkaPodleKodu(seznamySrazka(0, 5020, 2));
    mesic.InsertSrazkaPodleKodu(seznamySrazka(2, 5020, 3));
    mesic.InsertSrazkaPodleKodu(seznamySrazka(0, 4001, 4));
    ASSERT_EQ(mesic.m_zalohy.size(), 1u);
    ASSERT_EQ(mesic.m_srazky.size(), 3u);

    // Number 0 in a lookup means the first match; any other number must be equal.
    EXPECT_EQ(mesic.FindSrazkaPodleKodu(0, 5020, 0)->hodnota, 1);
    EXPECT_EQ(mesic.FindSrazkaPodleKodu(0, 5020, 2)->hodnota, 2);
    EXPECT_EQ(mesic.FindSrazkaPodleKodu(2, 5020, 0)->hodnota, 3);
    EXPECT_EQ(mesic.FindSrazkaPodleKodu(0, 4001, 0)->hodnota, 4);
    // The origin must be equal: 100 is no wildcard here, and 3xxx is no group of these lists.
    EXPECT_EQ(mesic.FindSrazkaPodleKodu(100, 5020, 0), nullptr);
    EXPECT_EQ(mesic.FindSrazkaPodleKodu(0, 5020, 3), nullptr);
    EXPECT_EQ(mesic.FindSrazkaPodleKodu(0, 3010, 0), nullptr);

    // Removal matches origin, code and number and ignores the amount, which is 0 here. The
    // remaining item keeps its number 2 instead of moving up to 1, so the same removal fails the
    // second time.
    EXPECT_TRUE(mesic.OdeberSrazkuPodleKodu(seznamySrazka(0, 5020, 0, 0, 1)));
    EXPECT_EQ(mesic.FindSrazkaPodleKodu(0, 5020, 0)->hodnota, 2);
    EXPECT_FALSE(mesic.OdeberSrazkuPodleKodu(seznamySrazka(0, 5020, 0, 0, 1)));
    EXPECT_TRUE(mesic.OdeberSrazkuPodleKodu(seznamySrazka(0, 4001, 0, 0, 1)));
    EXPECT_TRUE(mesic.m_zalohy.empty());
    EXPECT_EQ(mesic.m_srazky.size(), 2u);
}

// March 2009: relation 1 earns 30000.00, relation 2 (left out of kind 3, flag 0x0200) 10000.00.
class CBoPracMesZakladyOdboruTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        seznamyDefinuj(m_slozky, 1000, Vypocet::KCS_MES);
        for (CAoPracPomerS& pomer : m_pomery) {
            pomer.praczac = InitDatum(2009, 1, 1);
            pomer.druh07 = 1;
            m_mesic.AddPomerMes(&pomer);
        }
        // Set after AddPomerMes on purpose of no copy: the expected sums hold only if the month
        // reads the relation through the stored pointer.
        m_pomery[1].zapoc_mesice = 0x0200;
        m_mesic.AddMzdaPomer(
            1, CBoMzdaS(3000000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 0));
        m_mesic.AddMzdaPomer(
            2, CBoMzdaS(1000000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 0));
    }

    CBoSlozkyStav m_slozky;
    // Declared before m_mesic and so destroyed after it, because the month keeps the addresses of
    // these relations.
    std::array<CAoPracPomerS, 2> m_pomery{CAoPracPomerS(1), CAoPracPomerS(2)};
    CBoPracMes m_mesic{CAoObdobi(3, 2009)};
};

TEST_F(CBoPracMesZakladyOdboruTest, UnionDeductionsCountOnlyTheirRelations)
{
    seznamyDefinuj(m_slozky, 5013, Vypocet::SRAZKY_PROCCISTA);
    seznamyDefinuj(m_slozky, 5014, Vypocet::SRAZKY_PROCHRUBA);
    seznamyDefinuj(m_slozky, 5015, Vypocet::SRAZKY_PROCCIS_PRJ);
    seznamyDefinuj(m_slozky, 5020, Vypocet::SRAZKY_PROCHRUBA);
    m_mesic.InsertSrazkaPodleKodu(seznamySrazka(0, 5013, 0, 100));
    m_mesic.InsertSrazkaPodleKodu(seznamySrazka(0, 5014, 0, 1000));
    m_mesic.InsertSrazkaPodleKodu(seznamySrazka(0, 5015, 0, 200));
    m_mesic.InsertSrazkaPodleKodu(seznamySrazka(0, 5020, 0, 1000));

    const CBoPracMes::SrazkyZdroje zdroje;
    const qint64 zbytek =
        m_mesic.ComputeSrazky(m_slozky, zdroje, 10000000, 4000000, 4000000, 4000000, 4000000, 0, 0);
    // The first three codes take their base from relation 1 alone: 1 %, 10 % and 2 % of 3000000.
    // Code 5020 has the same calculation kind as 5014 but uses both relations, 10 % of 4000000, so
    // the code decides the base as well.
    EXPECT_EQ(m_mesic.FindSrazkaPodleKodu(0, 5013, 0)->hodnota, 30000);
    EXPECT_EQ(m_mesic.FindSrazkaPodleKodu(0, 5014, 0)->hodnota, 300000);
    EXPECT_EQ(m_mesic.FindSrazkaPodleKodu(0, 5015, 0)->hodnota, 60000);
    EXPECT_EQ(m_mesic.FindSrazkaPodleKodu(0, 5020, 0)->hodnota, 400000);
    // The result is what remains of the first amount passed in after all four deductions: 30000 +
    // 300000 + 60000 + 400000 = 790000.
    EXPECT_EQ(zbytek, 10000000 - 790000);
}

TEST_F(CBoPracMesZakladyOdboruTest, AmountForDeductionsIsNeverNegative)
{
    EXPECT_EQ(m_mesic.GetCastkaProSrazky(m_slozky), 4000000);
    // An item without tax bit 0x40 counts in the gross and is taken out of the amount again.
    seznamyDefinuj(m_slozky, 1900, Vypocet::KCS_MES, 0);
    m_mesic.AddMzdaPomer(1, CBoMzdaS(50000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1900, 0));
    EXPECT_EQ(m_mesic.GetCastkaProSrazky(m_slozky), 4000000);

    // Taking 9000000 from 4000000 would give -5000000; the result stops at 0.
    m_mesic.InsertPolozka(CBoMzdaS(9000000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3008, 0));
    EXPECT_EQ(m_mesic.GetCastkaProSrazky(m_slozky), 0);
}

TEST(CAoSouhrnTest, TotalsAddAndAddDifferences)
{
    CAoSouhrn7 a;
    a.hodnoty = {1, 2, 3, 4, 5, 6, 7};
    const CAoSouhrn7 kopie = a;
    // The difference of two equal totals is zero, so nothing may change.
    a.AddRozdil(kopie, kopie);
    EXPECT_EQ(a, kopie);

    CAoSouhrn7 nove;
    nove.hodnoty = {11, 12, 13, 14, 15, 16, 17};
    // Only the values at index 0 and 4 take the difference: 1 + (11 - 1) = 11 and 5 + (15 - 5) =
    // 15. AddRozdil below then adds 10 to all seven.
    a.AddRozdilKlic(nove, kopie);
    EXPECT_EQ(a.hodnoty, (std::array<qint64, 7>{11, 2, 3, 4, 15, 6, 7}));
    a.AddRozdil(nove, kopie);
    EXPECT_EQ(a.hodnoty, (std::array<qint64, 7>{21, 12, 13, 14, 25, 16, 17}));
    a.Add(kopie);
    EXPECT_EQ(a.hodnoty[6], 24);
    // 64-bit totals: many large amounts do not wrap.
    CAoSouhrn7 velky;
    velky.hodnoty.fill(2000000000);
    a.Clear();
    a.Add(velky);
    a.Add(velky);
    EXPECT_EQ(a.hodnoty[0], 4000000000LL);

    CAoSouhrn7Par par;
    CAoSouhrn7Par parNove;
    parNove.prvni = nove;
    parNove.druhy = kopie;
    par.AddRozdilKlic(parNove, CAoSouhrn7Par());
    EXPECT_EQ(par.prvni.hodnoty, (std::array<qint64, 7>{11, 0, 0, 0, 15, 0, 0}));
    // Adds the values at index 4 of both halves, 15 + 5; the full difference below doubles both to
    // 30 + 10.
    EXPECT_EQ(par.GetSoucet5(), 20);
    par.AddRozdil(parNove, CAoSouhrn7Par());
    EXPECT_EQ(par.GetSoucet5(), 40);
    par.Clear();
    EXPECT_EQ(par, CAoSouhrn7Par());

    CAoSouhrn9 s9;
    CAoSouhrn9 dalsi;
    dalsi.souhrn = kopie;
    dalsi.dalsi1 = 8;
    dalsi.dalsi2 = 9;
    // Add returns the running dalsi2, 9 and then 18, not the amount just added.
    EXPECT_EQ(s9.Add(dalsi), 9);
    EXPECT_EQ(s9.Add(dalsi), 18);
    EXPECT_EQ(s9.souhrn.hodnoty[0], 2);
    EXPECT_EQ(s9.dalsi1, 16);
    s9.Clear();
    EXPECT_EQ(s9, CAoSouhrn9());
}

TEST(CAoSouhrnTest, SummaryLineHeaderSwapsTheFirstTwoValues)
{
    CAoSouhrnRadek kratky;
    kratky.Init(1, 2, 3, 4, 5, 6, 7);
    EXPECT_EQ(kratky.pole1, 2);
    EXPECT_EQ(kratky.pole2, 1);
    EXPECT_EQ(kratky.pole3, 3);
    EXPECT_EQ(kratky.pole7, 7);

    CAoSouhrnRadek dlouhy;
    // With nine values the third and fourth go to dalsi1 and dalsi2, and the fifth to ninth fill
    // pole3 to pole7.
    dlouhy.Init(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(dlouhy.pole1, 2);
    EXPECT_EQ(dlouhy.pole2, 1);
    EXPECT_EQ(dlouhy.pole3, 5);
    EXPECT_EQ(dlouhy.pole7, 9);
    EXPECT_EQ(dlouhy.dalsi1, 3);
    EXPECT_EQ(dlouhy.dalsi2, 4);
}

} // namespace

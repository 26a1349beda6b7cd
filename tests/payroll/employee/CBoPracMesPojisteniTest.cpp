/*
 * Checks the look-ups and sums an employee month makes over its insurance items. Every test first
 * calls naplnit for one year, then puts items into the month with InsertPolozka or into a relation
 * with AddMzdaPomer, and compares the results with amounts worked out by hand. The item's origin
 * `odkud` steers much of this, 0 marking the own items. So does the year: some look-ups throw for
 * 2007, and GetPojistneDruh reads the month's items in 2008 but the relations' items in 2009.
 */
#include "common/CAoPracPomerS.h"
#include "common/CZulpasException.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoPracMes.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// The tests put employee premiums into `hodnota` and employer premiums and overpayments into
// `sazba`, so the argument position matters as much as the code. `odkud` comes first here but near
// the end of the constructor.
CBoMzdaS pojisteniPolozka(quint8 odkud, quint16 kod, qint32 hodnota, qint32 sazba = 0,
                          qint32 pocjed = 0, qint32 stred = 0, qint32 cinnost = 0,
                          quint32 zakazka = 0)
{
    return CBoMzdaS(hodnota, sazba, pocjed, 0, 0, 0, 0, 0, 0, 0, 0, 0, stred, cinnost, zakazka,
                    odkud, kod, 0);
}

// An employee month of the given year with two relations begun in 2007 and a third beginning
// in December.
class CBoPracMesPojisteniTest : public ::testing::Test
{
protected:
    void naplnit(quint16 rok)
    {
        // June lies before the start of relation 3, so its items must stay out of sums over begun
        // relations.
        m_mesic = CBoPracMes(CAoObdobi(6, rok));
        for (CAoPracPomerS& pomer : m_pomery)
            pomer.praczac = InitDatum(2007, 1, 1);
        m_pomery[2].praczac = InitDatum(rok, 12, 1);
        for (CAoPracPomerS& pomer : m_pomery)
            m_mesic.AddPomerMes(&pomer);
    }

    // The month works on these objects, not on copies: a test may change a relation after naplnit
    // and the next sum sees it. Declared before m_mesic, they are destroyed after it.
    std::array<CAoPracPomerS, 3> m_pomery{CAoPracPomerS(1), CAoPracPomerS(2), CAoPracPomerS(3)};
    CBoPracMes m_mesic;
};

TEST_F(CBoPracMesPojisteniTest, PremiumLookUpsTakeLastOwnItem)
{
    naplnit(2009);
    m_mesic.InsertPolozka(pojisteniPolozka(0, 3016, 100));
    m_mesic.InsertPolozka(pojisteniPolozka(0, 3016, 200));
    m_mesic.InsertPolozka(pojisteniPolozka(0, 3017, 0, 50));
    m_mesic.InsertPolozka(pojisteniPolozka(0, 3017, 0, 60));
    m_mesic.InsertPolozka(pojisteniPolozka(2, 3016, 300));
    m_mesic.InsertPolozka(pojisteniPolozka(2, 3019, 300));

    const CBoMzdaS* preplatek = nullptr;
    // The premium is the last 3016 of origin 0, 200, but the overpayment is the first 3017, 50;
    // FindPolozka3016 takes the first 3016, 100.
    const CBoMzdaS* socialni = m_mesic.FindSocPoj(&preplatek);
    ASSERT_NE(socialni, nullptr);
    EXPECT_EQ(socialni->hodnota, 200);
    ASSERT_NE(preplatek, nullptr);
    EXPECT_EQ(preplatek->sazba, 50);
    EXPECT_EQ(m_mesic.FindPolozka3016()->hodnota, 100);
    // Items of another origin are not the month's.
    EXPECT_EQ(m_mesic.FindDuchPoj(&preplatek), nullptr);
    EXPECT_EQ(preplatek, nullptr);
    EXPECT_EQ(m_mesic.FindZdrPoj(), nullptr);
    EXPECT_EQ(m_mesic.FindPolozka3025(), nullptr);
}

// The amounts come from `sazba`. With false only origin 0 counts, so 6006 of origin 3 gives 0;
// with true it is found. Of two 6007 items the first, 400, is taken and nothing is summed.
TEST_F(CBoPracMesPojisteniTest, EmployerPremiumsFirstItem)
{
    naplnit(2009);
    m_mesic.InsertPolozka(pojisteniPolozka(3, 6006, 0, 999));
    m_mesic.InsertPolozka(pojisteniPolozka(3, 6008, 0, 700, 0, 71, 72));
    m_mesic.InsertPolozka(pojisteniPolozka(0, 6007, 0, 400));
    m_mesic.InsertPolozka(pojisteniPolozka(0, 6007, 0, 401));
    EXPECT_EQ(m_mesic.GetDuchPojOrg(false), 400);
    EXPECT_EQ(m_mesic.GetSocPojOrg(false), 0);
    EXPECT_EQ(m_mesic.GetSocPojOrg(true), 999);
    EXPECT_EQ(m_mesic.GetZdrPojOrg(true), 700);
    EXPECT_EQ(m_mesic.GetZdrPojOrgStred(true), 71);
    EXPECT_EQ(m_mesic.GetZdrPojOrgCinnost(true), 72);
    EXPECT_EQ(m_mesic.GetZdrPojOrgCinnost(false), 0);
    EXPECT_EQ(m_mesic.FindPolozka6007()->sazba, 400);
    EXPECT_EQ(m_mesic.FindPolozka6006(), nullptr);
    EXPECT_EQ(m_mesic.FindPolozka6008(), nullptr);
}

TEST_F(CBoPracMesPojisteniTest, BasesSeeOwnItemsOverpaymentsEveryOrigin)
{
    naplnit(2008);
    m_mesic.InsertPolozka(pojisteniPolozka(0, 3024, 20, 0, 10));
    m_mesic.InsertPolozka(pojisteniPolozka(4, 3024, 99, 0, 99));
    m_mesic.InsertPolozka(pojisteniPolozka(0, 3026, 0, 100, 0, 1, 0, 2));
    m_mesic.InsertPolozka(pojisteniPolozka(3, 3026, 0, 200, 0, 7, 0, 9));
    m_mesic.InsertPolozka(pojisteniPolozka(5, 3017, 0, 300));

    qint32 a = -1;
    qint32 b = -1;
    // The outputs are `pocjed` and `hodnota` of the own item, in that order. A missing item
    // returns null and sets both to 0.
    ASSERT_NE(m_mesic.GetZdrStat(a, b), nullptr);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 20);
    EXPECT_EQ(m_mesic.GetZdrMinZaklad(a, b), nullptr);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);

    // Here origins 3 and 5 are found too. The 200 is the amount of one 3026 item, not the sum 300,
    // and 7 and 9 come from that same item.
    qint32 x = -1;
    EXPECT_NE(m_mesic.GetPreplatekSoc(x), nullptr);
    EXPECT_EQ(x, 300);
    m_mesic.GetPreplatekZdr(x);
    EXPECT_EQ(x, 200);
    m_mesic.GetPreplatekZdrStred(x);
    EXPECT_EQ(x, 7);
    m_mesic.GetPreplatekZdrZakazka(x);
    EXPECT_EQ(x, 9);
}

TEST_F(CBoPracMesPojisteniTest, LookUpsOf2008RefuseEarlierMonth)
{
    naplnit(2007);
    m_mesic.InsertPolozka(pojisteniPolozka(0, 3024, 20, 0, 10));
    qint32 a = -1;
    qint32 b = -1;
    // The outputs become 0 even though the call throws, so a caller that catches the exception
    // does not go on with old values.
    EXPECT_THROW(m_mesic.GetZdrStat(a, b), CZulpasException);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    qint32 x = -1;
    EXPECT_THROW(m_mesic.GetPreplatekZdr(x), CZulpasException);
    EXPECT_EQ(x, 0);
    EXPECT_THROW(m_mesic.GetZdrPojCelkem2008(false), CZulpasException);
    qint64 suma = 0;
    EXPECT_THROW(m_mesic.SumaZdrStatJine(suma), CZulpasException);
}

TEST_F(CBoPracMesPojisteniTest, StatePaidBasesOfOtherOrigins)
{
    naplnit(2009);
    qint64 suma = -1;
    EXPECT_FALSE(m_mesic.SumaZdrStatJine(suma));
    EXPECT_EQ(suma, 0);

    // Only origins other than 0 count: 30 from the month and 40 from relation 1 give 70, while
    // 1000 and 5000 are own items.
    m_mesic.InsertPolozka(pojisteniPolozka(0, 3024, 0, 1000));
    m_mesic.InsertPolozka(pojisteniPolozka(2, 3024, 0, 30));
    m_mesic.AddMzdaPomer(1, pojisteniPolozka(3, 3024, 0, 40));
    m_mesic.AddMzdaPomer(2, pojisteniPolozka(0, 3024, 0, 5000));
    m_mesic.AddMzdaPomer(2, pojisteniPolozka(4, 3027, 0, 11));
    EXPECT_TRUE(m_mesic.SumaZdrStatJine(suma));
    EXPECT_EQ(suma, 70);
    EXPECT_TRUE(m_mesic.SumaZdrMinJine(suma));
    EXPECT_EQ(suma, 11);
}

TEST_F(CBoPracMesPojisteniTest, EmployeePremiumsByKindAndOrigin)
{
    naplnit(2008);
    m_mesic.InsertPolozka(pojisteniPolozka(0, 3016, 1000));
    m_mesic.InsertPolozka(pojisteniPolozka(0, 3019, 200));
    m_mesic.InsertPolozka(pojisteniPolozka(0, 3025, 30));
    m_mesic.InsertPolozka(pojisteniPolozka(0, 3017, 9999));
    m_mesic.InsertPolozka(pojisteniPolozka(4, 3025, 4));
    // 3016, 3019 and 3025 give 1000 + 200 + 30; the 9999 of 3017 stays out. The flag adds the 4 of
    // another origin.
    EXPECT_EQ(m_mesic.SumaPojistneZam(0, false), 1230);
    EXPECT_EQ(m_mesic.SumaPojistneZam(0, true), 1234);

    // Kind 1 gives 0 only when every relation that has begun is left out of it.
    m_pomery[0].zapoc_mesice = 0x0080;
    EXPECT_EQ(m_mesic.SumaPojistneZam(1, false), 1230);
    m_pomery[1].zapoc_mesice = 0x0080;
    EXPECT_EQ(m_mesic.SumaPojistneZam(1, false), 0);
    EXPECT_EQ(m_mesic.SumaPojistneZam(2, false), 1230);

    qint64 jine = -1;
    qint64 suma = -1;
    m_mesic.SumaPojistneZamTyp(0, jine, suma, false);
    EXPECT_EQ(jine, 0);
    EXPECT_EQ(suma, 0);
    m_pomery[0].plzak_kod = 7;
    // The low byte is 7 as in relation 1, and the higher byte does not move the premiums out of
    // type 0.
    m_pomery[1].plzak_kod = 0x0507;
    m_mesic.SumaPojistneZamTyp(0, jine, suma, true);
    EXPECT_EQ(suma, 1234);
    m_mesic.SumaPojistneZamTyp(1, jine, suma, true);
    EXPECT_EQ(suma, 0);
}

TEST_F(CBoPracMesPojisteniTest, PremiumOfOneKindIn2008AddsTheEmployeeItems)
{
    naplnit(2008);
    m_mesic.InsertPolozka(pojisteniPolozka(0, 6006, 0, 2600));
    m_mesic.InsertPolozka(pojisteniPolozka(0, 3016, 800));
    m_mesic.InsertPolozka(pojisteniPolozka(2, 3016, 50));
    m_mesic.AddMzdaPomer(1, pojisteniPolozka(0, 3016, 7777));
    // Amounts are added to what the caller passes in: 100 + 2600 and 10 + 800. Origin 2 joins only
    // with the flag, 810 + 850 = 1660, and the relation's 7777 is not read in 2008.
    qint64 org = 100;
    qint64 zam = 10;
    m_mesic.GetPojistneDruh(3016, org, zam, false);
    EXPECT_EQ(org, 2700);
    EXPECT_EQ(zam, 810);
    m_mesic.GetPojistneDruh(3016, org, zam, true);
    EXPECT_EQ(zam, 1660);
    m_mesic.GetPojistneDruh(3008, org, zam, true);
    EXPECT_EQ(org, 5300);
}

TEST_F(CBoPracMesPojisteniTest, PremiumOfOneKindFromRelationMonths)
{
    naplnit(2009);
    // From here on only the relations count: 1350 + 450 and 675 + 225. The 5 of origin 1 stays out
    // while the flag is false.
    m_mesic.InsertPolozka(pojisteniPolozka(0, 6008, 0, 99999));
    m_mesic.AddMzdaPomer(1, pojisteniPolozka(0, 6008, 0, 1350));
    m_mesic.AddMzdaPomer(1, pojisteniPolozka(0, 3025, 675));
    m_mesic.AddMzdaPomer(2, pojisteniPolozka(0, 6008, 0, 450));
    m_mesic.AddMzdaPomer(2, pojisteniPolozka(0, 3025, 225));
    m_mesic.AddMzdaPomer(2, pojisteniPolozka(1, 3025, 5));
    qint64 org = 0;
    qint64 zam = 0;
    m_mesic.GetPojistneDruh(3025, org, zam, false);
    EXPECT_EQ(org, 1800);
    EXPECT_EQ(zam, 900);
    EXPECT_EQ(m_mesic.SumaZdrPojOrgPomery(), 1800);
}

TEST_F(CBoPracMesPojisteniTest, HealthPremiumTotalOf2008)
{
    naplnit(2008);
    m_mesic.InsertPolozka(pojisteniPolozka(0, 6008, 0, 3000));
    m_mesic.InsertPolozka(pojisteniPolozka(0, 6008, 0, 5));
    // 3024 and 3027 count with `hodnota` and `pocjed` together, 400 + 100 and 40 + 10, but 3026
    // with `sazba`.
    m_mesic.InsertPolozka(pojisteniPolozka(0, 3024, 400, 0, 100));
    m_mesic.InsertPolozka(pojisteniPolozka(0, 3027, 40, 0, 10));
    m_mesic.InsertPolozka(pojisteniPolozka(0, 3026, 0, 70));
    m_mesic.InsertPolozka(pojisteniPolozka(2, 3026, 0, 1000));
    // Relation 1: 3024 of 300 + 200 less 3027 of 50; relation 3 has not begun.
    m_mesic.AddMzdaPomer(1, pojisteniPolozka(0, 3024, 200, 0, 300));
    m_mesic.AddMzdaPomer(1, pojisteniPolozka(0, 3027, 20, 0, 30));
    m_mesic.AddMzdaPomer(3, pojisteniPolozka(0, 3024, 9000, 0, 9000));
    // 3000 + (500 - 50) + 70 + 500 - 50
    EXPECT_EQ(m_mesic.GetZdrPojCelkem2008(false), 3970);
}

} // namespace

// Whole employee months with a child relief and with deductions from the net wage, checked
// against values worked out by hand from the statutory rules of the month's year.

#include "CelyMesicFixture.h"

namespace {

class CelyMesicSlevyTest : public CelyMesicFixture
{
};

} // namespace

// March 2009, 20 000 Kč and one declared child: the advance 4 020 less the basic relief 2 070
// leaves 1 950, of which the child advantage 890 takes its share: 1 060 tax.
// Net 20 000 - 1 300 - 900 - 1 060 = 16 740.
TEST_F(CelyMesicSlevyTest, ChildReliefOfMarch2009)
{
    CBoMzdyStroj& s =
        spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) { pridejDite(stroj, 2009, 1); });
    CBoPracMes& m = s.m_mesic;
    EXPECT_EQ(hodnota(m, 3008), 4020);
    EXPECT_EQ(hodnota(m, 3070), -2070);
    EXPECT_EQ(hodnota(m, 3075), -890);
    EXPECT_EQ(hodnota(m, 3076), -1);
    EXPECT_EQ(hodnota(m, 5099), 16740);
}

// March 2010, 10 000 Kč and two declared children: super-gross 10 000 + 2 500 + 900 = 13 400,
// advance 2 010, used up by the basic relief; the child advantage 2 x 967 = 1 934 is paid out
// whole as the bonus (income above half the minimum wage, 4 000; below the monthly cap 4 350).
// Net 10 000 - 650 - 450 + 1 934 = 10 834.
TEST_F(CelyMesicSlevyTest, ChildBonusOfMarch2010)
{
    Pomer p;
    p.mzda = 10000;
    CBoMzdyStroj& s = spocitej(3, 2010, {p}, [](CBoMzdyStroj& stroj) {
        pridejDite(stroj, 2010, 1);
        pridejDite(stroj, 2010, 2);
    });
    CBoPracMes& m = s.m_mesic;
    EXPECT_EQ(hodnota(m, 3008), 2010);
    EXPECT_EQ(hodnota(m, 3070), -2010);
    EXPECT_EQ(hodnota(m, 3075), -1);
    EXPECT_EQ(hodnota(m, 3076), -1934); // a negative tax, as the reliefs
    EXPECT_EQ(hodnota(m, 5099), 10834);
}

// March 2010, 20 000 Kč (net 15 850) and a deduction of 700 Kč: 15 150 paid out.
TEST_F(CelyMesicSlevyTest, DeductionOfMarch2010)
{
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        stroj.m_mesic.AddSrazka(CBoSrazkaS(celyPolozka(kSrazka, 0, 700)));
    });
    CBoPracMes& m = s.m_mesic;
    EXPECT_EQ(hodnota(m, kSrazka), 700);
    EXPECT_EQ(hodnota(m, 5099), 15150);
}

// March 2009, 20 000 Kč (net 15 850) and an ordinary court-ordered claim of 10 000 Kč:
// the subsistence minimum 3 126 and the housing norm 3 804 make S = 6 930; two thirds of it,
// 4 620, are protected; of the rest 15 850 - 4 620 = 11 230 a third of the part up to S,
// 6 930 / 3 = 2 310, and the whole part above S, 11 230 - 6 930 = 4 300, are seized: 6 610.
// 15 850 - 6 610 = 9 240 paid out.
TEST_F(CelyMesicSlevyTest, CourtOrderedClaimOfMarch2009)
{
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        CBoSrazkaS exekuce(celyPolozka(kExekuce, 0, 0, 0x0006));
        exekuce.pocjed = 1000000;
        stroj.m_mesic.AddSrazka(exekuce);
    });
    CBoPracMes& m = s.m_mesic;
    EXPECT_EQ(hodnota(m, kExekuce), 6610);
    EXPECT_EQ(hodnota(m, 5099), 9240);
}

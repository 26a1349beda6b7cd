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
        exekuce.pocjed = 10000;
        stroj.m_mesic.AddSrazka(exekuce);
    });
    CBoPracMes& m = s.m_mesic;
    EXPECT_EQ(hodnota(m, kExekuce), 6610);
    EXPECT_EQ(hodnota(m, 5099), 9240);
}

// January 2010, 9 000 Kč: social 585, health 405, the advance of the super-gross 12 100
// (1 815) used up by the basic relief 2 070: net 8 010. S = 3 126 + 4 598 = 7 724; two thirds
// of it, 5 149.33 raised to 5 150, are protected; a quarter of them more per dependant counted. The
// claims' amounts are whole crowns, as the deduction form keeps them.
TEST_F(CelyMesicSlevyTest, CourtOrderedClaimsOfJanuary2010)
{
    struct Pripad
    {
        const char* nazev;
        quint16 informace; // kind | class
        qint32 sazba, pocjed;
        quint8 vyzivovani, vylouceni;
        qint32 srazeno;
    };
    const Pripad pripady[] = {
        // 8 010 - 5 150 = 2 860, rounded down to 2 859 divisible by three: a third 953.
        {"fixed 2 000 a month", 0x0006 | 0x0010, 2000, 50000, 0, 0, 953},
        {"fixed amount below the third", 0x0006 | 0x0010, 700, 50000, 0, 0, 700},
        {"the statutory amount", 0x0006 | 0x0030, 0, 50000, 0, 0, 953},
        {"the statutory amount, the rest of the debt", 0x0006 | 0x0030, 0, 400, 0, 0, 400},
        // Current maintenance takes the second third first, then shares the first: 2 x 953.
        {"maintenance of 3 000", 0x0002 | 0x0010, 3000, 0, 0, 0, 1906},
        // Two dependants, one of them the child the maintenance is for, which does not count:
        // protected 5 149,33 + 1 287,33 = 6 436,67, raised to 6 437; of 8 010 - 6 437 = 1 573
        // (1 572 divisible by three) the third is 524, twice for maintenance.
        {"maintenance, two dependants, one entitled", 0x0002 | 0x0010, 3000, 0, 2, 0x01, 1048},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Pomer pomer;
        pomer.mzda = 9000;
        CBoMzdyStroj& s = spocitej(1, 2010, {pomer}, [&](CBoMzdyStroj& stroj) {
            CBoSrazkaS exekuce(celyPolozka(kExekuce, 0, p.sazba, p.informace));
            exekuce.pocjed = p.pocjed;
            exekuce.posledni = CAoObdobi(p.vyzivovani, p.vylouceni);
            stroj.m_mesic.AddSrazka(exekuce);
        });
        CBoPracMes& m = s.m_mesic;
        EXPECT_EQ(hodnota(m, 3016), 585);
        EXPECT_EQ(hodnota(m, 5099) + hodnota(m, kExekuce), 8010);
        EXPECT_EQ(hodnota(m, kExekuce), p.srazeno);
        s.ResetPracovnik();
    }
}

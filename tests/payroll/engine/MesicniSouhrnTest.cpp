// The month summary of whole months computed through the engine; the figures are worked out
// by hand in the comments of the months (see CelyMesicTest and CelyMesicNemocTest).

#include "payroll/engine/MesicniSouhrn.h"

#include "CelyMesicFixture.h"
#include "common/DatumInline.h"

namespace {

class MesicniSouhrnTest : public CelyMesicFixture
{
};

struct Souhrn
{
    qint64 vysledek = 0;
    qint64 out1 = -1, out2 = -1, out3 = -7, out4 = -1, out5 = -1;
};

Souhrn souhrn(CBoMzdyStroj& s, bool vse)
{
    Souhrn r;
    r.vysledek = GetMesicniSouhrn(s, &r.out1, &r.out2, &r.out3, &r.out4, &r.out5, vse);
    return r;
}

} // namespace

// 20 000 Kč in March 2009: gross 20 000, net 20 000 - 1 300 - 900 - (4 020 - 2 070) = 15 850,
// which is also what the month pays out; no compensation, no further income.
TEST_F(MesicniSouhrnTest, MonthlyWageOfMarch2009)
{
    CBoMzdyStroj& s = spocitej(3, 2009, 20000);
    for (const bool vse : {false, true}) {
        const Souhrn r = souhrn(s, vse);
        EXPECT_EQ(r.out1, 20000);
        EXPECT_EQ(r.out2, 0);
        EXPECT_EQ(r.out3, -7); // never written
        EXPECT_EQ(r.out4, 15850);
        EXPECT_EQ(r.out5, 0);
        EXPECT_EQ(r.vysledek, 15850);
    }
}

// Sickness from 22 March 2010 (the month of CelyMesicNemocTest): the wage 13 043 is the gross,
// the employer's compensation 2 592 the second figure. The net wage leaves the compensation
// out: 13 043 - 848 - 587 - (3 015 - 2 070) = 10 663; the month pays out 13 043 + 2 592 - 848
// - 587 - 945 = 13 255.
TEST_F(MesicniSouhrnTest, CompensationInSicknessIsTheSecondFigure)
{
    CBoNeprS prvni = nemocCast(1, InitDatum(2010, 3, 22), InitDatum(2010, 3, 31), true);
    CBoNeprS druha = nemocCast(2, InitDatum(2010, 4, 1), InitDatum(2010, 4, 4), true);
    CBoNeprS treti = nemocCast(3, InitDatum(2010, 4, 5), InitDatum(2010, 4, 30), false);
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, [&](CBoMzdyStroj& stroj) {
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        for (const CBoNeprS& c : {prvni, druha, treti})
            mes.AddNeprit(c);
    });
    const Souhrn r = souhrn(s, false);
    EXPECT_EQ(r.out1, 13043);
    EXPECT_EQ(r.out2, 2592);
    EXPECT_EQ(r.out4, 10663);
    EXPECT_EQ(r.out5, 0);
    EXPECT_EQ(r.vysledek, 13255);
}

// Without an open employee the engine has no month: zeros, and the third figure untouched.
TEST_F(MesicniSouhrnTest, NoMonthGivesZeros)
{
    CBoMzdyStroj& s = spocitej(3, 2009, 20000);
    s.ClosePracovnik();
    CBoPracMes prazdny(CAoObdobi(3, 2009));
    Souhrn r;
    r.vysledek =
        GetMesicniSouhrn(s, &r.out1, &r.out2, &r.out3, &r.out4, &r.out5, false, false, &prazdny);
    EXPECT_EQ(r.vysledek, 0);
    EXPECT_EQ(r.out1, 0);
    EXPECT_EQ(r.out2, 0);
    EXPECT_EQ(r.out3, -7);
    EXPECT_EQ(r.out4, 0);
    EXPECT_EQ(r.out5, 0);
}

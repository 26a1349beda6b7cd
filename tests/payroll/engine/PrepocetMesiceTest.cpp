// The engine's services that change a month recompute it when they are asked to and leave it as
// it was computed when they are not: what shows is the month's amount to pay out (item 5099)
// and the items computed from what changed. The month is March 2009 with a monthly wage of
// 20 000 Kč, 15 850 Kč paid out (CelyMesicTest works it out).

#include "CelyMesicFixture.h"
#include "payroll/base/Vypocet.h"

namespace {

class PrepocetMesiceTest : public CelyMesicFixture
{
protected:
    static CBoSrazkaS srazka(quint16 kod, qint32 sazba)
    {
        return CBoSrazkaS(celyPolozka(kod, 0, sazba));
    }
};

} // namespace

// A deduction of 700 Kč takes 700 from what is paid out once the month is recomputed: 15 850 -
// 700 = 15 150; 1 000 Kč instead gives 14 850; removed, the month pays 15 850 again. A deduction
// the engine asks about first (a remaining balance without its total) changes nothing.
TEST_F(PrepocetMesiceTest, DeductionsRecomputeThePayOutWhenAsked)
{
    CBoMzdyStroj& s = spocitej(3, 2009, 20000);
    CBoPracMes& m = s.m_mesic;
    definuj(5011, Vypocet::SRAZKY_KCZBYVA, 0, CAoObdobi(3, 2009));
    EXPECT_EQ(s.AddSrazka(srazka(5011, 500), nullptr, true, true), 10092);
    EXPECT_EQ(m.FindSrazkaPodleKodu(0, 5011, 1), nullptr);
    EXPECT_EQ(hodnota(m, 5099), 15850);

    ASSERT_EQ(s.AddSrazka(srazka(kSrazka, 700), nullptr, false, true), 0);
    EXPECT_EQ(hodnota(m, 5099), 15850); // not recomputed
    ASSERT_EQ(s.PrepocitatMesic(m), 0);
    EXPECT_EQ(hodnota(m, kSrazka), 700);
    EXPECT_EQ(hodnota(m, 5099), 15150);

    CBoSrazkaS* polozka = m.FindSrazkaPodleKodu(0, kSrazka, 1);
    ASSERT_NE(polozka, nullptr);
    ASSERT_EQ(s.SetSrazka(*polozka, srazka(kSrazka, 1000), nullptr, true, true), 0);
    EXPECT_EQ(hodnota(m, kSrazka), 1000);
    EXPECT_EQ(hodnota(m, 5099), 14850);

    ASSERT_EQ(s.RemoveSrazkaKlic(0, kSrazka, 1, true), 0);
    EXPECT_EQ(hodnota(m, kSrazka), -1);
    EXPECT_EQ(hodnota(m, 5099), 15850);
}

// A second monthly wage of 1 000 Kč makes 21 000 Kč gross: social 6.5 % = 1 365; health 13.5 %
// = 2 835, the employee 945, the employer 1 890; employer social 25 % = 5 250; super-gross
// 21 000 + 5 250 + 1 890 = 28 140, up to 28 200, advance 15 % = 4 230 - 2 070 = 2 160; net
// 21 000 - 1 365 - 945 - 2 160 = 16 530. Without the recomputation the month stays at 15 850;
// deleted with it, the month pays 15 850 again.
TEST_F(PrepocetMesiceTest, WageItemsRecomputeTheMonthWhenAsked)
{
    CBoMzdyStroj& s = spocitej(3, 2009, 20000);
    CBoPracMes& m = s.m_mesic;
    const CAoPracPomerS& pomer = s.m_pomery.front();
    ASSERT_EQ(s.InsertMzdaPomeru(pomer, celyPolozka(kPlat, 0, 100000, 0, 2), nullptr, false, true),
              0);
    EXPECT_EQ(hodnota(m, 5099), 15850);
    ASSERT_EQ(s.PrepocitatMesic(m), 0);
    EXPECT_EQ(hodnota(m, 3016), 1365);
    EXPECT_EQ(hodnota(m, 3025), 945);
    EXPECT_EQ(hodnota(m, 3008), 4230);
    EXPECT_EQ(hodnota(m, 5099), 16530);

    const CBoMzdaS* druha = m.FindPomer(1)->FindPolozka(0, kPlat, 2);
    ASSERT_NE(druha, nullptr);
    ASSERT_EQ(s.DeleteMzda(pomer, *druha, nullptr, true, true), 0);
    EXPECT_EQ(hodnota(m, 3016), 1300);
    EXPECT_EQ(hodnota(m, 5099), 15850);

    // The wage itself raised to 21 000 Kč and recomputed at once.
    CBoMzdaS* plat = m.FindPomer(1)->FindPolozka(0, kPlat, 1);
    ASSERT_NE(plat, nullptr);
    ASSERT_EQ(s.UpdateMzda(pomer, *plat, celyPolozka(kPlat, 0, 2100000), nullptr, true, true), 0);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 21000);
    EXPECT_EQ(hodnota(m, 5099), 16530);
}

// March 2010, 20 000 Kč and two days of holiday paid with the average fixed for the relation.
// The fund is 23 days x 8 h, 16 h of it on holiday: the wage 20 000 x 168 / 184 = 18 260.87, up
// to 18 261. Fixing 150 Kč an hour pays the holiday 16 x 150 = 2 400: gross 20 661, social
// 1 342.97 up to 1 343, health 2 789.24 up to 2 790 (the employee 930, the employer 1 860),
// employer social 5 165.25 up to 5 166; super-gross 20 661 + 5 166 + 1 860 = 27 687, up to
// 27 700, advance 4 155 - 2 070 = 2 085; net 20 661 - 1 343 - 930 - 2 085 = 16 303.
TEST_F(PrepocetMesiceTest, FixingTheAverageRecomputesTheHoliday)
{
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, pridejDovolenou2010);
    CBoPracMes& m = s.m_mesic;
    ASSERT_EQ(nepr(m, kDovolena, 1)->hodnota, 1920); // 16 h x 120
    ASSERT_EQ(s.SetPrumerPomeru(s.m_pomery.begin(), 15000), 0);
    EXPECT_EQ(nepr(m, kDovolena, 1)->hodnota, 2400);
    EXPECT_EQ(hodnota(m, 3016), 1343);
    EXPECT_EQ(hodnota(m, 3025), 930);
    EXPECT_EQ(hodnota(m, 5099), 16303);
}

// Walking the months from a period computes the current month at the end: a deduction entered
// without recomputing is paid out after the walk (15 850 - 700 = 15 150); with no employee open
// the walk computes nothing.
TEST_F(PrepocetMesiceTest, WalkingThePastEndsWithTheCurrentMonthComputed)
{
    CBoMzdyStroj& s = spocitej(3, 2009, 20000);
    CBoPracMes& m = s.m_mesic;
    ASSERT_EQ(s.AddSrazka(srazka(kSrazka, 700), nullptr, false, true), 0);
    ASSERT_EQ(hodnota(m, 5099), 15850);
    s.PrepocetMinulost(nullptr, false);
    EXPECT_EQ(hodnota(m, 5099), 15150);

    ASSERT_EQ(s.SetSrazka(*m.FindSrazkaPodleKodu(0, kSrazka, 1), srazka(kSrazka, 1000), nullptr,
                          false, true),
              0);
    s.PrepocetObdobi(CAoObdobi(2, 2009), false, true);
    EXPECT_EQ(hodnota(m, 5099), 14850);
}

// March 2010 as above: 20 000 Kč, two days of holiday at 120 Kč an hour (1 920), the wage
// 18 261. A shortened week of 4 of the full 8 hours a day, recomputed at once: the fund is
// 23 x 4 = 92 h, the holiday 2 x 4 = 8 h x 120 = 960, the wage 20 000 x 240 / 480 = 10 000 for
// the month, x 84 / 92 = 9 130.43, 9 130; gross 10 090: social 655.85 up to 656, health
// 1 362.15 up to 1 363 (the employee a third, 455, the employer 908), employer social
// 2 522.50 up to 2 523; super-gross 10 090 + 2 523 + 908 = 13 521, up to 13 600, advance
// 2 040 less the relief 2 070, none; net 10 090 - 656 - 455 = 8 979.
TEST_F(PrepocetMesiceTest, AShortenedWorkingTimeRecomputesTheMonthWhenAsked)
{
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, pridejDovolenou2010);
    CBoPracMes& m = s.m_mesic;
    ASSERT_EQ(nepr(m, kDovolena, 1)->hodnota, 1920);
    ASSERT_EQ(polozka(m, 1, kPlat)->hodnota, 18261);
    const qint32 puvodni = hodnota(m, 5099);

    CBoMzdyStroj::UvazekHodnoty h;
    h.druh = 1; // the same week shortened
    h.rezim = 480;
    h.uvazek = 240;
    ASSERT_EQ(s.SetUvazek(s.m_pomery.front(), h, nullptr, false, true), 0);
    EXPECT_EQ(nepr(m, kDovolena, 1)->hodnota, 1920); // not recomputed
    EXPECT_EQ(hodnota(m, 5099), puvodni);
    ASSERT_EQ(s.SetUvazek(s.m_pomery.front(), h, nullptr, true, true), 0);
    EXPECT_EQ(nepr(m, kDovolena, 1)->hodnota, 960);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 9130);
    EXPECT_EQ(hodnota(m, 3016), 656);
    EXPECT_EQ(hodnota(m, 3025), 455);
    EXPECT_EQ(hodnota(m, 5099), 8979);

    // Moving the working time to another cost centre recomputes too: a deduction of 700 Kč
    // entered without recomputing is paid out after it, 8 979 - 700 = 8 279.
    ASSERT_EQ(s.AddSrazka(srazka(kSrazka, 700), nullptr, false, true), 0);
    EXPECT_EQ(hodnota(m, 5099), 8979);
    ASSERT_EQ(s.SetUvazekNaklady(s.m_pomery.begin(), 0, 12, 0, 0, nullptr, true, true), 0);
    EXPECT_EQ(polozka(m, 1, 6000)->cislo_stred, 12);
    EXPECT_EQ(hodnota(m, 5099), 8279);
}

// A five-day week takes its agreed time from its daily regime: 8 hours with 4 agreed is still
// the full 8 hours and changes nothing; a regime of 4 hours a day is the full time of the
// relation, so the holiday is 8 h x 120 = 960 while the wage stays 20 000 x 84 / 92 = 18 261.
TEST_F(PrepocetMesiceTest, AFiveDayWeeksAgreedTimeFollowsItsRegime)
{
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, pridejDovolenou2010);
    CBoPracMes& m = s.m_mesic;
    CBoMzdyStroj::UvazekHodnoty h;
    h.druh = 0;
    h.rezim = 480;
    h.uvazek = 240;
    ASSERT_EQ(s.SetUvazek(s.m_pomery.front(), h, nullptr, true, true), 0);
    EXPECT_EQ(polozka(m, 1, 6000)->sazba, 480);
    EXPECT_EQ(nepr(m, kDovolena, 1)->hodnota, 1920);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 18261);

    h.rezim = 240;
    ASSERT_EQ(s.SetUvazek(s.m_pomery.front(), h, nullptr, true, true), 0);
    EXPECT_EQ(nepr(m, kDovolena, 1)->hodnota, 960);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 18261);
}

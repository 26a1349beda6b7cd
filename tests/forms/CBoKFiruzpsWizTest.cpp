#include "forms/CBoKFiruzpsWiz.h"

#include "FiruzpsFixture.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavZpsSPD.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoStavZps.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

namespace {

// The working-time fund of 2009 at 8 hours a day: 261 weekdays less the 10 public holidays
// that fell on weekdays (1 Jan, 13 Apr, 1 May, 8 May, 6 Jul, 28 Sep, 28 Oct, 17 Nov,
// 24 and 25 Dec) = 251 days x 480 minutes = 120 480 minutes.
constexpr qint32 kFond2009 = 251 * 480;
// 2008: 262 weekdays less 9 holidays on weekdays (1 Jan, 24 Mar, 1 May, 8 May, 28 Oct, 17 Nov,
// 24 to 26 Dec) = 253 days x 480 = 121 440 minutes.
constexpr qint32 kFond2008 = 253 * 480;

TEST(FiruzpsObdobiTest, ThePageStartsInJanuaryButNotBeforeTheTwelveMonthWindow)
{
    const struct
    {
        CAoObdobi aktualni, zacatek, ocekavane;
    } pripady[] = {
        // March 2010: January of the year.
        {{3, 2010}, {}, {1, 2010}},
        // January 2010: the previous year, but the window starts in February 2009.
        {{1, 2010}, {}, {2, 2009}},
        // December 2010: January is inside the window.
        {{12, 2010}, {}, {1, 2010}},
        // Data from June 2009 only: the window starts there.
        {{1, 2010}, {6, 2009}, {6, 2009}},
        {{3, 2010}, {6, 2009}, {1, 2010}},
    };
    for (const auto& p : pripady) {
        const CAoObdobi obdobi = CBoKFiruzpsWiz::GetObdobiOdLedna(p.aktualni, p.zacatek);
        EXPECT_TRUE(obdobi.IsEqual(p.ocekavane)) << p.aktualni.mesic << "/" << p.aktualni.rok
                                                 << " -> " << obdobi.mesic << "/" << obdobi.rok;
    }
}

TEST_F(FiruzpsTest, HeadcountsOfTheYearGiveTheObligationAndItsFulfilment)
{
    // 25.01 employees: 2501 x 120 480 / 100 = 3 013 204.8, so 3 013 205 minutes give
    // R(100 x 3 013 205 / 120 480) = R(2501.0001) = 2501. One disabled and one severely
    // disabled person worked the whole fund each.
    skupina(2009, 480, 3013205, kFond2009, kFond2009);
    CBoKFiruzpsWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadYear(0, CAoObdobi(1, 2009), false);
    EXPECT_EQ(wiz.m_maxSkupina, 0);
    EXPECT_EQ(wiz.m_skupinaHodnoty[CBoKFiruzpsWiz::kPracDoba], 480);
    EXPECT_EQ(wiz.m_skupinaHodnoty[CBoKFiruzpsWiz::kFond], kFond2009);
    EXPECT_EQ(wiz.m_skupinaHodnoty[CBoKFiruzpsWiz::kOdpracVse], 3013205);
    EXPECT_EQ(wiz.m_soucty[0], 3013205);
    EXPECT_EQ(wiz.m_soucty[4], kFond2009);
    EXPECT_DOUBLE_EQ(wiz.m_prumerVse, 25.01);
    EXPECT_DOUBLE_EQ(wiz.m_prumerZps, 1.00);
    EXPECT_DOUBLE_EQ(wiz.m_prumerZtp, 1.00);
    // Share 4 % from 2002: R(2501 x 0.04) = R(100.04) = 100, 1.00 person.
    EXPECT_EQ(wiz.m_podilText, "4.00%");
    EXPECT_DOUBLE_EQ(wiz.m_povinnyPocet, 1.00);
    // a) = 3 x 1.00 + 1.00 = 4.00: more than enough, no levy.
    EXPECT_DOUBLE_EQ(wiz.m_bodyA, 4.00);
    EXPECT_DOUBLE_EQ(wiz.m_bodyC, 0.0);
    EXPECT_DOUBLE_EQ(wiz.m_odvod, 0.0);
    // 2009 has the statutory average wage 22 896 CZK.
    EXPECT_TRUE(wiz.IsZakonnaMzda());
    EXPECT_DOUBLE_EQ(wiz.m_prumMzda, 22896.00);
    // The recomputed year row was written.
    EXPECT_EQ(ulozeno(2009, "pocetzame_ppz || '|' || pocetboda_bod"), "2501|400");

    // Exactly 25.00 employees (25 x 121 440 minutes in 2008) oblige to nothing.
    skupina(2008, 480, 25 * kFond2008, 0, 0);
    CBoKFiruzpsWiz rok2008(nullptr, 0, ParamKontextu(casovyStav));
    rok2008.LoadYear(0, CAoObdobi(1, 2008), false);
    EXPECT_DOUBLE_EQ(rok2008.m_povinnyPocet, 0.0);
}

TEST_F(FiruzpsTest, TheLevyFollowsTheUnmetPartAndPurchasesReduceIt)
{
    // 37.50 employees: 37.5 x 120 480 = 4 518 000 minutes; R(3750 x 0.04) = 150, 1.50
    // persons, none employed: c) = 1.50.
    skupina(2009, 480, 4518000, 0, 0);
    CBoKFiruzpsWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadYear(0, CAoObdobi(1, 2009), false);
    EXPECT_DOUBLE_EQ(wiz.m_bodyC, 1.50);
    // R(22 896.00 x 2.5) = 57 240.00 a person; x 1.5 = 85 860 CZK.
    EXPECT_DOUBLE_EQ(wiz.m_odvod, 85860.00);

    // Purchases of 100 000 CZK: R(100 000 / (7 x 22 896) x 100) = R(62.39) = 0.62 persons;
    // c) = 1.50 - 0.62 = 0.88; 57 240 x 0.88 = 50 371.20, rounded up to 50 372 CZK. The
    // entered average wage gives way to the statutory one.
    wiz.m_nakupyKc = 100000.00;
    wiz.m_prumMzda = 30000.00;
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_DOUBLE_EQ(wiz.m_bodyB, 0.62);
    EXPECT_DOUBLE_EQ(wiz.m_bodyC, 0.88);
    EXPECT_DOUBLE_EQ(wiz.m_odvod, 50372.00);
    EXPECT_DOUBLE_EQ(wiz.m_prumMzda, 22896.00);
    EXPECT_EQ(ulozeno(2009, "pocetkcsb_bod || '|' || pocetbodb_bod || '|' || pocetbodc_bod || "
                            "'|' || rplatbakc_kc || '|' || mzda1az3q_pm"),
              "10000000|62|88|5037200|2289600");

    // Read-only: the inputs are not stored.
    CBoKFiruzpsWiz cteni(nullptr, 0, ParamKontextu(casovyStav));
    cteni.LoadYear(0, CAoObdobi(1, 2009), false);
    EXPECT_DOUBLE_EQ(cteni.m_nakupyKc, 100000.00);
    cteni.SetReadOnly(true);
    cteni.m_nakupyKc = 0;
    ASSERT_EQ(cteni.Save(1), 0);
    EXPECT_EQ(ulozeno(2009, "pocetkcsb_bod"), "10000000");
}

TEST_F(FiruzpsTest, BeforeTwoThousandSixThePersonsCoveredByPurchasesAreEntered)
{
    // 2005 at 8 hours: 37.50 employees' worth of minutes; only the headcount matters here.
    skupina(2005, 480, 4518000, 0, 0);
    CBoKFiruzpsWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadYear(0, CAoObdobi(1, 2005), false);
    EXPECT_FALSE(wiz.IsNakupVKc());
    const double povinny = wiz.m_povinnyPocet;
    ASSERT_GT(povinny, 0.5);
    wiz.m_nakupyKc = 100000.00;
    wiz.m_bodyB = 0.50;
    ASSERT_EQ(wiz.Save(1), 0);
    // Purchases in crowns do not count: b) stays as entered, c) = mandatory - 0.50.
    EXPECT_DOUBLE_EQ(wiz.m_bodyB, 0.50);
    EXPECT_NEAR(wiz.m_bodyC, povinny - 0.50, 1e-9);
}

TEST_F(FiruzpsTest, TheGroupsAreBrowsedOneAtATime)
{
    skupina(2009, 480, 4518000, kFond2009, 0);
    // The 4-hour group: its own fund, half the 8-hour one.
    skupina(2009, 240, 60240, 0, 0, 1200);
    CBoKFiruzpsWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadYear(1, CAoObdobi(1, 2009), false);
    EXPECT_EQ(wiz.m_maxSkupina, 1);
    // Groups in the order of the daily time: 240 first.
    EXPECT_EQ(wiz.m_skupinaHodnoty[CBoKFiruzpsWiz::kPracDoba], 480);
    wiz.SelectGroup(0);
    EXPECT_EQ(wiz.m_skupinaHodnoty[CBoKFiruzpsWiz::kPracDoba], 240);
    EXPECT_EQ(wiz.m_skupinaHodnoty[CBoKFiruzpsWiz::kFond], 251 * 240);
    EXPECT_EQ(wiz.m_skupinaHodnoty[CBoKFiruzpsWiz::kDovolenaVse], 1200);
    // The year sums both: 4 518 000 + 60 240 worked.
    EXPECT_EQ(wiz.m_soucty[0], 4578240);
    EXPECT_EQ(wiz.m_soucty[1], 1200);
    // Past the end: zeros.
    wiz.SelectGroup(2);
    for (qint32 hodnota : wiz.m_skupinaHodnoty)
        EXPECT_EQ(hodnota, 0);
}

} // namespace

// A whole employee month with one relation and a monthly wage, checked against values worked
// out by hand from the statutory rules of the month's year.

#include "CelyMesicFixture.h"

#include <optional>

namespace {

class CelyMesicTest : public CelyMesicFixture
{
};

} // namespace

// 20 000 Kč in March 2009: social 6.5 % = 1 300 and employer 25 % = 5 000; health 13.5 % =
// 2 700, of which the employee 900 and the employer 1 800; super-gross 20 000 + 5 000 + 1 800
// = 26 800 (a multiple of 100), advance tax 15 % = 4 020, the basic relief 2 070 against it;
// net 20 000 - 1 300 - 900 - (4 020 - 2 070) = 15 850 paid out.
TEST_F(CelyMesicTest, MonthlyWageOfMarch2009)
{
    CBoMzdyStroj& s = spocitej(3, 2009, 20000);
    CBoPracMes& m = s.m_mesic;
    EXPECT_EQ(hodnota(m, 3016), 1300);
    EXPECT_EQ(hodnota(m, 3025), 900);
    EXPECT_EQ(hodnota(m, 3004), 20000);
    EXPECT_EQ(hodnota(m, 3008), 4020);
    EXPECT_EQ(hodnota(m, 3070), -2070);
    EXPECT_EQ(hodnota(m, 5099), 15850);
    ASSERT_NE(m.FindPolozka6006(), nullptr);
    ASSERT_NE(m.FindPolozka6008(), nullptr);
    EXPECT_EQ(pojistneOrg(m, 6006), 5000);         // the employer's social insurance
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 1800); // the employer's health insurance
}

// The same wage in March 2010: the rates and the basic relief 2 070 (24 840 a year) are those of
// 2009, so the month comes out the same: 20 000 - 1 300 - 900 - (4 020 - 2 070) = 15 850.
TEST_F(CelyMesicTest, MonthlyWageOfMarch2010)
{
    CBoMzdyStroj& s = spocitej(3, 2010, 20000);
    CBoPracMes& m = s.m_mesic;
    EXPECT_EQ(hodnota(m, 3016), 1300);
    EXPECT_EQ(hodnota(m, 3025), 900);
    EXPECT_EQ(hodnota(m, 3008), 4020);
    EXPECT_EQ(hodnota(m, 3070), -2070);
    EXPECT_EQ(hodnota(m, 5099), 15850);
}

// In 2011 the taxpayer's credit is 23 640 Kč a year, 1 970 a month: the same wage in March
// 2011 pays 20 000 - 1 300 - 900 - (4 020 - 1 970) = 15 750.
TEST_F(CelyMesicTest, MonthlyWageOfMarch2011)
{
    CBoMzdyStroj& s = spocitej(3, 2011, 20000);
    CBoPracMes& m = s.m_mesic;
    EXPECT_EQ(hodnota(m, 3008), 4020);
    EXPECT_EQ(hodnota(m, 3070), -1970);
    EXPECT_EQ(hodnota(m, 5099), 15750);
}

// January 2010 begins with a public holiday of the firm (Friday 1 January). A monthly wage is
// not reduced for it and no compensation is added: the month comes out as March, 15 850 paid
// out.
TEST_F(CelyMesicTest, MonthlyWageOverAPublicHolidayOfJanuary2010)
{
    sql("INSERT INTO SVATEK (firma_id, datum, velikonoce) VALUES (1, '2010-01-01', 0)");
    ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    CBoMzdyStroj& s = spocitej(1, 2010, 20000);
    CBoPracMes& m = s.m_mesic;
    // The holiday is a weekday of the fund: 21 weekdays x 480 minutes, all of them paid.
    const CBoMzdaS* cas = polozka(m, 1, 6001);
    ASSERT_NE(cas, nullptr);
    EXPECT_EQ(cas->sazba, 10080);
    EXPECT_EQ(cas->hodnota, 10080);
    ASSERT_NE(polozka(m, 1, kPlat), nullptr);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 20000);
    EXPECT_EQ(hodnota(m, 3004), 20000);
    EXPECT_EQ(hodnota(m, 3016), 1300);
    EXPECT_EQ(hodnota(m, 3025), 900);
    EXPECT_EQ(hodnota(m, 3008), 4020);
    EXPECT_EQ(hodnota(m, 5099), 15850);
}

// 20 000 Kč in March 2007, when both insurances were computed per relation. Social: employee
// 8 % = 1 600, employer 26 % = 5 200. Health 13.5 % of 20 000 = 2 700, rounded up to whole
// crowns; the employee pays a third, 900, the employer the rest, 1 800. Tax of 2007 from the
// gross less the employee's insurance, 20 000 - 1 600 - 900 = 17 500 (whole hundreds): 12 % of
// 10 100 = 1 212 plus 19 % of the 7 400 above = 1 406, 2 618 less the taxpayer's relief 600 =
// 2 018. Net 20 000 - 1 600 - 900 - 2 018 = 15 482 paid out.
TEST_F(CelyMesicTest, MonthlyWageOfMarch2007)
{
    CBoMzdyStroj& s = spocitej(3, 2007, 20000);
    CBoPracMes& m = s.m_mesic;
    const CBoMzdaS* zdravotni = polozka(m, 1, 3025);
    ASSERT_NE(zdravotni, nullptr);
    EXPECT_EQ(zdravotni->hodnota, 900);
    EXPECT_EQ(zdravotni->pocjed, 20000); // the base shown
    const CBoMzdaS* zdravotniOrg = polozka(m, 1, 6008);
    ASSERT_NE(zdravotniOrg, nullptr);
    EXPECT_EQ(zdravotniOrg->hodnota, 1800);
    EXPECT_EQ(zdravotniOrg->sazba, 20000);
    EXPECT_EQ(zdravotniOrg->pocjed, 2700); // the whole premium
    const CBoMzdaS* socialni = polozka(m, 1, 3016);
    ASSERT_NE(socialni, nullptr);
    EXPECT_EQ(socialni->hodnota, 1600);
    const CBoMzdaS* socialniOrg = polozka(m, 1, 6006);
    ASSERT_NE(socialniOrg, nullptr);
    EXPECT_EQ(socialniOrg->hodnota, 5200);
    EXPECT_EQ(hodnota(m, 3025), 900);
    EXPECT_EQ(hodnota(m, 3016), 1600);
    EXPECT_EQ(hodnota(m, 5099), 15482);
    // The relation's month row keeps the bases of both premiums, 20 000 each.
    const CAoPracPomerS* pomer = m.FindPomer(1)->GetPomer();
    ASSERT_TRUE(pomer->mesRadky.contains(703));
    const CAoPomerMesS& radek = pomer->mesRadky.at(703);
    EXPECT_EQ(radek.spoj_odvodzakl, 20000);
    EXPECT_EQ(radek.zpoj_odvodzakl, 20000);
    EXPECT_EQ(radek.spoj_sumavzakl, 20000);
    EXPECT_EQ(radek.zpoj_sumavzakl, 20000);
}

// September 2009 lies in the period of the social-insurance premium discount, for which a
// relation of 10 000 Kč over the whole month qualifies: the unused limit 27 100 - 10 000 =
// 17 100, 3.3 % of it 564.30, up to 565 Kč, below 25 % of the employer's base 10 000 (2 500);
// the discount item holds -565.00. The discount is taken by the month's computation (after
// the relation recorded the bases it accounted), but not by the pay run's quiet computation,
// which leaves the discount items as the clerk's last computation made them.
TEST_F(CelyMesicTest, PremiumDiscountOfSeptember2009IsLeftToTheClerksComputation)
{
    CBoMzdyStroj& s = spocitej(9, 2009, 10000);
    CBoPracMes& m = s.m_mesic;
    const auto sleva = [&m]() -> std::optional<qint32> {
        qint32 pocjed = 0, stred = 0, zakazka = 0;
        if (!m.FindSlevaItem(3100, pocjed, stred, zakazka))
            return std::nullopt;
        return pocjed;
    };
    EXPECT_EQ(sleva(), -56500);

    m.RemoveSlevyPojistne();
    ASSERT_EQ(m.ComputeMzda(*s.GetKrokyVypoctu(), 1), 0);
    EXPECT_EQ(sleva(), std::nullopt);

    ASSERT_EQ(s.PrepocitatMesic(m), 0);
    EXPECT_EQ(sleva(), -56500);
}

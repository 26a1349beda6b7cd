// The social-insurance overview of the months up to 2008 over a firm whose months the program
// itself computed and stored, and the readers the printed overviews take its rows with.
//
// The premiums from the rules of 2007 and 2008: the employee pays 8 % and the employer 26 % of
// the assessment base (the relation's income), rounded up to whole crowns:
//   20 000: 1 600 and 5 200;  22 000 x 14/22 = 14 000 (a relation ended on 20 March 2007,
//   14 of March's 22 working days): 1 120 and 3 640;  30 000: 2 400 and 7 800.
// From 2008 the base is capped at the year's maximum, 1 034 880: 8 % = 82 790.4 -> 82 791.

#include "reports/CBoZdrojSocPoj.h"

#include "SocialFixture.h"
#include "common/DatumInline.h"
#include "reports/CBoZdrojeTovarna.h"

namespace {

class CBoZdrojSocPojTest : public SocialFixture
{
};

TEST_F(CBoZdrojSocPojTest, EachRelationOfA2007MonthBecomesARowWithItsPremium)
{
    mesic(3, 2007);
    pojistenec({"Novák", "8001011234", 20000, kSocialSpravaA});
    // Ended on 20 March: the 11 days after the end are absence days.
    pojistenec({"Dvořák", "7512310019", 22000, kSocialSpravaB, InitDatum(2007, 3, 20)});
    // Not sickness insured: no premium, the income counted all the same, not taking part.
    pojistenec({"Malá", "8552150011", 5000, kSocialSpravaA, InitDatumNull(), 0x01, ""});
    spustitSocial();
    const QStringList r = radky();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0], QStringLiteral("1|50|8001011234|1|20000|1600|0|0|0|100|1"));
    EXPECT_EQ(r[1].section(u'|', 0, 6), QStringLiteral("1|60|7512310019|1|14000|1120|0"));
    EXPECT_EQ(r[1].section(u'|', 7, 7), QStringLiteral("11"));
    // Without a number in the assignment item the birth number of the master record, whole
    // and as the record shows it.
    EXPECT_EQ(r[2].section(u'|', 0, 6), QStringLiteral("1|50|855215/0011|0|5000|0|0"));
    // A second run replaces the rows of the first.
    spustitSocial();
    EXPECT_EQ(radky().size(), 3);
}

TEST_F(CBoZdrojSocPojTest, A2008MonthHasTheEmployeesRowWithThePremiumsAndTheRelationsBase)
{
    mesic(6, 2008);
    pojistenec({"Novák", "8001011234", 30000, kSocialSpravaA});
    spustitSocial();
    // The employee row first: base 30 000, the employee's 2 400; the relation row carries the
    // base of the premium split and no premium, and its kind, an employment (1).
    EXPECT_EQ(radky(), (QStringList{QStringLiteral("0|50|8001011234|1|30000|2400|0|0|0|0|0"),
                                    QStringLiteral("1|50|8001011234|1|30000|0|0|0|0|100|1")}));
    // The 2008 reader sets each relation row beside its employee row.
    m_social.OpenSocial08Seznam(CBoZdrojSocPoj::kKodData, kSocialSpravaA, 0, true);
    CAoSocialRadek r;
    ASSERT_TRUE(m_social.NextSocial08Radek(CBoZdrojSocPoj::kKodData, r));
    EXPECT_EQ(r.cislo_pp, 1);
    EXPECT_EQ(r.sum_prijem, 30000);
    EXPECT_EQ(r.pojsum_zam, 2400);
    EXPECT_EQ(r.max_vymzakl, 0);
    EXPECT_FALSE(m_social.NextSocial08Radek(CBoZdrojSocPoj::kKodData, r));
    EXPECT_EQ(r.cislo_pp, 0); // emptied, not the last row again
    m_social.CloseSocial08Seznam(CBoZdrojSocPoj::kKodData);
    std::vector<qint32> spravy;
    m_social.GetSocialSpravy08(CBoZdrojSocPoj::kKodData, -1, spravy, 0, false, true);
    EXPECT_EQ(spravy, (std::vector<qint32>{kSocialSpravaA}));
}

TEST_F(CBoZdrojSocPojTest, ASicknessOf2008GivesItsDaysAndBenefitOnTheRelationRow)
{
    mesic(11, 2008);
    const qint32 id = pojistenec({"Nováková", "8555011234", 20000, kSocialSpravaA});
    ASSERT_NO_FATAL_FAILURE(nemocStara(id, InitDatum(2008, 11, 3), InitDatum(2008, 11, 14)));
    spustitSocial();
    std::vector<CAoSocialRadek> r;
    m_social.ReadSocialVse(CBoZdrojSocPoj::kKodData, r);
    ASSERT_EQ(r.size(), 2u);
    // The employee row: 10 of November's 20 working days paid, 20 000 x 10 / 20 = 10 000, 8 %
    // = 800.
    EXPECT_EQ(r[0].zap_prijem, 10000);
    EXPECT_EQ(r[0].pojistne_zam, 800);
    // The relation row: the benefit of 3 to 14 November, 12 calendar days: the daily base 611
    // reduced to 531.60 (90 % to 550, 60 % above), up to 532; 25 % for the first 3 days, 133 x 3
    // = 399, 60 % from the 4th, 319.20 up to 320 x 9 = 2 880; 3 279 Kč.
    EXPECT_EQ(r[1].nemoc_kc, 3279);
    EXPECT_EQ(r[1].nemoc_dny, 12);
    // The 12 days of the sickness are absence days (the 10 working days wholly absent and the
    // weekend between them).
    EXPECT_EQ(r[1].absence, 12);
    EXPECT_EQ(r[1].osetrovani_kc, 0);
    EXPECT_EQ(r[1].materstvi_n, 0);
}

TEST_F(CBoZdrojSocPojTest, ABaseAboveTheAnnualMaximumIsCappedAndFlagged)
{
    mesic(1, 2008);
    pojistenec({"Bohatý", "6001011117", 1100000, kSocialSpravaA});
    spustitSocial();
    const QStringList r = radky();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0], QStringLiteral("0|50|6001011117|1|1034880|82791|0|0|0|0|1"));
}

TEST_F(CBoZdrojSocPojTest, AMonthAfter2008GivesNoRows)
{
    mesic(3, 2010);
    pojistenec({"Novák", "8001011234", 20000, kSocialSpravaA});
    spustitSocial();
    EXPECT_TRUE(radky().isEmpty());
}

TEST_F(CBoZdrojSocPojTest, TheReadersSumAndListAnOfficesRows)
{
    mesic(3, 2007);
    pojistenec({"Čapek", "8001011234", 20000, kSocialSpravaA});
    pojistenec({"Cibulka", "7512310019", 30000, kSocialSpravaA});
    pojistenec({"Dvořák", "7001011113", 20000, kSocialSpravaB});
    pojistenec({"Malá", "8552150011", 5000, kSocialSpravaA, InitDatumNull(), 0x01});
    spustitSocial();
    // Office A: the bases 20 000 + 30 000 of the two taking part, 1 600 + 2 400; their
    // coefficients 100 + 100. The one not taking part counts only among those not taking part.
    CAoSocialSoucty s;
    ASSERT_TRUE(m_social.SumSocialSprava(CBoZdrojSocPoj::kKodData, kSocialSpravaA, 0, true, s));
    EXPECT_EQ(s.zap_prijem, 50000);
    EXPECT_EQ(s.pojistne_zam, 4000);
    EXPECT_EQ(s.koef_poj, 200);
    EXPECT_EQ(m_social.SumSocialNeucast(CBoZdrojSocPoj::kKodData, 0, true), 5000);
    EXPECT_EQ(m_social.SumSocialNeucast(CBoZdrojSocPoj::kKodData, 0, false), 0);
    // An office without rows sums to zeros.
    ASSERT_TRUE(m_social.SumSocialSprava(CBoZdrojSocPoj::kKodData, 99, 0, true, s));
    EXPECT_EQ(s.zap_prijem, 0);
    EXPECT_EQ(s.davka_e_kod, 0);
    // By name in Czech order: "Cibulka" before "Čapek".
    m_social.OpenSocialSeznam(CBoZdrojSocPoj::kKodData, kSocialSpravaA, 0, true);
    EXPECT_EQ(jmena(), (QStringList{QStringLiteral("Cibulka Jan"), QStringLiteral("Čapek Jan")}));
    ASSERT_TRUE(m_social.SetSocialPozice(CBoZdrojSocPoj::kKodData, 1));
    EXPECT_EQ(jmena(), (QStringList{QStringLiteral("Čapek Jan")}));
    EXPECT_FALSE(m_social.SetSocialPozice(CBoZdrojSocPoj::kKodData, 2));
    m_social.CloseSocialSeznam(CBoZdrojSocPoj::kKodData);
    m_social.OpenSocialSeznamNeucast(CBoZdrojSocPoj::kKodData, kSocialSpravaA, 0, true);
    EXPECT_EQ(jmena(), (QStringList{QStringLiteral("Malá Jan")}));
    m_social.CloseSocialSeznam(CBoZdrojSocPoj::kKodData);
    std::vector<qint32> spravy;
    m_social.GetSocialSpravy(CBoZdrojSocPoj::kKodData, -1, spravy, 0, false, true);
    EXPECT_EQ(spravy, (std::vector<qint32>{kSocialSpravaA, kSocialSpravaB}));
    // 2007 rows have no employee row, so the 2008 reader sees none of them.
    m_social.GetSocialSpravy08(CBoZdrojSocPoj::kKodData, -1, spravy, 0, false, false);
    EXPECT_TRUE(spravy.empty());
}

// The printed overview sums the columns of the other benefits over an office under one caption
// each, so a code keeps its column for the whole run.
TEST_F(CBoZdrojSocPojTest, TheOtherBenefitsKeepTheirColumnsForTheWholeRun)
{
    mesic(3, 2007);
    pojistenec(
        {"Adam", "8001011234", 20000, kSocialSpravaA, InitDatumNull(), 0, nullptr, 2810, 900});
    pojistenec(
        {"Bílý", "7512310019", 20000, kSocialSpravaA, InitDatumNull(), 0, nullptr, 2820, 500});
    // A third code, met when both columns are taken, is left out.
    pojistenec(
        {"Cach", "7001011113", 20000, kSocialSpravaA, InitDatumNull(), 0, nullptr, 2830, 300});
    spustitSocial();
    std::vector<CAoSocialRadek> r;
    m_social.ReadSocialVse(CBoZdrojSocPoj::kKodData, r);
    ASSERT_EQ(r.size(), 3u);
    const auto davky = [](const CAoSocialRadek& x) {
        return QStringLiteral("%1:%2 %3:%4")
            .arg(x.davka_e_kod)
            .arg(x.davka_e_kc)
            .arg(x.davka_f_kod)
            .arg(x.davka_f_kc);
    };
    EXPECT_EQ(davky(r[0]), QStringLiteral("2810:900 0:0"));
    EXPECT_EQ(davky(r[1]), QStringLiteral("2810:0 2820:500"));
    EXPECT_EQ(davky(r[2]), QStringLiteral("2810:0 2820:0"));
    CAoSocialSoucty s;
    ASSERT_TRUE(m_social.SumSocialSprava(CBoZdrojSocPoj::kKodData, kSocialSpravaA, 0, true, s));
    EXPECT_EQ(s.davka_e_kod, 2810);
    EXPECT_EQ(s.davka_e_kc, 900);
    EXPECT_EQ(s.davka_f_kod, 2820);
    EXPECT_EQ(s.davka_f_kc, 500);
}

TEST(CBoZdrojSocPojKody, AThirdOtherBenefitIsLeftOut)
{
    const auto polozka = [](quint16 kod) {
        CBoMzdaS p;
        p.kod = kod;
        return p;
    };
    quint16 e = 0;
    quint16 f = 0;
    // 2800 and 2801 are reported in columns of their own; 2600 is no benefit.
    CBoZdrojSocPoj::UpdateKodyDavek({polozka(2800), polozka(2801), polozka(2600), polozka(2805),
                                     polozka(2805), polozka(2810), polozka(2820)},
                                    e, f);
    EXPECT_EQ(e, 2805);
    EXPECT_EQ(f, 2810);
}

TEST(CBoZdrojSocPojKody, TheDefaultFactoryMakesTheSource)
{
    EXPECT_NE(CBoZdrojeTovarna::Vychozi().Find(CBoZdrojSocPoj::kKodData, 1), nullptr);
}

} // namespace

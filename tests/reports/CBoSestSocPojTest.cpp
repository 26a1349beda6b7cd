// The older premium overviews printed from the rows the social-insurance overview source wrote
// for months the program computed: the small organisation's overview (edition II/97 before
// 2008, I/2008 from 2008) and the overview of premiums and benefits, read back from PDF.
//
// The employer's premium from the base summed per office at the rate of the year of the
// report's last month, 26 % until 2008, rounded up to whole crowns:
//   2007, office A: 30 000 + 20 000 = 50 000: 13 000; the employees' 2 400 + 1 600 = 4 000.
//   2008: 30 000: 7 800, the employee's 2 400; over the maximum, 1 034 880: 269 068.8 ->
//   269 069, the employee's 82 791 (8 % of 1 034 880 = 82 790.4 rounded up).

#include "reports/CBoSestSocPoj.h"

#include "PdfStrany.h"
#include "PrvkyStrany.h"
#include "SocialFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/DatumInline.h"
#include "db/CDaoException.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "support/BunkyFormulare.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <QDate>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

class CBoSestSocPojTest : public SocialFixture
{
protected:
    CAoSestParam param(int druh) const
    {
        CAoSestParam p;
        p.druh = static_cast<quint8>(druh);
        p.kod_data = CBoZdrojSocPoj::kKodData;
        p.obdobiOd = m_obdobi;
        p.obdobiDo = m_obdobi;
        return p;
    }

    // March 2007: two taking part at office A, one not taking part there, one at office B.
    void brezen2007()
    {
        mesic(3, 2007);
        pojistenec({"Novák", "8001011234", 20000, kSocialSpravaA});
        pojistenec({"Cibulka", "7512310019", 30000, kSocialSpravaA});
        pojistenec({"Malá", "8552150011", 5000, kSocialSpravaA, InitDatumNull(), 0x01});
        pojistenec({"Dvořák", "7001011113", 20000, kSocialSpravaB});
        spustitSocial();
    }

    // The firm's own organisation with its seat and its bank account, entered as the firm's
    // card does it, the variable symbol 4712 office A gave the firm on its connection for the
    // office, and the firm opened again so that the report names them.
    void firmaSUctem()
    {
        sql("INSERT INTO BANK_SPOJ (firma_id, bspoj_id, org_id, pracovnik_id, ucet, ustav, "
            "varsymb) VALUES (1, 91, 50, 0, '19-123457', '0100', '4712')");
        m_stav->AddTransRef();
        const CAoOrganizace firma(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                                  QStringLiteral("Firma s.r.o."), QString(),
                                  QStringLiteral("123456"), QString(), 512);
        const CAoAdresa sidlo(0, 512, QStringLiteral("Brno"), QString(), 5, 1,
                              QStringLiteral("Nádražní"), 0, QChar(), QStringLiteral("60200"),
                              QStringLiteral("Brno 2"), false, 1);
        CAoBankSpojeni ucet;
        ucet.SetUcet(QStringLiteral("19-123457"), QStringLiteral("0100"), QString(), QString(),
                     QString());
        ASSERT_NE(m_data.InsertOrganizace(1, true, true, firma, 0, sidlo, ucet), 0);
        m_stav->CommitTrans();
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    // Page n (from 0) of the report with its elements built as the report draws it.
    static CAoSestStrana vykreslena(CBoSestSocPoj& s, std::size_t n)
    {
        CAoSestStrana strana = s.Definice().GetStrana(n);
        s.FillStrana(strana);
        return strana;
    }

    // The page's texts as pdftotext reads them.
    static QStringList pdf(CBoSestSocPoj& s, int stran) { return dukaz::PdfStrany(s, stran); }
};

using prvky::textNa;

} // namespace

TEST_F(CBoSestSocPojTest, The1997EditionListsEachOfficesInsuredAndThenTheOthers)
{
    brezen2007();
    // The variable symbol office A gave the firm, on the firm's connection for the office.
    sql("INSERT INTO BANK_SPOJ (firma_id, bspoj_id, org_id, pracovnik_id, ucet, ustav, varsymb) "
        "VALUES (1, 1, 50, 0, '19-123457', '0100', '4712')");
    CBoSestSocPoj s(CBoSestSocPoj::kDruhPrehled, &m_sestavy, param(1));
    // Office A: one overview page (2 rows) and one list page (1 row); office B one overview.
    ASSERT_EQ(s.PreparePages(1), 3);
    EXPECT_EQ(s.Definice().GetStrana(0).m_varianta, CBoSestSocPoj::kStranaPrehledPosledni);
    EXPECT_EQ(s.Definice().GetStrana(1).m_varianta, CBoSestSocPoj::kStranaSeznamPosledni);
    EXPECT_EQ(s.Definice().GetStrana(2).m_klic1[0], kSocialSpravaB);

    const auto a = prvky::Nakreslit(s, 1);
    // Rows by name in Czech order, line 1 at -780, line 2 at -820.
    EXPECT_EQ(textNa(a, -1, 380, -780), QStringLiteral("Cibulka Jan"));
    EXPECT_EQ(textNa(a, -2, 1210, -780), QStringLiteral("30 000"));
    EXPECT_EQ(textNa(a, -1, 100, -820), QStringLiteral("8001011234"));
    EXPECT_EQ(textNa(a, -2, 1620, -820), QStringLiteral("0"));
    EXPECT_EQ(textNa(a, -1, 10, -78), QStringLiteral("OSSZ Praha-západ"));
    EXPECT_EQ(textNa(a, -1, 700, -78), QStringLiteral("Praha-západ"));
    EXPECT_EQ(textNa(a, -2, 1210, -2088), QStringLiteral("50 000"));
    EXPECT_EQ(textNa(a, -2, 1210, -2218), QStringLiteral("4 000"));
    EXPECT_EQ(textNa(a, -2, 1210, -2298), QStringLiteral("13 000"));
    EXPECT_EQ(textNa(a, -2, 1210, -2378), QStringLiteral("17 000"));
    // One character in each cell, 5 mm apart.
    EXPECT_EQ(textNa(a, -1, 1030, -443), QStringLiteral("4"));
    EXPECT_EQ(textNa(a, -1, 1180, -443), QStringLiteral("2"));
    EXPECT_EQ(textNa(a, -1, 1230, -443), QString());
    // Drawn again, the page has the same elements, so preview and print agree.
    const auto znovu = prvky::Nakreslit(s, 1);
    ASSERT_EQ(znovu.size(), a.size());
    for (const CAoSestPrvek& p : a)
        EXPECT_TRUE(prvky::obsahuje(znovu, p));

    const auto seznam = prvky::Nakreslit(s, 2);
    EXPECT_EQ(textNa(seznam, -1, 380, -278), QStringLiteral("Malá Jan"));
    EXPECT_EQ(textNa(seznam, -2, 1210, -278), QStringLiteral("5 000"));
    EXPECT_EQ(textNa(seznam, -2, 1210, -2670), QStringLiteral("5 000"));

    const QStringList strany = pdf(s, 3);
    EXPECT_TRUE(strany[0].contains(dukaz::bez("PŘEHLED O VYMĚŘOVACÍCH ZÁKLADECH A POJISTNÉM "
                                              "MALÉ ORGANIZACE")))
        << strany[0].toStdString();
    EXPECT_TRUE(strany[0].contains(dukaz::bez("ČSSZ - 89 451 1")));
    EXPECT_TRUE(strany[0].contains(QStringLiteral("II/97")));
    EXPECT_TRUE(strany[0].contains(QStringLiteral("17 000")));
    EXPECT_TRUE(strany[1].contains(dukaz::bez("bez účasti na nemocenském pojištění")));
    // Office B: 20 000 at 26 % = 5 200, with the employee's 1 600: 6 800.
    EXPECT_TRUE(strany[2].contains(QStringLiteral("5 200")));
    EXPECT_TRUE(strany[2].contains(QStringLiteral("6 800")));
    EXPECT_TRUE(strany[2].contains(dukaz::bez("Dvořák Jan")));
}

TEST_F(CBoSestSocPojTest, The2008EditionTakesTheEmployeesPremiumsAndMarksTheMaximum)
{
    mesic(1, 2008);
    pojistenec({"Novák", "8001011234", 30000, kSocialSpravaA});
    pojistenec({"Bohatý", "6001011117", 1100000, kSocialSpravaA});
    spustitSocial();
    CBoSestSocPoj s(CBoSestSocPoj::kDruhPrehled, &m_sestavy, param(1));
    ASSERT_EQ(s.PreparePages(1), 1);
    const auto a = prvky::Nakreslit(s, 1);
    // The row bands from -880, 40 high; a 10 pt text 2 below the band's top.
    EXPECT_EQ(textNa(a, -3, 950, -882), QStringLiteral("M"));
    EXPECT_EQ(textNa(a, -2, 1330, -882), QStringLiteral("1 034 880"));
    EXPECT_EQ(textNa(a, -3, 950, -922), QString());
    EXPECT_EQ(textNa(a, -2, 1330, -922), QStringLiteral("30 000"));
    // Bases 1 064 880: 276 868.8 -> 276 869; employees 82 791 + 2 400 = 85 191.
    const QStringList strany = pdf(s, 1);
    EXPECT_TRUE(strany[0].contains(dukaz::bez("ČSSZ - 89 542 3"))) << strany[0].toStdString();
    EXPECT_TRUE(strany[0].contains(QStringLiteral("I/2008")));
    EXPECT_TRUE(strany[0].contains(QStringLiteral("1 064 880")));
    EXPECT_TRUE(strany[0].contains(QStringLiteral("85 191")));
    EXPECT_TRUE(strany[0].contains(QStringLiteral("276 869")));
    EXPECT_TRUE(strany[0].contains(QStringLiteral("362 060")));
}

TEST_F(CBoSestSocPojTest, TheBenefitsFormHasAPagePerOfficeWithThePremiumDue)
{
    brezen2007();
    CBoSestSocPoj s(CBoSestSocPoj::kDruhDavky, &m_sestavy, param(2));
    ASSERT_EQ(s.PreparePages(1), 2);
    const auto a = prvky::Nakreslit(s, 1);
    EXPECT_EQ(textNa(a, -2, 910, -724), QStringLiteral("50 000"));
    // Two whole persons' shares, 200 hundredths.
    EXPECT_EQ(textNa(a, -2, 1110, -724), QStringLiteral("2"));
    EXPECT_EQ(textNa(a, -2, 1410, -724), QStringLiteral("17 000"));
    EXPECT_EQ(textNa(a, -2, 1410, -1020), QStringLiteral("0"));
    EXPECT_EQ(textNa(a, -2, 1410, -1400), QStringLiteral("0"));
    EXPECT_EQ(textNa(a, -2, 1410, -1529), QStringLiteral("17 000"));
    EXPECT_EQ(textNa(a, -2, 1410, -1266), QString());
    const QStringList strany = pdf(s, 2);
    EXPECT_TRUE(strany[0].contains(dukaz::bez("PŘEHLED O VÝŠI POJISTNÉHO A VYPLACENÝCH DÁVKÁCH")))
        << strany[0].toStdString();
    EXPECT_TRUE(strany[0].contains(dukaz::bez("ČSSZ/084/97")));
    EXPECT_TRUE(strany[1].contains(QStringLiteral("6 800")));
}

// November 2008 with a sickness from 3 to 14 November: the employee row's base 10 000 (10 of 20
// working days paid) and premium 800; 26 % of 10 000 = 2 600, so 3 400 due; the sickness
// benefit of 12 days, 3 279 Kč (the daily base 611 reduced to 531.60, up to 532: 25 % = 133 x 3
// = 399, 60 % = 319.20, up to 320 x 9 = 2 880), leaves a difference of 3 400 - 3 279 = 121.
TEST_F(CBoSestSocPojTest, TheBenefitsFormSetsTheSicknessBenefitAgainstThePremium)
{
    mesic(11, 2008);
    const qint32 id = pojistenec({"Nováková", "8555011234", 20000, kSocialSpravaA});
    ASSERT_NO_FATAL_FAILURE(nemocStara(id, InitDatum(2008, 11, 3), InitDatum(2008, 11, 14)));
    spustitSocial();
    CBoSestSocPoj s(CBoSestSocPoj::kDruhDavky, &m_sestavy, param(2));
    ASSERT_EQ(s.PreparePages(1), 1);
    const auto a = prvky::Nakreslit(s, 1);
    EXPECT_EQ(textNa(a, -2, 910, -724), QStringLiteral("10 000"));
    EXPECT_EQ(textNa(a, -2, 1410, -724), QStringLiteral("3 400"));
    EXPECT_EQ(textNa(a, -2, 1110, -1020), QStringLiteral("12"));
    EXPECT_EQ(textNa(a, -2, 1410, -1020), QStringLiteral("3 279"));
    EXPECT_EQ(textNa(a, -2, 1410, -1400), QStringLiteral("3 279"));
    EXPECT_EQ(textNa(a, -2, 1410, -1529), QStringLiteral("121"));
}

// The print shift moves the whole page: the drawing area starts at the shift (3 mm right, 2 mm
// up), 202 x 288 mm, and the page's elements are those of the unshifted page.
TEST_F(CBoSestSocPojTest, ThePrintShiftMovesTheWholePage)
{
    brezen2007();
    CBoSestSocPoj bez(CBoSestSocPoj::kDruhPrehled, &m_sestavy, param(1));
    ASSERT_EQ(bez.PreparePages(1), 3);
    const auto prvky = prvky::Nakreslit(bez, 1);
    CAoSestParam p = param(1);
    p.pg_margins = static_cast<qint32>(PackPosunOkraju(0, 1, 3, 2));
    CBoSestSocPoj s(CBoSestSocPoj::kDruhPrehled, &m_sestavy, p);
    ASSERT_EQ(s.PreparePages(1), 3);
    CAoTiskInfo info;
    info.m_nCurPage = 1;
    s.DrawPage(info);
    EXPECT_EQ(info.m_left, 30);
    EXPECT_EQ(info.m_right, 2050);
    EXPECT_EQ(info.m_top, 20);
    EXPECT_EQ(info.m_bottom, -2860);
    const auto posunute = s.Definice().GetStrana(0).Prvky();
    ASSERT_EQ(posunute.size(), prvky.size());
    for (const CAoSestPrvek& prvek : prvky)
        EXPECT_TRUE(prvky::obsahuje(posunute, prvek));
}

// The pages of one office at the boundaries, as the store holds the rows: 32 overview rows a
// page before 2008 and 30 from 2008, 59 list rows; each office's last overview page (10) and
// last list page (12) after the pages that are followed (11, 13).
TEST_F(CBoSestSocPojTest, PagesAtTheirBoundaries)
{
    struct Pripad
    {
        quint16 rok;
        int ucast;
        int ostatni;
        std::vector<int> druhy;
    };
    const Pripad pripady[] = {
        {2007, 32, 0, {10}},          {2007, 33, 0, {11, 10}}, {2007, 64, 59, {11, 10, 12}},
        {2007, 1, 60, {10, 13, 12}},  {2008, 30, 0, {10}},     {2008, 31, 0, {11, 10}},
        {2008, 0, 119, {13, 13, 12}}, {2007, 0, 0, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(
            QStringLiteral("%1: %2 + %3").arg(p.rok).arg(p.ucast).arg(p.ostatni).toStdString());
        std::vector<CAoSocialRadek> radky;
        for (int i = 0; i < p.ucast + p.ostatni; ++i) {
            if (p.rok == 2008) {
                // The employee row beside each relation row.
                CAoSocialRadek z;
                z.pracovnik_id = i + 1;
                z.socsprava_id = kSocialSpravaA;
                z.ucast_poj = i < p.ucast;
                radky.push_back(z);
            }
            CAoSocialRadek r;
            r.pracovnik_id = i + 1;
            r.cislo_pp = 1;
            r.socsprava_id = kSocialSpravaA;
            r.ucast_poj = i < p.ucast;
            r.zap_prijem = 1000;
            r.uplne_jmeno = QStringLiteral("Zaměstnanec %1").arg(i + 1, 3, 10, QLatin1Char('0'));
            radky.push_back(r);
        }
        m_social.WriteSocial(CBoZdrojSocPoj::kKodData, radky);
        m_obdobi = CAoObdobi(3, p.rok);
        CBoSestSocPoj s(CBoSestSocPoj::kDruhPrehled, &m_sestavy, param(1));
        std::vector<int> druhy;
        for (int n = 0; n < s.PreparePages(1); ++n)
            druhy.push_back(s.Definice().GetStrana(static_cast<std::size_t>(n)).m_varianta);
        EXPECT_EQ(druhy, p.druhy);
    }
}

// A read that fails ends the drawing with its error and leaves the page as it was drawn last,
// never a half-drawn official form.
TEST_F(CBoSestSocPojTest, AFailedReadLeavesThePageAsItWas)
{
    brezen2007();
    CBoSestSocPoj s(CBoSestSocPoj::kDruhPrehled, &m_sestavy, param(1));
    ASSERT_EQ(s.PreparePages(1), 3);
    const auto pred = prvky::Nakreslit(s, 1);
    sql(QStringLiteral("DROP VIEW VSEST_SOCIAL"));
    sql(QStringLiteral("DROP TABLE ZSEST_SOCIAL"));
    CAoTiskInfo info;
    info.m_nCurPage = 1;
    EXPECT_THROW(s.DrawPage(info), CDaoException);
    EXPECT_EQ(s.Definice().GetStrana(0).Prvky().size(), pred.size());
}

TEST(CBoSestSocPojSazba, TheEmployersPremiumIsRoundedUpInMagnitude)
{
    // base x rate / 10 000, any fraction to the next crown away from zero.
    const struct
    {
        qint64 zaklad;
        qint32 sazba;
        qint64 pojistne;
    } pripady[] = {{1, 2500, 1},        {4, 2500, 1},          {5, 2500, 2},
                   {10001, 2600, 2601}, {-10001, 2600, -2601}, {50000, 2600, 13000}};
    for (const auto& p : pripady)
        EXPECT_EQ(CBoSestSocPoj::PojistneOrganizace(p.zaklad, p.sazba), p.pojistne) << p.zaklad;
}

TEST_F(CBoSestSocPojTest, TheRateFollowsTheReportsLastMonthAndTheEditionItsFirst)
{
    mesic(12, 2007);
    CAoSestParam p = param(1);
    p.obdobiDo = CAoObdobi(1, 2009);
    CBoSestSocPoj s(CBoSestSocPoj::kDruhPrehled, &m_sestavy, p);
    EXPECT_FALSE(s.IsVydani2008());
    EXPECT_EQ(s.GetRadkuPrehled(), 32);
    EXPECT_EQ(s.GetSazba(), 2500);
    p.obdobiOd = CAoObdobi(1, 2008);
    p.obdobiDo = p.obdobiOd;
    CBoSestSocPoj s08(CBoSestSocPoj::kDruhPrehled, &m_sestavy, p);
    EXPECT_TRUE(s08.IsVydani2008());
    EXPECT_EQ(s08.GetRadkuPrehled(), 30);
    EXPECT_EQ(s08.GetSazba(), 2600);
    // The parameters: line 0 of the first the payday text, lines 0 and 1 of the second the
    // pay-date mode and the all-offices flag.
    p.lst_param = QStringLiteral("15.4.2008\n");
    p.txt_param = QStringLiteral("\n1\n");
    CBoSestSocPoj t(CBoSestSocPoj::kDruhDavky, &m_sestavy, p);
    EXPECT_EQ(t.GetDenPlatby(), QStringLiteral("15.4.2008"));
    EXPECT_TRUE(t.IsVsechnySpravy());
    EXPECT_EQ(t.GetRezimVyplaty(), 0);
    // With the flag every office of the firm gets a page, with or without rows.
    EXPECT_EQ(t.PreparePages(1), 2);
}

// The employer block prints the firm's post office only when its address names one: an
// address without it leaves the post-office place empty, not filled with the municipality.
TEST_F(CBoSestSocPojTest, TheFirmsPostOfficeStandsOnlyWhenTheAddressNamesOne)
{
    struct Pripad
    {
        const char* posta;
        const char* tisk;
    };
    for (const Pripad& p : {Pripad{"", ""}, Pripad{"Brno 2", "Brno 2"}}) {
        SCOPED_TRACE(p.posta);
        m_stav->AddTransRef();
        sql("DELETE FROM ORGANIZACE WHERE druh = 1");
        const CAoOrganizace firma(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                                  QStringLiteral("Firma s.r.o."), QString(),
                                  QStringLiteral("123456"), QString(), 512);
        const CAoAdresa sidlo(0, 512, QStringLiteral("Brno"), QString(), 5, 1,
                              QStringLiteral("Nádražní"), 0, QChar(), QStringLiteral("60200"),
                              QString::fromUtf8(p.posta), false, 1);
        ASSERT_NE(m_data.InsertOrganizace(1, true, false, firma, 0, sidlo, CAoBankSpojeni()), 0);
        m_stav->CommitTrans();
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        brezen2007();

        CBoSestSocPoj davky(CBoSestSocPoj::kDruhDavky, &m_sestavy, param(2));
        ASSERT_EQ(davky.PreparePages(1), 2);
        const auto a = prvky::Nakreslit(davky, 1);
        EXPECT_EQ(textNa(a, -1, 180, -370), QStringLiteral("602 00"));
        EXPECT_EQ(textNa(a, -1, 330, -370), QString::fromUtf8(p.tisk));

        CBoSestSocPoj prehled(CBoSestSocPoj::kDruhPrehled, &m_sestavy, param(1));
        ASSERT_EQ(prehled.PreparePages(1), 3);
        const auto b = prvky::Nakreslit(prehled, 1);
        EXPECT_EQ(textNa(b, -1, 50, -385), QStringLiteral("602 00"));
        EXPECT_EQ(textNa(b, -1, 200, -385), QString::fromUtf8(p.tisk));
    }
}

// The small organisation's overview form of each edition against its layout: every fixed
// text, where it stands, its alignment, size and weight, as the print device draws the page.
TEST_F(CBoSestSocPojTest, TheOverviewFormOf1997AgainstItsLayout)
{
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    brezen2007();
    CBoSestSocPoj s(CBoSestSocPoj::kDruhPrehled, &m_sestavy, param(1));
    ASSERT_EQ(s.PreparePages(1), 3);
    const CAoSestStrana strana = vykreslena(s, 0);

    // Edition II/97: every text left-aligned at its point.
    const std::vector<Text> vydani97 = {
        {"Díl A", 1852, -28, L, 8, false},
        {"a o dalších údajích potřebných k provádění sociálního zabezpečení jejich zaměstnanců  *)",
         432, -218, L, 8, false},
        {"Název a sídlo malé organizace", 37, -283, L, 8, false},
        {"Přidělený variabilní symbol", 37, -448, L, 8, false},
        {"IČ", 1437, -448, L, 8, false},
        {"Přehled za měsíc", 37, -508, L, 8, false},
        {"Den určený pro výplatu mezd", 1027, -508, L, 8, false},
        {"Postupujte podle \"Poučení\" uvedeného na rubu dílu B.", 642, -618, L, 8, false},
        {"Rodné číslo", 132, -708, L, 8, false},
        {"Příjmení a jméno", 597, -688, L, 8, false},
        {"zaměstnance", 617, -728, L, 8, false},
        {"Vyměřovací", 1097, -688, L, 8, false},
        {"základ", 1127, -728, L, 8, false},
        {"Druh", 1382, -688, L, 8, false},
        {"činnosti", 1367, -728, L, 8, false},
        {"Omluvená", 1552, -688, L, 8, false},
        {"absence", 1557, -728, L, 8, false},
        {"Vyloučené", 1752, -688, L, 8, false},
        {"doby", 1782, -728, L, 8, false},
        {"Úhrn pojistného od zaměstnanců  **)", 37, -2223, L, 8, false},
        {"Pojistné od zaměstnavatele za zaměstnance malé organizace  **)", 37, -2303, L, 8, false},
        {"Den platby  .............................................................  z účtu č.  "
         "........................................................................................."
         "..............  (Směr. kód peněž. ústavu)",
         37, -2478, L, 8, false},
        {"*) Jde o pojistné na sociální zabezpečení a příspěvek na státní politiku zaměstnanosti u "
         "zaměstnavatele s počtem zaměstnanců do 25.",
         37, -2538, L, 8, false},
        {"**) Vypočtené pojistné se u každého zaměstnance i u zaměstnavatele zaokrouhluje na celé "
         "koruny směrem nahoru.",
         37, -2598, L, 8, false},
        {"...............................................", 1552, -2753, L, 8, false},
        {"ČSSZ - 89 451 1", 37, -2778, L, 8, false},
        {"II/97", 892, -2778, L, 8, false},
        {"Razítko a podpis", 1647, -2788, L, 8, false},
        {"Suma:", 77, -2088, L, 8, false},
        {"Pojistné suma", 37, -2378, L, 8, false},
        {"PŘEHLED O VYMĚŘOVACÍCH ZÁKLADECH A POJISTNÉM MALÉ ORGANIZACE", 322, -178, L, 10, true},
    };
    const QStringList r97 =
        rozvrzeni_formulare::Rozdily(rozvrzeni_formulare::Nakreslit({&strana}), vydani97);
    EXPECT_TRUE(r97.isEmpty()) << r97.join(u'\n').toStdString();
}

TEST_F(CBoSestSocPojTest, TheOverviewFormOf2008AgainstItsLayout)
{
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    mesic(1, 2008);
    pojistenec({"Novák", "8001011234", 30000, kSocialSpravaA});
    spustitSocial();
    CBoSestSocPoj s(CBoSestSocPoj::kDruhPrehled, &m_sestavy, param(1));
    ASSERT_EQ(s.PreparePages(1), 1);
    const CAoSestStrana strana = vykreslena(s, 0);

    const std::vector<Text> tabulka = {
        {"Díl A", 1980, -170, R, 10, false},
        {"Den platby  ", 40, -2510, L, 8, false},
        {"...........................................................................", 515, -2510,
         C, 8, false},
        {"   z účtu č.   ", 840, -2510, L, 8, false},
        {"...........................................................................", 1280, -2510,
         C, 8, false},
        {"   (Směr. kód peněž. ústavu)", 1590, -2510, L, 8, false},
        {"*) Jde o pojistné na sociální zabezpečení a příspěvek na státní politiku zaměstnanosti u "
         "zaměstnavatele s počtem zaměstnanců do 25.",
         40, -2570, L, 8, false},
        {"**) Vypočtené pojistné se u každého zaměstnance i u zaměstnavatele zaokrouhluje na celé "
         "koruny směrem nahoru.",
         40, -2620, L, 8, false},
        {"ČSSZ - 89 542 3", 40, -2780, L, 9, false},
        {"I/2008", 1830, -2780, L, 9, false},
        {"................................................................", 1705, -2680, C, 9,
         false},
        {"Razítko a podpis", 1705, -2730, C, 8, false},
        {"PŘEHLED O VYMĚŘOVACÍCH ZÁKLADECH A POJISTNÉM MALÉ ORGANIZACE", 1010, -300, C, 10, true},
        {"a o dalších údajích potřebných k provádění sociálního zabezpečení jejich zaměstnanců  *)",
         1010, -340, C, 8, false},
        {"Postupujte podle \"Poučení\" uvedeného na rubu dílu B.", 1350, -690, R, 8, false},
        {"Úhrn pojistného od zaměstnanců  **)", 60, -2290, L, 8, false},
        {"Název a sídlo malé organizace", 60, -410, L, 8, false},
        {"Přidělený variabilní symbol", 60, -565, L, 8, false},
        {"Přehled za měsíc", 60, -635, L, 8, false},
        {"IČ", 1390, -560, L, 9, false},
        {"Pojistné od zaměstnavatele za zaměstnance malé organizace  **)", 60, -2355, L, 8, false},
        {"Pojistné celkem", 60, -2420, L, 8, true},
        {"CELKEM", 120, -2165, L, 16, true},
        // The column headings centred on their cells, two-line ones at −770 and −805.
        {"Rodné číslo", 185, -800, C, 8, false},
        {"Příjmení a jméno", 565, -770, C, 8, false},
        {"zaměstnance", 565, -805, C, 8, false},
        {"Dosažení", 950, -770, C, 8, false},
        {"MVZ", 950, -805, C, 8, false},
        {"Vyměřovací", 1240, -770, C, 8, false},
        {"základ", 1240, -805, C, 8, false},
        {"Druh", 1480, -770, C, 8, false},
        {"činnosti", 1480, -805, C, 8, false},
        {"Omluvená", 1680, -770, C, 8, false},
        {"absence", 1680, -805, C, 8, false},
        {"Vyloučené", 1880, -770, C, 8, false},
        {"doby", 1880, -805, C, 8, false},
    };
    const QStringList rozdily =
        rozvrzeni_formulare::Rozdily(rozvrzeni_formulare::Nakreslit({&strana}), tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// The caption "Zaměstnanci" of the overview form's table, in 8 points turned to read upwards
// from its point (x, y): the glyphs stand in the strip the form leaves for it left of the
// birth-number column, x from pasOd to pasDo, beside the body from teloOd down to teloDo.
// Turned the other way they would fall left of the strip, outside the table.
static void popisekTabulky(const CAoSestStrana& strana, int x, int y, int pasOd, int pasDo,
                           int teloOd, int teloDo)
{
    const std::vector<CAoTistenyText> texty = rozvrzeni_formulare::Nakreslit({&strana});
    const std::vector<rozvrzeni_formulare::Text> tabulka = {
        {"Zaměstnanci", x, y, rozvrzeni_formulare::zkratky::L, 8, false},
    };
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    const auto popisek = std::find_if(texty.begin(), texty.end(), [](const CAoTistenyText& t) {
        return t.text == QStringLiteral("Zaměstnanci");
    });
    ASSERT_NE(popisek, texty.end());
    const QRectF& box = popisek->inkoust;
    EXPECT_GT(box.height(), 3 * box.width()) << "not turned";
    // Upwards: the glyphs end at the point and stand right of it, within the strip and beside
    // the body. A tenth of a millimetre for the rounding of glyph boxes.
    EXPECT_LE(box.bottom(), -y + 1);
    EXPECT_GE(box.left(), x - 1);
    EXPECT_GE(box.left(), pasOd);
    EXPECT_LE(box.right(), pasDo);
    EXPECT_GE(box.top(), -teloOd);
    EXPECT_LE(box.bottom(), -teloDo);
}

// II/97: the strip x 22 to 62 beside the body from -778 to -2148, the caption at (26, -1558).
TEST_F(CBoSestSocPojTest, TheTableCaptionOfTheOverviewFormOf1997ReadsUpwardsInItsStrip)
{
    brezen2007();
    CBoSestSocPoj s(CBoSestSocPoj::kDruhPrehled, &m_sestavy, param(1));
    ASSERT_EQ(s.PreparePages(1), 3);
    popisekTabulky(vykreslena(s, 0), 26, -1558, 22, 62, -778, -2148);
}

// I/2008: the strip x 40 to 100 beside the body from -860 to -2230, the caption at (50, -1620).
TEST_F(CBoSestSocPojTest, TheTableCaptionOfTheOverviewFormOf2008ReadsUpwardsInItsStrip)
{
    mesic(1, 2008);
    pojistenec({"Novák", "8001011234", 30000, kSocialSpravaA});
    spustitSocial();
    CBoSestSocPoj s(CBoSestSocPoj::kDruhPrehled, &m_sestavy, param(1));
    ASSERT_EQ(s.PreparePages(1), 1);
    popisekTabulky(vykreslena(s, 0), 50, -1620, 40, 100, -860, -2230);
}

// The page of the employees without participation of each edition against its layout: the
// fixed texts, and the row and total of Malá (5 000) where the layout puts them.
TEST_F(CBoSestSocPojTest, TheListPageOf1997AgainstItsLayout)
{
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    brezen2007();
    CBoSestSocPoj s(CBoSestSocPoj::kDruhPrehled, &m_sestavy, param(1));
    ASSERT_EQ(s.PreparePages(1), 3);
    const CAoSestStrana strana = vykreslena(s, 1);
    ASSERT_EQ(strana.m_varianta, CBoSestSocPoj::kStranaSeznamPosledni);

    const std::vector<Text> tabulka = {
        {"Rodné číslo", 132, -188, L, 8, false},
        {"Příjmení a jméno", 597, -168, L, 8, false},
        {"zaměstnance", 617, -208, L, 8, false},
        {"Započitatelný", 1097, -168, L, 8, false},
        {"příjem", 1127, -208, L, 8, false},
        {"Druh", 1382, -168, L, 8, false},
        {"činnosti", 1367, -208, L, 8, false},
        {"Omluvená", 1552, -168, L, 8, false},
        {"absence", 1557, -208, L, 8, false},
        {"Vyloučené", 1752, -168, L, 8, false},
        {"doby", 1782, -208, L, 8, false},
        {"Přehled ostatních zaměstnanců bez účasti na nemocenském pojištění", 387, -68, L, 10,
         true},
        {"CELKEM:", 77, -2678, L, 10, true},
        // Line 1 at −238 − 40 = −278, every value in bold 10 points.
        {"8552150011", 100, -278, L, 10, true},
        {"Malá Jan", 380, -278, L, 10, true},
        {"5 000", 1210, -278, R, 10, true},
        {"1", 1420, -278, R, 10, true},
        {"0", 1620, -278, R, 10, true},
        {"0", 1820, -278, R, 10, true},
        {"5 000", 1210, -2670, R, 10, true},
    };
    const QStringList rozdily =
        rozvrzeni_formulare::Rozdily(rozvrzeni_formulare::Nakreslit({&strana}), tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

TEST_F(CBoSestSocPojTest, TheListPageOf2008AgainstItsLayout)
{
    using rozvrzeni_formulare::Bunka;
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    mesic(1, 2008);
    pojistenec({"Novák", "8001011234", 30000, kSocialSpravaA});
    pojistenec({"Malá", "8552150011", 5000, kSocialSpravaA, InitDatumNull(), 0x01});
    spustitSocial();
    CBoSestSocPoj s(CBoSestSocPoj::kDruhPrehled, &m_sestavy, param(1));
    ASSERT_EQ(s.PreparePages(1), 2);
    const CAoSestStrana strana = vykreslena(s, 1);
    ASSERT_EQ(strana.m_varianta, CBoSestSocPoj::kStranaSeznamPosledni);

    // The headings centred on their cells, one-line ones at −310 (birth number) or −280, the
    // two-line ones at −280 and −315.
    const std::vector<Text> tabulka = {
        {"Přehled ostatních zaměstnanců bez účasti na nemocenském pojištění", 995, -180, C, 10,
         true},
        {"CELKEM", 60, -2775, L, 16, true},
        {"Rodné číslo", 200, -310, C, 8, false},
        {"Příjmení a jméno", 670, -280, C, 8, false},
        {"Započitatelný", 1175, -280, C, 8, false},
        {"příjem", 1175, -315, C, 8, false},
        {"Druh", 1425, -280, C, 8, false},
        {"činnosti", 1425, -315, C, 8, false},
        {"Omluvená", 1650, -280, C, 8, false},
        {"absence", 1650, -315, C, 8, false},
        {"Vyloučené", 1855, -280, C, 8, false},
        {"doby", 1855, -315, C, 8, false},
    };
    const auto nakreslene = rozvrzeni_formulare::Nakreslit({&strana});
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(nakreslene, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // Row 0 in the band −390 .. −430, in 10 points; the list total bold in its cell, 3 mm
    // before the right edge; right-aligned values 5 mm before their cells' right edges.
    const std::vector<Bunka> bunky = {
        {"8552150011", 40, -390, 360, -430, L, 10, false, 40},
        {"Malá Jan", 360, -390, 1030, -430, L, 10, false, 40},
        {"5 000", 1030, -390, 1270, -430, R, 10, false},
        {"1", 1310, -390, 1530, -430, C, 10, false},
        {"0", 1540, -390, 1710, -430, R, 10, false},
        {"0", 1760, -390, 1900, -430, R, 10, false},
        {"5 000", 1030, -2740, 1290, -2840, R, 10, true},
    };
    const QStringList hodnoty = rozvrzeni_formulare::RozdilyBunek(nakreslene, bunky);
    EXPECT_TRUE(hodnoty.isEmpty()) << hodnoty.join(u'\n').toStdString();
}

// The values of an overview page of edition II/97 where the layout puts them, all in bold
// 10 points: office A's page of March 2007 with the variable symbol 4712 and the payday typed
// as the report's parameter.
TEST_F(CBoSestSocPojTest, TheOverviewValuesOf1997AgainstTheirLayout)
{
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    firmaSUctem();
    brezen2007();
    // Wages paid on the settlement date, 12 April; the payment day typed.
    CAoSestParam p = param(1);
    p.vyuct_dat = InitDatum(2007, 4, 12);
    p.lst_param = QStringLiteral("15.4.2007\n");
    CBoSestSocPoj s(CBoSestSocPoj::kDruhPrehled, &m_sestavy, p);
    ASSERT_EQ(s.PreparePages(1), 3);
    const CAoSestStrana strana = vykreslena(s, 0);

    const std::vector<Text> tabulka = {
        {"OSSZ Praha-západ", 10, -78, L, 10, true},
        {"Praha-západ", 700, -78, L, 10, true},
        {"Firma s.r.o.", 50, -315, L, 10, true},
        {"Nádražní 5, Brno 2", 50, -350, L, 10, true},
        {"602 00", 50, -385, L, 10, true},
        {"Březen 2007", 430, -508, L, 10, true},
        {"12. 4.2007", 1500, -508, L, 10, true},
        {"1", 1830, -508, L, 10, true},
        {"2", 1880, -508, L, 10, true},
        {"Brno 2", 200, -385, L, 10, true},
        // IČ 123456 one character a cell from 1530, the symbol 4712 from 1030, 5 mm apart.
        {"1", 1530, -443, L, 10, true},
        {"6", 1780, -443, L, 10, true},
        {"4", 1030, -443, L, 10, true},
        {"2", 1180, -443, L, 10, true},
        // Rows 1 and 2 at −740 − 40·L: Cibulka 30 000, Novák 20 000.
        {"7512310019", 100, -780, L, 10, true},
        {"Cibulka Jan", 380, -780, L, 10, true},
        {"30 000", 1210, -780, R, 10, true},
        {"1", 1420, -780, R, 10, true},
        {"0", 1620, -780, R, 10, true},
        {"0", 1820, -780, R, 10, true},
        {"Novák Jan", 380, -820, L, 10, true},
        {"20 000", 1210, -820, R, 10, true},
        {"19-123457/0100", 980, -2458, L, 10, true},
        {"15.4.2007", 330, -2458, L, 10, true},
        // The sums: 50 000, the employees' 4 000, the employer's 13 000, together 17 000.
        {"50 000", 1210, -2088, R, 10, true},
        {"4 000", 1210, -2218, R, 10, true},
        {"13 000", 1210, -2298, R, 10, true},
        {"17 000", 1210, -2378, R, 10, true},
    };
    const auto nakreslene = rozvrzeni_formulare::Nakreslit({&strana});
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(nakreslene, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// The values of an overview page of edition I/2008 where the layout puts them: the office and
// employer lines at their points in 9 points, the rest in their cells, the symbols and the
// day one character a box of 6.2 mm; January 2008 of office A with Bohatý over the maximum
// base (1 034 880) and Novák (30 000), the sums worked out at the top of this file.
TEST_F(CBoSestSocPojTest, TheOverviewValuesOf2008AgainstTheirLayout)
{
    using rozvrzeni_formulare::Bunka;
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    firmaSUctem();
    mesic(1, 2008);
    pojistenec({"Novák", "8001011234", 30000, kSocialSpravaA});
    pojistenec({"Bohatý", "6001011117", 1100000, kSocialSpravaA});
    spustitSocial();
    CAoSestParam p = param(1);
    p.vyuct_dat = InitDatum(2008, 2, 12);
    p.lst_param = QStringLiteral("15.2.2008\n");
    CBoSestSocPoj s(CBoSestSocPoj::kDruhPrehled, &m_sestavy, p);
    ASSERT_EQ(s.PreparePages(1), 1);
    const CAoSestStrana strana = vykreslena(s, 0);

    // The employer's three lines 3.5 mm apart from 0.5 mm below −400.
    const std::vector<Text> body = {
        {"OSSZ Praha-západ v Praha-západ", 40, -220, L, 9, false},
        {"Firma s.r.o.", 490, -405, L, 9, false},
        {"Nádražní 5, Brno 2", 490, -440, L, 9, false},
        {"602 00  Brno 2", 490, -475, L, 9, false},
        {"19-123457/0100", 1090, -2480, L, 10, true},
        {"15.2.2008", 340, -2480, L, 10, true},
    };
    const auto nakreslene = rozvrzeni_formulare::Nakreslit({&strana});
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(nakreslene, body);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();

    // Rows 0 and 1 in the bands −880 .. −920 and −920 .. −960; right-aligned values 5 mm, the
    // sums 3 mm before their cells' right edges.
    const std::vector<Bunka> bunky = {
        {"Leden 2008", 340, -600, 840, -670, C, 10, false},
        {"12. 2.2008", 840, -600, 1840, -670, C, 10, false},
        {"1", 1470, -530, 1532, -600, C, 10, false},
        {"6", 1780, -530, 1842, -600, C, 10, false},
        {"4", 840, -530, 902, -600, C, 10, false},
        {"2", 1026, -530, 1088, -600, C, 10, false},
        {"1", 1850, -600, 1912, -670, C, 10, false},
        {"2", 1912, -600, 1974, -670, C, 10, false},
        {"6001011117", 100, -880, 320, -920, L, 9, false, 7},
        {"Bohatý Jan", 330, -880, 805, -920, L, 9, false, 15},
        {"M", 800, -880, 1100, -920, C, 10, false},
        {"1 034 880", 1100, -880, 1330, -920, R, 10, false},
        {"1", 1380, -880, 1580, -920, C, 10, false},
        {"0", 1580, -880, 1730, -920, R, 10, false},
        {"0", 1780, -880, 1930, -920, R, 10, false},
        {"Novák Jan", 330, -920, 805, -960, L, 9, false, 15},
        {"30 000", 1100, -920, 1330, -960, R, 10, false},
        {"1 064 880", 1100, -2130, 1350, -2230, R, 10, true},
        {"85 191", 1100, -2260, 1350, -2325, R, 10, true},
        {"276 869", 1100, -2325, 1350, -2390, R, 10, true},
        {"362 060", 1100, -2390, 1350, -2460, R, 10, true},
    };
    const QStringList hodnoty = rozvrzeni_formulare::RozdilyBunek(nakreslene, bunky);
    EXPECT_TRUE(hodnoty.isEmpty()) << hodnoty.join(u'\n').toStdString();
}

// The overview of premiums and benefits against its layout: every fixed text in 7 points, and
// the values of office A in March 2007 in bold 10 points (the benefits' names and the sender
// in 7): 50 000 of base, two employees, 13 000 + 4 000 due, no benefits paid.
TEST_F(CBoSestSocPojTest, TheBenefitsFormAgainstItsLayout)
{
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    firmaSUctem();
    brezen2007();
    // The clerk logged in, who is named as the form's sender.
    CBoUzivatelHodnoty uzivatel;
    uzivatel.uzivjmeno = QStringLiteral("mzdy");
    uzivatel.uplne_jmeno = QStringLiteral("Ing. Jana Nová");
    uzivatel.telefon = QStringLiteral("541 000 000");
    uzivatel.tel_linka = QStringLiteral("12");
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
    CAoSestParam p = param(2);
    p.lst_param = QStringLiteral("15.4.2007\n");
    CBoSestSocPoj s(CBoSestSocPoj::kDruhDavky, &m_sestavy, p);
    ASSERT_EQ(s.PreparePages(1), 2);
    const CAoSestStrana strana = vykreslena(s, 0);

    const std::vector<Text> tabulka = {
        {"PŘEHLED O VÝŠI POJISTNÉHO A VYPLACENÝCH DÁVKÁCH", 230, -40, L, 7, false},
        // The month line's dots: 25 of the text and 43 more.
        {"za měsíc ........................."
         "...........................................",
         230, -155, L, 7, false},
        {"Název a sídlo organizace", 175, -232, L, 7, false},
        {"Přidělený variabilní", 175, -434, L, 7, false},
        {"symbol", 175, -457, L, 7, false},
        {"I Č", 954, -448, L, 7, false},
        {"A. POJISTNÉ", 175, -600, L, 7, false},
        {"Úhrn vyměřovacích základů", 620, -587, L, 7, false},
        {"všech zaměstnanců", 660, -615, L, 7, false},
        {"průměr. počet", 976, -587, L, 7, false},
        {"zaměstnanců", 980, -615, L, 7, false},
        {"Úhrn pojistného", 1230, -587, L, 7, false},
        {"(zaokrouhl. na celé Kč)", 1195, -615, L, 7, false},
        {"1", 770, -673, L, 7, false},
        {"2", 1040, -673, L, 7, false},
        {"3", 1315, -673, L, 7, false},
        {"Pojistné odváděné za zaměstnance", 175, -720, L, 7, false},
        {"a za zaměstnavatele", 175, -745, L, 7, false},
        {"B. vyplacené dávky", 175, -890, L, 7, false},
        {"Částka dávek", 1240, -877, L, 7, false},
        {"(zaokrouhl. na celé Kč)", 1193, -903, L, 7, false},
        {"4", 370, -960, L, 7, false},
        {"5", 770, -960, L, 7, false},
        {"6", 1040, -960, L, 7, false},
        {"7", 1315, -960, L, 7, false},
        {"a) Nemocenské", 175, -1022, L, 7, false},
        {"Počet proplácených dnů", 630, -1022, L, 7, false},
        {"b)", 175, -1084, L, 7, false},
        {"Podpora při ošetřování", 207, -1072, L, 7, false},
        {"člena rodiny", 207, -1098, L, 7, false},
        {"Počet proplácených dnů", 630, -1084, L, 7, false},
        {"c) Peněžitá pomoc v mateřství", 175, -1146, L, 7, false},
        {"Počet nových případů", 630, -1146, L, 7, false},
        {"d)", 175, -1208, L, 7, false},
        {"Vyrovnávací příspěvek", 207, -1196, L, 7, false},
        {"v těhotenství a mateřství", 207, -1222, L, 7, false},
        {"Počet případů", 630, -1208, L, 7, false},
        {"e)", 175, -1270, L, 7, false},
        {"f)", 175, -1332, L, 7, false},
        {"Ú H R N   D Á V E K", 765, -1410, L, 7, false},
        {"C. ROZDÍL MEZI POJISTNÝM A VYPLACENÝMI DÁVKAMI", 175, -1533, L, 7, false},
        {"(Směrový kód", 1290, -1672, L, 7, false},
        {"Den platby rozdílu .....................................................z účtu č."
         "......................................../...........................peněžního ústavu)",
         150, -1700, L, 7, false},
        {"Razítko organizace a podpisy", 200, -1810, L, 7, false},
        {"oprávněných zástupců", 200, -1853, L, 7, false},
        {"Sestavil:", 910, -1853, L, 7, false},
        {"Telefon:", 910, -1896, L, 7, false},
        {"linka:", 1310, -1896, L, 7, false},
        {"Datum odeslání:", 910, -1939, L, 7, false},
        {"ČSSZ/084/97", 150, -1985, L, 7, false},
        // The values.
        {"OSSZ Praha-západ", 230, -70, L, 10, true},
        {"Firma s.r.o.", 180, -270, L, 10, true},
        {"Nádražní 5, Brno 2", 180, -320, L, 10, true},
        {"602 00", 180, -370, L, 10, true},
        {"Brno 2", 330, -370, L, 10, true},
        {"Březen", 460, -135, L, 10, true},
        {"2007", 810, -145, L, 10, true},
        // IČ 123456 from 1050, the symbol 4712 from 495, 5.7 mm apart.
        {"1", 1050, -443, L, 10, true},
        {"6", 1335, -443, L, 10, true},
        {"4", 495, -443, L, 10, true},
        {"2", 666, -443, L, 10, true},
        {"50 000", 910, -724, R, 10, true},
        {"2", 1110, -724, R, 10, true},
        {"17 000", 1410, -724, R, 10, true},
        {"0", 1110, -1020, R, 10, true},
        {"0", 1410, -1020, R, 10, true},
        {"0", 1110, -1080, R, 10, true},
        {"0", 1410, -1080, R, 10, true},
        {"0", 1110, -1142, R, 10, true},
        {"0", 1410, -1142, R, 10, true},
        {"0", 1110, -1204, R, 10, true},
        {"0", 1410, -1204, R, 10, true},
        {"0", 1410, -1400, R, 10, true},
        {"17 000", 1410, -1529, R, 10, true},
        {"15.4.2007", 460, -1670, L, 10, true},
        {"19-123457", 840, -1670, L, 10, true},
        {"0100", 1140, -1670, L, 10, true},
        {"Ing. Jana Nová", 1030, -1853, L, 7, false},
        {"541 000 000", 1030, -1896, L, 7, false},
        {"12", 1385, -1896, L, 7, false},
    };
    // The sending date, the day the report was made, d.m.yyyy with day and month in two
    // places, in 7 points.
    const QDate dnes = QDate::currentDate();
    const QByteArray odeslano = QStringLiteral("%1.%2.%3")
                                    .arg(dnes.day(), 2)
                                    .arg(dnes.month(), 2)
                                    .arg(dnes.year())
                                    .toUtf8();
    std::vector<Text> sOdeslanim = tabulka;
    sOdeslanim.push_back({odeslano.constData(), 1110, -1939, L, 7, false});
    const QStringList rozdily =
        rozvrzeni_formulare::Rozdily(rozvrzeni_formulare::Nakreslit({&strana}), sOdeslanim);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// The other benefits of the overview of premiums and benefits in their rows e) and f): each
// name in 7 points 3.3 mm wide at most, each amount in bold 10 points, and the total of the
// benefits 900 + 500 = 1 400.
TEST_F(CBoSestSocPojTest, TheBenefitsFormNamesTheOtherBenefitsInTheirRows)
{
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    mesic(3, 2007);
    pojistenec(
        {"Adam", "8001011234", 20000, kSocialSpravaA, InitDatumNull(), 0, nullptr, 2810, 900});
    pojistenec(
        {"Bílý", "7512310019", 20000, kSocialSpravaA, InitDatumNull(), 0, nullptr, 2820, 500});
    // Their names as the wage-component catalogue keeps them; the second one longer than its
    // room.
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetText(
        2810, QString(), QStringLiteral("Ošetřovné"), QString(), QChar());
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetText(
        2820, QString(), QStringLiteral("Dávka při dlouhodobém ošetřování člena rodiny"), QString(),
        QChar());
    spustitSocial();
    CBoSestSocPoj s(CBoSestSocPoj::kDruhDavky, &m_sestavy, param(2));
    ASSERT_EQ(s.PreparePages(1), 1);
    const CAoSestStrana strana = vykreslena(s, 0);

    const std::vector<Text> tabulka = {
        {"Ošetřovné", 207, -1270, L, 7, false},
        {"Dávka při dlouhodobém ošetřování člena rodiny", 207, -1332, L, 7, false},
        {"900", 1410, -1266, R, 10, true},
        {"500", 1410, -1328, R, 10, true},
        {"1 400", 1410, -1400, R, 10, true},
    };
    const auto nakreslene = rozvrzeni_formulare::Nakreslit({&strana});
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(nakreslene, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    for (const CAoTistenyText& t : nakreslene)
        if (t.text.startsWith(QStringLiteral("Dávka"))) {
            EXPECT_TRUE(t.Zkraceny()) << t.kresleny.toStdString();
            EXPECT_LE(t.inkoust.right(), 207 + 330 + 2);
        }
}

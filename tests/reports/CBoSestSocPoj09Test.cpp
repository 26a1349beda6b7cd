// The 2009 lists of the insured relations of each office, printed from the premium overview's
// work table: pages of 45 relations per category, totals on a category's last page, the page
// titles and the rows that fall into no category.

#include "reports/CBoSestSocPoj09.h"

#include "ExportZaznam.h"
#include "PrvkyStrany.h"
#include "SestavaUraduTest.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPrehlSocp.h"
#include "support/RozvrzeniFormulare.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// Office 50: 46 relations insured for sickness with participation, one pension-only one and
// one with both insurances set, which belongs to no category.
class SocPoj09Test : public SestavaUraduTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, zkratka, misto) VALUES "
            "(1, 50, 3, 'OSSZ Praha-západ', 'PZ', 'Praha-západ')");
        OtevritFirmu();
        if (HasFatalFailure())
            return;
        CDBSestavyPrehlSocp(m_sestavy).BeginPrehlSocp(80);
        for (int i = 1; i <= 46; ++i) {
            PrehlSocpZapis r = radek(i, true, false);
            r.nemppoj_zap_prijem = 1000;
            r.nemppoj_pojist_zam = 65;
            // The first three: "***" without the coefficient, "MR", and nothing for kind 2.
            r.koefPoj = i == 1 ? 0 : 1;
            r.malkrat = i == 1 ? 1 : (i == 2 ? 1 : (i == 3 ? 2 : 0));
            r.maxPoj = i == 2;
            CDBSestavyPrehlSocp(m_sestavy).InsertPrehlSocp(80, r);
        }
        PrehlSocpZapis d = radek(47, false, true);
        d.duchpoj_zap_prijem = 500;
        d.duchpoj_pojist_zam = 33;
        CDBSestavyPrehlSocp(m_sestavy).InsertPrehlSocp(80, d);
        CDBSestavyPrehlSocp(m_sestavy).InsertPrehlSocp(80, radek(48, true, true));
        CDBSestavyPrehlSocp(m_sestavy).ClosePrehlSocp();
    }

    static PrehlSocpZapis radek(int pracovnik, bool nem, bool duch)
    {
        PrehlSocpZapis r;
        r.firmaId = 1;
        r.pracovnikId = pracovnik;
        r.pomerId = 1;
        r.socspravaId = 50;
        r.ucastPoj = true;
        r.nemPoj = nem;
        r.duchPoj = duch;
        r.ppomStav = 1;
        r.koefPoj = 1;
        r.koefDen = 1;
        r.uplneJmeno = QStringLiteral("Zaměstnanec %1").arg(pracovnik, 2, 10, QLatin1Char('0'));
        r.rodneCislo = QStringLiteral("80010100%1").arg(pracovnik, 2, 10, QLatin1Char('0'));
        return r;
    }

    static CAoSestParam param() { return ParamMesice(82, 80, CAoObdobi(3, 2009)); }
};

using prvky::textNa;

// Row k of a page at y -410 - 50 k from the origin (0, 100).
int radekY(int k)
{
    return 100 - 410 - 50 * k;
}

QString titul(const CBoSestSocPoj09& s, int strana)
{
    CAoTiskInfo info;
    info.m_nCurPage = s.PrvniStrana() + strana - 1;
    return s.GetPageTitle(&info);
}

} // namespace

TEST_F(SocPoj09Test, FortySixRelationsTakeTwoPagesWithTheTotalsOnTheSecond)
{
    CBoSestSocPoj09 s(82, &m_sestavy, param());
    // Category 1: (46 + 44) / 45 = 2 pages; category 3: 1 page.
    ASSERT_EQ(s.PreparePages(1), 3);
    EXPECT_EQ(titul(s, 1), QStringLiteral("50-KOD-PZ-Praha-západ-N-A"));
    EXPECT_EQ(titul(s, 3), QStringLiteral("50-KOD-PZ-Praha-západ-D-A"));

    const auto prvni = prvky::Nakreslit(s, 1);
    EXPECT_EQ(textNa(prvni, -1, 15, radekY(0)), QStringLiteral("8001010001"));
    EXPECT_EQ(textNa(prvni, -3, 800, radekY(0)), QStringLiteral("***"));
    EXPECT_EQ(textNa(prvni, -3, 800, radekY(1)), QStringLiteral("MR"));
    EXPECT_EQ(textNa(prvni, -3, 1405, radekY(1)), QStringLiteral("M"));
    EXPECT_EQ(textNa(prvni, -3, 800, radekY(2)), QString());
    EXPECT_EQ(textNa(prvni, -2, 1615, radekY(44)), QStringLiteral("1 000"));
    EXPECT_EQ(textNa(prvni, -1, 15, radekY(44)), QStringLiteral("8001010045"));
    EXPECT_EQ(textNa(prvni, -3, 100, 100 - 2660), QString());
    // The column rulings run down the table from its top, 240 mm, not up across the head.
    const CAoSestPrvek* ruling = prvky::najit(prvni, -4, 200, 100 - 310);
    ASSERT_NE(ruling, nullptr);
    EXPECT_EQ(ruling->B(), 2400);

    // Page 2: relation 46 and the totals: 46 relations, 46 000 and 46 x 65 = 2 990.
    const auto druha = prvky::Nakreslit(s, 2);
    EXPECT_EQ(textNa(druha, -1, 15, radekY(0)), QStringLiteral("8001010046"));
    EXPECT_EQ(textNa(druha, -1, 15, radekY(1)), QString());
    EXPECT_EQ(textNa(druha, -3, 100, 100 - 2660), QStringLiteral("CELKEM:"));
    EXPECT_EQ(textNa(druha, -1, 675, 100 - 2660), QStringLiteral("46"));
    EXPECT_EQ(textNa(druha, -2, 1615, 100 - 2660), QStringLiteral("46 000"));
    EXPECT_EQ(textNa(druha, -2, 1815, 100 - 2660), QStringLiteral("2 990"));

    // The pension-only page, the office's last: its totals, and nothing of the row with both
    // insurances, which belongs to no category.
    const auto treti = prvky::Nakreslit(s, 3);
    EXPECT_EQ(textNa(treti, -2, 1815, 100 - 2660), QStringLiteral("33"));
    for (const auto* strana : {&prvni, &druha, &treti})
        EXPECT_EQ(prvky::najit(*strana, -1, 15, 100 - 2730), nullptr);
}

// An office whose relations all fall outside the four categories (both insurances set, or
// neither) prints no page: its office is listed, but nothing of it is printed.
TEST_F(SocPoj09Test, AnOfficeWithoutARelationOfAnyCategoryPrintsNoPage)
{
    sql("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, zkratka, misto) VALUES "
        "(1, 60, 3, 'OSSZ Kladno', 'KL', 'Kladno')");
    CDBSestavyPrehlSocp(m_sestavy).BeginPrehlSocp(80);
    for (const auto& [pracovnik, nem, duch] :
         {std::tuple{61, true, true}, std::tuple{62, false, false}}) {
        PrehlSocpZapis r = radek(pracovnik, nem, duch);
        r.socspravaId = 60;
        r.nemppoj_zap_prijem = 2000;
        CDBSestavyPrehlSocp(m_sestavy).InsertPrehlSocp(80, r);
    }
    CDBSestavyPrehlSocp(m_sestavy).ClosePrehlSocp();

    CBoSestSocPoj09 s(82, &m_sestavy, param());
    const int stran = s.PreparePages(1);
    const std::vector<qint32>& spravy = s.GetSpravy();
    EXPECT_NE(std::find(spravy.begin(), spravy.end(), 60), spravy.end());
    for (int i = 0; i < stran; ++i)
        EXPECT_NE(s.Definice().GetStrana(static_cast<std::size_t>(i)).m_klic1[0], 60) << i;
}

TEST_F(SocPoj09Test, ListsExportedToPdf)
{
    CBoSestSocPoj09 s(82, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 3);
    TempFolder dir;
    const QString cesta = dir.filePath(QStringLiteral("seznam.pdf"));
    prvky::TisknoutPdf(s, cesta, 3);
    EXPECT_EQ(dukaz::pocetStranPdf(cesta), 3);
    const QString prvni = dukaz::textStrany(cesta, 1);
    EXPECT_TRUE(prvni.contains(dukaz::bez("činnosti nemocensky pojištěné s účastí")))
        << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(QStringLiteral("8001010045")));
    EXPECT_FALSE(prvni.contains(QStringLiteral("CELKEM")));
    const QString druha = dukaz::textStrany(cesta, 2);
    EXPECT_TRUE(druha.contains(QStringLiteral("CELKEM")));
    EXPECT_TRUE(druha.contains(QStringLiteral("46 000")));
    EXPECT_TRUE(druha.contains(QStringLiteral("2 990")));
    EXPECT_TRUE(dukaz::textStrany(cesta, 3).contains(dukaz::bez("důchodově pojištěné s účastí")));
}

// The list of an office's category against its layout: the office block and the captions, the
// first page's rows in 8 points and the second page's totals in bold 9, as the print device
// draws the pages.
TEST_F(SocPoj09Test, TheListAgainstItsLayout)
{
    CBoSestSocPoj09 s(82, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 3);
    // Drawn as the report draws them, on the print device, which measures the captions.
    const auto nakreslit = [&s](std::size_t i) {
        return rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            s.SetPrint(&device);
            CAoSestStrana strana = s.Definice().GetStrana(i);
            s.FillStrana(strana);
            strana.Print({}, device);
            s.SetPrint(nullptr);
        });
    };
    const std::vector<CAoTistenyText> prvni = nakreslit(0);

    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    std::vector<Text> strana1 = {
        {"Kód OSSZ:", 50, -135, L, 10, true},
        {"Název OSSZ:", 50, -185, L, 10, true},
        {"Sídlo OSSZ:", 50, -235, L, 10, true},
        {"OSSZ Praha-západ", 350, -185, L, 10, true},
        {"Praha-západ", 350, -235, L, 10, true},
        {"činnosti nemocensky pojištěné s účastí", 1815, -135, R, 10, true},
        {"Číslo", 100, -320, C, 9, true, false, kDoMista},
        {"pojištěnce", 100, -360, C, 9, true, false, kDoMista},
        {"Příjmení a jméno zaměstnance", 475, -335, C, 9, true, false, kDoMista},
        {"MR", 800, -320, C, 9, true, false, kDoMista},
        {"KR", 800, -360, C, 9, true, false, kDoMista},
        {"Druh", 925, -320, C, 9, true, false, kDoMista},
        {"činnosti", 925, -360, C, 9, true, false, kDoMista},
        {"M", 1405, -335, C, 9, true, false, kDoMista},
        {"Vyměřovací", 1530, -320, C, 9, true, false, kDoMista},
        {"základ", 1530, -360, C, 9, true, false, kDoMista},
        {"Pojistné za", 1730, -320, C, 9, true, false, kDoMista},
        {"pracovníka", 1730, -360, C, 9, true, false, kDoMista},
        {"Pracovní poměr", 1190, -335, C, 9, true, false, kDoMista},
        // Row 0 at −410 without the coefficient, row 1 at −460 of a small scope at the maximum.
        {"8001010001", 15, -410, L, 8, false},
        {"Zaměstnanec 01", 215, -410, L, 8, false},
        {"***", 800, -410, C, 8, false},
        {"1 000", 1615, -410, R, 8, false},
        {"65", 1815, -410, R, 8, false},
        {"MR", 800, -460, C, 8, false},
        {"M", 1405, -460, C, 8, false},
    };
    // Page 2: the totals of the 46 relations, 46 × 1 000 and 46 × 65.
    std::vector<Text> strana2 = {
        {"CELKEM:", 100, -2660, C, 9, true}, {"pojištěných zaměstnanců:", 215, -2660, L, 9, true},
        {"46", 675, -2660, L, 9, true},      {"46 000", 1615, -2660, R, 9, true},
        {"2 990", 1815, -2660, R, 9, true},
    };
    // The page's origin (0, 100).
    for (std::vector<Text>* tabulka : {&strana1, &strana2})
        for (Text& t : *tabulka)
            t.y += 100;
    const QStringList r1 = rozvrzeni_formulare::Rozdily(prvni, strana1);
    EXPECT_TRUE(r1.isEmpty()) << r1.join(u'\n').toStdString();
    const QStringList r2 = rozvrzeni_formulare::Rozdily(nakreslit(1), strana2);
    EXPECT_TRUE(r2.isEmpty()) << r2.join(u'\n').toStdString();
    // The captions keep within their columns (0..200, 200..750, 1430..1630, 1630..1830), in the
    // narrow face where smaller than 9 points.
    const struct
    {
        const char* text;
        int levy;
        int pravy;
    } sloupce[] = {{"pojištěnce", 0, 200},
                   {"Příjmení a jméno zaměstnance", 200, 750},
                   {"Vyměřovací", 1430, 1630},
                   {"Pojistné za", 1630, 1830},
                   {"pracovníka", 1630, 1830}};
    for (const auto& c : sloupce)
        for (const CAoTistenyText& t : prvni)
            if (t.text == QString::fromUtf8(c.text) && t.tucne && t.uchyt.y() < -100 + 400) {
                EXPECT_GE(t.inkoust.left(), c.levy) << c.text;
                EXPECT_LE(t.inkoust.right(), c.pravy) << c.text;
                if (t.body < 8.9) {
                    EXPECT_TRUE(rozvrzeni_formulare::uzkyFont(t)) << c.text;
                }
            }
}

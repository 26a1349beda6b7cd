#include "reports/CBoSestPrehlSocp.h"

#include "ExportZaznam.h"
#include "PrvkyStrany.h"
#include "SestavaUraduTest.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPrehlSocp.h"
#include "support/RozvrzeniFormulare.h"
#include "support/TempFolder.h"

namespace {

// The premium overview of firm 1, report user 7: offices 50 and 60 (organisations of kind 3),
// the work table filled by its store's writer for data code 80.
class PrehlSocpFormTest : public SestavaUraduTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, misto) VALUES "
            "(1, 50, 3, 'OSSZ A', 'Praha-západ'), (1, 60, 3, 'OSSZ B', 'Kladno')");
        OtevritFirmu();
        if (HasFatalFailure())
            return;
        CDBSestavyPrehlSocp(m_sestavy).BeginPrehlSocp(80);
        // Office 60 first: the pages must still follow the office id.
        PrehlSocpZapis b = radek(2, 60);
        b.nemppoj_zap_prijem = 20000;
        b.nemppoj_pojist_zam = 1300;
        CDBSestavyPrehlSocp(m_sestavy).InsertPrehlSocp(80, b);
        PrehlSocpZapis a = radek(1, 50);
        a.nemppoj_zap_prijem = 10001;
        a.nemppoj_pojist_zam = 651;
        a.duchpoj_zap_prijem = 100;
        a.duchpoj_pojist_zam = 7;
        a.nempmes_oprava_slv = -150;
        a.nempmim_oprava_slv = 250;
        a.nahrmzdy_kc = 1001;
        CDBSestavyPrehlSocp(m_sestavy).InsertPrehlSocp(80, a);
        CDBSestavyPrehlSocp(m_sestavy).ClosePrehlSocp();
    }

    static PrehlSocpZapis radek(qint32 pracovnik, qint32 sprava)
    {
        PrehlSocpZapis r;
        r.firmaId = 1;
        r.pracovnikId = pracovnik;
        r.pomerId = 1;
        r.socspravaId = sprava;
        r.ucastPoj = true;
        r.nemPoj = true;
        r.duchPoj = true;
        r.ppomStav = 1;
        r.koefDen = 1;
        r.uplneJmeno = QStringLiteral("Zaměstnanec %1").arg(pracovnik);
        return r;
    }

    static CAoSestParam param(int druh, CAoObdobi obdobi, const QString& lstParam = {})
    {
        CAoSestParam p;
        p.druh = static_cast<quint8>(druh);
        p.kod_data = 80;
        p.obdobiOd = obdobi;
        p.obdobiDo = obdobi;
        p.lst_param = lstParam;
        return p;
    }

    // The elements of page `n` (from 1) of a report of the kind, drawn as the framework does.
    std::vector<CAoSestPrvek> prvky(CBoSestPrehlSocp& s, int n) { return prvky::Nakreslit(s, n); }

    // The differences of office 50's page of the whole form of the period from a layout table
    // whose positions are given from the page origin (15, 20).
    QStringList rozdilyFormulare(const CAoObdobi& obdobi,
                                 std::vector<rozvrzeni_formulare::Text> tabulka)
    {
        CBoSestPrehlSocp s(CBoSestPrehlSocp::kDruhFormular, &m_sestavy,
                           param(CBoSestPrehlSocp::kDruhFormular, obdobi));
        if (s.PreparePages(1) != 2)
            return {QStringLiteral("not two pages")};
        CAoSestStrana strana = s.Definice().GetStrana(0);
        s.FillStrana(strana);
        for (rozvrzeni_formulare::Text& t : tabulka) {
            t.x += 15;
            t.y += 20;
        }
        return rozvrzeni_formulare::Rozdily(rozvrzeni_formulare::Nakreslit({&strana}), tabulka);
    }
};

using prvky::obsahuje;
using prvky::textNa;

// Right-aligned amounts end 2.5 mm inside the box's right edge, 1.5 mm below its top; the
// page origin is (15, 20) and every box is 6 mm high.
int vpravo(int right)
{
    return 15 + right - 25;
}
int shora(int bottom)
{
    return 20 + bottom + 60 - 15;
}

} // namespace

TEST_F(PrehlSocpFormTest, OnePagePerOfficeWithTheStatutoryPremiumsOfItsRows)
{
    CBoSestPrehlSocp s(80, &m_sestavy, param(80, CAoObdobi(1, 2010)));
    ASSERT_EQ(s.PreparePages(1), 2);
    EXPECT_EQ(s.Definice().GetStrana(0).m_klic1[0], 50);
    EXPECT_EQ(s.Definice().GetStrana(1).m_klic1[0], 60);

    // Office 50. B1 10 001 x 25 % = 2 500.25, up to 2 501; with the employee's 651 and the
    // discount corrections -1.50 (-2) and 2.50 (3): 3 153. B2 100 x 21.5 % = 21.50, up to 22,
    // with the employee's 7: 29. Total 3 182; compensation 1 001, its half 500.50 up to 501;
    // to pay 3 182 - 501 = 2 681.
    const auto a = prvky(s, 1);
    EXPECT_EQ(textNa(a, -2, vpravo(1390), shora(-1190)), QStringLiteral("10 001"));
    EXPECT_EQ(textNa(a, -2, vpravo(1870), shora(-1190)), QStringLiteral("3 153"));
    EXPECT_EQ(textNa(a, -2, vpravo(1390), shora(-1310)), QStringLiteral("100"));
    EXPECT_EQ(textNa(a, -2, vpravo(1870), shora(-1310)), QStringLiteral("29"));
    EXPECT_EQ(textNa(a, -2, vpravo(1870), shora(-1420)), QStringLiteral("3 182"));
    EXPECT_EQ(textNa(a, -2, vpravo(1390), shora(-1630)), QStringLiteral("1 001"));
    EXPECT_EQ(textNa(a, -2, vpravo(1870), shora(-1630)), QStringLiteral("501"));
    EXPECT_EQ(textNa(a, -2, vpravo(1870), shora(-1840)), QStringLiteral("2 681"));
    // Period ("%2.0f/%4.0f") centred on its box (1030 to 1520), office name on its box (975 to
    // 1925), one employee counted.
    EXPECT_EQ(textNa(a, -3, 15 + 1030 + 245, shora(-210)), QStringLiteral(" 1/2010"));
    EXPECT_EQ(textNa(a, -3, 15 + 975 + 475, shora(-350)), QStringLiteral("Praha-západ"));
    EXPECT_EQ(textNa(a, -3, 15 + 1650 + 95, shora(-955)), QStringLiteral("1"));
    // The edition marks of the whole form.
    EXPECT_EQ(textNa(a, -2, 15 + 1960, 20 - 2770), QStringLiteral("ČSSZ  –  89  542  6"));
    EXPECT_EQ(textNa(a, -2, 15 + 1960, 20 - 2800), QStringLiteral("I/2010"));

    // Office 60: 20 000 x 25 % = 5 000 with the employee's 1 300; nothing else.
    const auto b = prvky(s, 2);
    EXPECT_EQ(textNa(b, -2, vpravo(1870), shora(-1190)), QStringLiteral("6 300"));
    EXPECT_EQ(textNa(b, -2, vpravo(1870), shora(-1310)), QStringLiteral("0"));
    EXPECT_EQ(textNa(b, -2, vpravo(1870), shora(-1630)), QStringLiteral("0"));
    EXPECT_EQ(textNa(b, -2, vpravo(1870), shora(-1840)), QStringLiteral("6 300"));
    EXPECT_EQ(textNa(b, -3, 15 + 975 + 475, shora(-350)), QStringLiteral("Kladno"));
}

TEST_F(PrehlSocpFormTest, ValuesOnlyAreTheWholeFormsValuesAtTheSamePlaces)
{
    CBoSestPrehlSocp cely(80, &m_sestavy, param(80, CAoObdobi(3, 2010)));
    CBoSestPrehlSocp hodnoty(92, &m_sestavy, param(92, CAoObdobi(3, 2010)));
    ASSERT_EQ(cely.PreparePages(1), 2);
    ASSERT_EQ(hodnoty.PreparePages(1), 2);
    const auto formular = prvky(cely, 1);
    const auto jenHodnoty = prvky(hodnoty, 1);
    ASSERT_FALSE(jenHodnoty.empty());
    for (const CAoSestPrvek& p : jenHodnoty) {
        SCOPED_TRACE(p.Text().toStdString());
        // Texts and font selections only: no frame, line or form caption.
        EXPECT_TRUE(p.Kind() == -1 || p.Kind() == -2 || p.Kind() == -3 || p.Kind() == -5);
        EXPECT_TRUE(obsahuje(formular, p));
    }
    EXPECT_TRUE(textNa(jenHodnoty, -2, 15 + 1960, 20 - 2800).isEmpty());
    EXPECT_EQ(textNa(jenHodnoty, -2, vpravo(1870), shora(-1840)), QStringLiteral("2 681"));

    // A page drawn again (preview, then print) holds the same elements, not twice as many.
    const auto znovu = prvky(cely, 1);
    EXPECT_EQ(znovu.size(), formular.size());
}

TEST_F(PrehlSocpFormTest, FillInDateReplacesTheCreationDateUnlessZero)
{
    struct Case
    {
        const char* lstParam;
        const char* datum;
    };
    // The report has no creation date: "KONTROLNÍ TISK" stands for it.
    const Case cases[] = {
        {"", "KONTROLNÍ TISK"},
        {"0\n", "KONTROLNÍ TISK"},
        {"25.02.2010\nzbytek", "25.02.2010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lstParam);
        CBoSestPrehlSocp s(80, &m_sestavy,
                           param(80, CAoObdobi(2, 2010), QString::fromUtf8(c.lstParam)));
        ASSERT_EQ(s.PreparePages(1), 2);
        EXPECT_EQ(textNa(prvky(s, 1), -1, 15 + 65 + 60, shora(-2490)), QString::fromUtf8(c.datum));
    }
}

TEST_F(PrehlSocpFormTest, EmployeeFilterKeepsOnlyTheEmployeesOffices)
{
    CAoSestParam p = param(80, CAoObdobi(1, 2010));
    p.expInfo.m_hodnota = 2;
    CBoSestPrehlSocp s(80, &m_sestavy, p);
    ASSERT_EQ(s.PreparePages(1), 1);
    EXPECT_EQ(s.Definice().GetStrana(0).m_klic1[0], 60);
}

TEST_F(PrehlSocpFormTest, PageExportedToPdfCarriesTheFormAndItsAmounts)
{
    CBoSestPrehlSocp s(80, &m_sestavy, param(80, CAoObdobi(1, 2010)));
    ASSERT_EQ(s.PreparePages(1), 2);
    TempFolder dir;
    const QString cesta = dir.filePath(QStringLiteral("prehled.pdf"));
    prvky::TisknoutPdf(s, cesta, 2);
    const QString text = dukaz::textStrany(cesta, 1);
    EXPECT_TRUE(text.contains(dukaz::bez("Přehled o výši pojistného"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("89 542 6"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("I/2010")));
    EXPECT_TRUE(text.contains(QStringLiteral("2 681")));
    EXPECT_TRUE(dukaz::textStrany(cesta, 2).contains(QStringLiteral("6 300")));
}

TEST_F(PrehlSocpFormTest, EditionIII2009PrintsDiscountsAndBenefits)
{
    // Office 50 alone: employee 3 with two relations that both carry the discount.
    CDBSestavyPrehlSocp(m_sestavy).BeginPrehlSocp(80);
    for (const quint16 pomer : {1, 2}) {
        PrehlSocpZapis r = radek(3, 50);
        r.pomerId = pomer;
        r.nemppoj_zap_prijem = 40000;
        r.nemppoj_pojist_zam = 2600;
        r.nempmes_pojist_slv = -115025;
        r.nempmim_pojist_slv = pomer == 1 ? -99 : 0;
        r.nemoc_dny = pomer == 1 ? 10 : 0;
        r.nemoc_kc = pomer == 1 ? 3000 : 0;
        r.osetrovani_dny = pomer == 1 ? 2 : 0;
        r.osetrovani_kc = pomer == 1 ? 500 : 0;
        r.materstvi_n = pomer == 2 ? 1 : 0;
        r.materstvi_kc = pomer == 2 ? 8000 : 0;
        r.vyrovnani_n = pomer == 2 ? 1 : 0;
        r.vyrovnani_kc = pomer == 2 ? 100 : 0;
        CDBSestavyPrehlSocp(m_sestavy).InsertPrehlSocp(80, r);
    }
    CDBSestavyPrehlSocp(m_sestavy).ClosePrehlSocp();

    CBoSestPrehlSocp s(80, &m_sestavy, param(80, CAoObdobi(9, 2009)));
    ASSERT_EQ(s.PreparePages(1), 1);
    const auto a = prvky(s, 1);
    // 80 000 x 25 % = 20 000 with the employees' 5 200: 25 200. Discount 2 300.50 up to 2 301,
    // extraordinary 0.99 up to 1; row 6 25 200 - 2 302 = 22 898. Benefits 3 000 + 500 + 8 000 +
    // 100 = 11 600; no compensation; row 13 22 898 - 11 600 = 11 298.
    EXPECT_EQ(textNa(a, -2, vpravo(1870), shora(-920)), QStringLiteral("25 200"));
    EXPECT_EQ(textNa(a, -2, vpravo(1870), shora(-1110)), QStringLiteral("25 200"));
    EXPECT_EQ(textNa(a, -2, vpravo(1870), shora(-1180)), QStringLiteral("2 301"));
    EXPECT_EQ(textNa(a, -2, vpravo(1870), shora(-1270)), QStringLiteral("1"));
    EXPECT_EQ(textNa(a, -2, vpravo(1870), shora(-1335)), QStringLiteral("22 898"));
    EXPECT_EQ(textNa(a, -2, vpravo(1870), shora(-1570)), QStringLiteral("0"));
    EXPECT_EQ(textNa(a, -2, vpravo(1870), shora(-2160)), QStringLiteral("11 600"));
    EXPECT_EQ(textNa(a, -2, vpravo(1870), shora(-2355)), QStringLiteral("11 298"));
    // The discount and the employees' box count the employee of two relations once.
    EXPECT_EQ(textNa(a, -3, 15 + 1060 + 165, shora(-1180)), QStringLiteral("1"));
    EXPECT_EQ(textNa(a, -3, 15 + 1650 + 95, shora(-705)), QStringLiteral("1"));
    EXPECT_EQ(textNa(a, -3, 15 + 1060 + 165, shora(-1780)), QStringLiteral("10"));
    EXPECT_EQ(textNa(a, -2, vpravo(1870), shora(-1780)), QStringLiteral("3 000"));
    EXPECT_EQ(textNa(a, -3, 15 + 1060 + 165, shora(-1970)), QStringLiteral("1"));
    EXPECT_EQ(textNa(a, -2, vpravo(1870), shora(-1970)), QStringLiteral("8 000"));
    EXPECT_EQ(textNa(a, -2, 15 + 1830, 20 - 2830), QStringLiteral("ČSSZ  –  89  542  5"));
    EXPECT_EQ(textNa(a, -2, 15 + 1960, 20 - 2830), QStringLiteral("III/2009"));

    // The values-only kind: the same values, no form.
    CBoSestPrehlSocp hodnoty(92, &m_sestavy, param(92, CAoObdobi(9, 2009)));
    ASSERT_EQ(hodnoty.PreparePages(1), 1);
    const auto jenHodnoty = prvky(hodnoty, 1);
    for (const CAoSestPrvek& p : jenHodnoty)
        EXPECT_TRUE(obsahuje(a, p)) << p.Text().toStdString();
    EXPECT_TRUE(textNa(jenHodnoty, -2, 15 + 1960, 20 - 2830).isEmpty());
}

TEST(PrehlSocpVydaniTest, EditionFollowsTheReportPeriod)
{
    using V = CBoSestPrehlSocp::Vydani;
    const std::pair<CAoObdobi, V> cases[] = {
        {CAoObdobi(7, 2009), V::I2009},    {CAoObdobi(8, 2009), V::III2009},
        {CAoObdobi(12, 2009), V::III2009}, {CAoObdobi(1, 2010), V::I2010},
        {CAoObdobi(5, 2010), V::I2010},    {CAoObdobi(0, 2009), V::I2009},
        {CAoObdobi(12, 2008), V::I2009},
    };
    for (const auto& [obdobi, vydani] : cases) {
        SCOPED_TRACE(obdobi.rok * 100 + obdobi.mesic);
        EXPECT_EQ(CBoSestPrehlSocp::GetVydani(obdobi), vydani);
    }
}

TEST(PrehlSocpVydaniTest, EmployerRateIsThatOfTheReportsYear)
{
    CBoSestPrehlSocp::Soucty s;
    s.zakladNemDuch = 10001;
    // 26 % until 2008: 2 600.26 up to 2 601; 25 % from 2009: 2 500.25 up to 2 501.
    EXPECT_EQ(CBoSestPrehlSocp::SpocitatCastky(s, CAoObdobi(12, 2008)).pojistneNemDuch, 2601);
    EXPECT_EQ(CBoSestPrehlSocp::SpocitatCastky(s, CAoObdobi(1, 2009)).pojistneNemDuch, 2501);
    EXPECT_EQ(CBoSestPrehlSocp::SpocitatCastky(s, CAoObdobi(6, 2010)).pojistneNemDuch, 2501);
    // 25 % until June 2019, 24.8 % from July 2019: 2 480.248 up to 2 481.
    EXPECT_EQ(CBoSestPrehlSocp::SpocitatCastky(s, CAoObdobi(6, 2019)).pojistneNemDuch, 2501);
    EXPECT_EQ(CBoSestPrehlSocp::SpocitatCastky(s, CAoObdobi(7, 2019)).pojistneNemDuch, 2481);

    // Negative bases and a compensation larger than twice the premium: -10 001 x 25 % =
    // -2 500.25, away from zero -2 501; half of 7 is 3.50, up to 4; to pay -2 501 - 4.
    s.zakladNemDuch = -10001;
    s.nahradyMzdy = 7;
    const auto c = CBoSestPrehlSocp::SpocitatCastky(s, CAoObdobi(6, 2010));
    EXPECT_EQ(c.pojistneNemDuch, -2501);
    EXPECT_EQ(c.polovinaNahrad, 4);
    EXPECT_EQ(c.kUhrade, -2505);
}

namespace {

// Office 50 alone: one relation with the premium sums, the wage compensation and the benefits
// of every kind; a discount correction that edition I/2009 leaves out.
void radkyEdice2009I(CDBSestavy& sestavy)
{
    CDBSestavyPrehlSocp(sestavy).BeginPrehlSocp(80);
    PrehlSocpZapis r;
    r.firmaId = 1;
    r.pracovnikId = 3;
    r.pomerId = 1;
    r.socspravaId = 50;
    r.ucastPoj = true;
    r.nemPoj = true;
    r.duchPoj = true;
    r.ppomStav = 1;
    r.koefDen = 1;
    r.uplneJmeno = QStringLiteral("Zaměstnanec 3");
    r.nemppoj_zap_prijem = 100000;
    r.nemppoj_pojist_org = 20;
    r.nemppoj_pojist_zam = 3;
    r.duchpoj_zap_prijem = 20000;
    r.duchpoj_pojist_zam = 27;
    r.nempmes_oprava_slv = 500;
    r.nahrmzdy_kc = 19;
    r.nemoc_dny = 4;
    r.nemoc_kc = 21;
    r.osetrovani_dny = 2;
    r.osetrovani_kc = 23;
    r.materstvi_n = 1;
    r.materstvi_kc = 25;
    r.vyrovnani_n = 1;
    r.vyrovnani_kc = 27;
    CDBSestavyPrehlSocp(sestavy).InsertPrehlSocp(80, r);
    CDBSestavyPrehlSocp(sestavy).ClosePrehlSocp();
}

// A centred value of edition I/2009: over its box from `left` to `right`, 1.5 mm below the
// box's top, from the page origin (15, 20).
int stredBoxu(int left, int right)
{
    return 15 + left + (right - left) / 2;
}
int podHorniHranou(int top)
{
    return 20 + top - 15;
}

} // namespace

TEST_F(PrehlSocpFormTest, EditionI2009PrintsThePremiumsAtTheRatesOfItsYear)
{
    radkyEdice2009I(m_sestavy);
    struct Case
    {
        CAoObdobi obdobi;
        const char* pojistneA;
        const char* rozdil2;
        const char* rozdil4;
    };
    // a) 100 000 x 25 % (2009) = 25 000, x 26 % (2008) = 26 000, each with the rows' 23;
    // b) 20 000 x 21.5 % = 4 300 with the rows' 27: 4 327. Compensation 19, its half 9.50 up
    // to 10. Section 2: 25 023 + 4 327 - 10 = 29 340 (26 023 + 4 327 - 10 = 30 340); benefits
    // 21 + 23 + 25 + 27 = 96; section 4: 29 244 (30 244). The correction of 500 is left out.
    const Case cases[] = {
        {CAoObdobi(3, 2009), "25 023", "29 340", "29 244"},
        {CAoObdobi(11, 2008), "26 023", "30 340", "30 244"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.obdobi.rok);
        CBoSestPrehlSocp s(80, &m_sestavy, param(80, c.obdobi, QStringLiteral("15\n")));
        ASSERT_EQ(s.PreparePages(1), 1);
        const auto e = prvky(s, 1);
        EXPECT_EQ(textNa(e, -3, stredBoxu(880, 1260), podHorniHranou(-850)),
                  QStringLiteral("100 000"));
        EXPECT_EQ(textNa(e, -3, stredBoxu(1330, 1710), podHorniHranou(-850)),
                  QString::fromUtf8(c.pojistneA));
        EXPECT_EQ(textNa(e, -3, stredBoxu(880, 1260), podHorniHranou(-935)),
                  QStringLiteral("20 000"));
        EXPECT_EQ(textNa(e, -3, stredBoxu(1330, 1710), podHorniHranou(-935)),
                  QStringLiteral("4 327"));
        EXPECT_EQ(textNa(e, -3, stredBoxu(880, 1260), podHorniHranou(-1020)), QStringLiteral("19"));
        EXPECT_EQ(textNa(e, -3, stredBoxu(1330, 1710), podHorniHranou(-1020)),
                  QStringLiteral("10"));
        EXPECT_EQ(textNa(e, -3, stredBoxu(1330, 1710), podHorniHranou(-1190)),
                  QString::fromUtf8(c.rozdil2));
        EXPECT_EQ(textNa(e, -3, stredBoxu(990, 1140), podHorniHranou(-1365)), QStringLiteral("4"));
        EXPECT_EQ(textNa(e, -3, stredBoxu(1330, 1710), podHorniHranou(-1620)),
                  QStringLiteral("27"));
        EXPECT_EQ(textNa(e, -3, stredBoxu(1325, 1705), podHorniHranou(-1790)),
                  QStringLiteral("96"));
        EXPECT_EQ(textNa(e, -3, stredBoxu(1325, 1705), podHorniHranou(-1960)),
                  QString::fromUtf8(c.rozdil4));
        // The fill-in text is the payment day; the office and the form number.
        EXPECT_EQ(textNa(e, -3, stredBoxu(1230, 1530), podHorniHranou(-2130)),
                  QStringLiteral("15"));
        EXPECT_EQ(textNa(e, -1, 15 + 175, 20 - 190), QStringLiteral("Praha-západ"));
        EXPECT_EQ(textNa(e, -1, 15 + 1645, 20 - 2820), QStringLiteral("ČSSZ 89 542 4 - I/2009"));
    }
}

TEST_F(PrehlSocpFormTest, EditionI2009ValuesOnlyAndItsPdf)
{
    radkyEdice2009I(m_sestavy);
    CBoSestPrehlSocp cely(80, &m_sestavy, param(80, CAoObdobi(5, 2009)));
    CBoSestPrehlSocp hodnoty(92, &m_sestavy, param(92, CAoObdobi(5, 2009)));
    ASSERT_EQ(cely.PreparePages(1), 1);
    ASSERT_EQ(hodnoty.PreparePages(1), 1);
    const auto formular = prvky(cely, 1);
    const auto jenHodnoty = prvky(hodnoty, 1);
    ASSERT_GT(jenHodnoty.size(), 30u);
    for (const CAoSestPrvek& p : jenHodnoty) {
        SCOPED_TRACE(p.Text().toStdString());
        EXPECT_TRUE(p.Kind() == -1 || p.Kind() == -3 || p.Kind() == -5);
        EXPECT_TRUE(obsahuje(formular, p));
    }
    EXPECT_EQ(prvky(cely, 1).size(), formular.size());

    TempFolder dir;
    const QString cesta = dir.filePath(QStringLiteral("prehled2009.pdf"));
    prvky::TisknoutPdf(cely, cesta, 1);
    const QString text = dukaz::textStrany(cesta, 1);
    EXPECT_TRUE(text.contains(dukaz::bez("Přehled o výši pojistného a vyplacených dávkách")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(dukaz::bez("ČSSZ 89 542 4 - I/2009")));
    EXPECT_TRUE(text.contains(QStringLiteral(" 5/2009")));
    EXPECT_TRUE(text.contains(QStringLiteral("25 023")));
    EXPECT_TRUE(text.contains(QStringLiteral("29 244")));
    EXPECT_TRUE(text.contains(QStringLiteral("www.cssz.cz")));
}

TEST(PrehlSocpCastkyTest, PremiumsAndTheHalfCompensationRoundAwayFromZero)
{
    struct Case
    {
        qint64 zakladDuch;
        qint64 nahrady;
        qint64 pojistneDuch;
        qint64 polovina;
    };
    // 1 x 21.5 % = 0.215 up to 1, -1 to -1; 19 / 2 = 9.5 up to 10, -19 / 2 to -10.
    const Case cases[] = {{1, 19, 1, 10}, {-1, -19, -1, -10}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zakladDuch);
        CBoSestPrehlSocp::Soucty s;
        s.zakladDuch = c.zakladDuch;
        s.nahradyMzdy = c.nahrady;
        const auto castky = CBoSestPrehlSocp::SpocitatCastky(s, CAoObdobi(4, 2009));
        EXPECT_EQ(castky.pojistneDuch, c.pojistneDuch);
        EXPECT_EQ(castky.polovinaNahrad, c.polovina);
    }
}

// The two editions of 2009 and 2010 against their layouts: the section titles stand 3 mm right
// of and 1.5 mm below their frames' corners (origin (15, 20)), the form number and the edition
// mark where each edition puts them, and the PDF carries the texts as the forms quote them.
TEST_F(PrehlSocpFormTest, EachEditionPrintsItsOwnSectionsFormNumberAndMark)
{
    struct Titul
    {
        int top;
        const char* text;
        int left = 50;
    };
    const struct
    {
        CAoObdobi obdobi;
        const char* nadpis;
        std::vector<Titul> sekce;
        const char* cislo;
        QPoint cisloNa;
        const char* vydani;
        QPoint vydaniNa;
        const char* kod;
        const char* radek1;
        const char* nesmi;
    } vydani[] = {
        {CAoObdobi(1, 2010),
         "Přehled o výši pojistného",
         {{-440, "Záznamy OSSZ"},
          {-615, "A. IDENTIFIKACE ZAMĚSTNAVATELE"},
          {-1050, "B. POJISTNÉ ODVÁDĚNÉ ZA ZAMĚSTNANCE A ZA ZAMĚSTNAVATELE"},
          {-1500, "C. ODEČTY OD POJISTNÉHO"},
          {-1730, "D. POJISTNÉ K ÚHRADĚ"},
          {-1910, "E. BANKOVNÍ SPOJENÍ"},
          {-2120, "F. KONTAKTNÍ PRACOVNÍK (tel. číslo, e-mail)"},
          {-2330, "G. DATUM VYPLNĚNÍ, PODPISY A RAZÍTKA"}},
         "ČSSZ  –  89  542  6",
         {1960, -2770},
         "I/2010",
         {1960, -2800},
         "6  4  8  6  2  3  6  1  4  0",
         "a příspěvek na státní politiku zaměstnanosti",
         "VYPLACENÉ DÁVKY"},
        {CAoObdobi(12, 2009),
         "Přehled o výši pojistného a vyplacených dávkách",
         {{-400, "A. IDENTIFIKACE ZAMĚSTNAVATELE"},
          {-800, "B. POJISTNÉ ODVÁDĚNÉ ZA ZAMĚSTNANCE A ZA ZAMĚSTNAVATELE"},
          {-1460, "C. NÁHRADY MZDY"},
          {-1670, "D. VYPLACENÉ DÁVKY"},
          {-2260, "E. POJISTNÉ K ÚHRADĚ"},
          {-2460, "F. BANKOVNÍ SPOJENÍ"},
          {-2640, "G. KONTAKTNÍ PRACOVNÍK", 430},
          {-2640, "H. DATUM VYPLNĚNÍ, PODPIS A RAZÍTKO", 980}},
         "ČSSZ  –  89  542  5",
         {1830, -2830},
         "III/2009",
         {1960, -2830},
         "5  0  7  6  3  1  5  5  6  8",
         "a příspěvku na státní politiku zaměstnanosti",
         "Záznamy OSSZ"},
    };
    for (const auto& v : vydani) {
        SCOPED_TRACE(v.vydani);
        CBoSestPrehlSocp s(80, &m_sestavy, param(80, v.obdobi));
        ASSERT_EQ(s.PreparePages(1), 2);
        const auto a = prvky(s, 1);
        for (const Titul& t : v.sekce)
            EXPECT_EQ(textNa(a, -1, 15 + t.left + 30, 20 + t.top - 15), QString::fromUtf8(t.text));
        EXPECT_EQ(textNa(a, -2, 15 + v.cisloNa.x(), 20 + v.cisloNa.y()),
                  QString::fromUtf8(v.cislo));
        EXPECT_EQ(textNa(a, -2, 15 + v.vydaniNa.x(), 20 + v.vydaniNa.y()),
                  QString::fromUtf8(v.vydani));

        // Only edition I/2010 leaves the office its record of the overview.
        const bool zaznamy = v.obdobi.rok == 2010;
        EXPECT_EQ(textNa(a, -1, 15 + 80, 20 - 516),
                  zaznamy ? QStringLiteral("Přehled zaúčtován dne") : QString());
        EXPECT_EQ(textNa(a, -1, 15 + 1060, 20 - 516),
                  zaznamy ? QStringLiteral("Přehled doručen dne") : QString());

        TempFolder dir;
        const QString cesta = dir.filePath(QStringLiteral("vydani.pdf"));
        prvky::TisknoutPdf(s, cesta, 1);
        // pdftotext gives the texts without diacritics and with single blanks.
        const QString jedenRadek = dukaz::textStrany(cesta, 1);
        const std::string text = jedenRadek.toStdString();
        EXPECT_TRUE(jedenRadek.contains(dukaz::bez(v.nadpis))) << text;
        EXPECT_TRUE(jedenRadek.contains(dukaz::bez(v.cislo).simplified())) << text;
        EXPECT_TRUE(jedenRadek.contains(QString::fromUtf8(v.vydani)));
        EXPECT_TRUE(jedenRadek.contains(QString::fromUtf8(v.kod).simplified()));
        EXPECT_TRUE(jedenRadek.contains(dukaz::bez(v.radek1))) << text;
        EXPECT_FALSE(jedenRadek.contains(dukaz::bez(v.nesmi)));
    }
}

// The print shift calibrates the pre-printed form: 2 mm to the right and 1 mm down moves the
// drawing area by (20, -10) from the full page, so every element moves with it, and the page's
// elements themselves stay those of the unshifted page, for the whole form and the values.
TEST_F(PrehlSocpFormTest, APrintShiftMovesTheDrawingAreaAndKeepsTheElements)
{
    for (const int druh : {80, 92}) {
        SCOPED_TRACE(druh);
        CBoSestPrehlSocp rovna(druh, &m_sestavy, param(druh, CAoObdobi(12, 2009)));
        ASSERT_EQ(rovna.PreparePages(1), 2);
        const auto bez = prvky(rovna, 1);
        CAoSestParam p = param(druh, CAoObdobi(12, 2009));
        p.pg_margins = 2 | (1 << 16);
        CBoSestPrehlSocp posunuta(druh, &m_sestavy, p);
        ASSERT_EQ(posunuta.PreparePages(1), 2);
        CAoTiskInfo info;
        info.m_nCurPage = 1;
        posunuta.DrawPage(info);
        EXPECT_EQ(info.m_left, 20);
        EXPECT_EQ(info.m_right, 20 + 1950);
        EXPECT_EQ(info.m_top, -10 - 45);
        EXPECT_EQ(info.m_bottom, -10 - 2750);
        const auto s = posunuta.Definice().GetStrana(0).Prvky();
        ASSERT_EQ(s.size(), bez.size());
        for (const CAoSestPrvek& prvek : s)
            EXPECT_TRUE(obsahuje(bez, prvek)) << prvek.Text().toStdString();
    }
}

// Edition I/2010 against its layout: the frames' titles in bold 11 points narrow, 3 mm right of
// and 1.5 mm below their corners, the rows' numbers, labels and "Kč" 3.5 mm above the boxes'
// bottom edges, the marks of the form, and office 50's values, as the print device draws them.
TEST_F(PrehlSocpFormTest, TheEditionOf2010AgainstItsLayout)
{
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    const std::vector<Text> tabulka = {
        {"Evidenční štítek", 300, -160, C, 8, false, false, kUzky},
        {"Přehled o výši pojistného", 1280, -80, C, 16, true, false, kUzky},
        {"Záznamy OSSZ", 80, -455, L, 11, true, false, kUzky},
        {"Přehled zaúčtován dne", 80, -516, L, 9, false, false, kUzky},
        {"Přehled doručen dne", 1060, -516, L, 9, false, false, kUzky},
        {"A. IDENTIFIKACE ZAMĚSTNAVATELE", 80, -630, L, 11, true, false, kUzky},
        {"B. POJISTNÉ ODVÁDĚNÉ ZA ZAMĚSTNANCE A ZA ZAMĚSTNAVATELE", 80, -1065, L, 11, true, false,
         kUzky},
        // Row 1, bottom −1190; row 2, −1310; row 3, −1420.
        {"1.", 80, -1155, L, 9, false, false, kUzky},
        {"Pojistné na nemocenské a důchodové pojištění", 130, -1155, L, 9, false, false, kUzky},
        {"a příspěvek na státní politiku zaměstnanosti", 130, -1190, L, 9, false, false, kUzky},
        {"Kč", 1410, -1155, L, 9, false, false, kUzky},
        {"Kč", 1890, -1155, L, 9, false, false, kUzky},
        {"2.", 80, -1275, L, 9, false, false, kUzky},
        {"Pojistné pouze na důchodové pojištění", 130, -1275, L, 9, false, false, kUzky},
        {"3.", 80, -1385, L, 9, true, false, kUzky},
        {"Pojistné celkem", 130, -1385, L, 9, true, false, kUzky},
        {"Kč", 1890, -1385, L, 9, true, false, kUzky},
        {"C. ODEČTY OD POJISTNÉHO", 80, -1515, L, 11, true, false, kUzky},
        // Row 4, bottom −1630.
        {"4.", 80, -1595, L, 9, false, false, kUzky},
        {"Náhrady mzdy", 130, -1595, L, 9, false, false, kUzky},
        {"1/2", 1590, -1635, L, 7, false, false, kUzky},
        {"D. POJISTNÉ K ÚHRADĚ", 80, -1745, L, 11, true, false, kUzky},
        // Row 5, bottom −1840: its label's first piece.
        {"5.", 80, -1805, L, 9, true, false, kUzky},
        {"Rozdíl mezi pojistným celkem a ", 130, -1805, L, 9, true, false, kUzky},
        {"E. BANKOVNÍ SPOJENÍ", 80, -1925, L, 11, true, false, kUzky},
        {"předčíslí – číslo účtu/kód banky nebo IBAN = číslo účtu, na který má být zaslán rozdíl "
         "k úhradě,",
         130, -1980, L, 9, false, false, kUzky},
        {"je-li úhrn odečtu z řádky 4 vyšší než pojistné celkem z řádky 3", 130, -2015, L, 9, false,
         false, kUzky},
        {"F. KONTAKTNÍ PRACOVNÍK (tel. číslo, e-mail)", 80, -2135, L, 11, true, false, kUzky},
        {"G. DATUM VYPLNĚNÍ, PODPISY A RAZÍTKA", 80, -2345, L, 11, true, false, kUzky},
        {"ČSSZ  –  89  542  6", 1960, -2770, R, 6, false, false, kUzky},
        {"I/2010", 1960, -2800, R, 6, false, false, kUzky},
        {"6  4  8  6  2  3  6  1  4  0", 220, -2780, C, 8, true, false, kUzky},
        // Office 50's values 1.5 mm below their boxes' tops (boxes 6 mm high), the amounts
        // ending 2.5 mm inside them: the period on 1030..1520, the office on 975..1925, the
        // employees on 1650..1840; worked out in the first test of this file.
        {" 1/2010", 1275, -165, C, 8, true},
        {"Praha-západ", 1450, -305, C, 8, false},
        {"1", 1745, -910, C, 8, false},
        {"10 001", 1365, -1145, R, 8, false},
        {"3 153", 1845, -1145, R, 8, false},
        {"100", 1365, -1265, R, 8, false},
        {"29", 1845, -1265, R, 8, false},
        {"3 182", 1845, -1375, R, 8, false},
        {"1 001", 1365, -1585, R, 8, false},
        {"501", 1845, -1585, R, 8, false},
        {"2 681", 1845, -1795, R, 8, true},
    };
    const QStringList rozdily = rozdilyFormulare(CAoObdobi(1, 2010), tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// Edition III/2009 against its layout: the frames' titles, the rows' numbers and labels 3.5 mm
// above the boxes' bottom edges, the texts between them and the marks of the form.
TEST_F(PrehlSocpFormTest, TheEditionIII2009AgainstItsLayout)
{
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    const std::vector<Text> tabulka = {
        {"Evidenční štítek", 300, -160, C, 8, false, false, kUzky},
        {"Přehled o výši pojistného a vyplacených dávkách", 1280, -80, C, 16, true, false, kUzky},
        {"A. IDENTIFIKACE ZAMĚSTNAVATELE", 80, -415, L, 11, true, false, kUzky},
        {"B. POJISTNÉ ODVÁDĚNÉ ZA ZAMĚSTNANCE A ZA ZAMĚSTNAVATELE", 80, -815, L, 11, true, false,
         kUzky},
        {"1.", 80, -885, L, 9, false, false, kUzky},
        {"Pojistné na nemocenské a důchodové pojištění", 130, -885, L, 9, false, false, kUzky},
        {"a příspěvku na státní politiku zaměstnanosti", 130, -920, L, 9, false, false, kUzky},
        {"Kč", 1410, -885, L, 9, false, false, kUzky},
        {"Kč", 1890, -885, L, 9, false, false, kUzky},
        {"2.", 80, -985, L, 9, false, false, kUzky},
        {"Pojistné pouze na důchodové pojištění", 130, -985, L, 9, false, false, kUzky},
        {"3.", 80, -1075, L, 9, true, false, kUzky},
        {"Pojistné celkem", 130, -1075, L, 9, true, false, kUzky},
        {"4.", 80, -1145, L, 9, false, false, kUzky},
        {"Úhrn slev na pojistném podle § 21a zákona", 130, -1145, L, 9, false, false, kUzky},
        {"5.", 80, -1235, L, 9, false, false, kUzky},
        {"Mimořádná sleva na pojistném", 130, -1235, L, 9, false, false, kUzky},
        {"6.", 80, -1300, L, 9, true, false, kUzky},
        {"Rozdíl mezi pojistným celkem a slevami na pojistném", 130, -1300, L, 9, true, false,
         kUzky},
        {"(řádka 6 = řádka 3 mínus řádky 4 a 5)", 110, -1345, L, 9, false, false, kUzky},
        {"C. NÁHRADY MZDY", 80, -1475, L, 11, true, false, kUzky},
        {"7.", 80, -1535, L, 9, true, false, kUzky},
        {"Náhrada mzdy za dobu dočasné pracovní neschopnosti", 130, -1535, L, 9, true, false,
         kUzky},
        {"1/2", 1590, -1575, L, 7, false, false, kUzky},
        {"D. VYPLACENÉ DÁVKY", 80, -1685, L, 11, true, false, kUzky},
        {"8.", 80, -1745, L, 9, false, false, kUzky},
        {"Nemocenské", 130, -1745, L, 9, false, false, kUzky},
        {"9.", 80, -1840, L, 9, false, false, kUzky},
        {"Ošetřovné", 130, -1840, L, 9, false, false, kUzky},
        {"10.", 80, -1935, L, 9, false, false, kUzky},
        {"Peněžitá pomoc v mateřství", 130, -1935, L, 9, false, false, kUzky},
        {"11.", 80, -2030, L, 9, false, false, kUzky},
        {"Vyrovnávací příspěvek v těhotenství a mateřství", 130, -2030, L, 9, false, false, kUzky},
        {"12.", 80, -2125, L, 9, true, false, kUzky},
        {"Celkem", 130, -2125, L, 9, true, false, kUzky},
        {"E. POJISTNÉ K ÚHRADĚ", 80, -2275, L, 11, true, false, kUzky},
        {"13.", 80, -2320, L, 9, true, false, kUzky},
        {"Rozdíl mezi pojistným celkem, slevami na pojistném,", 130, -2320, L, 9, true, false,
         kUzky},
        // The second line of row 13's label: its first piece in bold 7 points narrow.
        {"1/2", 130, -2365, L, 7, true, false, kUzky},
        {"F. BANKOVNÍ SPOJENÍ", 80, -2475, L, 11, true, false, kUzky},
        {"předčíslí – číslo účtu/kód banky nebo IBAN = číslo účtu, na který má být zaslán rozdíl "
         "k úhradě,",
         130, -2515, L, 9, false, false, kUzky},
        {"je-li úhrn odečitatelných položek z řádek 4, 5, 7 a 12 vyšší než pojistné celkem z "
         "řádky 3",
         130, -2550, L, 9, false, false, kUzky},
        {"G. KONTAKTNÍ PRACOVNÍK", 460, -2655, L, 11, true, false, kUzky},
        {"H. DATUM VYPLNĚNÍ, PODPIS A RAZÍTKO", 1010, -2655, L, 11, true, false, kUzky},
        {"ČSSZ  –  89  542  5", 1830, -2830, R, 8, false, false, kUzky},
        {"III/2009", 1960, -2830, R, 8, false, false, kUzky},
        {"5  0  7  6  3  1  5  5  6  8", 220, -2780, C, 8, true, false, kUzky},
    };
    const QStringList rozdily = rozdilyFormulare(CAoObdobi(9, 2009), tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// Edition I/2009 against its layout: every fixed text, where it stands, its alignment, size,
// weight and whether it is white on the section bars, as the print device draws the page.
TEST_F(PrehlSocpFormTest, TheEditionI2009AgainstItsLayout)
{
    using rozvrzeni_formulare::Text;
    using rozvrzeni_formulare::Zarovnani;
    using namespace rozvrzeni_formulare::zkratky;
    std::vector<Text> tabulka = {
        {"Přehled o výši pojistného a vyplacených dávkách", 470, -1, L, 14, true},
        // The typewriter probe over 15..400, the letters bold and narrow to keep within it.
        {"HHHHHHHHHHHHHH", 207, -15, C, 10, true, false, kUzky},
        {"HHHHHHHHHHHHHH", 207, -100, C, 10, true, false, kUzky},
        {"Nastavení psacího stroje", 207, -62, C, 6, true},
        {"-", 130, -195, L, 6, true},
        // The sections' titles white in bold 8 points, 1 mm from the left edge.
        {"1. Identifikace zaměstnavatele", 10, -275, L, 8, true, true},
        {"Variabilní symbol", 1800, -275, C, 8, true, true},
        {"Zaměstnavatel se základní procentní sazbou pojistného uvede kód 1", 10, -675, L, 8, true},
        {"Zaměstnavatel se zvýšenou procentní sazbou pojistného uvede kód 2", 10, -710, L, 8, true},
        {"2. Pojistné odváděné za zaměstnance a za zaměstnavatele", 10, -770, L, 8, true, true},
        {"a) ", 40, -860, L, 8, true},
        {"Pojistné na nemocenské a důchodové pojištění", 80, -845, L, 8, true},
        {"a příspěvek na státní politiku zaměstnanosti", 80, -880, L, 8, true},
        {"b) Pojistné pouze na důchodové pojištění", 40, -950, L, 8, true},
        {"Náhrady mzdy za dobu dočasné pracovní neschopnosti", 40, -1030, L, 8, true},
        // "Kč" in bold 11 points 1.2 mm below the boxes' tops, 1 mm right of the left column's
        // boxes (to 1260) and 2 mm right of the right column's (to 1710).
        {"Kč", 1270, -862, L, 11, true},
        {"Kč", 1730, -862, L, 11, true},
        {"Kč", 1270, -947, L, 11, true},
        {"Kč", 1730, -1032, L, 11, true},
        {"Kč", 1730, -1202, L, 11, true},
        {"3. Vyplacené dávky", 10, -1265, L, 8, true, true},
        {"a) Nemocenské", 40, -1385, L, 8, true},
        {"b) Ošetřovné", 40, -1465, L, 8, true},
        {"c) Peněžitá pomoc v mateřství", 40, -1555, L, 8, true},
        {"d) Vyrovnávací příspěvek v těhotenství a mateřství", 40, -1635, L, 8, true},
        {"Kč", 1730, -1377, L, 11, true},
        {"Kč", 1730, -1632, L, 11, true},
        {"Kč", 1725, -1802, L, 11, true},
        {"4. Rozdíl mezi pojistným a vyplacenými dávkami", 10, -1875, L, 8, true, true},
        {"Kč", 1725, -1972, L, 11, true},
        {"5. Bankovní spojení", 10, -2045, L, 8, true, true},
        {"6. Kontaktní pracovník", 10, -2215, L, 8, true, true},
        {"7. Datum vyplnění, podpisy a razítka", 10, -2385, L, 8, true, true},
        // The signature boxes' captions in italic 6 points inside them, 29.7 mm below their
        // tops −2495.
        {"Datum, podpis a razítko zaměstnavatele", 755, -2792, C, 6, false},
        {"Pro potřeby OSSZ", 1325, -2792, C, 6, false},
        {"ČSSZ 89 542 4 - I/2009", 1645, -2820, L, 6, false},
    };
    // The boxes' captions in bold 6 points 2.3 mm above their tops: left from the left edge +
    // dx, or centred over the box shifted by dx.
    const struct
    {
        const char* popis;
        int levy;
        int horni;
        int pravy;
        Zarovnani zarovnani;
        int dx;
    } boxy[] = {
        {"za období (MM/RRRR)", 800, -95, 1180, C, 0},
        {"Kód OSSZ", 15, -175, 115, L, 0},
        {"Místně příslušná OSSZ (ÚP PSSZ)", 155, -175, 1960, L, 0},
        {"Název", 10, -335, 1250, L, 0},
        {"IČ", 1275, -335, 1600, C, 0},
        {"Ulice", 10, -420, 985, L, 0},
        {"Číslo domu", 1005, -420, 1255, C, 0},
        {"Obec", 10, -505, 985, L, 0},
        {"PSČ", 1005, -505, 1255, C, 0},
        {"Kód sazby", 1090, -675, 1160, L, -15},
        {"Úhrn vyměřovacích základů", 880, -850, 1260, C, 0},
        {"Úhrn pojistného", 1330, -850, 1710, C, 0},
        {"Úhrn vyměřovacích základů", 880, -935, 1260, C, 0},
        {"Úhrn pojistného", 1330, -935, 1710, C, 0},
        {"Úhrn zúčtovaných náhrad mzdy", 880, -1020, 1260, C, 0},
        {"1/2 zúčtovaných náhrad mzdy", 1330, -1020, 1710, C, 0},
        {"Rozdíl mezi pojistným a 1/2 zúčtovaných náhrad mzdy", 1330, -1190, 1710, L, -80},
        {"Počet proplac. dnů", 990, -1365, 1140, L, -17},
        {"Částka vyplacených dávek", 1330, -1365, 1710, C, 0},
        {"Počet proplac. dnů", 990, -1450, 1140, L, -17},
        {"Počet nových případů", 990, -1535, 1140, L, -30},
        {"Počet případů", 990, -1620, 1140, C, 0},
        {"Částka vyplacených dávek", 1330, -1620, 1710, C, 0},
        {"Úhrn vyplacených dávek", 1325, -1790, 1705, C, 0},
        {"Rozdíl mezi pojistným a vyplacenými dávkami", 1325, -1960, 1705, L, -40},
        {"Bankovní spojení (předčíslí - číslo účtu / kód banky nebo IBAN)", 440, -2130, 1200, C, 0},
        {"Den platby", 1230, -2130, 1530, C, 0},
        {"Příjmení", 290, -2300, 870, L, 0},
        {"Jméno", 895, -2300, 1270, L, 0},
        {"Kontaktní telefon", 1295, -2300, 1675, C, 0},
        {"Datum vyplnění", 45, -2555, 430, C, 0},
        {"Datum přijetí formuláře na OSSZ", 1630, -2555, 1935, L, -10},
    };
    for (const auto& b : boxy) {
        const int x = (b.zarovnani == C ? (b.levy + b.pravy) / 2 : b.levy) + b.dx;
        tabulka.push_back({b.popis, x, b.horni + 23, b.zarovnani, 6, true});
    }
    const QStringList rozdily = rozdilyFormulare(CAoObdobi(3, 2009), tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

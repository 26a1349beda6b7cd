// The attachment on the extraordinary premium discount of 2009 printed from the rows its
// source stored: the months, the totals rounded once, the edition's periods and the PDF.

#include "reports/CBoSestPrilSlSocp.h"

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

class PrilSlSocpFormTest : public SestavaUraduTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, misto, dic) VALUES "
            "(1, 50, 3, 'OSSZ A', 'Praha-západ', '4455667788'), (1, 60, 3, 'OSSZ B', 'Kladno', "
            "''), (1, 70, 3, 'OSSZ C', 'Beroun', '')");
        OtevritFirmu();
        if (HasFatalFailure())
            return;
        // Office 60 first: the pages must still follow the office id. Office 50: January
        // 100.50 with a correction of 0.07, February -1.50, a second February row that is
        // dropped, and August, which has no row on the form but counts in the total.
        CDBSestavyPrilohaSocp(m_sestavy).WritePrilohaSocp({{60, 903, 1, 150, 0},
                                                           {60, 904, 1, 150, 0},
                                                           {50, 901, 3, 10050, 7},
                                                           {50, 902, 1, -150, 0},
                                                           {50, 902, 9, 99900, 0},
                                                           {50, 908, 5, 1000, 0}});
    }

    static CAoSestParam param(int druh, CAoObdobi obdobi, const QString& lstParam = {})
    {
        CAoSestParam p;
        p.druh = static_cast<quint8>(druh);
        p.kod_data = 92;
        p.obdobiOd = obdobi;
        p.obdobiDo = obdobi;
        p.lst_param = lstParam;
        return p;
    }

    std::vector<CAoSestPrvek> prvky(CBoSestPrilSlSocp& s, int n) { return prvky::Nakreslit(s, n); }
};

using prvky::obsahuje;
using prvky::textNa;

// A count (x 1075) or amount (x 1785) of the row whose value stands at y, from the origin
// (15, 20).
QString hodnota(const std::vector<CAoSestPrvek>& e, int x, int y)
{
    return textNa(e, -2, 15 + x, 20 + y);
}

} // namespace

TEST_F(PrilSlSocpFormTest, MonthsAndTotalsOfEachOffice)
{
    CBoSestPrilSlSocp s(96, &m_sestavy, param(96, CAoObdobi(8, 2009), QStringLiteral("0\n")));
    ASSERT_EQ(s.PreparePages(1), 2);
    EXPECT_EQ(s.Definice().GetStrana(0).m_klic1[0], 50);
    EXPECT_EQ(s.Definice().GetStrana(1).m_klic1[0], 60);

    const auto a = prvky(s, 1);
    // January 100.57 up to 101; February -1.50 to -2; March to July 0.
    EXPECT_EQ(hodnota(a, 1075, -830), QStringLiteral("3"));
    EXPECT_EQ(hodnota(a, 1785, -830), QStringLiteral("101"));
    EXPECT_EQ(hodnota(a, 1075, -900), QStringLiteral("1"));
    EXPECT_EQ(hodnota(a, 1785, -900), QStringLiteral("-2"));
    EXPECT_EQ(hodnota(a, 1785, -1250), QStringLiteral("0"));
    // Totals with August: 3 + 1 + 5 = 9 employees; 100.50 + 0.07 - 1.50 + 10.00 = 109.07 up
    // to 110.
    EXPECT_EQ(hodnota(a, 1075, -1340), QStringLiteral("9"));
    EXPECT_EQ(hodnota(a, 1785, -1340), QStringLiteral("110"));
    // The office's tax number stands for the variable symbol.
    EXPECT_EQ(textNa(a, -3, 15 + 300, 20 - 1855), QStringLiteral("4455667788"));
    EXPECT_EQ(textNa(a, -2, 15 + 1960, 20 - 2770), QStringLiteral("ČSSZ  –  89  540  0"));

    // Office 60: 1.50 and 1.50 print 2 and 2, the total rounded once from 3.00: 3.
    const auto b = prvky(s, 2);
    EXPECT_EQ(hodnota(b, 1785, -970), QStringLiteral("2"));
    EXPECT_EQ(hodnota(b, 1785, -1040), QStringLiteral("2"));
    EXPECT_EQ(hodnota(b, 1785, -1340), QStringLiteral("3"));
    EXPECT_EQ(hodnota(b, 1785, -830), QStringLiteral("0"));
}

TEST_F(PrilSlSocpFormTest, OnlyAugustToDecember2009PrintTheForm)
{
    struct Case
    {
        CAoObdobi obdobi;
        bool tisk;
    };
    const Case cases[] = {{CAoObdobi(7, 2009), false},
                          {CAoObdobi(8, 2009), true},
                          {CAoObdobi(12, 2009), true},
                          {CAoObdobi(1, 2010), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.obdobi.mesic);
        CBoSestPrilSlSocp s(96, &m_sestavy, param(96, c.obdobi));
        ASSERT_EQ(s.PreparePages(1), 2);
        const auto e = prvky(s, 1);
        EXPECT_EQ(e.empty(), !c.tisk);
        EXPECT_EQ(hodnota(e, 1785, -830).isEmpty(), !c.tisk);
    }
}

TEST_F(PrilSlSocpFormTest, AllOfficesGiveAPageEvenWithoutRows)
{
    CAoSestParam p = param(96, CAoObdobi(9, 2009));
    p.txt_param = QStringLiteral("0\n1\n");
    CBoSestPrilSlSocp s(96, &m_sestavy, p);
    ASSERT_EQ(s.PreparePages(1), 3);
    const auto c = prvky(s, 3);
    EXPECT_EQ(hodnota(c, 1075, -1340), QStringLiteral("0"));
    EXPECT_EQ(hodnota(c, 1785, -1340), QStringLiteral("0"));
}

TEST_F(PrilSlSocpFormTest, TheFillInDateEndsBeforeThePrintedYear)
{
    CBoSestPrilSlSocp s(96, &m_sestavy,
                        param(96, CAoObdobi(9, 2009), QStringLiteral("15.09.2009\n")));
    ASSERT_EQ(s.PreparePages(1), 2);
    EXPECT_EQ(textNa(prvky(s, 1), -3, 15 + 755, 20 - 1565), QStringLiteral("15.09."));
}

TEST_F(PrilSlSocpFormTest, ValuesOnlyAreTheWholeFormsValuesAndTheShiftMovesThePage)
{
    CBoSestPrilSlSocp cely(96, &m_sestavy, param(96, CAoObdobi(8, 2009)));
    CBoSestPrilSlSocp hodnoty(97, &m_sestavy, param(97, CAoObdobi(8, 2009)));
    ASSERT_EQ(cely.PreparePages(1), 2);
    ASSERT_EQ(hodnoty.PreparePages(1), 2);
    const auto formular = prvky(cely, 1);
    const auto jenHodnoty = prvky(hodnoty, 1);
    int texty = 0;
    for (const CAoSestPrvek& p : jenHodnoty) {
        SCOPED_TRACE(p.Text().toStdString());
        EXPECT_TRUE(p.Kind() == -2 || p.Kind() == -3 || p.Kind() == -5);
        EXPECT_TRUE(obsahuje(formular, p));
        texty += p.Kind() == -2 || p.Kind() == -3 ? 1 : 0;
    }
    // 16 counts and amounts, the date and the variable symbol; the fixture's firm has no
    // organisation record, so its place is empty and draws nothing.
    EXPECT_EQ(texty, 18);
    EXPECT_EQ(prvky(cely, 1).size(), formular.size());

    // 2 mm to the right and 1 mm down: the drawing area moves by (20, -10), the page's
    // elements stay relative to it.
    CAoSestParam p = param(96, CAoObdobi(8, 2009));
    p.pg_margins = 2 | (1 << 16);
    CBoSestPrilSlSocp posunuta(96, &m_sestavy, p);
    ASSERT_EQ(posunuta.PreparePages(1), 2);
    CAoTiskInfo info;
    info.m_nCurPage = 1;
    posunuta.DrawPage(info);
    EXPECT_EQ(info.m_left, 20);
    EXPECT_EQ(info.m_top, -10 - 45);
    EXPECT_EQ(posunuta.Definice().GetStrana(0).Prvky().size(), formular.size());
}

TEST_F(PrilSlSocpFormTest, PagesExportedToPdfCarryTheFormAndTheirOffice)
{
    CBoSestPrilSlSocp s(96, &m_sestavy, param(96, CAoObdobi(8, 2009)));
    ASSERT_EQ(s.PreparePages(1), 2);
    TempFolder dir;
    const QString cesta = dir.filePath(QStringLiteral("priloha.pdf"));
    prvky::TisknoutPdf(s, cesta, 2);
    EXPECT_EQ(dukaz::pocetStranPdf(cesta), 2);
    const QString prvni = dukaz::textStrany(cesta, 1);
    EXPECT_TRUE(prvni.contains(dukaz::bez("Příloha k Přehledu o výši pojistného a vyplacených "
                                          "dávkách")))
        << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(dukaz::bez("za kalendářní měsíc srpen 2009")));
    EXPECT_TRUE(prvni.contains(QStringLiteral("III/2009")));
    EXPECT_TRUE(prvni.contains(QStringLiteral("110")));
    EXPECT_TRUE(prvni.contains(QStringLiteral("4455667788")));
    EXPECT_TRUE(dukaz::textStrany(cesta, 2).contains(QStringLiteral("Kc")));
}

// The offices of the appendix: every office of kind 3 with the flag (70 has no rows), only
// those with rows without it, each once; an office's rows by period, the first of February's
// two kept.
TEST_F(PrilSlSocpFormTest, TheOfficesAndTheRowsOfAnOffice)
{
    std::vector<qint32> spravy;
    CDBSestavyPrilohaSocp(m_sestavy).ListSpravy(true, spravy);
    std::sort(spravy.begin(), spravy.end());
    EXPECT_EQ(spravy, (std::vector<qint32>{50, 60, 70}));
    CDBSestavyPrilohaSocp(m_sestavy).ListSpravy(false, spravy);
    std::sort(spravy.begin(), spravy.end());
    EXPECT_EQ(spravy, (std::vector<qint32>{50, 60}));

    std::map<qint16, PrilohaSocpZapis> mesice;
    CDBSestavyPrilohaSocp(m_sestavy).ReadPrilohaSocp(50, mesice);
    ASSERT_EQ(mesice.size(), 3u);
    EXPECT_EQ(mesice.at(901).sleva, 10050);
    EXPECT_EQ(mesice.at(902).pocet, 1);
    EXPECT_EQ(mesice.at(908).pocet, 5);
    CDBSestavyPrilohaSocp(m_sestavy).ReadPrilohaSocp(70, mesice);
    EXPECT_TRUE(mesice.empty());
}

// The attachment against its layout: every fixed text of the form, where it stands, its
// alignment, size, weight and face, and office 50's values, as the print device draws the page.
TEST_F(PrilSlSocpFormTest, TheFormAgainstItsLayout)
{
    CBoSestPrilSlSocp s(96, &m_sestavy, param(96, CAoObdobi(8, 2009), QStringLiteral("0\n")));
    ASSERT_EQ(s.PreparePages(1), 2);
    CAoSestStrana strana = s.Definice().GetStrana(0);
    s.FillStrana(strana);

    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    std::vector<Text> tabulka = {
        {"Evidenční štítek", 300, -160, C, 8, false, false, kUzky},
        {"Příloha k Přehledu o výši pojistného a vyplacených dávkách", 1005, -400, C, 16, true,
         false, kUzky},
        {"za kalendářní měsíc srpen 2009", 1005, -470, C, 16, true, false, kUzky},
        {"Uplatnění mimořádné slevy na pojistném (řádka 5 Přehledu) za kalendářní měsíce leden "
         "až červenec 2009 v tomto rozpisu:",
         80, -640, L, 11, false, false, kUzky},
        {"Kalendářní", 160, -725, C, 8, false, false, kUzky},
        {"měsíc", 160, -770, C, 8, false, false, kUzky},
        {"Počet", 1000, -725, C, 8, false, false, kUzky},
        {"zaměstnanců*", 1000, -770, C, 8, false, false, kUzky},
        {"Výše", 1740, -725, C, 8, false, false, kUzky},
        {"mimořádné slevy", 1740, -770, C, 8, false, false, kUzky},
        // The rows' labels and "Kč" 3.5 mm above their fields' bottoms.
        {"leden 2009", 100, -840, L, 9, false, false, kUzky},
        {"únor 2009", 100, -910, L, 9, false, false, kUzky},
        {"březen 2009", 100, -980, L, 9, false, false, kUzky},
        {"duben 2009", 100, -1050, L, 9, false, false, kUzky},
        {"květen 2009", 100, -1130, L, 9, false, false, kUzky},
        {"červen 2009", 100, -1190, L, 9, false, false, kUzky},
        {"červenec 2009", 100, -1260, L, 9, false, false, kUzky},
        {"Celkem", 100, -1350, L, 9, true, false, kUzky},
        {"Kč", 1830, -840, L, 9, false, false, kUzky},
        {"Kč", 1830, -1260, L, 9, false, false, kUzky},
        {"Kč", 1830, -1350, L, 9, true, false, kUzky},
        {"*  Uvede se počet zaměstnanců v jednotlivých kalendářních měsících, za které byla "
         "mimořádná sleva na pojistném uplatněna.",
         80, -1450, L, 8, false, false, kUzky},
        {"V", 80, -1566, L, 9, false, false, kUzky},
        {"dne", 590, -1566, L, 9, false, false, kUzky},
        {"2009", 870, -1566, L, 9, false, false, kUzky},
        {"Variabilní symbol", 300, -1900, C, 9, false, false, kUzky},
        {"Razítko a podpis zaměstnavatele", 1615, -1900, C, 9, false, false, kUzky},
        {"ČSSZ  –  89  540  0", 1960, -2770, R, 8, false, false, kUzky},
        {"III/2009", 1960, -2800, R, 8, false, false, kUzky},
        {"6  4  2  3  1  5  9  7  2  9", 220, -2780, C, 8, true},
        // Office 50's values (worked out in the first test of this file): counts ending at
        // 1075, amounts at 1785, in 8 points, the totals in bold 8.
        {"3", 1075, -830, R, 8, false},
        {"101", 1785, -830, R, 8, false},
        {"-2", 1785, -900, R, 8, false},
        {"9", 1075, -1340, R, 8, true},
        {"110", 1785, -1340, R, 8, true},
        {"4455667788", 300, -1855, C, 8, true},
    };
    // The form's origin (15, 20).
    for (Text& t : tabulka) {
        t.x += 15;
        t.y += 20;
    }
    const QStringList rozdily =
        rozvrzeni_formulare::Rozdily(rozvrzeni_formulare::Nakreslit({&strana}), tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

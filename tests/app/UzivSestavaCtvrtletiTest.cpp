// A clerk's own report over the closed first quarter in the running program (the firm's
// salaries in the fixture). The report, stored through its form's controller, is created for
// the whole firm from "Sestavy - Uživatelské přehledy" and exported to PDF, which is read back.

#include "../export/XlsxBunky.h"
#include "UzavreneCtvrtletiFixture.h"
#include "VyberSestav.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoUSestSloupec.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/CBoZdrojUzivSestavy.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyUzivSest.h"
#include "ui/CUiSestVybObdOdDo.h"
#include "views/CBoKUsestavaWiz.h"
#include "views/CUiVSestavView.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace urednik;
using Z = CBoZdrojUzivSestavy;

constexpr quint16 kSestava = 5000;
// "Sestava se vytváří pro uzavřené čtvrtletí".
constexpr quint8 kDruhUzavreneCtvrtleti = 3;
// "Sestava bude vyžadovat zadání období před vytvořením dat".
constexpr quint8 kDruhZvoleneObdobi = 6;

class UzivSestavaCtvrtletiTest : public UzavreneCtvrtletiFixture
{
protected:
    // A column printed 30 mm wide: a text left-aligned, an amount (format 9) right-aligned.
    static CAoUSestSloupec sloupec(quint8 poradi, qint32 id, quint8 format, quint32 info,
                                   const QString& nadpis, qint16 kod = 0, qint16 mesic = 0,
                                   const QString& bunka = {})
    {
        CAoUSestSloupec s;
        s.poradi = poradi;
        s.navesti_id = id;
        s.format = format;
        s.info = info | (format == 9 ? 3u << 4 : 1u << 4);
        s.text_nadpisu = nadpis;
        s.kod_detail = kod;
        s.hod_mesic = mesic;
        s.sirka = 30;
        s.text_xmlattr = bunka;
        return s;
    }

    // The report stored as its form stores it: its name, period kind, type, spread flag and
    // columns.
    void ulozitSestavu(const QString& nazev, quint8 typ, bool rozlozene,
                       const std::vector<CAoUSestSloupec>& sloupce,
                       quint8 druh = kDruhUzavreneCtvrtleti)
    {
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivFunkce(0x04);
        CBoKUsestavaWiz w(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        w.InitNew(kSestava, CBoKUsestavaWiz::kSkupinaUzivatelske);
        w.m_nazev = nazev;
        w.m_druh = druh;
        w.m_typ = typ;
        w.m_mesiceRozlozene = rozlozene ? 1 : 0;
        for (const CAoUSestSloupec& s : sloupce)
            w.m_sloupce.Add(s);
        ASSERT_EQ(w.Validate(0), 0);
        ASSERT_EQ(w.Save(0), 0);
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
    }

    // The period dialog's January to March, picked with the keys.
    static ModalAnswers::Answer prvniCtvrtleti(bool& zvoleno)
    {
        return [&zvoleno](QWidget* okno) {
            auto* dialog = qobject_cast<CUiSestVybObdOdDo*>(okno);
            ASSERT_NE(dialog, nullptr) << okno->metaObject()->className();
            // Home on the from month takes the first offered, January; the to month goes up
            // from April to March.
            dialog->OdCombo()->setFocus();
            QTest::keyClick(dialog->OdCombo(), Qt::Key_Home);
            dialog->DoCombo()->setFocus();
            QTest::keyClick(dialog->DoCombo(), Qt::Key_End);
            QTest::keyClick(dialog->DoCombo(), Qt::Key_Up);
            ASSERT_EQ(dialog->OdCombo()->currentData().toInt(), GetObdobiKod(CAoObdobi(1, 2010)));
            ASSERT_EQ(dialog->DoCombo()->currentData().toInt(), GetObdobiKod(CAoObdobi(3, 2010)));
            zvoleno = true;
            QTest::mouseClick(dialog->PotvrditButton(), Qt::LeftButton);
        };
    }

    // The report created for the whole firm from its row of the user overviews and exported.
    QStringList vytvoritAExportovat(const std::vector<ModalAnswers::Answer>& odpovedi = {})
    {
        CUiVSestavView* view = vyberSestav(okno(), CUiVSestavView::kViewUzivatelske);
        if (!view)
            return {};
        vytvoritSestavu(view, kSestava, odpovedi);
        if (::testing::Test::HasFatalFailure())
            return {};
        snimek(okno(), QStringLiteral("UzivSestavaCtvrtleti"));
        return exportovatSestavu(view, kSestava, m_folder.file(QStringLiteral("ctvrtleti.PDF")),
                                 m_zpravy);
    }

    // (kind:cells) of the report's rows in the work table, in their order.
    static QStringList radky(int sloupcu)
    {
        CDBSestavy sestavy;
        sestavy.Init(*CBoCasovyStav::ProgramovyStav()->GetData(), *CBoCasovyStav::ProgramovyStav());
        std::vector<CAoUzivSestRadek> vse;
        CDBSestavyUzivSest(sestavy).LoadUzivSest(kSestava, -2147483647, 2147483647, -1, -1, sloupcu,
                                                 vse);
        QStringList vysledek;
        for (const CAoUzivSestRadek& r : vse)
            vysledek << QString::number(r.typ_radku) + QLatin1Char(':') + r.texty.join(u'|');
        return vysledek;
    }
};

// One row per employee with the salary of each month (range codes 1 to 3) and of the quarter
// (range 25), each summed into the grand total. By hand: Absolon 20 000 + 22 000 + 24 000 =
// 66 000; Bílý 3 x 15 000 = 45 000; Černý 3 x 10 000 = 30 000; the months' totals 45 000,
// 47 000 and 49 000, the quarter's 141 000.
TEST_F(UzivSestavaCtvrtletiTest, TheEmployeesRowsShowEachMonthAndTheQuarterWithTheTotals)
{
    ASSERT_NO_FATAL_FAILURE(ulozitSestavu(
        QStringLiteral("Platy čtvrtletí"), Z::kTypPracovnik, false,
        {sloupec(1, 12493, 1, Z::kTriditBit, QStringLiteral("Příjmení")),
         sloupec(2, 12303, 9, Z::kSoucetBit, QStringLiteral("Leden"), 1000, 1),
         sloupec(3, 12303, 9, Z::kSoucetBit, QStringLiteral("Únor"), 1000, 2),
         sloupec(4, 12303, 9, Z::kSoucetBit, QStringLiteral("Březen"), 1000, 3),
         sloupec(5, 12303, 9, Z::kSoucetBit, QStringLiteral("Čtvrtletí"), 1000, 25)}));
    const QStringList strany = vytvoritAExportovat();
    EXPECT_EQ(radky(5), (QStringList{
                            QStringLiteral("0:Příjmení|Leden|Únor|Březen|Čtvrtletí"),
                            QStringLiteral("1:Absolon|20 000|22 000|24 000|66 000"),
                            QStringLiteral("1:Bílý|15 000|15 000|15 000|45 000"),
                            QStringLiteral("1:Černý|10 000|10 000|10 000|30 000"),
                            QStringLiteral("5:Celkem|45 000|47 000|49 000|141 000"),
                        }));
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    const std::string text = strany[0].toStdString();
    for (const char* radek :
         {"Absolon 20 000 22 000 24 000 66 000", "Bily 15 000 15 000 15 000 45 000",
          "Cerny 10 000 10 000 10 000 30 000", "Celkem 45 000 47 000 49 000 141 000"})
        EXPECT_TRUE(strany[0].contains(QString::fromLatin1(radek))) << radek << "\n" << text;
    EXPECT_TRUE(strany[0].contains(QStringLiteral("Platy ctvrtleti"))) << text;
}

// The survey's period (17226) beside the surname: the closed first quarter gives the months
// "1-3" in every row.
TEST_F(UzivSestavaCtvrtletiTest, TheSurveysPeriodIsTheReportsMonths)
{
    ASSERT_NO_FATAL_FAILURE(
        ulozitSestavu(QStringLiteral("Období šetření"), Z::kTypPracovnik, false,
                      {sloupec(1, 12493, 1, Z::kTriditBit, QStringLiteral("Příjmení")),
                       sloupec(2, 17226, 1, 0, QStringLiteral("Období"))}));
    vytvoritAExportovat();
    EXPECT_EQ(radky(2), (QStringList{
                            QStringLiteral("0:Příjmení|Období"),
                            QStringLiteral("1:Absolon|1-3"),
                            QStringLiteral("1:Bílý|1-3"),
                            QStringLiteral("1:Černý|1-3"),
                        }))
        << m_zpravy.join(u'|').toStdString();
}

// "Měsíce rozloženě": each month gives rows of its own, with the month (12002) beside the
// salary; the grand total adds the nine rows: 45 000 + 47 000 + 49 000 = 141 000.
TEST_F(UzivSestavaCtvrtletiTest, SpreadMonthsGiveEachMonthsRowsAndTheQuartersTotal)
{
    ASSERT_NO_FATAL_FAILURE(
        ulozitSestavu(QStringLiteral("Platy po měsících"), Z::kTypPracovnik, true,
                      {sloupec(1, 12002, 1, 0, QStringLiteral("Období")),
                       sloupec(2, 12493, 1, 0, QStringLiteral("Příjmení")),
                       sloupec(3, 12303, 9, Z::kSoucetBit, QStringLiteral("Mzda"), 1000)}));
    const QStringList strany = vytvoritAExportovat();
    EXPECT_EQ(radky(3), (QStringList{
                            QStringLiteral("0:Období|Příjmení|Mzda"),
                            QStringLiteral("1:10 1|Absolon|20 000"),
                            QStringLiteral("1:10 2|Absolon|22 000"),
                            QStringLiteral("1:10 3|Absolon|24 000"),
                            QStringLiteral("1:10 1|Bílý|15 000"),
                            QStringLiteral("1:10 2|Bílý|15 000"),
                            QStringLiteral("1:10 3|Bílý|15 000"),
                            QStringLiteral("1:10 1|Černý|10 000"),
                            QStringLiteral("1:10 2|Černý|10 000"),
                            QStringLiteral("1:10 3|Černý|10 000"),
                            QStringLiteral("5:Celkem||141 000"),
                        }));
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    EXPECT_TRUE(strany[0].contains(QStringLiteral("Celkem 141 000"))) << strany[0].toStdString();
}

// "Sestava bude vyžadovat zadání období před vytvořením dat": the clerk picks January to March
// in the period dialog; "Export údajů pracovníka do Excelu" lists for each employee one line
// per column, its heading and its value in each of the three months.
TEST_F(UzivSestavaCtvrtletiTest, TheMonthsOfAChosenPeriodStandSideBySideForEachEmployee)
{
    ASSERT_NO_FATAL_FAILURE(ulozitSestavu(QStringLiteral("Platy zvoleného období"), Z::kTypMesice,
                                          false,
                                          {sloupec(1, 12493, 1, 0, QStringLiteral("Příjmení")),
                                           sloupec(2, 12303, 9, 0, QStringLiteral("Mzda"), 1000)},
                                          kDruhZvoleneObdobi));
    bool zvoleno = false;
    const QStringList strany = vytvoritAExportovat({prvniCtvrtleti(zvoleno)});
    EXPECT_TRUE(zvoleno);
    EXPECT_EQ(radky(4), (QStringList{
                            QStringLiteral("0:Údaj - hodnota| 1/2010| 2/2010| 3/2010"),
                            QStringLiteral("1:Příjmení|Absolon|Absolon|Absolon"),
                            QStringLiteral("1:Mzda|20 000|22 000|24 000"),
                            QStringLiteral("1:Příjmení|Bílý|Bílý|Bílý"),
                            QStringLiteral("1:Mzda|15 000|15 000|15 000"),
                            QStringLiteral("1:Příjmení|Černý|Černý|Černý"),
                            QStringLiteral("1:Mzda|10 000|10 000|10 000"),
                        }));
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    EXPECT_TRUE(strany[0].contains(QStringLiteral("Mzda 20 000 22 000 24 000")))
        << strany[0].toStdString();
}

// The same report as workbooks: "Export do tabulky" on its row writes one workbook per
// employee, named after the file the clerk typed with the employee's name and id; each row of
// the employee goes to the cell its column names, from the row's second text on: the surname
// as texts from B2, the salary as numbers from B3 (the blanks of "20 000" dropped). Each
// workbook is new: Bílý's and Černý's hold only their own values.
TEST_F(UzivSestavaCtvrtletiTest, TheChosenPeriodIsAWorkbookPerEmployeeWithItsValuesInTheirCells)
{
    ASSERT_NO_FATAL_FAILURE(ulozitSestavu(
        QStringLiteral("Platy zvoleného období"), Z::kTypMesice, false,
        {sloupec(1, 12493, 1, 0, QStringLiteral("Příjmení"), 0, 0, QStringLiteral("B2")),
         sloupec(2, 12303, 9, 0, QStringLiteral("Mzda"), 1000, 0, QStringLiteral("B3"))},
        kDruhZvoleneObdobi));
    CUiVSestavView* view = vyberSestav(okno(), CUiVSestavView::kViewUzivatelske);
    ASSERT_NE(view, nullptr);
    bool zvoleno = false;
    ASSERT_NO_FATAL_FAILURE(vytvoritSestavu(view, kSestava, {prvniCtvrtleti(zvoleno)}));
    ASSERT_TRUE(zvoleno);
    ASSERT_EQ(view->GetCommandState(CUiVSestavView::kCmdExportXls), 1);
    const QString slozka = m_folder.file(QStringLiteral("sesity"));
    ASSERT_TRUE(QDir().mkpath(slozka));
    exportovatDoSouboru(view, kSestava, slozka + QStringLiteral("/platy.xlsx"), m_zpravy,
                        CUiVSestavView::kCmdExportXls);
    const QString mask = QStringLiteral("platy-(%1.%2).xlsx");
    const QString soubory[] = {mask.arg(QStringLiteral("Absolon_Adam")).arg(m_pracovnici[0]),
                               mask.arg(QStringLiteral("Bílý_Bedřich")).arg(m_pracovnici[1]),
                               mask.arg(QStringLiteral("Černý_Cyril")).arg(m_pracovnici[2])};
    QStringList ocekavane(std::begin(soubory), std::end(soubory));
    ocekavane.sort();
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files, QDir::Name), ocekavane)
        << m_zpravy.join(u'|').toStdString();
    const char* prijmeni[] = {"Absolon", "Bílý", "Černý"};
    const int platy[3][3] = {{20000, 22000, 24000}, {15000, 15000, 15000}, {10000, 10000, 10000}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(prijmeni[i]);
        const XlsxList list = xlsxList(slozka + QLatin1Char('/') + soubory[i]);
        EXPECT_EQ(list.nazev, QStringLiteral("HODNOTY"));
        std::map<QString, QString> bunky;
        for (int m = 0; m < 3; ++m) {
            const QString sloupec = QString(QChar(u'B' + m));
            bunky[sloupec + u'2'] = QString::fromUtf8(prijmeni[i]);
            bunky[sloupec + u'3'] = QStringLiteral("n:%1").arg(platy[i][m]);
        }
        EXPECT_EQ(list.bunky, bunky);
    }
}

} // namespace

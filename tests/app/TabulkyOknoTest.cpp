// The spreadsheet export started from the report list of the running program: the clerk
// creates the recapitulation of January 2010 of the firm "Pila" (three employees, 20 000 each,
// the month computed and stored) in "Měsíční přehledy", exports it with "Export do tabulky",
// names the file in the export settings dialog and closes the message naming the file; the
// tab-separated file is read back.
//
// By hand, January 2010 of three employees at 20 000: wages 60 000; the advance tax 3 x 4 020 =
// 12 060 less the credits 3 x 2 070 = 6 210: 5 850; social insurance of the employees 3 x 1 300
// = 3 900, of the employer 25 % = 15 000, in all 18 900; health 3 x 900 = 2 700 and 9 % = 5 400,
// in all 8 100; the amount to pay 3 x 15 850 = 47 550, all in cash. The employees have no tax
// office entered: the department and the total column hold the same tax figures all the same.

#include "SocPojFormulareFixture.h"
#include "platform/CodePage.h"
#include "ui/CUiMsgFileDlg.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kRekapitulace = 5;

class TabulkyOknoTest : public SocPojFormulareFixture
{
protected:
    // "Export do tabulky" of the report's row into the file; its lines, decoded.
    QStringList exportovatTabulku(CUiVSestavView* view, quint16 kod, const QString& soubor)
    {
        urednik::kliknoutSestavu(view, kod);
        EXPECT_EQ(view->GetCommandState(CUiVSestavView::kCmdExportXls), 1);
        urednik::exportovatDoSouboru(view, kod, soubor, m_zpravy, CUiVSestavView::kCmdExportXls);
        QFile f(soubor);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return platform::decode(f.readAll(), platform::CodePage::Windows1250)
            .split(QStringLiteral("\r\n"));
    }
};

// A line of the sheet: the caption padded to 34 characters, then each column right-aligned in
// 11 characters, every cell closed by a tab.
QString radek(const char* popis, std::initializer_list<qint64> hodnoty)
{
    QString text = QString::fromUtf8(popis).leftJustified(34) + u'\t';
    for (const qint64 h : hodnoty)
        text += QString::number(h).rightJustified(11) + u'\t';
    return text;
}

} // namespace

TEST_F(TabulkyOknoTest, TheRecapitulationIsExportedAsASheetWithTheMonthsFigures)
{
    CUiVSestavView* view = urednik::vyberSestav(okno(), kMesicniPrehledy);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(urednik::vytvoritSestavu(view, kRekapitulace));
    const QStringList radky =
        exportovatTabulku(view, kRekapitulace, m_folder.file(QStringLiteral("rekap.XLS")));
    ASSERT_FALSE(radky.isEmpty());
    EXPECT_TRUE(radky[0].startsWith(QStringLiteral("Pila Brno s.r.o.; Brno, Lesní 7")))
        << radky[0].toStdString();
    EXPECT_TRUE(radky.contains(QStringLiteral("Za období: Leden 2010")));
    for (const QString& r :
         {radek("Základní plat", {60000, 60000}), radek("Daň zálohová", {12060, 12060}),
          radek("Měs.sleva na dani(sníž.)", {-6210, -6210}), radek("Zál. daně odvod", {5850, 5850}),
          radek("Nemoc.poj.za pracovníky", {3900, 3900}),
          radek("Nemoc.poj.za zam./tele", {15000, 15000}),
          radek("Odvod pojistného celkem", {18900, 18900}),
          radek("Pojistné za pracovníky", {2700, 2700}), radek("Pojistné celkem", {8100, 8100}),
          radek("Částka k výplatě", {47550, 47550}), radek("Výplaty v hotovosti", {47550, 47550})})
        EXPECT_TRUE(radky.contains(r)) << r.toStdString() << "\n"
                                       << radky.join(u'\n').toStdString();
}

// The pay slips' feed into the data warehouse goes through the warehouse's stored procedures,
// which only the server databases hold: on the program's own desktop data set "Export do
// databáze..." is not offered, and the command does nothing.
TEST_F(TabulkyOknoTest, TheFeedIsNotOfferedOnTheDesktopDataSet)
{
    constexpr quint16 kVyplatniListky = 12;
    CUiVSestavView* view = urednik::vyberSestav(okno(), kFormulare);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(urednik::vytvoritSestavu(view, kVyplatniListky));
    ASSERT_NO_FATAL_FAILURE(urednik::kliknoutSestavu(view, kVyplatniListky));
    EXPECT_FALSE(
        CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataPrihlaseni>()->IsInitialised());
    EXPECT_EQ(view->GetCommandState(CUiVSestavView::kCmdExportDwh), 0);
    // The PDF export of the same row is offered: the row is selected.
    EXPECT_EQ(view->GetCommandState(CUiVSestavView::kCmdExportPdf), 1);
}

// The financial overview of the same month as a sheet: one cost-centre column (none entered)
// and the total, each cell closed by a tab; the same figures by hand as above.
TEST_F(TabulkyOknoTest, TheFinancialOverviewIsExportedAsASheetByCostCentre)
{
    constexpr quint16 kPrehledVyuctovani = 99;
    CUiVSestavView* view = urednik::vyberSestav(okno(), kMesicniPrehledy);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(urednik::vytvoritSestavu(view, kPrehledVyuctovani));
    const QStringList radky = exportovatTabulku(view, kPrehledVyuctovani,
                                                m_folder.file(QStringLiteral("vyuctovani.XLS")));
    ASSERT_FALSE(radky.isEmpty()) << m_zpravy.join(u'|').toStdString();
    EXPECT_EQ(radky[0], QStringLiteral("Střediska\t<nezadáno>\tCelkem\t"));
    for (const char* r :
         {"Základní plat\t60 000\t60 000\t", "Mzdové náklady celkem v měs.\t60 000\t60 000\t",
          "Pojistné za pracovníky\t3 900\t3 900\t", "Pojistné zaměst; celkem\t15 000\t15 000\t",
          "Nemocenské poj.; celkem\t18 900\t18 900\t", "Pojistné za zaměst/tele\t5 400\t5 400\t",
          "Zdravotní pojistné\t8 100\t8 100\t", "Daň zálohová\t12 060\t12 060\t",
          "Měs.sleva na dani(sníž.)\t-6 210\t-6 210\t", "Zál. daně odvod\t5 850\t5 850\t",
          "Částka k výplatě\t47 550\t47 550\t"})
        EXPECT_TRUE(radky.contains(QString::fromUtf8(r))) << r << "\n"
                                                          << radky.join(u'\n').toStdString();
}

// A sheet of that name exists already: the program asks "Soubor již existuje, chcete jej
// přepsat?"; the clerk's "Ne" leaves the old file as it was and the export is told as not made,
// his "Ano" replaces it with the sheet.
TEST_F(TabulkyOknoTest, AnExistingSheetIsReplacedOnlyWhenTheClerkAgrees)
{
    CUiVSestavView* view = urednik::vyberSestav(okno(), kMesicniPrehledy);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(urednik::vytvoritSestavu(view, kRekapitulace));
    const QString soubor = m_folder.file(QStringLiteral("rekap.XLS"));
    {
        QFile stary(soubor);
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.write("stary list");
    }
    // The dialog is answered in turn; the question and the message naming a written file come
    // to the clerk's hands, which press the answer to the question and close the message.
    const auto exportovat = [&](QMessageBox::StandardButton odpoved, QString& otazka,
                                bool& oznameno) {
        ASSERT_NO_FATAL_FAILURE(urednik::kliknoutSestavu(view, kRekapitulace));
        m_ruce->odpoved = [&otazka, &oznameno, odpoved](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->button(odpoved)) {
                if (!otazka.isEmpty())
                    return false;
                otazka = box->text();
                QTest::mouseClick(box->button(odpoved), Qt::LeftButton);
                return true;
            }
            if (!qobject_cast<CUiMsgFileDlg*>(w))
                return false;
            oznameno = true;
            w->close();
            return true;
        };
        ModalAnswers okna(20000);
        okna.then(urednik::zadatSouborExportu(soubor));
        EXPECT_TRUE(view->OnCommand(CUiVSestavView::kCmdExportXls));
        EXPECT_TRUE(okna.allGiven()) << m_ruce->zpravy.join(u'|').toStdString();
        m_ruce->odpoved = nullptr;
    };
    const auto obsah = [&soubor] {
        QFile f(soubor);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QString otazka;
    bool oznameno = false;
    ASSERT_NO_FATAL_FAILURE(exportovat(QMessageBox::No, otazka, oznameno));
    EXPECT_FALSE(oznameno);
    EXPECT_EQ(otazka,
              QStringLiteral("Export do souboru\nSoubor již existuje, chcete jej přepsat?"));
    EXPECT_EQ(obsah(), QByteArray("stary list"));
    EXPECT_TRUE(m_ruce->zpravy.contains(QStringLiteral("Export rekapitulace nebyl vytvořen.")))
        << m_ruce->zpravy.join(u'|').toStdString();
    otazka.clear();
    ASSERT_NO_FATAL_FAILURE(exportovat(QMessageBox::Yes, otazka, oznameno));
    EXPECT_FALSE(otazka.isEmpty());
    EXPECT_TRUE(oznameno);
    const QString list = platform::decode(obsah(), platform::CodePage::Windows1250);
    EXPECT_TRUE(list.startsWith(QStringLiteral("Pila Brno s.r.o.; Brno, Lesní 7")))
        << list.left(200).toStdString();
}

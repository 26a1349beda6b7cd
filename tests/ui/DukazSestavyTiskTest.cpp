// The second half of the report framework end to end: the work tables that a run over the
// fifty employees of January to March 2010 filled (tests/reports/DukazSestavy.h) are printed
// into a PDF file, previewed page by page and exported through every export driver.

#include "../reports/DukazSestavy.h"
#include "common/Transliterace.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExportOkno.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CZulpasExport.h"
#include "reports/CZulpasExportDWH.h"
#include "reports/CZulpasExportPDF.h"
#include "reports/CZulpasExportXLS.h"
#include "reports/CZulpasExportXML.h"
#include "support/TempFolder.h"
#include "support/UsazeniUdalosti.h"
#include "ui/CUiSestavyTisk.h"
#include "ui/CUiSestavyVystup.h"
#include "ui/CZuPreviewView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace dukaz;

class DukazTiskTest : public DukazSestavyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DukazSestavyTest::SetUp());
        auto b = beh();
        b->PrepareRun(b->GetPosledniObdobi(), 1, 1, 1, 1, 0);
        b->ReleaseZdroje();
        ASSERT_EQ(stav(kKodMesice), QStringLiteral("vytvoreno 1001-1003 2010"));
        m_printer.setOutputFormat(QPrinter::PdfFormat);
    }

    // The print job of both reports.
    std::unique_ptr<CZulpasSestavy> job()
    {
        auto sestavy = std::make_unique<CZulpasSestavy>(tiskovaTovarna());
        sestavy->AddSestava(kKodMesice, parametry(kKodMesice));
        sestavy->AddSestava(kKodSoucty, parametry(kKodSoucty));
        return sestavy;
    }

    TempFolder m_slozka;
    QPrinter m_printer{QPrinter::HighResolution};
};

TEST_F(DukazTiskTest, BothReportsPrintIntoOnePdfFileOfElevenPages)
{
    const QString cesta = m_slozka.file(QStringLiteral("sestavy.pdf"));
    m_printer.setOutputFileName(cesta);
    const auto sestavy = job();
    CUiSestavyTisk tisk(*sestavy);
    tisk.OnPrint(m_printer);
    EXPECT_EQ(tisk.VytisknutoStran(), 11);
    tisk.OnEndPrinting(false);
    ASSERT_EQ(pocetStranPdf(cesta), 11);

    // Page 1: the sums of January and February, employees 01 to 20 (01: 2 x 20 100 = 40 200).
    // The header has the months of the data and February's settlement, made by the closing
    // job of 12 March 2010.
    const QString prvni = textStrany(cesta, 1);
    EXPECT_TRUE(prvni.contains(bez("Za období:Leden - Únor 2010"))) << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(bez("Vyúčtováno: 12. 3.2010"))) << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(bez("Součty mezd za období"))) << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(bez("Zaměstnanec 01 Jan 2 40200"))) << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(bez("Zaměstnanec 20 Jan 2 45000"))) << prvni.toStdString();
    EXPECT_FALSE(prvni.contains(bez("Zaměstnanec 21 Jan")));
    // Page 3: employees 41 to 50 and the total; 50: 25 000 + 26 000 = 51 000.
    const QString treti = textStrany(cesta, 3);
    EXPECT_TRUE(treti.contains(bez("Zaměstnanec 50 Jan 2 51000"))) << treti.toStdString();
    EXPECT_TRUE(treti.contains(QStringLiteral("Celkem 2265000"))) << treti.toStdString();
    // Page 4, the monthly list's first: employee 01's three months of 20 100. March is not
    // settled yet: the header says the print is a check print.
    const QString ctvrta = textStrany(cesta, 4);
    EXPECT_TRUE(ctvrta.contains(bez("Za období:Leden - Březen 2010"))) << ctvrta.toStdString();
    EXPECT_TRUE(ctvrta.contains(bez("KONTROLNÍ TISK"))) << ctvrta.toStdString();
    EXPECT_TRUE(ctvrta.contains(bez("Mzdy po měsících"))) << ctvrta.toStdString();
    EXPECT_TRUE(ctvrta.contains(bez("Zaměstnanec 01 Jan 3/2010 20100"))) << ctvrta.toStdString();
    // Page 6 holds rows 41 to 60: employee 15 (rows 43 to 45) earns 21 500, then 22 500.
    const QString sesta = textStrany(cesta, 6);
    EXPECT_TRUE(sesta.contains(bez("Zaměstnanec 15 Jan 1/2010 21500"))) << sesta.toStdString();
    EXPECT_TRUE(sesta.contains(bez("Zaměstnanec 15 Jan 2/2010 22500"))) << sesta.toStdString();
    const QString posledni = textStrany(cesta, 11);
    EXPECT_TRUE(posledni.contains(QStringLiteral("Celkem 3402500"))) << posledni.toStdString();
    EXPECT_EQ(sestavy->GetCount(), 0);
}

// Finds the preview's navigation button by its action's text.
QToolButton* tlacitko(QWidget& okno, const QString& text)
{
    for (QToolBar* lista : okno.findChildren<QToolBar*>())
        for (QAction* akce : lista->actions())
            if (akce->text() == text)
                return qobject_cast<QToolButton*>(lista->widgetForAction(akce));
    return nullptr;
}

TEST_F(DukazTiskTest, ThePreviewTurnsThePagesOnItsButtons)
{
    const auto sestavy = job();
    CUiSestavyTisk tisk(*sestavy);
    {
        CZuPreviewView preview(tisk, m_printer);
        preview.SetKeepPrintSet(true);
        preview.resize(1000, 800);
        preview.show();
        QApplication::setActiveWindow(&preview);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
        auto* strany = preview.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(strany, nullptr);
        EXPECT_EQ(strany->pageCount(), 11);
        EXPECT_EQ(tisk.VytisknutoStran(), 11);
        EXPECT_EQ(strany->currentPage(), 1);

        QToolButton* dalsi = tlacitko(preview, QStringLiteral("Next page"));
        QToolButton* predchozi = tlacitko(preview, QStringLiteral("Previous page"));
        QToolButton* posledni = tlacitko(preview, QStringLiteral("Last page"));
        ASSERT_TRUE(dalsi && predchozi && posledni);
        // Three pages on: the first page of the monthly list.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(dalsi, Qt::LeftButton);
        EXPECT_EQ(strany->currentPage(), 4);
        QTest::mouseClick(predchozi, Qt::LeftButton);
        EXPECT_EQ(strany->currentPage(), 3);
        QTest::mouseClick(posledni, Qt::LeftButton);
        EXPECT_EQ(strany->currentPage(), 11);
        // A page number typed into the page box (the box that shows the page, not the zoom).
        QLineEdit* cislo = nullptr;
        for (QLineEdit* pole : preview.findChildren<QLineEdit*>())
            if (!qobject_cast<QComboBox*>(pole->parentWidget()) &&
                pole->text() == QStringLiteral("11"))
                cislo = pole;
        ASSERT_NE(cislo, nullptr);
        cislo->selectAll();
        QTest::keyClicks(cislo, QStringLiteral("6"));
        QTest::keyClick(cislo, Qt::Key_Return);
        EXPECT_EQ(strany->currentPage(), 6);
        UsaditUdalosti();
        preview.grab().save(QStringLiteral("DukazSestavyTiskTest-preview.png"));
        preview.reject();
    }
    // The preview keeps the print set of the report view.
    EXPECT_EQ(sestavy->GetCount(), 2);
}

TEST_F(DukazTiskTest, EveryExportDriverAnswersAndThePdfOnesAreReadBack)
{
    const QString adresar = m_slozka.file(QStringLiteral("export"));
    // The data set's print folder and its export folder are one here.
    m_sestavy.SetSlozkaTisku(adresar);
    CBoExportZapisovaceZakladni zapisovace(adresar);
    CAoSestParamMap definice;
    definice[kKodMesice].kod_data = kKodMesice;
    definice[kKodMesice].popis = QStringLiteral("Mzdy po měsících\n");
    definice[kKodSoucty].kod_data = kKodSoucty;
    definice[kKodSoucty].popis = QStringLiteral("Součty mezd\n");
    const auto sestavy = job();
    sestavy->Clear();
    CUiSestavyVystup vystup(*sestavy);

    const struct
    {
        quint16 kod;
        const char* soubor;
        int stran;
        const char* radek;
    } pripady[] = {
        {kKodMesice, "Mzdy_po_měsících.PDF", 8, "Zaměstnanec 01 Jan 1/2010 20100"},
        {kKodSoucty, "Součty_mezd.PDF", 3, "Zaměstnanec 10 Jan 2 43000"},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.kod);
        CAoSestParam& param = definice[pripad.kod];
        // The text driver has no writer for a report of list type 0 outside its table.
        ExportOkno text;
        CZulpasExport(definice, text, zapisovace)
            .Run(pripad.kod, true, param, m_sestavy, true, true, true, 1);
        EXPECT_EQ(text.zpravy, QStringList{QStringLiteral("Sestava nemá v současnosti export "
                                                          "implementován")});
        // The XML driver chooses the social-security writers by the report's code: code 80 is
        // the premium overview, code 81 the notices of starts, which these data hold none of;
        // each writer names the file it wrote.
        ExportOkno xml;
        CZulpasExportXML(definice, xml, zapisovace)
            .Run(pripad.kod, true, param, m_sestavy, true, true, true, 1);
        ASSERT_EQ(xml.zpravy.size(), 1);
        EXPECT_EQ(xml.zpravy[0],
                  QStringLiteral("Export <Registru pojištěnců> byl vytvořen do souboru:"));
        EXPECT_EQ(xml.soubory.size(), 1);
        // The spreadsheet driver has no writer for either code and ends silently.
        ExportOkno xls;
        CZulpasExportXLS(definice, xls, zapisovace)
            .Run(pripad.kod, true, param, m_sestavy, true, true, true, 1);
        EXPECT_TRUE(xls.zpravy.isEmpty());
        // The data-warehouse feed goes employee by employee, which these reports cannot:
        // nothing is fed, and the clerk is told why.
        ExportOkno dwh;
        CZulpasExportDWH(definice, dwh, zapisovace)
            .Run(pripad.kod, true, param, m_sestavy, vystup, true, true, true, 1);
        EXPECT_EQ(dwh.zpravy,
                  QStringList{QStringLiteral("Export sestavy <%1> nebyl proveden.\nSestava se "
                                             "nedělí po pracovnících, do datového skladu ji "
                                             "nelze předat.")
                                  .arg(param.popis.section(u'\n', 0, 0))});
        EXPECT_TRUE(text.soubory.isEmpty() && xls.soubory.isEmpty() && dwh.soubory.isEmpty());

        ExportOkno pdf;
        CZulpasExportPDF(definice, pdf, zapisovace)
            .Run(pripad.kod, true, param, m_sestavy, vystup, true, true, true, 1);
        const QString cesta = QDir(adresar).filePath(QString::fromUtf8(pripad.soubor));
        ASSERT_EQ(pdf.soubory, QStringList{cesta});
        EXPECT_EQ(pocetStranPdf(cesta), pripad.stran);
        const QString prvni = textStrany(cesta, 1);
        EXPECT_TRUE(prvni.contains(bez(pripad.radek))) << prvni.toStdString();
        EXPECT_EQ(sestavy->GetCount(), 0);
    }
    // Only the two PDF files, the premium overview's and the notices' XML files were written.
    EXPECT_EQ(QDir(adresar).entryList(QDir::Files).size(), 4);
}

} // namespace

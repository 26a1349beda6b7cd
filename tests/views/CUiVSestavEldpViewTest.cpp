// The record-sheet batches screen driven as the clerk drives it: the 2009 sheets of two of the
// fixture's employees (tests/reports/DukazSestavy.h, March 2010) made by the sheet source and
// stored as two batches, listed per user and per employee, deleted with the Delete key after the
// question, and a batch printed into a PDF file that is read back.

#include "views/CUiVSestavEldpView.h"

#include "../reports/DukazSestavy.h"
#include "../reports/ExportZaznam.h"
#include "SestavHost.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "payroll/core/CAoStavKonfig.h"
#include "reports/CBoSestRELDP09.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavyReldp09.h"
#include "support/ModalAnswers.h"
#include "support/OkresniSprava.h"
#include "support/TempFolder.h"
#include "views/CUiEldpListekView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace dukaz;

constexpr quint16 kEldpDefinice = 84;

class SestavEldpViewTest : public DukazSestavyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DukazSestavyTest::SetUp());
        // The yearly sheets report of the user, for the period in use, under its program name.
        CDaoVestavenaSestava sestava;
        sestava.nazevId = 9510;
        sestava.kod_data = kEldpDefinice;
        sestava.druh = 1;
        sestava.skupina = 3;
        m_stav->AddTransRef();
        m_data.RegisterSestava(1, {7}, kEldpDefinice, sestava);
        // The firm's social-security office, which the sheets are addressed to.
        m_sprava = VlozitOkresniSpravu(m_data, 18 * 256 + 2);
        m_stav->CommitTrans();
        ASSERT_NE(m_sprava, 0);
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        CBoCasovyStav::ProgramovyStav()->GetKonfig().soc_sprava = m_sprava;
        // The sheets of employees 1 and 2 for March 2010, twice stored as a batch at printing.
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_stroj);
        beh.SetPracovnici({m_ids[0], m_ids[1]});
        beh.AddZdroj(kEldpDefinice);
        beh.RunForVyber(CAoObdobi(3, 2010), {m_ids[0], m_ids[1]}, 0, 0, 1, 1);
        beh.ReleaseZdroje();
        m_prvni = CDBSestavyReldp09(m_sestavy).UlozitDavkuReldp09(CDBSestavyReldp09::kDavkaTisk);
        m_druha = CDBSestavyReldp09(m_sestavy).UlozitDavkuReldp09(CDBSestavyReldp09::kDavkaExport);
        ASSERT_GT(m_prvni, 0);
        ASSERT_GT(m_druha, m_prvni);

        RegisterSestavyReldp09(m_tisky, &m_sestavy);
        m_host.viewId = CUiVSestavEldpView::kViewDavky;
        m_view = std::make_unique<CUiVSestavEldpView>(&m_host, CBoFormKontext(*m_stav));
        m_host.view = m_view.get();
        CUiVSestavView::Sluzby sluzby;
        sluzby.tovarna = [this](quint16 kod, const CAoSestParam& param) {
            return m_tisky.CreateSestava(kod, param);
        };
        sluzby.data = &m_sestavy;
        sluzby.exportOkno = &m_okno;
        sluzby.zapisovace = &m_zapisovace;
        sluzby.aktualniPracovnik = [this] { return m_ids[1]; };
        sluzby.tiskarna = [this](QPrinter& tiskarna) {
            tiskarna.setOutputFormat(QPrinter::PdfFormat);
            tiskarna.setOutputFileName(m_pdf);
            return true;
        };
        m_view->SetSluzby(std::move(sluzby));
        m_view->resize(700, 250);
        m_view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
        m_view->OnUpdate();
    }

    void ukazat(int viewId)
    {
        m_host.viewId = viewId;
        m_view->DeleteAllColumns();
        m_view->OnUpdate();
    }

    std::vector<qint32> davky() const
    {
        std::vector<qint32> r;
        for (int i = 0; i < m_view->topLevelItemCount(); ++i)
            r.push_back(qint32(m_view->GetRowData(i)));
        return r;
    }

    void kliknout(qint32 davka)
    {
        const int radek = m_view->FindRowByData(davka);
        ASSERT_GE(radek, 0) << davka;
        const QRect misto = m_view->visualItemRect(m_view->topLevelItem(radek));
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, misto.center());
    }

    // The record sheets of batches: report 45, as the program's built-in reports carry it.
    void registrovatDavky()
    {
        CDaoVestavenaSestava davky;
        davky.kod_data = 29;
        davky.druh = 1;
        davky.skupina = 3;
        m_stav->AddTransRef();
        m_data.RegisterSestava(1, {7}, CUiVSestavEldpView::kSestavaDavky, davky);
        m_stav->CommitTrans();
        m_view->OnUpdate();
    }

    // The second batch exported by the command; the one file the export said it made.
    QString exportovatDavku(int prikaz)
    {
        m_okno.zpravy.clear();
        m_okno.soubory.clear();
        kliknout(m_druha);
        EXPECT_EQ(m_view->GetCommandState(prikaz), 1);
        EXPECT_TRUE(m_view->OnCommand(prikaz));
        if (m_okno.soubory.size() != 1) {
            ADD_FAILURE() << m_okno.zpravy.join(u'|').toStdString();
            return {};
        }
        return m_okno.soubory.front();
    }

    // Delete, answered with the button given.
    void smazat(QMessageBox::StandardButton odpoved)
    {
        ModalAnswers odpovedi;
        odpovedi.then([this, odpoved](QWidget* okno) {
            auto* box = qobject_cast<QMessageBox*>(okno);
            ASSERT_NE(box, nullptr);
            m_otazka = box->text();
            m_vychozi = box->defaultButton() ? box->standardButton(box->defaultButton())
                                             : QMessageBox::NoButton;
            box->button(odpoved)->click();
        });
        QTest::keyClick(m_view.get(), Qt::Key_Delete);
        EXPECT_TRUE(odpovedi.allGiven());
    }

    SestavHost m_host;
    ExportOkno m_okno;
    CBoSestavyTovarna m_tisky = CBoSestavyTovarna::Vychozi();
    std::unique_ptr<CUiVSestavEldpView> m_view;
    TempFolder m_slozka;
    QString m_pdf = m_slozka.file(QStringLiteral("davka.pdf"));
    CBoExportZapisovaceZakladni m_zapisovace{m_slozka.file(QStringLiteral("export"))};
    qint32 m_sprava = 0;
    qint32 m_prvni = 0;
    qint32 m_druha = 0;
    QString m_otazka;
    QMessageBox::StandardButton m_vychozi = QMessageBox::NoButton;
};

TEST_F(SestavEldpViewTest, TheBatchesAreListedAndDeletedAfterTheQuestion)
{
    EXPECT_EQ(m_view->headerItem()->text(0), QStringLiteral("Kód dávky"));
    EXPECT_EQ(m_view->headerItem()->text(2), QStringLiteral("Dávka vytvořena"));
    ASSERT_EQ(davky().size(), 2u);
    const int tisk = m_view->FindRowByData(m_prvni);
    EXPECT_EQ(m_view->topLevelItem(tisk)->text(0), QString::number(m_prvni));
    EXPECT_EQ(m_view->topLevelItem(tisk)->text(2), QStringLiteral("při tisku"));
    EXPECT_EQ(m_view->topLevelItem(m_view->FindRowByData(m_druha))->text(2),
              QStringLiteral("při exportu"));
    m_view->grab().save(QStringLiteral("CUiVSestavEldpViewTest-davky.png"));

    // Cancel is the default answer and keeps the batch.
    kliknout(m_prvni);
    EXPECT_EQ(m_view->GetCommandState(CZulpasList::kCmdDelete), 1);
    smazat(QMessageBox::Cancel);
    EXPECT_EQ(m_otazka, QStringLiteral("Opravdu si přejete záznam/položku smazat?"));
    EXPECT_EQ(m_vychozi, QMessageBox::Cancel);
    EXPECT_EQ(davky().size(), 2u);
    // Confirmed: the batch and its sheets are gone, the other one stays whole.
    kliknout(m_prvni);
    smazat(QMessageBox::Ok);
    EXPECT_EQ(davky(), std::vector<qint32>{m_druha});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PRAC_RELDP09_DATA_PRAC WHERE "
                                   "davka_reldp_id=%1")
                        .arg(m_prvni))
                  .toInt(),
              0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PRAC_RELDP09_DATA_PRAC WHERE "
                                   "davka_reldp_id=%1")
                        .arg(m_druha))
                  .toInt(),
              2);
}

TEST_F(SestavEldpViewTest, TheEmployeesSheetsAreListedPrintedAndDeletedPerBatch)
{
    ukazat(CUiVSestavEldpView::kViewListky);
    EXPECT_EQ(m_view->headerItem()->text(2), QStringLiteral("Za období"));
    ASSERT_EQ(davky().size(), 2u);
    // Both batches hold the employee's March line.
    EXPECT_EQ(m_view->topLevelItem(0)->text(2), QStringLiteral(" 3/2010 -  3/2010"));
    m_view->grab().save(QStringLiteral("CUiVSestavEldpViewTest-listky.png"));

    // Printed from the list: report 45 over the batch, the employee's sheet alone.
    kliknout(m_druha);
    ASSERT_TRUE(m_view->OnCommand(CUiVSestavView::kCmdTisk));
    EXPECT_EQ(dukaz::pocetStranPdf(m_pdf), 1);
    const QString text = dukaz::textStrany(m_pdf, 1);
    EXPECT_TRUE(text.contains(dukaz::bez("Zaměstnanec 02"))) << text.toStdString();
    EXPECT_FALSE(text.contains(dukaz::bez("Zaměstnanec 01"))) << text.toStdString();

    // Deleted from the list: the employee's sheets of that batch; the batch keeps the other's.
    kliknout(m_druha);
    smazat(QMessageBox::Ok);
    EXPECT_EQ(davky(), std::vector<qint32>{m_prvni});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PRAC_RELDP09_DATA_PRAC WHERE "
                                   "davka_reldp_id=%1")
                        .arg(m_druha))
                  .toInt(),
              1);
}

// A batch exported into XML from the batches' list is filed in the 2009 layout as report 45
// over that batch, dated as the batch; from the employee's list the filing holds his sheet
// alone. The list's row is a batch number, which is no report's id: the export does not look
// the row up as a definition.
TEST_F(SestavEldpViewTest, ABatchIsFiledIntoXmlAsItsYearsLayoutDatedAsTheBatch)
{
    registrovatDavky();
    m_sestavy.SetSlozkaTisku(m_slozka.path());
    const QString vydano =
        value(QStringLiteral("SELECT vydano_dat FROM UZIV_RELDP_DAVKA WHERE ddavka_reldp_id=%1")
                  .arg(m_druha))
            .toString()
            .left(10);
    ASSERT_EQ(vydano.size(), 10);
    const auto exportovat = [this]() -> QByteArray {
        QFile soubor(exportovatDavku(CUiVSestavView::kCmdExportXml));
        EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
        return soubor.readAll();
    };
    const QByteArray obe = exportovat();
    EXPECT_TRUE(obe.contains(QByteArray(QByteArray("cre=\"") + vydano.toUtf8() + "\"")))
        << obe.left(400).toStdString();
    EXPECT_TRUE(obe.contains(jmeno(1).section(u' ', 0, 1).toUtf8()));
    EXPECT_TRUE(obe.contains(jmeno(2).section(u' ', 0, 1).toUtf8()));

    ukazat(CUiVSestavEldpView::kViewListky);
    const QByteArray jeho = exportovat();
    EXPECT_TRUE(jeho.contains(jmeno(2).section(u' ', 0, 1).toUtf8()));
    EXPECT_FALSE(jeho.contains(jmeno(1).section(u' ', 0, 1).toUtf8()));
}

// A batch exported into PDF from the batches' list holds the sheets of that batch, one page
// per employee; from the employee's list, his sheet alone. The settings dialog's choice carries
// no batch: the file is the batch's all the same, not a report without pages.
TEST_F(SestavEldpViewTest, ABatchIsExportedIntoPdfWithItsSheets)
{
    registrovatDavky();
    const QString obe = exportovatDavku(CUiVSestavView::kCmdExportPdf);
    ASSERT_EQ(dukaz::pocetStranPdf(obe), 2);
    const QString strany = dukaz::textStrany(obe, 1) + dukaz::textStrany(obe, 2);
    EXPECT_TRUE(strany.contains(dukaz::bez("Zaměstnanec 01"))) << strany.toStdString();
    EXPECT_TRUE(strany.contains(dukaz::bez("Zaměstnanec 02"))) << strany.toStdString();

    ukazat(CUiVSestavEldpView::kViewListky);
    const QString jeho = exportovatDavku(CUiVSestavView::kCmdExportPdf);
    ASSERT_EQ(dukaz::pocetStranPdf(jeho), 1);
    const QString text = dukaz::textStrany(jeho, 1);
    EXPECT_TRUE(text.contains(dukaz::bez("Zaměstnanec 02"))) << text.toStdString();
    EXPECT_FALSE(text.contains(dukaz::bez("Zaměstnanec 01"))) << text.toStdString();
}

// A 2009 batch exported into PDF with a file per employee: one file for each employee of the
// batch, named by the sheet's surname and the employee's number, holding his sheet alone; from
// the employee's list, the one file of that employee.
TEST_F(SestavEldpViewTest, ABatchIsExportedIntoAPdfFilePerEmployee)
{
    registrovatDavky();
    m_okno.rozdeleni = 1;
    const QDir slozka(exportovatDavku(CUiVSestavView::kCmdExportPdf));
    const QStringList soubory = slozka.entryList({QStringLiteral("*.PDF")}, QDir::Files);
    ASSERT_EQ(soubory.size(), 2) << soubory.join(u'|').toStdString();
    for (int n = 1; n <= 2; ++n) {
        const QString konec = QStringLiteral("-Zaměstnanec_%1.%2.PDF")
                                  .arg(n, 2, 10, QLatin1Char('0'))
                                  .arg(m_ids[n - 1]);
        const auto soubor = std::find_if(soubory.begin(), soubory.end(),
                                         [&](const QString& s) { return s.endsWith(konec); });
        ASSERT_NE(soubor, soubory.end()) << konec.toStdString();
        const QString cesta = slozka.filePath(*soubor);
        ASSERT_EQ(dukaz::pocetStranPdf(cesta), 1) << soubor->toStdString();
        const QString text = dukaz::textStrany(cesta, 1);
        EXPECT_TRUE(text.contains(RemoveDiakritika(jmeno(n).section(u' ', 0, 1))))
            << text.toStdString();
        EXPECT_FALSE(text.contains(RemoveDiakritika(jmeno(3 - n).section(u' ', 0, 1))))
            << text.toStdString();
    }
    for (const QString& s : soubory)
        ASSERT_TRUE(QFile::remove(slozka.filePath(s)));

    ukazat(CUiVSestavEldpView::kViewListky);
    exportovatDavku(CUiVSestavView::kCmdExportPdf);
    const QStringList jeho = slozka.entryList({QStringLiteral("*.PDF")}, QDir::Files);
    ASSERT_EQ(jeho.size(), 1) << jeho.join(u'|').toStdString();
    EXPECT_TRUE(jeho.front().endsWith(QStringLiteral("-Zaměstnanec_02.%1.PDF").arg(m_ids[1])))
        << jeho.front().toStdString();
}

TEST_F(SestavEldpViewTest, TheSheetViewMakesTheOpenEmployeesSheetsAnewAndPrintsThem)
{
    // The employee screen of employee 2; "Vytvoření" makes January and February 2010 (the
    // current period is March) from the computed months.
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(stroj.OpenPracovnik(m_ids[1]), 0);
    SestavHost host;
    host.viewId = CUiEldpListekView::kView2009;
    CUiEldpListekView listek(&host, CBoFormKontext(*m_stav));
    CUiEldpListekView::Sluzby sluzby;
    sluzby.data = &m_sestavy;
    sluzby.beh = [this] {
        return std::make_unique<CZulpasZdrojeSestav>(*m_stav, &m_sestavy, *m_stroj);
    };
    sluzby.pdf = m_slozka.file(QStringLiteral("listek.pdf"));
    listek.SetSluzby(sluzby);
    listek.resize(800, 400);
    listek.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&listek));
    // The March sheet of the run is shown before anything is made anew.
    listek.OnUpdate();
    const auto prijmeni = [&listek] {
        // The view's form stands at (30, -20): the surname 2 mm inside its box at row 300.
        for (const CAoSestPrvek& p : listek.Strany().Prvky())
            if (p.Kind() == -1 && p.X() == 65 && p.Y() == -335)
                return p.Text();
        return QString();
    };
    EXPECT_EQ(prijmeni(), QStringLiteral("Zaměstnanec 02"));
    const auto od = [&listek] {
        for (const CAoSestPrvek& p : listek.Strany().Prvky())
            if (p.Kind() == -3 && p.X() == 30 + 315 && p.Y() == -20 - 610)
                return p.Text();
        return QString();
    };
    EXPECT_EQ(od(), QStringLiteral("1.3."));
    ASSERT_TRUE(listek.OnCommand(CUiEldpListekView::kCmdVytvoreni));
    EXPECT_EQ(prijmeni(), QStringLiteral("Zaměstnanec 02"));
    // January to February now: the line starts on 1 January.
    EXPECT_EQ(od(), QStringLiteral("1.1."));
    // The other employee's rows are the run's still.
    std::vector<qint32> stranky;
    CDBSestavyReldp09(m_sestavy).ListReldp09Stranky(m_ids[0], m_sprava, stranky);
    EXPECT_EQ(stranky.size(), 1u);
    EXPECT_GE(listek.VelikostPosunu().width(), CUiEldpListekView::kMinSirka);
    listek.grab().save(QStringLiteral("CUiEldpListekViewTest.png"));
    // Paging down moves the sheet up.
    listek.setFocus();
    QTest::keyClick(listek.viewport(), Qt::Key_PageDown);
    EXPECT_GT(listek.verticalScrollBar()->value(), 0);

    ASSERT_TRUE(listek.OnCommand(CUiEldpListekView::kCmdPrint));
    EXPECT_EQ(listek.VytisknutoStran(), 1);
    const QString text = dukaz::textStrany(sluzby.pdf, 1);
    EXPECT_TRUE(text.contains(dukaz::bez("Zaměstnanec 02"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1.1."))) << text.toStdString();
    stroj.ClosePracovnik();
}

// On a desktop 800 pixels wide the sheet is drawn 35 % larger, and a narrow view scrolls over
// the enlarged width of the form (1975 enlarged, 2666). Run on such a screen by the test below.
TEST_F(SestavEldpViewTest, DISABLED_OnAnEightHundredPixelDesktopTheSheetIsEnlarged)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().width(), 800);
    SestavHost host;
    host.viewId = CUiEldpListekView::kView2009;
    CUiEldpListekView listek(&host, CBoFormKontext(*m_stav));
    CUiEldpListekView::Sluzby sluzby;
    sluzby.data = &m_sestavy;
    listek.SetSluzby(sluzby);
    listek.resize(300, 300);
    listek.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&listek));
    listek.OnUpdate();
    EXPECT_EQ(listek.VelikostPosunu().width(), 2666);
}

// The tests' screen is a laptop's: the test above runs in a program of its own whose screen is
// 800 pixels wide.
TEST(EldpListekPlocha, OnAnEightHundredPixelDesktopTheSheetIsEnlarged)
{
    TempFolder slozka;
    const QString konfigurace = slozka.file(QStringLiteral("screen.json"));
    QFile soubor(konfigurace);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(R"({"screens": [{"name": "maly", "x": 0, "y": 0, "width": 800, "height": 600,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    soubor.close();
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"),
                     QStringLiteral("offscreen:configfile=") + konfigurace);
    QProcess program;
    program.setProcessEnvironment(prostredi);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_also_run_disabled_tests"),
                   QStringLiteral("--gtest_filter=SestavEldpViewTest.DISABLED_"
                                  "OnAnEightHundredPixelDesktopTheSheetIsEnlarged")});
    ASSERT_TRUE(program.waitForFinished(120000));
    const QString vystup = QString::fromUtf8(program.readAll());
    EXPECT_EQ(program.exitCode(), 0) << vystup.toStdString();
    EXPECT_TRUE(vystup.contains(QStringLiteral("[  PASSED  ] 1 test"))) << vystup.toStdString();
}

} // namespace

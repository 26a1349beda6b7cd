// The report screen of the monthly overviews driven as the clerk drives it: rows marked with the
// mouse, the data created for the whole firm over the fifty employees of January to March 2010
// (tests/reports/DukazSestavy.h), previewed with Enter, printed into a PDF file, partly printed
// from the preview and exported to PDF, every file read back.

#include "views/CUiVSestavView.h"

#include "../reports/DukazSestavy.h"
#include "SestavHost.h"
#include "common/DatumInline.h"
#include "db/recordsets/CAoUzivSestRadek.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoStavMes.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTabulky.h"
#include "reports/CBoZdrojUzivSestavy.h"
#include "reports/stores/CDBSestavyUzivSest.h"
#include "support/ModalAnswers.h"
#include "support/TempFolder.h"
#include "support/UsazeniUdalosti.h"
#include "support/ZabitiPrikazu.h"
#include "ui/CUiTiskRangeDlg.h"
#include "ui/CZuPreviewView.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using namespace dukaz;

// The report ids of the screen: two monthly overviews over the fixture's two sources, one
// yearly report and a monthly one sorted by its group text.
constexpr quint16 kMesice = 181;   // "Výplatní lístky" (5335), data code 81
constexpr quint16 kSoucty = 180;   // "Přehled nemocenských dávek" (5336), data code 80
constexpr quint16 kRocni = 182;    // yearly category
constexpr quint16 kSkupina = 183;  // sorted by its group text "01.vyp"
constexpr quint16 kDesigner = 184; // a report of the external report designer

class SestavViewTest : public DukazSestavyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DukazSestavyTest::SetUp());
        registrovat(kMesice, kKodMesice, 10, 2, 5335, {});
        registrovat(kSoucty, kKodSoucty, 4, 2, 5336, {});
        registrovat(kRocni, kKodMesice, 10, 3, 5335, {});
        registrovat(kSkupina, kKodSoucty, 4, 2, 5335, QStringLiteral("01.vyp"));
        registrovat(kDesigner, kKodSoucty, 4, 7, 5336, {});
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetZmeneno(true);

        m_view = std::make_unique<CUiVSestavView>(&m_host, CBoFormKontext(*m_stav));
        m_host.view = m_view.get();
        CUiVSestavView::Sluzby sluzby;
        sluzby.beh = [this] {
            auto b = std::make_unique<CZulpasZdrojeSestav>(*m_stav, &m_sestavy, *m_stroj);
            b->SetTovarna(m_tovarna);
            b->SetPrubeh(&m_prubeh);
            return b;
        };
        // The printed list of each data code.
        sluzby.tovarna = [this](quint16, const CAoSestParam& param) -> std::unique_ptr<CBoSestava> {
            return std::make_unique<SestavaSeznam>(param.kod_data, m_sestavy, param);
        };
        sluzby.zapamatovat = [this](qint64 data) { m_zapamatovano.push_back(data); };
        sluzby.aktualniPracovnik = [this] { return m_aktualni; };
        sluzby.popisPracovnika = [this] { return m_popisAktualniho; };
        sluzby.data = &m_sestavy;
        sluzby.exportOkno = &m_okno;
        sluzby.zapisovace = &m_zapisovace;
        sluzby.tiskarna = [this](QPrinter& tiskarna) {
            tiskarna.setOutputFormat(QPrinter::PdfFormat);
            tiskarna.setOutputFileName(m_tisk);
            return true;
        };
        sluzby.ulozitSkryti = [this](quint16 kod, quint8 skryta) {
            m_data.SetSestavaFiltrZobr(1, 7, kod, skryta);
            return true;
        };
        m_view->SetSluzby(std::move(sluzby));
        m_view->resize(900, 300);
        m_view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
        m_view->OnInitialUpdate();
    }

    void TearDown() override
    {
        m_view.reset();
        DukazSestavyTest::TearDown();
    }

    void registrovat(quint16 kod, quint16 kodData, quint8 druh, quint8 skupina, int nazev,
                     const QString& trideni)
    {
        CDaoVestavenaSestava sestava;
        sestava.kod_data = kodData;
        sestava.druh = druh;
        sestava.skupina = skupina;
        sestava.nazevId = nazev;
        sestava.trideni = trideni;
        m_stav->AddTransRef();
        m_data.RegisterSestava(1, {7}, kod, sestava);
        m_stav->CommitTrans();
    }

    // Clicks the row of a report, with Ctrl to add it to the marked ones.
    void kliknout(quint16 kod, Qt::KeyboardModifiers klavesy = Qt::NoModifier)
    {
        const std::vector<quint16> kody = m_view->GetKodyRadku();
        const auto it = std::find(kody.begin(), kody.end(), kod);
        ASSERT_NE(it, kody.end()) << kod;
        QTreeWidgetItem* radek = m_view->topLevelItem(int(it - kody.begin()));
        const QRect misto = m_view->visualItemRect(radek);
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, klavesy, misto.center());
    }

    QString bunka(quint16 kod, int sloupec) const
    {
        const std::vector<quint16> kody = m_view->GetKodyRadku();
        const auto it = std::find(kody.begin(), kody.end(), kod);
        return it == kody.end() ? QString()
                                : m_view->topLevelItem(int(it - kody.begin()))->text(sloupec);
    }

    // What the view handed the document's record locator, in order.
    std::vector<qint64> m_zapamatovano;
    // The document's current employee and its name (none while 0).
    qint32 m_aktualni = 0;
    QString m_popisAktualniho;
    SestavHost m_host;
    std::unique_ptr<CUiVSestavView> m_view;
    ExportOkno m_okno;
    TempFolder m_slozka;
    CBoExportZapisovaceZakladni m_zapisovace{m_slozka.file(QStringLiteral("export"))};
    QString m_tisk = m_slozka.file(QStringLiteral("tisk.pdf"));
};

TEST_F(SestavViewTest, TheCategoryListsItsReportsInOrderAndHidesTheMarkedOnes)
{
    // Monthly overviews only: those without a group text by name (P before V), then the one
    // with its group text.
    EXPECT_EQ(m_view->GetKodyRadku(), (std::vector<quint16>{kSoucty, kMesice, kSkupina}));
    EXPECT_EQ(m_view->GetSkupina(), 2);
    EXPECT_EQ(m_view->headerItem()->text(2), QStringLiteral("Název sestavy"));
    EXPECT_EQ(bunka(kSoucty, 2), QStringLiteral("Přehled nemocenských dávek"));
    // Nothing created yet: no creation date.
    EXPECT_TRUE(bunka(kSoucty, 4).isEmpty());
    m_view->grab().save(QStringLiteral("CUiVSestavViewTest-list.png"));

    // Two rows marked and hidden: each turns by its own state and leaves the list.
    kliknout(kSkupina);
    kliknout(kMesice, Qt::ControlModifier);
    EXPECT_EQ(m_view->GetVybraneRadky().size(), 2u);
    EXPECT_FALSE(m_view->IsCommandChecked(CUiVSestavView::kCmdNezobrazovat));
    ASSERT_TRUE(m_view->OnCommand(CUiVSestavView::kCmdNezobrazovat));
    EXPECT_EQ(m_view->GetKodyRadku(), (std::vector<quint16>{kSoucty}));
    for (const quint16 kod : {kSkupina, kMesice})
        EXPECT_EQ(value(QStringLiteral("SELECT filtr_zobr FROM SESTAVY_ULST WHERE firma_id=1 AND "
                                       "uzivatel_id=7 AND kod_lst=%1")
                            .arg(kod))
                      .toInt(),
                  1)
            << kod;
    // Read again from the database, the hidden reports stay away.
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetZmeneno(true);
    m_view->OnUpdate();
    EXPECT_EQ(m_view->GetKodyRadku(), (std::vector<quint16>{kSoucty}));
}

// Two names of one form that differ only at their end. The name column (370 by default) takes
// the longer of them whole; a width the user set stays, and a cell too narrow for its name
// names it whole in the tooltip that the pointer resting on it asks for.
TEST_F(SestavViewTest, NamesThatDifferAtTheirEndAreShownWhole)
{
    constexpr quint16 kOrganizace = 185;
    constexpr quint16 kFormular = 186;
    const QString formular = QStringLiteral(
        "Přehled o výši pojistného a vyplacených dávkách; Organizace - Tisk údajů do formuláře");
    registrovat(kOrganizace, kKodSoucty, 4, 2, 9506, {});
    registrovat(kFormular, kKodSoucty, 4, 2, 9519, {});
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetZmeneno(true);
    m_view->OnUpdate();
    ASSERT_EQ(bunka(kFormular, 2), formular);
    EXPECT_GT(m_view->columnWidth(2), m_view->fontMetrics().horizontalAdvance(formular));

    m_host.sirky[2] = 300;
    m_view->DeleteAllColumns();
    m_view->OnUpdate();
    EXPECT_EQ(m_view->columnWidth(2), 300);
    const auto ukazat = [this](quint16 kod) {
        const std::vector<quint16> kody = m_view->GetKodyRadku();
        const auto it = std::find(kody.begin(), kody.end(), kod);
        EXPECT_NE(it, kody.end()) << kod;
        const QRect radek = m_view->visualItemRect(m_view->topLevelItem(int(it - kody.begin())));
        const QPoint bod(m_view->header()->sectionViewportPosition(2) + 150, radek.center().y());
        QTest::mouseMove(m_view->viewport(), bod);
        QHelpEvent dotaz(QEvent::ToolTip, bod, m_view->viewport()->mapToGlobal(bod));
        QCoreApplication::sendEvent(m_view->viewport(), &dotaz);
        return QToolTip::text();
    };
    // A short name that fits asks for no tooltip.
    EXPECT_TRUE(ukazat(kSoucty).isEmpty());
    EXPECT_EQ(ukazat(kFormular), formular);
}

TEST_F(SestavViewTest, TheDesignersReportsAreListedAndSaySoWhenPrinted)
{
    m_host.viewId = CUiVSestavView::kViewDesigner;
    m_view->OnUpdate();
    EXPECT_EQ(m_view->GetKodyRadku(), std::vector<quint16>{kDesigner});
    kliknout(kDesigner);
    QString text;
    ModalAnswers odpovedi;
    odpovedi.then([&text](QWidget* okno) {
        auto* box = qobject_cast<QMessageBox*>(okno);
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->accept();
    });
    QTest::keyClick(m_view.get(), Qt::Key_Return);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_TRUE(text.contains(QStringLiteral("externího návrháře"))) << text.toStdString();
}

// The external designer's reports are previewed one at a time: its view keeps one row marked,
// while the other categories still mark several.
TEST_F(SestavViewTest, TheDesignersViewMarksOneRowAtATime)
{
    registrovat(185, kKodSoucty, 4, 7, 5335, {});
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetZmeneno(true);
    m_host.viewId = CUiVSestavView::kViewDesigner;
    m_view->OnUpdate();
    ASSERT_EQ(m_view->GetKodyRadku().size(), 2u);
    kliknout(kDesigner);
    kliknout(185, Qt::ControlModifier);
    EXPECT_EQ(m_view->GetVybraneRadky().size(), 1u);

    m_host.viewId = 44146;
    m_view->OnUpdate();
    kliknout(kSoucty);
    kliknout(kMesice, Qt::ControlModifier);
    EXPECT_EQ(m_view->GetVybraneRadky().size(), 2u);
}

// The submenus of the creation commands: the period choice only for the forms and the yearly
// reports, the pay-out parts only while the firm pays in two parts, none of the pay-outs for
// the user queries, and the advances' submenu as its first command.
TEST_F(SestavViewTest, TheCreationSubmenusFollowTheViewAndThePayOutInParts)
{
    using V = CUiVSestavView;
    m_stav->GetKonfigZmeny().denvyplpred = 0;
    EXPECT_EQ(m_view->GetPodmenuState(V::kCmdVytvoritObdobi), 0);
    EXPECT_EQ(m_view->GetPodmenuState(V::kCmdVytvoritCast1), 0);
    EXPECT_EQ(m_view->GetPodmenuState(V::kCmdVytvoritCast2Auto), 0);
    kliknout(kSoucty);
    EXPECT_EQ(m_view->GetPodmenuState(V::kCmdVytvoritZalohy), 1);
    // A first pay day set: the firm pays in two parts.
    m_stav->GetKonfigZmeny().denvyplpred = 15;
    EXPECT_EQ(m_view->GetPodmenuState(V::kCmdVytvoritCast1), 1);
    EXPECT_EQ(m_view->GetPodmenuState(V::kCmdVytvoritCast2), 1);
    EXPECT_EQ(m_view->GetPodmenuState(V::kCmdExport), -1);

    m_host.viewId = V::kViewRocni;
    m_view->OnUpdate();
    EXPECT_EQ(m_view->GetPodmenuState(V::kCmdVytvoritObdobi), 1);
    EXPECT_EQ(m_view->GetPodmenuState(V::kCmdVytvoritPracovnikObdobi), 1);
    m_host.viewId = V::kViewFormulare;
    m_view->OnUpdate();
    EXPECT_EQ(m_view->GetPodmenuState(V::kCmdVytvoritObdobi), 1);
    EXPECT_EQ(m_view->GetPodmenuState(V::kCmdVytvoritPracovnikObdobi), 0);
    m_host.viewId = V::kViewDotazy;
    m_view->OnUpdate();
    EXPECT_EQ(m_view->GetPodmenuState(V::kCmdVytvoritCast1), 0);
    EXPECT_EQ(m_view->GetPodmenuState(V::kCmdVytvoritZalohyAuto), 0);
    // The user queries pay nothing out: the advances' submenu is greyed there too.
    EXPECT_EQ(m_view->GetPodmenuState(V::kCmdVytvoritZalohy), 0);
    m_stav->GetKonfigZmeny().denvyplpred = 0;
}

TEST_F(SestavViewTest, AReportWithoutDataIsRefusedWithItsMessage)
{
    kliknout(kSoucty);
    QString text;
    ModalAnswers odpovedi;
    odpovedi.then([&text](QWidget* okno) {
        auto* box = qobject_cast<QMessageBox*>(okno);
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->accept();
    });
    QTest::keyClick(m_view.get(), Qt::Key_Return);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(text, QStringLiteral("Pro sestavu nebyla vytvořena data"));
    EXPECT_EQ(m_view->GetVytisknuto(), 0);
}

// The automatic creations of the pay-out parts remember the row acted on, so that the rebuilt
// list selects it again; the run of the whole configuration (44255) remembers none.
TEST_F(SestavViewTest, TheAutomaticCreationsOfThePayoutPartsRememberTheRow)
{
    // Data code 81 in the high word, report 181 in the low one.
    constexpr qint64 kDataMesice = (qint64(81) << 16) | kMesice;
    for (const int prikaz :
         {CUiVSestavView::kCmdVytvoritZalohyAuto, CUiVSestavView::kCmdVytvoritCast1Auto,
          CUiVSestavView::kCmdVytvoritCast2Auto, CUiVSestavView::kCmdVytvoritAuto}) {
        SCOPED_TRACE(prikaz);
        m_zapamatovano.clear();
        kliknout(kMesice);
        ASSERT_EQ(m_view->GetCommandState(prikaz), 1);
        ASSERT_TRUE(m_view->OnCommand(prikaz));
        EXPECT_EQ(m_zapamatovano, prikaz == CUiVSestavView::kCmdVytvoritAuto
                                      ? std::vector<qint64>{}
                                      : std::vector<qint64>{kDataMesice});
    }
}

// A print whose file cannot be made (its folder is missing) prints nothing, and the clerk is
// told so instead of being left to think it went out.
TEST_F(SestavViewTest, APrintWhoseFileCannotBeMadeSaysSo)
{
    kliknout(kSoucty);
    ASSERT_TRUE(m_view->OnCommand(CUiVSestavView::kCmdVytvoritFirma));
    kliknout(kSoucty);
    m_tisk = m_slozka.file(QStringLiteral("chybi/tisk.pdf"));
    QString text;
    ModalAnswers odpovedi;
    odpovedi.then([&](QWidget* okno) {
        auto* box = qobject_cast<QMessageBox*>(okno);
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->accept();
    });
    ASSERT_TRUE(m_view->OnCommand(CUiVSestavView::kCmdTisk));
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(m_view->GetVytisknuto(), 0);
    EXPECT_FALSE(QFile::exists(m_tisk));
}

TEST_F(SestavViewTest, TheWholeFirmIsCreatedPreviewedPrintedAndExportedToPdf)
{
    kliknout(kSoucty);
    kliknout(kMesice, Qt::ControlModifier);
    // Several rows: the menu says "sestav".
    EXPECT_EQ(
        m_view->GetCommandText(CUiVSestavView::kCmdVytvorit, QStringLiteral("Vytvoření &sestavy")),
        QStringLiteral("Vytvoření &sestav"));
    EXPECT_EQ(m_view->GetCommandState(CUiVSestavView::kCmdVytvoritFirma), 1);
    ASSERT_TRUE(m_view->OnCommand(CUiVSestavView::kCmdVytvoritFirma));
    EXPECT_EQ(stav(kKodMesice), QStringLiteral("vytvoreno 1001-1003 2010"));
    EXPECT_EQ(stav(kKodSoucty), QStringLiteral("vytvoreno 1001-1002 2010"));
    // The rebuilt list shows the data's periods.
    EXPECT_EQ(bunka(kMesice, 5), QStringLiteral("1- 3/2010"));
    EXPECT_EQ(bunka(kSoucty, 5), QStringLiteral("1- 2/2010"));
    EXPECT_FALSE(bunka(kMesice, 4).isEmpty());

    // Enter previews both reports: 3 pages of sums and 8 of months (50 x 3 rows, 20 a page).
    kliknout(kSoucty);
    kliknout(kMesice, Qt::ControlModifier);
    int stran = 0;
    QString pocet;
    ModalAnswers nahled;
    nahled.then([&](QWidget* okno) {
        auto* preview = qobject_cast<CZuPreviewView*>(okno);
        ASSERT_NE(preview, nullptr);
        UsaditUdalosti();
        stran = preview->findChild<QPrintPreviewWidget*>()->pageCount();
        pocet = preview->GetPageCountText();
        preview->grab().save(QStringLiteral("CUiVSestavViewTest-preview.png"));
        preview->reject();
    });
    QTest::keyClick(m_view.get(), Qt::Key_Return);
    EXPECT_TRUE(nahled.allGiven());
    EXPECT_EQ(stran, 11);
    EXPECT_EQ(pocet, QStringLiteral(" z 11"));

    // Printed: every page into the printer's file.
    ASSERT_TRUE(m_view->OnCommand(CUiVSestavView::kCmdTisk));
    EXPECT_EQ(m_view->GetVytisknuto(), 11);
    ASSERT_EQ(pocetStranPdf(m_tisk), 11);
    EXPECT_TRUE(textStrany(m_tisk, 1).contains(bez("Zaměstnanec 01 Jan 2 40200")));
    EXPECT_TRUE(textStrany(m_tisk, 11).contains(QStringLiteral("Celkem 3402500")));

    // The partial print of the preview: pages 2, 5 to 7 typed into the range dialog.
    QFile::remove(m_tisk);
    ModalAnswers castecny;
    castecny
        .then([](QWidget* okno) {
            auto* preview = qobject_cast<CZuPreviewView*>(okno);
            ASSERT_NE(preview, nullptr);
            UsaditUdalosti();
            preview->GetPartialPrintAction()->trigger();
        })
        .then([](QWidget* okno) {
            auto* dialog = qobject_cast<CUiTiskRangeDlg*>(okno);
            ASSERT_NE(dialog, nullptr);
            QTest::mouseClick(dialog->VyberButton(), Qt::LeftButton);
            QTest::keyClicks(dialog->Edit(), QStringLiteral("2,5-7"));
            QTest::keyClick(dialog->Edit(), Qt::Key_Return);
        });
    QTest::keyClick(m_view.get(), Qt::Key_Return);
    EXPECT_TRUE(castecny.allGiven());
    ASSERT_EQ(pocetStranPdf(m_tisk), 4);
    // Page 2 of the job is the sums' second; page 5 the months' second (rows 21 to 40).
    EXPECT_TRUE(textStrany(m_tisk, 1).contains(bez("Zaměstnanec 21 Jan 2 44200")));
    EXPECT_TRUE(textStrany(m_tisk, 2).contains(bez("Zaměstnanec 07 Jan 3/2010 20700")));

    // PDF export of both rows, one file each, read back.
    ASSERT_TRUE(m_view->OnCommand(CUiVSestavView::kCmdExportPdf));
    ASSERT_EQ(m_okno.soubory.size(), 2) << m_okno.zpravy.join(u'|').toStdString();
    EXPECT_EQ(pocetStranPdf(m_okno.soubory[0]) + pocetStranPdf(m_okno.soubory[1]), 11);
    // Neither report has a text or spreadsheet export: both commands are greyed.
    EXPECT_EQ(m_view->GetCommandState(CUiVSestavView::kCmdExport), 0);
    EXPECT_EQ(m_view->GetCommandState(CUiVSestavView::kCmdExportXls), 0);
}

// "Vytvoření sestavy pro :" names the document's current employee in the menu, creates the data
// of that one employee, and the data say so: his name in brackets, once.
TEST_F(SestavViewTest, TheRunForTheCurrentEmployeeIsDescribedByHisName)
{
    m_aktualni = m_ids[4];
    m_popisAktualniho = QStringLiteral("Zaměstnanec 05 Jan");
    kliknout(kMesice);
    EXPECT_EQ(m_view->GetCommandState(CUiVSestavView::kCmdVytvoritPracovnik), 1);
    ASSERT_TRUE(m_view->OnCommand(CUiVSestavView::kCmdVytvoritPracovnik));
    EXPECT_EQ(stav(kKodMesice), QStringLiteral("vytvoreno 1001-1003 2010"));
    EXPECT_EQ(value(QStringLiteral("SELECT vytvor_txt FROM SESTAVY_UDATA WHERE firma_id=1 AND "
                                   "uzivatel_id=7 AND kod_data=%1")
                        .arg(kKodMesice))
                  .toString(),
              QStringLiteral("(Zaměstnanec 05 Jan)"));
    // The months of that employee alone: three rows.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ZSEST_PREHL_ZDRP WHERE kod_data=%1")
                        .arg(kKodMesice))
                  .toInt(),
              3);
}

// A user query created from the queries' screen reads the document's current employee for
// ":P" (its absolute value): the report holds that employee's row alone.
TEST_F(SestavViewTest, AUserQueryReadsTheCurrentEmployeeForItsPlaceholder)
{
    constexpr quint16 kDotaz = 185;
    CDaoVestavenaSestava sestava;
    sestava.nazevId = 6559;
    sestava.kod_data = kDotaz;
    sestava.druh = 1;
    sestava.skupina = 6;
    sestava.typ_lst = 4;
    m_stav->AddTransRef();
    m_data.RegisterSestava(1, {7}, kDotaz, sestava);
    m_data.SaveSestavaNastaveni(kDotaz, 0, 0, 0, false,
                                QStringLiteral("SELECT prijmeni, ppracovnik_id FROM PRAC WHERE "
                                               "firma_id = 1 AND ppracovnik_id = :P"),
                                QString(), false);
    m_stav->CommitTrans();
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetZmeneno(true);
    CBoZdrojUzivSestavy::Register(m_tovarna);
    m_host.viewId = CUiVSestavView::kViewDotazy;
    m_view->DeleteAllColumns();
    m_view->OnUpdate();

    m_aktualni = -m_ids[4];
    kliknout(kDotaz);
    ASSERT_EQ(m_view->GetCommandState(CUiVSestavView::kCmdVytvorit), 1);
    ASSERT_TRUE(m_view->OnCommand(CUiVSestavView::kCmdVytvorit));
    std::vector<CAoUzivSestRadek> radky;
    CDBSestavyUzivSest(m_sestavy).LoadUzivSest(kDotaz, -2147483647, 2147483647, -1, -1, 5, radky);
    ASSERT_EQ(radky.size(), 2u); // the heading and the employee's row
    EXPECT_EQ(radky[1].texty.value(1), QString::number(m_ids[4]));
}

// The user overviews' screen reaches each export driver of its marked rows: the text file and
// the printer port answer that the report has no writer of theirs, PDF writes a file;
// the spreadsheet takes only an overview sorted for it (code 8) and silently leaves the other
// marked one out. The data-warehouse export stays greyed (no warehouse on this data set).
TEST_F(SestavViewTest, EveryExportCommandReachesItsDriverAndLeavesOutRowsItCannotTake)
{
    constexpr quint16 kPrehled = 185;
    constexpr quint16 kTabulka = 186;
    registrovat(kPrehled, kKodSoucty, 4, 4, 5336, {});
    registrovat(kTabulka, kKodSoucty, 4, 4, 5335, {});
    sql(QStringLiteral("UPDATE SESTAVY_ULST SET tridit=8 WHERE kod_lst=%1").arg(kTabulka));
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetZmeneno(true);
    m_host.viewId = CUiVSestavView::kViewUzivatelske;
    m_view->OnInitialUpdate();
    kliknout(kPrehled);
    ASSERT_TRUE(m_view->OnCommand(CUiVSestavView::kCmdVytvoritFirma));
    ASSERT_EQ(stav(kKodSoucty), QStringLiteral("vytvoreno 1001-1002 2010"));

    const QString bezZapisovace = QStringLiteral("Sestava nemá v současnosti export implementován");
    // The XML driver has no writer for the report's codes either and ends without a word.
    for (const auto& [prikaz, zprava] : {std::pair{int(CUiVSestavView::kCmdExport), bezZapisovace},
                                         {int(CUiVSestavView::kCmdExportTiskarna), bezZapisovace},
                                         {int(CUiVSestavView::kCmdExportXml), QString()}}) {
        SCOPED_TRACE(prikaz);
        kliknout(kPrehled);
        ASSERT_EQ(m_view->GetCommandState(prikaz), 1);
        m_okno.zpravy.clear();
        ASSERT_TRUE(m_view->OnCommand(prikaz));
        EXPECT_EQ(m_okno.zpravy, zprava.isEmpty() ? QStringList() : QStringList{zprava});
        EXPECT_TRUE(m_okno.soubory.isEmpty());
    }
    EXPECT_EQ(m_view->GetCommandState(CUiVSestavView::kCmdExportDwh), 0);
    // The overview not sorted for the spreadsheet offers no spreadsheet export.
    EXPECT_EQ(m_view->GetCommandState(CUiVSestavView::kCmdExportXls), 0);

    kliknout(kTabulka);
    kliknout(kPrehled, Qt::ControlModifier);
    ASSERT_EQ(m_view->GetCommandState(CUiVSestavView::kCmdExportXls), 1);
    m_okno.zpravy.clear();
    ASSERT_TRUE(m_view->OnCommand(CUiVSestavView::kCmdExportXls));
    // Nothing is said of the overview the spreadsheet cannot take.
    EXPECT_EQ(m_okno.zpravy, QStringList());

    // The printer port takes the first marked report in the list's order ("Přehled …") only,
    // and says only what that one's export said.
    m_okno.zpravy.clear();
    ASSERT_TRUE(m_view->OnCommand(CUiVSestavView::kCmdExportTiskarna));
    EXPECT_EQ(m_okno.zpravy, QStringList{bezZapisovace});

    kliknout(kPrehled);
    m_okno.soubory.clear();
    ASSERT_TRUE(m_view->OnCommand(CUiVSestavView::kCmdExportPdf));
    ASSERT_EQ(m_okno.soubory.size(), 1) << m_okno.zpravy.join(u'|').toStdString();
    EXPECT_EQ(pocetStranPdf(m_okno.soubory[0]), 3);
}

// A text export of an accounting-type list of the current month warns that March 2010 is not
// closed. Once March's
// first settlement is dated 12 April 2010, the three pay-out exports count March as closed
// (before April) and export without the warning; the plain export still warns.
TEST_F(SestavViewTest, ThePayOutExportsCountTheMonthClosedByItsFirstSettlement)
{
    constexpr quint16 kUcetni = 187;
    registrovat(kUcetni, kKodSoucty, 1, 4, 5336, {});
    sql(QStringLiteral("UPDATE SESTAVY_LST SET typ_lst=1 WHERE kod_lst=%1").arg(kUcetni));
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetZmeneno(true);
    m_stav->GetKonfigZmeny().denvyplpred = 15;
    m_host.viewId = CUiVSestavView::kViewUzivatelske;
    m_view->OnInitialUpdate();
    kliknout(kUcetni);
    ASSERT_TRUE(m_view->OnCommand(CUiVSestavView::kCmdVytvoritFirma));
    const QString varovani = QStringLiteral("Export bude vytvořen za neuzavřené období");
    const auto varuje = [&](int prikaz) {
        kliknout(kUcetni);
        EXPECT_EQ(m_view->GetCommandState(prikaz), 1) << prikaz;
        m_okno.zpravy.clear();
        EXPECT_TRUE(m_view->OnCommand(prikaz));
        return m_okno.zpravy.contains(varovani);
    };
    using V = CUiVSestavView;
    const int vyplaty[] = {V::kCmdExportZalohy, V::kCmdExportCast1, V::kCmdExportCast2};
    EXPECT_TRUE(varuje(V::kCmdExport));
    for (const int prikaz : vyplaty)
        EXPECT_TRUE(varuje(prikaz)) << prikaz;

    // The first settlement of March, as the pay-out of its first part records it.
    m_stav->GetStavMes().UzavritMesic(false, 100, false, 1003, 1004, InitDatum(2010, 4, 12));
    ASSERT_TRUE(IsDatumEqual(m_stav->GetStavMesHodnoty(CAoObdobi(3, 2010)).vyuctpred,
                             InitDatum(2010, 4, 12)));
    EXPECT_TRUE(varuje(V::kCmdExport));
    for (const int prikaz : vyplaty)
        EXPECT_FALSE(varuje(prikaz)) << prikaz;
    m_stav->GetKonfigZmeny().denvyplpred = 0;
}

TEST(SestavExportPodpora, FollowsReportIdListTypeAndView)
{
    // Text export: payment orders, pay slips and the user-report list types.
    EXPECT_TRUE(CanExportTxt(12, 0, 0));
    EXPECT_TRUE(CanExportTxt(200, 4, 0));
    EXPECT_FALSE(CanExportTxt(200, 0, 0));
    EXPECT_TRUE(CanExportTxt(200, 0, CUiVSestavView::kViewMedia));
    // XML: report 84 only when a view asks; spreadsheet: the user view with sort flag 8.
    EXPECT_TRUE(CanExportXml(84, 0, CUiVSestavView::kViewFormulare));
    EXPECT_FALSE(CanExportXml(84, 0, 0));
    EXPECT_TRUE(CanExportXls(200, 0, 8, CUiVSestavView::kViewUzivatelske));
    EXPECT_FALSE(CanExportXls(200, 0, 8, CUiVSestavView::kViewMesicni));
}

// The commit before which the other program of the kill test is killed.
constexpr char kZabitCommit[] = "ZULPAS_TEST_SESTAVY_COMMIT";

// What the data set holds of both reports: the rows of each and the state and text of their
// data, as another run sees them.
QString obsahSestav(const QString& cesta)
{
    SideConnection spojeni(cesta);
    const auto hodnota = [&](const QString& dotaz) { return spojeni.value(dotaz).toString(); };
    const QString udata = QStringLiteral(
        "SELECT CASE WHEN vytvor_dat IS NULL THEN 'rozpracovano' ELSE 'vytvoreno ' || mesic_od || "
        "'-' || mesic_do || ' ' || rok END || ' ' || coalesce(vytvor_txt, '') FROM SESTAVY_UDATA "
        "WHERE firma_id=1 AND uzivatel_id=7 AND kod_data=%1");
    return QStringList{
        hodnota(QStringLiteral("SELECT count(*) FROM ZSEST_PREHL_ZDRP WHERE kod_data=%1")
                    .arg(kKodMesice)),
        hodnota(udata.arg(kKodMesice)),
        hodnota(QStringLiteral("SELECT count(*) FROM ZSEST_PREHL_SOCP WHERE kod_data=%1")
                    .arg(kKodSoucty)),
        hodnota(udata.arg(kKodSoucty))}
        .join(QStringLiteral(" | "));
}

} // namespace

// The other program of the kill test: the reports created for one employee, then created for
// the whole firm through the screen's command, killed before the commit the environment names.
// It prints its data set and what it held before the second creation; when nothing killed it,
// what it holds after.
TEST_F(SestavViewTest, DISABLED_TheWholeFirmsCreationKilledAtACommit)
{
    m_aktualni = m_ids[4];
    m_popisAktualniho = QStringLiteral("Zaměstnanec 05 Jan");
    kliknout(kSoucty);
    kliknout(kMesice, Qt::ControlModifier);
    ASSERT_TRUE(m_view->OnCommand(CUiVSestavView::kCmdVytvoritPracovnik));
    std::printf("DATA %s\nPRED %s\n", qUtf8Printable(m_path), qUtf8Printable(obsahSestav(m_path)));
    std::fflush(stdout);
    ZabitiPrikazu zabijeni;
    zabijeni.commit = qEnvironmentVariableIntValue(kZabitCommit);
    void* spojeni = m_data.GetDatabase().GetSqliteHandle();
    zabijeni.sledovat(spojeni);
    zabijeni.aktivni = true;
    kliknout(kSoucty);
    kliknout(kMesice, Qt::ControlModifier);
    ASSERT_TRUE(m_view->OnCommand(CUiVSestavView::kCmdVytvoritFirma));
    zabijeni.aktivni = false;
    zabijeni.prestat(spojeni);
    std::printf("PO %s\n", qUtf8Printable(obsahSestav(m_path)));
    std::fflush(stdout);
}

namespace {

// A creation of the reports for the whole firm killed at any of its commits leaves another
// run the data of the earlier creation whole (one employee's three months and one sum, created,
// with his name) or the new data whole (fifty employees' 150 months and 50 sums, created),
// never the earlier rows deleted, part of the new ones or the data in creation.
TEST(SestavyZabitiTest, ACreationKilledAtACommitLeavesTheEarlierDataOrTheNewWhole)
{
    QString nove;
    bool zabitPredKoncem = false;
    for (int commit = 1; commit <= 12 && nove.isEmpty(); ++commit) {
        SCOPED_TRACE(commit);
        QByteArray vystup;
        const bool zabit = SpustitZabijenyProgram(
            QStringLiteral("SestavViewTest.DISABLED_TheWholeFirmsCreationKilledAtACommit"),
            {{QString::fromLatin1(kZabitCommit), QString::number(commit)}}, &vystup);
        QString cesta;
        QString pred;
        for (const QByteArray& radek : vystup.split('\n')) {
            if (radek.startsWith("DATA "))
                cesta = QString::fromUtf8(radek.mid(5));
            else if (radek.startsWith("PRED "))
                pred = QString::fromUtf8(radek.mid(5));
            else if (radek.startsWith("PO "))
                nove = QString::fromUtf8(radek.mid(3));
        }
        ASSERT_FALSE(cesta.isEmpty()) << vystup.toStdString();
        ASSERT_EQ(pred, QStringLiteral("3 | vytvoreno 1001-1003 2010 (Zaměstnanec 05 Jan) | 1 | "
                                       "vytvoreno 1001-1002 2010 (Zaměstnanec 05 Jan)"));
        if (!zabit) {
            EXPECT_EQ(nove, QStringLiteral("150 | vytvoreno 1001-1003 2010  | 50 | "
                                           "vytvoreno 1001-1002 2010 "));
            break;
        }
        const QString po = obsahSestav(cesta);
        if (po == pred)
            zabitPredKoncem = true;
        else
            EXPECT_EQ(po, QStringLiteral("150 | vytvoreno 1001-1003 2010  | 50 | "
                                         "vytvoreno 1001-1002 2010 "));
        // The killed program left its folder behind.
        QDir(QFileInfo(cesta).absolutePath()).removeRecursively();
    }
    EXPECT_TRUE(zabitPredKoncem);
    EXPECT_FALSE(nove.isEmpty());
}

} // namespace

// The older premium overview made and printed from the report screen as the clerk does it: the
// data of March 2007, which the program computed, created for the whole firm with the screen's
// command, the report previewed with Enter and turned page by page (a screenshot of each), and
// exported to PDF, read back.
//
// By hand, 26 % of each office's bases: office A 20 000 -> 5 200 with the employee's 1 600,
// 6 800 in all; office B 30 000 -> 7 800 with 2 400, 10 200.

#include "../reports/ExportZaznam.h"
#include "../reports/SocialFixture.h"
#include "SestavHost.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoSestava.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/SestavyCssz.h"
#include "support/ModalAnswers.h"
#include "support/TempFolder.h"
#include "ui/CZuPreviewView.h"
#include "views/CUiVSestavView.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

// The report of the small organisation's overview in the monthly category.
constexpr quint16 kSocPojLst = 1;

// The screen runs here with the program's own data source, factory and file writers; only the host
// and the export window are test doubles. The database state and the payroll run come from the
// base fixture.
class SocPojObrazovkaTest : public SocialFixture
{
protected:
    // A fatal failure in the base set-up returns only from that function, so the wrapper ends this
    // one too, before m_stav is used.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SocialFixture::SetUp());
        CDaoVestavenaSestava sestava;
        sestava.kod_data = CBoZdrojSocPoj::kKodData;
        sestava.druh = 1; // the period in use
        sestava.skupina = 2;
        sestava.nazevId = 5336;
        // The report's registration is written inside this transaction, and the commit comes
        // before the view is built.
        m_stav->AddTransRef();
        m_data.RegisterSestava(1, {7}, kSocPojLst, sestava);
        m_stav->CommitTrans();
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        RegisterSestavyCssz(m_tovarnaSestav, &m_sestavy);

        // View and host need each other: the view takes the host's address here, and the host gets
        // the view afterwards, so that ExecuteCommand can route commands back to OnCommand.
        m_view = std::make_unique<CUiVSestavView>(&m_host, CBoFormKontext(*m_stav));
        m_host.view = m_view.get();
        CUiVSestavView::Sluzby sluzby;
        // The function runs when the screen asks for it, not now: m_beh is dereferenced at that
        // moment, and each call gives the screen a data source of its own.
        sluzby.beh = [this] {
            return std::make_unique<CZulpasZdrojeSestav>(*m_stav, &m_sestavy, *m_beh);
        };
        sluzby.tovarna = [this](quint16 kod, const CAoSestParam& param) {
            return m_tovarnaSestav.CreateSestava(kod, param);
        };
        sluzby.data = &m_sestavy;
        sluzby.exportOkno = &m_okno;
        sluzby.zapisovace = &m_zapisovace;
        m_view->SetSluzby(std::move(sluzby));
        m_view->resize(900, 300);
    }

    // The view goes first because its context and service functions refer to state of the base
    // fixture. Left to the destructor, it would outlive the base's TearDown.
    void TearDown() override
    {
        m_view.reset();
        SocialFixture::TearDown();
    }

    // The position of the code in GetKodyRadku is taken as the index of the top-level item. The
    // assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void kliknout(quint16 kod)
    {
        const std::vector<quint16> kody = m_view->GetKodyRadku();
        const auto it = std::find(kody.begin(), kody.end(), kod);
        ASSERT_NE(it, kody.end()) << kod;
        QTreeWidgetItem* radek = m_view->topLevelItem(int(it - kody.begin()));
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {},
                          m_view->visualItemRect(radek).center());
    }

    static void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev + QStringLiteral(".png")));
    }

    CBoSestavyTovarna m_tovarnaSestav{{}, {}};
    SestavHost m_host;
    std::unique_ptr<CUiVSestavView> m_view;
    dukaz::ExportOkno m_okno;
    // Must stay declared before m_zapisovace, whose initialiser takes a path from this folder.
    TempFolder m_slozka;
    CBoExportZapisovaceZakladni m_zapisovace{m_slozka.file(QStringLiteral("export"))};
};

} // namespace

TEST_F(SocPojObrazovkaTest, TheOverviewIsCreatedPreviewedPageByPageAndExported)
{
    mesic(3, 2007);
    pojistenec({"Novák", "8001011234", 20000, kSocialSpravaA});
    pojistenec({"Dvořák", "7512310019", 30000, kSocialSpravaB});
    m_view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
    m_view->OnInitialUpdate();

    ASSERT_NO_FATAL_FAILURE(kliknout(kSocPojLst));
    ASSERT_TRUE(m_view->OnCommand(CUiVSestavView::kCmdVytvoritFirma));

    // Enter previews the report: a page for each office, turned with the next-page button.
    ASSERT_NO_FATAL_FAILURE(kliknout(kSocPojLst));
    // Both counters live outside the handler so that they can be checked once the preview has
    // closed; they stay 0 if the handler never gets that far.
    int stran = 0;
    int nafoceno = 0;
    // The answer is queued before Enter is pressed, because the modal preview holds up the test's
    // own code until it closes.
    ModalAnswers nahled(20000);
    nahled.then([&](QWidget* okno) {
        auto* preview = qobject_cast<CZuPreviewView*>(okno);
        ASSERT_NE(preview, nullptr);
        preview->resize(900, 1100);
        auto* strany = preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(strany, nullptr);
        // The preview lays out its pages through the event loop, so the count may still be 0 here.
        // The wait lasts at most 300 x 10 ms, about 3 seconds.
        for (int i = 0; i < 300 && strany->pageCount() == 0; ++i)
            QTest::qWait(10);
        stran = strany->pageCount();
        QToolButton* dalsi = nullptr;
        // The button is recognised by the exact English text of its action; with another text
        // dalsi stays null and the assertion below stops the handler.
        for (QToolButton* tlacitko : preview->findChildren<QToolButton*>())
            if (tlacitko->defaultAction() &&
                tlacitko->defaultAction()->text() == QLatin1String("Next page"))
                dalsi = tlacitko;
        ASSERT_NE(dalsi, nullptr);
        // Each round waits for page n, takes its picture and then turns. With two pages the second
        // click comes after the last picture, and no third page is awaited.
        for (int n = 1; n <= stran; ++n) {
            for (int i = 0; i < 200 && strany->currentPage() != n; ++i)
                QTest::qWait(10);
            EXPECT_EQ(strany->currentPage(), n);
            snimek(preview, QStringLiteral("socialni-prehled-obrazovka-strana-%1").arg(n));
            ++nafoceno;
            QTest::mouseClick(dalsi, Qt::LeftButton);
        }
        // Closes the preview, so that the key press which opened it can return.
        preview->reject();
    });
    QTest::keyClick(m_view.get(), Qt::Key_Return);
    EXPECT_TRUE(nahled.allGiven());
    EXPECT_EQ(stran, 2);
    EXPECT_EQ(nafoceno, 2);

    // Exported to PDF: the edition, the form number and each office's premiums.
    ASSERT_NO_FATAL_FAILURE(kliknout(kSocPojLst));
    ASSERT_TRUE(m_view->OnCommand(CUiVSestavView::kCmdExportPdf));
    ASSERT_EQ(m_okno.soubory.size(), 1) << m_okno.zpravy.join(u'|').toStdString();
    const QString soubor = m_okno.soubory[0];
    // One page for each office: merged offices would give a single page with 6 800 + 10 200 = 17
    // 000. The count is asserted before pages 1 and 2 are read.
    ASSERT_EQ(dukaz::pocetStranPdf(soubor), 2);
    const QString a = dukaz::textStrany(soubor, 1);
    EXPECT_TRUE(a.contains(dukaz::bez("ČSSZ - 89 451 1"))) << a.toStdString();
    EXPECT_TRUE(a.contains(QStringLiteral("II/97")));
    EXPECT_TRUE(a.contains(QStringLiteral("5 200")));
    EXPECT_TRUE(a.contains(QStringLiteral("6 800")));
    const QString b = dukaz::textStrany(soubor, 2);
    EXPECT_TRUE(b.contains(QStringLiteral("7 800")));
    EXPECT_TRUE(b.contains(QStringLiteral("10 200")));
}

// The pay slip in the running program: Adam Absolon of the firm of three with the monthly
// salary of 20 000 typed into the wage list (January 2010), the slip shown from its menu
// command, printed, previewed, paged, and given a new item by its code, as the clerk does it.

#include "UrednikTest.h"
#include "app/CUiAppStav.h"
#include "app/CUiSeznamyStavDoc.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Main.h"
#include "app/CZulpasVyplListFont.h"
#include "common/CBoSrazkaS.h"
#include "common/Transliterace.h"
#include "forms/CUiKSrazkaPsh.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/SettingsStore.h"
#include "reports/CAoSestPrvek.h"
#include "support/OtevreneOdkazy.h"
#include "support/SlozkaNapovedy.h"
#include "support/TempFolder.h"
#include "ui/CZuPreviewView.h"
#include "views/CUiSeznamyView.h"
#include "views/CUiSlozInsDlg.h"
#include "views/CUiVyplListekView.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace vyplatni_listek {

using namespace urednik;

// What a command-line tool of the PDF reader prints for the file.
QString pdfNastroj(const QString& nastroj, const QStringList& argumenty)
{
    QProcess p;
    p.start(nastroj, argumenty);
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The net wage of January 2010 by hand: insurance 6.5 % and 4.5 % of 20 000 = 1 300 and 900;
// the tax base 20 000 + 25 % + 9 % = 26 800, tax 15 % = 4 020 less the taxpayer's relief
// 2 070 = 1 950; net 20 000 - 1 300 - 900 - 1 950 = 15 850.
const QString kCista = QStringLiteral("15 850");
// The amount field of the advance's sheet.
constexpr int kIdZaloha = 4175;

class VyplatniListekTest : public UrednikTest
{
protected:
    void SetUp() override
    {
        UrednikTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
        ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), CUiVyplListekView::kView));
        ASSERT_NE(listek(), nullptr);
    }

    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    CUiVyplListekView* listek() const
    {
        return dynamic_cast<CUiVyplListekView*>(okno()->GetViewWidget());
    }

    // The texts drawn on the slip.
    QStringList texty() const
    {
        QStringList vysledek;
        for (const CAoSestPrvek& p : listek()->Strana().Prvky())
            if (!p.Text().isEmpty())
                vysledek << p.Text();
        return vysledek;
    }

    // Insert on the slip: the code typed into the quick entry box and confirmed, then the
    // item's form handed to `formular`; true once the form was filled and every window closed.
    bool vlozitKodemNaListku(const QString& kod, const std::function<bool(QWidget*)>& formular)
    {
        bool kodZadan = false;
        bool hotovo = false;
        m_ruce->odpoved = [&](QWidget* modalni) {
            if (auto* vlozit = dynamic_cast<CUiSlozInsDlg*>(modalni); vlozit && !kodZadan) {
                kodZadan = true;
                psat(vlozit, CUiSlozInsDlg::kIdText, kod);
                m_ruce->stisknout(tlacitko(vlozit, 1));
                return true;
            }
            if (kodZadan && !hotovo && formular(modalni)) {
                hotovo = true;
                return true;
            }
            return false;
        };
        m_ruce->zpravy.clear();
        QApplication::setActiveWindow(okno());
        listek()->setFocus();
        QTest::keyClick(listek(), Qt::Key_Insert);
        vyckat([&] { return hotovo && !QApplication::activeModalWidget(); }, 15000);
        m_ruce->odpoved = nullptr;
        return hotovo;
    }

    // The entries of the main menu bar that are enabled.
    int povolenaMenu() const
    {
        int povolenych = 0;
        for (QAction* menu : okno()->menuBar()->actions())
            povolenych += menu->isEnabled() ? 1 : 0;
        return povolenych;
    }
};

// The print button prints the slip without asking for a printer: one portrait page with the
// employee's name and the net wage.
TEST_F(VyplatniListekTest, ThePrintButtonPrintsOnePortraitPage)
{
    ASSERT_TRUE(texty().contains(kCista)) << texty().join(u'|').toStdString();
    TempFolder slozka;
    const QString cesta = slozka.file(QStringLiteral("listek.pdf"));
    listek()->SetTiskDoSouboru(cesta);
    ASSERT_NO_FATAL_FAILURE(zvolit(57607));
    vyckat([&] { return QFile::exists(cesta) && !QApplication::activeModalWidget(); });
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(listek()->VytisknutoStran(), 1);

    const QString info = pdfNastroj(QStringLiteral("pdfinfo"), {cesta});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    const QRegularExpressionMatch rozmer =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(info);
    ASSERT_TRUE(rozmer.hasMatch()) << info.toStdString();
    EXPECT_LT(rozmer.captured(1).toDouble(), rozmer.captured(2).toDouble());

    const QString text =
        RemoveDiakritika(pdfNastroj(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-layout"), cesta, QStringLiteral("-")}))
            .simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Absolon"))) << text.toStdString();
    EXPECT_TRUE(text.contains(kCista)) << text.toStdString();
}

// The preview shows the one page; while it is open the main menu is greyed, and closing it
// gives the menu back.
TEST_F(VyplatniListekTest, ThePreviewLocksTheMenuUntilItCloses)
{
    const int povolenaPred = povolenaMenu();
    ASSERT_GT(povolenaPred, 0);
    int stran = -1;
    int povolenaBehem = -1;
    m_ruce->odpoved = [&](QWidget* modalni) {
        auto* nahled = dynamic_cast<CZuPreviewView*>(modalni);
        if (!nahled || stran >= 0)
            return false;
        auto* strany = nahled->findChild<QPrintPreviewWidget*>();
        if (!strany || strany->pageCount() == 0)
            return true;
        stran = strany->pageCount();
        povolenaBehem = povolenaMenu();
        snimek(nahled, QStringLiteral("vyplatni-listek-nahled"));
        m_ruce->pozdeji([nahled] { nahled->reject(); });
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(zvolit(57609));
    vyckat([&] { return stran >= 0 && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(stran, 1);
    EXPECT_EQ(povolenaBehem, 0);
    EXPECT_EQ(povolenaMenu(), povolenaPred);
}

// Insert on the slip asks for the code: the advance 4000 ("Záloha [Kč]") opens its item sheet,
// and 5 000 typed and confirmed is stored in the employee's month (it is paid, and shown on
// the slip, by the pay-out of advances).
TEST_F(VyplatniListekTest, InsertTypesACodeIntoTheItemFormOfTheSlip)
{
    ASSERT_TRUE(stroj().GetPracMes()->m_zalohy.empty());
    EXPECT_TRUE(vlozitKodemNaListku(QStringLiteral("4000"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKSrazkaPsh*>(w))
            return false;
        psat(w, kIdZaloha, QStringLiteral("5000"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    // The sheet stored the advance as typed, 5 000.00 in hundredths.
    const CBoPracMes* mesic = stroj().GetPracMes();
    ASSERT_EQ(mesic->m_zalohy.size(), 1u);
    EXPECT_EQ(mesic->m_zalohy.front().kod, 4000);
    EXPECT_EQ(mesic->m_zalohy.front().pocjed, 500000);
    snimek(listek(), QStringLiteral("vyplatni-listek-zaloha"));
}

// Page down on the slip moves the slip of the second pane too; page up brings both back.
TEST_F(VyplatniListekTest, PageDownMovesTheSlipOfTheSecondPane)
{
    okno()->resize(900, 420);
    auto* druhy = new CUiVyplListekView(nullptr, nullptr, kontext());
    okno()->SetSecondPane(druhy);
    vyckat([&] { return druhy->isVisible() && druhy->verticalScrollBar()->maximum() > 0; });
    CUiVyplListekView* prvni = listek();
    vyckat([&] { return prvni->verticalScrollBar()->maximum() > 0; });
    ASSERT_GT(prvni->verticalScrollBar()->maximum(), 0);
    ASSERT_GT(druhy->verticalScrollBar()->maximum(), 0);
    QApplication::setActiveWindow(okno());
    prvni->setFocus();
    QTest::keyClick(prvni, Qt::Key_PageDown);
    EXPECT_GT(prvni->verticalScrollBar()->value(), 0);
    EXPECT_GT(druhy->verticalScrollBar()->value(), 0);
    snimek(okno(), QStringLiteral("vyplatni-listek-dva"));
    QTest::keyClick(prvni, Qt::Key_PageUp);
    EXPECT_EQ(prvni->verticalScrollBar()->value(), 0);
    EXPECT_EQ(druhy->verticalScrollBar()->value(), 0);
}

// The face chosen in the menu is the user's "VyplListFont" setting and the slip's screen face:
// "Font A&rial (2)" is face 4, whose 10 points keep the same size in 0.1 mm on every screen,
// so the line height changes with it.
TEST_F(VyplatniListekTest, TheFontMenuStoresTheFaceOfTheSlip)
{
    constexpr int kDejaVu2 = CZulpasVyplListFont::kPrvniPrikaz + 3;
    ASSERT_EQ(okno()->FindAction(kDejaVu2)->text(), QStringLiteral("Font D&ejaVu Sans (2)"));
    const int vyskaPred = listek()->VyskaRadku();
    ASSERT_NO_FATAL_FAILURE(zvolit(kDejaVu2));
    vyckat([&] { return listek()->VolbaFontu() == 4; });
    EXPECT_EQ(listek()->VolbaFontu(), 4);
    EXPECT_NE(listek()->VyskaRadku(), vyskaPred);
    const QString klic = CZulpas40Doc::GetProfileKey() + QStringLiteral("\\Settings");
    EXPECT_EQ(platform::SettingsStore(platform::SettingsScope::User)
                  .readDword(klic, QStringLiteral("VyplListFont"), 99),
              4u);
    okno()->UpdateCommandStates();
    EXPECT_TRUE(okno()->FindAction(kDejaVu2)->isChecked());
    EXPECT_FALSE(okno()->FindAction(CZulpasVyplListFont::kPrvniPrikaz)->isChecked());
    snimek(listek(), QStringLiteral("vyplatni-listek-arial"));
}

// F1 on the pay slip opens the help topic of its view, 44135 + 0x20000 = 175207; a topic
// without a page falls back to the main window's topic 131173, and without that to the default
// page. On the wage list, whose rows take no F1, the key reaches the main window, which opens
// the topic of the list's view, 44140 + 0x20000 = 175212.
TEST_F(VyplatniListekTest, F1OpensTheHelpTopicOfTheShownView)
{
    OtevreneOdkazy prohlizec;
    const struct
    {
        QStringList stranky;
        QString otevrena;
    } pripady[] = {
        {{"175207.html", "131173.html", "index.html"}, "175207.html"},
        {{"175212.html", "131173.html", "index.html"}, "131173.html"},
        {{"175212.html", "index.html"}, "index.html"},
    };
    QApplication::setActiveWindow(okno());
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.otevrena.toStdString());
        ASSERT_NO_FATAL_FAILURE(ZapsatStrankyNapovedy(m_folder.path(), p.stranky));
        prohlizec.odkazy.clear();
        listek()->setFocus();
        QTest::keyClick(listek(), Qt::Key_F1);
        EXPECT_EQ(prohlizec.soubory(), QStringList{p.otevrena});
    }

    ASSERT_NO_FATAL_FAILURE(ZapsatStrankyNapovedy(
        m_folder.path(), {"175207.html", "175212.html", "131173.html", "index.html"}));
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), CUiSeznamyView::kMzdy));
    auto* seznam = dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    prohlizec.odkazy.clear();
    seznam->setFocus();
    QTest::keyClick(seznam, Qt::Key_F1);
    EXPECT_EQ(prohlizec.soubory(), QStringList{"175212.html"});
}

} // namespace vyplatni_listek

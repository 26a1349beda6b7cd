// The pay-slip window on a month computed through the payroll engine: shown under the
// offscreen platform, it builds the slip of the open employee and draws it; the figures are
// read back from the drawn page.

#include "views/CUiVyplListekView.h"

#include "../forms/DovolOkna.h"
#include "SeznamyFixture.h"
#include "SeznamyTestStav.h"
#include "reports/CAoSestPrvek.h"
#include "support/ModalAnswers.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"
#include "views/CUiSlozInsDlg.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

class CUiVyplListekViewTest : public SeznamyFixture
{
protected:
    // The slip of the test's UI state, shown in its own active window.
    std::unique_ptr<CUiVyplListekView> otevrit(QSize velikost)
    {
        auto view = std::make_unique<CUiVyplListekView>(&m_stav, &m_stav,
                                                        CBoFormKontext(*SeznamyFixture::m_stav));
        view->resize(velikost);
        view->show();
        view->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
        view->setFocus();
        return view;
    }

    TestStav m_stav;

    static std::optional<CAoSestPrvek> prvek(const CAoSestStrana& strana, int kind,
                                             const QString& text)
    {
        for (const CAoSestPrvek& p : strana.Prvky())
            if (p.Kind() == kind && p.Text() == text)
                return p;
        return std::nullopt;
    }
};

// March 2009, 20 000 Kč: net 20 000 - 1 300 - 900 - (4 020 - 2 070) = 15 850, paid in cash.
TEST_F(CUiVyplListekViewTest, ShowsTheComputedMonthOfTheOpenEmployee)
{
    mesic(3, 2009, [](CBoMzdyStroj&) {
        // The slip shows the components by their abbreviations.
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetText(
            kPlat, QString(), QStringLiteral("Plat"), QStringLiteral("Plat"), QChar());
    });
    CUiVyplListekView view(nullptr, nullptr, CBoFormKontext(*SeznamyFixture::m_stav));
    view.resize(900, 500);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();

    const CAoSestStrana& strana = view.Strana();
    const int lh = view.VyskaRadku();
    ASSERT_GT(lh, 0);
    // The title line on row 1 names the slip and the month.
    const auto titul = prvek(strana, -1, QStringLiteral("Výplatní lístek"));
    ASSERT_TRUE(titul);
    EXPECT_EQ(titul->Y(), -lh);
    ASSERT_TRUE(prvek(strana, -2, QStringLiteral("Březen 2009")));
    // The relation block on the left: "Hlavní poměr", 40:00 a week and the wage item.
    ASSERT_TRUE(prvek(strana, -1, QStringLiteral("Hlavní poměr")));
    ASSERT_TRUE(prvek(strana, -2, QStringLiteral("40:00")));
    ASSERT_TRUE(prvek(strana, -1, QStringLiteral("Plat")));
    // The relation's base salary of 20 000 on its information line, row 5.
    const auto plat = prvek(strana, -1, QStringLiteral("Plat základ"));
    ASSERT_TRUE(plat);
    EXPECT_EQ(plat->Y(), -5 * lh);
    // The summary on the right half: gross and net on the first body row (row 4).
    bool hruba = false;
    for (const CAoSestPrvek& p : strana.Prvky())
        hruba =
            hruba || (p.Kind() == -2 && p.Text() == QStringLiteral("20 000") && p.Y() == -4 * lh);
    EXPECT_TRUE(hruba);
    const auto cista = prvek(strana, -2, QStringLiteral("15 850"));
    ASSERT_TRUE(cista);
    EXPECT_EQ(cista->Y(), -4 * lh);
    // The amount to pay out is the last line; its text right-aligned at 99 % of the width.
    const auto vyplata = prvek(strana, -1, QStringLiteral("Hotovost-Osobně"));
    ASSERT_TRUE(vyplata);
    int posledni = 0;
    for (const CAoSestPrvek& p : strana.Prvky())
        if (p.Kind() == -2 && p.Text() == QStringLiteral("15 850") && p.Y() == vyplata->Y())
            posledni = p.X();
    EXPECT_EQ(posledni, view.Radky().Sirka() * 99 / 100);
    EXPECT_LT(vyplata->Y(), -4 * lh);

    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    const QImage obraz = view.grab().toImage();
    EXPECT_TRUE(obraz.save(slozka + QStringLiteral("/zulpas-vyplatni-listek.png")));
    // Something dark was painted in the window.
    int tmavych = 0;
    for (int y = 0; y < obraz.height(); y += 2)
        for (int x = 0; x < obraz.width(); x += 2)
            tmavych += qGray(obraz.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(tmavych, 100);
}

// Printed from its window the slip is one page under the page header: the firm and the
// title, the period and the state of the month, a control print before its settlement, and
// the page number at the foot; the header stands above the slip's own lines.
TEST_F(CUiVyplListekViewTest, APrintedSlipHasThePageHeader)
{
    mesic(3, 2009, [](CBoMzdyStroj&) {});
    CUiVyplListekView view(nullptr, nullptr, CBoFormKontext(*SeznamyFixture::m_stav));
    view.resize(900, 500);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    TempFolder slozka;
    const QString cesta = slozka.filePath(QStringLiteral("listek.pdf"));
    view.SetTiskDoSouboru(cesta);
    ASSERT_TRUE(view.OnCommand(CUiVyplListekView::kCmdPrint));
    ASSERT_EQ(PdfPocetStran(cesta), 1);
    const QString text = PdfTextStrany(cesta, 1);
    for (const char* hledany : {"Za obdobi: Brezen 2009", "KONTROLNI TISK", "1/1"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(hledany))) << hledany << "\n"
                                                                 << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("KONTROLNI TISK")),
              text.indexOf(QStringLiteral("Hlavni pomer")))
        << text.toStdString();
}

// Without an open employee the window draws an empty slip: no lines and no frame.
TEST_F(CUiVyplListekViewTest, NoOpenEmployeeDrawsNothing)
{
    CUiVyplListekView view(nullptr, nullptr, CBoFormKontext(*SeznamyFixture::m_stav));
    view.resize(600, 400);
    view.OnUpdate();
    EXPECT_TRUE(view.Radky().Radky().empty());
    EXPECT_EQ(view.Strana().CountPrvky(-10), 0);
    EXPECT_EQ(view.Strana().CountPrvky(-1) + view.Strana().CountPrvky(-2), 0);
}

// A window too small for the slip still scrolls over 50 x 30 mm; the slip's lines make it
// taller: line count x line height.
TEST_F(CUiVyplListekViewTest, TheScrollAreaHasItsMinimumAndGrowsWithTheLines)
{
    {
        auto prazdny = otevrit(QSize(150, 100));
        EXPECT_TRUE(prazdny->Radky().Radky().empty());
        EXPECT_EQ(prazdny->VelikostPosunu(), QSize(500, 300));
        EXPECT_EQ(CUiVyplListekView::PosledniKlient(), prazdny->viewport()->size());
    }
    mesic(3, 2009);
    auto view = otevrit(QSize(150, 100));
    const int radku = int(view->Radky().Radky().size());
    // Title, employee, rule, the relation block, the summary and the payout: far more than
    // the seven lines of 4 mm that 30 mm hold.
    ASSERT_GT(radku, 7);
    EXPECT_EQ(view->VelikostPosunu(), QSize(500, radku * view->VyskaRadku()));
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
    // The class remembers the size the area was last worked out for.
    view->resize(170, 120);
    QCoreApplication::processEvents();
    EXPECT_EQ(CUiVyplListekView::PosledniKlient(), view->viewport()->size());
}

// The code typed after Insert goes to the document as the command of its component: a tax
// head with the view's relation is 50000 + code, without a relation 60000 + code. The tax and
// the relief lists keep a relation of 0; the other lists take the employee's first relation.
TEST_F(CUiVyplListekViewTest, TheTypedCodeBecomesTheCommandOfItsRelation)
{
    mesic(3, 2009);
    struct Pripad
    {
        int aktivni;
        qint16 parametr;
        const char* kod;
        std::vector<int> prikazy;
        // The message the code gets; none for a code that is inserted or for no code.
        const char* zprava = nullptr;
    };
    const Pripad pripady[] = {
        {CUiVyplListekView::kView, 0, "3016", {53016}},
        {CUiVyplListekView::kView, 1, "3016", {53016}},
        {44133, 0, "3016", {63016}},
        {44140, 0, "1000", {51000}},
        // Group 7 has no components: the code is said to be unknown; an empty text is
        // refused by the box, which stays open (then cancelled), and inserts nothing.
        {CUiVyplListekView::kView, 0, "7000", {}, "Neznámý kód složky: (7000)"},
        {CUiVyplListekView::kView, 0, "", {}, "Zadejte kód složky, kterou chcete vložit."},
        // Not a monthly list: the key does nothing.
        {44082, 0, "3016", {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::to_string(p.aktivni) + " " + p.kod);
        m_stav.view = p.aktivni;
        m_stav.pomer = p.parametr;
        m_stav.prikazy.clear();
        auto view = otevrit(QSize(400, 300));
        const QString kod = QString::fromLatin1(p.kod);
        bool dotaz = false;
        QString zprava;
        ModalAnswers odpovedi;
        odpovedi.then([&dotaz, kod](QWidget* okno) {
            if (!dynamic_cast<CUiSlozInsDlg*>(okno))
                return;
            dotaz = true;
            dovolPsat(okno, CUiSlozInsDlg::kIdText, kod);
            dovolKlik(okno, 1);
        });
        if (p.zprava)
            odpovedi.then([&zprava](QWidget* okno) {
                auto* box = qobject_cast<QMessageBox*>(okno);
                ASSERT_NE(box, nullptr);
                zprava = box->text();
                box->button(QMessageBox::Ok)->click();
            });
        if (kod.isEmpty())
            odpovedi.then([](QWidget* okno) {
                ASSERT_NE(dynamic_cast<CUiSlozInsDlg*>(okno), nullptr);
                dovolKlik(okno, 2);
            });
        QTest::keyClick(view.get(), Qt::Key_Insert);
        QCoreApplication::processEvents();
        EXPECT_EQ(dotaz, p.aktivni != 44082);
        EXPECT_EQ(zprava, p.zprava ? QString::fromUtf8(p.zprava) : QString());
        EXPECT_EQ(m_stav.prikazy, p.prikazy);
    }
}

// Ctrl+letter inserts the component the catalogue gives the letter, for the first 50 letters
// in the catalogue's order only. 51 letters: the 15 signs from "!" to "/", the 10 digits and
// the letters "a" to "z"; the 50th is "y", the 51st "z". Ctrl+Q stays the insert by code.
TEST_F(CUiVyplListekViewTest, HotKeysInsertTheFirstFiftyComponentsOfTheCatalogue)
{
    QString pismena;
    for (char16_t c = u'!'; c <= u'/'; ++c)
        pismena += QChar(c);
    for (char16_t c = u'0'; c <= u'9'; ++c)
        pismena += QChar(c);
    for (char16_t c = u'a'; c <= u'z'; ++c)
        pismena += QChar(c);
    ASSERT_EQ(pismena.size(), 51);
    mesic(3, 2009, [&pismena](CBoMzdyStroj&) {
        for (qsizetype i = 0; i < pismena.size(); ++i)
            CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetText(
                quint16(1200 + i), QString(), QStringLiteral("Složka"), QString(), pismena[i]);
    });
    auto view = otevrit(QSize(400, 300));
    EXPECT_EQ(view->GetShortcutCount(), 50);
    // "y" is the 50th letter (code 1200 + 49), "a" the 26th (code 1200 + 25).
    QTest::keyClick(view.get(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_stav.prikazy, std::vector<int>({51249, 51225}));
    bool dotaz = false;
    QTimer::singleShot(0, [&dotaz] {
        if (auto* okno = dynamic_cast<CUiSlozInsDlg*>(QApplication::activeModalWidget())) {
            dotaz = true;
            okno->reject();
        }
    });
    QTest::keyClick(view.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(dotaz);
}

// "M" and "m" give one key, Ctrl+M: it inserts the component of the first of them in the
// catalogue's order ("M"), rather than neither.
TEST_F(CUiVyplListekViewTest, AKeyOfTwoLettersInsertsTheFirstComponent)
{
    mesic(3, 2009, [](CBoMzdyStroj&) {
        CBoSlozkyStav& slozky = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        slozky.SetText(1301, QString(), QStringLiteral("Malá"), QString(), QChar(u'm'));
        slozky.SetText(1300, QString(), QStringLiteral("Velká"), QString(), QChar(u'M'));
    });
    auto view = otevrit(QSize(400, 300));
    QTest::keyClick(view.get(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(m_stav.prikazy, std::vector<int>({51300}));
}

// The keys of the employee screens that the slip does not serve itself go to the main
// window's command routing with their commands.
TEST_F(CUiVyplListekViewTest, TheKeysOfTheEmployeeScreensGiveTheirCommands)
{
    struct Klavesa
    {
        Qt::Key klavesa;
        Qt::KeyboardModifiers modifikatory;
        int prikaz;
    };
    const Klavesa klavesy[] = {
        {Qt::Key_F2, Qt::NoModifier, 44005},
        {Qt::Key_F9, Qt::NoModifier, 44012},
        {Qt::Key_F11, Qt::NoModifier, 44013},
        {Qt::Key_F12, Qt::NoModifier, 44014},
        {Qt::Key_P, Qt::ControlModifier, 44519},
        {Qt::Key_F10, Qt::ControlModifier, 44035},
        {Qt::Key_Right, Qt::AltModifier, 44032},
        {Qt::Key_PageDown, Qt::AltModifier, 44033},
        {Qt::Key_PageUp, Qt::ControlModifier, 44016},
        {Qt::Key_Tab, Qt::ControlModifier, 44441},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 44442},
    };
    auto view = otevrit(QSize(400, 300));
    for (const Klavesa& k : klavesy) {
        SCOPED_TRACE(k.prikaz);
        m_stav.hostPrikazy.clear();
        QTest::keyClick(view.get(), k.klavesa, k.modifikatory);
        EXPECT_EQ(m_stav.hostPrikazy, std::vector<int>({k.prikaz}));
    }
    // Page down is the slip's own: it goes nowhere else.
    m_stav.hostPrikazy.clear();
    QTest::keyClick(view.get(), Qt::Key_PageDown);
    EXPECT_TRUE(m_stav.hostPrikazy.empty());
}

} // namespace

#include "views/CUiPracPredvyber.h"

#include "forms/PracovFixture.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "views/CBoPracPredvyber.h"
#include "views/CUiPracFiltruj.h"
#include "views/CUiPracNegaceSel.h"
#include "views/CUiPracOsCisla.h"
#include "views/CUiPracTrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

CBoPracPredvyber::Hodnoty predvyberPrazdne()
{
    CBoPracPredvyber model{CBoPracPredvyber::Hodnoty()};
    model.Vymazat();
    return model.GetHodnoty();
}

// Answers every message box with its only button, keeping the texts.
class PredvyberZpravy
{
public:
    PredvyberZpravy()
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texty.append(box->text());
            box->button(QMessageBox::Ok)->click();
        });
        m_casovac.start();
    }
    QStringList texty;

private:
    QTimer m_casovac;
};

// The sheet over the firm "Pila" (its one department "Útvar1").
class PredvyberTest : public PracovTest
{
protected:
    std::unique_ptr<CUiPracPredvyber> otevrit(const CBoPracPredvyber::Hodnoty& hodnoty,
                                              bool po2008 = false)
    {
        auto sheet =
            std::make_unique<CUiPracPredvyber>(hodnoty, po2008, CBoFormKontext(casovyStav));
        sheet->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
        return sheet;
    }

    static QTabWidget* strany(QWidget* sheet) { return sheet->findChild<QTabWidget*>(); }

    static void naStranu(QWidget* sheet, int strana)
    {
        QTabBar* lista = strany(sheet)->tabBar();
        QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(strana).center());
    }

    template <class T> static T* prvek(QWidget* sheet, int id)
    {
        auto* p = qobject_cast<T*>(GetDlgItem(sheet, id));
        EXPECT_NE(p, nullptr) << id;
        return p;
    }

    static void vybrat(QWidget* sheet, int id, const QString& text)
    {
        auto* combo = prvek<QComboBox>(sheet, id);
        combo->setFocus();
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        // Home, then Down as many times as the item lies below the first.
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }

    void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }
};

} // namespace

// An empty filter shows no tab icon; "<Nezadáno>" as kind keeps page 1 without one, kind 0
// gives it the icon once the page is left.
TEST_F(PredvyberTest, OnlyAPageThatRestrictsShowsItsIcon)
{
    auto sheet = otevrit(predvyberPrazdne());
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Výběr pracovníků"));
    EXPECT_EQ(strany(sheet.get())->tabText(0), QStringLiteral("Kritéria výběru"));
    for (int strana = 0; strana < 4; ++strana)
        EXPECT_FALSE(sheet->HasTabIcon(strana)) << strana;

    vybrat(sheet.get(), CUiPracFiltruj::kIdDruh, platform::tr(6392));
    naStranu(sheet.get(), CUiPracPredvyber::kStranaTrideni);
    EXPECT_FALSE(sheet->HasTabIcon(CUiPracPredvyber::kStranaFiltr));

    naStranu(sheet.get(), CUiPracPredvyber::kStranaFiltr);
    vybrat(sheet.get(), CUiPracFiltruj::kIdDruh, platform::tr(11709));
    naStranu(sheet.get(), CUiPracPredvyber::kStranaTrideni);
    EXPECT_TRUE(sheet->HasTabIcon(CUiPracPredvyber::kStranaFiltr));
    EXPECT_EQ(sheet->GetHodnoty().druh, 0);
    snimek(sheet.get(), QStringLiteral("zulpas-predvyber.png"));
}

// "Žádný filtr" closes the sheet as confirmed with every criterion off (kind -1).
TEST_F(PredvyberTest, NoFilterClosesTheSheetWithAnEmptyFilter)
{
    CBoPracPredvyber::Hodnoty hodnoty = predvyberPrazdne();
    hodnoty.jmeno = QStringLiteral("Nov");
    hodnoty.druh = 3;
    hodnoty.utvar = utvar;
    hodnoty.tridit = 4;
    hodnoty.descending = 1;
    hodnoty.negVyber = CBoPracPredvyber::kNegJmeno;
    hodnoty.osCisla = QStringLiteral("12");
    auto sheet = otevrit(hodnoty);
    EXPECT_TRUE(sheet->HasTabIcon(CUiPracPredvyber::kStranaFiltr));
    EXPECT_TRUE(sheet->HasTabIcon(CUiPracPredvyber::kStranaOsCisla));
    EXPECT_TRUE(sheet->HasTabIcon(CUiPracPredvyber::kStranaNegace));
    EXPECT_EQ(prvek<QComboBox>(sheet.get(), CUiPracFiltruj::kIdUtvar)->currentText(),
              QStringLiteral("Útvar1"));
    QTest::mouseClick(prvek<QPushButton>(sheet.get(), CUiPracPredvyber::kIdZadnyFiltr),
                      Qt::LeftButton);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    const CBoPracPredvyber::Hodnoty& h = sheet->GetHodnoty();
    EXPECT_TRUE(h.jmeno.isEmpty());
    EXPECT_TRUE(h.osCisla.isEmpty());
    EXPECT_EQ(h.druh, -1);
    EXPECT_EQ(h.utvar, 0);
    EXPECT_EQ(h.tridit, 0);
    EXPECT_EQ(h.descending, 0);
    EXPECT_EQ(h.negVyber, 0u);
    EXPECT_EQ(h.prZacat1.GetStatus(), COleDateTime::null);
}

// Two personal numbers typed on page 3 on two lines appear on page 1 on one line, joined by a
// semicolon, and page 3 gets its icon.
TEST_F(PredvyberTest, PersonalNumbersOfPageThreeShowOnOneLineOnPageOne)
{
    auto sheet = otevrit(predvyberPrazdne());
    naStranu(sheet.get(), CUiPracPredvyber::kStranaOsCisla);
    auto* edit = prvek<QPlainTextEdit>(sheet.get(), CUiPracOsCisla::kIdOsCisla);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("45"));
    naStranu(sheet.get(), CUiPracPredvyber::kStranaFiltr);
    EXPECT_EQ(prvek<QLineEdit>(sheet.get(), CUiPracFiltruj::kIdOsCisla)->text(),
              QStringLiteral("12;45"));
    EXPECT_TRUE(sheet->HasTabIcon(CUiPracPredvyber::kStranaOsCisla));
    EXPECT_TRUE(sheet->HasTabIcon(CUiPracPredvyber::kStranaFiltr));
    QTest::mouseClick(prvek<QPushButton>(sheet.get(), 1), Qt::LeftButton);
    ASSERT_EQ(sheet->result(), QDialog::Accepted);
    // Page 1 left the list as page 3 wrote it: its one-line copy was not edited.
    EXPECT_EQ(sheet->GetHodnoty().osCisla, QStringLiteral("12\r\n45"));
}

// A processed year 2008 lists the kinds 11709 to 11731 with 11749 (40); 2009 lists 11823 to
// 11846 with 11863 (40); each after "<Nezadáno>" (-1).
TEST_F(PredvyberTest, TheKindsOfActivityFollowTheYear)
{
    const struct
    {
        bool po2008;
        int pocet;
        int prvni;
        int posledni;
    } pripady[] = {{false, 1 + 10 + 1 + 13, 11709, 11731}, {true, 1 + 24 + 1, 11823, 11863}};
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.po2008);
        auto sheet = otevrit(predvyberPrazdne(), pripad.po2008);
        auto* druh = prvek<QComboBox>(sheet.get(), CUiPracFiltruj::kIdDruh);
        ASSERT_EQ(druh->count(), pripad.pocet);
        EXPECT_EQ(druh->itemText(0), platform::tr(6392));
        EXPECT_EQ(druh->itemText(1), platform::tr(pripad.prvni));
        EXPECT_EQ(druh->itemText(pripad.pocet - 1), platform::tr(pripad.posledni));
        EXPECT_EQ(druh->findText(platform::tr(pripad.po2008 ? 11863 : 11749)) > 0, true);
    }
}

// The reversed criteria: "Útvar" and "Zdroj" ticked give 0x002 | 0x400.
TEST_F(PredvyberTest, TheTickedBoxesMakeTheNegationWord)
{
    auto sheet = otevrit(predvyberPrazdne());
    naStranu(sheet.get(), CUiPracPredvyber::kStranaNegace);
    // A click on the box itself, at its left edge.
    for (const int id : {5115, 5116}) {
        auto* box = prvek<QCheckBox>(sheet.get(), id);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    EXPECT_EQ(sheet->GetNegace(), 0x402u);
    QTest::mouseClick(prvek<QPushButton>(sheet.get(), 1), Qt::LeftButton);
    ASSERT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(sheet->GetHodnoty().negVyber, 0x402u);
}

// A birth number is shaped as it is typed and stored without its slash; the beginning of one
// is a criterion too (the selection matches birth numbers that start with it).
TEST_F(PredvyberTest, TheBirthNumberIsShapedAndStoredWithoutItsSlash)
{
    auto sheet = otevrit(predvyberPrazdne());
    auto* rc = prvek<QLineEdit>(sheet.get(), CUiPracFiltruj::kIdRCislo);
    rc->setFocus();
    QTest::keyClicks(rc, QStringLiteral("8555120002"));
    EXPECT_EQ(rc->text(), QStringLiteral("855512/0002"));
    naStranu(sheet.get(), CUiPracPredvyber::kStranaTrideni);
    EXPECT_EQ(sheet->GetHodnoty().rCislo, QStringLiteral("8555120002"));

    naStranu(sheet.get(), CUiPracPredvyber::kStranaFiltr);
    EXPECT_EQ(rc->text(), QStringLiteral("855512/0002"));
    rc->setFocus();
    rc->selectAll();
    QTest::keyClick(rc, Qt::Key_Delete);
    EXPECT_EQ(rc->text(), QString());
    QTest::keyClicks(rc, QStringLiteral("8555"));
    naStranu(sheet.get(), CUiPracPredvyber::kStranaTrideni);
    EXPECT_EQ(sheet->GetHodnoty().rCislo, QStringLiteral("8555"));
    EXPECT_TRUE(sheet->HasTabIcon(CUiPracPredvyber::kStranaFiltr));
}

// Deleting a typed birth number with Backspace goes back over the slash like over any other
// character: six digits alone get no slash that would come back after every key.
TEST_F(PredvyberTest, BackspaceDeletesTheBirthNumberOverItsSlash)
{
    auto sheet = otevrit(predvyberPrazdne());
    auto* rc = prvek<QLineEdit>(sheet.get(), CUiPracFiltruj::kIdRCislo);
    rc->setFocus();
    QTest::keyClicks(rc, QStringLiteral("8555120002"));
    ASSERT_EQ(rc->text(), QStringLiteral("855512/0002"));
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(rc, Qt::Key_Backspace);
    EXPECT_EQ(rc->text(), QStringLiteral("855512/"));
    QTest::keyClick(rc, Qt::Key_Backspace);
    EXPECT_EQ(rc->text(), QStringLiteral("855512"));
    QTest::keyClick(rc, Qt::Key_Backspace);
    EXPECT_EQ(rc->text(), QStringLiteral("85551"));
    QTest::keyClicks(rc, QStringLiteral("27"));
    EXPECT_EQ(rc->text(), QStringLiteral("855512/7"));
    naStranu(sheet.get(), CUiPracPredvyber::kStranaTrideni);
    EXPECT_EQ(sheet->GetHodnoty().rCislo, QStringLiteral("8555127"));
}

// The shaping of typed text: digits only, at most ten, the slash after the sixth; the caret
// stays after the same digits; nothing but a slash is empty.
TEST(PracFiltrujRodneCisloTest, TypedTextIsShapedByTheMask)
{
    const struct
    {
        const char* text;
        int kurzor;
        const char* vysledek;
        int novyKurzor;
    } pripady[] = {
        {"8555120", 7, "855512/0", 8},
        {"855512/00021", 12, "855512/0002", 11},
        {"/", 1, "", 0},
        {"85a5", 4, "855", 3},
        {"855512/0002", 3, "855512/0002", 3},
        {"8555", 2, "8555", 2},
        {"855512", 6, "855512", 6},
    };
    for (const auto& p : pripady) {
        int kurzor = p.kurzor;
        EXPECT_EQ(CUiPracFiltruj::FormatRodneCislo(QString::fromUtf8(p.text), kurzor),
                  QString::fromUtf8(p.vysledek))
            << p.text;
        EXPECT_EQ(kurzor, p.novyKurzor) << p.text;
    }
}

/*
 * Drives the country dialog as a clerk would, with clicks and key events, and then reads the
 * stored rows back from the database. The fixture prepares a firm working in March 2010 and one
 * currency, so a new form needs only a name, a capital, a currency and the two figures. A test
 * sets the program state first, then builds and shows the dialog, confirms it, calls CommitData
 * and counts rows. The free helpers find the controls by their dialog ids. Refused input is
 * checked by the message text, the dialog staying open and the focus or colour of the field at
 * fault.
 */
#include "forms/CUiKZemeDlg.h"

#include "VychoziOdpovedi.h"
#include "common/CAoObdobi.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "forms/CBoKValutaWiz.h"
#include "payroll/core/CBoCasovyStav.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"
#include "ui/DlgItem.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <utility>

namespace {

// The arguments are month, then year. The queries below expect this month as the key 1003: 10 for
// the year, 03 for the month.
const CAoObdobi kZemeDlgBrezen(3, 2010);

// Gives null when the id is missing or belongs to another kind of control. Most callers use the
// result at once, so pass only ids of line edits.
QLineEdit* zemeDlgPole(QWidget* dlg, int id)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
}

// Types a text key by key, also letters that have no key code of their own.
void zemeDlgKlavesy(QWidget* widget, const QString& text)
{
    // The field takes the character from the event's text, so the key code does not matter. The
    // keys go in at the cursor and replace nothing unless text is selected.
    for (QChar znak : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(znak), Qt::NoModifier);
}

// Replaces the text of a field as a user does: click into it, select all, type.
void zemeDlgPsat(QWidget* dlg, int id, const QString& text)
{
    QLineEdit* pole = zemeDlgPole(dlg, id);
    // A fatal assertion leaves only this helper, and the test goes on. A caller that must stop
    // here wraps the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(pole, nullptr);
    QTest::mouseClick(pole, Qt::LeftButton);
    pole->selectAll();
    // Deleting first clears the field even when the new text is empty; typing alone would then
    // leave the old value.
    QTest::keyClick(pole, Qt::Key_Delete);
    zemeDlgKlavesy(pole, text);
}

// The click is handled before this returns, so a modal message box opened by the button blocks
// here. Whatever answers the box has to be set up before the call.
void zemeDlgKlik(QWidget* dlg, int id)
{
    auto* tlacitko = qobject_cast<QPushButton*>(GetDlgItem(dlg, id));
    ASSERT_NE(tlacitko, nullptr);
    QTest::mouseClick(tlacitko, Qt::LeftButton);
}

// Germany, its capital and the euro typed and chosen in the form.
void zemeDlgNemecko(QWidget* dlg)
{
    zemeDlgPsat(dlg, CUiKZemeDlg::kIdNazev, "Německo");
    zemeDlgPsat(dlg, CUiKZemeDlg::kIdMesto, "Berlín");
    auto* valuta = qobject_cast<QComboBox*>(GetDlgItem(dlg, CUiKZemeDlg::kIdValuta));
    ASSERT_NE(valuta, nullptr);
    // One Down moves from the empty choice to the first currency of the list, which is the euro as
    // long as the fixture's currency is the only one. The coefficient and the relation are left to
    // the caller.
    valuta->setFocus();
    QTest::keyClick(valuta, Qt::Key_Down);
}

// A data set whose open firm works in March 2010, with the euro at 25 crowns in March.
class ZemeDlgTest : public DataServicesTest
{
protected:
    // The month is set before the currency wizard is built and saved, so the rate belongs to
    // March. The euro is the first currency saved and gets number 1, which the tests rely on.
    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.SetFirma(kFirma, 0);
        CBoCasovyStav::ProgramovyStav()->GetObdobi() = kZemeDlgBrezen;
        CBoKValutaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.m_kod = "EUR";
        wiz.m_nazev = "euro";
        wiz.m_kurz = 25.0;
        ASSERT_EQ(wiz.Save(0), 0);
    }

    // Constructed together with the fixture, before SetUp runs; the firm and the month are filled
    // in there.
    StavProgramu casovyStav{&DataCelek(data)};
};

// The whole path of a new country: an empty form refused, the fields reached with Tab, the
// relation computed, then the rows of the country and of its month.
TEST_F(ZemeDlgTest, ACountryIsTypedItsRelationComputedAndStored)
{
    CUiKZemeDlg dlg(CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Země");
    EXPECT_EQ(zemeDlgPole(&dlg, CUiKZemeDlg::kIdKoeficient)->text(), "1");

    // An empty form is refused at its first required field, which the message names by its
    // label "Název země:".
    {
        // Has to exist before the click, because it answers the message box that would otherwise
        // block the test, and it keeps the texts for the comparison.
        VychoziOdpovedi odpovedi;
        zemeDlgKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        EXPECT_EQ(odpovedi.texty, QStringList{QStringLiteral("Údaj je nutné zadat: Název země")});
    }
    // The message box took the activation; the clerk's click brings the dialog back.
    QApplication::setActiveWindow(&dlg);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.IsRequiredColoured(CUiKZemeDlg::kIdNazev));

    QLineEdit* nazev = zemeDlgPole(&dlg, CUiKZemeDlg::kIdNazev);
    QTest::mouseClick(nazev, Qt::LeftButton);
    zemeDlgKlavesy(nazev, "Německo");
    // The following keys go to whatever widget has the focus, so this also checks the tab order
    // from name to capital to currency. It needs the dialog to be the active window, or there is
    // no focus widget.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    zemeDlgKlavesy(QApplication::focusWidget(), "Berlín");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* valuta = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKZemeDlg::kIdValuta));
    ASSERT_EQ(QApplication::focusWidget(), valuta);
    QTest::keyClick(valuta, Qt::Key_Down);
    EXPECT_EQ(valuta->currentText(), "EUR (euro)");
    // 1.25 divided by the rate 25 gives 0.05. The form reads and shows a decimal comma, while the
    // queries below use a point.
    zemeDlgPsat(&dlg, CUiKZemeDlg::kIdKoeficient, "1,25");
    zemeDlgKlik(&dlg, CUiKZemeDlg::kIdVypocet);
    EXPECT_EQ(zemeDlgPole(&dlg, CUiKZemeDlg::kIdRelace)->text(), "0,05");
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(dlg.grab().save(slozka + QStringLiteral("/zulpas-zeme.png")));

    zemeDlgKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    // The rows are counted only after CommitData has returned 0, its result for success.
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(Pocet("ZEME_PLATKOEF", "zzeme_cislo = 1 AND zeme_nazev = 'Německo' AND "
                                     "mesto_nazev = 'Berlín' AND valuta_cislo = 1"),
              1);
    EXPECT_EQ(Pocet("ZEME_PLATKOEF_MES", "zeme_cislo = 1 AND mesic = 1003 AND plat_koef = 1.25 "
                                         "AND plat_relace = 0.05"),
              1);
}

// The currency list is sorted by its text, not by the order the currencies were entered in:
// the dollar (number 2) and the Australian dollar (number 3) come around the euro (number 1),
// each with its own number, so the first one chosen by the keyboard is stored as number 3.
TEST_F(ZemeDlgTest, TheCurrencyListIsSortedByItsText)
{
    for (const auto& [kod, nazev] : {std::pair{"USD", "dolar"}, std::pair{"AUD", "dolar"}}) {
        CBoKValutaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.m_kod = QString::fromLatin1(kod);
        wiz.m_nazev = QString::fromLatin1(nazev);
        wiz.m_kurz = 20.0;
        ASSERT_EQ(wiz.Save(0), 0);
    }
    CUiKZemeDlg dlg(CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* valuta = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKZemeDlg::kIdValuta));
    ASSERT_NE(valuta, nullptr);
    QStringList texty;
    // Empty entries are skipped, so only the order of the named currencies is compared.
    for (int i = 0; i < valuta->count(); ++i)
        if (!valuta->itemText(i).isEmpty())
            texty << valuta->itemText(i);
    EXPECT_EQ(texty, (QStringList{"AUD (dolar)", "EUR (euro)", "USD (dolar)"}));

    QLineEdit* nazev = zemeDlgPole(&dlg, CUiKZemeDlg::kIdNazev);
    QTest::mouseClick(nazev, Qt::LeftButton);
    zemeDlgKlavesy(nazev, "Austrálie");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    zemeDlgKlavesy(QApplication::focusWidget(), "Canberra");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), valuta);
    // A single Down reaches AUD, the first in the sorted list. Storing the list position instead
    // of the currency's own number would not give the 3 expected below.
    QTest::keyClick(valuta, Qt::Key_Down);
    EXPECT_EQ(valuta->currentText(), "AUD (dolar)");
    zemeDlgKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(Pocet("ZEME_PLATKOEF", "zeme_nazev = 'Austrálie' AND valuta_cislo = 3"), 1);
}

TEST_F(ZemeDlgTest, WhileAPastMonthIsLookedAtANewCountryIsStoredForTheProcessedMonth)
{
    // The past month is selected before the dialog is built, so the dialog meets this state when
    // it chooses its month.
    CBoCasovyStav::ProgramovyStav()->SelectMinuleObdobi(CAoObdobi(1, 2010));
    CUiKZemeDlg dlg(CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(qobject_cast<QGroupBox*>(GetDlgItem(&dlg, CUiKZemeDlg::kIdObdobi))->title(),
              "Aktuální měsíc: Březen 2010");
    ASSERT_NO_FATAL_FAILURE(zemeDlgNemecko(&dlg));
    zemeDlgPsat(&dlg, CUiKZemeDlg::kIdKoeficient, "1,25");
    zemeDlgKlik(&dlg, CUiKZemeDlg::kIdVypocet);
    zemeDlgKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    // March's month key 1003, not January's 1001.
    EXPECT_EQ(Pocet("ZEME_PLATKOEF_MES", "zeme_cislo = 1 AND mesic = 1003 AND plat_koef = 1.25"),
              1);
    EXPECT_EQ(Pocet("ZEME_PLATKOEF_MES", "zeme_cislo = 1 AND mesic = 1001"), 0);
}

// The country has figures for February only, so opened for March it shows them as history and has
// no coefficient of its own.
TEST_F(ZemeDlgTest, AMonthWithoutFiguresIsRefusedWithTheCoefficientsMessage)
{
    {
        CBoKZemeWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.m_obdobi = CAoObdobi(2, 2010);
        wiz.m_nazev = "Německo";
        wiz.m_mesto = "Berlín";
        wiz.m_valuta = 1;
        wiz.m_koef = 1.2;
        // Consistent with the fixture's rate: 1.2 / 25 = 0.048.
        wiz.m_relace = 0.048;
        ASSERT_EQ(wiz.Save(0), 0);
    }
    // Opens the stored country number 1 for March, unlike the constructor without a number, which
    // starts a new country.
    CUiKZemeDlg dlg(1, kZemeDlgBrezen, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(zemeDlgPole(&dlg, CUiKZemeDlg::kIdNazev)->text(), "Německo");
    const QAbstractItemModel* historie =
        qobject_cast<QTableView*>(GetDlgItem(&dlg, CUiKZemeDlg::kIdHistorie))->model();
    ASSERT_EQ(historie->rowCount(), 1);
    EXPECT_EQ(historie->index(0, 0).data().toString(), "Únor 2010");
    EXPECT_EQ(historie->index(0, 1).data().toString(), "1,200000");

    // The coefficient 0 the month shows is refused with its message on the coefficient.
    zemeDlgPsat(&dlg, CUiKZemeDlg::kIdRelace, "1");
    QString text;
    // Queued before the click, because the click returns only when the box is closed; the timer
    // fires inside the box's own event loop. For the same reason the captured text outlives the
    // callback.
    QTimer::singleShot(0, [&text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    zemeDlgKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    EXPECT_EQ(text, "Koeficient musí být větší než 0!");
    EXPECT_TRUE(dlg.isVisible());
    // Asks the dialog for its own focus child, which is known even while the window is not active
    // after the message box.
    EXPECT_EQ(dlg.focusWidget(), zemeDlgPole(&dlg, CUiKZemeDlg::kIdKoeficient));
    // Only February's row is there, so the refused confirmation added none for March.
    EXPECT_EQ(Pocet("ZEME_PLATKOEF_MES"), 1);
}

TEST_F(ZemeDlgTest, BetweenClosingsANewCountryIsConfirmedWithItsFiguresOfOne)
{
    // Set before the dialog is built, so that it opens with the figures locked at 1 and the
    // computation disabled.
    casovyStav.SetMeziUzaverkami(true);
    CUiKZemeDlg dlg(CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    for (int id : {CUiKZemeDlg::kIdKoeficient, CUiKZemeDlg::kIdRelace}) {
        EXPECT_TRUE(zemeDlgPole(&dlg, id)->isReadOnly());
        EXPECT_EQ(zemeDlgPole(&dlg, id)->text(), "1");
    }
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKZemeDlg::kIdVypocet)->isEnabled());

    zemeDlgPsat(&dlg, CUiKZemeDlg::kIdNazev, "Rakousko");
    zemeDlgPsat(&dlg, CUiKZemeDlg::kIdMesto, "Vídeň");
    // Typing the capital left the focus in its field, so one Tab leads to the currency.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* valuta = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKZemeDlg::kIdValuta));
    ASSERT_EQ(QApplication::focusWidget(), valuta);
    QTest::keyClick(valuta, Qt::Key_Down);
    EXPECT_EQ(valuta->currentText(), "EUR (euro)");
    zemeDlgKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(Pocet("ZEME_PLATKOEF_MES", "zeme_cislo = 1 AND mesic = 1003 AND plat_koef = 1 AND "
                                         "plat_relace = 1"),
              1);
}

TEST_F(ZemeDlgTest, VypocetDividesByTheRateOfOnePieceOfAHundredQuoted)
{
    {
        CBoKValutaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.m_kod = "JPY";
        wiz.m_nazev = "jen";
        wiz.m_kurz = 400.0;
        wiz.m_jednotky = 2; // 400 crowns for 100 yen
        ASSERT_EQ(wiz.Save(0), 0);
    }
    CUiKZemeDlg dlg(CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(qobject_cast<QGroupBox*>(GetDlgItem(&dlg, CUiKZemeDlg::kIdObdobi))->title(),
              "Aktuální měsíc: Březen 2010");
    const QAbstractItemModel* historie =
        qobject_cast<QTableView*>(GetDlgItem(&dlg, CUiKZemeDlg::kIdHistorie))->model();
    EXPECT_EQ(historie->headerData(1, Qt::Horizontal).toString(), "Koeficient");

    // Clicking the capital only places the focus; the name stays empty, as this test never
    // confirms the form.
    QTest::mouseClick(zemeDlgPole(&dlg, CUiKZemeDlg::kIdMesto), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* valuta = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKZemeDlg::kIdValuta));
    ASSERT_EQ(QApplication::focusWidget(), valuta);
    // The list is sorted by text, so the first Down gives EUR and the second JPY.
    QTest::keyClick(valuta, Qt::Key_Down);
    QTest::keyClick(valuta, Qt::Key_Down);
    ASSERT_EQ(valuta->currentText(), "JPY (jen)");
    // The coefficient just typed counts: 1.5 / (400 / 100) = 0.375.
    zemeDlgPsat(&dlg, CUiKZemeDlg::kIdKoeficient, "1,5");
    // Dividing by the quoted 400 instead of the 4 crowns for one yen would give 0.00375.
    zemeDlgKlik(&dlg, CUiKZemeDlg::kIdVypocet);
    EXPECT_EQ(zemeDlgPole(&dlg, CUiKZemeDlg::kIdRelace)->text(), "0,375");
}

} // namespace

// A coefficient is compared to millionths in a 32-bit count, which holds 2147.483647 at most:
// 2147,48 is still taken, 2147,49 is refused with the coefficient's message and its field gets
// the focus; nothing of the refused country is stored.
TEST_F(ZemeDlgTest, ACoefficientAboveItsBoundIsRefusedWithItsFieldsMessage)
{
    CUiKZemeDlg dlg(CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    ASSERT_NO_FATAL_FAILURE(zemeDlgNemecko(&dlg));
    // A valid relation leaves the coefficient as the only reason for a refusal.
    zemeDlgPsat(&dlg, CUiKZemeDlg::kIdRelace, "1");
    // In millionths this is 2147490000, above the 32-bit limit of 2147483647; 2147,48 gives
    // 2147480000 and still fits.
    zemeDlgPsat(&dlg, CUiKZemeDlg::kIdKoeficient, "2147,49");
    {
        VychoziOdpovedi odpovedi;
        zemeDlgKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        EXPECT_EQ(odpovedi.texty,
                  QStringList{QStringLiteral("Koeficient může být nejvýše 2147,48!")});
    }
    // The message box took the activation, and QApplication::focusWidget finds the field only in
    // an active window.
    QApplication::setActiveWindow(&dlg);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), zemeDlgPole(&dlg, CUiKZemeDlg::kIdKoeficient));
    EXPECT_EQ(Pocet("ZEME_PLATKOEF_MES", "1 = 1"), 0);

    // The refused dialog is still open with its other entries, so correcting the coefficient is
    // enough to confirm it.
    zemeDlgPsat(&dlg, CUiKZemeDlg::kIdKoeficient, "2147,48");
    zemeDlgKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(Pocet("ZEME_PLATKOEF_MES", "zeme_cislo = 1 AND mesic = 1003 AND plat_koef = 2147.48"),
              1);
}

/*
 * Drives the accounting category dialog with simulated mouse and keyboard input and checks what
 * reaches the STRED_CINZAK table. The tests share one path: show the form and wait until it is
 * exposed, fill the fields, press OK, require the kIdOk result, call CommitData and only then read
 * the row back. Between them they cover a new category, a stored one changed in place, and a code
 * taken from a modal picker. The helpers find controls by id, so the tests depend on ids and tab
 * order, not on layout.
 */
#include "forms/CUiKStrcinzakDlg.h"

#include "NutsSoubor.h"
#include "StrcinzakFixture.h"
#include "VychoziOdpovedi.h"
#include "forms/CUiKHCisXMLDlg.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Gives null when the id has no control and also when the control is not a line edit.
QLineEdit* strcinzakPole(QWidget* dlg, int id)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
}

void strcinzakPsat(QWidget* dlg, int id, const QString& text)
{
    QLineEdit* pole = strcinzakPole(dlg, id);
    // A fatal assert leaves only this helper, so the calling test runs on after a failure here.
    ASSERT_NE(pole, nullptr);
    QTest::mouseClick(pole, Qt::LeftButton);
    // Selecting and deleting first makes the typed text replace the old value instead of joining
    // it. Focus stays in the field, so a caller that needs the field left must send Tab itself.
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Delete);
    QTest::keyClicks(pole, text);
}

void strcinzakOk(QWidget* dlg)
{
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
}

void snimek(QWidget* okno, const QString& nazev)
{
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
}

using StrcinzakDlgTest = StrcinzakTest;

TEST_F(StrcinzakDlgTest, ANewCostCentreIsTypedAndTakesItsOnlyDivision)
{
    const qint32 vyroba = divize(QStringLiteral("Výroba"));
    // The quint8 argument is a kind and opens an empty form; the other tests pass a qint32 row id
    // to open a stored category.
    CUiKStrcinzakDlg dlg(quint8('d'), CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Účetní kategorie");
    auto* druh = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKStrcinzakDlg::kIdDruh));
    EXPECT_FALSE(druh->isEnabled());
    EXPECT_EQ(druh->currentText(), "Středisko");
    auto* divizeBox = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKStrcinzakDlg::kIdDivize));
    EXPECT_TRUE(divizeBox->isVisible());
    EXPECT_EQ(divizeBox->currentText(), "Výroba");
    EXPECT_TRUE(GetDlgItem(&dlg, CUiKStrcinzakDlg::kIdDruhZar)->isEnabled());
    EXPECT_EQ(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdDalsi), nullptr);

    // An empty name is named by its label "Název:" and keeps the form open with the focus on
    // the name.
    {
        VychoziOdpovedi odpovedi;
        strcinzakOk(&dlg);
        EXPECT_EQ(odpovedi.texty, QStringList{QStringLiteral("Údaj je nutné zadat: Název")});
    }
    // The message box took the activation; the clerk's click brings the dialog back.
    QApplication::setActiveWindow(&dlg);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), strcinzakPole(&dlg, CUiKStrcinzakDlg::kIdNazev));

    // Typed field after field; the LAU1 code follows the NUTS code.
    QTest::keyClicks(strcinzakPole(&dlg, CUiKStrcinzakDlg::kIdNazev), "Dilna");
    // QApplication::focusWidget() is null while no window of the program is active, so this needs
    // the activation above. The digits reach ucetni_kod only while that field follows the name in
    // the tab order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "501");
    strcinzakPsat(&dlg, CUiKStrcinzakDlg::kIdNuts, "CZ0101");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(&dlg, CUiKStrcinzakDlg::kIdLau1))->text(), "CZ0100");
    strcinzakPsat(&dlg, CUiKStrcinzakDlg::kIdPlatiOd, "1.3.2010");
    strcinzakPsat(&dlg, CUiKStrcinzakDlg::kIdPlatiDo, "31.12.2010");
    snimek(&dlg, "zulpas-strcinzak.png");
    strcinzakOk(&dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    // The character 'd' has the code 100, hence druh = 100. The division was never touched, so
    // matching its id proves that the preselected one is stored. The dates are compared by their
    // first ten characters, which leaves out any time part.
    EXPECT_EQ(Pocet("STRED_CINZAK",
                    QStringLiteral("druh = 100 AND nazev = 'Dilna' AND ucetni_kod = '501' AND "
                                   "stat_nuts = 'CZ0101' AND divize_id = %1 AND "
                                   "substr(platnost_od, 1, 10) = '2010-03-01' AND "
                                   "substr(platnost_do, 1, 10) = '2010-12-31'")
                        .arg(vyroba)),
              1);
}

TEST_F(StrcinzakDlgTest, AnActivityHidesTheDivisionAndIsChangedInPlace)
{
    // A division exists here, so the hidden box cannot be put down to an empty list.
    divize(QStringLiteral("Výroba"));
    const qint32 id = kategorie('e', QStringLiteral("Montáž"));
    CUiKStrcinzakDlg dlg(id, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKStrcinzakDlg::kIdDruh))->currentText(),
              "Činnost");
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKStrcinzakDlg::kIdDivize)->isVisible());
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKStrcinzakDlg::kIdDruhZar)->isEnabled());
    EXPECT_NE(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdDalsi), nullptr);
    EXPECT_EQ(strcinzakPole(&dlg, CUiKStrcinzakDlg::kIdNazev)->text(), "Montáž");

    strcinzakPsat(&dlg, CUiKStrcinzakDlg::kIdNazev, "Montaz II");
    strcinzakPsat(&dlg, CUiKStrcinzakDlg::kIdPopis, "druha linka");
    strcinzakOk(&dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    // In SQLite, joining text with NULL gives NULL, so ifnull keeps the other three columns
    // readable. The kind 'e' is 101.
    EXPECT_EQ(sloupce(id, "druh || '|' || nazev || '|' || poznamka || '|' || "
                          "ifnull(divize_id, 'NULL')"),
              "101|Montaz II|druha linka|NULL");
    // A single row shows that the save changed the stored category and added no second one.
    EXPECT_EQ(Pocet("STRED_CINZAK"), 1);
}

TEST_F(StrcinzakDlgTest, TheNutsCodeIsPickedFromTheCodeListAndGivesItsLau1)
{
    const NutsSoubor nuts;
    const qint32 id = kategorie('e', QStringLiteral("Montáž"));
    CUiKStrcinzakDlg dlg(id, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* vyber = qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiKStrcinzakDlg::kIdNutsVyber));
    ASSERT_TRUE(vyber->isEnabled());

    // The picker opens modally: the code is typed there and confirmed.
    QString nalezeno;
    // Queued before the click because the click does not return until the modal picker closes; the
    // lambda runs inside the picker's event loop.
    QTimer::singleShot(0, [&nalezeno] {
        auto* picker = dynamic_cast<CUiKHCisXMLDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        auto* kod = qobject_cast<QLineEdit*>(GetDlgItem(picker, CUiKHCisXMLDlg::kIdKod));
        kod->setFocus();
        QTest::keyClicks(kod, "CZ0611");
        // Read while the picker is still open, before OK ends it.
        nalezeno = picker->GetKontroler().m_text;
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(picker, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
    });
    QTest::mouseClick(vyber, Qt::LeftButton);
    EXPECT_EQ(nalezeno, "Havlíčkův Brod");
    EXPECT_EQ(strcinzakPole(&dlg, CUiKStrcinzakDlg::kIdNuts)->text(), "CZ0611");
    // The old Vysočina district codes 061x became 063x.
    EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(&dlg, CUiKStrcinzakDlg::kIdLau1))->text(), "CZ0631");

    strcinzakOk(&dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    // The picked code itself is stored, not the converted CZ0631 shown in the label.
    EXPECT_EQ(sloupce(id, "stat_nuts"), "CZ0611");
}

} // namespace

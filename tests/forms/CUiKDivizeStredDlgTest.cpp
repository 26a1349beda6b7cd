/*
 * Drives the division dialog with simulated mouse and keyboard input and then queries the
 * DIVIZE_STRED table for the result. The tests run in one order: construct, show, wait until the
 * window is exposed, type, press OK, check result(), call CommitData() and count the matching rows
 * with Pocet. CommitData() is reached only after result() has confirmed the OK, because a refused
 * OK leaves the form open. Constructing the dialog without an id starts a new division, with an id
 * it edits the stored one.
 */
#include "forms/CUiKDivizeStredDlg.h"

#include "NutsSoubor.h"
#include "StrcinzakFixture.h"
#include "VychoziOdpovedi.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Null both when the control is missing and when it is not a line edit.
QLineEdit* divizePole(QWidget* dlg, int id)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
}

// Replaces the whole content of the field: without the select and delete, "Sprava" would become a
// mix of old and new text. The focus stays in the field, so a caller that needs the field left
// sends Tab itself. A failed ASSERT returns from this helper alone; the calling test runs on.
void divizePsat(QWidget* dlg, int id, const QString& text)
{
    QLineEdit* pole = divizePole(dlg, id);
    ASSERT_NE(pole, nullptr);
    QTest::mouseClick(pole, Qt::LeftButton);
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Delete);
    QTest::keyClicks(pole, text);
}

void divizeOk(QWidget* dlg)
{
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
}

using DivizeDlgTest = StrcinzakTest;

TEST_F(DivizeDlgTest, ANewDivisionIsTypedAndStored)
{
    CUiKDivizeStredDlg dlg(CBoFormKontext(casovyStav), nullptr);
    EXPECT_TRUE(dlg.IsNova());
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Divize");
    EXPECT_EQ(qobject_cast<QPushButton*>(GetDlgItem(&dlg, 2))->text(), "Cancel");
    // The facility kind is shown only.
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKDivizeStredDlg::kIdDruhZar)->isEnabled());

    // An empty name is named by its label "Název:" and keeps the form open with the focus on
    // the name.
    {
        // Has to exist before the click, because the message box is opened and answered inside it;
        // `texty` then holds what was shown.
        VychoziOdpovedi odpovedi;
        divizeOk(&dlg);
        EXPECT_EQ(odpovedi.texty, QStringList{QStringLiteral("Údaj je nutné zadat: Název")});
    }
    // The message box took the activation; the clerk's click brings the dialog back.
    QApplication::setActiveWindow(&dlg);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), divizePole(&dlg, CUiKDivizeStredDlg::kIdNazev));

    QTest::keyClicks(divizePole(&dlg, CUiKDivizeStredDlg::kIdNazev), "Vyroba");
    // The code goes to whichever control Tab reaches, so this also checks the tab order: if the
    // accounting code did not follow the name, "V01" would land elsewhere and the query on
    // ucetni_kod would find no row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "V01");
    divizePsat(&dlg, CUiKDivizeStredDlg::kIdNuts, "CZ0627");
    QTest::keyClick(divizePole(&dlg, CUiKDivizeStredDlg::kIdNuts), Qt::Key_Tab);
    // CZ0627 -> CZ0647.
    EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(&dlg, CUiKDivizeStredDlg::kIdLau1))->text(),
              "CZ0647");
    divizePsat(&dlg, CUiKDivizeStredDlg::kIdPopis, "hlavni");
    divizePsat(&dlg, CUiKDivizeStredDlg::kIdPlatiOd, "1.1.2010");
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(dlg.grab().save(slozka + QStringLiteral("/zulpas-divize.png")));
    divizeOk(&dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    // One row must match everything at once. The facility kind was never typed, its control being
    // disabled, so 5376 comes from the dialog itself; the untouched end of validity must be NULL.
    // The first ten characters of platnost_od are compared, which leaves out a possible time part:
    // "1.1.2010" gives 2010-01-01.
    EXPECT_EQ(Pocet("DIVIZE_STRED", "diviznazev = 'Vyroba' AND ucetni_kod = 'V01' AND "
                                    "stat_nuts = 'CZ0627' AND poznamka = 'hlavni' AND "
                                    "druh_zar = 5376 AND platnost_do IS NULL AND "
                                    "substr(platnost_od, 1, 10) = '2010-01-01'"),
              1);
}

TEST_F(DivizeDlgTest, AStoredDivisionIsRenamedInPlace)
{
    const qint32 id = divize(QStringLiteral("Sprava"));
    CUiKDivizeStredDlg dlg(id, CBoFormKontext(casovyStav), nullptr);
    EXPECT_FALSE(dlg.IsNova());
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(divizePole(&dlg, CUiKDivizeStredDlg::kIdNazev)->text(), "Sprava");
    divizePsat(&dlg, CUiKDivizeStredDlg::kIdNazev, "Sprava II");
    divizeOk(&dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(Pocet("DIVIZE_STRED",
                    QStringLiteral("ddivize_id = %1 AND diviznazev = 'Sprava II'").arg(id)),
              1);
    // The count by id would also pass if the save had added a second row; the total of 1 rules
    // that out.
    EXPECT_EQ(Pocet("DIVIZE_STRED"), 1);
}

// "..." beside the NUTS code: without the code list the clerk is told so and nothing changes;
// with it the code picked in the picker is the division's, with its LAU1 code.
TEST_F(DivizeDlgTest, TheNutsCodeIsPickedFromTheCodeListAndGivesItsLau1)
{
    const qint32 id = divize(QStringLiteral("Sprava"));
    CUiKDivizeStredDlg dlg(id, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* vyber = qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiKDivizeStredDlg::kIdNutsVyber));
    ASSERT_NE(vyber, nullptr);
    ASSERT_TRUE(vyber->isEnabled());
    {
        VychoziOdpovedi odpovedi;
        QTest::mouseClick(vyber, Qt::LeftButton);
        // Stops the test before texty[0] is read from an empty list.
        ASSERT_EQ(odpovedi.texty.size(), 1);
        EXPECT_TRUE(odpovedi.texty[0].startsWith(
            QStringLiteral("Chyba při načítání XML souboru czNuts.xml")))
            << odpovedi.texty[0].toStdString();
    }
    EXPECT_EQ(divizePole(&dlg, CUiKDivizeStredDlg::kIdNuts)->text(), "");

    // Created only after the failing click above, which needs the code list to be absent, and kept
    // alive to the end of the test.
    const NutsSoubor nuts;
    // The choice is arranged before the click, since the picker is opened and finished within it
    // and the field is read on return.
    ZvolitVPickeru(QStringLiteral("CZ0611"));
    QApplication::setActiveWindow(&dlg);
    QTest::mouseClick(vyber, Qt::LeftButton);
    EXPECT_EQ(divizePole(&dlg, CUiKDivizeStredDlg::kIdNuts)->text(), "CZ0611");
    // The old Vysočina district codes 061x became 063x.
    EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(&dlg, CUiKDivizeStredDlg::kIdLau1))->text(),
              "CZ0631");
    divizeOk(&dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(
        Pocet("DIVIZE_STRED", QStringLiteral("ddivize_id = %1 AND stat_nuts = 'CZ0611'").arg(id)),
        1);
}

} // namespace

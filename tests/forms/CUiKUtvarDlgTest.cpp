/*
 * Drives the department dialog with real mouse and key events and then checks the rows it leaves
 * in the database. The tests share one course: users or a department are prepared, the dialog is
 * shown and filled in, OK is clicked, and the test itself calls CommitData once the dialog has
 * closed with the OK result. Message boxes would block a click on OK, so an answering object has
 * to exist before that click. The cases cover a new department, a change of pay-out group, a
 * missing user and a NUTS code picked from the code list.
 */
#include "forms/CUiKUtvarDlg.h"

#include "NutsSoubor.h"
#include "UtvarFixture.h"
#include "VychoziOdpovedi.h"
#include "payroll/core/CAoStavKonfig.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Gives null when the control is missing or is not a line edit, so a wrong id shows up in the test
// that uses it.
QLineEdit* utvarPole(QWidget* dlg, int id)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
}

QComboBox* utvarCombo(QWidget* dlg, int id)
{
    return qobject_cast<QComboBox*>(GetDlgItem(dlg, id));
}

// Replaces the field's content the way a clerk would: click, select the old text, delete it, type
// the new one. The fatal assertion needs a void function and ends this helper only; the calling
// test runs on.
void utvarPsat(QWidget* dlg, int id, const QString& text)
{
    QLineEdit* pole = utvarPole(dlg, id);
    ASSERT_NE(pole, nullptr);
    QTest::mouseClick(pole, Qt::LeftButton);
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Delete);
    QTest::keyClicks(pole, text);
}

// Moves the combo's choice down by the keyboard.
void utvarDolu(QWidget* dlg, int id, int kolik)
{
    QComboBox* combo = utvarCombo(dlg, id);
    ASSERT_NE(combo, nullptr);
    // Focus is given with the Tab reason so that the combo behaves as if reached by keyboard
    // before the arrow keys arrive.
    combo->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < kolik; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

// Answers every message box shown while it lives with the button, keeping their texts.
class UtvarOdpovedi
{
public:
    // The click on OK does not return while a message box is open, but the box runs its own event
    // loop and the timer keeps firing in it. Every 10 ms the active modal window is looked at;
    // when it is a message box, its text is kept and the button clicked. The button passed in must
    // be one that the box really offers.
    explicit UtvarOdpovedi(QMessageBox::StandardButton tlacitko = QMessageBox::Ok)
    {
        QObject::connect(&m_casovac, &QTimer::timeout, [this, tlacitko] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texty.append(box->text());
                box->button(tlacitko)->click();
            }
        });
        m_casovac.start(10);
    }
    QStringList texty;

private:
    // Declared after the texts, so it is destroyed before them and no tick can append to a list
    // that is already gone. Its destruction also ends the answering at the close of the enclosing
    // block.
    QTimer m_casovac;
};

void utvarOk(QWidget* dlg)
{
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
}

void utvarSnimek(QWidget* okno, const QString& nazev)
{
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
}

using UtvarDlgTest = UtvarTest;

TEST_F(UtvarDlgTest, ANewDepartmentIsTypedChosenAndStored)
{
    // Two users with 0x02 and one with 0x01 are needed: the first two are offered as payroll
    // clerks, the third as the HR user. Their ids are compared with the stored row at the end.
    const qint32 mzdova = uzivatel(QStringLiteral("Mzdova"), 0x02);
    const qint32 druha = uzivatel(QStringLiteral("Druha"), 0x02);
    const qint32 personal = uzivatel(QStringLiteral("Personal"), 0x01);
    CUiKUtvarDlg dlg(CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Útvar");
    // The currency is shown only, the cost-centre box never; no neighbours for a new one.
    EXPECT_TRUE(utvarPole(&dlg, CUiKUtvarDlg::kIdValuta)->isReadOnly());
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKUtvarDlg::kIdZalozitStred)->isVisible());
    EXPECT_EQ(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdDalsi), nullptr);
    // Without a preliminary pay-out day the group stays normal.
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKUtvarDlg::kIdVyuctGr)->isEnabled());
    EXPECT_EQ(utvarCombo(&dlg, CUiKUtvarDlg::kIdVyuctGr)->currentText(), "V normálním termínu");

    // An empty name is named by its label "Název útvaru:" and keeps the form open with the
    // focus on the name.
    {
        VychoziOdpovedi odpovedi;
        // The name is still empty here, so OK must be refused.
        utvarOk(&dlg);
        EXPECT_EQ(odpovedi.texty, QStringList{QStringLiteral("Údaj je nutné zadat: Název útvaru")});
    }
    // The message box took the activation; the clerk's click brings the dialog back.
    QApplication::setActiveWindow(&dlg);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), utvarPole(&dlg, CUiKUtvarDlg::kIdNazev));

    QTest::keyClicks(utvarPole(&dlg, CUiKUtvarDlg::kIdNazev), "Expedice");
    // Tab goes from the name to the accounting code, so "E01" is typed into whatever holds the
    // focus; this checks the tab order as well, since the text is later looked up in ucetni_kod.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "E01");
    utvarPsat(&dlg, CUiKUtvarDlg::kIdNuts, "CZ0104");
    // The LAU1 label is read after Tab has taken the focus out of the NUTS field, when the typed
    // code is complete.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(&dlg, CUiKUtvarDlg::kIdLau1))->text(), "CZ0100");
    // The second clerk, the HR user, and the second country (Rakousko, in euros).
    QComboBox* spravce = utvarCombo(&dlg, CUiKUtvarDlg::kIdUzivatel);
    spravce->setFocus(Qt::TabFocusReason);
    QTest::keyClick(spravce, Qt::Key_End);
    EXPECT_EQ(spravce->currentText(), "Druha");
    utvarDolu(&dlg, CUiKUtvarDlg::kIdPersonal, 1);
    QComboBox* zeme = utvarCombo(&dlg, CUiKUtvarDlg::kIdZeme);
    zeme->setFocus(Qt::TabFocusReason);
    // End picks the last country, stored later as number 2, and its currency is read once Tab has
    // left the combo.
    QTest::keyClick(zeme, Qt::Key_End);
    QTest::keyClick(zeme, Qt::Key_Tab);
    EXPECT_EQ(utvarPole(&dlg, CUiKUtvarDlg::kIdValuta)->text(), "EUR (euro)");
    utvarPsat(&dlg, CUiKUtvarDlg::kIdPlatiOd, "1.3.2010");
    utvarPsat(&dlg, CUiKUtvarDlg::kIdPlatiDo, "1.3.2010");
    {
        // Equal dates: refused, the focus on valid-to.
        UtvarOdpovedi odpovedi;
        utvarOk(&dlg);
        ASSERT_FALSE(odpovedi.texty.isEmpty());
        // The number of messages is left open, but there must be at least one and each must have
        // this text.
        for (const QString& text : odpovedi.texty)
            EXPECT_EQ(text, "Datum do nesmí být menší nebo stejné než datum od!");
    }
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), utvarPole(&dlg, CUiKUtvarDlg::kIdPlatiDo));
    // Only valid-to is corrected: 31.12.2010 lies after 1.3.2010, so the same check now passes.
    utvarPsat(&dlg, CUiKUtvarDlg::kIdPlatiDo, "31.12.2010");
    QTest::keyClick(utvarPole(&dlg, CUiKUtvarDlg::kIdPlatiDo), Qt::Key_Tab);
    utvarSnimek(&dlg, "zulpas-utvar.png");
    {
        UtvarOdpovedi odpovedi;
        utvarOk(&dlg);
        // A clerk is chosen this time, so no question about a missing user may appear and the list
        // of texts stays empty.
        EXPECT_EQ(odpovedi.texty, QStringList());
    }
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    // Everything typed or chosen is checked in one condition, and exactly one row must match. The
    // dates are cut to their first ten characters, so "1.3.2010" is compared as 2010-03-01
    // whatever time part follows.
    EXPECT_EQ(Pocet("UTVAR", QStringLiteral("utvnazev = 'Expedice' AND ucetni_kod = 'E01' AND "
                                            "stat_nuts = 'CZ0104' AND uzivatel_id = %1 AND "
                                            "personal_id = %2 AND zeme_cislo = 2 AND "
                                            "vyuctgr = 0 AND zdroj_id IS NULL AND "
                                            "substr(platnost_od, 1, 10) = '2010-03-01' AND "
                                            "substr(platnost_do, 1, 10) = '2010-12-31'")
                                 .arg(druha)
                                 .arg(personal)),
              1);
    // If both clerks had the same id, the condition on uzivatel_id would not prove that the second
    // one was stored.
    EXPECT_NE(mzdova, druha);
}

TEST_F(UtvarDlgTest, AStoredDepartmentMovesToThePreliminaryGroup)
{
    const qint32 mzdova = uzivatel(QStringLiteral("Mzdova"), 0x02);
    const qint32 id = utvar(QStringLiteral("Dilna"), mzdova);
    // Worker 101 belongs to this department in March. The 3 is the starting value to which the
    // last check of the test expects a bit to be added.
    zarazeni(101, kBrezen, id, id, 3);
    // The preliminary pay-out day is set before the dialog is created. It makes the group combo
    // available, whereas in the test above, without such a day, the combo is disabled.
    CBoCasovyStav::ProgramovyStav()->GetKonfig().denvyplpred = 10;
    CUiKUtvarDlg dlg(id, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // A stored department has neighbours to move to, so the button exists here, unlike in the
    // dialog for a new one.
    EXPECT_NE(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdDalsi), nullptr);
    EXPECT_EQ(utvarPole(&dlg, CUiKUtvarDlg::kIdNazev)->text(), "Dilna");
    EXPECT_EQ(utvarPole(&dlg, CUiKUtvarDlg::kIdValuta)->text(), "CZK (koruna)");
    ASSERT_TRUE(GetDlgItem(&dlg, CUiKUtvarDlg::kIdVyuctGr)->isEnabled());
    // One step down leads from the normal group, stored as 0, to the preliminary one, stored as 1.
    utvarDolu(&dlg, CUiKUtvarDlg::kIdVyuctGr, 1);
    utvarOk(&dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(sloupce(id, "vyuctgr"), "1");
    // 3 + 0x4000 = 16387.
    EXPECT_EQ(Value("SELECT informace FROM DAN WHERE pracovnik_id = 101").toInt(), 16387);
}

TEST_F(UtvarDlgTest, WithUsersLimitedToTheirDepartmentsNoPayrollUserIsAskedAbout)
{
    uzivatel(QStringLiteral("Mzdova"), 0x02);
    // This assignment replaces the whole set of flags, leaving just the limitation of users to
    // their departments switched on. It comes before the dialog, whose user combo depends on it.
    CBoCasovyStav::ProgramovyStav()->GetKonfig().informace = CBoKUtvarWiz::kKonfigOmezeniUtvaru;
    CUiKUtvarDlg dlg(CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // "<nezadáno>" comes first and stays chosen.
    EXPECT_EQ(utvarCombo(&dlg, CUiKUtvarDlg::kIdUzivatel)->currentText(), "<nezadáno>");
    QTest::keyClicks(utvarPole(&dlg, CUiKUtvarDlg::kIdNazev), "Sklad");
    QComboBox* zeme = utvarCombo(&dlg, CUiKUtvarDlg::kIdZeme);
    zeme->setFocus(Qt::TabFocusReason);
    // Home picks the first country, which the stored row shows as number 1.
    QTest::keyClick(zeme, Qt::Key_Home);
    EXPECT_EQ(zeme->currentText(), "Česko /<CZK>");
    const QString otazka = "Není vybrán žádný uživatel, útvar nemusí být přístupný! Přesto uložit?";
    {
        // No: the form stays open and nothing is stored.
        UtvarOdpovedi odpovedi(QMessageBox::No);
        utvarOk(&dlg);
        EXPECT_EQ(odpovedi.texty, QStringList({otazka}));
    }
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Pocet("UTVAR"), 0);
    {
        // With Yes the same question is asked once more and the save goes on; the row then holds 0
        // as its user, not NULL.
        UtvarOdpovedi odpovedi(QMessageBox::Yes);
        utvarOk(&dlg);
        EXPECT_EQ(odpovedi.texty, QStringList({otazka}));
    }
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(Pocet("UTVAR", "utvnazev = 'Sklad' AND uzivatel_id = 0 AND zeme_cislo = 1"), 1);
}

// "..." beside the NUTS code: the code picked in the territorial units' code list is the
// department's, with its LAU1 code.
TEST_F(UtvarDlgTest, TheNutsCodeIsPickedFromTheCodeListAndGivesItsLau1)
{
    // A named local, so the code list file it stands for lasts until the end of the test.
    const NutsSoubor nuts;
    const qint32 id = utvar(QStringLiteral("Dilna"), uzivatel(QStringLiteral("mzdova"), 0x02));
    CUiKUtvarDlg dlg(id, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* vyber = qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiKUtvarDlg::kIdNutsVyber));
    ASSERT_NE(vyber, nullptr);
    ASSERT_TRUE(vyber->isEnabled());
    // The choice is arranged before the click that opens the code list, and the fields are read as
    // soon as the click returns.
    ZvolitVPickeru(QStringLiteral("CZ0611"));
    QTest::mouseClick(vyber, Qt::LeftButton);
    // The NUTS and LAU1 codes differ here, CZ0611 against CZ0631, so a label that merely copied
    // the field would fail.
    EXPECT_EQ(utvarPole(&dlg, CUiKUtvarDlg::kIdNuts)->text(), "CZ0611");
    EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(&dlg, CUiKUtvarDlg::kIdLau1))->text(), "CZ0631");
    utvarOk(&dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(sloupce(id, "stat_nuts"), "CZ0611");
}

} // namespace

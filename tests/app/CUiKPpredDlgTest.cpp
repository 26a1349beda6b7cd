/*
 * Drives the hand-over dialog as a clerk would: a clerk is chosen with the arrow keys, a password
 * is typed and the confirming button is clicked, then the widgets, the controller and the employee
 * held by stroj() are compared. The helpers find a control by its id at the moment of use and keep
 * no state. The hand-over has a fixed order: the dialog must end with the OK id before CommitData
 * is called, and the employee is saved, closed and opened again so that the department comes from
 * storage.
 */
#include "app/CUiKPpredDlg.h"

#include "PpredFixture.h"
#include "payroll/core/CBoPracMes.h"
#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers every message box shown while it lives with OK, keeping the texts.
class PpredOdpovedi
{
public:
    PpredOdpovedi()
    {
        m_casovac.setInterval(10);
        // A message box runs its own event loop inside the click that caused it, so the test
        // cannot answer it in sequence; the timer keeps firing in that loop and finds the box
        // there.
        QObject::connect(&m_casovac, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The text is added on each tick that sees a box, so it appears once per box because
            // the click below closes it at once.
            texty.append(box->text());
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
        });
        m_casovac.start();
    }

    QStringList texty;

private:
    QTimer m_casovac;
};

QComboBox* ppredCombo(QWidget* dlg, int id)
{
    return qobject_cast<QComboBox*>(GetDlgItem(dlg, id));
}

// Chooses the line of the list with the arrow keys, as the clerk does.
void ppredVybrat(QWidget* dlg, int id, const QString& text)
{
    QComboBox* combo = ppredCombo(dlg, id);
    // A failed ASSERT leaves this helper alone; the calling test runs on.
    ASSERT_NE(combo, nullptr);
    const int cil = combo->findText(text);
    ASSERT_GE(cil, 0) << text.toStdString();
    combo->setFocus();
    // At most one of the two loops has work to do. Both rely on a key press moving the choice by
    // one line, so the list must be enabled and able to take the focus.
    while (combo->currentIndex() < cil)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > cil)
        QTest::keyClick(combo, Qt::Key_Up);
}

void ppredHeslo(QWidget* dlg, const QString& heslo)
{
    PsatDoPole(qobject_cast<QLineEdit*>(GetDlgItem(dlg, CUiKPpredDlg::kIdHeslo)), heslo);
}

QPushButton* ppredPredat(QWidget* dlg)
{
    return qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk));
}

class PpredDlgTest : public PpredWizTest
{
protected:
    void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }
};

// Before a clerk is chosen "Předat" and the target are closed and the target reads
// "<žádný útvar>"; the variants are hidden. A clerk without a department keeps them closed;
// Marie, with one department, opens them with that department chosen.
TEST_F(PpredDlgTest, TheTargetOpensForAClerkWithADepartment)
{
    CUiKPpredDlg dlg(stroj(), CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Předání pracovníka jiné účetní"));
    EXPECT_FALSE(ppredPredat(&dlg)->isEnabled());
    QComboBox* cil = ppredCombo(&dlg, CUiKPpredDlg::kIdCilUtvar);
    EXPECT_FALSE(cil->isEnabled());
    EXPECT_EQ(cil->currentText(), QStringLiteral("<žádný útvar>"));
    for (const int id : {CUiKPpredDlg::kIdOkamzite, CUiKPpredDlg::kIdSdilene})
        EXPECT_FALSE(GetDlgItem(&dlg, id)->isVisible()) << id;
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKPpredDlg::kIdOkamzite)->parentWidget()->isVisible())
        << "the group box goes with its buttons";
    EXPECT_EQ(ppredCombo(&dlg, CUiKPpredDlg::kIdUtvar)->currentText(), QStringLiteral("Útvar1"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKPpredDlg::kIdRodneCislo))->text(),
              QStringLiteral("855512/0002"));

    ppredVybrat(&dlg, CUiKPpredDlg::kIdPrebirajici, QStringLiteral("Petr"));
    EXPECT_FALSE(ppredPredat(&dlg)->isEnabled());
    EXPECT_FALSE(cil->isEnabled());
    EXPECT_EQ(cil->currentText(), QStringLiteral("<žádný útvar>"));

    ppredVybrat(&dlg, CUiKPpredDlg::kIdPrebirajici, QStringLiteral("Marie"));
    EXPECT_TRUE(ppredPredat(&dlg)->isEnabled());
    EXPECT_TRUE(cil->isEnabled());
    EXPECT_EQ(cil->currentText(), QStringLiteral("Útvar2"));
    // The controller must hold the department that the list shows, not just the matching text.
    EXPECT_EQ(dlg.GetKontroler().m_cilUtvar, utvar2);
    snimek(&dlg, QStringLiteral("zulpas-predani-pracovnika.png"));
}

// A wrong password is refused with 15276, the dialog stays and the box is emptied; the right
// one ends the dialog, and CommitData moves the employee into Marie's department.
TEST_F(PpredDlgTest, TheRightPasswordHandsTheEmployeeOver)
{
    CUiKPpredDlg dlg(stroj(), CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    ppredVybrat(&dlg, CUiKPpredDlg::kIdPrebirajici, QStringLiteral("Marie"));
    ppredHeslo(&dlg, QStringLiteral("heslo-2"));
    {
        // The answering object must exist before the click, which returns after the box has
        // closed. It ends with this block, as the right password below should bring no box.
        PpredOdpovedi odpovedi;
        QTest::mouseClick(ppredPredat(&dlg), Qt::LeftButton);
        EXPECT_EQ(odpovedi.texty,
                  QStringList{QStringLiteral(
                      "Špatně zadané jméno uživatele nebo heslo, přístup byl odmítnut!")});
    }
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(
        qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKPpredDlg::kIdHeslo))->text().isEmpty());
    EXPECT_EQ(stroj().GetPracMes()->GetUtvar(), utvar);

    // The two passwords differ just in the case of the first letter, so the check must tell
    // "heslo-2" from "Heslo-2".
    ppredHeslo(&dlg, QStringLiteral("Heslo-2"));
    QTest::mouseClick(ppredPredat(&dlg), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    EXPECT_TRUE(
        qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKPpredDlg::kIdHeslo))->text().isEmpty())
        << "the password does not outlive the dialog";
    ASSERT_EQ(dlg.CommitData(), 0);
    ASSERT_TRUE(stroj().SavePracovnik());
    stroj().ClosePracovnik();
    ASSERT_EQ(stroj().OpenPracovnik(pracovnik), 0);
    EXPECT_EQ(stroj().GetPracMes()->GetUtvar(), utvar2);
}

} // namespace

/*
 * Exercises the dialog that compares a new employee with stored ones having the same birth number,
 * and its two ways out: attaching to the stored employee shown, or keeping the new one. The list
 * of ids given to the constructor sets what the scroll bar walks through. Moving the bar refills
 * the column of the stored employee, and the controller keeps the matching id, which the test
 * reads after the dialog has ended.
 */
#include "forms/CUiKDuplprDlg.h"

#include "DuplprFixture.h"
#include "ui/DlgItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DuplprDlgTest : public DuplprTest
{
protected:
    static QString text(QWidget* dlg, int id)
    {
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
        return pole ? pole->text() : QStringLiteral("<none>");
    }

    // Saves the picture under "screens" beside the test program. It is checked for being written,
    // not for its content; mkpath also succeeds when the folder is already there.
    void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }
};

// Three stored employees: the count reads "3", the scroll bar pages with the keys (page down to
// the third, down stays there, page up back to the first), and "Přidat k" ends with 7 and the
// employee shown.
TEST_F(DuplprDlgTest, TheScrollBarPagesAndAttachChoosesTheEmployeeShown)
{
    const QList<qint32> ids = triPracovnice();
    CUiKDuplprDlg dlg(novy(), nullptr, ids, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Duplicitní rodné číslo"));
    EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(&dlg, CUiKDuplprDlg::kIdPocet))->text(),
              QStringLiteral("3"));
    EXPECT_EQ(text(&dlg, CUiKDuplprDlg::kIdNovy[1]), QStringLiteral("Nová"));
    EXPECT_EQ(text(&dlg, CUiKDuplprDlg::kIdExistujici[1]), QStringLiteral("Nováková"));
    EXPECT_TRUE(
        qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKDuplprDlg::kIdExistujici[1]))->isReadOnly());
    auto* posuvnik = qobject_cast<QScrollBar*>(GetDlgItem(&dlg, CUiKDuplprDlg::kIdPosuvnik));
    ASSERT_NE(posuvnik, nullptr);
    EXPECT_TRUE(posuvnik->isVisible());
    snimek(&dlg, QStringLiteral("zulpas-duplicitni-rodne-cislo.png"));

    posuvnik->setFocus();
    // Three employees give positions 0 to 2. Page down goes from 0 to 2, where a further step down
    // has nowhere to go, and page up returns to 0.
    QTest::keyClick(posuvnik, Qt::Key_PageDown);
    EXPECT_EQ(text(&dlg, CUiKDuplprDlg::kIdExistujici[1]), QStringLiteral("Dvořáková"));
    QTest::keyClick(posuvnik, Qt::Key_Down);
    EXPECT_EQ(text(&dlg, CUiKDuplprDlg::kIdExistujici[1]), QStringLiteral("Dvořáková"));
    QTest::keyClick(posuvnik, Qt::Key_PageUp);
    EXPECT_EQ(text(&dlg, CUiKDuplprDlg::kIdExistujici[1]), QStringLiteral("Nováková"));
    // A single step from position 0 stops at 1, the middle employee, so the choice checked below
    // is neither the first nor the last: GetVybrany() must return the id ids[1], not the position.
    QTest::keyClick(posuvnik, Qt::Key_Down);
    EXPECT_EQ(text(&dlg, CUiKDuplprDlg::kIdExistujici[2]), QStringLiteral("Petra"));

    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiKDuplprDlg::kIdSpojit)),
                      Qt::LeftButton);
    EXPECT_EQ(dlg.result(), CUiKDuplprDlg::kIdSpojit);
    EXPECT_EQ(dlg.GetKontroler().GetVybrany(), ids[1]);
}

// One stored employee: no scroll bar; "Nový" ends with 1.
TEST_F(DuplprDlgTest, OneStoredEmployeeNeedsNoScrollBar)
{
    const qint32 id = ulozit(QStringLiteral("Malá"), QStringLiteral("Ida"), 1);
    CUiKDuplprDlg dlg(novy(), nullptr, {id}, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // Meaningful only once the dialog is on screen, as the children of a hidden window also report
    // themselves as not visible.
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKDuplprDlg::kIdPosuvnik)->isVisible());
    EXPECT_EQ(text(&dlg, CUiKDuplprDlg::kIdExistujici[1]), QStringLiteral("Malá"));
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
}

} // namespace

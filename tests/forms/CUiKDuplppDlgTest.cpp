#include "forms/CUiKDuplppDlg.h"

#include "ZruseniFixture.h"
#include "common/CAoPracPomerS.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DuplppDlgTest : public ZruseniTest
{
protected:
    static QString text(QWidget* dlg, int id)
    {
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
        return pole ? pole->text() : QStringLiteral("<none>");
    }

    static CAoPracPomerS delnik(quint8 druh)
    {
        CAoPracPomerS p(0);
        p.pompopis = QStringLiteral("Dělník");
        p.SetDruhy(druh, druh);
        p.praczac = COleDateTime(2010, 3, 1, 0, 0, 0);
        p.prackon = COleDateTime(2010, 9, 30, 0, 0, 0);
        return p;
    }

    void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }
};

// The imported relation of the same kind overlaps "Brigáda": the dialog proposes the merge with
// the focus on "Spojit nový a vybraný"; a click on "Ponechat původní" redraws the merged column
// at once, and the merge ends the dialog with 7 and the relation shown.
TEST_F(DuplppDlgTest, TheProposedMergeHasTheFocusAndTheModeRedrawsTheMergedColumn)
{
    const qint32 id = ulozitPracovnika(2);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CUiKDuplppDlg dlg(stroj(), delnik(1), {2, 1}, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), GetDlgItem(&dlg, CUiKDuplppDlg::kIdSpojit));
    EXPECT_EQ(text(&dlg, CUiKDuplppDlg::kIdNovy[0]), QStringLiteral("Dělník"));
    EXPECT_EQ(text(&dlg, CUiKDuplppDlg::kIdExistujici[0]), QStringLiteral("Brigáda"));
    EXPECT_EQ(text(&dlg, CUiKDuplppDlg::kIdSlouceny[1]), QStringLiteral("1. 1.2010"));
    EXPECT_TRUE(
        qobject_cast<QRadioButton*>(GetDlgItem(&dlg, CUiKDuplppDlg::kIdKombinovat))->isChecked());
    EXPECT_TRUE(GetDlgItem(&dlg, CUiKDuplppDlg::kIdPosuvnik)->isVisible());
    snimek(&dlg, QStringLiteral("zulpas-duplicitni-pomer.png"));

    // Clicked on its round box at the left.
    QWidget* ponechat = GetDlgItem(&dlg, CUiKDuplppDlg::kIdPonechat);
    QTest::mouseClick(ponechat, Qt::LeftButton, {}, QPoint(6, ponechat->height() / 2));
    EXPECT_EQ(text(&dlg, CUiKDuplppDlg::kIdSlouceny[0]), QStringLiteral("Brigáda"));
    EXPECT_EQ(text(&dlg, CUiKDuplppDlg::kIdSlouceny[2]), QStringLiteral("30. 6.2010"));

    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiKDuplppDlg::kIdSpojit)),
                      Qt::LeftButton);
    EXPECT_EQ(dlg.result(), CUiKDuplppDlg::kIdSpojit);
    EXPECT_EQ(dlg.GetKontroler().GetVybrany(), 2);
    EXPECT_EQ(dlg.GetKontroler().m_slouceni, CBoKDuplppWiz::kPonechatPuvodni);
}

// Another kind proposes a new relation: the focus is on "Vložit nový pracovní poměr"; with one
// candidate the scroll bar is hidden.
TEST_F(DuplppDlgTest, ANewRelationIsProposedForAnotherKind)
{
    const qint32 id = ulozitPracovnika(2);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CUiKDuplppDlg dlg(stroj(), delnik(4), {2}, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), GetDlgItem(&dlg, CUiXKontrolaDlg::kIdOk));
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKDuplppDlg::kIdPosuvnik)->isVisible());
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
}

} // namespace

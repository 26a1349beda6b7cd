// The insurance item dialog under the offscreen platform on an employee computed by the
// payroll engine (March 2009, one relation with a monthly wage of 20 000 Kč).

#include "forms/CUiKSoczdrDlg.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "common/CAoPracPomerS.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The component that mesic() defines for the month and that both dialogs are opened on.
constexpr quint16 kSocialni = 3016; // method 101

class CUiKSoczdrDlgTest : public CelyMesicFixture
{
protected:
    // Computes March 2009 for one default relation, with the insurance component defined for that
    // month, and returns the engine holding the result.
    CBoMzdyStroj& mesic()
    {
        return spocitej(3, 2009, {Pomer{}},
                        [](CBoMzdyStroj&) { definuj(kSocialni, 101, 0, CAoObdobi(3, 2009)); });
    }

    // A control that does not exist counts as not visible, so a false result covers both hidden
    // and absent ones. The dialog must be shown first, because nothing inside an unshown window is
    // visible.
    static bool videt(QWidget* dlg, int id)
    {
        QWidget* prvek = GetDlgItem(dlg, id);
        return prvek && prvek->isVisible();
    }
};

// At the employee level in 2009 the corrections and the settlement are locked; the permanent
// flag is locked always, even for a new item.
TEST_F(CUiKSoczdrDlgTest, EmployeeLevelCorrectionsAreLockedOutside2008)
{
    // Called just for its effect: the month has to be computed before the dialog opens on it.
    mesic();
    // The dialog is given a pointer to this item, so the item is declared first and outlives it.
    CBoMzdaS polozka(0, 10, 5000, 20, 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, kSocialni, 1);
    CUiKSoczdrDlg dlg(&polozka, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_TRUE(dlg.windowTitle().startsWith(QStringLiteral("Oprava pojistného / ")));
    EXPECT_TRUE(dlg.IsOpravyZamceny());
    // Locked is checked here as not visible, which is stricter than disabled.
    for (const int id : {CUiKSoczdrDlg::kIdOpravaPrac, CUiKSoczdrDlg::kIdOpravaZam,
                         CUiKSoczdrDlg::kIdZuctovat, CUiKSoczdrDlg::kIdTrvale})
        EXPECT_FALSE(videt(&dlg, id)) << id;
    EXPECT_TRUE(videt(&dlg, CUiXKontrolaDlg::kIdDalsi));
}

// At the relation level the same year leaves the corrections open, and there are no record buttons
// to move on with.
TEST_F(CUiKSoczdrDlgTest, RelationCorrectionIsTypedIntoTheController)
{
    CBoMzdyStroj& s = mesic();
    const quint16 cisloPP = s.m_pomery.front().cislo_pp;
    // The position comes from the same relation list whose address is passed, so the two belong
    // together.
    CUiKSoczdrDlg dlg(&s.m_pomery, s.FindPomer(cisloPP), kSocialni, CBoFormKontext(*m_stav),
                      nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_FALSE(dlg.IsOpravyZamceny());
    EXPECT_FALSE(videt(&dlg, CUiKSoczdrDlg::kIdTrvale));
    EXPECT_FALSE(videt(&dlg, CUiXKontrolaDlg::kIdDalsi));
    auto* oprava = qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKSoczdrDlg::kIdOpravaPrac));
    ASSERT_NE(oprava, nullptr);
    ASSERT_TRUE(oprava->isVisible() && oprava->isEnabled());
    QTest::mouseClick(oprava, Qt::LeftButton);
    // Selecting the old text makes the typed -120 replace it instead of being inserted into it.
    oprava->selectAll();
    QTest::keyClicks(oprava, QStringLiteral("-120"));
    auto* zuctovat = qobject_cast<QAbstractButton*>(GetDlgItem(&dlg, CUiKSoczdrDlg::kIdZuctovat));
    ASSERT_NE(zuctovat, nullptr);
    // A check box wider than its label ignores clicks on the blank part, so this one aims near the
    // left edge at half height.
    QTest::mouseClick(zuctovat, Qt::LeftButton, {}, QPoint(4, zuctovat->height() / 2));
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    // Taken before OK, which closes the window.
    EXPECT_TRUE(dlg.grab().save(slozka + QStringLiteral("/zulpas-soczdr.png")));
    QTest::mouseClick(qobject_cast<QAbstractButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    const CBoKSoczdrWiz& d = dlg.GetKontroler();
    EXPECT_EQ(d.m_sazba, -120);
    EXPECT_EQ(d.m_zuctovatZaporne, 1);
    // A new item with both flags: 0x82.
    EXPECT_EQ(d.SestavInformace(), 0x82);
    // Closing with OK and committing are separate steps; the commit is expected to return 0.
    EXPECT_EQ(dlg.CommitData(), 0);
}

} // namespace

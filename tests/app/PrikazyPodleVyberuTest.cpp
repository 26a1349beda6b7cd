// The item commands of a list in the running program follow the row the clerk selects with the
// mouse, without any other command run in between: Adam Absolon's wage list with his salary.

#include "UrednikTest.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

using PrikazyPodleVyberuTest = UrednikTest;

} // namespace

// The salary's row selected: "Oprava" and "Zrušení" offered. Ctrl and a click take the
// selection away: both grey. A click on the row again: both offered again.
TEST_F(PrikazyPodleVyberuTest, EditAndDeleteFollowTheSelectedRow)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    CUiSeznamyView* mzdy = ukazat(CUiSeznamyView::kMzdy);
    ASSERT_NE(mzdy, nullptr);
    QAction* oprava = okno()->FindAction(CZulpasList::kCmdEdit);
    QAction* zruseni = okno()->FindAction(CZulpasList::kCmdDelete);
    ASSERT_NE(oprava, nullptr);
    ASSERT_NE(zruseni, nullptr);
    const int vybrany = mzdy->GetSelectedRow();
    ASSERT_GE(vybrany, 0);
    QTreeWidgetItem* plat = mzdy->topLevelItem(vybrany);
    EXPECT_TRUE(oprava->isEnabled());
    EXPECT_TRUE(zruseni->isEnabled());

    const QPoint bod = mzdy->visualItemRect(plat).center();
    QApplication::setActiveWindow(okno());
    QTest::mouseClick(mzdy->viewport(), Qt::LeftButton, Qt::ControlModifier, bod);
    ASSERT_EQ(mzdy->GetSelectedRow(), -1);
    EXPECT_FALSE(oprava->isEnabled());
    EXPECT_FALSE(zruseni->isEnabled());

    QTest::mouseClick(mzdy->viewport(), Qt::LeftButton, Qt::NoModifier, bod);
    ASSERT_EQ(mzdy->GetSelectedRow(), vybrany);
    EXPECT_TRUE(oprava->isEnabled());
    EXPECT_TRUE(zruseni->isEnabled());
}

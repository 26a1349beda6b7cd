/*
 * Drives the year selection dialog with mouse and keyboard and checks the order of the offered
 * years, the preselected one and the value reported after confirming or escaping. The fixture
 * shows and activates the dialog without a modal loop, so the tests can send input and read the
 * state directly.
 */
#include "ui/CUiSestVybObdPrijSSP.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CUiSestVybObdPrijSSPTest : public ::testing::Test
{
protected:
    CUiSestVybObdPrijSSPTest()
    {
        // The years go in ascending; the combo box lists them in reverse, with 2010 at index 0.
        m_dlg.SetObdobi(QStringLiteral("Oznámení ZPS"), {{2008, QStringLiteral(" rok 2008 ")},
                                                         {2009, QStringLiteral(" rok 2009 ")},
                                                         {2010, QStringLiteral(" rok 2010 ")}});
        m_dlg.show();
        QApplication::setActiveWindow(&m_dlg);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_dlg));
    }

    CUiSestVybObdPrijSSP m_dlg;
};

TEST_F(CUiSestVybObdPrijSSPTest, TheLatestYearIsOfferedFirstAndTakenAtOnce)
{
    ASSERT_EQ(m_dlg.ObdobiCombo()->count(), 3);
    EXPECT_EQ(m_dlg.ObdobiCombo()->itemText(0), QStringLiteral(" rok 2010 "));
    EXPECT_EQ(m_dlg.ObdobiCombo()->itemText(2), QStringLiteral(" rok 2008 "));
    EXPECT_EQ(m_dlg.windowTitle(), QStringLiteral("Oznámení ZPS"));
    m_dlg.grab().save(QStringLiteral("CUiSestVybObdPrijSSPTest.png"));
    // Nothing was picked beforehand, so 2010 comes from the preselection.
    QTest::mouseClick(m_dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    EXPECT_EQ(m_dlg.GetVybrano(), 2010);
}

TEST_F(CUiSestVybObdPrijSSPTest, AChosenYearCountsAlsoAfterEscape)
{
    m_dlg.ObdobiCombo()->setFocus();
    // One step down from index 0 moves from 2010 to 2009, and the getter follows at once, before
    // any confirmation.
    QTest::keyClick(m_dlg.ObdobiCombo(), Qt::Key_Down);
    EXPECT_EQ(m_dlg.GetVybrano(), 2009);
    QTest::keyClick(&m_dlg, Qt::Key_Escape);
    EXPECT_EQ(m_dlg.result(), QDialog::Rejected);
    // Escape does not undo the choice, so only result() tells a cancelled dialog from a confirmed
    // one.
    EXPECT_EQ(m_dlg.GetVybrano(), 2009);
}

} // namespace

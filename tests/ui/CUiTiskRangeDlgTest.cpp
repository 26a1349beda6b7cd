/*
 * Drives the page range dialog through real key presses and mouse clicks and checks the choice,
 * the parsed intervals and the messages for bad input. The fixture shows and activates a fresh
 * dialog for each test, and Return in the edit field confirms it. A test that expects a message
 * queues its answer before confirming, because the box holds up the confirming call until it is
 * closed.
 */
#include "ui/CUiTiskRangeDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Answers the next message box once it is open and records its text.
void odpovezZpravu(QString* text)
{
    // The timer fires inside the event loop the box runs. If no message box is the active modal
    // widget yet, the function queues itself again, so text must stay valid until a box has been
    // answered.
    QTimer::singleShot(0, [text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            odpovezZpravu(text);
            return;
        }
        *text = box->text();
        box->accept();
    });
}

class CUiTiskRangeDlgTest : public ::testing::Test
{
protected:
    CUiTiskRangeDlgTest()
    {
        m_dlg.show();
        QApplication::setActiveWindow(&m_dlg);
        // Key presses and focus checks need an active window. EXPECT is used because the fatal
        // ASSERT macros do not work in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_dlg));
    }

    void potvrdit() { QTest::keyClick(m_dlg.Edit(), Qt::Key_Return); }

    CUiTiskRangeDlg m_dlg;
};

TEST_F(CUiTiskRangeDlgTest, TypingChoosesSelectionAndConfirmingParsesThePages)
{
    EXPECT_TRUE(m_dlg.VsechnyButton()->isChecked());
    EXPECT_EQ(m_dlg.windowTitle(), QStringLiteral("Tisk rozsahu "));
    m_dlg.Edit()->setFocus();
    QTest::keyClicks(m_dlg.Edit(), QStringLiteral("1, 3 - 5"));
    // Typing alone switched from all pages to the selection; the button was not clicked.
    EXPECT_TRUE(m_dlg.VyberButton()->isChecked());
    // The field of a page selection is red on yellow.
    EXPECT_EQ(m_dlg.Edit()->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(m_dlg.Edit()->palette().color(QPalette::Text), QColor(255, 0, 0));
    m_dlg.grab().save(QStringLiteral("CUiTiskRangeDlgTest.png"));
    potvrdit();
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    EXPECT_EQ(m_dlg.Volba(), 1);
    // "1, 3 - 5" gives pages 1, 3, 4 and 5, blanks ignored: 4 lies inside the range though it was
    // not typed, and 2 falls in the gap.
    EXPECT_TRUE(m_dlg.Intervaly().Contains(4));
    EXPECT_FALSE(m_dlg.Intervaly().Contains(2));
}

TEST_F(CUiTiskRangeDlgTest, EmptyOrFaultySelectionKeepsTheDialogOpen)
{
    QTest::mouseClick(m_dlg.VyberButton(), Qt::LeftButton);
    EXPECT_TRUE(m_dlg.VyberButton()->isChecked());
    QString zprava;
    // Has to come before potvrdit(), which returns only after the box has been answered.
    odpovezZpravu(&zprava);
    potvrdit();
    EXPECT_EQ(zprava, QStringLiteral("Není zadán rozsah stránek!"));
    EXPECT_TRUE(m_dlg.isVisible());

    // "2,0" adds page 2 before failing; the corrected text replaces it, so page 2 is not kept.
    QTest::keyClicks(m_dlg.Edit(), QStringLiteral("2,0"));
    odpovezZpravu(&zprava);
    potvrdit();
    EXPECT_EQ(zprava, QStringLiteral("Chybný formát rozsahu stránek!"));
    EXPECT_TRUE(m_dlg.isVisible());
    EXPECT_EQ(m_dlg.focusWidget(), m_dlg.Edit());

    // Selecting everything makes the next keys replace the old text; otherwise "7x" would be added
    // to "2,0".
    m_dlg.Edit()->selectAll();
    QTest::keyClicks(m_dlg.Edit(), QStringLiteral("7x"));
    odpovezZpravu(&zprava);
    potvrdit();
    EXPECT_EQ(zprava, QStringLiteral("Zadaný rozsah stránek obsahuje nepovolené znaky!"));

    // A range typed backwards.
    m_dlg.Edit()->selectAll();
    QTest::keyClicks(m_dlg.Edit(), QStringLiteral("7-5"));
    odpovezZpravu(&zprava);
    potvrdit();
    EXPECT_EQ(zprava, QStringLiteral("Chybný formát rozsahu stránek!"));
    EXPECT_TRUE(m_dlg.isVisible());

    m_dlg.Edit()->selectAll();
    QTest::keyClicks(m_dlg.Edit(), QStringLiteral("5"));
    potvrdit();
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    // Page 2 came from the failed "2,0", so finding it here would mean that intervals of an
    // earlier attempt survive.
    EXPECT_FALSE(m_dlg.Intervaly().Contains(2));
    EXPECT_TRUE(m_dlg.Intervaly().Contains(5));
}

TEST_F(CUiTiskRangeDlgTest, AllPagesEmptiesTheText)
{
    // Typing first moves the choice to the selection, so the click below really changes it back.
    QTest::keyClicks(m_dlg.Edit(), QStringLiteral("3"));
    QTest::mouseClick(m_dlg.VsechnyButton(), Qt::LeftButton);
    EXPECT_TRUE(m_dlg.Edit()->text().isEmpty());
    EXPECT_NE(m_dlg.Edit()->palette().color(QPalette::Base), QColor(255, 255, 0));
    potvrdit();
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    EXPECT_EQ(m_dlg.Volba(), 0);
    // Choosing all pages is reported as choice 0 with no intervals, so a caller has to look at
    // Volba() before reading an empty list as no pages.
    EXPECT_TRUE(m_dlg.Intervaly().Intervals().empty());
}

} // namespace

// The fixture lives in the unnamed namespace above but can still be named here, within the same
// source file.
TEST_F(CUiTiskRangeDlgTest, StornoClosesTheDialogUnconfirmed)
{
    QDialogButtonBox* tlacitka = m_dlg.findChild<QDialogButtonBox*>();
    ASSERT_NE(tlacitka, nullptr);
    QPushButton* storno = tlacitka->button(QDialogButtonBox::Cancel);
    EXPECT_EQ(storno->text(), QStringLiteral("Storno"));
    QTest::mouseClick(storno, Qt::LeftButton);
    EXPECT_EQ(m_dlg.result(), QDialog::Rejected);
}

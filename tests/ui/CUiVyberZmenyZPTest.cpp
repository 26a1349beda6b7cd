/*
 * Covers a dialog that returns either the whole month or an interval of dates. The fixture opens
 * it before each test, so the cases start from a visible, active window. Typing a date selects the
 * interval, choosing the whole month empties the dates, and OK either passes the dates on or
 * refuses an interval that has none. A whole month is reported as two null dates.
 */
#include "ui/CUiVyberZmenyZP.h"

#include "common/CAoParamDDX.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers the next message box once it is open and records its text.
void zmenyOdpovedet(QString* text)
{
    // Runs from the event loop, which the message box keeps turning while it is open. If no box is
    // up yet, it schedules itself again, so call it just before a step that does open one, and
    // keep the string alive until then.
    QTimer::singleShot(0, [text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            zmenyOdpovedet(text);
            return;
        }
        *text = box->text();
        // Closes the box, which lets the blocked click return; the text has to be copied before
        // that, while the box surely exists.
        box->accept();
    });
}

class CUiVyberZmenyZPTest : public ::testing::Test
{
protected:
    CUiVyberZmenyZPTest() : m_dlg(&m_param)
    {
        m_dlg.show();
        QApplication::setActiveWindow(&m_dlg);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_dlg));
    }

    // Types into an edit and leaves it with Tab, then lets the queued refresh run.
    static void napsat(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }

    // Must stay declared before m_dlg: the dialog is built with a pointer to it, and members are
    // destroyed in reverse order, so the parameters outlive the dialog.
    CAoParamDDX m_param;
    CUiVyberZmenyZP m_dlg;
};

TEST_F(CUiVyberZmenyZPTest, AcceptedAtOnceGivesTheWholeMonth)
{
    EXPECT_TRUE(m_dlg.CelyMesicRadio()->isChecked());
    m_dlg.grab().save(QStringLiteral("CUiVyberZmenyZPTest.png"));
    QTest::mouseClick(m_dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    EXPECT_EQ(m_dlg.GetDatumOd().GetStatus(), COleDateTime::null);
    EXPECT_EQ(m_dlg.GetDatumDo().GetStatus(), COleDateTime::null);
}

TEST_F(CUiVyberZmenyZPTest, TypedDatesChooseTheIntervalAndComeBackInOrder)
{
    napsat(m_dlg.OdEdit(), QStringLiteral("21.3.2010"));
    // The clerk never touches the radio button here; typing a date is enough to switch it.
    EXPECT_TRUE(m_dlg.ObdobiRadio()->isChecked());
    napsat(m_dlg.DoEdit(), QStringLiteral("15.2.2010"));
    m_dlg.grab().save(QStringLiteral("CUiVyberZmenyZPTestInterval.png"));
    QTest::mouseClick(m_dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    // The dates were typed the wrong way round, 21.3. as the start and 15.2. as the end. They are
    // swapped and not refused.
    EXPECT_EQ(m_dlg.GetDatumOd(), InitDatum(2010, 2, 15));
    EXPECT_EQ(m_dlg.GetDatumDo(), InitDatum(2010, 3, 21));
}

TEST_F(CUiVyberZmenyZPTest, TheWholeMonthEmptiesTypedDates)
{
    napsat(m_dlg.OdEdit(), QStringLiteral("1.3.2010"));
    ASSERT_TRUE(m_dlg.ObdobiRadio()->isChecked());
    // On its indicator: the button spans the dialog's width, its text does not.
    QTest::mouseClick(m_dlg.CelyMesicRadio(), Qt::LeftButton, {},
                      QPoint(6, m_dlg.CelyMesicRadio()->height() / 2));
    EXPECT_TRUE(m_dlg.CelyMesicRadio()->isChecked());
    EXPECT_TRUE(m_dlg.OdEdit()->text().isEmpty()) << m_dlg.OdEdit()->text().toStdString();
    QTest::mouseClick(m_dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    EXPECT_EQ(m_dlg.GetDatumOd().GetStatus(), COleDateTime::null);
}

TEST_F(CUiVyberZmenyZPTest, AnIntervalWithoutADateIsRefused)
{
    QTest::mouseClick(m_dlg.ObdobiRadio(), Qt::LeftButton);
    QString zprava;
    zmenyOdpovedet(&zprava);
    QTest::mouseClick(m_dlg.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(zprava.startsWith(QStringLiteral("Interval je špatně zadán!")))
        << zprava.toStdString();
    EXPECT_TRUE(m_dlg.isVisible());
    // After the refusal the cursor waits in the first date, ready for the clerk to type.
    EXPECT_EQ(m_dlg.focusWidget(), m_dlg.OdEdit());
    // One date is enough.
    napsat(m_dlg.DoEdit(), QStringLiteral("31.3.2010"));
    QTest::mouseClick(m_dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    // One null date beside a set one means an interval open on that side; it takes both being null
    // to mean the whole month.
    EXPECT_EQ(m_dlg.GetDatumOd().GetStatus(), COleDateTime::null);
    EXPECT_EQ(m_dlg.GetDatumDo(), InitDatum(2010, 3, 31));
}

TEST_F(CUiVyberZmenyZPTest, EscapeCancels)
{
    QTest::keyClick(&m_dlg, Qt::Key_Escape);
    EXPECT_EQ(m_dlg.result(), QDialog::Rejected);
}

} // namespace

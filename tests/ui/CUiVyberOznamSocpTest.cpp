/*
 * Drives the dialog as a clerk would, by mouse and keyboard, and checks both what it shows and
 * what its getters return after OK. A case builds the dialog on the fixture's parameters, shows it
 * with ukazat, picks an action with akce, ticks items with kliknout and presses OK. The action
 * decides which items are ticked or locked, what the date label says and whether a date can be
 * typed. The relation list takes part when relations are passed in, and is hidden when the dialog
 * gets nullptr.
 */
#include "ui/CUiVyberOznamSocp.h"

#include "VyberOznamuTest.h"
#include "common/DatumInline.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// March 2010 offered and proposed; the employee's relations 1 (from 2005) and 2 (from May
// 2010, after the report's month).
class CUiVyberOznamSocpTest : public VyberOznamuTest
{
protected:
    // A relation's text holds its row's columns split by line breaks: name, start, end and kind.
    // The empty third line is an end date not given; without it the kind would move into the end
    // column.
    CUiVyberOznamSocpTest()
        : VyberOznamuTest(CAoObdobi(3, 2010), QStringLiteral("Dílna\n1.1.2005\n\nHlavní\n"),
                          InitDatum(2010, 5, 1), QStringLiteral("Dohoda\n1.5.2010\n\nDPČ\n"))
    {
    }
};

TEST_F(CUiVyberOznamSocpTest, AStartCarriesEveryItemButTheEndOfEmployment)
{
    CUiVyberOznamSocp dlg(&m_pomery, &m_param);
    ukazat(dlg);
    dlg.grab().save(QStringLiteral("CUiVyberOznamSocpTest.png"));
    EXPECT_EQ(dlg.AkceCombo()->currentText(), QStringLiteral("  [1] - Nástup"));
    EXPECT_EQ(dlg.PopisDatumu()->text(), QStringLiteral("Datum začátku prac.poměru:"));
    EXPECT_TRUE(dlg.FiltrCheck()->isChecked());
    EXPECT_TRUE(dlg.FiltrCheck()->isEnabled());
    EXPECT_FALSE(dlg.BudouciCheck()->isChecked());
    // Item 0 is the end of employment, so a start leaves it unticked. The loop below finds it
    // locked like the others.
    EXPECT_FALSE(dlg.PolozkaCheck(0)->isChecked());
    for (int i = 0; i < CUiVyberOznamSocp::kPolozek; ++i) {
        EXPECT_FALSE(dlg.PolozkaCheck(i)->isEnabled()) << i;
        if (i > 0) {
            EXPECT_TRUE(dlg.PolozkaCheck(i)->isChecked()) << i;
        }
    }
    // The relation from May is not listed until later months are included.
    ASSERT_EQ(dlg.Seznam()->topLevelItemCount(), 1);
    kliknout(dlg.BudouciCheck());
    ASSERT_EQ(dlg.Seznam()->topLevelItemCount(), 2);
    EXPECT_EQ(dlg.Seznam()->topLevelItem(1)->text(0), QStringLiteral("Dohoda"));
    // Only the second ticked.
    dlg.Seznam()->setFocus();
    // Space toggles the current row, so the list needs the focus and row 0 must be current. The
    // rows start ticked: unticking row 0 (relation 1) leaves relation 2 as the expected set.
    dlg.Seznam()->setCurrentItem(dlg.Seznam()->topLevelItem(0));
    QTest::keyClick(dlg.Seznam(), Qt::Key_Space);
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetAkce(), 1);
    EXPECT_TRUE(dlg.IsBudouci());
    EXPECT_EQ(dlg.GetVybranePomery(), (std::set<quint16>{2}));
}

TEST_F(CUiVyberOznamSocpTest, AChangeTakesItsDateAndTheClerksItems)
{
    CUiVyberOznamSocp dlg(nullptr, &m_param);
    ukazat(dlg);
    EXPECT_FALSE(dlg.Seznam()->isVisible());
    // The argument is a number of steps down from the current action, not an index or the number
    // in brackets: two steps from [1] reach [3], and GetAkce later returns 3.
    akce(dlg, 2); // "[3] - Změna"
    EXPECT_EQ(dlg.PopisDatumu()->text(), QStringLiteral("Změna ke dni:"));
    EXPECT_FALSE(dlg.FiltrCheck()->isChecked());
    EXPECT_FALSE(dlg.FiltrCheck()->isEnabled());
    EXPECT_TRUE(dlg.DatumEdit()->isEnabled());
    EXPECT_TRUE(dlg.PolozkaCheck(1)->isChecked());
    EXPECT_FALSE(dlg.PolozkaCheck(6)->isChecked());
    EXPECT_TRUE(dlg.PolozkaCheck(6)->isEnabled());
    // "Všechny položky" of the permanent address checks its six items.
    kliknout(dlg.PolozkaCheck(33));
    for (int i = 6; i <= 11; ++i)
        EXPECT_TRUE(dlg.PolozkaCheck(i)->isChecked()) << i;
    // A foreign insurer's street asks for its country too; unchecking the country clears the
    // group.
    kliknout(dlg.PolozkaCheck(24));
    // The dependency works both ways: ticking 24 brings in 28, and clearing 28 takes 24 away
    // again, so 24 is never left ticked without its country here.
    EXPECT_TRUE(dlg.PolozkaCheck(28)->isChecked());
    kliknout(dlg.PolozkaCheck(28));
    EXPECT_FALSE(dlg.PolozkaCheck(24)->isChecked());
    dlg.DatumEdit()->setFocus();
    QTest::keyClicks(dlg.DatumEdit(), QStringLiteral("10.3.2010"));
    // Tab leaves the edit, and processEvents then runs whatever the dialog queued in response
    // before OK is clicked.
    QTest::keyClick(dlg.DatumEdit(), Qt::Key_Tab);
    QApplication::processEvents();
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetAkce(), 3);
    EXPECT_EQ(dlg.GetDatum(), InitDatum(2010, 3, 10));
    EXPECT_FALSE(dlg.IsFiltr());
    EXPECT_TRUE(dlg.GetPolozka(6));
    EXPECT_FALSE(dlg.GetPolozka(0));
    EXPECT_TRUE(dlg.GetVybranePomery().empty());
}

TEST_F(CUiVyberOznamSocpTest, ActionsThatFixTheirItems)
{
    CUiVyberOznamSocp dlg(nullptr, &m_param);
    ukazat(dlg);
    akce(dlg, 7); // "[9] - Vznik příslušnosti ..."
    EXPECT_TRUE(dlg.PolozkaCheck(23)->isChecked());
    EXPECT_FALSE(dlg.PolozkaCheck(23)->isEnabled());
    EXPECT_TRUE(dlg.PolozkaCheck(28)->isChecked());
    EXPECT_FALSE(dlg.PolozkaCheck(28)->isEnabled());
    EXPECT_TRUE(dlg.PolozkaCheck(29)->isEnabled());
    // Steps add up: seven from [1] gave [9], and one more gives [10].
    akce(dlg, 1); // "[10]": the insurance number is fixed too
    EXPECT_FALSE(dlg.PolozkaCheck(29)->isEnabled());
    dlg.AkceCombo()->setFocus();
    QTest::keyClick(dlg.AkceCombo(), Qt::Key_Up);
    QTest::keyClick(dlg.AkceCombo(), Qt::Key_Up);
    // Three steps back from position 8 end at position 5, which is [7]; the numbers in brackets
    // have a gap, so they can't be used as positions.
    QTest::keyClick(dlg.AkceCombo(), Qt::Key_Up); // "[7]": no date
    QApplication::processEvents();
    EXPECT_TRUE(dlg.PopisDatumu()->text().isEmpty());
    EXPECT_FALSE(dlg.DatumEdit()->isEnabled());
}

TEST_F(CUiVyberOznamSocpTest, AMonthNotProposedIsRefused)
{
    CUiVyberOznamSocp dlg(nullptr, &m_param);
    ukazat(dlg, CAoObdobi(4, 2010));
    QString zprava;
    // The reply is set up before the click, because the message box opens while the click is still
    // being handled.
    VyberOznamuOdpovedet(&zprava);
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(zprava, QStringLiteral("Není vybrané období!"));
    EXPECT_TRUE(dlg.isVisible());
}

} // namespace

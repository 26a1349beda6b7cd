/*
 * Operates the dialog that selects sheet type, months, correction date and employment relations,
 * mostly by keyboard and mouse, and reads the outcome from its getters. The fixture supplies three
 * relations and the twelve months of 2010; ukazat() loads them into a dialog and activates it.
 * Moving a month combo can change the other combo and rebuild the relation list, so the tests let
 * queued events run before they look. The last test repeats the main steps with the older form,
 * whose list behaves differently.
 */
#include "ui/CUiVyberELDP09.h"

#include "VyberOznamuTest.h"
#include "common/CAoParamDDX.h"
#include "common/CAoPomeryVyber.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Relation 1 since 2005, 2 since 1 March 2010, 3 since 1 October 2010; the months of 2010
// offered, January to December proposed.
class CUiVyberELDP09Test : public ::testing::Test
{
protected:
    // The start dates are spread so that the chosen last month decides which relations are listed:
    // June 2010 leaves out relation 3, December takes in all three.
    CUiVyberELDP09Test()
    {
        m_pomery.Insert(VyberOznamuPomer(1, InitDatum(2005, 1, 1)),
                        QStringLiteral("Hlavní\n 1. 1.2005\n\nPracovní poměr"));
        m_pomery.Insert(VyberOznamuPomer(2, InitDatum(2010, 3, 1)),
                        QStringLiteral("Dohoda\n 1. 3.2010\n\nDohoda o pracovní činnosti"));
        m_pomery.Insert(VyberOznamuPomer(3, InitDatum(2010, 10, 1)),
                        QStringLiteral("Podzim\n 1.10.2010\n\nPracovní poměr"));
        for (quint8 m = 1; m <= 12; ++m)
            m_nabidka.emplace_back(m, quint16(2010));
    }

    // Also takes the older form, which derives from this dialog. Everything is set before the
    // window is shown, and the window must be active for the keyboard steps that follow.
    void ukazat(CUiVyberELDP09& dlg)
    {
        dlg.SetObdobi(m_nabidka, CAoObdobi(1, 2010), CAoObdobi(12, 2010));
        // The five options are mixed on purpose, so that a swapped or lost one shows up in
        // GetVolby(). The type starts at 0 and the correction date at null.
        dlg.SetVolby({true, false, true, false, false}, 0, InitDatumNull());
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }

    // Moves a combo by `kroku` entries with the keyboard (up for a negative count) and lets the
    // queued refresh run.
    static void posunout(QComboBox* combo, int kroku)
    {
        // A negative count goes up: posunout(combo, -6) from December ends at June. The keys reach
        // the combo only because it takes the focus first.
        combo->setFocus();
        for (int i = 0; i < std::abs(kroku); ++i)
            QTest::keyClick(combo, kroku > 0 ? Qt::Key_Down : Qt::Key_Up);
        // Without this the checks would read the list before the queued refresh has rebuilt it.
        QApplication::processEvents();
    }

    // Gives one string per row, the name followed by + when ticked and - when not, so that order,
    // names and ticks are compared in one step.
    static QStringList radky(const QTreeWidget* seznam)
    {
        QStringList r;
        for (int i = 0; i < seznam->topLevelItemCount(); ++i)
            r << seznam->topLevelItem(i)->text(0) +
                     (seznam->topLevelItem(i)->checkState(0) == Qt::Checked ? u"+" : u"-");
        return r;
    }

    // The dialogs get pointers to these members. They are locals of the test bodies and so are
    // destroyed before the fixture.
    CAoParamDDX m_param;
    CAoPomeryVyber m_pomery;
    std::vector<CAoObdobi> m_nabidka;
};

// The months offered are of the current year while the data reach the year before: under the
// months the dialog names where that year's sheets are made, its archive; without such a year
// it says nothing.
TEST_F(CUiVyberELDP09Test, TheYearBeforeIsNamedWithItsArchive)
{
    CUiVyberELDP09 dlg(&m_pomery, &m_param);
    ukazat(dlg);
    // No archive year has been set yet, so the note is hidden although the dialog is on screen.
    EXPECT_FALSE(dlg.ArchivText()->isVisible());
    dlg.SetArchivRok(2009);
    EXPECT_TRUE(dlg.ArchivText()->isVisible());
    EXPECT_EQ(dlg.ArchivText()->text(),
              QStringLiteral("Listy za rok 2009 vytvoříte v archivu toho roku: nabídka „Období“ → "
                             "„Archiv Rok 2009“."));
    // The note keeps within the dialog, beside nothing it covers.
    EXPECT_TRUE(dlg.rect().contains(
        QRect(dlg.ArchivText()->mapTo(&dlg, QPoint(0, 0)), dlg.ArchivText()->size())));
    // Year 0 stands for no archive year and hides the note again.
    dlg.SetArchivRok(0);
    EXPECT_FALSE(dlg.ArchivText()->isVisible());
}

TEST_F(CUiVyberELDP09Test, ConfirmedAsOfferedGivesTheSourceValuesAndEveryRelation)
{
    CUiVyberELDP09 dlg(&m_pomery, &m_param);
    ukazat(dlg);
    dlg.grab().save(QStringLiteral("CUiVyberELDP09Test.png"));
    // Entry 0 creates sheets for every type; the other nine are single types, the last of them
    // with code 93.
    EXPECT_EQ(dlg.TypCombo()->count(), 10);
    EXPECT_EQ(dlg.TypCombo()->currentText(), QStringLiteral("<Vytvořit za všechny>"));
    EXPECT_EQ(dlg.TypCombo()->itemText(9),
              QStringLiteral("[93] - rekonstruovaný - zaměstnání ukončeno smrtí"));
    EXPECT_EQ(dlg.OdCombo()->currentText(), QStringLiteral("2010 Leden"));
    // Type 0 corrects nothing, so the date field is closed.
    EXPECT_FALSE(dlg.OpravaEdit()->isEnabled());
    EXPECT_EQ(radky(dlg.Seznam()),
              (QStringList{QStringLiteral("Hlavní+"), QStringLiteral("Dohoda+"),
                           QStringLiteral("Podzim+")}));
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetVolby(), (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_EQ(dlg.GetTyp(), 0);
    EXPECT_EQ(dlg.GetOd(), CAoObdobi(1, 2010));
    EXPECT_EQ(dlg.GetDo(), CAoObdobi(12, 2010));
    // The set holds the numbers given to VyberOznamuPomer in the fixture, not row positions.
    EXPECT_EQ(dlg.GetVybranePomery(), (std::set<quint16>{1, 2, 3}));
}

TEST_F(CUiVyberELDP09Test, ACorrectingTypeTakesTheDateOfTheCorrectedSheet)
{
    CUiVyberELDP09 dlg(&m_pomery, &m_param);
    ukazat(dlg);
    // Down five entries: 0, 1, 2, 3, 51, 52.
    posunout(dlg.TypCombo(), 5);
    // The codes have gaps, so the code is read from the item data: index 5 carries 52.
    EXPECT_EQ(dlg.TypCombo()->currentData().toInt(), 52);
    ASSERT_TRUE(dlg.OpravaEdit()->isEnabled());
    dlg.OpravaEdit()->setFocus();
    QTest::keyClicks(dlg.OpravaEdit(), QStringLiteral("15.2.2010"));
    // A reconstructed type leaves the date disabled although it holds a value.
    posunout(dlg.TypCombo(), 2);
    // Two entries further, index 7 carries 91.
    EXPECT_EQ(dlg.TypCombo()->currentData().toInt(), 91);
    EXPECT_FALSE(dlg.OpravaEdit()->isEnabled());
    posunout(dlg.TypCombo(), -2);
    // Back at index 5 the field opens again and still holds the date typed before the detour, as
    // GetOprava() shows below.
    EXPECT_TRUE(dlg.OpravaEdit()->isEnabled());
    dlg.grab().save(QStringLiteral("CUiVyberELDP09TestOprava.png"));
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetTyp(), 52);
    EXPECT_EQ(dlg.GetOprava(), InitDatum(2010, 2, 15));
}

TEST_F(CUiVyberELDP09Test, ATextThatIsNoDateKeepsTheDialogOpen)
{
    CUiVyberELDP09 dlg(&m_pomery, &m_param);
    ukazat(dlg);
    // Index 4 carries code 51, a type whose date field accepts typing.
    posunout(dlg.TypCombo(), 4);
    dlg.OpravaEdit()->setFocus();
    QTest::keyClicks(dlg.OpravaEdit(), QStringLiteral("xx"));
    QString zprava;
    // The answer is queued first, since the click on OK does not return until the message is
    // closed.
    VyberOznamuOdpovedet(&zprava);
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(zprava,
              QStringLiteral("Políčko je určeno pro zadání kalendářního data (12.3.1999)!"));
    EXPECT_TRUE(dlg.isVisible());
    // A dialog's result is 0 until it finishes, and Rejected is 0 too; together with isVisible()
    // this means not confirmed yet.
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST_F(CUiVyberELDP09Test, TheMonthsStayInOrderAndTheListFollowsTheLastMonth)
{
    CUiVyberELDP09 dlg(&m_pomery, &m_param);
    ukazat(dlg);
    // The clerk unticks relation 2; moving the months lists the relations anew, all ticked.
    dlg.Seznam()->setFocus();
    // Space toggles the current row, so row 1 has to be made current first.
    dlg.Seznam()->setCurrentItem(dlg.Seznam()->topLevelItem(1));
    QTest::keyClick(dlg.Seznam(), Qt::Key_Space);
    ASSERT_EQ(dlg.Seznam()->topLevelItem(1)->checkState(0), Qt::Unchecked);
    // To moved back to June: relation 3 (from October) is no longer offered.
    posunout(dlg.DoCombo(), -6);
    // Six steps up from December. Relation 2 shows + again below, so its cleared tick did not
    // survive the rebuild.
    EXPECT_EQ(dlg.DoCombo()->currentText(), QStringLiteral("2010 Červen"));
    EXPECT_EQ(radky(dlg.Seznam()),
              (QStringList{QStringLiteral("Hlavní+"), QStringLiteral("Dohoda+")}));
    // From moved to August, after June: to follows it.
    posunout(dlg.OdCombo(), 7);
    // Seven steps down from January reach August, which lies after June, so the last month is
    // pulled up to match and the period never runs backwards.
    EXPECT_EQ(dlg.OdCombo()->currentText(), QStringLiteral("2010 Srpen"));
    EXPECT_EQ(dlg.DoCombo()->currentText(), QStringLiteral("2010 Srpen"));
    // To moved before August again: from follows it down.
    posunout(dlg.DoCombo(), -3);
    // Three steps up from August give May, and now the first month is pulled down.
    EXPECT_EQ(dlg.OdCombo()->currentText(), QStringLiteral("2010 Květen"));
    EXPECT_EQ(dlg.DoCombo()->currentText(), QStringLiteral("2010 Květen"));
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetOd(), CAoObdobi(5, 2010));
    EXPECT_EQ(dlg.GetDo(), CAoObdobi(5, 2010));
    // Relation 2 began on 1 March and so belongs to May; relation 3 begins in October and stays
    // out.
    EXPECT_EQ(dlg.GetVybranePomery(), (std::set<quint16>{1, 2}));
}

TEST_F(CUiVyberELDP09Test, TheButtonsTickAndUntickEveryRelation)
{
    CUiVyberELDP09 dlg(&m_pomery, &m_param);
    ukazat(dlg);
    QTest::mouseClick(dlg.ZrusVyberButton(), Qt::LeftButton);
    // Every row remains listed; only the ticks go.
    EXPECT_EQ(radky(dlg.Seznam()),
              (QStringList{QStringLiteral("Hlavní-"), QStringLiteral("Dohoda-"),
                           QStringLiteral("Podzim-")}));
    QTest::mouseClick(dlg.OznacVseButton(), Qt::LeftButton);
    EXPECT_EQ(radky(dlg.Seznam()).filter(QStringLiteral("+")).size(), 3);
}

TEST_F(CUiVyberELDP09Test, WithoutAnEmployeeThereIsNoListAndNoChoice)
{
    // Null in place of the relations means no employee is chosen; the type and the months can
    // still be confirmed.
    CUiVyberELDP09 dlg(nullptr, &m_param);
    ukazat(dlg);
    EXPECT_FALSE(dlg.Seznam()->isVisible());
    EXPECT_FALSE(dlg.OznacVseButton()->isVisible());
    dlg.grab().save(QStringLiteral("CUiVyberELDP09TestBezPracovnika.png"));
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    // With no list to tick, the result is an empty set, and confirming is still accepted.
    EXPECT_TRUE(dlg.GetVybranePomery().empty());
}

TEST_F(CUiVyberELDP09Test, WithoutMonthsTheDialogRefusesAndEscapeCancels)
{
    // Set up by hand because ukazat() would offer the twelve months.
    CUiVyberELDP09 dlg(nullptr, &m_param);
    dlg.SetObdobi({}, CAoObdobi(1, 2010), CAoObdobi(1, 2010));
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QString zprava;
    VyberOznamuOdpovedet(&zprava);
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(zprava, QStringLiteral("Není vybrané období!"));
    EXPECT_TRUE(dlg.isVisible());
    // The refusal left the dialog open, so Escape is needed to end it.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST_F(CUiVyberELDP09Test, TheOlderFormOffersTheRetroactiveTypesAndAFixedList)
{
    CUiVyberELDP04 dlg(&m_pomery, &m_param);
    ukazat(dlg);
    // Three more than the ten of the newer form. Index 7, which carries 91 there, carries 71 here.
    EXPECT_EQ(dlg.TypCombo()->count(), 13);
    EXPECT_EQ(dlg.TypCombo()->itemText(7),
              QStringLiteral("[71] - zpětně vyhotovený - zaměstnání trvá"));
    EXPECT_EQ(dlg.TypCombo()->itemData(12).toInt(), 93);
    // The list follows the proposed to month (December), not the chosen one.
    posunout(dlg.DoCombo(), -6);
    EXPECT_EQ(dlg.DoCombo()->currentText(), QStringLiteral("2010 Červen"));
    // With the newer form the same move to June drops relation 3. Here all three rows stay,
    // because the list was made for December.
    EXPECT_EQ(radky(dlg.Seznam()).size(), 3);
    dlg.grab().save(QStringLiteral("CUiVyberELDP04Test.png"));
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetVybranePomery(), (std::set<quint16>{1, 2, 3}));
}

} // namespace

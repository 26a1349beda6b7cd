/*
 * Tests a dialog that picks a range of months, a scope of employees and the relations to include.
 * The fixture fills a relation store, and ukazat hands the dialog its months before showing it.
 * The cases then work the list, the buttons and the month combos, press OK and compare the
 * getters. Which relations are listed depends on the last month, and with no store the list and
 * its buttons stay hidden.
 */
#include "common/CAoIntervalPomer.h"
#include "ui/CUiVyberZapList.h"

#include "common/CAoPomeryVyber.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Fills just the fields set here; the others keep what the default constructor gives. A null end
// date means that the relation still runs.
CAoIntervalPomer zapListPomer(quint8 cislo, const COleDateTime& od, const COleDateTime& po)
{
    CAoIntervalPomer p;
    p.cisloPp = cislo;
    p.druh = 1;
    p.datumOd = od;
    p.datumDo = po;
    return p;
}

// Offered: January to March 2010, proposed February to March; the employee's relations 1
// (2008 to June 2009), 2 (from July 2009) and 3 (from May 2010, after the report's months).
class CUiVyberZapListTest : public ::testing::Test
{
protected:
    CUiVyberZapListTest()
    {
        // Inserted in the order 2, 1, 3 so that the row checks prove the order by number: row 0 is
        // relation 1 (Sklad) and row 1 is relation 2 (Dílna).
        m_pomery.Insert(zapListPomer(2, InitDatum(2009, 7, 1), InitDatumNull()),
                        QStringLiteral("Dílna\n1.7.2009\n\nHlavní\n"));
        m_pomery.Insert(zapListPomer(1, InitDatum(2008, 1, 1), InitDatum(2009, 6, 30)),
                        QStringLiteral("Sklad\n1.1.2008\n30.6.2009\nHlavní\n"));
        m_pomery.Insert(zapListPomer(3, InitDatum(2010, 5, 1), InitDatumNull()),
                        QStringLiteral("Dohoda\n1.5.2010\n\nDPP\n"));
    }

    void ukazat(CUiVyberZapList& dlg)
    {
        // The arguments are the months offered, then the proposed first and last month. The months
        // come before show, so the list is complete when the window appears.
        dlg.SetObdobi({CAoObdobi(1, 2010), CAoObdobi(2, 2010), CAoObdobi(3, 2010)},
                      CAoObdobi(2, 2010), CAoObdobi(3, 2010));
        dlg.show();
        // Focus and key events need an active window; without the wait the key clicks in the tests
        // could get lost.
        QApplication::setActiveWindow(&dlg);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }

    CAoPomeryVyber m_pomery;
};

TEST_F(CUiVyberZapListTest, ListsTheRelationsUpToTheMonthsAllChecked)
{
    CUiVyberZapList dlg(&m_pomery);
    ukazat(dlg);
    QTreeWidget* seznam = dlg.Seznam();
    // Relation 3 starts in May, after March, and is left out. Relation 1 ended in June 2009,
    // before all the months, and is still listed, so an end date does not remove a row.
    ASSERT_EQ(seznam->topLevelItemCount(), 2);
    EXPECT_EQ(seznam->topLevelItem(0)->text(0), QStringLiteral("Sklad"));
    EXPECT_EQ(seznam->topLevelItem(0)->text(2), QStringLiteral("30.6.2009"));
    EXPECT_EQ(seznam->topLevelItem(1)->text(1), QStringLiteral("1.7.2009"));
    EXPECT_EQ(seznam->headerItem()->text(3), QStringLiteral("Druh PPV"));
    dlg.grab().save(QStringLiteral("CUiVyberZapListTest.png"));

    // The first row unchecked with the space bar; everybody in the current month.
    seznam->setFocus();
    seznam->setCurrentItem(seznam->topLevelItem(0));
    QTest::keyClick(seznam, Qt::Key_Space);
    EXPECT_EQ(seznam->topLevelItem(0)->checkState(0), Qt::Unchecked);
    // Clicks near the left edge, on the radio's indicator. The middle of a wide radio button can
    // lie outside its text, where a click does nothing.
    QTest::mouseClick(dlg.VsichniRadio(), Qt::LeftButton, {},
                      QPoint(6, dlg.VsichniRadio()->height() / 2));
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The scope is 1 for everybody, and 0 when the radio buttons are left alone, as in the next
    // test.
    EXPECT_EQ(dlg.GetRozsah(), 1);
    EXPECT_EQ(dlg.GetVybranePomery(), (std::set<quint16>{2}));
    EXPECT_TRUE(dlg.GetOd().IsEqual(CAoObdobi(2, 2010)));
    EXPECT_TRUE(dlg.GetDo().IsEqual(CAoObdobi(3, 2010)));
}

TEST_F(CUiVyberZapListTest, TheButtonsCheckAndClearEveryRow)
{
    CUiVyberZapList dlg(&m_pomery);
    ukazat(dlg);
    QTest::mouseClick(dlg.ZrusVyberButton(), Qt::LeftButton);
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.GetRozsah(), 0);
    EXPECT_TRUE(dlg.GetVybranePomery().empty());
    // The same dialog is used again after the first OK, and the second OK must replace the empty
    // set with the new choice.
    QTest::mouseClick(dlg.OznacVseButton(), Qt::LeftButton);
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(dlg.GetVybranePomery(), (std::set<quint16>{1, 2}));
}

TEST_F(CUiVyberZapListTest, AToMonthBeforeTheFromMonthMovesTheFromMonth)
{
    CUiVyberZapList dlg(&m_pomery);
    ukazat(dlg);
    dlg.DoCombo()->setFocus();
    // Two steps up take the last month from March to January. The first month was February, now
    // later than the last, so it is pulled back to January and the range is one month long.
    QTest::keyClick(dlg.DoCombo(), Qt::Key_Up);
    QTest::keyClick(dlg.DoCombo(), Qt::Key_Up);
    EXPECT_EQ(dlg.OdCombo()->currentText(), QStringLiteral("2010 Leden"));
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(dlg.GetOd().IsEqual(CAoObdobi(1, 2010)));
    EXPECT_TRUE(dlg.GetDo().IsEqual(CAoObdobi(1, 2010)));
}

TEST_F(CUiVyberZapListTest, ARunOfSeveralEmployeesShowsNoList)
{
    CUiVyberZapList dlg(nullptr);
    ukazat(dlg);
    EXPECT_FALSE(dlg.Seznam()->isVisible());
    EXPECT_FALSE(dlg.OznacVseButton()->isVisible());
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // An empty set also results from clearing all rows, so by itself it does not tell whether a
    // list was shown.
    EXPECT_TRUE(dlg.GetVybranePomery().empty());
}

} // namespace

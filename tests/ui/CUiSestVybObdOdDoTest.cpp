#include "ui/CUiSestVybObdOdDo.h"

#include "common/CAoObdobiInline.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers the next message box once it is open and records its text and icon.
void vybObdOdpovedet(QString* text, QMessageBox::Icon* ikona)
{
    QTimer::singleShot(0, [text, ikona] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            vybObdOdpovedet(text, ikona);
            return;
        }
        *text = box->text();
        *ikona = box->icon();
        box->accept();
    });
}

// Offered: November 2008 to March 2009; proposed January to February 2009.
class CUiSestVybObdOdDoTest : public ::testing::Test
{
protected:
    CUiSestVybObdOdDoTest()
    {
        std::vector<CAoObdobi> nabidka;
        for (CAoObdobi o(11, 2008); !o.IsAfter(CAoObdobi(3, 2009)); o.Next())
            nabidka.push_back(o);
        m_dlg.Nastavit(QStringLiteral("Mzdový list"), QString(), nabidka, CAoObdobi(1, 2009),
                       CAoObdobi(2, 2009), false, false);
        m_dlg.show();
        QApplication::setActiveWindow(&m_dlg);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_dlg));
    }

    // Chooses an entry of a combo box with the keyboard, as the clerk does.
    static void zvolit(QComboBox* combo, int posun)
    {
        combo->setFocus();
        for (int i = 0; i < std::abs(posun); ++i)
            QTest::keyClick(combo, posun > 0 ? Qt::Key_Down : Qt::Key_Up);
    }

    CUiSestVybObdOdDo m_dlg;
};

TEST_F(CUiSestVybObdOdDoTest, OffersTheMonthsAndMovesTheOtherEndAlong)
{
    ASSERT_EQ(m_dlg.OdCombo()->count(), 5);
    EXPECT_EQ(m_dlg.OdCombo()->itemText(0), QStringLiteral("2008 Listopad"));
    EXPECT_EQ(m_dlg.OdCombo()->itemData(4).toInt(), 903);
    EXPECT_EQ(m_dlg.OdCombo()->currentText(), QStringLiteral("2009 Leden"));
    EXPECT_EQ(m_dlg.DoCombo()->currentText(), QStringLiteral("2009 Únor"));
    EXPECT_EQ(m_dlg.windowTitle(), QStringLiteral("Mzdový list"));
    m_dlg.grab().save(QStringLiteral("CUiSestVybObdOdDoTest.png"));

    // From March (after the to month): the to month follows.
    zvolit(m_dlg.OdCombo(), 2);
    EXPECT_EQ(m_dlg.DoCombo()->currentText(), QStringLiteral("2009 Březen"));
    // To back to December: the from month follows it down.
    zvolit(m_dlg.DoCombo(), -3);
    EXPECT_EQ(m_dlg.OdCombo()->currentText(), QStringLiteral("2008 Prosinec"));
    QTest::mouseClick(m_dlg.PotvrditButton(), Qt::LeftButton);
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(m_dlg.GetOd().IsEqual(CAoObdobi(12, 2008)));
    EXPECT_TRUE(m_dlg.GetDo().IsEqual(CAoObdobi(12, 2008)));
}

// The months of the monthly income document: offered November 2008 to June 2009, the current
// month June the only one a range of four months may end in. Proposed March to May.
TEST(CUiSestVybObdOdDoTriMesice, TheRangeKeepsThreeMonthsOrFourEndingInTheCurrentMonth)
{
    std::vector<CAoObdobi> nabidka;
    for (CAoObdobi o(11, 2008); !o.IsAfter(CAoObdobi(6, 2009)); o.Next())
        nabidka.push_back(o);
    CUiSestVybObdOdDo dlg;
    dlg.Nastavit(QStringLiteral("Potvrzení"), QString(), nabidka, CAoObdobi(3, 2009),
                 CAoObdobi(5, 2009), false, false);
    dlg.SetKonecRozsahu(CAoObdobi(6, 2009));
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    const auto klavesa = [](QComboBox* combo, Qt::Key key) {
        combo->setFocus();
        QTest::keyClick(combo, key);
    };
    const auto rozsah = [&]() -> QString {
        return dlg.OdCombo()->currentText() + u'-' + dlg.DoCombo()->currentText();
    };
    // From November, seven months before May: the to month becomes from + 2, January.
    klavesa(dlg.OdCombo(), Qt::Key_Home);
    EXPECT_EQ(rozsah(), QStringLiteral("2008 Listopad-2009 Leden"));
    // To June, the end month, from November: four months ending in June, from March.
    klavesa(dlg.DoCombo(), Qt::Key_End);
    EXPECT_EQ(rozsah(), QStringLiteral("2009 Březen-2009 Červen"));
    // From April, then back to March: the four months ending in June are kept.
    klavesa(dlg.OdCombo(), Qt::Key_Down);
    klavesa(dlg.OdCombo(), Qt::Key_Up);
    EXPECT_EQ(rozsah(), QStringLiteral("2009 Březen-2009 Červen"));
    // From February, five months up to June: to = February + 2, April.
    klavesa(dlg.OdCombo(), Qt::Key_Up);
    EXPECT_EQ(rozsah(), QStringLiteral("2009 Únor-2009 Duben"));
    // To May, four months from February but not ending in June: from = May - 2, March.
    klavesa(dlg.DoCombo(), Qt::Key_Down);
    EXPECT_EQ(rozsah(), QStringLiteral("2009 Březen-2009 Květen"));
    QTest::mouseClick(dlg.PotvrditButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(dlg.GetOd().IsEqual(CAoObdobi(3, 2009)));
    EXPECT_TRUE(dlg.GetDo().IsEqual(CAoObdobi(5, 2009)));
}

TEST_F(CUiSestVybObdOdDoTest, FromAfterToIsRefusedWithoutAnIcon)
{
    std::vector<CAoObdobi> nabidka{CAoObdobi(1, 2009), CAoObdobi(2, 2009), CAoObdobi(3, 2009)};
    // The to month is fixed, so the from month can pass it.
    m_dlg.Nastavit(QStringLiteral("X"), QString(), nabidka, CAoObdobi(1, 2009), CAoObdobi(2, 2009),
                   false, true);
    EXPECT_FALSE(m_dlg.DoCombo()->isEnabled());
    zvolit(m_dlg.OdCombo(), 2);
    QString zprava;
    QMessageBox::Icon ikona = QMessageBox::Critical;
    vybObdOdpovedet(&zprava, &ikona);
    QTest::mouseClick(m_dlg.PotvrditButton(), Qt::LeftButton);
    EXPECT_EQ(zprava, QStringLiteral("Období \"od\" nesmí být větší než období \"do\""));
    EXPECT_EQ(ikona, QMessageBox::NoIcon);
    EXPECT_TRUE(m_dlg.isVisible());
    EXPECT_EQ(m_dlg.focusWidget(), m_dlg.OdCombo());
}

TEST_F(CUiSestVybObdOdDoTest, WithoutAChosenMonthTheDialogStaysOpen)
{
    m_dlg.Nastavit(QStringLiteral("X"), QStringLiteral("Jiný popisek"), {CAoObdobi(1, 2009)},
                   CAoObdobi(5, 2009), CAoObdobi(5, 2009), false, false);
    EXPECT_EQ(m_dlg.OdCombo()->currentIndex(), -1);
    QString zprava;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    vybObdOdpovedet(&zprava, &ikona);
    QTest::mouseClick(m_dlg.PotvrditButton(), Qt::LeftButton);
    EXPECT_EQ(zprava, QStringLiteral("Není vybrané období!"));
    EXPECT_TRUE(m_dlg.isVisible());
}

} // namespace

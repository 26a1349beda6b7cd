#include "views/CUiRpVyberDlg.h"

#include "common/CAoRodinaS.h"
#include "forms/ZruseniFixture.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using rodina_vyber::CUiRpDetiVyberDlg;
using rodina_vyber::CUiRpHypoVyberDlg;
using rodina_vyber::CUiRpStudVyberDlg;

CAoRodinaS rpZaznam(quint16 cislo, const QString& rc, const QString& prijmeni, const QString& jmeno,
                    quint8 pomer)
{
    return CAoRodinaS(cislo, rc, InitDatumNull(), 0, 0, prijmeni, jmeno, QString(), QString(),
                      pomer, CAoObdobi(), 0);
}

// Jana Nováková open in the payroll engine with two children (2 holding the ZTP/P card) and
// a school; the pickers get them as candidates.
class RpVyberTest : public ZruseniTest
{
protected:
    void SetUp() override
    {
        ZruseniTest::SetUp();
        const qint32 id = ulozitPracovnika(1);
        ASSERT_EQ(stroj().OpenPracovnik(id), 0);
        // A son born 3 March 2010, 100303/0006 (1003030000 leaves 5 over 11, so the check digit
        // is 6), and a daughter born 4 April 2012, 125404/0007 (1254040000 leaves 4: digit 7).
        for (const CAoRodinaS& zaznam :
             {rpZaznam(1, QStringLiteral("1003030006"), QStringLiteral("Novák"),
                       QStringLiteral("Petr"), CAoRodinaS::kDite),
              rpZaznam(2, QStringLiteral("1254040007"), QStringLiteral("Nováková"),
                       QStringLiteral("Eva"), CAoRodinaS::kDiteZtpp),
              rpZaznam(3, QStringLiteral("12345678"), QStringLiteral("Gymnázium Brno"), QString(),
                       CAoRodinaS::kSkola)})
            stroj().AddRodina(zaznam);
        kandidati.assign(stroj().m_rodina.begin(), stroj().m_rodina.end());
    }
    void TearDown() override
    {
        if (stroj().IsOtevren())
            stroj().ResetPracovnik();
        ZruseniTest::TearDown();
    }

    static QTreeWidget* seznam(QWidget* dlg, int id)
    {
        return qobject_cast<QTreeWidget*>(GetDlgItem(dlg, id));
    }

    static void klik(QTreeWidget* list, int row)
    {
        const QRect rect = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    std::list<CAoRodinaS> kandidati;
};

} // namespace

// The children in reverse order of the candidates, the ZTP/P holder marked; a selected child
// shows its detail and enables "Vybrat"; a double click ends with 6 and the child's number.
TEST_F(RpVyberTest, TheChildrenPickerListsShowsAndPicksAChild)
{
    CUiRpDetiVyberDlg dlg(kandidati);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QTreeWidget* list = seznam(&dlg, CUiRpDetiVyberDlg::kIdSeznam);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Eva Nováková"));
    EXPECT_EQ(list->topLevelItem(0)->text(2), platform::tr(5072));
    EXPECT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("Petr Novák"));
    EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("100303/0006"));
    EXPECT_EQ(list->topLevelItem(1)->text(2), QString());
    EXPECT_FALSE(GetDlgItem(&dlg, CUiRpBaseVyberDlg::kVybrat)->isEnabled());

    klik(list, 1);
    EXPECT_EQ(dlg.GetVybrany(), 1);
    EXPECT_TRUE(GetDlgItem(&dlg, CUiRpBaseVyberDlg::kVybrat)->isEnabled());
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiRpDetiVyberDlg::kIdJmeno))->text(),
              QStringLiteral("Novák Petr"));
    // The month 03 of a son: "Muž".
    EXPECT_EQ(
        qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiRpDetiVyberDlg::kIdPohlavi))->currentText(),
        platform::tr(6517));
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(dlg.grab().save(slozka + QStringLiteral("/zulpas-vyber-deti.png")));

    const QRect rect = list->visualItemRect(list->topLevelItem(1));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(dlg.result(), CUiRpBaseVyberDlg::kVybrat);
    EXPECT_EQ(dlg.GetVybrany(), 1);
}

// "Smazat" removes the selected school from the employee and from the candidates; the picker
// then has nothing left and ends with Storno.
TEST_F(RpVyberTest, DeletingTheLastSchoolRemovesItAndEndsThePicker)
{
    CUiRpStudVyberDlg dlg(kandidati);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QTreeWidget* list = seznam(&dlg, CUiRpStudVyberDlg::kIdSeznam);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Gymnázium Brno"));
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("12345678"));
    klik(list, 0);
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiRpStudVyberDlg::kIdSmazat)),
                      Qt::LeftButton);
    EXPECT_EQ(dlg.result(), CUiRpBaseVyberDlg::kStorno);
    EXPECT_TRUE(stroj().FindPolozkaId(3) == stroj().m_rodina.end());
    EXPECT_EQ(kandidati.size(), 2u);
}

// Deleting one of two children refreshes the list at once and clears the detail.
TEST_F(RpVyberTest, DeletingAChildRefreshesTheList)
{
    CUiRpDetiVyberDlg dlg(kandidati);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QTreeWidget* list = seznam(&dlg, CUiRpDetiVyberDlg::kIdSeznam);
    klik(list, 0);
    ASSERT_EQ(dlg.GetVybrany(), 2);
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiRpDetiVyberDlg::kIdSmazat)),
                      Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(GetListItemData(list, 0), 1);
    EXPECT_EQ(dlg.GetVybrany(), 0);
    EXPECT_TRUE(
        qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiRpDetiVyberDlg::kIdJmeno))->text().isEmpty());
    EXPECT_TRUE(stroj().FindPolozkaId(2) == stroj().m_rodina.end());
}

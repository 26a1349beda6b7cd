#include "common/CAoRodinaS.h"
#include "forms/CUiRpDetiVyberDlg.h"
#include "forms/CUiRpHypoVyberDlg.h"
#include "forms/CUiRpStudVyberDlg.h"
#include "forms/ZruseniFixture.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

CAoRodinaS rpZaznam(quint16 cislo, const QString& rc, const QString& prijmeni, const QString& jmeno,
                    quint8 pomer)
{
    return CAoRodinaS(cislo, rc, InitDatumNull(), 0, 0, prijmeni, jmeno, QString(), QString(),
                      pomer, CAoObdobi(), 0);
}

// Jana Nováková open in the payroll engine with two children (2 holding the ZTP/P card), a
// school and a loan; the pickers get them all as candidates.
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
                       CAoRodinaS::kSkola),
              rpZaznam(4, QStringLiteral("3456"), QString(), QStringLiteral("Česká spořitelna"),
                       CAoRodinaS::kVeritel)}) {
            CAoRodinaS& ulozeny = *stroj().AddRodina(zaznam);
            // The school's address in two parts; the loan's address and the first part of its
            // contract number.
            if (ulozeny.pomer == CAoRodinaS::kSkola) {
                ulozeny.titul_pred = QStringLiteral("Brno, Hlinky 12");
                ulozeny.titul_za = QStringLiteral("603 00");
            } else if (ulozeny.pomer == CAoRodinaS::kVeritel) {
                ulozeny.titul_pred = QStringLiteral("Brno, Dlouhá 5");
                ulozeny.titul_za = QStringLiteral("12");
            }
        }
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
    CUiRpDetiVyberDlg dlg(stroj(), kandidati);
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
    CUiRpStudVyberDlg dlg(stroj(), kandidati);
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
    EXPECT_EQ(kandidati.size(), 3u);
    EXPECT_TRUE(stroj().FindPolozkaId(4) != stroj().m_rodina.end()) << "the loan is not touched";
}

// Deleting one of two children refreshes the list at once and clears the detail.
TEST_F(RpVyberTest, DeletingAChildRefreshesTheList)
{
    CUiRpDetiVyberDlg dlg(stroj(), kandidati);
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

// Each picker lists only its kind; the school's address joins its two parts, the loan's
// contract number its two parts. The children and schools carry the rows' image, the loan
// picker has no image list and its rows none.
TEST_F(RpVyberTest, EachPickerListsItsKindWithItsColumns)
{
    CUiRpStudVyberDlg skoly(stroj(), kandidati);
    CUiRpHypoVyberDlg uvery(stroj(), kandidati);
    CUiRpDetiVyberDlg deti(stroj(), kandidati);
    const struct
    {
        QWidget* dlg;
        int idSeznamu;
        QStringList radek;
        QVariant obrazek;
    } pripady[] = {
        {&skoly,
         CUiRpStudVyberDlg::kIdSeznam,
         {QStringLiteral("Gymnázium Brno"), QStringLiteral("12345678"),
          QStringLiteral("Brno, Hlinky 12, 603 00")},
         CUiRpBaseVyberDlg::kIkona},
        {&uvery,
         CUiRpHypoVyberDlg::kIdSeznam,
         {QStringLiteral("Česká spořitelna"), QStringLiteral("12-3456"),
          QStringLiteral("Brno, Dlouhá 5")},
         QVariant()},
        {&deti,
         CUiRpDetiVyberDlg::kIdSeznam,
         {QStringLiteral("Eva Nováková"), QStringLiteral("125404/0007"), platform::tr(5072)},
         CUiRpBaseVyberDlg::kIkona},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.dlg->windowTitle().toStdString());
        QTreeWidget* list = seznam(pripad.dlg, pripad.idSeznamu);
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->topLevelItemCount(), 1);
        const QTreeWidgetItem* prvni = list->topLevelItem(0);
        EXPECT_EQ((QStringList{prvni->text(0), prvni->text(1), prvni->text(2)}), pripad.radek);
        EXPECT_EQ(prvni->data(0, kListImageRole), pripad.obrazek);
    }
    EXPECT_EQ(seznam(&skoly, CUiRpStudVyberDlg::kIdSeznam)->topLevelItemCount(), 1);
    EXPECT_EQ(seznam(&uvery, CUiRpHypoVyberDlg::kIdSeznam)->topLevelItemCount(), 1);
    EXPECT_EQ(seznam(&deti, CUiRpDetiVyberDlg::kIdSeznam)->topLevelItemCount(), 2);
}

// A right click on the list opens the picker's menu: its title greyed on top, "Vybrat" and
// "Smazat" greyed while no record is selected, and "Nový" ending the picker with 7.
TEST_F(RpVyberTest, TheListsMenuOffersANewRecord)
{
    CUiRpHypoVyberDlg dlg(stroj(), kandidati);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QTreeWidget* list = seznam(&dlg, CUiRpHypoVyberDlg::kIdSeznam);
    QStringList polozky;
    QTimer::singleShot(50, [&polozky] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* novy = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            polozky.append(a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (-)")));
            if (a->text() == platform::tr(5570))
                novy = a;
        }
        if (novy)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(novy).center());
        else
            menu->close();
    });
    // Below the one row: nothing is selected.
    const QPoint misto(20, list->visualItemRect(list->topLevelItem(0)).bottom() + 30);
    QContextMenuEvent udalost(QContextMenuEvent::Mouse, misto,
                              list->viewport()->mapToGlobal(misto));
    QApplication::sendEvent(list->viewport(), &udalost);
    EXPECT_EQ(polozky,
              (QStringList{platform::tr(5567) + QStringLiteral(" (-)"),
                           platform::tr(5568) + QStringLiteral(" (-)"),
                           platform::tr(5569) + QStringLiteral(" (-)"), platform::tr(5570)}));
    EXPECT_EQ(dlg.result(), CUiRpBaseVyberDlg::kNovy);
}

// A child kept without a birth number whose text is shorter than 4 characters shows no sex;
// the ZTP/P combo shows the blank item of kind 1.
TEST_F(RpVyberTest, AShortBirthNumberShowsNoSex)
{
    std::list<CAoRodinaS> jedno{rpZaznam(7, QStringLiteral("12"), QStringLiteral("Malý"),
                                         QStringLiteral("Ota"), CAoRodinaS::kDite)};
    jedno.front().nema_rodcis = 1;
    CUiRpDetiVyberDlg dlg(stroj(), jedno);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QTreeWidget* list = seznam(&dlg, CUiRpDetiVyberDlg::kIdSeznam);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("12"));
    klik(list, 0);
    ASSERT_EQ(dlg.GetVybrany(), 7);
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiRpDetiVyberDlg::kIdRodneCislo))->text(),
              QStringLiteral("12"));
    EXPECT_EQ(
        qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiRpDetiVyberDlg::kIdPohlavi))->currentIndex(),
        -1);
    auto* ztpp = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiRpDetiVyberDlg::kIdZtpp));
    ASSERT_GE(ztpp->currentIndex(), 0);
    EXPECT_EQ(ztpp->currentData().toInt(), 1);
}

// The dialog "Sazba" typed into under the offscreen platform, through to the rows of the scale.

#include "forms/CUiKPoplatekDlg.h"

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Replaces the content of a field as a user would. Delete comes before the typing so that an empty
// text also clears the field. A failed assertion leaves only this helper, and the calling test
// goes on.
void poplatekPsat(QWidget* dlg, int id, const QString& text)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
    ASSERT_NE(pole, nullptr);
    QTest::mouseClick(pole, Qt::LeftButton);
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Delete);
    QTest::keyClicks(pole, text);
}

void poplatekOk(QWidget* dlg)
{
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
}

// Answers every message box that comes up while it lives with its Ok button, keeping the texts.
class PoplatekOdpovedi
{
public:
    PoplatekOdpovedi()
    {
        // A message box holds up the code that opened it, so it is answered from a timer that
        // looks for one every 20 ms. The connection ends with m_casovac, a member of this object,
        // so the captured pointer does not outlive it.
        QObject::connect(&m_casovac, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texty << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_casovac.start(20);
    }

    QStringList texty;

private:
    QTimer m_casovac;
};

void poplatekSnimek(QWidget* okno, const QString& nazev)
{
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
}

// A scale of 1 January 2010 with a band up to 100 Kč and no further-amount row.
class PoplatekDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The null date leaves the row without an end. Each test starts from this single row, so a
        // count of 2 means one was added and 1 that none was.
        sazebnik.Insert(CAoPoplatek(100, 7, 150, 0, InitDatum(2010, 1, 1), InitDatumNull()));
    }

    CBoKPoplatekWiz::Sazebnik sazebnik;
};

TEST_F(PoplatekDlgTest, AFurtherAmountRowIsTypedIntoTheScale)
{
    // The date is a number in year, month, day order and matches the start of the row in the
    // scale; the 7 comes back as smedium_id of the new row.
    CUiKPoplatekDlg dlg(20100101, &sazebnik, 7, CBoFormKontext{}, nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Sazba");
    auto* druh = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKPoplatekDlg::kIdDruh));
    ASSERT_NE(druh, nullptr);
    EXPECT_TRUE(druh->isEnabled());
    ASSERT_EQ(druh->count(), 2);
    EXPECT_EQ(druh->itemText(0), "Do částky:");
    EXPECT_EQ(druh->currentText(), "Do částky:");

    // Both numbers are required: nothing typed keeps the dialog open on the amount.
    {
        PoplatekOdpovedi odpovedi;
        poplatekOk(&dlg);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.focusWidget(), GetDlgItem(&dlg, CUiKPoplatekDlg::kIdCastka))
            << odpovedi.texty.join(u'|').toStdString();
    }

    // The kind is chosen by keyboard, then the amount and the fee are typed.
    druh->setFocus();
    QTest::keyClick(druh, Qt::Key_Down);
    EXPECT_EQ(druh->currentText(), "Za dalších:");
    poplatekPsat(&dlg, CUiKPoplatekDlg::kIdCastka, "1000");
    QTest::keyClick(GetDlgItem(&dlg, CUiKPoplatekDlg::kIdCastka), Qt::Key_Tab);
    ASSERT_EQ(dlg.focusWidget(), GetDlgItem(&dlg, CUiKPoplatekDlg::kIdSazba));
    // The content is selected first so that the typed fee replaces it.
    QTest::keyClick(dlg.focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(dlg.focusWidget(), "2,5");
    poplatekSnimek(&dlg, "zulpas-poplatek.png");
    poplatekOk(&dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);

    ASSERT_EQ(sazebnik.GetCount(), 2u);
    // The new row comes first, its castka_do of 0 standing before the band up to 100. For a
    // further amount the typed 1000 goes to castka_dalsi instead. The fee is kept in hundredths:
    // "2,5" becomes 250.
    const CAoPoplatek& radek = *sazebnik.begin();
    EXPECT_EQ(radek.castka_do, 0);
    EXPECT_EQ(radek.castka_dalsi, 1000);
    EXPECT_EQ(radek.sazba, 250);
    EXPECT_EQ(radek.smedium_id, 7);
}

TEST_F(PoplatekDlgTest, ATypedAmountOfTheScaleIsRefusedWithItsMessage)
{
    CUiKPoplatekDlg dlg(20100101, &sazebnik, 7, CBoFormKontext{}, nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    poplatekPsat(&dlg, CUiKPoplatekDlg::kIdCastka, "100");
    poplatekPsat(&dlg, CUiKPoplatekDlg::kIdSazba, "3");
    // It must exist before the click, which does not return until the message is answered.
    // Comparing the whole list also proves that just one message came up.
    PoplatekOdpovedi odpovedi;
    poplatekOk(&dlg);
    EXPECT_EQ(odpovedi.texty, QStringList{"Tato částka již v sazebníku existuje!"});
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), GetDlgItem(&dlg, CUiKPoplatekDlg::kIdCastka));
    EXPECT_EQ(sazebnik.GetCount(), 1u);
    dlg.reject();
}

TEST_F(PoplatekDlgTest, AStoredRowKeepsItsKind)
{
    // The dialog edits the row in the scale through this pointer, so the committed fee can be read
    // from the same reference.
    CAoPoplatek& radek = *sazebnik.begin();
    CUiKPoplatekDlg dlg(&radek, CBoFormKontext{}, nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKPoplatekDlg::kIdDruh)->isEnabled());
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKPoplatekDlg::kIdCastka))->text(),
              "100");
    poplatekPsat(&dlg, CUiKPoplatekDlg::kIdSazba, "1,75");
    poplatekOk(&dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    // The amount of 100 is in the scale already, but as this row's own it is not refused as a
    // duplicate. Only the fee changes, "1,75" becoming 175.
    EXPECT_EQ(radek.castka_do, 100);
    EXPECT_EQ(radek.sazba, 175);
}

} // namespace

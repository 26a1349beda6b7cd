// The settlement months dialog: the months word read into twelve month buttons and written
// back with the opener's code, months that cannot be changed, the two buttons at the ends of
// the row, pressing a range with Shift, and the tax-relief form whose correction row shows
// only with its choice.

#include "forms/CUiKSetflagDlg.h"

#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr qint32 kVsechnyMesice = 0xFFFFFF;

QAbstractButton* tlacitko(QWidget* dlg, int id)
{
    return qobject_cast<QAbstractButton*>(GetDlgItem(dlg, id));
}

QAbstractButton* mesic(QWidget* dlg, int m)
{
    return tlacitko(dlg, CBoKSetflagWiz::GetIdMesice(m));
}

void klik(QWidget* dlg, int id, Qt::KeyboardModifiers klavesy = {})
{
    QAbstractButton* button = tlacitko(dlg, id);
    ASSERT_NE(button, nullptr);
    // On the indicator: a radio button takes a click only on its circle and its text.
    QTest::mouseClick(button, Qt::LeftButton, klavesy, QPoint(8, button->height() / 2));
}

void klikMesic(QWidget* dlg, int m, Qt::KeyboardModifiers klavesy = {})
{
    klik(dlg, CBoKSetflagWiz::GetIdMesice(m), klavesy);
}

// The months pressed in the window, January first, as a string of 0 and 1.
QString stisknute(QWidget* dlg)
{
    QString vysledek;
    for (int m = 1; m <= CBoKSetflagWiz::kPocetMesicu; ++m)
        vysledek += mesic(dlg, m)->isChecked() ? u'1' : u'0';
    return vysledek;
}

} // namespace

// Months 1 to 3 with code 1 (0x15) come in pressed; confirmed unchanged with code 2 they go
// back as 0x2A (binary 10 10 10), every pressed month re-coded. Storno gives 2.
TEST(CUiKSetflagDlgTest, PressedMonthsGoBackWithTheOpenersCode)
{
    CUiKSetflagDlg dlg(0x15, kVsechnyMesice, 2, CBoFormKontext{}, nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(stisknute(&dlg), QStringLiteral("111000000000"));
    EXPECT_EQ(mesic(&dlg, 1)->property("obrazek").toInt(), CBoKSetflagWiz::kObrazekStisknuty);
    EXPECT_EQ(mesic(&dlg, 4)->property("obrazek").toInt(), CBoKSetflagWiz::kObrazekNestisknuty);
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(dlg.grab().save(slozka + QStringLiteral("/zulpas-setflag.png")));
    klik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    EXPECT_EQ(dlg.GetMesice(), 0x2A);

    CUiKSetflagDlg storno(0x15, kVsechnyMesice, 2, CBoFormKontext{}, nullptr);
    storno.show();
    klikMesic(&storno, 5);
    klik(&storno, CUiXKontrolaDlg::kIdCancel);
    EXPECT_EQ(storno.result(), CUiXKontrolaDlg::kIdCancel);
}

// May cannot be changed (its field in the editable word, bits 8 and 9, is 0) and comes in
// pressed: it shows the barred circle, is disabled, and release-all leaves it; with code 3 the
// result is 3 << 8 = 0x300. Press-all presses the others: 0x300 | every other month's 3
// = 0xFFFFFF.
TEST(CUiKSetflagDlgTest, AMonthThatCannotBeChangedKeepsItsState)
{
    const qint32 bezKvetna = kVsechnyMesice & ~(3 << 8);
    CUiKSetflagDlg dlg(0x155, bezKvetna, 3, CBoFormKontext{}, nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(stisknute(&dlg), QStringLiteral("111110000000"));
    EXPECT_FALSE(mesic(&dlg, 5)->isEnabled());
    EXPECT_EQ(mesic(&dlg, 5)->property("obrazek").toInt(), CBoKSetflagWiz::kObrazekNelze);
    klik(&dlg, CUiKSetflagDlg::kIdUvolnitVse);
    EXPECT_EQ(stisknute(&dlg), QStringLiteral("000010000000"));
    EXPECT_EQ(mesic(&dlg, 1)->property("obrazek").toInt(), CBoKSetflagWiz::kObrazekNestisknuty);
    EXPECT_EQ(dlg.GetKontroler().GetMesice(), 0x300);
    klik(&dlg, CUiKSetflagDlg::kIdStisknoutVse);
    EXPECT_EQ(stisknute(&dlg), QStringLiteral("111111111111"));
    klik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    EXPECT_EQ(dlg.GetMesice(), 0xFFFFFF);
}

// March, then July with Shift: April to June are pressed too (months 3 to 7 with code 1:
// 0x10 + 0x40 + 0x100 + 0x400 + 0x1000 = 0x1550). Shift on the first change presses one month;
// next-door months fill nothing; releasing works the same way; a month that cannot be changed
// is left out of a range.
TEST(CUiKSetflagDlgTest, ShiftPressesTheMonthsBetween)
{
    CUiKSetflagDlg dlg(0, kVsechnyMesice, 1, CBoFormKontext{}, nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    klikMesic(&dlg, 3);
    klikMesic(&dlg, 7, Qt::ShiftModifier);
    EXPECT_EQ(stisknute(&dlg), QStringLiteral("001111100000"));
    EXPECT_EQ(dlg.GetKontroler().GetMesice(), 0x1550);
    klikMesic(&dlg, 9);
    klikMesic(&dlg, 10, Qt::ShiftModifier);
    EXPECT_EQ(stisknute(&dlg), QStringLiteral("001111101100"));
    // Without Shift nothing fills: July released, then March released plain.
    klikMesic(&dlg, 7);
    klikMesic(&dlg, 3);
    EXPECT_EQ(stisknute(&dlg), QStringLiteral("000111001100"));
    // Released March, then released June with Shift: April and May go too.
    klikMesic(&dlg, 6, Qt::ShiftModifier);
    EXPECT_EQ(stisknute(&dlg), QStringLiteral("000000001100"));

    // A month that cannot be changed stays as it came, inside a range too: May (bits 8 and 9)
    // not pressed, March then July with Shift presses April and June only.
    CUiKSetflagDlg bezKvetna(0, kVsechnyMesice & ~(3 << 8), 1, CBoFormKontext{}, nullptr);
    bezKvetna.show();
    klikMesic(&bezKvetna, 3);
    klikMesic(&bezKvetna, 7, Qt::ShiftModifier);
    EXPECT_EQ(stisknute(&bezKvetna), QStringLiteral("001101100000"));

    CUiKSetflagDlg prvni(0, kVsechnyMesice, 1, CBoFormKontext{}, nullptr);
    prvni.show();
    klikMesic(&prvni, 8, Qt::ShiftModifier);
    EXPECT_EQ(stisknute(&prvni), QStringLiteral("000000010000"));
}

// The tax-relief form with the income's months: code 1 a check mark, 2 the letter Z, 3 plain.
// With the income's choice the correction row and its month numbers are hidden and the months
// word goes back as it came, re-coded (0x15 with code 2 is 0x2A); choosing the correction
// shows the row at once.
TEST(CUiKSetflagDlgTest, TheTaxReliefFormShowsTheRowOnlyForTheCorrection)
{
    const qint32 prijmy = 1 | (2 << 2) | (3 << 4);
    CUiKSetflagDlg dlg(0x15, kVsechnyMesice, prijmy, 2, 0, CBoFormKontext{}, nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const int obrazky[] = {CBoKSetflagWiz::kObrazekStisknuty, CBoKSetflagWiz::kObrazekPrijemZ,
                           CBoKSetflagWiz::kObrazekNestisknuty,
                           CBoKSetflagWiz::kObrazekNestisknuty};
    for (int m = 1; m <= 4; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(
            GetDlgItem(&dlg, CUiKSetflagDlg::kIdPrijemPrvni + m - 1)->property("obrazek").toInt(),
            obrazky[m - 1]);
    }
    const auto radaViditelna = [&dlg] {
        int viditelne = 0;
        for (int id : {CUiKSetflagDlg::kIdStisknoutVse, CUiKSetflagDlg::kIdUvolnitVse})
            viditelne += GetDlgItem(&dlg, id)->isVisible() ? 1 : 0;
        for (int m = 1; m <= CBoKSetflagWiz::kPocetMesicu; ++m)
            viditelne += mesic(&dlg, m)->isVisible() ? 1 : 0;
        return viditelne;
    };
    const auto cisla = [&dlg] {
        for (const QLabel* label : dlg.findChildren<QLabel*>())
            if (label->text().startsWith(u"  1."))
                return label->isVisible();
        return false;
    };
    EXPECT_EQ(radaViditelna(), 0);
    EXPECT_FALSE(cisla());

    klik(&dlg, CUiKSetflagDlg::kIdVolbaOprava);
    EXPECT_EQ(dlg.GetKontroler().m_volba, 1);
    EXPECT_EQ(radaViditelna(), 14);
    EXPECT_TRUE(cisla());
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(dlg.grab().save(slozka + QStringLiteral("/zulpas-setflag-uleva.png")));
    klik(&dlg, CUiKSetflagDlg::kIdVolbaPrijmy);
    EXPECT_EQ(radaViditelna(), 0);
    klik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    EXPECT_EQ(dlg.GetMesice(), 0x2A);
    EXPECT_EQ(dlg.GetKontroler().m_volba, 0);
}

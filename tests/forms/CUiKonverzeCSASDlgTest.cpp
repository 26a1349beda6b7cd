// The savings bank conversion dialog under the offscreen platform.

#include "forms/CUiKonverzeCSASDlg.h"

#include "ui/DlgItem.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(KonverzeCSASDlgTest, TheOrdererIsTheFirmNameAndAddressCutToThirtyCharacters)
{
    // "Firma," (6) and the first 24 characters of the address.
    EXPECT_EQ(
        CUiKonverzeCSASDlg::TextObjednatele("Firma", "Dlouhá 123, 110 00 Praha 1 - Staré Město"),
        "Firma,Dlouhá 123, 110 00 Praha");
    EXPECT_EQ(CUiKonverzeCSASDlg::TextObjednatele("Firma", "Dlouhá 123, 110 00 Praha 1").size(),
              30);
    // Without a name there is no comma.
    EXPECT_EQ(CUiKonverzeCSASDlg::TextObjednatele({}, "Krátká 1"), "Krátká 1");
}

TEST(KonverzeCSASDlgTest, AnEmptyFolderKeepsTheDialogOpenAndTheChoicesAreRead)
{
    CUiKonverzeCSASDlg dlg(CBoFormKontext{});
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* objednatel =
        qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKonverzeCSASDlg::kIdObjednatel));
    objednatel->setFocus();
    QTest::keyClicks(objednatel, "Firma");
    auto* ok = qobject_cast<QPushButton*>(GetDlgItem(&dlg, 1));
    // The folder is empty: nothing happens.
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
    auto* slozka = qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKonverzeCSASDlg::kIdSlozka));
    slozka->setFocus();
    QTest::keyClicks(slozka, "/tmp/tisk");
    auto* forma = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKonverzeCSASDlg::kIdForma));
    EXPECT_EQ(forma->currentText(), "D - Disketa poštou");
    forma->setFocus();
    QTest::keyClick(forma, Qt::Key_Up);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetForma(), u'C');
    // No account typed: ten zeros.
    EXPECT_EQ(dlg.GetCisloUctu(), "0000000000");
    EXPECT_EQ(dlg.GetCesta(), "/tmp/tisk/OBJE0001.TXT");
}

} // namespace

/*
 * Tests two small dialogs: a progress window that locks its owner while it lives, and a page
 * number prompt that refuses a page past the last. The progress window is driven by direct calls,
 * since Create returns at once. The prompt runs in exec, so its steps are queued on timers
 * beforehand.
 */
#include "ui/CUiInfoDlg.h"

#include "ui/CUiGetPagenum.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(UiInfoDlgTest, TitleFromTheStringElseTheTextElseTheApplicationName)
{
    // The string id wins over the text, which is ignored here; with id 0 the text is used, and
    // with neither the application name.
    EXPECT_EQ(CUiInfoDlg(5155, QStringLiteral("jiný")).GetTitle(),
              QStringLiteral("Přepočet všech pracovníků"));
    EXPECT_EQ(CUiInfoDlg(0, QStringLiteral("Konverze databáze")).GetTitle(),
              QStringLiteral("Konverze databáze"));
    EXPECT_EQ(CUiInfoDlg().GetTitle(), QCoreApplication::applicationName());
}

TEST(UiInfoDlgTest, ShowsMessagesAndDetailsWhileTheOwnerIsDisabled)
{
    QMainWindow main;
    // The window is never passed to the dialog, yet Create disables it, so it has to be shown
    // before that call.
    main.show();
    {
        // The inner block ends the life of info: its destructor has to enable the main window
        // again and take back the wait cursor, as checked after the block.
        CUiInfoDlg info(0, QStringLiteral("Konverze databáze"));
        ASSERT_TRUE(info.Create());
        EXPECT_FALSE(main.isEnabled());
        EXPECT_EQ(info.GetWindow()->windowTitle(), QStringLiteral("Konverze databáze"));
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        auto* line = qobject_cast<QLabel*>(GetDlgItem(info.GetWindow(), CUiInfoDlg::kIdcMessage));
        ASSERT_NE(line, nullptr);
        info.SetMessage(QStringLiteral("Úprava tabulek"));
        EXPECT_EQ(line->text(), QStringLiteral("Úprava tabulek"));
        info.SetMessageDetail(QStringLiteral("PRAC"));
        info.SetMessageDetail(QStringLiteral("PPOMER"));
        // A later detail replaces the earlier one; the message stays.
        EXPECT_EQ(line->text(), QStringLiteral("Úprava tabulek - PPOMER"));
        // A new message also drops the detail, so PPOMER is gone from the line.
        info.SetMessage(5155);
        EXPECT_EQ(line->text(), QStringLiteral("Přepočet všech pracovníků"));
    }
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(UiGetPagenumTest, APageAboveTheLastIsRefusedAndTheDialogStaysOpen)
{
    CUiGetPagenum dialog;
    dialog.SetLastPage(12);
    EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(&dialog, CUiGetPagenum::kIdcLast))->text(),
              QStringLiteral("z 12"));
    auto* page = qobject_cast<QSpinBox*>(GetDlgItem(&dialog, CUiGetPagenum::kIdcPage));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->value(), 1);
    EXPECT_EQ(page->minimum(), 1);
    // The field itself allows up to 999, so 13 can be entered and the refusal has to come from the
    // check on OK.
    EXPECT_EQ(page->maximum(), 999);

    QString message;
    bool stillOpen = false;
    // Runs inside exec. The inner timer must be queued before the click, because the click blocks
    // in the message box and that box's event loop is what runs the timer.
    QTimer::singleShot(0, &dialog, [&] {
        page->setValue(13);
        QTimer::singleShot(0, &dialog, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            message = box->text();
            box->accept();
        });
        qobject_cast<QPushButton*>(GetDlgItem(&dialog, 1))->click();
        // Read between the two clicks, as the dialog is closed by the time exec returns.
        stillOpen = dialog.isVisible();
        page->setValue(12);
        qobject_cast<QPushButton*>(GetDlgItem(&dialog, 1))->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(message, QStringLiteral("Zadaná stránka neexistuje. Poslední stránka má číslo 12."));
    EXPECT_TRUE(stillOpen);
    // The last page itself is accepted: 12 of 12 passes where 13 did not.
    EXPECT_EQ(dialog.GetPage(), 12u);
}

} // namespace

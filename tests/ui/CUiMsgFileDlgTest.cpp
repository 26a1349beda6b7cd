/*
 * Builds the file message dialog directly and through its modal helper, then checks the text it
 * composes, the programs its menu offers and how the keyboard confirms it. The direct tests read a
 * dialog that never enters a modal loop. The helper blocks until answered, so that test queues its
 * answer on a timer beforehand and carries the observations out through captured locals.
 */
#include "ui/CUiMsgFileDlg.h"

#include "support/TempFolder.h"
#include "ui/DlgItem.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Reads the program codes from the data of the menu's actions, in menu order. The callers compare
// whole lists, so a reordered menu fails them just as a missing entry does.
QList<int> msgFileDlgPrograms(const CUiMsgFileDlg& dialog)
{
    QList<int> programs;
    for (const QAction* action : dialog.GetProgramsMenu()->actions())
        programs << action->data().toInt();
    return programs;
}

TEST(UiMsgFileDlgTest, ShowsTheMessagePathAndSizeOfAFile)
{
    TempFolder folder;
    const QString path = folder.path() + QStringLiteral("/vypis.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("12345");
    // Closing flushes the buffered five bytes to disk; the dialog built next reports the size as
    // "5 B".
    file.close();

    CUiMsgFileDlg dialog(false, QStringLiteral("Soubor byl uložen:"), path, 0x40);
    EXPECT_EQ(dialog.GetText(), QStringLiteral("Soubor byl uložen:\n") +
                                    QDir::toNativeSeparators(path) + QStringLiteral("\n5 B"));
    // A folder or a missing file has no size.
    CUiMsgFileDlg slozka(false, QStringLiteral("Složka:"), folder.path(), 0x30);
    EXPECT_EQ(slozka.GetText(),
              QStringLiteral("Složka:\n") + QDir::toNativeSeparators(folder.path()));
}

TEST(UiMsgFileDlgTest, TheFileItselfIsOfferedOnlyWithTheProgramsFlag)
{
    CUiMsgFileDlg bez(false, QStringLiteral("x"), QStringLiteral("/tmp/x.txt"), 0x40);
    EXPECT_EQ(msgFileDlgPrograms(bez),
              (QList<int>{CUiMsgFileDlg::OpenFolder, CUiMsgFileDlg::SendMail}));
    CUiMsgFileDlg s(false, QStringLiteral("x"), QStringLiteral("/tmp/x.txt"), 0x40, nullptr, true);
    EXPECT_EQ(msgFileDlgPrograms(s), (QList<int>{CUiMsgFileDlg::OpenFolder, CUiMsgFileDlg::SendMail,
                                                 CUiMsgFileDlg::OpenFile}));
}

TEST(UiMsgFileDlgTest, TheIdVariantFillsThePathIntoTheFormatAndReturnsTheResult)
{
    QString text;
    bool topmost = false;
    // Queued before the blocking call below, this runs inside the dialog's own event loop, where
    // the dialog is the active modal widget.
    QTimer::singleShot(0, qApp, [&text, &topmost] {
        auto* dialog = qobject_cast<CUiMsgFileDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        text = dialog->GetText();
        topmost = dialog->windowFlags() & Qt::WindowStaysOnTopHint;
        qobject_cast<QPushButton*>(GetDlgItem(dialog, 1))->click();
    });
    EXPECT_EQ(ShowMsgFileDlgId(true, QStringLiteral("/data/zaloha.zuw"), 6560, 0x40),
              QDialog::Accepted);
    // The path shows up twice: once filled into the text of message 6560, once on its own line. No
    // size line is expected for this path.
    EXPECT_EQ(text, QStringLiteral("Čekejte, probíhá přepočet pracovníků firmy "
                                   "/data/zaloha.zuw...\n/data/zaloha.zuw"));
    EXPECT_TRUE(topmost);
}

TEST(UiMsgFileDlgTest, EnterConfirmsTheMessageWithoutOpeningTheProgramsMenu)
{
    CUiMsgFileDlg dialog(false, QStringLiteral("Export byl vytvořen do souboru:"),
                         QStringLiteral("/tmp/x.txt"), 0x40);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* programy = qobject_cast<QPushButton*>(GetDlgItem(&dialog, CUiMsgFileDlg::kIdcPrograms));
    auto* ok = qobject_cast<QPushButton*>(GetDlgItem(&dialog, 1));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(programy->isDefault());
    // Even after the clerk tabbed onto the menu button, Enter is the plain confirmation.
    programy->setFocus();
    // Qt makes a focused auto-default button of a dialog its default button, so this holds only
    // while auto-default is off for the menu button.
    EXPECT_FALSE(programy->isDefault());
    bool menuOtevreno = false;
    QMenu* menu = dialog.GetProgramsMenu();
    // If the menu did open, its popup loop would hold up the key click below; the queued close
    // ends that loop, so the test fails on the flag instead of hanging.
    QObject::connect(menu, &QMenu::aboutToShow, [&menuOtevreno, menu] {
        menuOtevreno = true;
        QTimer::singleShot(0, menu, &QMenu::close);
    });
    // The key goes to the focused menu button, which must let it pass on to the dialog, where
    // Enter clicks the default button.
    QTest::keyClick(programy, Qt::Key_Return);
    EXPECT_FALSE(menuOtevreno);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace

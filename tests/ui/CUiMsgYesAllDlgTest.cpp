/*
 * Answers modal questions from a timer and checks the codes that come back, both for the
 * four-button question and for the warning box with Yes and No. Each answer has to be queued
 * before the call that opens the dialog, because that call returns only once the dialog is closed.
 * Text layout and the topmost flag are checked on dialogs that are never shown.
 */
#include "ui/CUiMsgYesAllDlg.h"

#include "ui/AskWarning.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Acts on the modal dialog of the given type once it is shown.
template <class Dialog> void yesAllOnDialog(std::function<void(Dialog*)> step)
{
    // The step is captured by value because this function returns before the timer fires.
    QTimer::singleShot(0, qApp, [step] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        step(dialog);
    });
}

TEST(UiMsgYesAllDlgTest, EachButtonAnswersItsCodeAndClosingAnswersNo)
{
    // Pairs of control id and expected return code; the question hands back the id of the clicked
    // button unchanged.
    const struct
    {
        int button;
        int code;
    } cases[] = {{1, 1}, {6, 6}, {2, 2}, {7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Capturing the loop variable by reference works because the question below runs the step
        // before this iteration ends.
        yesAllOnDialog<CUiMsgYesAllDlg>([&c](CUiMsgYesAllDlg* dialog) {
            qobject_cast<QPushButton*>(GetDlgItem(dialog, c.button))->click();
        });
        EXPECT_EQ(ShowYesAllQuestion(false,
                                     QStringLiteral("Soubor /tmp/a.xlsx již existuje, "
                                                    "chcete jej přepsat?"),
                                     QString(), CUiMsgYesAllDlg::kIconInformation),
                  c.code);
    }
    // Closing and rejecting both give 2, the same code as button 2, and not the 0 of
    // QDialog::Rejected.
    yesAllOnDialog<CUiMsgYesAllDlg>([](CUiMsgYesAllDlg* dialog) { dialog->close(); });
    EXPECT_EQ(ShowYesAllQuestion(false, QStringLiteral("a"), QStringLiteral("b"), 0x30), 2);
    yesAllOnDialog<CUiMsgYesAllDlg>([](CUiMsgYesAllDlg* dialog) { dialog->reject(); });
    EXPECT_EQ(ShowYesAllQuestion(true, QStringLiteral("a"), QStringLiteral("b"), 0x30), 2);
}

TEST(UiMsgYesAllDlgTest, TextJoinsBothPartsWithAScrollBarAboveThreeLines)
{
    CUiMsgYesAllDlg kratky(true, QStringLiteral("První"), QStringLiteral("Druhý"), 0x40);
    EXPECT_EQ(kratky.GetText(), QStringLiteral("První\nDruhý"));
    EXPECT_FALSE(kratky.HasVerticalScrollBar());
    EXPECT_TRUE(kratky.windowFlags() & Qt::WindowStaysOnTopHint);
    // Lines are counted over the joined text: "1\n2" and "3" make three and need no scroll bar,
    // while the next dialog's "1\n2\n3" and "4" make four and get one.
    CUiMsgYesAllDlg tri(false, QStringLiteral("1\n2"), QStringLiteral("3"), 0x40);
    EXPECT_FALSE(tri.HasVerticalScrollBar());
    CUiMsgYesAllDlg dlouhy(false, QStringLiteral("1\n2\n3"), QStringLiteral("4"), 0x40);
    EXPECT_TRUE(dlouhy.HasVerticalScrollBar());
    EXPECT_FALSE(dlouhy.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(UiMsgYesAllDlgTest, AskWarningGivesZeroOnYesAndTheCodeOnNo)
{
    QString text;
    QPushButton* defaultButton = nullptr;
    // Queues the click for the next warning box. The button is copied into the inner lambda since
    // this call is over when the box opens; the text and default button go to locals that outlive
    // it.
    const auto answer = [&](QMessageBox::StandardButton button) {
        yesAllOnDialog<QMessageBox>([&text, &defaultButton, button](QMessageBox* box) {
            text = box->text();
            defaultButton = box->defaultButton();
            // No is the default, so a bare Enter leaves the existing definition alone.
            EXPECT_EQ(defaultButton, box->button(QMessageBox::No));
            box->button(button)->click();
        });
    };
    answer(QMessageBox::Yes);
    EXPECT_EQ(AskWarning(10203, QStringLiteral("Přesčasy")), 0);
    EXPECT_EQ(text, QStringLiteral("Uživatelské návěští s názvem <<Přesčasy>> již "
                                   "existuje!\nChcete jeho definici přepsat?"));
    answer(QMessageBox::No);
    // Declining returns the warning's own number, so a caller can treat any nonzero result as a
    // reason to stop.
    EXPECT_EQ(AskWarning(10203, QStringLiteral("Přesčasy")), 10203);
    // Errors are not asked.
    EXPECT_EQ(AskWarning(15283, QString()), 15283);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace

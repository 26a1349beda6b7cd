/*
 * Checks that questions and errors raised through the prompter appear as message boxes and that
 * the button pressed becomes the return value. It also checks that InstallUiHandlers() makes the
 * UI classes the current handlers. Each blocking call is preceded by answerBox(), which queues the
 * click.
 */
#include "ui/CUiUserPrompter.h"

#include "db/CDaoErrorHandler.h"
#include "ui/CUiDaoErrorHandler.h"
#include "ui/UiHandlers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Presses the button of the message box once it is shown, and keeps its text.
void answerBox(QMessageBox::StandardButton button, QString* shownText)
{
    // Runs once, in the event loop of the box. Without an open box the assertion fails and nothing
    // is clicked; shownText must outlive the timer.
    QTimer::singleShot(0, [button, shownText] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *shownText = box->text();
        box->button(button)->click();
    });
}

} // namespace

TEST(CUiUserPrompterTest, QuestionsAndFailuresAreMessageBoxes)
{
    CUiUserPrompter prompter;
    QString shown;
    answerBox(QMessageBox::Yes, &shown);
    EXPECT_TRUE(prompter.AskYesNo(QStringLiteral("Založit složku?")));
    EXPECT_EQ(shown, QStringLiteral("Založit složku?"));

    answerBox(QMessageBox::No, &shown);
    EXPECT_FALSE(prompter.AskYesNo(QStringLiteral("Znovu?")));

    answerBox(QMessageBox::Ok, &shown);
    prompter.ShowError(QStringLiteral("Soubor chybí"), QStringLiteral("Zulpas"));
    EXPECT_EQ(shown, QStringLiteral("Soubor chybí"));
}

TEST(CUiUserPrompterTest, TheProgramRoutesTheLowerLibrariesToItsBoxesAndDialogs)
{
    InstallUiHandlers();
    // Casting the address yields null for another type, where casting the reference would throw.
    EXPECT_NE(dynamic_cast<CUiUserPrompter*>(&CUserPrompter::Current()), nullptr);
    EXPECT_NE(dynamic_cast<CUiDaoErrorHandler*>(&CDaoErrorHandler::Current()), nullptr);

    QString shown;
    answerBox(QMessageBox::Yes, &shown);
    EXPECT_TRUE(AskYesNoBox(QStringLiteral("Smazat?")));
    EXPECT_EQ(shown, QStringLiteral("Smazat?"));

    // The handlers are reached through static calls and would otherwise stay installed after this
    // test.
    CUserPrompter::Install(nullptr);
    CDaoErrorHandler::Install(nullptr);
}

/*
 * Checks that questions and errors reach whichever prompter is installed, and that a question is
 * answered no when there is none. The installed prompter is state that outlasts a call, so each
 * test sets it before asking.
 */
#include "common/UserPrompt.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class RecordingPrompter : public CUserPrompter
{
public:
    bool AskYesNo(const QString& question) override
    {
        questions.append(question);
        return answer;
    }
    void ShowError(const QString& text, const QString& caption) override
    {
        // Caption and text are joined so that one comparison covers both.
        errors.append(caption + u':' + text);
    }

    bool answer = true;
    QStringList questions;
    QStringList errors;
};

} // namespace

TEST(UserPromptTest, WithoutAnInstalledPrompterQuestionsAreDeclined)
{
    CUserPrompter::Install(nullptr);
    EXPECT_FALSE(AskYesNoBox(QStringLiteral("Smazat?")));
    ShowErrorBox(QStringLiteral("Chyba")); // logged; nothing waits for the user
}

TEST(UserPromptTest, TheInstalledPrompterAnswersUntilItIsRemoved)
{
    RecordingPrompter prompter;
    CUserPrompter::Install(&prompter);
    EXPECT_TRUE(AskYesNoBox(QStringLiteral("Smazat?")));
    prompter.answer = false;
    EXPECT_FALSE(AskYesNoBox(QStringLiteral("Znovu?")));
    ShowErrorBox(QStringLiteral("Soubor chybí"), QStringLiteral("Zulpas"));
    // Without a caption the prompter receives "Error".
    ShowErrorBox(QStringLiteral("Jinak"));
    EXPECT_EQ(prompter.questions, (QStringList{"Smazat?", "Znovu?"}));
    EXPECT_EQ(prompter.errors, (QStringList{"Zulpas:Soubor chybí", "Error:Jinak"}));

    // The prompter lives on this test's stack, so it is removed before it goes out of scope.
    CUserPrompter::Install(nullptr);
    EXPECT_FALSE(AskYesNoBox(QStringLiteral("Smazat?")));
    EXPECT_EQ(prompter.questions.size(), 2);
}

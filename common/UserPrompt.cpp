/*
 * Routes questions and failure messages to one prompter shared by the whole program. The free
 * functions look it up on each call, so a newly installed one takes effect with the next message.
 */
#include "common/UserPrompt.h"

#include <QtGlobal>

namespace {

// No one to ask: the question is declined, the failure logged.
class HeadlessPrompter : public CUserPrompter
{
public:
    bool AskYesNo(const QString& /*question*/) override { return false; }
    void ShowError(const QString& text, const QString& caption) override
    {
        qWarning("%s: %s", qPrintable(caption), qPrintable(text));
    }
};

CUserPrompter* installedPrompter = nullptr;

} // namespace

CUserPrompter& CUserPrompter::Current()
{
    if (installedPrompter)
        return *installedPrompter;
    static HeadlessPrompter headless;
    return headless;
}

void CUserPrompter::Install(CUserPrompter* prompter)
{
    // Only the pointer is kept: the prompter must stay alive until another one or null replaces
    // it.
    installedPrompter = prompter;
}

bool AskYesNoBox(const QString& question)
{
    return CUserPrompter::Current().AskYesNo(question);
}

void ShowErrorBox(const QString& text, const QString& caption)
{
    CUserPrompter::Current().ShowError(text, caption);
}

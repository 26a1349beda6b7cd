#pragma once

#include "common/UserPrompt.h"

// The program's prompter: message boxes owned by the main window, titled with the program's
// name for questions.
class CUiUserPrompter : public CUserPrompter
{
public:
    bool AskYesNo(const QString& question) override;
    void ShowError(const QString& text, const QString& caption) override;
};

#pragma once

#include <QString>
#include <functional>

// Routines without a window of their own ask the user and report failures through these
// callables, so that a caller (or a test) can answer in place of a modal box.

// Asks a Yes/No question; true only for Yes.
using AskYesNo = std::function<bool(const QString& question)>;
// Tells the user of a failure.
using ShowMessage = std::function<void(const QString& text)>;

// Where the questions and failure messages of such routines go. The program installs its
// message boxes at start-up; without that (a program or test with no widgets) a question is
// answered No and a failure goes to the warning log.
class CUserPrompter
{
public:
    virtual ~CUserPrompter() = default;

    virtual bool AskYesNo(const QString& question) = 0;
    virtual void ShowError(const QString& text, const QString& caption) = 0;

    // The prompter in use: the installed one, else the headless answers.
    static CUserPrompter& Current();
    // Installs a prompter (not owned); null restores the headless answers.
    static void Install(CUserPrompter* prompter);
};

// The question to the prompter in use (the program: a Yes/No message box owned by the active
// window).
bool AskYesNoBox(const QString& question);

// The text with the caption to the prompter in use (the program: an error box with one
// confirming button, owned by the active window).
void ShowErrorBox(const QString& text, const QString& caption = QStringLiteral("Error"));

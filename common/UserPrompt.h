#pragma once

#include <QString>
#include <functional>

// Routines without a window of their own ask the user and report failures through these
// callables, so that a caller (or a test) can answer in place of a modal box.

// Asks a Yes/No question; true only for Yes.
using AskYesNo = std::function<bool(const QString& question)>;
// Tells the user of a failure.
using ShowMessage = std::function<void(const QString& text)>;

// The question as a Yes/No message box owned by the active window.
// Without a widget application it answers No.
bool AskYesNoBox(const QString& question);

// The text in an error box with the caption and one confirming button, owned by the active
// window. Without a widget application the text goes to the warning log.
void ShowErrorBox(const QString& text, const QString& caption = QStringLiteral("Error"));

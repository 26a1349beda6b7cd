#pragma once

#include <QString>

// How a controller's results reach the user: the window side shows message boxes, a headless
// run (imports, tests) records them and answers from a script.
class IKontrolaZpravy
{
public:
    virtual ~IKontrolaZpravy() = default;

    // An error or a refused value: shown with an exclamation icon and one confirming button.
    virtual void ShowChyba(int kod, const QString& text) = 0;
    // A warning asked as a Yes/No question with No preselected; true for Yes.
    virtual bool AskAnoNe(int kod, const QString& text) = 0;
    // A field fault: the control of `controlId` (0 when unknown) gets the focus.
    virtual void FocusPole(int kod, int controlId) = 0;
};

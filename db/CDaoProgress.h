#pragma once

#include <QString>

// The progress window of a long operation as the data layer drives it; the application shell
// shows it (modeless, the main window disabled while it is open) and the wait cursor.
class CDaoProgress
{
public:
    virtual ~CDaoProgress() = default;

    // Shows the window with the title `titleId` formatted with `titleText` for its "%s".
    virtual void Create(int titleId, const QString& titleText) = 0;
    virtual void SetMessage(const QString& text) = 0;
    virtual void SetRange(int low, int high) = 0;
    // Advances the bar one step and lets the window repaint.
    virtual void StepIt() = 0;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

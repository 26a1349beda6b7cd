#pragma once

#include <QString>
#include <functional>

// The progress window of a long operation as the data layer drives it; the application shell
// shows it (modeless, the main window disabled while it is open) and the wait cursor.
class CDaoProgress
{
public:
    virtual ~CDaoProgress() = default;

    // Shows the window with the title `titleId` formatted with `titleText` for its "%s".
    virtual void Create(int titleId, const QString& titleText) = 0;
    virtual void SetMessage(const QString& text) = 0;
    // The message made only when it is shown or read: a run that sets one for every item of its
    // range, far more often than a window can show, leaves unmade the texts nobody sees. `text`
    // holds what it needs (it may be called after the item is gone) and gives the same text at
    // every call. A progress that keeps no text for later makes it at once.
    virtual void SetMessageLazy(std::function<QString()> text) { SetMessage(text()); }
    virtual void SetRange(int low, int high) = 0;
    // The size of one step of the bar; a progress that keeps no size of its own counts one.
    virtual void SetStep(int step) { (void)step; }
    // Advances the bar one step and lets the window repaint.
    virtual void StepIt() = 0;
    // Puts the bar at `pos` of its range; a progress that keeps no bar does nothing.
    virtual void SetPos(int pos) { (void)pos; }
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

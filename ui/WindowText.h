#pragma once

#include <QString>

class QWidget;

// The text a control shows, for the controls whose text the forms exchange: line edits, combo
// boxes (the edit part or the current item), labels, buttons and plain or rich text edits.
// Other widgets have no text.
QString GetWindowText(const QWidget* control);
// At most `maxChars` characters of the control's text.
QString GetWindowText(const QWidget* control, qsizetype maxChars);
// Sets the control's text; nothing is written when it shows that text already, so that the
// undo history and the cursor of an edit stay as they are. A read-only or disabled edit
// shows a text longer than its box from the start.
void SetWindowText(QWidget* control, const QString& text);

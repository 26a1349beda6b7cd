#pragma once

class QWidget;

// Controls of a form are addressed by the numeric ids of the form's control table. A widget
// carries its id as a property; labels and other controls without an id of their own answer -1.

inline constexpr int kStaticCtrlId = -1;

void SetDlgCtrlID(QWidget* control, int id);
// The control's id; -1 when it has none.
int GetDlgCtrlID(const QWidget* control);
// The first descendant of `parent` that carries the id; null when there is none.
QWidget* GetDlgItem(const QWidget* parent, int id);

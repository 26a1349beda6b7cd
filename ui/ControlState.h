#pragma once

class CDataExchange;
class QWidget;

// Showing a control as editable, read-only or hidden together with its labels (the labels whose
// buddy it is). State 3 disables and hides; state 1 shows and enables an edit as read-only
// (another control is shown disabled); any other state shows and enables it, an edit writable.
inline constexpr int kCtrlStateReadOnly = 1;
inline constexpr int kCtrlStateHidden = 3;

void SetEditState(QWidget* control, int state);
// The same on the control with the id among the parent's descendants; nothing when none.
void SetEditStateById(QWidget* parent, int nIDC, int state);
void SetCtrlState(QWidget* control, int state);
void SetCtrlStateById(QWidget* parent, int nIDC, int state);
// SetCtrlState returning 0.
int SetCtrlStateHwnd(QWidget* control, int state);

// Exchange-time forms: they act on load only and do nothing on save.
// Limits the edit's text to the length (0: no limit of its own).
void DDX_LimitText(CDataExchange* pDX, int nIDC, int length);
void DDX_EditState(CDataExchange* pDX, int nIDC, int state);
void DDX_CtrlState(CDataExchange* pDX, int nIDC, int state);
// As DDX_CtrlState, but nothing when the form has no such control.
void DDX_CtrlStateDirect(CDataExchange* pDX, int nIDC, int state);

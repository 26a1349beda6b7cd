/*
 * Puts a control into one of the states editable, read-only or hidden, and carries its labels
 * along. Every setter ends in ApplyState, whose last argument picks how read-only looks: an edit
 * stays enabled but cannot be changed, another control is disabled. The DDX_ forms add the
 * exchange direction and return without effect on save, so a form can list them beside its value
 * exchanges.
 */
#include "ui/ControlState.h"

#include "ui/CDataExchange.h"
#include "ui/DlgItem.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The default maximum length of a QLineEdit, so setting it lifts a limit set earlier.
constexpr int kNoTextLimit = 32767;

void SetReadOnly(QWidget* control, bool readOnly)
{
    // A combo box is handled through its line edit; one without a line edit, or a control of a
    // type not listed, is left unchanged.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setReadOnly(readOnly);
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        spin->setReadOnly(readOnly);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setReadOnly(readOnly);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setReadOnly(readOnly);
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->setReadOnly(readOnly);
}

// The labels that name the control: those whose buddy it is, in the control's window.
void ShowLabels(QWidget* control, bool visible)
{
    const auto labels = control->window()->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->buddy() == control)
            label->setVisible(visible);
    }
}

void ApplyState(QWidget* control, int state, bool edit)
{
    // Lookups by id may find nothing; this check lets callers pass the result straight on.
    if (control == nullptr)
        return;
    if (state == kCtrlStateHidden) {
        control->setEnabled(false);
        control->setVisible(false);
        ShowLabels(control, false);
        return;
    }
    control->setVisible(true);
    ShowLabels(control, true);
    if (edit) {
        // Needed because the hidden state also disables: going from 3 to 0 must enable the edit
        // again, and from 3 to 1 as well.
        control->setEnabled(true);
        SetReadOnly(control, state == kCtrlStateReadOnly);
    } else {
        control->setEnabled(state != kCtrlStateReadOnly);
    }
}

} // namespace

void SetEditState(QWidget* control, int state)
{
    ApplyState(control, state, true);
}

void SetEditStateById(QWidget* parent, int nIDC, int state)
{
    ApplyState(GetDlgItem(parent, nIDC), state, true);
}

void SetCtrlState(QWidget* control, int state)
{
    ApplyState(control, state, false);
}

void SetCtrlStateById(QWidget* parent, int nIDC, int state)
{
    ApplyState(GetDlgItem(parent, nIDC), state, false);
}

int SetCtrlStateHwnd(QWidget* control, int state)
{
    SetCtrlState(control, state);
    return 0;
}

void DDX_LimitText(CDataExchange* pDX, int nIDC, int length)
{
    if (pDX->m_bSaveAndValidate)
        return;
    auto* edit = qobject_cast<QLineEdit*>(pDX->PrepareEditCtrl(nIDC));
    // A length of zero or less removes the limit. setMaxLength cuts text already in the edit that
    // is longer.
    if (edit != nullptr)
        edit->setMaxLength(length > 0 ? length : kNoTextLimit);
}

void DDX_EditState(CDataExchange* pDX, int nIDC, int state)
{
    if (!pDX->m_bSaveAndValidate)
        SetEditState(pDX->PrepareEditCtrl(nIDC), state);
}

void DDX_CtrlState(CDataExchange* pDX, int nIDC, int state)
{
    if (!pDX->m_bSaveAndValidate)
        SetCtrlState(pDX->PrepareCtrl(nIDC), state);
}

void DDX_CtrlStateDirect(CDataExchange* pDX, int nIDC, int state)
{
    if (!pDX->m_bSaveAndValidate)
        SetCtrlState(GetDlgItem(pDX->m_pDlgWnd, nIDC), state);
}

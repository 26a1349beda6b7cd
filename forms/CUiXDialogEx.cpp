/*
 * Gives dialogs read-only and required-field behaviour. The constructor takes the read-only flag
 * from the user's access, and derived dialogs name their required controls by id. The first show
 * runs OnInitDialog, which records a state for each focusable control and colours or locks it.
 * Confirming then consults those recorded states, so both settings belong before the first show.
 */
#include "forms/CUiXDialogEx.h"

#include "forms/CUiKontrolaVazba.h"
#include "forms/IKontrolaPristup.h"
#include "platform/StringTable.h"
#include "ui/ControlState.h"
#include "ui/DlgItem.h"
#include "ui/WindowText.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

constexpr int kDialogExZadat = 5073;
constexpr int kDialogExCancel = 2;

bool DialogExReadOnly(const QWidget* widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
        return text->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(widget))
        return rich->isReadOnly();
    // Controls without a read-only flag of their own, such as combos and check boxes, count as
    // read-only when disabled.
    return !widget->isEnabled();
}

} // namespace

CUiXDialogEx::CUiXDialogEx(QWidget* parent) : QDialog(parent)
{
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    // Without an access provider the dialog stays editable; an access value other than 0 makes it
    // read-only.
    m_bReadOnly = pristup && pristup->GetActiveViewAccess() != 0;
}

CUiXDialogEx::~CUiXDialogEx() = default;

void CUiXDialogEx::SetRequired(int controlId, bool flag, int zprava)
{
    if (flag)
        m_povinne.insert(controlId, zprava);
    else
        m_povinne.remove(controlId);
}

void CUiXDialogEx::setVisible(bool visible)
{
    if (visible && !m_bInitialised)
        OnInitDialog();
    QDialog::setVisible(visible);
}

bool CUiXDialogEx::OnInitDialog()
{
    // Only this base method sets the flag, so an override has to call it, or each later show would
    // initialise the dialog again.
    m_bInitialised = true;
    m_stavy.clear();
    for (QWidget* widget : findChildren<QWidget*>()) {
        const int id = GetDlgCtrlID(widget);
        if (id == kStaticCtrlId || id == kDialogExCancel || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        Stav stav;
        // Buttons act; only the controls that hold values become read-only.
        const bool hodnota = !qobject_cast<QPushButton*>(widget);
        stav.readOnly = (m_bReadOnly && hodnota) || DialogExReadOnly(widget);
        // A field the user cannot fill is never required; otherwise an empty one would block
        // confirmation for good.
        stav.required = m_povinne.contains(id) && !stav.readOnly;
        m_stavy.insert(id, stav);
        // An edit stays readable and selectable; any other control is greyed.
        if (m_bReadOnly && hodnota) {
            const bool edit = qobject_cast<QLineEdit*>(widget) ||
                              qobject_cast<QPlainTextEdit*>(widget) ||
                              qobject_cast<QTextEdit*>(widget);
            if (edit)
                SetEditState(widget, kCtrlStateReadOnly);
            else
                SetCtrlState(widget, kCtrlStateReadOnly);
        }
        if (stav.required) {
            QPalette paleta = widget->palette();
            paleta.setColor(QPalette::Base, CUiKontrolaVazba::RequiredBackground());
            paleta.setColor(QPalette::Text, CUiKontrolaVazba::RequiredText());
            widget->setPalette(paleta);
        }
    }
    return true;
}

bool CUiXDialogEx::IsControlReadOnly(int controlId) const
{
    // An id with no recorded state yields a default Stav, so the answer is false.
    return m_stavy.value(controlId).readOnly;
}

bool CUiXDialogEx::IsRequiredColoured(int controlId) const
{
    return m_stavy.value(controlId).required;
}

int CUiXDialogEx::CheckRequired()
{
    // In window order, so that the first empty field the user sees is the one named.
    for (QWidget* widget : findChildren<QWidget*>()) {
        // Before OnInitDialog has run there are no states, and the check passes.
        const auto it = m_stavy.constFind(GetDlgCtrlID(widget));
        if (it == m_stavy.cend() || !it.value().required)
            continue;
        // For a combo the current text counts, so one with nothing selected is empty.
        QString text = GetWindowText(widget);
        if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            text = combo->currentText();
        // Spaces alone count as empty.
        if (!text.trimmed().isEmpty())
            continue;
        const int zprava = m_povinne.value(it.key());
        QMessageBox box(QMessageBox::Warning, QApplication::applicationName(),
                        platform::tr(zprava != 0 ? zprava : kDialogExZadat), QMessageBox::Ok, this);
        box.exec();
        // Comes after the message box has closed, because the open box holds the focus. Selecting
        // the text lets typing replace leftover spaces.
        widget->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->selectAll();
        return it.key();
    }
    return 0;
}

void CUiXDialogEx::accept()
{
    // Only confirming is checked; reject is not overridden, so cancelling works with empty fields.
    if (CheckRequired() != 0)
        return;
    QDialog::accept();
}

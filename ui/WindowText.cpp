/*
 * Reads and writes the text of a widget by trying the supported control classes in turn with
 * qobject_cast, so that a form needs only a QWidget pointer. Writing first reads the control
 * through GetWindowText and leaves it alone when the text is the same.
 */
#include "ui/WindowText.h"

#include "common/TextUtils.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QString GetWindowText(const QWidget* control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(control))
        return rich->toPlainText();
    // Also reached for a null control: qobject_cast gives null for it in each test above, so the
    // result is an empty string.
    return {};
}

QString GetWindowText(const QWidget* control, qsizetype maxChars)
{
    return CutToWidth(GetWindowText(control), maxChars);
}

void SetWindowText(QWidget* control, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(control);
    // An edit that only shows a text longer than its box reads from its start: with the cursor
    // left at its end, the text loses its beginning.
    const auto odZacatku = [edit, &text] {
        if ((edit->isReadOnly() || !edit->isEnabled()) &&
            edit->fontMetrics().horizontalAdvance(text) >= edit->contentsRect().width())
            edit->setCursorPosition(0);
    };
    if (GetWindowText(control) == text) {
        if (edit)
            odZacatku();
        return;
    }
    if (edit) {
        edit->setText(text);
        odZacatku();
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // A list that cannot be edited can only select one of its items. For a text that is not
        // among them findText returns -1, which clears the selection, and GetWindowText then reads
        // an empty text instead of the one passed.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    } else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setPlainText(text);
}

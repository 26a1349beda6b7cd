/*
 * Relabels the standard Ok and Cancel buttons of a modal message box and reduces the answer to a
 * bool.
 */
#include "ui/AskDelete.h"

#include <QAbstractButton>
#include <QApplication>

bool AskDelete(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, QApplication::applicationName(), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("&Zrušit"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Storno"));
    box.setDefaultButton(QMessageBox::Cancel);
    // Escape or closing the box counts as Cancel, so it gives false.
    return box.exec() == QMessageBox::Ok;
}

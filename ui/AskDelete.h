#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Asks whether to remove a record, with buttons named after the command, "Zrušit" (QMessageBox::Ok)
// and "Storno" (QMessageBox::Cancel), the latter preselected: true when the clerk chose
// "Zrušit". An "OK" beside "Zrušit" would read as if "Zrušit" called the removal off.
bool AskDelete(QWidget* parent, const QString& text,
               QMessageBox::Icon icon = QMessageBox::Question);

/*
 * Turns a string-table code into a yes/no question and the answer back into a code.
 */
#include "ui/AskWarning.h"

#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QMessageBox>

int AskWarning(int code, const QString& text, QWidget* parent)
{
    // 14999 is still asked about, while 15000 returns here before a box is built.
    if (code == 0 || code >= 15000)
        return code;
    const QString message = platform::formatPrintf(platform::tr(code), {text});
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), message,
                    QMessageBox::Yes | QMessageBox::No, parent ? parent : GetAppMainWnd());
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? 0 : code;
}

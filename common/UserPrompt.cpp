#include "common/UserPrompt.h"

#include "common/UiServices.h"

#include <QApplication>
#include <QMessageBox>
#include <QtGlobal>

namespace {

bool hasWidgets()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

bool AskYesNoBox(const QString& question)
{
    if (!hasWidgets())
        return false;
    return QMessageBox::question(GetAppMainWnd(), QApplication::applicationName(), question,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void ShowErrorBox(const QString& text, const QString& caption)
{
    if (!hasWidgets()) {
        qWarning("%s: %s", qPrintable(caption), qPrintable(text));
        return;
    }
    QMessageBox::critical(GetAppMainWnd(), caption, text, QMessageBox::Ok);
}

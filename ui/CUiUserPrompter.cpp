/*
 * Shows modal message boxes over the main window, so the caller waits for the answer; any outcome
 * other than Yes counts as no.
 */
#include "ui/CUiUserPrompter.h"

#include "ui/UiServices.h"

#include <QApplication>
#include <QMessageBox>

bool CUiUserPrompter::AskYesNo(const QString& question)
{
    return QMessageBox::question(GetAppMainWnd(), QApplication::applicationName(), question,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void CUiUserPrompter::ShowError(const QString& text, const QString& caption)
{
    QMessageBox::critical(GetAppMainWnd(), caption, text, QMessageBox::Ok);
}

#include "ui/CUiDaoErrorHandler.h"

#include "common/CAoAppRegData.h"
#include "ui/CUiDaoErrorDlg.h"
#include "ui/CUiWatchSQLCommand.h"
#include "ui/UiServices.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdlib>

namespace {

// The settings value under the product key that holds the support e-mail address.
constexpr char kSupportEmail[] = "Support EMail";

} // namespace

void CUiDaoErrorHandler::ShowError(const CDaoErrorReport& report)
{
    CUiDaoErrorDlg dialog(report, GetAppMainWnd());
    dialog.SetRecipient(CAoAppRegData(QCoreApplication::applicationName())
                            .ReadAppString(QString::fromLatin1(kSupportEmail)));
    dialog.exec();
}

void CUiDaoErrorHandler::ShowStatement(const QString& statement)
{
    QMessageBox::information(GetAppMainWnd(), QString(), statement, QMessageBox::Ok);
}

bool CUiDaoErrorHandler::WatchStatement(QString& statement)
{
    CUiWatchSQLCommand dialog(statement, GetAppMainWnd());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    statement = dialog.GetStatement();
    return true;
}

void CUiDaoErrorHandler::EndProgram()
{
    constexpr int kExitCode = 1;
    if (!m_ending && m_close) {
        m_ending = true;
        try {
            m_close();
        } catch (...) {
            // The close is done as far as it goes; the program ends all the same.
        }
        m_ending = false;
    }
    if (m_exit)
        m_exit(kExitCode);
    else
        std::exit(kExitCode);
}

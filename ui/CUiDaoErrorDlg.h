#pragma once

#include "db/CDaoErrorHandler.h"

#include <QDialog>
#include <QString>
#include <exception>
#include <functional>

class CDaoException;
class QLabel;
class QPlainTextEdit;
class QUrl;

// Dialog 11001: a failed database operation with the engine's errors, where it happened and the
// statement that was run, and a button that mails the report to the maker's support.
class CUiDaoErrorDlg : public QDialog
{
    Q_OBJECT

public:
    // Control ids of dialog 11001 (also the widgets' object names).
    enum Control
    {
        IdErrorText = 1014,
        IdStatement = 1015,
        IdSendMail = 1016,
        IdModule = 1080,
        IdLine = 1081,
        IdFunction = 1082,
        IdStatementLabel = 1083,
    };

    // An engine exception: the statement part is shown.
    CUiDaoErrorDlg(const CDaoException& exception, const char* function, const char* module,
                   int line, const QString& statement, QWidget* parent);
    // Any other exception: the statement part is hidden.
    CUiDaoErrorDlg(const std::exception& exception, const char* function, const char* module,
                   int line, QWidget* parent);
    // An ODBC failure: the handle's diagnostics with the context as the statement.
    CUiDaoErrorDlg(int handleType, void* handle, int returnCode, const char* function,
                   const char* module, int line, const QString& context, QWidget* parent);
    CUiDaoErrorDlg(const CDaoErrorReport& report, QWidget* parent);

    const CDaoErrorReport& GetReport() const { return m_report; }

    // The support address the report is mailed to.
    void SetRecipient(const QString& address) { m_recipient = address; }
    // How the mail is handed to the mail client (default: a mailto: URL opened by the desktop)
    // and how messages are shown (default: a message box); tests replace both.
    void SetMailOpener(std::function<bool(const QUrl&)> opener)
    {
        m_mailOpener = std::move(opener);
    }
    void SetMessageShower(std::function<void(const QString&)> shower)
    {
        m_messageShower = std::move(shower);
    }

    void OnSendMail();
    // 1 when the mail client took the message, else 0 with the failure text.
    int SendMapiMail(QWidget* parent, const QString& recipient, const QString& subject,
                     const QString& body, QString& failure);

    // The report as mailed: string 6267, then the text of every label and edit in order.
    QString ComposeMailBody() const;

private:
    void build();
    void showMessage(const QString& text);

    CDaoErrorReport m_report;
    QString m_recipient;
    std::function<bool(const QUrl&)> m_mailOpener;
    std::function<void(const QString&)> m_messageShower;
    QLabel* m_statementLabel = nullptr;
    QPlainTextEdit* m_statementEdit = nullptr;
};

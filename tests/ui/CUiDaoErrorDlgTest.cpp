/*
 * Checks the database error dialog, the text it builds from an exception, and the small dialog
 * that shows an SQL statement for confirmation. Exceptions are built by hand, and the dialogs'
 * controls are found by object names that are their numeric ids. Mailing is followed from the
 * button to a mailto address, with the message display and the mail client replaced by functions
 * that record their calls.
 */
#include "ui/CUiDaoErrorDlg.h"

#include "../db/DaoTestSupport.h"
#include "db/DaoErrorReport.h"
#include "ui/CUiWatchSQLCommand.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <stdexcept>

namespace {

QString textOf(const QWidget& dialog, int id)
{
    // The id may belong to an edit or a label, so both are tried; the marker returned otherwise
    // keeps a missing control distinct from an empty one.
    const QString name = QString::number(id);
    if (auto* edit = dialog.findChild<QPlainTextEdit*>(name))
        return edit->toPlainText();
    if (auto* label = dialog.findChild<QLabel*>(name))
        return label->text();
    return QStringLiteral("<missing>");
}

// Builds an exception with a further database error and an engine error, so a test can tell which
// of the lists reaches the text.
CDaoException twoErrors(qint32 firstCode)
{
    CDaoException e(firstCode, QStringLiteral("DAO.Database"), QStringLiteral("first"));
    e.m_scode = -2146825287;
    e.m_errors.append({3022, QStringLiteral("DAO.Recordset"), QStringLiteral("second")});
    e.m_engineErrors.append({19, QStringLiteral("ODBC"), QStringLiteral("driver")});
    return e;
}

} // namespace

TEST(ErrorDialogTest, EngineErrorsAreListedOnceAndThenAll)
{
    CUiDaoErrorDlg dialog(twoErrors(3001), "Open", "db.cpp", 0, QStringLiteral("SELECT 1"),
                          nullptr);
    // The exception's own error heads the text and the full list follows, beginning with that same
    // error, so 3001 appears twice and 3022 once. The engine error 19 is left out for this code.
    EXPECT_EQ(dialog.GetReport().errorText,
              "SCODE(-2146825287) ERROR(3001) DAO.Database;\r\nfirst"
              ";\r\nSCODE(-2146825287) ERROR(3001) DAO.Database;\r\nfirst"
              ";\r\nSCODE(-2146825287) ERROR(3022) DAO.Recordset;\r\nsecond");
    EXPECT_EQ(textOf(dialog, CUiDaoErrorDlg::IdStatement), "SELECT 1");
    EXPECT_EQ(textOf(dialog, CUiDaoErrorDlg::IdFunction), "Open");
    EXPECT_EQ(textOf(dialog, CUiDaoErrorDlg::IdModule), "db.cpp");
    EXPECT_EQ(textOf(dialog, CUiDaoErrorDlg::IdLine), ""); // line 0 stays empty
    // A child counts as visible only while its window is shown, so the dialog must be shown before
    // these checks.
    dialog.show();
    EXPECT_TRUE(dialog.findChild<QPlainTextEdit*>("1015")->isVisible());
    EXPECT_TRUE(dialog.findChild<QLabel*>("1083")->isVisible());
}

TEST(ErrorDialogTest, FailedOdbcCallAppendsTheEngineErrorsWithoutSeparator)
{
    CDaoException single(CDaoException::kOdbcCallFailed, QStringLiteral("ODBC"),
                         QStringLiteral("call failed"));
    single.m_engineErrors.append({19, QStringLiteral("ODBC"), QStringLiteral("constraint")});
    // With code 3146 the engine errors are added straight after the message, with no separator and
    // an empty source. The single database error is not repeated.
    EXPECT_EQ(FormatDaoError(single),
              "SCODE(0) ERROR(3146) ODBC;\r\ncall failedERROR(19) ;\r\nconstraint");
    // An exception built without details gives a fixed message about the database engine.
    EXPECT_EQ(FormatDaoError(CDaoException()), "Nepodařilo se inicializovat databázový stroj.");
}

TEST(ErrorDialogTest, OtherExceptionsHideTheStatementPart)
{
    // The exception's empty text makes the dialog fall back to its general message; the one below
    // with a text shows that text.
    CUiDaoErrorDlg dialog(std::runtime_error(""), nullptr, nullptr, 42, nullptr);
    EXPECT_EQ(textOf(dialog, CUiDaoErrorDlg::IdErrorText),
              "Nastala chyba při zobrazování sestavy!");
    EXPECT_EQ(textOf(dialog, CUiDaoErrorDlg::IdLine), "42");
    dialog.show();
    // The dialog is already shown, so false here means that the control itself was hidden.
    EXPECT_FALSE(dialog.findChild<QPlainTextEdit*>("1015")->isVisible());
    EXPECT_FALSE(dialog.findChild<QLabel*>("1083")->isVisible());
    CUiDaoErrorDlg named(std::runtime_error("disk full"), nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(textOf(named, CUiDaoErrorDlg::IdErrorText), "disk full");
}

TEST(ErrorDialogTest, SendMailHandsTheReportToTheMailClient)
{
    QWidget main;
    // The parent window's title becomes part of the mail's subject.
    main.setWindowTitle(QStringLiteral("Zulpas - DATA_DEMO"));
    CUiDaoErrorDlg dialog(twoErrors(3001), nullptr, nullptr, 0, QStringLiteral("DELETE FROM T"),
                          &main);
    QStringList messages;
    QList<QUrl> mails;
    dialog.SetRecipient(QStringLiteral("podpora@example.cz"));
    dialog.SetMessageShower([&](const QString& text) { messages.append(text); });
    dialog.SetMailOpener([&](const QUrl& url) {
        mails.append(url);
        return true;
    });
    dialog.findChild<QPushButton*>("1016")->click();
    // Stops the test if no mail was recorded, as the checks below read the first one.
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].scheme(), "mailto");
    EXPECT_EQ(mails[0].path(), "podpora@example.cz");
    const QUrlQuery query(mails[0]);
    // Subject and body are compared decoded, because the address carries spaces, accents and line
    // breaks in encoded form.
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded),
              "Fatální chyba: Zulpas - DATA_DEMO");
    const QString body = query.queryItemValue("body", QUrl::FullyDecoded);
    EXPECT_TRUE(body.startsWith(QStringLiteral("Popis okolností, za kterých k chybě došlo:\n\n\n\n"
                                               "------------------------- TEXT CHYBY")));
    EXPECT_TRUE(body.contains(QLatin1String("DELETE FROM T\n")));
    // The report separates its lines with a carriage return and a line feed, while the mail body
    // has the line feed alone.
    EXPECT_TRUE(body.contains(QLatin1String("DAO.Recordset;\nsecond\n")));
    // Only the request to describe the circumstances: sending was no failure.
    EXPECT_EQ(messages,
              QStringList({"Doplňte e-mail o popis okolností, za kterých k chybě došlo."}));

    // The opener now reports failure. The second attempt adds two messages to the first one, the
    // failure coming last.
    dialog.SetMailOpener([](const QUrl&) { return false; });
    dialog.OnSendMail();
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[2], "Poštovní program se nepodařilo spustit.");
    // This dialog was never shown and so counts as hidden, which leaves the result to prove that a
    // failed sending did not accept it.
    EXPECT_FALSE(dialog.isHidden() && dialog.result() == QDialog::Accepted);
}

TEST(WatchDialogTest, ConfirmTakesTheTextCancelDoesNot)
{
    CUiWatchSQLCommand dialog(QStringLiteral("SELECT 1"));
    EXPECT_EQ(dialog.findChild<QPlainTextEdit*>("1012")->toPlainText(), "SELECT 1");
    // The buttons are named by their ids: 1 accepts the dialog and 2 rejects it.
    dialog.findChild<QPushButton*>("1")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetStatement(), "SELECT 1");
    CUiWatchSQLCommand cancelled(QStringLiteral("SELECT 2"));
    cancelled.findChild<QPushButton*>("2")->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

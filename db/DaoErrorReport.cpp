/*
 * Turns failed database calls into error text, wraps that text as the dialog's content and hands
 * it to the current CDaoErrorHandler. The Format functions build the text, the Make functions add
 * place and statement through one common maker, and the Report and Check functions show the
 * result. Each fatal variant goes through its plain variant first, so the dialog is shown before
 * the program is ended. ODBC return codes are filtered before any diagnostics are read from the
 * handle.
 */
#include "db/DaoErrorReport.h"

#include "db/CDaoErrorHandler.h"
#include "db/CDaoException.h"
#include "db/OdbcApi.h"
#include "platform/StringTable.h"

namespace {

constexpr int kStringEngineNotStarted = 5412;
constexpr int kStringNoMessage = 15322;
// Longest message taken from an ordinary exception, counted in QString's UTF-16 units after
// decoding, not in bytes.
constexpr qsizetype kMaxMessage = 1024;

// With scode -1, code 7, source "S" and description "D" this gives "SCODE(-1) ERROR(7) S;", a line
// break and "D".
QString errorBlock(qint32 scode, const CDaoErrorInfo& error)
{
    return QStringLiteral("SCODE(") + QString::number(scode) + QStringLiteral(") ERROR(") +
           QString::number(error.code) + QStringLiteral(") ") + error.source +
           QStringLiteral(";\r\n") + error.description;
}

CDaoErrorReport makeReport(const QString& errorText, const char* function, const char* file,
                           int line, const QString& statement, bool statementShown)
{
    CDaoErrorReport report;
    report.errorText = errorText;
    // The reporting functions default both names to nullptr, which becomes an empty string here.
    report.function = function ? QString::fromUtf8(function) : QString();
    report.module = file ? QString::fromUtf8(file) : QString();
    report.line = line;
    report.statement = statement;
    report.statementShown = statementShown;
    return report;
}

[[noreturn]] void endProgram()
{
    // EndProgram may come back to this point; the throw then keeps the [[noreturn]] promise, so no
    // caller runs on after a fatal report.
    CDaoErrorHandler::Current().EndProgram();
    throw CDaoProgramEnd();
}

} // namespace

QString FormatDaoError(const CDaoException& exception)
{
    // Must stay the first test: the steps below take the first entry of m_errors.
    if (!exception.HasErrorInfo())
        return platform::tr(kStringEngineNotStarted);
    // The full disk is the clerk's to mend: said in words, without the engine's codes.
    if (exception.GetFirstErrorCode() == CDaoException::kDiskFull)
        return exception.m_errors.first().description;
    QString text = errorBlock(exception.m_scode, exception.m_errors.first());
    if (exception.m_errors.size() > 1) {
        for (const CDaoErrorInfo& error : exception.m_errors)
            text += QStringLiteral(";\r\n") + errorBlock(exception.m_scode, error);
    }
    // Only a failed ODBC call adds the entries of m_engineErrors, each with its code and
    // description but without SCODE or source.
    if (exception.GetFirstErrorCode() == CDaoException::kOdbcCallFailed) {
        for (const CDaoErrorInfo& error : exception.m_engineErrors)
            text += QStringLiteral("ERROR(") + QString::number(error.code) +
                    QStringLiteral(") ;\r\n") + error.description;
    }
    return text;
}

QString FormatOdbcError(int handleType, void* handle)
{
    QString text = QStringLiteral("ODBCAPI Error");
    const OdbcApi* odbc = OdbcApi::get();
    // Without the ODBC functions or a handle there is nothing to ask, so the heading alone is the
    // text.
    if (!odbc || !handle)
        return text;
    // Diagnostic records are numbered from 1. The loop ends at the first result that is neither
    // success nor success with information, normally SQL_NO_DATA after the last record; a skipped
    // record still advances the number, so the loop moves on.
    for (SQLSMALLINT record = 1;; ++record) {
        // An SQLSTATE has five characters; the sixth byte holds the closing zero that the
        // conversion to QString relies on.
        SQLCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLCHAR message[512] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN result =
            odbc->GetDiagRec(static_cast<SQLSMALLINT>(handleType), handle, record, state, &native,
                             message, sizeof message, &length);
        if (result == SQL_SUCCESS_WITH_INFO)
            continue; // message cut to the buffer: skipped
        if (result != SQL_SUCCESS)
            break;
        text += QStringLiteral(";\r\nSCODE(") +
                QString::fromUtf8(reinterpret_cast<const char*>(state)) + QStringLiteral(") ") +
                QStringLiteral("ERROR(") + QString::number(native) + QStringLiteral(") ") +
                QString::fromUtf8(reinterpret_cast<const char*>(message));
    }
    return text;
}

CDaoErrorReport MakeErrorReport(const CDaoException& exception, const char* function,
                                const char* file, int line, const QString& statement)
{
    return makeReport(FormatDaoError(exception), function, file, line, statement, true);
}

CDaoErrorReport MakeErrorReport(const std::exception& exception, const char* function,
                                const char* file, int line)
{
    // Decoded before it is cut, so the limit cannot split a UTF-8 sequence.
    QString message = QString::fromUtf8(exception.what()).left(kMaxMessage);
    if (message.isEmpty())
        message = platform::tr(kStringNoMessage);
    return makeReport(message, function, file, line, {}, false);
}

CDaoErrorReport MakeOdbcErrorReport(int handleType, void* handle, const char* function,
                                    const char* file, int line, const QString& context)
{
    return makeReport(FormatOdbcError(handleType, handle), function, file, line, context, true);
}

void ReportDaoError(const CDaoException& exception, const char* function, const char* file,
                    int line, const QString& context)
{
    CDaoErrorHandler::Current().ShowError(
        MakeErrorReport(exception, function, file, line, context));
}

void ReportDaoErrorFatal(const CDaoException& exception, const char* function, const char* file,
                         int line, const QString& context)
{
    // Shows the dialog and returns; ending the program is left to the next step.
    ReportDaoError(exception, function, file, line, context);
    endProgram();
}

void ReportException(const std::exception& exception, const char* function, const char* file,
                     int line)
{
    CDaoErrorHandler::Current().ShowError(MakeErrorReport(exception, function, file, line));
}

void ReportExceptionFatal(const std::exception& exception, const char* function, const char* file,
                          int line)
{
    ReportException(exception, function, file, line);
    endProgram();
}

bool IsOdbcResultSilent(int returnCode)
{
    return returnCode == SQL_SUCCESS || returnCode == SQL_SUCCESS_WITH_INFO ||
           returnCode == SQL_NO_DATA;
}

void CheckOdbcResult(int handleType, void* handle, int returnCode, const char* function,
                     const char* file, int line, const QString& context)
{
    if (IsOdbcResultSilent(returnCode))
        return;
    CDaoErrorHandler::Current().ShowError(
        MakeOdbcErrorReport(handleType, handle, function, file, line, context));
}

void CheckOdbcResultFatal(int handleType, void* handle, int returnCode, const char* function,
                          const char* file, int line, const QString& context)
{
    // This test is needed although CheckOdbcResult repeats it: that function returns to here for
    // silent and failing codes alike, so without the test a successful call would end the program
    // too.
    if (IsOdbcResultSilent(returnCode))
        return;
    CheckOdbcResult(handleType, handle, returnCode, function, file, line, context);
    endProgram();
}

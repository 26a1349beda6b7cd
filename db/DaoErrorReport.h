#pragma once

#include "db/CDaoErrorHandler.h"

#include <QString>
#include <exception>

class CDaoException;

// Reports of failed database operations in the database-error dialog. The fatal reports end the
// program after the dialog and never return to their caller.

// The error text of an engine exception as the dialog shows it.
QString FormatDaoError(const CDaoException& exception);
// The diagnostics of an ODBC handle: "ODBCAPI Error", then per record
// ";\r\n", "SCODE(", state, ") ", "ERROR(", native error, ") " and the message.
QString FormatOdbcError(int handleType, void* handle);

// The dialog's content for an engine exception (statement part shown), another exception
// (statement part hidden; its message, or string 15322 when it has none) and an ODBC failure.
CDaoErrorReport MakeErrorReport(const CDaoException& exception, const char* function,
                                const char* file, int line, const QString& statement);
CDaoErrorReport MakeErrorReport(const std::exception& exception, const char* function,
                                const char* file, int line);
CDaoErrorReport MakeOdbcErrorReport(int handleType, void* handle, const char* function,
                                    const char* file, int line, const QString& context);

void ReportDaoError(const CDaoException& exception, const char* function = nullptr,
                    const char* file = nullptr, int line = 0, const QString& context = {});
[[noreturn]] void ReportDaoErrorFatal(const CDaoException& exception,
                                      const char* function = nullptr, const char* file = nullptr,
                                      int line = 0, const QString& context = {});
void ReportException(const std::exception& exception, const char* function = nullptr,
                     const char* file = nullptr, int line = 0);
[[noreturn]] void ReportExceptionFatal(const std::exception& exception,
                                       const char* function = nullptr, const char* file = nullptr,
                                       int line = 0);
// Return codes 0 (success), 1 (success with information) and 100 (no data) show nothing.
void CheckOdbcResult(int handleType, void* handle, int returnCode, const char* function = nullptr,
                     const char* file = nullptr, int line = 0, const QString& context = {});
void CheckOdbcResultFatal(int handleType, void* handle, int returnCode,
                          const char* function = nullptr, const char* file = nullptr, int line = 0,
                          const QString& context = {});
// True when an ODBC return code passes the check silently.
bool IsOdbcResultSilent(int returnCode);

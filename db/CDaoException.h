#pragma once

#include <QList>
#include <QString>
#include <exception>

class QSqlError;

// One error of the database engine as the error dialog shows it.
struct CDaoErrorInfo
{
    qint32 code = 0;
    QString source;
    QString description;
};

// A failed database operation. Carries the engine's error list, in the order the engine gave it,
// and for a failed ODBC call the driver manager's diagnostics as further messages.
class CDaoException : public std::exception
{
public:
    // The engine's code of a failed ODBC call.
    static constexpr qint32 kOdbcCallFailed = 3146;
    // Codes this layer raises for its own checks.
    static constexpr qint32 kItemNotFound = 3265;
    static constexpr qint32 kConversion = 3421;
    static constexpr qint32 kNotUpdatable = 3027;
    static constexpr qint32 kRowChanged = 3197;
    static constexpr qint32 kFieldTooSmall = 3163;
    static constexpr qint32 kNoCurrentRecord = 3021;
    // The transaction of an enclosing scope was rolled back by an inner operation.
    static constexpr qint32 kRolledBack = 3034;
    // A select gave more rows than its reader takes (CDaoODBCDatabase::SetNejviceRadku).
    static constexpr qint32 kRowLimit = 3035;
    // The reader of a select was told to stop (CDaoODBCDatabase::SetZrusitCteni).
    static constexpr qint32 kCancelled = 3059;
    // The run's user was removed from his firm meanwhile: nothing more of his run is written.
    static constexpr qint32 kUserRemoved = 3036;
    // The run's user's rights were lowered meanwhile: nothing is written with the old ones.
    static constexpr qint32 kUserRightsLowered = 3037;
    // A unit the run's user worked with was taken from him meanwhile: nothing is written with
    // the old units.
    static constexpr qint32 kUserUnitsChanged = 3038;

    // The disk of the data set is full: SQLite took back the write (its statement, or its whole
    // transaction) and the data are as they were; the text names the folder.
    static constexpr qint32 kDiskFull = 3026;

    CDaoException() = default;
    CDaoException(qint32 code, const QString& source, const QString& description);
    // From a Qt SQL error; `source` names the operation ("QSQLITE", "QODBC").
    static CDaoException fromSqlError(const QSqlError& error, const QString& source);

    // The write refused for want of space on the disk of the data set at `databasePath`,
    // said as a full disk with the file's folder.
    static CDaoException DiskFull(const QString& source, const QString& databasePath);

    const char* what() const noexcept override;

    qint32 m_scode = 0; // the status code, 0 when the engine gave none
    QList<CDaoErrorInfo> m_errors;
    QList<CDaoErrorInfo> m_engineErrors; // the engine's own error collection (ODBC failures)

    bool HasErrorInfo() const { return !m_errors.isEmpty(); }
    qint32 GetFirstErrorCode() const { return m_errors.isEmpty() ? 0 : m_errors.first().code; }
    // Whether the desktop engine refused because another connection holds the database (its
    // busy and locked codes, also in their extended forms).
    bool IsLocked() const;
    // Whether the desktop engine found no room left on the disk (SQLITE_FULL), or this layer
    // said so (kDiskFull).
    bool IsDiskFull() const;
    // A write refused before it changed anything: its record was changed by another user since
    // it was read, a text is wider than its field, or the run's user was removed, his rights
    // lowered or a unit of his taken, or the disk is full. The user is told; the program goes on.
    bool IsRefusedWrite() const
    {
        return IsDiskFull() || GetFirstErrorCode() == kRowChanged ||
               GetFirstErrorCode() == kFieldTooSmall || GetFirstErrorCode() == kUserRemoved ||
               GetFirstErrorCode() == kUserRightsLowered ||
               GetFirstErrorCode() == kUserUnitsChanged;
    }

private:
    mutable QByteArray m_what;
};

// The check of every write of one record read before (a recordset's edit, a mapper's update of
// a row read with its values): a count of 0 means another user changed a column the write
// compares, or deleted the row, since it was read; the write is refused with kRowChanged
// instead of overwriting that change. Any other count than 1 is refused as well.
void RequireOneRowWritten(int affected, const QString& source);

// Thrown after a fatal database report when the installed handler's end of the program
// returned (tests observe the end that way); the caller never continues its operation.
// Deliberately no std::exception: the handlers that catch std::exception to report a failure
// and go on must never swallow the end of the program.
class CDaoProgramEnd
{
public:
    const char* what() const noexcept { return "program ended after a database error"; }
};

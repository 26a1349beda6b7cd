/*
 * Turns Qt SQL errors and the data layer's own refusals into one exception type, whose first error
 * decides how it is classified. fromSqlError stores the engine's code beside its source, and
 * IsDiskFull and IsLocked read that pair back, so the source must be exactly "QSQLITE" for
 * SQLite's codes to be recognized.
 */
#include "db/CDaoException.h"

#include "platform/PrivateFolder.h"

#include <QFileInfo>
#include <QSqlError>

CDaoException::CDaoException(qint32 code, const QString& source, const QString& description)
{
    m_errors.append({code, source, description});
}

CDaoException CDaoException::fromSqlError(const QSqlError& error, const QString& source)
{
    CDaoException exception;
    bool numeric = false;
    const qint32 native = error.nativeErrorCode().toInt(&numeric);
    QString description = error.databaseText();
    if (description.isEmpty())
        description = error.text();
    if (!error.driverText().isEmpty() && error.driverText() != description)
        description = error.driverText() + QStringLiteral(": ") + description;
    // An ODBC failure always has 3146 as its first code, and the native code goes to
    // m_engineErrors. For other sources the native code comes first, or 0 when it is not a number.
    const bool odbc = source.contains(QLatin1String("ODBC"));
    exception.m_errors.append(
        {odbc ? kOdbcCallFailed : (numeric ? native : 0), source, description.trimmed()});
    if (odbc)
        exception.m_engineErrors.append(
            {numeric ? native : 0, source, error.databaseText().trimmed()});
    return exception;
}

CDaoException CDaoException::DiskFull(const QString& source, const QString& databasePath)
{
    return CDaoException(kDiskFull, source,
                         platform::DiskFullText(QFileInfo(databasePath).absolutePath()));
}

bool CDaoException::IsDiskFull() const
{
    constexpr qint32 kSqliteFull = 13;
    if (GetFirstErrorCode() == kDiskFull)
        return true;
    return !m_errors.isEmpty() && m_errors.first().source == QLatin1String("QSQLITE") &&
           GetFirstErrorCode() > 0 && GetFirstErrorCode() <= 0xFFFF &&
           (GetFirstErrorCode() & 0xFF) == kSqliteFull;
}

bool CDaoException::IsLocked() const
{
    constexpr qint32 kSqliteBusy = 5;
    constexpr qint32 kSqliteLocked = 6;
    // Only the engine's own codes: the program's codes of the same low byte mean other things.
    if (m_errors.isEmpty() || m_errors.first().source != QLatin1String("QSQLITE") ||
        GetFirstErrorCode() <= 0 || GetFirstErrorCode() > 0xFFFF)
        return false;
    // SQLite's extended codes keep the primary code in the low byte: 261 is 0x105 and gives 5,
    // busy.
    const qint32 primary = GetFirstErrorCode() & 0xFF;
    return primary == kSqliteBusy || primary == kSqliteLocked;
}

const char* CDaoException::what() const noexcept
{
    // Built once and kept in the object, because the returned pointer must stay valid after the
    // call. Errors therefore have to be in m_errors before the first call.
    if (m_what.isEmpty()) {
        QString text;
        for (const CDaoErrorInfo& error : m_errors) {
            // A full disk reaches the clerk's messages too: said in his words alone, without
            // the program's code and the part of it that met the disk.
            if (error.code == kDiskFull)
                text += error.description;
            else
                text += QString::number(error.code) + u' ' + error.source + u' ' +
                        error.description + u';';
        }
        m_what = text.toUtf8();
    }
    return m_what.constData();
}

void RequireOneRowWritten(int affected, const QString& source)
{
    if (affected == 0)
        throw CDaoException(CDaoException::kRowChanged, source,
                            QStringLiteral("The row was changed or deleted by another user."));
    // Takes counts above 1 and negative ones, such as Qt's -1 for an unknown number. The function
    // only throws; undoing the write is left to the caller.
    if (affected != 1)
        throw CDaoException(
            CDaoException::kRowChanged, source,
            QStringLiteral("The write of one record changed %1 rows.").arg(affected));
}

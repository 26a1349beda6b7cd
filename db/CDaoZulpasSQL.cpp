#include "db/CDaoZulpasSQL.h"

#include "db/CDaoDataSetSettings.h"
#include "db/CDaoErrorHandler.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCWorkspace.h"
#include "db/CDaoSavepointDialekt.h"
#include "db/CDaoSqlitePrikaz.h"
#include "db/CDaoWorkgroupAccounts.h"
#include "db/CDaoZulpasDbs.h"
#include "db/DaoErrorReport.h"
#include "db/OdbcApi.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>
#include <utility>

namespace {

constexpr int kStringConnectOracle = 6402;
constexpr int kStringConnectSqlServer = 6338;

using platform::formatPrintf;

// A value of an ODBC connect text, in braces when it holds characters that would end it.
QString connectValue(const QString& value)
{
    if (!value.contains(u';') && !value.contains(u'{') && !value.contains(u'}') &&
        value.trimmed() == value)
        return value;
    QString quoted = value;
    quoted.replace(u'}', QStringLiteral("}}"));
    return u'{' + quoted + u'}';
}

// The desktop kind's savepoint statements, SQLite's own: those of
// CDaoSavepointDialekt::ForKind(1, ...) for the unit's savepoint of GetSavepointDialekt.
constexpr const char* kSqliteNastavit = "SAVEPOINT zulpas_jednotka";
constexpr const char* kSqliteVratit = "ROLLBACK TO SAVEPOINT zulpas_jednotka";
constexpr const char* kSqliteUvolnit = "RELEASE SAVEPOINT zulpas_jednotka";

// Runs a savepoint statement of the desktop kind on a statement its connection keeps. Through
// Qt's driver each one was a look-up of its text among the prepared statements and the
// driver's run of it, several times the step itself, twice for every employee of a pay run.
// It counts as a statement run, as before, and a failure raises what Qt's driver raised for
// it. False where the connection keeps no statement (a server kind, a database not open, a
// text SQLite could not prepare): the caller has Qt's driver run it.
bool savepointSqlite(CDaoODBCDatabase& databaze, const char* text)
{
    const CDaoPujcenyPrikaz prikaz = databaze.KeptSqliteStatement(text);
    if (!prikaz)
        return false;
    databaze.CountStatement();
    const int krok = sqlite3_step(prikaz.get());
    if (krok == SQLITE_DONE)
        return true;
    // As the driver tells a failed step: a plain error or constraint by the code the reset
    // gives, any other by the step's own.
    const int kod = krok == SQLITE_ERROR || krok == SQLITE_CONSTRAINT ? prikaz.Reset() : krok;
    const QString zprava = QString::fromUtf16(
        static_cast<const char16_t*>(sqlite3_errmsg16(sqlite3_db_handle(prikaz.get()))));
    throw CDaoException::fromSqlError(
        QSqlError(QCoreApplication::translate("QSQLiteResult", "Unable to fetch row"), zprava,
                  QSqlError::ConnectionError, QString::number(kod)),
        QStringLiteral("QSQLITE"));
}

} // namespace

CDaoZulpasSQL::CDaoZulpasSQL() = default;

CDaoZulpasSQL::~CDaoZulpasSQL()
{
    BeforeBatch();
    CloseTrace();
    if (m_connection)
        m_connection->CloseAll();
    m_connection.reset();
}

// ---- connection and kinds ----

void CDaoZulpasSQL::SetPasswordDecryptor(
    std::function<std::optional<QString>(const QString&)> decryptor)
{
    m_decryptor = std::move(decryptor);
}

std::optional<QString> CDaoZulpasSQL::DecryptPassword(const QString& encrypted) const
{
    if (encrypted.isEmpty() || !m_decryptor)
        return encrypted;
    return m_decryptor(encrypted);
}

qint32 CDaoZulpasSQL::GetDatabaseKind() const
{
    return m_settings ? m_settings->GetDatabaseProvider() : 0;
}

QString CDaoZulpasSQL::GetDatabaseKindText() const
{
    const qint32 kind = GetDatabaseKind();
    QString text = (kind & 2) ? QStringLiteral("ODBC: ") : QStringLiteral("DAO:  ");
    switch (kind) {
    case 1:
        return text + QStringLiteral("MS Jet");
    case 6:
        return text + QStringLiteral("Oracle");
    case 10:
        return text + QStringLiteral("MS SQL");
    default:
        return text;
    }
}

CDaoODBCDatabase& CDaoZulpasSQL::GetDatabase() const
{
    if (!m_connection)
        throw CDaoException(3420, QStringLiteral("Connection"),
                            QStringLiteral("No data set is open."));
    return m_connection->GetDatabase();
}

bool CDaoZulpasSQL::BuildConnectString(qint32 kind, const QString& databaseName,
                                       const QString& user, const QString& dsn,
                                       const QString& server, const QString& encryptedPassword)
{
    if (kind & 2) {
        const std::optional<QString> plain = DecryptPassword(encryptedPassword);
        if (!plain) {
            m_connectString.clear();
            return false;
        }
        const QString& password = *plain;
        if (kind == 10)
            m_connectString =
                formatPrintf(platform::tr(kStringConnectSqlServer),
                             {connectValue(dsn), connectValue(user), connectValue(password),
                              connectValue(server), connectValue(databaseName)});
        else
            m_connectString = formatPrintf(platform::tr(kStringConnectOracle),
                                           {connectValue(dsn), connectValue(user),
                                            connectValue(password), connectValue(server)});
    } else if (kind & 1) {
        m_connectString = databaseName;
    }
    return true;
}

QString CDaoZulpasSQL::GetSystemDbPath() const
{
    return m_settings ? m_settings->GetSystemDB() : QString();
}

void CDaoZulpasSQL::CreateConnection()
{
    if (!m_connection) {
        m_connection = std::make_unique<CDaoZulpasDbs>();
        m_connection->GetDatabase().SetOwner(this);
        CDaoZulpasDbs::InitDao();
    }
}

void CDaoZulpasSQL::DeleteConnection()
{
    ++m_epocha;
    ZrusitOdlozeny();
    m_connection.reset();
}

int CDaoZulpasSQL::WatchStoredStatement()
{
    return WatchStatement(m_watchedStatement);
}

// ---- transactions ----

void CDaoZulpasSQL::BeginTransaction()
{
    ++m_epocha;
    ZrusitOdlozeny();
    const qint32 kind = GetDatabaseKind();
    // The server kinds run with autocommit off: their connection is always in a transaction.
    if (kind == 1 && m_connection && GetDatabase().IsOpen())
        m_connection->GetWorkspace().BeginTrans();
    m_transakce = 1;
}

void CDaoZulpasSQL::CommitTransaction()
{
    const qint32 kind = GetDatabaseKind();
    const bool open = m_connection && GetDatabase().IsOpen();
    // What the transaction commits is seen by every run: the write held back goes in first.
    if (kind == 1 && open && m_transakce)
        ZapsatOdlozeny();
    ZrusitOdlozeny();
    ++m_epocha;
    if ((kind == 6 || kind == 10) && open) {
        const OdbcApi* odbc = OdbcApi::get();
        void* handle = GetDatabase().GetOdbcHandle();
        const SQLRETURN result =
            odbc && handle ? odbc->EndTran(SQL_HANDLE_DBC, handle, SQL_COMMIT) : SQL_INVALID_HANDLE;
        CheckOdbcResult(SQL_HANDLE_DBC, handle, result, nullptr, nullptr, 0,
                        QStringLiteral("ODBC SQL_COMMIT"));
    } else if (kind == 1 && open && m_transakce) {
        m_connection->GetWorkspace().CommitTrans(); // a failure raises; the flag stays
    }
    m_transakce = 0;
}

void CDaoZulpasSQL::RollbackTransaction()
{
    ++m_epocha;
    ZrusitOdlozeny();
    const qint32 kind = GetDatabaseKind();
    const bool open = m_connection && GetDatabase().IsOpen();
    if ((kind == 6 || kind == 10) && open) {
        const OdbcApi* odbc = OdbcApi::get();
        void* handle = GetDatabase().GetOdbcHandle();
        const SQLRETURN result = odbc && handle
                                     ? odbc->EndTran(SQL_HANDLE_DBC, handle, SQL_ROLLBACK)
                                     : SQL_INVALID_HANDLE;
        if (!m_rollbackQuietly)
            CheckOdbcResult(SQL_HANDLE_DBC, handle, result, nullptr, nullptr, 0,
                            QStringLiteral("ODBC SQL_ROLLBACK"));
    } else if (kind == 1 && open && m_transakce) {
        // Without a begun transaction the desktop kind has nothing to roll back.
        try {
            m_connection->GetWorkspace().Rollback();
        } catch (const CDaoException& exception) {
            m_transakce = 0;
            if (!m_rollbackQuietly)
                ReportDaoErrorFatal(exception);
        }
    }
    m_transakce = 0;
}

CDaoSavepointDialekt CDaoZulpasSQL::GetSavepointDialekt() const
{
    return CDaoSavepointDialekt::ForKind(GetDatabaseKind(), QStringLiteral("zulpas_jednotka"));
}

void CDaoZulpasSQL::savepointPrikaz(const QString& text)
{
    CDaoODBCDatabase& databaze = GetDatabase();
    if (databaze.GetDatabaseKind() != 1) {
        databaze.Run(CDaoSqlText(text));
        return;
    }
    QSqlQuery& prikaz = databaze.RunPrepared(CDaoSqlText(text));
    CDaoODBCDatabase::Finish(prikaz);
}

void CDaoZulpasSQL::SetSavepoint()
{
    // A write held back goes in before the savepoint: written beneath it, where a lock function
    // asked for it, the savepoint's rollback would undo it, although it was made before.
    ZapsatOdlozeny();
    if (!savepointSqlite(GetDatabase(), kSqliteNastavit))
        savepointPrikaz(GetSavepointDialekt().set);
    ++m_savepointy;
}

void CDaoZulpasSQL::RollbackToSavepoint()
{
    ++m_epocha;
    // Held back beneath this savepoint, the write is undone with the rest of its work; one held
    // back before it was written before it (SetSavepoint), which the rollback keeps.
    if (m_odlozeny.savepoint == m_savepointy)
        ZrusitOdlozeny();
    if (!savepointSqlite(GetDatabase(), kSqliteVratit))
        savepointPrikaz(GetSavepointDialekt().rollback);
}

void CDaoZulpasSQL::ReleaseSavepoint()
{
    if (savepointSqlite(GetDatabase(), kSqliteUvolnit))
        return;
    const QString release = GetSavepointDialekt().release;
    if (!release.isEmpty())
        savepointPrikaz(release);
}

qint64 CDaoZulpasSQL::OdlozitZapis(CDaoSqlText prikaz)
{
    ZapsatOdlozeny();
    m_odlozeny.prikaz = std::move(prikaz);
    m_odlozeny.cislo = ++m_odlozeno;
    m_odlozeny.savepoint = m_scope.IsInSavepoint() ? m_savepointy : 0;
    m_odlozeny.otevreni = GetDatabase().GetOpenSerial();
    return m_odlozeny.cislo;
}

void CDaoZulpasSQL::zapsatOdlozeny()
{
    CDaoSqlText prikaz = std::move(m_odlozeny.prikaz);
    ZrusitOdlozeny();
    // A transaction of a database closed since has gone with it.
    if (m_connection && GetDatabase().IsOpen() &&
        GetDatabase().GetOpenSerial() == m_odlozeny.otevreni)
        RunInTransaction(prikaz, 1);
}

void CDaoZulpasSQL::rollbackQuietly()
{
    m_rollbackQuietly = true;
    try {
        m_scope.RollbackWhole();
    } catch (const std::exception&) {
        // The report that follows is the one the user sees.
    }
    m_rollbackQuietly = false;
}

void CDaoZulpasSQL::FailFatally(const std::exception& exception, const QString& context)
{
    rollbackQuietly();
    if (const auto* dao = dynamic_cast<const CDaoException*>(&exception)) {
        // A full disk ends the write, not the program: SQLite took the write back, and the
        // clerk is told of the disk where the operation's caller tells of a refused write.
        if (dao->IsDiskFull())
            throw CDaoException::DiskFull(dao->m_errors.first().source,
                                          m_settings ? m_settings->GetDatabaseName() : QString());
        ReportDaoErrorFatal(*dao, nullptr, nullptr, 0, context);
    }
    ReportExceptionFatal(exception);
}

// ---- workgroup accounts ----

int CDaoZulpasSQL::ChangeWorkgroupPassword(int create, const QString& user,
                                           const QString& oldPassword, const QString& newPassword)
{
    if (create != 1)
        return 0;
    return CDaoWorkgroupAccounts(GetSystemDbPath()).ChangePassword(user, oldPassword, newPassword);
}

int CDaoZulpasSQL::RenameWorkgroupUser(int create, const QString& adminUser,
                                       const QString& adminPassword, const QString& oldName,
                                       const QString& password, const QString& newName)
{
    if (!m_settings)
        return 0;
    if (create != 1)
        return 0;
    return CDaoWorkgroupAccounts(GetSystemDbPath())
        .RenameUser(adminUser, adminPassword, oldName, password, newName);
}

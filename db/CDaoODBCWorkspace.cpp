#include "db/CDaoODBCWorkspace.h"

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoWorkgroupFile.h"
#include "db/SqliteSpojeni.h"

#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

namespace {
const QString kSourceWorkspace = QStringLiteral("Workspace");
}

void CDaoODBCWorkspace::CreateOdbc(const QString& name, const QString& user, const QString&)
{
    m_name = name;
    m_user = user;
    m_odbc = true;
    m_created = true;
}

void CDaoODBCWorkspace::MarkOpen()
{
    m_open = m_created;
}

void CDaoODBCWorkspace::Create(const QString& name, const QString& user, const QString& password,
                               const QString& workgroupPath)
{
    if (!workgroupPath.isEmpty()) {
        CDaoWorkgroupFile workgroup(workgroupPath);
        workgroup.Logon(user, password);
    }
    m_name = name;
    m_user = user;
    m_odbc = false;
    m_created = true;
}

void CDaoODBCWorkspace::Append()
{
    if (!m_created)
        throw CDaoException(CDaoException::kItemNotFound, kSourceWorkspace,
                            QStringLiteral("The workspace was not created."));
    m_open = true;
}

void CDaoODBCWorkspace::Close()
{
    if (m_database && m_database->IsOpen())
        m_database->Close();
    m_open = false;
    m_created = false;
}

CDaoODBCDatabase& CDaoODBCWorkspace::openDatabase() const
{
    if (!m_database || !m_database->IsOpen())
        throw CDaoException(CDaoException::kItemNotFound, kSourceWorkspace,
                            QStringLiteral("No database is open in the workspace."));
    return *m_database;
}

void CDaoODBCWorkspace::BeginTrans()
{
    CDaoODBCDatabase& database = openDatabase();
    QSqlDatabase connection = database.connection();
    if (database.IsOdbc()) {
        if (!connection.transaction())
            throw CDaoException::fromSqlError(connection.lastError(), kSourceWorkspace);
        return;
    }
    // The write lock is taken before the first read of the transaction: another program that
    // writes meanwhile waits its turn (busy timeout) instead of invalidating what this one read,
    // and a read-modify-write inside a scope never loses the other program's change.
    QSqlQuery begin(connection);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        throw CDaoException::fromSqlError(begin.lastError(), kSourceWorkspace);
}

void CDaoODBCWorkspace::CommitTrans()
{
    QSqlDatabase connection = openDatabase().connection();
    if (connection.commit())
        return;
    // A commit that found the disk full: SQLite has taken the transaction back, or leaves it
    // for the rollback that follows.
    sqlite3* sqlite = SqliteHandle(connection);
    if (sqlite && (sqlite3_extended_errcode(sqlite) & 0xFF) == SQLITE_FULL)
        throw CDaoException::DiskFull(kSourceWorkspace, connection.databaseName());
    throw CDaoException::fromSqlError(connection.lastError(), kSourceWorkspace);
}

void CDaoODBCWorkspace::Rollback()
{
    QSqlDatabase connection = openDatabase().connection();
    // SQLite takes a transaction back by itself after some failures (a full disk, a write
    // interrupted, no memory): nothing is left to roll back, and the data are as they were.
    if (sqlite3* sqlite = SqliteHandle(connection); sqlite && sqlite3_get_autocommit(sqlite) != 0)
        return;
    if (!connection.rollback())
        throw CDaoException::fromSqlError(connection.lastError(), kSourceWorkspace);
}

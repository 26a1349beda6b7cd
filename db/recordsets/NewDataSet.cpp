/*
 * Builds a new SQLite data set under a temporary name and gives it its final name as the last
 * step. CreateDataSetDatabase turns down a path already taken, clears old leftovers, takes a lock
 * named after the temporary file, then creates, fills and closes the database before the rename.
 * The lock ties creation to cleanup: RemoveNewDatabaseLeftovers spares files whose lock is held,
 * so the lock has to be taken before the first database file appears.
 */
#include "db/recordsets/NewDataSet.h"

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/recordsets/Schema.h"
#include "platform/FileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

namespace {

const QString kSourceSqlite = QStringLiteral("QSQLITE");
const QString kBuildingLock = QStringLiteral(".lock");

void removeDatabaseFiles(const QString& path)
{
    // The empty suffix stands for the database file itself; a missing file makes remove return
    // false, which is ignored.
    for (const QString& suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        QFile::remove(path + suffix);
}

void fillSchema(CDaoODBCDatabase& database)
{
    QSqlDatabase connection = database.connection();
    if (!connection.transaction())
        throw CDaoException::fromSqlError(connection.lastError(), kSourceSqlite);
    try {
        for (const QString& statement : SqliteSchemaStatements(CurrentSchema()))
            database.Execute(CDaoSqlText(statement));
        CDaoSqlText version(QStringLiteral("INSERT INTO [STAV_DATABAZE] ([verze]) VALUES ("));
        version.appendValue(kSchemaVersion);
        version += ")";
        database.Execute(version);
        // A failed commit throws inside the try block, so it is rolled back just like a failed
        // statement.
        if (!connection.commit())
            throw CDaoException::fromSqlError(connection.lastError(), kSourceSqlite);
    } catch (...) {
        connection.rollback();
        throw;
    }
}

} // namespace

QString NewDatabaseBuildingName(const QString& path)
{
    // The lower-case UUID must keep matching the pattern in RemoveNewDatabaseLeftovers: data.db
    // becomes data.db, a dot, 36 hex digits and dashes, then .new.
    return path + u'.' + QUuid::createUuid().toString(QUuid::WithoutBraces) +
           QStringLiteral(".new");
}

void RemoveNewDatabaseLeftovers(const QString& path)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    // Exactly the names NewDatabaseBuildingName gives, their journals, open locks and
    // companions.
    const QRegularExpression own(
        QStringLiteral("^(") + QRegularExpression::escape(target.fileName()) +
        QStringLiteral("\\.[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"
                       "\\.new)(\\.vzor)?(-wal|-shm|-journal|-open\\.lock|\\.lock)?$"));
    // The wildcard just narrows the listing; the pattern above decides.
    for (const QString& name : folder.entryList({target.fileName() + QStringLiteral(".*.new*")},
                                                QDir::Files | QDir::Hidden | QDir::System)) {
        // Group 1 is the name without companion or journal suffix, so a file ending in
        // .new.vzor-wal is checked against the lock ending in .new.lock.
        const QRegularExpressionMatch match = own.match(name);
        // A creation that is still at work (in another run) holds its lock.
        if (match.hasMatch() &&
            !platform::FileLock::isHeld(folder.filePath(match.captured(1) + kBuildingLock)))
            QFile::remove(folder.filePath(name));
    }
}

void CreateDataSetDatabase(const QString& path)
{
    // A link where the database should be, also one that leads nowhere, would have the new
    // database written wherever it points.
    if (QFileInfo(path).isSymLink())
        throw CDaoException(3204, kSourceSqlite,
                            QStringLiteral("The database %1 is a symbolic link.").arg(path));
    // exists follows links and is false for one that leads nowhere, so the link test has to come
    // first.
    if (QFileInfo::exists(path))
        throw CDaoException(3204, kSourceSqlite,
                            QStringLiteral("The database %1 exists already.").arg(path));
    RemoveNewDatabaseLeftovers(path);
    const QString building = NewDatabaseBuildingName(path);
    // Held while the file is built: whoever meets the file meanwhile leaves it alone, and once
    // the creation ends, however it ends, its files are leftovers.
    platform::FileLock zamek;
    if (!zamek.tryLock(building + kBuildingLock))
        throw CDaoException(3204, kSourceSqlite,
                            QStringLiteral("The database %1 cannot be created.").arg(path));
    try {
        CDaoODBCDatabase::Create(building);
        CDaoODBCDatabase database(nullptr);
        database.Open(building, true, false);
        fillSchema(database);
        // Closed before the rename, since Windows can refuse to rename an open file.
        database.Close();
    } catch (...) {
        removeDatabaseFiles(building);
        throw;
    }
    // QFile::rename does not overwrite, so a file that took the name during the build is kept and
    // the new one is removed.
    if (!QFile::rename(building, path)) {
        removeDatabaseFiles(building);
        throw CDaoException(3204, kSourceSqlite,
                            QStringLiteral("The database %1 cannot be created.").arg(path));
    }
}

#include "db/recordsets/NewDataSet.h"

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/recordsets/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

namespace {

const QString kSourceSqlite = QStringLiteral("QSQLITE");

void removeDatabaseFiles(const QString& path)
{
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
        if (!connection.commit())
            throw CDaoException::fromSqlError(connection.lastError(), kSourceSqlite);
    } catch (...) {
        connection.rollback();
        throw;
    }
}

// Files of a creation that was interrupted (the program ended while building): the temporary
// database beside `path` and its journal files. They never become the data set.
void removeLeftovers(const QString& path)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    const QStringList leftovers = folder.entryList({target.fileName() + QStringLiteral(".*.new"),
                                                    target.fileName() + QStringLiteral(".*.new-*")},
                                                   QDir::Files | QDir::Hidden);
    for (const QString& name : leftovers)
        QFile::remove(folder.filePath(name));
}

} // namespace

void CreateDataSetDatabase(const QString& path)
{
    // A link where the database should be, also one that leads nowhere, would have the new
    // database written wherever it points.
    if (QFileInfo(path).isSymLink())
        throw CDaoException(3204, kSourceSqlite,
                            QStringLiteral("The database %1 is a symbolic link.").arg(path));
    if (QFileInfo::exists(path))
        throw CDaoException(3204, kSourceSqlite,
                            QStringLiteral("The database %1 exists already.").arg(path));
    removeLeftovers(path);
    const QString building =
        path + u'.' + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".new");
    try {
        CDaoODBCDatabase::Create(building);
        CDaoODBCDatabase database(nullptr);
        database.Open(building, true, false);
        fillSchema(database);
        database.Close();
    } catch (...) {
        removeDatabaseFiles(building);
        throw;
    }
    if (!QFile::rename(building, path)) {
        removeDatabaseFiles(building);
        throw CDaoException(3204, kSourceSqlite,
                            QStringLiteral("The database %1 cannot be created.").arg(path));
    }
}

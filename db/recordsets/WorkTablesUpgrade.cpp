/*
 * Compares the current schema with the names an SQLite data set already holds and creates just the
 * missing part in one transaction. The differences are collected into a partial schema, which is
 * turned into statements that run between begin and commit.
 */
#include "db/recordsets/WorkTablesUpgrade.h"

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoSqlText.h"
#include "db/recordsets/Schema.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

namespace {

// Names of the tables and views the data set has, in upper case (SQLite compares names
// without case).
QSet<QString> existingObjects(CDaoODBCDatabase& database)
{
    CDaoODBCRecordset rs(&database);
    rs.OpenSQL(CDaoSqlText("SELECT name FROM sqlite_master WHERE type IN ('table','view')"));
    QSet<QString> names;
    for (; !rs.IsEOF(); rs.MoveNext())
        names.insert(rs.GetFieldValue(QStringLiteral("name")).toString().toUpper());
    return names;
}

} // namespace

int AddMissingWorkTables(CDaoODBCDatabase& database)
{
    if (database.GetDatabaseKind() != 1)
        return 0;
    const QSet<QString> existing = existingObjects(database);
    SchemaDescription missing;
    // Only a missing name counts: a table that exists with older columns is not altered here.
    for (const SchemaTable& table : CurrentSchema().tables)
        if ((table.name.startsWith(QLatin1String("ZSEST_")) ||
             table.name.startsWith(QLatin1String("IMP_")) ||
             table.name == QLatin1String("STAV_PRIHLASENI")) &&
            !existing.contains(table.name.toUpper()))
            missing.tables.append(table);
    // Views pass no name filter, so each one absent is added.
    for (const SchemaView& view : CurrentSchema().views)
        if (!existing.contains(view.name.toUpper()))
            missing.views.append(view);
    const int count = int(missing.tables.size() + missing.views.size());
    if (count == 0)
        return 0;
    QSqlDatabase connection = database.connection();
    if (!connection.transaction())
        throw CDaoException::fromSqlError(connection.lastError(), QStringLiteral("QSQLITE"));
    // A failed commit throws inside the try too, so it meets the same rollback as a failed
    // statement.
    try {
        for (const QString& statement : SqliteSchemaStatements(missing))
            database.Execute(CDaoSqlText(statement));
        if (!connection.commit())
            throw CDaoException::fromSqlError(connection.lastError(), QStringLiteral("QSQLITE"));
    } catch (...) {
        connection.rollback();
        throw;
    }
    // Indexes are not counted: two tables and one view give 3.
    return count;
}

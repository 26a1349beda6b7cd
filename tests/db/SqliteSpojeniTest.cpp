#include "DaoTestSupport.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/SqliteSpojeni.h"
#include "db/recordsets/NewDataSet.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <sqlite3.h>

namespace {

// Whether the statement fails on the data set's connection, with SQLite's message.
bool Selze(CDaoODBCDatabase& db, const QString& sql)
{
    try {
        QSqlQuery dotaz = db.Run(CDaoSqlText(sql));
        while (dotaz.next()) {
        }
        return false;
    } catch (const CDaoException&) {
        return true;
    }
}

} // namespace

// The data set's connection runs with SQLite's defensive settings: its schema cannot be
// written through a statement, and a view stored in the data set may not call a function that
// reaches the engine's memory (fts3_tokenizer gives a pointer and takes one), while the
// program's own statements and the same call in a statement of the program's own run.
TEST(SqliteSpojeniTest, TheDataSetsConnectionRunsDefensively)
{
    TempFolder slozka;
    const QString cesta = slozka.file(QStringLiteral("zulpas.db"));
    CreateDataSetDatabase(cesta);
    SideConnection(cesta).exec(
        QStringLiteral("CREATE VIEW ukazatel AS SELECT hex(fts3_tokenizer('simple')) AS h"));

    CDaoODBCDatabase db(nullptr);
    db.Open(cesta, false, false);
    int defensive = -1;
    int trusted = -1;
    auto* handle = static_cast<sqlite3*>(db.GetSqliteHandle());
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle, SqliteHandle(db.connection()));
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &trusted);
    EXPECT_EQ(defensive, 1);
    EXPECT_EQ(trusted, 0);
    EXPECT_TRUE(Selze(db, QStringLiteral("SELECT h FROM ukazatel")));
    EXPECT_FALSE(Selze(db, QStringLiteral("SELECT hex(fts3_tokenizer('simple'))")));
    db.Run(CDaoSqlText(QStringLiteral("PRAGMA writable_schema=ON")));
    EXPECT_TRUE(Selze(db, QStringLiteral("UPDATE sqlite_master SET sql = sql")));
    EXPECT_FALSE(Selze(db, QStringLiteral("SELECT count(*) FROM FIRMA")));
    db.Close();

    // Every other connection the program opens on an SQLite file takes the same settings.
    const QString jmeno = QUuid::createUuid().toString();
    {
        QSqlDatabase spojeni = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), jmeno);
        spojeni.setDatabaseName(cesta);
        ASSERT_TRUE(OpenSqliteDefensive(spojeni));
        QSqlQuery dotaz(spojeni);
        EXPECT_FALSE(dotaz.exec(QStringLiteral("SELECT h FROM ukazatel")));
        EXPECT_TRUE(dotaz.exec(QStringLiteral("SELECT count(*) FROM FIRMA")));
    }
    QSqlDatabase::removeDatabase(jmeno);
}

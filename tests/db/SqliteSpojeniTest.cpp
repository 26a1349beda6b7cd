#include "db/SqliteSpojeni.h"

#include "DaoTestSupport.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/recordsets/NewDataSet.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <atomic>
#include <latch>
#include <sqlite3.h>
#include <stdexcept>
#include <thread>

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

// The data set's upper() and lower() change every letter as the program's own texts do, so
// that UPPER(column) meets a value the program upper-cased; NULL stays NULL, a number is
// changed as its text. The cases are Unicode's: ß has no capital letter of its own and gives SS.
TEST(SqliteSpojeniTest, TheDataSetsLetterCaseIsThatOfTheProgramsTexts)
{
    TempFolder slozka;
    const QString cesta = slozka.file(QStringLiteral("zulpas.db"));
    CreateDataSetDatabase(cesta);
    CDaoODBCDatabase db(nullptr);
    db.Open(cesta, false, false);
    const struct
    {
        QVariant hodnota;
        QVariant velka;
        QVariant mala;
    } pripady[] = {
        {QStringLiteral("Čermák"), QStringLiteral("ČERMÁK"), QStringLiteral("čermák")},
        {QStringLiteral("čermák"), QStringLiteral("ČERMÁK"), QStringLiteral("čermák")},
        {QStringLiteral("Šťastný"), QStringLiteral("ŠŤASTNÝ"), QStringLiteral("šťastný")},
        {QStringLiteral("ŘEZNÍČEK Ůžasný"), QStringLiteral("ŘEZNÍČEK ŮŽASNÝ"),
         QStringLiteral("řezníček ůžasný")},
        {QStringLiteral("Straße"), QStringLiteral("STRASSE"), QStringLiteral("straße")},
        {QStringLiteral(""), QStringLiteral(""), QStringLiteral("")},
        {QVariant(), QVariant(), QVariant()},
        {12, QStringLiteral("12"), QStringLiteral("12")},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.hodnota.toString().toStdString());
        CDaoSqlText sql(QStringLiteral("SELECT upper(?), lower(?), upper(?) IS NULL"));
        for (int i = 0; i < 3; ++i)
            sql.bindValue(pripad.hodnota);
        QSqlQuery dotaz = db.Run(sql);
        ASSERT_TRUE(dotaz.next());
        EXPECT_EQ(dotaz.value(0).toString(), pripad.velka.toString());
        EXPECT_EQ(dotaz.value(1).toString(), pripad.mala.toString());
        EXPECT_EQ(dotaz.value(2).toBool(), !pripad.hodnota.isValid());
    }
    db.Close();
}

// Two runs that open a data set set to be held alone at the same moment: one of them gets it
// and writes, the other is refused as held by another run (which the login form says), never
// both in with neither able to write.
TEST(SqliteSpojeniTest, OfTwoRunsOpeningADataSetAloneAtOnceOneGetsItAndWrites)
{
    TempFolder slozka;
    const QString cesta = slozka.file(QStringLiteral("zulpas.db"));
    CreateDataSetDatabase(cesta);
    for (int kolo = 0; kolo < 3; ++kolo) {
        SCOPED_TRACE(kolo);
        std::latch start(2);
        std::atomic<int> otevrene{0};
        std::atomic<int> drzene{0};
        std::atomic<int> zapsane{0};
        // Each holds the data set until both have tried.
        std::latch hotovo(2);
        const auto beh = [&] {
            CDaoODBCDatabase db(nullptr);
            start.arrive_and_wait();
            try {
                db.Open(cesta, true, false);
                ++otevrene;
                db.Run(CDaoSqlText(QStringLiteral("UPDATE STAV_DATABAZE SET verze = verze")));
                ++zapsane;
            } catch (const CDaoException& chyba) {
                if (chyba.IsLocked())
                    ++drzene;
            }
            hotovo.arrive_and_wait();
            db.Close();
        };
        std::thread prvni(beh);
        std::thread druhy(beh);
        prvni.join();
        druhy.join();
        EXPECT_EQ(otevrene.load(), 1);
        EXPECT_EQ(zapsane.load(), 1);
        EXPECT_EQ(drzene.load(), 1);
        EXPECT_FALSE(QFile::exists(cesta + QStringLiteral("-open.lock")));
    }
}

// A statement the connection keeps is lent for one use: however the use ends (here by an
// exception with a row pending and a value bound), the statement is reset and holds no value
// of it, so that the next use starts from the first row.
TEST(SqliteSpojeniTest, AKeptStatementResetsItselfWhenItsUseEnds)
{
    TempFolder slozka;
    const QString cesta = slozka.file(QStringLiteral("zulpas.db"));
    CreateDataSetDatabase(cesta);
    CDaoODBCDatabase db(nullptr);
    db.Open(cesta, false, false);
    static constexpr const char* kText = "SELECT ?1 UNION ALL SELECT 2";
    sqlite3_stmt* drzeny = nullptr;
    try {
        const CDaoPujcenyPrikaz prikaz = db.KeptSqliteStatement(kText);
        ASSERT_TRUE(prikaz);
        drzeny = prikaz.get();
        ASSERT_EQ(sqlite3_bind_int(drzeny, 1, 7), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(drzeny), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(drzeny, 0), 7);
        EXPECT_NE(sqlite3_stmt_busy(drzeny), 0);
        throw std::runtime_error("the use fails");
    } catch (const std::runtime_error&) {
    }
    ASSERT_NE(drzeny, nullptr);
    EXPECT_EQ(sqlite3_stmt_busy(drzeny), 0);
    const CDaoPujcenyPrikaz znovu = db.KeptSqliteStatement(kText);
    EXPECT_EQ(znovu.get(), drzeny);
    ASSERT_EQ(sqlite3_step(znovu.get()), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_type(znovu.get(), 0), SQLITE_NULL);

    // A text SQLite cannot prepare lends nothing and says why.
    const CDaoPujcenyPrikaz chybny = db.KeptSqliteStatement("SELECT FROM nikde");
    EXPECT_FALSE(chybny);
    EXPECT_EQ(chybny.GetKod(), SQLITE_ERROR);
}

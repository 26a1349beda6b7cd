#pragma once

// Shared pieces of the data-layer tests: data-set settings, a handler that records database
// failures instead of showing dialogs, an SQLite data set in a temporary folder and a table
// recordset with one column of every bound type.

#include "db/CDaoDataSetSettings.h"
#include "db/CDaoErrorHandler.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasData.h"
#include "platform/COleDateTime.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

struct TestSettings : CDaoDataSetSettings
{
    qint32 provider = 1;
    qint32 exclusive = 0;
    QString name, dsn, server, user, psw, owner, ownerPsw, systemDb;
    qint32 davka = kDavkaVyuctovaniDefault;
    qint32 dotazRadky = kDotazRadkyDefault;

    qint32 GetDatabaseProvider() const override { return provider; }
    qint32 GetDavkaVyuctovani() const override { return davka; }
    qint32 GetDotazRadky() const override { return dotazRadky; }
    qint32 GetDatabaseExclusive() const override { return exclusive; }
    QString GetDatabaseName() const override { return name; }
    QString GetDatabaseDSN() const override { return dsn; }
    QString GetDatabaseServer() const override { return server; }
    QString GetDatabaseUser() const override { return user; }
    QString GetDatabasePsw() const override { return psw; }
    QString GetDatabaseOwner() const override { return owner; }
    QString GetDatabaseOwnerPsw() const override { return ownerPsw; }
    QString GetSystemDB() const override { return systemDb; }
    QString GetCestaKlice() const override { return QStringLiteral("HKEY_LOCAL_MACHINE\\Test"); }
};

// Records every report; the end of the program is recorded and then thrown as CDaoProgramEnd.
class RecordingHandler : public CDaoErrorHandler
{
public:
    RecordingHandler() { CDaoErrorHandler::Install(this); }
    ~RecordingHandler() override { CDaoErrorHandler::Install(nullptr); }

    void ShowError(const CDaoErrorReport& report) override { errors.append(report); }
    void ShowStatement(const QString& statement) override { statements.append(statement); }
    bool WatchStatement(QString& statement) override
    {
        watched.append(statement);
        return confirmWatch;
    }
    void EndProgram() override { ++programEnds; }

    QList<CDaoErrorReport> errors;
    QStringList statements;
    QStringList watched;
    bool confirmWatch = true;
    int programEnds = 0;
};

// Runs SQL on a file through a connection of its own (to look at what another program sees).
class SideConnection
{
public:
    explicit SideConnection(const QString& path)
        : m_name(QStringLiteral("side-") + QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    ~SideConnection()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    void exec(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
    }
    QVariant value(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
        return query.next() ? query.value(0) : QVariant();
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
};

inline const char* kTestTableDdl =
    "CREATE TABLE TEST_ROW (id INTEGER PRIMARY KEY, firma_id INTEGER NOT NULL, kod INTEGER, "
    "druh INTEGER, flag INTEGER, castka REAL, suma INTEGER, datum TEXT, nazev TEXT, "
    "poznamka TEXT, data BLOB)";

// Opens the data-set file on the desktop kind, shared with other programs.
inline void openDataSet(CDaoZulpasData& data, TestSettings& settings, const QString& path)
{
    settings.provider = 1;
    settings.exclusive = 0;
    settings.name = path;
    data.SetSettings(&settings);
    ASSERT_EQ(data.OpenWorkspace(false), 1);
    ASSERT_EQ(data.OpenDatabase(), 1);
}

// A data-set file with the test table.
inline QString createDataSet(const TempFolder& folder, const QString& file = "data.db")
{
    const QString path = folder.file(file);
    CDaoODBCDatabase::Create(path);
    SideConnection(path).exec(QString::fromLatin1(kTestTableDdl));
    return path;
}

// The recordset of TEST_ROW with one column of every bound type.
class CDaoTestRow : public CDaoODBCRecordset
{
public:
    explicit CDaoTestRow(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
    {
        m_nFields = 11;
        m_nDefaultType = dbOpenDynaset;
        m_datum.SetStatus(COleDateTime::null);
    }
    QString GetDefaultSQL() const override { return QStringLiteral("[TEST_ROW]"); }
    void DoFieldExchange(CDaoFieldExchange& fx) override
    {
        fx.Long("id", m_id);
        fx.Long("firma_id", m_firma_id);
        fx.Short("kod", m_kod);
        fx.Byte("druh", m_druh);
        fx.Bool("flag", m_flag);
        fx.Double("castka", m_castka);
        fx.Currency("suma", m_suma);
        fx.Date("datum", m_datum);
        fx.Text("nazev", m_nazev, 10);
        fx.Memo("poznamka", m_poznamka);
        fx.Binary("data", m_data);
    }

    qint32 m_id = 0;
    qint32 m_firma_id = 0;
    qint16 m_kod = 0;
    quint8 m_druh = 0;
    bool m_flag = false;
    double m_castka = 0.0;
    qint64 m_suma = 0;
    COleDateTime m_datum;
    QString m_nazev;
    QString m_poznamka;
    QByteArray m_data;
};

// Every column of the rows of `tabulka` that `podminka` selects, asked through `dotaz` (a
// query of one value on another connection): "column=quote(value)" in the table's order, so
// that NULL, a number and a text show apart, the rows one a line by their rowid; a column of
// `jenNazev` (one holding the clock, say) shows as "column=*".
inline QString UlozeneRadkyTabulky(const std::function<QVariant(const QString&)>& dotaz,
                                   const QString& tabulka, const QString& podminka,
                                   const QStringList& jenNazev = {})
{
    QStringList casti;
    for (const QString& sloupec :
         dotaz(QStringLiteral("SELECT group_concat(name, ',') FROM pragma_table_info('%1')")
                   .arg(tabulka))
             .toString()
             .split(u',', Qt::SkipEmptyParts))
        casti.append(jenNazev.contains(sloupec)
                         ? QStringLiteral("'%1=*'").arg(sloupec)
                         : QStringLiteral("'%1=' || quote(%1)").arg(sloupec));
    return dotaz(QStringLiteral("SELECT group_concat(r, char(10)) FROM (SELECT %1 AS r FROM %2 "
                                "WHERE %3 ORDER BY rowid)")
                     .arg(casti.join(QStringLiteral(" || ' ' || ")), tabulka, podminka))
        .toString();
}

// A data source in a temporary folder on the SQLite3 ODBC driver as the driver manager has it
// registered (odbcinst -q -d lists "SQLite3"), wherever the system keeps the driver itself.
class OdbcDataSource
{
public:
    OdbcDataSource(const TempFolder& folder, const QString& databasePath)
    {
        QFile sources(folder.file(QStringLiteral("odbc.ini")));
        EXPECT_TRUE(sources.open(QIODevice::WriteOnly));
        sources.write(QStringLiteral("[zulpas_test]\nDriver=SQLite3\nDatabase=%1\n"
                                     "Timeout=2000\n")
                          .arg(databasePath)
                          .toUtf8());
        sources.close();
        qputenv("ODBCINI", folder.file(QStringLiteral("odbc.ini")).toUtf8());
    }
};

// Opens a data set on the SQL Server kind through the data source of an OdbcDataSource.
template <class Data> void OpenOdbcDataSet(Data& data, TestSettings& settings, const QString& path)
{
    settings.provider = 10;
    settings.dsn = QStringLiteral("zulpas_test");
    settings.name = path;
    data.SetSettings(&settings);
    ASSERT_EQ(data.OpenWorkspace(false), 1);
    ASSERT_EQ(data.OpenDatabase(), 1);
}

// A data set made by the schema (`createDatabase`, CreateDataSetDatabase) and opened on the SQL
// Server kind through the driver manager and the SQLite3 ODBC driver.
class OdbcDataSet
{
public:
    template <class Create> explicit OdbcDataSet(Create createDatabase)
    {
        createDatabase(path);
        odbc.emplace(folder, path);
    }
    ~OdbcDataSet()
    {
        data.CloseDatabase();
        data.Close();
    }
    // Opens the data set; call inside ASSERT_NO_FATAL_FAILURE.
    void Open() { OpenOdbcDataSet(data, settings, path); }

    RecordingHandler handler;
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("data.db"));
    std::optional<OdbcDataSource> odbc;
    TestSettings settings;
    CDaoZulpasData data;
};

#pragma once

// Shared pieces of the data-layer tests: data-set settings, a handler that records database
// failures instead of showing dialogs, an SQLite data set in a temporary folder and a table
// recordset with one column of every bound type.

#include "db/CDaoDataSetSettings.h"
#include "db/CDaoErrorHandler.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "platform/COleDateTime.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QList>
#include <QProcess>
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
inline void openDataSet(CDaoZulpasDataPrihlaseni& data, TestSettings& settings, const QString& path)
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

// The library of the SQLite3 ODBC driver as the driver manager has it registered (odbcinst -q
// -d lists "SQLite3"), wherever the system keeps it; asked once for the program.
inline QString OdbcSqliteDriver()
{
    static const QString library = [] {
        QProcess odbcinst;
        odbcinst.start(QStringLiteral("odbcinst"),
                       {QStringLiteral("-q"), QStringLiteral("-d"), QStringLiteral("-n"),
                        QStringLiteral("SQLite3")});
        odbcinst.waitForFinished(-1);
        for (const QString& line : QString::fromLocal8Bit(odbcinst.readAllStandardOutput())
                                       .split(u'\n', Qt::SkipEmptyParts))
            if (line.startsWith(QLatin1String("Driver=")))
                return line.mid(7).trimmed();
        return QString();
    }();
    return library;
}

// A data source of its own in a temporary folder on the SQLite3 ODBC driver: a name no other
// data source has, in user and system files of the folder that name the driver's library, so
// that no other test program, run or file of the machine takes part in finding the database.
// The driver manager's file variables are the program's; they are given back as they were.
class OdbcDataSource
{
public:
    OdbcDataSource(const TempFolder& folder, const QString& databasePath)
        // The driver manager takes names of 32 characters at the most.
        : m_dsn(QStringLiteral("zulpas_test_") +
                QUuid::createUuid().toString(QUuid::Id128).left(16)),
          m_userIni(qgetenv("ODBCINI")), m_systemIni(qgetenv("ODBCSYSINI")),
          m_hadUserIni(qEnvironmentVariableIsSet("ODBCINI")),
          m_hadSystemIni(qEnvironmentVariableIsSet("ODBCSYSINI"))
    {
        const QString driver = OdbcSqliteDriver();
        EXPECT_FALSE(driver.isEmpty()) << "odbcinst does not list the SQLite3 driver";
        const QString sources = folder.file(QStringLiteral("odbc.ini"));
        writeFile(sources, QStringLiteral("[%1]\nDriver=SQLite3\nDatabase=%2\nTimeout=2000\n")
                               .arg(m_dsn, databasePath));
        // The folder is the system's too, with the driver's registration its own: no data
        // source or driver of the machine is read.
        writeFile(folder.file(QStringLiteral("odbcinst.ini")),
                  QStringLiteral("[SQLite3]\nDriver=%1\n").arg(driver));
        qputenv("ODBCINI", sources.toUtf8());
        qputenv("ODBCSYSINI", folder.path().toUtf8());
    }
    ~OdbcDataSource()
    {
        restore("ODBCINI", m_hadUserIni, m_userIni);
        restore("ODBCSYSINI", m_hadSystemIni, m_systemIni);
    }
    OdbcDataSource(const OdbcDataSource&) = delete;
    OdbcDataSource& operator=(const OdbcDataSource&) = delete;

    // The name of the data source, for the data-set settings or a connect string.
    const QString& dsn() const { return m_dsn; }

private:
    static void writeFile(const QString& path, const QString& text)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(text.toUtf8());
    }
    static void restore(const char* name, bool had, const QByteArray& value)
    {
        if (had)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

    QString m_dsn;
    QByteArray m_userIni, m_systemIni;
    bool m_hadUserIni, m_hadSystemIni;
};

// Opens a data set on the SQL Server kind through the data source of an OdbcDataSource.
template <class Data>
void OpenOdbcDataSet(Data& data, TestSettings& settings, const QString& path,
                     const OdbcDataSource& source)
{
    settings.provider = 10;
    settings.dsn = source.dsn();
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
    void Open() { OpenOdbcDataSet(data, settings, path, *odbc); }

    RecordingHandler handler;
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("data.db"));
    std::optional<OdbcDataSource> odbc;
    TestSettings settings;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
};

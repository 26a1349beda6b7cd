#pragma once

#include "db/CDaoRadekZapisu.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoSqlitePrikaz.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class CDaoHodnota;
class CDaoODBCWorkspace;
class CDaoODBCRecordset;
class CDaoZulpasSQL;
class CDaoZdrojRadku;
class CDaoRadekSelectu;
class CDaoSqliteProud;
class CDaoSqlitePrikazy;
class QSqlQuery;
struct sqlite3_stmt;

// An open database of a data set: the desktop kind's SQLite file (kind 1) or a server reached
// through ODBC (kinds 6 and 10). Failures raise CDaoException.
class CDaoODBCDatabase
{
public:
    static constexpr int dbFailOnError = 128;
    static constexpr int dbExecDirect = 2048;
    // How long a statement of the desktop kind waits for a lock held by another program.
    static constexpr int kBusyTimeoutMs = 10000;
    // How long the open waits. In the WAL journal a reader waits for no writer, so only a
    // program that holds the data set exclusively keeps the open waiting: it is told at once.
    static constexpr int kOpenBusyTimeoutMs = 1000;
    // The most memory the desktop kind's page cache takes, in KiB (it grows as pages are read).
    static constexpr int kCacheKiB = 32768;

    explicit CDaoODBCDatabase(CDaoODBCWorkspace* workspace);
    ~CDaoODBCDatabase();
    CDaoODBCDatabase(const CDaoODBCDatabase&) = delete;
    CDaoODBCDatabase& operator=(const CDaoODBCDatabase&) = delete;

    // Creates a new empty database file of the desktop kind (fails when the file exists).
    static void Create(const QString& path);

    // Desktop kind: opens the database file (it must exist) with foreign keys on, a write-ahead
    // journal synchronised at its checkpoints and a busy timeout; exclusive locks the file for
    // this program.
    void Open(const QString& path, bool exclusive, bool readOnly, const QString& connect = {});
    // Server kinds: opens the ODBC connection of the connect text ("ODBC;DSN=...;...") without
    // prompting and switches autocommit off. `kind` is 6 or 10.
    void OpenConnection(const QString& name, bool exclusive, bool readOnly, const QString& connect,
                        int kind);
    bool IsOpen() const { return m_open; }
    // Tells one open of the database from every other open in this program (of this object or
    // another), so that what was derived from an open can be known as its own.
    qint64 GetOpenSerial() const { return m_openSerial; }
    void Close();

    // 1, 6 or 10 while open; 0 otherwise.
    int GetDatabaseKind() const { return m_kind; }
    bool IsOdbc() const { return m_kind == 6 || m_kind == 10; }
    CDaoODBCWorkspace* GetWorkspace() const { return m_workspace; }
    QSqlDatabase connection() const;
    // The ODBC connection handle (SQLHDBC) of a server kind; null otherwise.
    void* GetOdbcHandle() const;

    // Runs a statement of the desktop kind.
    void Execute(const CDaoSqlText& statement, int options = dbFailOnError);
    // Runs a statement on the server connection.
    void ExecuteOnConnection(const CDaoSqlText& statement, int options = dbExecDirect);
    // Runs a statement with a statement handle of its own; a failure is shown in the ODBC error
    // dialog with the statement as context and raises nothing. False when it failed.
    bool ExecuteDirect(const QString& statement);
    // Runs a statement or query and returns it positioned before its first row.
    QSqlQuery Run(const CDaoSqlText& statement);
    // Runs a statement the program runs again and again (a recordset's select, insert, update
    // or delete) on a statement prepared once per connection and text, so that the database
    // does not parse the same text for every employee. The query stays valid until the same
    // text runs again: read it to its end at once and then Finish it.
    QSqlQuery& RunPrepared(const CDaoSqlText& statement);
    // Runs a write of the desktop kind that the program runs again and again with other values
    // (an insert, update or delete of a row) and gives the number of rows it changed: prepared
    // once on SQLite's own connection, its values bound through SQLite as Qt's driver would
    // bind them.
    int RunWrite(const QString& text, const QVariantList& values);
    // The same with the values by their own types, bound without a QVariant each.
    int RunWriteTyped(const QString& text, const CDaoRadekZapisu& values);
    // Runs a select of the desktop kind the same way and gives its column names and rows, each
    // value as Qt's driver would read it.
    void RunRead(const CDaoSqlText& statement, QStringList& columns,
                 std::vector<std::vector<QVariant>>& rows);
    // The same with each value by its own type, as a recordset holds its rows.
    void RunRead(const CDaoSqlText& statement, QStringList& columns,
                 std::vector<std::vector<CDaoHodnota>>& rows);
    // Runs a select of the desktop kind the same way and hands its rows one at a time to
    // `row`, keeping none: for a reader of many rows that needs each row once. False (and
    // nothing read) for the server kinds, whose reader goes through a recordset.
    // With `firstOnly` the select stops after its first row.
    bool RunReadRows(const CDaoSqlText& statement,
                     const std::function<void(const CDaoRadekSelectu&)>& row,
                     bool firstOnly = false);
    // A select of the desktop kind bound the same way and left open, its rows stepped as its
    // reader asks while other statements run (CDaoSqliteProud, whose last column is the key
    // the reader follows); null for the server kinds. It must go before the database closes.
    std::unique_ptr<CDaoSqliteProud> OpenReadStream(const CDaoSqlText& statement);
    // The declared types of a select's result columns on the desktop kind, in column order
    // (empty for an expression's column), without running it; empty for the server kinds,
    // whose drivers give each value its own type.
    QStringList DeclaredTypes(const CDaoSqlText& statement);
    // The most rows a select of RunRead may give (0: no limit); one that gives more raises
    // CDaoException::kRowLimit before its rows fill the memory.
    void SetNejviceRadku(qint64 nejvice) { m_nejviceRadku = nejvice; }
    qint64 GetNejviceRadku() const { return m_nejviceRadku; }
    // The memory the rows of a select of RunRead may take together with what SQLite holds
    // beyond `halda` bytes (0: no bound); one whose rows would take more raises CDaoException
    // with SQLite's code of memory exhausted.
    void SetPametCteni(qint64 bajtu, qint64 halda)
    {
        m_pametCteni = bajtu;
        m_haldaCteni = halda;
    }
    qint64 GetPametCteni() const { return m_pametCteni; }
    // Asked now and then while a recordset reads the rows of a select of the server kinds
    // (empty: never); true stops the reading with CDaoException::kCancelled.
    void SetZrusitCteni(std::function<bool()> zrusit) { m_zrusitCteni = std::move(zrusit); }
    const std::function<bool()>& GetZrusitCteni() const { return m_zrusitCteni; }
    // The row id SQLite gave the last row inserted on the desktop kind's connection, as Qt's
    // driver gives it (invalid when there is none).
    QVariant LastInsertId() const;
    // Releases a query of RunPrepared (its read lock) once its rows have been read.
    static void Finish(QSqlQuery& query);
    // How many statements RunPrepared has prepared since the database was opened (a statement
    // found in the cache is not prepared again).
    qint64 GetPrepareCount() const { return m_prepareCount; }
    // How many statements Run and RunPrepared have run since the database was opened.
    qint64 GetStatementCount() const { return m_statementCount; }
    // How many of them Run ran, each on a statement prepared for that run alone.
    qint64 GetOneOffCount() const { return m_oneOffCount; }
    // Counts a statement run on this database's connection by a writer of its own.
    void CountStatement() { ++m_statementCount; }
    // Rows changed by the last statement run with Execute or ExecuteOnConnection.
    int GetRecordsAffected() const { return m_recordsAffected; }

    // Whether the upgrade's steps may write the schema's rows of the program's own tables in
    // place (SqliteZapisSchematu), lifting the defensive setting for that write alone; off
    // unless the upgrade's chain runs. It stays over a Close and Open.
    void SetZapisSchematu(bool povolen) { m_zapisSchematu = povolen; }
    bool GetZapisSchematu() const { return m_zapisSchematu; }

    // Whether a name is a table (not a view) of the desktop kind's database.
    bool IsTable(const QString& name);
    // A statement of the data layer's own on the desktop kind's connection (no select of the
    // program's, counted nowhere), prepared once for the connection by its text, a literal
    // that lives as long as the program, and lent for one use: it resets itself when the use
    // ends. Null where SQLite cannot prepare it (with SQLite's code) or the database is not
    // open (SQLITE_MISUSE). It goes before the connection closes.
    CDaoPujcenyPrikaz KeptSqliteStatement(const char* text);

    // The SQL object whose connection holds this database; recordsets run their statements
    // through it (delete by filter) inside its transaction scope.
    void SetOwner(CDaoZulpasSQL* owner) { m_owner = owner; }
    CDaoZulpasSQL* GetOwner() const { return m_owner; }

    // Recordsets opened on this database; closing the database closes them. Registering one
    // registered, or unregistering one not, does nothing.
    void Register(CDaoODBCRecordset* recordset);
    void Unregister(CDaoODBCRecordset* recordset);

    // A source of rows read ahead, which recordsets ask before running their select (null for
    // none); the source outlives its registration. A select it answers without running it is
    // not counted as a statement run, but in GetServedCount.
    void SetZdrojRadku(CDaoZdrojRadku* zdroj) { m_zdrojRadku = zdroj; }
    CDaoZdrojRadku* GetZdrojRadku() const { return m_zdrojRadku; }
    void CountServed() { ++m_servedCount; }
    qint64 GetServedCount() const { return m_servedCount; }
    // The SQLite connection (sqlite3*) of the desktop kind; null otherwise.
    void* GetSqliteHandle() const;
    // Desktop kind: how many rows of the table (its name in any letter case) SQLite has told
    // of writing since the database was opened: inserted, updated or deleted, also by triggers
    // and cascades. While the number stays, no row of the table was written.
    qint64 GetRowWrites(const QString& table) const;
    // Whether the row write counts are still told by SQLite (no other update hook replaced
    // the connection's).
    bool CountsRowWrites();
    // What the schema layer noted of a column it added and what it needs to tell that every
    // row still holds the column's default (see CErTableDef::HoldsAddedDefault), by
    // "TABLE.COLUMN" in capitals. Dropped whenever the row write counts start anew.
    struct AddedColumn
    {
        QString tableSql;
        QString defaultSql;
        qint64 rowWrites = 0;
        qint64 dataVersion = 0;
    };
    std::unordered_map<QString, AddedColumn>& GetAddedColumns() { return m_addedColumns; }

private:
    void openConnection(QSqlDatabase& database, int kind);
    CDaoSqlitePrikazy& sqlitePrikazy();
    template <class Hodnoty> int runWrite(const QString& text, const Hodnoty& values);
    template <class Radky>
    void runRead(const CDaoSqlText& statement, QStringList& columns, Radky& rows);
    // Whether the desktop kind's schema holds the table, asked through SQLite's own interface;
    // none where SQLite gave no answer.
    std::optional<bool> tableInSchema(const QString& name);
    // The same from the tables of the schema's version (m_schemaTables) for a name of ASCII
    // characters; none for another name, or where the version or the tables cannot be read.
    std::optional<bool> tableOfSchemaVersion(const QString& name);

    CDaoODBCWorkspace* m_workspace = nullptr;
    CDaoZulpasSQL* m_owner = nullptr;
    QString m_connectionName;
    bool m_open = false;
    bool m_zapisSchematu = false;
    qint64 m_openSerial = 0;
    int m_kind = 0;
    int m_recordsAffected = 0;
    // The first of the registered recordsets, which are linked through themselves: a set of
    // them, hashed at every open and close, was a share of each open.
    CDaoODBCRecordset* m_firstRecordset = nullptr;
    QHash<QString, bool> m_tables;
    struct PreparedStatement
    {
        QString text;
        std::unique_ptr<QSqlQuery> query;
    };
    using PreparedList = std::list<PreparedStatement>;
    // Prepared statements, the most recently used first; when there are kMaxPrepared of them the
    // one used longest ago makes room for a new one. Cleared on Close.
    static constexpr std::size_t kMaxPrepared = 256;
    PreparedList m_prepared;
    std::unordered_map<QString, PreparedList::iterator> m_preparedByText;
    qint64 m_prepareCount = 0;
    qint64 m_statementCount = 0;
    qint64 m_oneOffCount = 0;
    qint64 m_servedCount = 0;
    qint64 m_nejviceRadku = 0;
    qint64 m_pametCteni = 0;
    qint64 m_haldaCteni = 0;
    std::function<bool()> m_zrusitCteni;
    // The writes of RunWrite on the desktop kind; they go before the connection closes.
    std::unique_ptr<CDaoSqlitePrikazy> m_sqlitePrikazy;
    // KeptSqliteStatement's statements by their texts; they go before the connection closes,
    // as the writes do.
    std::vector<std::pair<const char*, CDaoSqlitePrikaz>> m_keptStatements;
    // The tables of the desktop kind's schema, their names in ASCII capitals, as they stood at
    // a version of the schema: IsTable answers a name from them while the version stands, as
    // each name's own question scanned the whole schema.
    struct TablesOfSchema
    {
        qint64 version = -1;
        std::unordered_set<std::string> names;
    };
    TablesOfSchema m_schemaTables;
    CDaoZdrojRadku* m_zdrojRadku = nullptr;
    // The row writes by table name in capitals (see GetRowWrites), counted by SQLite's update
    // hook.
    std::unordered_map<std::string, qint64> m_rowWrites;
    // The counts of the tables written lately by the name SQLite hands the hook, which stays at
    // one place while the table's schema does: a row's count is a comparison of that place and
    // of the name kept beside it, not a key made and hashed. Each place has two slots of its
    // own, found by a hash of the place, so that a row's table is not searched for among all
    // those written. Emptied with m_rowWrites.
    struct RowWritesOfName
    {
        const char* name = nullptr;
        std::string copy;
        qint64* count = nullptr;
    };
    static constexpr std::size_t kRowWriteSlots = 64;
    std::array<RowWritesOfName, kRowWriteSlots> m_rowWritesByName;
    std::unordered_map<QString, AddedColumn> m_addedColumns;
    friend struct CDaoODBCDatabaseZapisy;
};

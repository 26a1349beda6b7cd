#include "db/CDaoODBCDatabase.h"

#include "db/CDaoException.h"
#include "db/CDaoHodnota.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoODBCWorkspace.h"
#include "db/CDaoSqlKey.h"
#include "db/CDaoSqlitePrikazy.h"
#include "db/CDaoZdrojRadku.h"
#include "db/DaoErrorReport.h"
#include "db/OdbcApi.h"
#include "db/SqliteDocasneSoubory.h"
#include "db/SqliteSpojeni.h"
#include "platform/FileLock.h"
#include "platform/PrivateFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sqlite3.h>
#include <string>
#include <type_traits>
#include <unistd.h>

namespace {

const QString kSqliteSource = QStringLiteral("QSQLITE");
const QString kOdbcSource = QStringLiteral("ODBC");

QString newConnectionName()
{
    return QStringLiteral("zulpas-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Takes the lock of the data set's opening (a file beside it, gone again with the lock),
// waiting as long as an open waits for the database itself.
bool otevritBranu(platform::FileLock& brana, const QString& path)
{
    const QString soubor = path + QStringLiteral("-open.lock");
    QElapsedTimer cekani;
    cekani.start();
    while (!brana.tryLock(soubor)) {
        // A folder where no lock can be made does not keep the data set from opening.
        if (!QFileInfo(QFileInfo(soubor).absolutePath()).isWritable())
            return true;
        if (cekani.elapsed() >= CDaoODBCDatabase::kOpenBusyTimeoutMs)
            return false;
        QThread::msleep(5);
    }
    return true;
}

} // namespace

CDaoODBCDatabase::CDaoODBCDatabase(CDaoODBCWorkspace* workspace) : m_workspace(workspace) {}

CDaoODBCDatabase::~CDaoODBCDatabase()
{
    if (m_open)
        Close();
    if (m_workspace && m_workspace->m_database == this)
        m_workspace->m_database = nullptr;
}

void CDaoODBCDatabase::Create(const QString& path)
{
    if (QFileInfo::exists(path))
        throw CDaoException(3204, kSqliteSource,
                            QStringLiteral("The database %1 exists already.").arg(path));
    // The file is made empty for its owner alone, where no link may stand (not even one that
    // leads nowhere), before SQLite writes it: its journals take its rights.
    const int fd = platform::CreatePrivateExclusive(path);
    if (fd < 0)
        throw CDaoException(3204, kSqliteSource,
                            QStringLiteral("The database %1 cannot be created: %2.")
                                .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    ::close(fd);
    const QString name = newConnectionName();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        const bool opened = OpenSqliteDefensive(database);
        const QSqlError error = database.lastError();
        if (opened) {
            // Writing the header makes the file a database even before the first table.
            QSqlQuery(database).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            database.close();
        }
        if (!opened) {
            database = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw CDaoException::fromSqlError(error, kSqliteSource);
        }
    }
    QSqlDatabase::removeDatabase(name);
}

struct CDaoODBCDatabaseZapisy
{
    // SQLite's own folding of a name's case, ASCII letters alone: a call of the C library's
    // for each letter of each row written cost more than the count's look-up.
    static std::string klic(const char* tabulka)
    {
        std::string klic(tabulka ? tabulka : "");
        for (char& znak : klic)
            if (znak >= 'a' && znak <= 'z')
                znak = char(znak - ('a' - 'A'));
        return klic;
    }
    // The first of the two slots of a name's place (Fibonacci hashing of its address).
    static std::size_t misto(const char* tabulka)
    {
        constexpr int bitu = std::countr_zero(CDaoODBCDatabase::kRowWriteSlots);
        return std::size_t(
            (quint64(reinterpret_cast<std::uintptr_t>(tabulka)) * 0x9E3779B97F4A7C15ull) >>
            (64 - bitu));
    }
    static void radek(void* databaze, int, const char*, const char* tabulka, sqlite3_int64)
    {
        auto& db = *static_cast<CDaoODBCDatabase*>(databaze);
        if (!tabulka) {
            ++db.m_rowWrites[klic(tabulka)];
            return;
        }
        // The place alone may be a freed name's again: the name itself decides.
        const std::size_t prvni = misto(tabulka);
        for (const std::size_t slot : {prvni, prvni ^ 1})
            if (const CDaoODBCDatabase::RowWritesOfName& znamy = db.m_rowWritesByName[slot];
                znamy.name == tabulka && std::strcmp(znamy.copy.c_str(), tabulka) == 0) {
                ++*znamy.count;
                return;
            }
        qint64& pocet = db.m_rowWrites[klic(tabulka)];
        // The name takes a slot of its place that no name holds, else the first one.
        CDaoODBCDatabase::RowWritesOfName& novy =
            db.m_rowWritesByName[db.m_rowWritesByName[prvni].name &&
                                         !db.m_rowWritesByName[prvni ^ 1].name
                                     ? prvni ^ 1
                                     : prvni];
        novy = {tabulka, std::string(tabulka), &pocet};
        ++pocet;
    }
};

qint64 CDaoODBCDatabase::GetRowWrites(const QString& table) const
{
    const auto zapisy = m_rowWrites.find(CDaoODBCDatabaseZapisy::klic(table.toUtf8().constData()));
    return zapisy == m_rowWrites.end() ? 0 : zapisy->second;
}

bool CDaoODBCDatabase::CountsRowWrites()
{
    auto* spojeni = static_cast<sqlite3*>(GetSqliteHandle());
    if (!spojeni)
        return false;
    // Setting the hook again tells whose hook it replaced: the connection's own from its open
    // on, as nothing else sets one; counts that another hook interrupted prove nothing.
    void* predtim = sqlite3_update_hook(spojeni, &CDaoODBCDatabaseZapisy::radek, this);
    if (predtim == this)
        return true;
    m_addedColumns.clear();
    return false;
}

void CDaoODBCDatabase::Open(const QString& path, bool exclusive, bool readOnly, const QString&)
{
    if (m_open)
        return;
    if (!QFileInfo(path).isFile())
        throw CDaoException(3024, kSqliteSource,
                            QStringLiteral("Could not find file '%1'.").arg(path));
    // The opens of the data set's runs go one at a time, so that one that holds the file alone
    // has it before the next one reads it: two runs opening it together never both get in.
    platform::FileLock brana;
    if (!readOnly && !otevritBranu(brana, path))
        throw CDaoException(SQLITE_BUSY, kSqliteSource, QStringLiteral("database is locked"));
    m_connectionName = newConnectionName();
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    database.setDatabaseName(path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=") + QString::number(kOpenBusyTimeoutMs);
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    database.setConnectOptions(options);
    openConnection(database, 1);
    // Only the connection's name holds it from here, so that a Close on a failure below can
    // remove it.
    database = QSqlDatabase();
    // The connection's update hook is the row write count's; nothing else sets one (and the
    // schema has no table without a row id, whose writes the hook would not tell).
    m_rowWrites.clear();
    m_rowWritesByName.fill({});
    m_addedColumns.clear();
    if (auto* spojeni = static_cast<sqlite3*>(GetSqliteHandle()))
        sqlite3_update_hook(spojeni, &CDaoODBCDatabaseZapisy::radek, this);
    try {
        // A page cache of up to kCacheKiB: with SQLite's default of 2 MiB the pages a pay
        // run's batch changes no longer fitted, and SQLite wrote them to the journal in the
        // middle of the transaction, some of them several times, besides at its commit. The
        // savepoint of each employee keeps the pages it changes as they were in memory too:
        // in a temporary file they were a write to the disk for every page the employee's
        // rows touched. Temporary files stay in memory either way: where the connection's
        // files without a name are the program's memory files, they are SQLite's "files",
        // whose sub-journal is one buffer written over from one employee to the next, and
        // otherwise SQLite's own memory.
        QStringList pragmas{QStringLiteral("PRAGMA foreign_keys=ON"),
                            QStringLiteral("PRAGMA synchronous=FULL"),
                            QStringLiteral("PRAGMA cache_size=-") + QString::number(kCacheKiB),
                            DocasneSouboryVPameti(static_cast<sqlite3*>(GetSqliteHandle()))
                                ? QStringLiteral("PRAGMA temp_store=FILE")
                                : QStringLiteral("PRAGMA temp_store=MEMORY")};
        if (exclusive)
            pragmas.append(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
        for (const QString& pragma : pragmas)
            Run(CDaoSqlText(pragma));
        if (!readOnly) {
            // In the write-ahead journal NORMAL syncs the journal at each checkpoint instead
            // of at each commit: a commit survives the program's crash all the same, and a
            // power cut may lose the last commits but never leaves the file corrupt. A pay run
            // commits every few employees, and a sync at each commit was a wait for the disk
            // each time. A file that stays in another journal keeps the full sync, without
            // which a power cut could corrupt it.
            QSqlQuery journal = Run(CDaoSqlText(QStringLiteral("PRAGMA journal_mode=WAL")));
            if (journal.next() &&
                journal.value(0).toString().compare(u"wal", Qt::CaseInsensitive) == 0)
                Run(CDaoSqlText(QStringLiteral("PRAGMA synchronous=NORMAL")));
        }
        // The file is this run's alone from the open on, not from its first write: another
        // run that read it meanwhile would keep both from writing.
        if (exclusive && !readOnly) {
            Run(CDaoSqlText(QStringLiteral("BEGIN EXCLUSIVE")));
            Run(CDaoSqlText(QStringLiteral("COMMIT")));
        }
        Run(CDaoSqlText(QStringLiteral("PRAGMA busy_timeout=") + QString::number(kBusyTimeoutMs)));
    } catch (const CDaoException&) {
        Close();
        throw;
    }
}

void CDaoODBCDatabase::OpenConnection(const QString&, bool, bool readOnly, const QString& connect,
                                      int kind)
{
    if (m_open)
        return;
    const OdbcApi* odbc = OdbcApi::get();
    if (!odbc)
        throw CDaoException(CDaoException::kOdbcCallFailed, kOdbcSource,
                            QStringLiteral("The ODBC driver manager cannot be loaded."));
    QString text = connect;
    if (text.startsWith(QLatin1String("ODBC;"), Qt::CaseInsensitive))
        text.remove(0, 5);
    m_connectionName = newConnectionName();
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_connectionName);
    database.setDatabaseName(text);
    if (readOnly)
        database.setConnectOptions(QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY"));
    openConnection(database, kind);
    // Every statement then belongs to a transaction until it is committed or rolled back.
    void* handle = GetOdbcHandle();
    const SQLRETURN result =
        handle ? odbc->SetConnectAttr(handle, SQL_ATTR_AUTOCOMMIT,
                                      reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF),
                                      SQL_IS_UINTEGER)
               : SQL_INVALID_HANDLE;
    CheckOdbcResult(SQL_HANDLE_DBC, handle, result, nullptr, nullptr, 0,
                    QStringLiteral("ODBC SQL_ATTR_AUTOCOMMIT"));
}

void CDaoODBCDatabase::openConnection(QSqlDatabase& database, int kind)
{
    // Every connection of the desktop kind runs with SQLite's defensive settings, so that no
    // object stored in the data set calls what the program did not mean it to, and with the
    // letter case of the program's own texts; the server kinds have no such settings.
    if (!(kind == 1 ? OpenSqliteDataSet(database) : database.open())) {
        const CDaoException error =
            database.lastError().isValid()
                ? CDaoException::fromSqlError(database.lastError(),
                                              kind == 1 ? kSqliteSource : kOdbcSource)
                : CDaoException(3049, kSqliteSource,
                                QStringLiteral("SQLite refused the connection's settings."));
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        m_connectionName.clear();
        throw error;
    }
    m_kind = kind;
    m_open = true;
    // One counter for the program: a database object opened again, or another object at the
    // same address, gets a serial never seen before.
    static std::atomic<qint64> serials{0};
    m_openSerial = ++serials;
    m_tables.clear();
    m_schemaTables = {};
    if (m_workspace)
        m_workspace->m_database = this;
}

void CDaoODBCDatabase::Register(CDaoODBCRecordset* recordset)
{
    if (recordset->m_previousOpen || m_firstRecordset == recordset)
        return;
    recordset->m_nextOpen = m_firstRecordset;
    if (m_firstRecordset)
        m_firstRecordset->m_previousOpen = recordset;
    m_firstRecordset = recordset;
}

void CDaoODBCDatabase::Unregister(CDaoODBCRecordset* recordset)
{
    if (recordset->m_previousOpen)
        recordset->m_previousOpen->m_nextOpen = recordset->m_nextOpen;
    else if (m_firstRecordset == recordset)
        m_firstRecordset = recordset->m_nextOpen;
    else
        return;
    if (recordset->m_nextOpen)
        recordset->m_nextOpen->m_previousOpen = recordset->m_previousOpen;
    recordset->m_previousOpen = nullptr;
    recordset->m_nextOpen = nullptr;
}

void CDaoODBCDatabase::Close()
{
    while (CDaoODBCRecordset* recordset = m_firstRecordset) {
        Unregister(recordset);
        recordset->Close();
    }
    m_preparedByText.clear();
    m_prepared.clear();
    // Rows read ahead on this connection answer no select of another, and their source
    // learns that this database is gone (and gives back the selects it holds open).
    if (m_zdrojRadku)
        m_zdrojRadku->OdpojitDatabazi();
    m_zdrojRadku = nullptr;
    m_sqlitePrikazy.reset();
    m_keptStatements.clear();
    m_schemaTables = {};
    m_prepareCount = 0;
    m_statementCount = 0;
    m_oneOffCount = 0;
    if (!m_connectionName.isEmpty()) {
        // With autocommit off a server keeps the connection in a transaction; what nobody
        // committed is discarded, so that the connection can be ended.
        const OdbcApi* odbc = OdbcApi::get();
        if (void* handle = GetOdbcHandle(); odbc && handle)
            odbc->EndTran(SQL_HANDLE_DBC, handle, SQL_ROLLBACK);
        {
            QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
            database.close();
        }
        QSqlDatabase::removeDatabase(m_connectionName);
        m_connectionName.clear();
    }
    m_open = false;
    m_kind = 0;
    m_tables.clear();
}

QSqlDatabase CDaoODBCDatabase::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

void* CDaoODBCDatabase::GetOdbcHandle() const
{
    if (!m_open || !IsOdbc())
        return nullptr;
    // Qt's ODBC driver gives its connection handle as a void pointer.
    const QVariant handle = connection().driver()->handle();
    if (handle.metaType() == QMetaType::fromType<void*>())
        return handle.value<void*>();
    if (handle.isValid() && qstrcmp(handle.typeName(), "SQLHANDLE") == 0)
        return *static_cast<SQLHANDLE const*>(handle.constData());
    return nullptr;
}

void* CDaoODBCDatabase::GetSqliteHandle() const
{
    if (!m_open || m_kind != 1)
        return nullptr;
    return SqliteHandle(connection());
}

QSqlQuery CDaoODBCDatabase::Run(const CDaoSqlText& statement)
{
    if (!m_open)
        throw CDaoException(3420, kSqliteSource, QStringLiteral("The database is not open."));
    ++m_statementCount;
    ++m_oneOffCount;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    bool ok = false;
    if (statement.values().isEmpty()) {
        ok = query.exec(statement.text());
    } else {
        ok = query.prepare(statement.text());
        for (const QVariant& value : statement.values())
            query.addBindValue(value);
        ok = ok && query.exec();
    }
    if (!ok)
        throw CDaoException::fromSqlError(query.lastError(),
                                          IsOdbc() ? kOdbcSource : kSqliteSource);
    return query;
}

QSqlQuery& CDaoODBCDatabase::RunPrepared(const CDaoSqlText& statement)
{
    if (!m_open)
        throw CDaoException(3420, kSqliteSource, QStringLiteral("The database is not open."));
    ++m_statementCount;
    auto found = m_preparedByText.find(statement.text());
    if (found != m_preparedByText.end()) {
        m_prepared.splice(m_prepared.begin(), m_prepared, found->second);
    } else {
        if (m_prepared.size() >= kMaxPrepared) {
            m_preparedByText.erase(m_prepared.back().text);
            m_prepared.pop_back();
        }
        auto query = std::make_unique<QSqlQuery>(connection());
        query->setForwardOnly(true);
        ++m_prepareCount;
        if (!query->prepare(statement.text()))
            throw CDaoException::fromSqlError(query->lastError(),
                                              IsOdbc() ? kOdbcSource : kSqliteSource);
        m_prepared.push_front({statement.text(), std::move(query)});
        found = m_preparedByText.emplace(statement.text(), m_prepared.begin()).first;
    }
    QSqlQuery& query = *m_prepared.front().query;
    const QVariantList& values = statement.values();
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values[i]);
    if (!query.exec()) {
        // A statement that failed is prepared afresh next time (the failure may have come from
        // a changed schema or a lost connection).
        const CDaoException failure =
            CDaoException::fromSqlError(query.lastError(), IsOdbc() ? kOdbcSource : kSqliteSource);
        m_preparedByText.erase(found);
        m_prepared.pop_front();
        throw failure;
    }
    return query;
}

void CDaoODBCDatabase::Finish(QSqlQuery& query)
{
    query.finish();
}

int CDaoODBCDatabase::RunWrite(const QString& text, const QVariantList& values)
{
    return runWrite(text, values);
}

int CDaoODBCDatabase::RunWriteTyped(const QString& text, const CDaoRadekZapisu& values)
{
    return runWrite(text, values);
}

template <class Hodnoty> int CDaoODBCDatabase::runWrite(const QString& text, const Hodnoty& values)
{
    if (!m_open)
        throw CDaoException(3420, kSqliteSource, QStringLiteral("The database is not open."));
    if (m_kind != 1)
        throw CDaoException(3420, kSqliteSource,
                            QStringLiteral("Only the desktop kind writes through SQLite."));
    ++m_statementCount;
    bool prepared = false;
    int changed = 0;
    if constexpr (std::is_same_v<Hodnoty, CDaoRadekZapisu>)
        changed = sqlitePrikazy().ProvedTypove(text, values, prepared);
    else
        changed = sqlitePrikazy().Proved(text, values, prepared);
    m_prepareCount += prepared ? 1 : 0;
    return changed;
}

template <class Radky>
void CDaoODBCDatabase::runRead(const CDaoSqlText& statement, QStringList& columns, Radky& rows)
{
    if (!m_open)
        throw CDaoException(3420, kSqliteSource, QStringLiteral("The database is not open."));
    if (m_kind != 1)
        throw CDaoException(3420, kSqliteSource,
                            QStringLiteral("Only the desktop kind reads through SQLite."));
    ++m_statementCount;
    bool prepared = false;
    sqlitePrikazy().Cti(CDaoSqlKey(statement), statement.values(), prepared, columns, rows,
                        m_nejviceRadku > 0 ? std::size_t(m_nejviceRadku) : SIZE_MAX,
                        {m_pametCteni, m_haldaCteni});
    m_prepareCount += prepared ? 1 : 0;
}

void CDaoODBCDatabase::RunRead(const CDaoSqlText& statement, QStringList& columns,
                               std::vector<std::vector<QVariant>>& rows)
{
    runRead(statement, columns, rows);
}

void CDaoODBCDatabase::RunRead(const CDaoSqlText& statement, QStringList& columns,
                               std::vector<std::vector<CDaoHodnota>>& rows)
{
    runRead(statement, columns, rows);
}

bool CDaoODBCDatabase::RunReadRows(const CDaoSqlText& statement,
                                   const std::function<void(const CDaoRadekSelectu&)>& row,
                                   bool firstOnly)
{
    if (!m_open || m_kind != 1)
        return false;
    ++m_statementCount;
    bool prepared = false;
    sqlitePrikazy().CtiPoRadcich(CDaoSqlKey(statement), statement.values(), prepared, row,
                                 firstOnly);
    m_prepareCount += prepared ? 1 : 0;
    return true;
}

std::unique_ptr<CDaoSqliteProud> CDaoODBCDatabase::OpenReadStream(const CDaoSqlText& statement)
{
    if (!m_open || m_kind != 1)
        return nullptr;
    ++m_statementCount;
    bool prepared = false;
    std::unique_ptr<CDaoSqliteProud> proud =
        sqlitePrikazy().Otevrit(statement.text(), statement.values(), prepared);
    m_prepareCount += prepared ? 1 : 0;
    return proud;
}

QStringList CDaoODBCDatabase::DeclaredTypes(const CDaoSqlText& statement)
{
    if (!m_open || m_kind != 1)
        return {};
    bool prepared = false;
    QStringList types = sqlitePrikazy().Deklarace(CDaoSqlKey(statement), prepared);
    m_prepareCount += prepared ? 1 : 0;
    return types;
}

QVariant CDaoODBCDatabase::LastInsertId() const
{
    auto* spojeni = static_cast<sqlite3*>(GetSqliteHandle());
    if (!spojeni)
        return {};
    const qint64 id = sqlite3_last_insert_rowid(spojeni);
    return id != 0 ? QVariant(qlonglong(id)) : QVariant();
}

CDaoSqlitePrikazy& CDaoODBCDatabase::sqlitePrikazy()
{
    if (!m_sqlitePrikazy)
        m_sqlitePrikazy =
            std::make_unique<CDaoSqlitePrikazy>(static_cast<sqlite3*>(GetSqliteHandle()));
    return *m_sqlitePrikazy;
}

void CDaoODBCDatabase::Execute(const CDaoSqlText& statement, int)
{
    if (!statement.values().isEmpty()) {
        // A write with bound values is one the program repeats with other values.
        if (m_kind == 1) {
            m_recordsAffected = RunWrite(statement.text(), statement.values());
            return;
        }
        QSqlQuery& query = RunPrepared(statement);
        m_recordsAffected = query.numRowsAffected();
        Finish(query);
        return;
    }
    QSqlQuery query = Run(statement);
    m_recordsAffected = query.numRowsAffected();
}

void CDaoODBCDatabase::ExecuteOnConnection(const CDaoSqlText& statement, int)
{
    QSqlQuery query = Run(statement);
    m_recordsAffected = query.numRowsAffected();
}

bool CDaoODBCDatabase::ExecuteDirect(const QString& statement)
{
    const OdbcApi* odbc = OdbcApi::get();
    void* connectionHandle = GetOdbcHandle();
    if (!odbc || !connectionHandle) {
        CheckOdbcResult(SQL_HANDLE_DBC, connectionHandle, SQL_INVALID_HANDLE, nullptr, nullptr, 0,
                        statement);
        return false;
    }
    SQLHANDLE handle = SQL_NULL_HANDLE;
    SQLRETURN result = odbc->AllocHandle(SQL_HANDLE_STMT, connectionHandle, &handle);
    if (!OdbcSucceeded(result)) {
        CheckOdbcResult(SQL_HANDLE_DBC, connectionHandle, result, nullptr, nullptr, 0, statement);
        return false;
    }
    QByteArray text = statement.toUtf8();
    result = odbc->ExecDirect(handle, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS);
    CheckOdbcResult(SQL_HANDLE_STMT, handle, result, nullptr, nullptr, 0, statement);
    odbc->FreeHandle(SQL_HANDLE_STMT, handle);
    return IsOdbcResultSilent(result);
}

bool CDaoODBCDatabase::IsTable(const QString& name)
{
    if (m_kind != 1)
        return false;
    const QString key = name.toLower();
    const auto cached = m_tables.constFind(key);
    if (cached != m_tables.constEnd())
        return *cached;
    std::optional<bool> table = tableInSchema(name);
    if (table) {
        ++m_statementCount;
        ++m_oneOffCount;
    } else {
        // Where SQLite gave no answer, Qt's driver asks again and reports its failure.
        CDaoSqlText query(
            QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name="));
        query.appendValue(name);
        query += QStringLiteral(" COLLATE NOCASE");
        QSqlQuery result = Run(query);
        table = result.next();
    }
    m_tables.insert(key, *table);
    return *table;
}

CDaoPujcenyPrikaz CDaoODBCDatabase::KeptSqliteStatement(const char* text)
{
    if (!m_open)
        return {nullptr, SQLITE_MISUSE};
    // A kept statement is one of this open's desktop connection (they are finalised at Close),
    // so one found needs no look-up of the connection, which goes through Qt's registry of
    // connections under its lock: the connection is asked for only to prepare.
    for (const auto& [kept, statement] : m_keptStatements)
        if (kept == text || std::strcmp(kept, text) == 0)
            return {statement.get(), SQLITE_OK};
    auto* spojeni = static_cast<sqlite3*>(GetSqliteHandle());
    if (!spojeni)
        return {nullptr, SQLITE_MISUSE};
    int vysledek = SQLITE_OK;
    CDaoSqlitePrikaz kept = CDaoSqlitePripravit(spojeni, text, vysledek, SQLITE_PREPARE_PERSISTENT);
    if (!kept)
        return {nullptr, vysledek == SQLITE_OK ? SQLITE_MISUSE : vysledek};
    sqlite3_stmt* prepared = kept.get();
    m_keptStatements.emplace_back(text, std::move(kept));
    return {prepared, SQLITE_OK};
}

namespace {

// The name in ASCII capitals, as SQLite's NOCASE compares it; false for a name with another
// character (which SQLite compares byte by byte) or a NUL.
bool asciiVelkymi(const QString& name, std::string& klic)
{
    klic.resize(std::size_t(name.size()));
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t znak = name[i].unicode();
        if (znak == 0 || znak > 0x7f)
            return false;
        klic[std::size_t(i)] = znak >= u'a' && znak <= u'z' ? char(znak - u'a' + 'A') : char(znak);
    }
    return true;
}

} // namespace

std::optional<bool> CDaoODBCDatabase::tableInSchema(const QString& name)
{
    if (std::optional<bool> table = tableOfSchemaVersion(name))
        return table;
    // Another name is asked as it stands, as SQLite compares its other characters itself; so
    // is every name where the version cannot be read (a user's query allows no such pragma).
    const CDaoPujcenyPrikaz query = KeptSqliteStatement(
        "SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE");
    if (!query)
        return std::nullopt;
    // Bound as Qt's driver binds a text, in UTF-16.
    if (sqlite3_bind_text16(query.get(), 1, name.utf16(), int(name.size() * sizeof(char16_t)),
                            SQLITE_STATIC) != SQLITE_OK)
        return std::nullopt;
    const int step = sqlite3_step(query.get());
    if (step == SQLITE_ROW || step == SQLITE_DONE)
        return step == SQLITE_ROW;
    return std::nullopt;
}

std::optional<bool> CDaoODBCDatabase::tableOfSchemaVersion(const QString& name)
{
    // Each name's own question scanned the whole schema: the tables are read once for a
    // version of the schema (which every change of it, by any connection, raises).
    std::string klic;
    if (!asciiVelkymi(name, klic))
        return std::nullopt;
    qint64 schema = -1;
    {
        const CDaoPujcenyPrikaz verze = KeptSqliteStatement("PRAGMA schema_version");
        if (!verze || sqlite3_step(verze.get()) != SQLITE_ROW)
            return std::nullopt;
        schema = sqlite3_column_int64(verze.get(), 0);
    }
    if (schema != m_schemaTables.version) {
        const CDaoPujcenyPrikaz prikaz =
            KeptSqliteStatement("SELECT name FROM sqlite_master WHERE type='table'");
        if (!prikaz)
            return std::nullopt;
        sqlite3_stmt* tabulky = prikaz.get();
        TablesOfSchema nove{schema, {}};
        int krok = SQLITE_ROW;
        while ((krok = sqlite3_step(tabulky)) == SQLITE_ROW) {
            const auto* jmeno = reinterpret_cast<const char*>(sqlite3_column_text(tabulky, 0));
            std::string velkymi(jmeno ? jmeno : "", std::size_t(sqlite3_column_bytes(tabulky, 0)));
            for (char& znak : velkymi)
                if (znak >= 'a' && znak <= 'z')
                    znak = char(znak - 'a' + 'A');
            nove.names.insert(std::move(velkymi));
        }
        if (krok != SQLITE_DONE)
            return std::nullopt;
        m_schemaTables = std::move(nove);
    }
    return m_schemaTables.names.count(klic) > 0;
}

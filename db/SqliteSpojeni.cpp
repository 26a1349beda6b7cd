#include "db/SqliteSpojeni.h"

#include "db/SqliteDocasneSoubory.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>
#include <sqlite3.h>
#include <utility>

sqlite3* SqliteHandle(const QSqlDatabase& connection)
{
    if (!connection.isOpen() || !connection.driver())
        return nullptr;
    // Qt's SQLite driver gives its connection as a pointer named by SQLite's type.
    const QVariant handle = connection.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3* const*>(handle.constData());
    return nullptr;
}

bool SetSqliteDefensive(sqlite3* connection)
{
    if (!connection)
        return false;
    int defensive = 0;
    int trusted = 1;
    return sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, &defensive) == SQLITE_OK &&
           sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &trusted) ==
               SQLITE_OK &&
           defensive == 1 && trusted == 0;
}

bool OpenSqliteDefensive(QSqlDatabase& connection)
{
    // Before the program's first connection, so that each one has it from its open on.
    PouzitDocasneSouboryVPameti();
    if (!connection.open())
        return false;
    if (SetSqliteDefensive(SqliteHandle(connection)))
        return true;
    connection.close();
    return false;
}

namespace {

// upper() or lower() of the one argument, by QString's case mapping of the whole text (which
// may change its length: ß gives SS).
template <bool Velka> void zmenitPismena(sqlite3_context* kontext, int, sqlite3_value** argumenty)
{
    sqlite3_value* hodnota = argumenty[0];
    if (sqlite3_value_type(hodnota) == SQLITE_NULL) {
        sqlite3_result_null(kontext);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(hodnota));
    if (!text) {
        // The text of a value is null only when SQLite had no memory to make it.
        sqlite3_result_error_nomem(kontext);
        return;
    }
    const QString puvodni = QString::fromUtf8(text, sqlite3_value_bytes(hodnota));
    const QByteArray zmeneny = (Velka ? puvodni.toUpper() : puvodni.toLower()).toUtf8();
    sqlite3_result_text64(kontext, zmeneny.constData(), sqlite3_uint64(zmeneny.size()),
                          SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

bool SetSqliteUnicodeCase(sqlite3* connection)
{
    if (!connection)
        return false;
    // Harmless and of its argument alone, as SQLite's own are: a view or an index may use them.
    constexpr int kDruh = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    return sqlite3_create_function(connection, "upper", 1, kDruh, nullptr, &zmenitPismena<true>,
                                   nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function(connection, "lower", 1, kDruh, nullptr, &zmenitPismena<false>,
                                   nullptr, nullptr) == SQLITE_OK;
}

bool OpenSqliteDataSet(QSqlDatabase& connection)
{
    if (!OpenSqliteDefensive(connection))
        return false;
    if (SetSqliteUnicodeCase(SqliteHandle(connection)))
        return true;
    connection.close();
    return false;
}

SqliteZapisSchematu::SqliteZapisSchematu(sqlite3* connection) : m_connection(connection)
{
    if (m_connection)
        sqlite3_db_config(m_connection, SQLITE_DBCONFIG_DEFENSIVE, 0, &m_before);
}

SqliteZapisSchematu::~SqliteZapisSchematu()
{
    if (m_connection)
        sqlite3_db_config(m_connection, SQLITE_DBCONFIG_DEFENSIVE, m_before, nullptr);
}

SqlitePrubeh::SqlitePrubeh(sqlite3* connection, int kroku, std::function<bool()> pokracovat)
    : m_connection(pokracovat ? connection : nullptr), m_pokracovat(std::move(pokracovat))
{
    if (m_connection)
        sqlite3_progress_handler(m_connection, kroku, &SqlitePrubeh::krok, this);
}

SqlitePrubeh::~SqlitePrubeh()
{
    if (m_connection)
        sqlite3_progress_handler(m_connection, 0, nullptr, nullptr);
}

int SqlitePrubeh::krok(void* prubeh)
{
    return static_cast<SqlitePrubeh*>(prubeh)->m_pokracovat() ? 0 : 1;
}

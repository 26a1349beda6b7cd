#include "db/SqliteSpojeni.h"

#include "db/SqliteDocasneSoubory.h"

#include <QSqlDatabase>
#include <QSqlDriver>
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

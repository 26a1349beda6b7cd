#pragma once

// The one place that reaches SQLite's own connection under a connection of Qt's SQLite driver,
// and the settings every such connection of the program runs with.

#include <functional>

struct sqlite3;
class QSqlDatabase;

// The SQLite connection (sqlite3*) under an open connection of Qt's SQLite driver; null for
// another driver or a closed connection.
sqlite3* SqliteHandle(const QSqlDatabase& connection);

// SQLite's defensive settings: the schema cannot be written or corrupted through a statement
// (SQLITE_DBCONFIG_DEFENSIVE), and an object stored in a database (a view, a trigger, a
// check, a default, an index) may call no function that SQLite does not hold harmless
// (SQLITE_DBCONFIG_TRUSTED_SCHEMA off). False when SQLite refused one of them.
bool SetSqliteDefensive(sqlite3* connection);

// Opens the connection of Qt's SQLite driver and sets the defensive settings on it before any
// statement runs; a connection that refuses them is closed again. False when it is not open
// (the driver's error then stays in lastError(), or is empty when a setting was refused).
bool OpenSqliteDefensive(QSqlDatabase& connection);

// SQLite's own upper() and lower() change the letters of ASCII alone; these replace them on the
// connection by the case of every letter as the program's own texts change it (Čermák gives
// ČERMÁK, as QString::toUpper does), so that a column compared by UPPER() with a value the
// program upper-cased finds the clerk's Czech names. NULL stays NULL, and any other value is
// changed as its text. False when SQLite refused them.
bool SetSqliteUnicodeCase(sqlite3* connection);

// Opens a data set's connection of Qt's SQLite driver: the defensive settings and the letter
// case of the program's own texts are on before any statement runs. False as
// OpenSqliteDefensive; a connection that refuses the case functions is closed again.
bool OpenSqliteDataSet(QSqlDatabase& connection);

// While it lives, statements of the program itself may write the connection's schema rows
// (the defensive setting is lifted); the setting is as before when it goes.
class SqliteZapisSchematu
{
public:
    explicit SqliteZapisSchematu(sqlite3* connection);
    ~SqliteZapisSchematu();
    SqliteZapisSchematu(const SqliteZapisSchematu&) = delete;
    SqliteZapisSchematu& operator=(const SqliteZapisSchematu&) = delete;

private:
    sqlite3* m_connection;
    int m_before = 0;
};

// While it lives, SQLite asks `pokracovat` every `kroku` steps of its machine during the
// connection's statements; false interrupts the statement that runs (it fails as interrupted
// and its transaction is rolled back as SQLite rolls back an interrupted one). The connection
// has no such handler again when it goes.
class SqlitePrubeh
{
public:
    SqlitePrubeh(sqlite3* connection, int kroku, std::function<bool()> pokracovat);
    ~SqlitePrubeh();
    SqlitePrubeh(const SqlitePrubeh&) = delete;
    SqlitePrubeh& operator=(const SqlitePrubeh&) = delete;

private:
    static int krok(void* prubeh);

    sqlite3* m_connection;
    std::function<bool()> m_pokracovat;
};

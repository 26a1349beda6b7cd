#pragma once

#include "BenchMereni.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlitePrikaz.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <set>
#include <span>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

// The fastest plain road to the rows a measured run wrote: the same rows inserted through
// SQLite's own interface into a fresh database of the same schema, one prepared statement per
// table, bound values, one transaction, the connection set as the program sets its own. A
// benchmark reads its rows back from its own database after the run, so that no benchmark
// needs a second copy of its row generator.
namespace bench {

// The parts one after another.
inline std::string spojit(std::initializer_list<std::string_view> casti)
{
    std::string s;
    for (const std::string_view cast : casti)
        s.append(cast);
    return s;
}

// A connection of SQLite's own interface, closed when it goes.
class SqliteSpojeni
{
public:
    explicit SqliteSpojeni(const QString& cesta, bool jenCteni = false)
    {
        const QByteArray soubor = QFile::encodeName(cesta);
        const int priznaky =
            jenCteni ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        if (sqlite3_open_v2(soubor.constData(), &m_db, priznaky, nullptr) != SQLITE_OK) {
            const std::string chyba = m_db ? sqlite3_errmsg(m_db) : "out of memory";
            sqlite3_close(m_db);
            throw std::runtime_error(spojit({"cannot open ", soubor.toStdString(), ": ", chyba}));
        }
        sqlite3_busy_timeout(m_db, 10000);
    }
    ~SqliteSpojeni() { sqlite3_close(m_db); }
    SqliteSpojeni(const SqliteSpojeni&) = delete;
    SqliteSpojeni& operator=(const SqliteSpojeni&) = delete;

    sqlite3* db() const { return m_db; }

    void exec(const std::string& sql) const
    {
        char* chyba = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &chyba) != SQLITE_OK) {
            const std::string text = chyba ? chyba : sqlite3_errmsg(m_db);
            sqlite3_free(chyba);
            throw std::runtime_error(spojit({sql, ": ", text}));
        }
    }

private:
    sqlite3* m_db = nullptr;
};

// A prepared statement, finalised when it goes.
class SqlitePrikaz
{
public:
    SqlitePrikaz(sqlite3* db, const std::string& sql) : m_db(db)
    {
        int kod = SQLITE_OK;
        m_prikaz = CDaoSqlitePripravit(db, sql, kod);
        if (kod != SQLITE_OK)
            throw std::runtime_error(spojit({sql, ": ", sqlite3_errmsg(db)}));
    }

    sqlite3_stmt* get() const { return m_prikaz.get(); }
    // True while a row comes; throws on an error.
    bool krok() const
    {
        const int vysledek = sqlite3_step(m_prikaz.get());
        if (vysledek == SQLITE_ROW)
            return true;
        if (vysledek != SQLITE_DONE)
            throw std::runtime_error(
                spojit({sqlite3_sql(m_prikaz.get()), ": ", sqlite3_errmsg(m_db)}));
        return false;
    }

private:
    sqlite3* m_db;
    CDaoSqlitePrikaz m_prikaz;
};

inline std::string sqliteJmeno(const std::string& jmeno)
{
    std::string s = "\"";
    for (const char znak : jmeno) {
        s += znak;
        if (znak == '"')
            s += '"';
    }
    s += '"';
    return s;
}

// The rows of one table, each value as its type and bytes one after another, so that binding
// them costs no conversion.
struct SqliteTabulka
{
    std::string nazev;
    std::vector<std::string> sloupce;
    std::string hodnoty;
    qint64 radku = 0;
};

// The tables of the database in the order they were made (a parent before its children).
inline std::vector<std::string> sqliteTabulky(const SqliteSpojeni& db)
{
    std::vector<std::string> tabulky;
    SqlitePrikaz seznam(db.db(), "SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                 "NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid");
    while (seznam.krok())
        tabulky.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(seznam.get(), 0)));
    return tabulky;
}

// Every row of the table (those that meet `podminka`, an SQL condition, where it is given) in
// the order of their row ids.
inline SqliteTabulka sqliteNacist(const SqliteSpojeni& db, const std::string& tabulka,
                                  const std::string& podminka = {})
{
    SqliteTabulka t{tabulka, {}, {}, 0};
    SqlitePrikaz cteni(db.db(),
                       spojit({"SELECT * FROM ", sqliteJmeno(tabulka),
                               podminka.empty() ? "" : " WHERE ", podminka, " ORDER BY rowid"}));
    const int sloupcu = sqlite3_column_count(cteni.get());
    for (int c = 0; c < sloupcu; ++c)
        t.sloupce.emplace_back(sqlite3_column_name(cteni.get(), c));
    while (cteni.krok()) {
        for (int c = 0; c < sloupcu; ++c) {
            const char typ = char(sqlite3_column_type(cteni.get(), c));
            t.hodnoty += typ;
            if (typ == SQLITE_INTEGER) {
                const sqlite3_int64 i = sqlite3_column_int64(cteni.get(), c);
                t.hodnoty.append(reinterpret_cast<const char*>(&i), sizeof i);
            } else if (typ == SQLITE_FLOAT) {
                const double d = sqlite3_column_double(cteni.get(), c);
                t.hodnoty.append(reinterpret_cast<const char*>(&d), sizeof d);
            } else if (typ == SQLITE_TEXT || typ == SQLITE_BLOB) {
                const void* bajty = typ == SQLITE_TEXT ? sqlite3_column_text(cteni.get(), c)
                                                       : sqlite3_column_blob(cteni.get(), c);
                const qint32 delka = sqlite3_column_bytes(cteni.get(), c);
                t.hodnoty.append(reinterpret_cast<const char*>(&delka), sizeof delka);
                t.hodnoty.append(static_cast<const char*>(bajty), std::size_t(delka));
            }
        }
        ++t.radku;
    }
    return t;
}

// The rows of the tables named (every table where none is), read back from the database file
// of a run.
inline std::vector<SqliteTabulka> sqliteRadky(const QString& zdroj,
                                              std::span<const char* const> tabulky = {},
                                              const std::string& podminka = {})
{
    const SqliteSpojeni db(zdroj, true);
    std::vector<SqliteTabulka> vysledek;
    if (tabulky.empty()) {
        for (const std::string& nazev : sqliteTabulky(db))
            vysledek.push_back(sqliteNacist(db, nazev, podminka));
    } else {
        for (const char* nazev : tabulky)
            vysledek.push_back(sqliteNacist(db, nazev, podminka));
    }
    return vysledek;
}

// Sets the connection as the program sets its own when it opens a data set for writing.
inline void sqliteNastavit(const SqliteSpojeni& db)
{
    db.exec("PRAGMA foreign_keys=ON");
    db.exec("PRAGMA synchronous=FULL");
    db.exec(spojit({"PRAGMA cache_size=-", std::to_string(CDaoODBCDatabase::kCacheKiB)}));
    db.exec("PRAGMA temp_store=MEMORY");
    SqlitePrikaz denik(db.db(), "PRAGMA journal_mode=WAL");
    if (denik.krok() &&
        sqlite3_stricmp(reinterpret_cast<const char*>(sqlite3_column_text(denik.get(), 0)),
                        "wal") == 0)
        db.exec("PRAGMA synchronous=NORMAL");
}

// Binds the row's values, which start at `p`; where the next row starts.
inline const char* sqliteNavazat(sqlite3_stmt* prikaz, int sloupcu, const char* p)
{
    for (int c = 1; c <= sloupcu; ++c) {
        const char typ = *p++;
        if (typ == SQLITE_INTEGER) {
            sqlite3_int64 i;
            std::memcpy(&i, p, sizeof i);
            p += sizeof i;
            sqlite3_bind_int64(prikaz, c, i);
        } else if (typ == SQLITE_FLOAT) {
            double d;
            std::memcpy(&d, p, sizeof d);
            p += sizeof d;
            sqlite3_bind_double(prikaz, c, d);
        } else if (typ == SQLITE_TEXT || typ == SQLITE_BLOB) {
            qint32 delka;
            std::memcpy(&delka, p, sizeof delka);
            p += sizeof delka;
            if (typ == SQLITE_TEXT)
                sqlite3_bind_text(prikaz, c, p, delka, SQLITE_STATIC);
            else
                sqlite3_bind_blob(prikaz, c, p, delka, SQLITE_STATIC);
            p += delka;
        } else {
            sqlite3_bind_null(prikaz, c);
        }
    }
    return p;
}

// The time of the inserts, wall and CPU, and the rows inserted.
struct SqliteCas
{
    double ms = 0;
    double cpuMs = 0;
    qint64 radku = 0;
};

// Inserts the rows into the database `cil` in one transaction, one prepared statement per
// table, set as the program sets its connection; only the inserts and the commit are timed.
// A new file gets the schema of `schema` first, and every row of `schema`'s other tables
// (untimed), so that the inserted rows find the rows they refer to.
inline SqliteCas sqliteVlozit(const QString& cil, const std::vector<SqliteTabulka>& tabulky,
                              const QString& schema = {})
{
    const SqliteSpojeni db(cil);
    if (!schema.isEmpty()) {
        const SqliteSpojeni zdroj(schema, true);
        SqlitePrikaz prikazy(zdroj.db(),
                             "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT "
                             "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY type <> 'table', rowid");
        db.exec("BEGIN");
        while (prikazy.krok())
            db.exec(reinterpret_cast<const char*>(sqlite3_column_text(prikazy.get(), 0)));
        db.exec("COMMIT");
        std::set<std::string> merene;
        for (const SqliteTabulka& t : tabulky)
            merene.insert(t.nazev);
        std::string cesta = "'";
        for (const char znak : QFile::encodeName(schema).toStdString())
            cesta += znak == '\'' ? std::string("''") : std::string(1, znak);
        db.exec(spojit({"ATTACH ", cesta, "' AS zdroj"}));
        db.exec("BEGIN");
        for (const std::string& nazev : sqliteTabulky(zdroj))
            if (merene.count(nazev) == 0)
                db.exec(spojit({"INSERT INTO main.", sqliteJmeno(nazev), " SELECT * FROM zdroj.",
                                sqliteJmeno(nazev)}));
        db.exec("COMMIT");
        db.exec("DETACH zdroj");
    }
    sqliteNastavit(db);
    // The rows of one table may refer to those of a later one: the references are checked at
    // the commit, all of them.
    db.exec("PRAGMA defer_foreign_keys=ON");
    db.exec("PRAGMA wal_checkpoint(TRUNCATE)");

    SqliteCas cas;
    const Stopky stopky;
    db.exec("BEGIN");
    for (const SqliteTabulka& t : tabulky) {
        if (t.radku == 0)
            continue;
        std::string sloupce, otazniky;
        for (const std::string& sloupec : t.sloupce) {
            sloupce.append(sloupce.empty() ? "" : ",").append(sqliteJmeno(sloupec));
            otazniky += otazniky.empty() ? "?" : ",?";
        }
        const SqlitePrikaz vlozeni(db.db(), spojit({"INSERT INTO ", sqliteJmeno(t.nazev), " (",
                                                    sloupce, ") VALUES (", otazniky, ")"}));
        const int sloupcu = int(t.sloupce.size());
        const char* p = t.hodnoty.data();
        for (qint64 r = 0; r < t.radku; ++r) {
            p = sqliteNavazat(vlozeni.get(), sloupcu, p);
            vlozeni.krok();
            sqlite3_reset(vlozeni.get());
        }
        cas.radku += t.radku;
    }
    db.exec("COMMIT");
    cas.ms = stopky.msPresne();
    cas.cpuMs = stopky.cpuMs();
    return cas;
}

// The run's rows of the tables (every table where none is named) read back from its database
// file `zdroj` and inserted into the new file `cil` of the same schema; the time of the inserts.
inline SqliteCas sqliteZaklad(const QString& zdroj, const QString& cil,
                              std::span<const char* const> tabulky = {})
{
    return sqliteVlozit(cil, sqliteRadky(zdroj, tabulky), zdroj);
}

// The ratio of a time to the baseline's, 0 where the baseline took no measurable time.
inline double pomer(double cas, double zaklad)
{
    return zaklad > 0 ? cas / zaklad : 0.0;
}

// Prints the ratios of a measured run against the baseline beside those against Qt's driver.
inline void vypsatPomery(const char* co, double ms, double cpuMs, double qtMs, double qtCpuMs,
                         const SqliteCas& sqlite)
{
    std::printf("  %s against SQLite's own interface (%lld rows): %.0f ms, CPU %.0f ms\n", co,
                static_cast<long long>(sqlite.radku), sqlite.ms, sqlite.cpuMs);
    std::printf("  %s ratio: against Qt's driver wall %.2f, CPU %.2f; against SQLite's "
                "interface wall %.2f, CPU %.2f\n",
                co, pomer(ms, qtMs), pomer(cpuMs, qtCpuMs), pomer(ms, sqlite.ms),
                pomer(cpuMs, sqlite.cpuMs));
}

// The bytes of the file `zdroj` written to the new file `cil` through the system's own write
// in one call; the time of the write and the close, and the bytes written (as `radku`).
inline SqliteCas bajtyZaklad(const QString& zdroj, const QString& cil)
{
    QFile vstup(zdroj);
    if (!vstup.open(QIODevice::ReadOnly))
        throw std::runtime_error(spojit({"cannot read ", zdroj.toStdString()}));
    const QByteArray bajty = vstup.readAll();
    const QByteArray nazev = QFile::encodeName(cil);
    SqliteCas cas;
    const Stopky stopky;
    const int fd = ::open(nazev.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error(spojit({"cannot create ", cil.toStdString()}));
    qsizetype zapsano = 0;
    while (zapsano < bajty.size()) {
        const ssize_t kus =
            ::write(fd, bajty.constData() + zapsano, std::size_t(bajty.size() - zapsano));
        if (kus <= 0) {
            ::close(fd);
            throw std::runtime_error(spojit({"cannot write ", cil.toStdString()}));
        }
        zapsano += kus;
    }
    ::close(fd);
    cas.ms = stopky.msPresne();
    cas.cpuMs = stopky.cpuMs();
    cas.radku = zapsano;
    return cas;
}

// The values of the rows statements gave, taken into C++ variables as a hand-written reader
// takes them: the integers, the reals and the texts each in a list of their own.
struct SqliteHodnoty
{
    std::vector<sqlite3_int64> cisla;
    std::vector<double> realna;
    std::vector<std::string> texty;
    qint64 radku = 0;
};

// Steps the statement `sql` with the integers `parametry` bound in their order and takes every
// value of every row it gives into `hodnoty`.
inline void sqliteCist(const SqliteSpojeni& db, const std::string& sql,
                       std::initializer_list<sqlite3_int64> parametry, SqliteHodnoty& hodnoty)
{
    const SqlitePrikaz cteni(db.db(), sql);
    int cislo = 0;
    for (const sqlite3_int64 parametr : parametry)
        sqlite3_bind_int64(cteni.get(), ++cislo, parametr);
    const int sloupcu = sqlite3_column_count(cteni.get());
    while (cteni.krok()) {
        for (int c = 0; c < sloupcu; ++c) {
            switch (sqlite3_column_type(cteni.get(), c)) {
            case SQLITE_INTEGER:
                hodnoty.cisla.push_back(sqlite3_column_int64(cteni.get(), c));
                break;
            case SQLITE_FLOAT:
                hodnoty.realna.push_back(sqlite3_column_double(cteni.get(), c));
                break;
            case SQLITE_NULL:
                break;
            default:
                hodnoty.texty.emplace_back(
                    reinterpret_cast<const char*>(sqlite3_column_text(cteni.get(), c)),
                    std::size_t(sqlite3_column_bytes(cteni.get(), c)));
            }
        }
        ++hodnoty.radku;
    }
}

// Adds to `soucet` the raw write of the file's bytes to `cil`, which it then removes (for a run
// that writes many files).
inline void pridatBajty(SqliteCas& soucet, const QString& soubor, const QString& cil)
{
    const SqliteCas cas = bajtyZaklad(soubor, cil);
    soucet.ms += cas.ms;
    soucet.cpuMs += cas.cpuMs;
    soucet.radku += cas.radku;
    QFile::remove(cil);
}

// The same where only the wall time of the run is taken.
inline void vypsatPomerSqlite(const char* co, double ms, const SqliteCas& sqlite)
{
    std::printf("  %s against SQLite's own interface (%lld rows): %.0f ms (CPU %.0f ms), "
                "ratio %.2f\n",
                co, static_cast<long long>(sqlite.radku), sqlite.ms, sqlite.cpuMs,
                pomer(ms, sqlite.ms));
}

// The same against writing the same bytes raw (bajtyZaklad).
inline void vypsatPomerBajtu(const char* co, double ms, const SqliteCas& bajty)
{
    std::printf("  %s against writing its %lld bytes raw: %.1f ms (CPU %.1f ms), ratio %.2f\n", co,
                static_cast<long long>(bajty.radku), bajty.ms, bajty.cpuMs, pomer(ms, bajty.ms));
}

// The rows of the tables of a database file as text (each column's type and bytes, in the
// order of the row ids), to compare two files' rows.
inline QStringList sqliteVypis(const QString& soubor, std::span<const char* const> tabulky = {})
{
    QStringList radky;
    for (const SqliteTabulka& t : sqliteRadky(soubor, tabulky)) {
        radky << QString::fromStdString(spojit({t.nazev, ": ", std::to_string(t.radku)}));
        const char* p = t.hodnoty.data();
        for (qint64 r = 0; r < t.radku; ++r) {
            QByteArray radek;
            for (std::size_t c = 0; c < t.sloupce.size(); ++c) {
                const char typ = *p++;
                radek += QByteArray::number(int(typ)) + ':';
                std::size_t delka = 0;
                if (typ == SQLITE_INTEGER || typ == SQLITE_FLOAT) {
                    delka = 8;
                } else if (typ == SQLITE_TEXT || typ == SQLITE_BLOB) {
                    qint32 d;
                    std::memcpy(&d, p, sizeof d);
                    p += sizeof d;
                    delka = std::size_t(d);
                }
                radek += QByteArray(p, qsizetype(delka)).toHex() + '|';
                p += delka;
            }
            radky << QString::fromLatin1(radek);
        }
    }
    return radky;
}

} // namespace bench

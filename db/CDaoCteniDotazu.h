#pragma once

#include "db/CDaoPohledFirmy.h"

#include <QtGlobal>
#include <chrono>
#include <functional>
#include <optional>

class CDaoException;
class CDaoODBCDatabase;

// While it lives, the data set's connection only reads, for a statement a user typed (a
// report's SQL query), and a select stops with CDaoException::kRowLimit after `nejviceRadku`
// rows. Everything is as before when it goes. The program's own statements do not run
// meanwhile.
// Desktop kind: the statement sees the rows of the firm `firma` only (CDaoPohledFirmy), and
// reading the data set in any other way is refused: a name qualified by "main", a table without
// a firm, a saved query of the data set itself, a table function that reads pages or files.
// Nothing can be written (no table, no pragma, no table function such as pragma_optimize), no
// other database can be attached, the users' password hashes cannot be read, and `zrusit` is
// asked now and then while the statement works, true interrupting it. The constructor throws
// CDaoException when the firm's view cannot be made; the connection is then as before.
// Server kinds (ODBC): nothing keeps the statement to the firm (the server's own rights
// would have to); the connection is put in the read-only access mode, which a driver may
// ignore (the SQLite3 ODBC driver does), and whatever the statement wrote is rolled back when
// it goes (the program's own transaction is never open meanwhile); the driver is told to stop
// the select after the limit's next row (SQL_ATTR_MAX_ROWS), and `zrusit` is asked between the
// rows read, true stopping the reading with CDaoException::kCancelled. A statement the driver
// works on without giving a row is not interrupted.
// Desktop kind: a statement that gives one row may still work without end, so it is bound in
// memory and in time as well: SQLite may take at most `meze.pamet` bytes more than it held
// when the reading began (its hard heap limit, which holds for the whole program while the
// reading lives), the rows the program collects counted against the same bound, and the
// statement is interrupted after `meze.cas`. Inside one function call SQLite asks neither
// bound: no value may be longer than kNejdelsiHodnota, no LIKE or GLOB pattern longer than
// kNejdelsiVzor, instr, replace and the trims work in time linear in their texts, and the JSON
// functions (whose patch of two objects takes time of the product of their keys) may not be
// called. The server kinds have neither bound.
// The bounds of a user's query beyond its rows (desktop kind).
struct CDaoMezeDotazu
{
    qint64 pamet = qint64(256) << 20; // bytes SQLite may take beyond what it held
    std::chrono::milliseconds cas = std::chrono::minutes(2);
};

class CDaoCteniDotazu
{
public:
    // What stopped a statement that failed.
    enum class Zastaveni
    {
        Jinak, // an error of its own
        Pamet, // the memory bound
        Cas,   // the time bound, or `zrusit`
    };
    using Meze = CDaoMezeDotazu;

    CDaoCteniDotazu(CDaoODBCDatabase& databaze, qint32 firma, qint64 nejviceRadku,
                    std::function<bool()> zrusit = {}, Meze meze = {});
    ~CDaoCteniDotazu();
    CDaoCteniDotazu(const CDaoCteniDotazu&) = delete;
    CDaoCteniDotazu& operator=(const CDaoCteniDotazu&) = delete;

    // Whether `zrusit` interrupted the statement.
    bool JeZrusen() const { return m_zrusen; }
    // What stopped the statement of the failure (SQLite's code in it), also after the
    // reading is gone.
    static Zastaveni Duvod(const CDaoException& chyba);
    // Server kinds: whether the driver took the read-only access mode.
    bool JeJenProCteniOvladacem() const { return m_jenCteniOvladacem; }

    // How many steps of SQLite's machine run between two questions to `zrusit`.
    static constexpr int kKrokuMeziDotazy = 20000;
    // The longest text or blob a value may be, so that one row cannot fill the memory either.
    static constexpr int kNejdelsiHodnota = 16 * 1024 * 1024;
    // The longest LIKE or GLOB pattern: SQLite compares one with a text position by position
    // inside one call, so that a long pattern over a long text would outlast the time bound.
    static constexpr int kNejdelsiVzor = 256;

private:
    void otevritOdbc();
    void zavritOdbc();
    static int povolit(void* ja, int akce, const char* a, const char* b, const char* databaze,
                       const char* spoustec);
    static int prubeh(void* ja);

    CDaoODBCDatabase& m_databaze;
    void* m_spojeni = nullptr;
    // Desktop kind: the firm's rows in place of the tables.
    std::optional<CDaoPohledFirmy> m_pohled;
    // The ODBC connection handle of a server kind; null otherwise.
    void* m_odbc = nullptr;
    bool m_jenCteniOvladacem = false;
    bool m_vraceniZapisu = false;
    qint64 m_nejviceRadku = 0;
    int m_delka = 0;
    int m_delkaVzoru = 0;
    std::function<bool()> m_zrusit;
    bool m_zrusen = false;
    std::chrono::steady_clock::time_point m_konec;
    qint64 m_haldaPredtim = 0;
};

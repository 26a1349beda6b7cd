#pragma once

#include <QtGlobal>
#include <functional>

class CDaoODBCDatabase;

// While it lives, the data set's connection of the desktop kind only reads, for a statement a
// user typed (a report's SQL query): nothing can be written (no table, no pragma, no table
// function such as pragma_optimize), no other database can be attached, the users' password
// hashes cannot be read, a select stops with CDaoException::kRowLimit after `nejviceRadku`
// rows, and `zrusit` is asked now and then while the statement works, true interrupting it.
// Everything is as before when it goes. The program's own statements do not run meanwhile.
class CDaoCteniDotazu
{
public:
    CDaoCteniDotazu(CDaoODBCDatabase& databaze, qint64 nejviceRadku,
                    std::function<bool()> zrusit = {});
    ~CDaoCteniDotazu();
    CDaoCteniDotazu(const CDaoCteniDotazu&) = delete;
    CDaoCteniDotazu& operator=(const CDaoCteniDotazu&) = delete;

    // Whether `zrusit` interrupted the statement.
    bool JeZrusen() const { return m_zrusen; }

    // How many steps of SQLite's machine run between two questions to `zrusit`.
    static constexpr int kKrokuMeziDotazy = 20000;
    // The longest text or blob a value may be, so that one row cannot fill the memory either.
    static constexpr int kNejdelsiHodnota = 16 * 1024 * 1024;

private:
    static int povolit(void* ja, int akce, const char* a, const char* b, const char* databaze,
                       const char* spoustec);
    static int prubeh(void* ja);

    CDaoODBCDatabase& m_databaze;
    void* m_spojeni = nullptr;
    qint64 m_nejviceRadku = 0;
    int m_delka = 0;
    std::function<bool()> m_zrusit;
    bool m_zrusen = false;
};

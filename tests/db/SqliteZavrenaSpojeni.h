#pragma once

// A watch over the connections of SQLite's interface that the test program opens and closes: it
// stands in front of SQLite's own open, close and interrupt (the program's definitions take the
// place of the library's, which they call) and counts every interrupt of a connection already
// closed, which SQLite forbids and which a sanitizer cannot see inside the system's library.
// Include it in one test file of a program only: it defines SQLite's functions.

#include <dlfcn.h>
#include <mutex>
#include <set>
#include <sqlite3.h>
#include <thread>

namespace sqlite_hlidka {

struct Stav
{
    std::mutex zamek;
    std::set<sqlite3*> zavrene;
    // The connections open now by the thread that opened them.
    std::multiset<std::pair<sqlite3*, std::thread::id>> otevrene;
    int preruseniZavrenych = 0;
    int preruseniOtevrenych = 0;
};

inline Stav& stav()
{
    static Stav s;
    return s;
}

template <class F> F knihovni(const char* nazev)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nazev));
}

inline void otevreno(sqlite3* db)
{
    if (!db)
        return;
    std::lock_guard zamek(stav().zamek);
    stav().zavrene.erase(db);
    stav().otevrene.insert({db, std::this_thread::get_id()});
}

inline void zavreno(sqlite3* db)
{
    if (!db)
        return;
    std::lock_guard zamek(stav().zamek);
    stav().zavrene.insert(db);
    for (auto it = stav().otevrene.begin(); it != stav().otevrene.end();)
        it = it->first == db ? stav().otevrene.erase(it) : std::next(it);
}

// Whether a thread other than the caller's holds a connection open.
inline bool otevrenoJinde()
{
    std::lock_guard zamek(stav().zamek);
    for (const auto& [db, vlakno] : stav().otevrene)
        if (vlakno != std::this_thread::get_id())
            return true;
    return false;
}

inline std::pair<int, int> preruseni()
{
    std::lock_guard zamek(stav().zamek);
    return {stav().preruseniZavrenych, stav().preruseniOtevrenych};
}

} // namespace sqlite_hlidka

extern "C" {

int sqlite3_open_v2(const char* soubor, sqlite3** db, int priznaky, const char* vfs)
{
    static const auto puvodni =
        sqlite_hlidka::knihovni<int (*)(const char*, sqlite3**, int, const char*)>(
            "sqlite3_open_v2");
    const int vysledek = puvodni(soubor, db, priznaky, vfs);
    sqlite_hlidka::otevreno(*db);
    return vysledek;
}

int sqlite3_open(const char* soubor, sqlite3** db)
{
    static const auto puvodni =
        sqlite_hlidka::knihovni<int (*)(const char*, sqlite3**)>("sqlite3_open");
    const int vysledek = puvodni(soubor, db);
    sqlite_hlidka::otevreno(*db);
    return vysledek;
}

int sqlite3_close(sqlite3* db)
{
    static const auto puvodni = sqlite_hlidka::knihovni<int (*)(sqlite3*)>("sqlite3_close");
    const int vysledek = puvodni(db);
    if (vysledek == SQLITE_OK)
        sqlite_hlidka::zavreno(db);
    return vysledek;
}

int sqlite3_close_v2(sqlite3* db)
{
    static const auto puvodni = sqlite_hlidka::knihovni<int (*)(sqlite3*)>("sqlite3_close_v2");
    sqlite_hlidka::zavreno(db);
    return puvodni(db);
}

void sqlite3_interrupt(sqlite3* db)
{
    static const auto puvodni = sqlite_hlidka::knihovni<void (*)(sqlite3*)>("sqlite3_interrupt");
    {
        std::lock_guard zamek(sqlite_hlidka::stav().zamek);
        if (sqlite_hlidka::stav().zavrene.contains(db)) {
            // Counted, not passed on: the connection's memory is gone.
            ++sqlite_hlidka::stav().preruseniZavrenych;
            return;
        }
        ++sqlite_hlidka::stav().preruseniOtevrenych;
    }
    puvodni(db);
}

} // extern "C"

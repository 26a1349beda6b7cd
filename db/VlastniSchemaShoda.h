#pragma once

// One table of a database from outside read in one pass over its rows and one pass over each of
// its indexes: the kinds of its values, and whether each index holds exactly the table's rows
// (the same entries, in order, unique where the index is). This replaces the engine's full
// integrity check, which seeks every row in every index, for a file that has passed the
// engine's quick check of its pages.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// SipHash-2-4 of the bytes under the key (k0, k1): a keyed hash that one who does not know the
// key cannot make collide.
std::uint64_t SipHash24(std::uint64_t k0, std::uint64_t k1, const unsigned char* data,
                        std::size_t delka);

// What a column of the program's schema holds, as the copy into the schema would store it
// unchanged.
enum class DruhSloupce
{
    Libovolny, // any value
    Cele,      // integers
    Text,      // texts
    Realne,    // numbers
    Ciselne,   // numbers, and texts that are not read as numbers
    Bajty      // blobs
};

struct KontrolaSloupce
{
    QString nazev;
    DruhSloupce druh = DruhSloupce::Libovolny;
    bool povinny = false; // no null
};

enum class ShodaTabulky
{
    Sedi,       // each value of its kind, each index the table's rows in order
    JinyDruh,   // a value the copy would not take unchanged
    Nesouhlasi, // an index that is not its table's, or a uniqueness broken: a damaged file
    Neovereno   // an index this pass cannot read (for the engine's own check)
};

struct KontrolaTabulky
{
    QString nazev;
    std::vector<KontrolaSloupce> sloupce; // in the order of the table's columns
};

struct sqlite3;

// The passes of a check of the file, `pruchodu` of them: pass i is `pruchod(i, db)` on a
// connection of its own that only reads the file, several passes at once on threads of their
// own; `pokracovat` is asked on the caller's thread meanwhile with the passes done, and false
// stops them (the result is then false). The first error of a pass, of any kind, stops the
// others and is thrown as a database error of the check.
bool ProvestPruchody(const QString& cesta, std::size_t pruchodu,
                     const std::function<void(std::size_t, sqlite3*)>& pruchod,
                     const std::function<bool(std::size_t hotovo)>& pokracovat = {});

// The checks of the tables of the file (each with the columns it has), their passes run on
// several connections that only read it, at once; nullopt when `pokracovat` said stop, asked
// on the way with the tables checked of all. Database errors are thrown.
std::optional<std::vector<ShodaTabulky>>
ZkontrolovatTabulky(const QString& cesta, const std::vector<KontrolaTabulky>& tabulky,
                    const std::function<bool(int hotovo, int celkem)>& pokracovat = {});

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
#include <vector>

struct sqlite3;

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

// The check of the table `tabulka` of the schema "main" of the open connection, with the
// columns it has (their checks in the order of the table's columns). Database errors (an
// interrupted statement too) are thrown.
ShodaTabulky ZkontrolovatTabulku(sqlite3* db, const QString& tabulka,
                                 const std::vector<KontrolaSloupce>& sloupce);

#pragma once

#include "db/CDaoSqlKey.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <cstddef>
#include <list>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Writes of the desktop kind the program repeats with new values (the employee rows of the pay
// run), prepared once on SQLite's own connection and bound through SQLite's interface: Qt's
// per-value binding cost more than SQLite's work for the row. Each value is bound as Qt's
// SQLite driver binds it, so that a row stores the same whichever way it was written. The
// statements belong to the connection and must go before it closes.
class CDaoSqlitePrikazy
{
public:
    explicit CDaoSqlitePrikazy(sqlite3* spojeni) : m_spojeni(spojeni) {}
    ~CDaoSqlitePrikazy();
    CDaoSqlitePrikazy(const CDaoSqlitePrikazy&) = delete;
    CDaoSqlitePrikazy& operator=(const CDaoSqlitePrikazy&) = delete;

    // Runs the statement with the values bound in order and returns the number of rows it
    // changed; `pripraven` tells whether it had to be prepared. Raises CDaoException as a
    // failure through Qt's driver does (SQLite's code and message).
    int Proved(const CDaoSqlKey& text, const QVariantList& hodnoty, bool& pripraven);
    // Runs a select the same way and gives the names of its columns and its rows, each value
    // as Qt's driver reads it (whole numbers as qlonglong, reals as double, bytes, texts, and
    // NULL as a null text).
    void Cti(const CDaoSqlKey& text, const QVariantList& hodnoty, bool& pripraven,
             QStringList& sloupce, std::vector<std::vector<QVariant>>& radky);

private:
    // The most statements kept; when there are so many, the one used longest ago makes room
    // for a new one. Both the writes and the recordsets' selects of the desktop kind are kept
    // here, and an employee's walk uses a few hundred texts at most.
    static constexpr std::size_t kNejvic = 512;

    void zahodit();
    // The statement prepared and bound, left to be stepped; null never.
    sqlite3_stmt* pripravit(const CDaoSqlKey& text, const QVariantList& hodnoty, bool& pripraven);

    struct Prikaz
    {
        CDaoSqlKey text;
        sqlite3_stmt* prikaz;
    };
    using Seznam = std::list<Prikaz>;

    sqlite3* m_spojeni;
    // The statements, the most recently used first, and the same by their texts.
    Seznam m_prikazy;
    std::unordered_map<CDaoSqlKey, Seznam::iterator, CDaoSqlKey::Hash> m_podleTextu;
};

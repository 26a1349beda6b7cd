#pragma once

#include <memory>

struct sqlite3_stmt;

struct CDaoSqliteFinalizace
{
    void operator()(sqlite3_stmt* prikaz) const;
};

// A statement of SQLite's own interface in its only owner, which finalises it when it goes:
// no statement is finalised by hand, so none is left open by a failure or finalised twice.
using CDaoSqlitePrikaz = std::unique_ptr<sqlite3_stmt, CDaoSqliteFinalizace>;

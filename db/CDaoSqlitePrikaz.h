#pragma once

#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

struct CDaoSqliteFinalizace
{
    void operator()(sqlite3_stmt* prikaz) const;
};

// A statement of SQLite's own interface in its only owner, which finalises it when it goes:
// no statement is finalised by hand, so none is left open by a failure or finalised twice.
using CDaoSqlitePrikaz = std::unique_ptr<sqlite3_stmt, CDaoSqliteFinalizace>;

// The statement of the text (UTF-8) prepared on the connection, straight into its owner, with
// SQLite's prepare flags (SQLITE_PREPARE_...); SQLite's result in `kod`. Null where SQLite
// refuses the text, and for a text without a statement (white space or a comment alone), which
// SQLite accepts with nothing to step.
CDaoSqlitePrikaz CDaoSqlitePripravit(sqlite3* spojeni, std::string_view text, int& kod,
                                     unsigned priznaky = 0);

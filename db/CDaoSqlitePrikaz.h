#pragma once

#include <memory>
#include <string_view>
#include <utility>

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

// A statement a connection keeps, lent for one use: when the use ends, however it ends, the
// statement is reset, so that it holds no lock of the use, and its bindings are cleared. Null
// where the statement could not be prepared; `GetKod` then gives SQLite's result of the prepare.
class CDaoPujcenyPrikaz
{
public:
    CDaoPujcenyPrikaz(sqlite3_stmt* prikaz, int kod) : m_prikaz(prikaz), m_kod(kod) {}
    CDaoPujcenyPrikaz(CDaoPujcenyPrikaz&& jiny) noexcept
        : m_prikaz(std::exchange(jiny.m_prikaz, nullptr)), m_kod(jiny.m_kod)
    {
    }
    CDaoPujcenyPrikaz(const CDaoPujcenyPrikaz&) = delete;
    CDaoPujcenyPrikaz& operator=(const CDaoPujcenyPrikaz&) = delete;
    CDaoPujcenyPrikaz& operator=(CDaoPujcenyPrikaz&&) = delete;
    ~CDaoPujcenyPrikaz();

    sqlite3_stmt* get() const { return m_prikaz; }
    explicit operator bool() const { return m_prikaz != nullptr; }
    // Resets the statement at once, as its end would: SQLite's result of its last step (the
    // code of a step that failed).
    int Reset() const;
    int GetKod() const { return m_kod; }

private:
    sqlite3_stmt* m_prikaz;
    int m_kod;
};

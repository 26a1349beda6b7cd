#pragma once

#include "db/CDaoSqlText.h"
#include "db/CDaoTransScopeGuard.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <any>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

class CDaoODBCRecordset;
class CDaoTransactionScope;
class CDaoZulpasSQL;

// Typed column values of one row: the key columns of a statement or the columns it writes.
// The writes built from them refuse a text wider than its column (CDaoException 3163, with the
// field's message) to the caller, which keeps its data as they were; the program goes on.
// Each value goes through the composer's builder of its width, so the literal rules hold
// everywhere: a number always has a literal (0 is "=0"), an empty text and a null date are
// NULL, and the "or null" values are NULL when they equal their empty value. Column names are
// given bare ("firma_id") or bracketed ("[firma_id]"); statements always bracket them.
class CDaoRowValues
{
public:
    CDaoRowValues& Long(const QString& column, qint32 value);
    CDaoRowValues& LongOrNull(const QString& column, qint32 value, qint32 empty = 0);
    CDaoRowValues& Word(const QString& column, quint16 value);
    CDaoRowValues& Short(const QString& column, qint16 value);
    CDaoRowValues& ShortOrNull(const QString& column, qint16 value, qint16 empty = 0);
    CDaoRowValues& Byte(const QString& column, quint8 value);
    CDaoRowValues& Bool(const QString& column, bool value); // written as 1 or 0
    CDaoRowValues& Double(const QString& column, double value);
    // A text cut to `width` characters when a width is given.
    CDaoRowValues& Text(const QString& column, const QString& value, int width = 0);
    CDaoRowValues& Date(const QString& column, const COleDateTime& value);
    // An SQL expression the program composed itself (never a value from outside).
    CDaoRowValues& Expression(const QString& column, const QString& expression);

    bool IsEmpty() const { return m_columns.empty(); }
    int GetCount() const { return int(m_columns.size()); }

    // The three statement parts a value can go into.
    enum class Family
    {
        Where,
        Set,
        Insert,
    };

    // "column=literal" per value, joined by " AND "; `more` ends the last one with " AND " too.
    void ComposeConditions(const CDaoZulpasSQL& sql, CDaoSqlText& s, bool more = false) const;
    // The conditions that the stored row still holds these values, as it was read: one per
    // column whose type compares exactly (the integers and the texts of a width; not reals,
    // dates, long texts or expressions), joined by " AND ". An empty value (0, an empty text)
    // also matches NULL, which a row read with NULL gave as that value. `s` names the table
    // (its write table).
    void ComposeUnchanged(const CDaoZulpasSQL& sql, CDaoSqlText& s) const;
    // "column=literal" per value, separated by commas.
    void ComposeSet(const CDaoZulpasSQL& sql, CDaoSqlText& s) const;
    // Whether a value is an SQL expression (which may read the row it writes).
    bool HasExpression() const;
    // Appends the columns and the values of an INSERT; `more` keeps the value list open.
    void ComposeInsert(const CDaoZulpasSQL& sql, CDaoSqlText& columns, CDaoSqlText& values,
                       bool more = false) const;

private:
    enum class Type
    {
        Long,
        LongOrNull,
        Word,
        Short,
        ShortOrNull,
        Byte,
        Double,
        Text,
        Date,
        Expression,
    };
    struct Column
    {
        QString name;
        Type type = Type::Long;
        qint32 integer = 0;
        qint32 empty = 0;
        double real = 0.0;
        QString text;
        COleDateTime date;
    };
    Column& add(const QString& column, Type type);
    CDaoRowValues& integer(const QString& column, Type type, qint32 value, qint32 empty = 0);
    static void compose(Family family, const Column& column, const CDaoZulpasSQL& sql,
                        CDaoSqlText& s, CDaoSqlText* values, const QString& joiner);

    std::vector<Column> m_columns;
};

// The conditions of a read, count or delete: the equality conditions of a key and any further
// comparisons, joined by " AND " in the order they were added.
class CDaoRowFilter
{
public:
    CDaoRowFilter() = default;
    // The key's columns compared with "=".
    CDaoRowFilter(const CDaoRowValues& key); // NOLINT: a key is a filter

    CDaoRowFilter& Equal(const CDaoRowValues& key);
    CDaoRowFilter& NotLong(const QString& column, qint32 value);      // "<>"
    CDaoRowFilter& NotText(const QString& column, const QString& v);  // "<>", IS NOT NULL
    CDaoRowFilter& MoreText(const QString& column, const QString& v); // ">"
    CDaoRowFilter& LessShort(const QString& column, qint16 value);    // "<"
    CDaoRowFilter& LessText(const QString& column, const QString& v); // "<"
    CDaoRowFilter& MinShort(const QString& column, qint16 value);     // ">="
    CDaoRowFilter& MinText(const QString& column, const QString& v);
    CDaoRowFilter& MinDate(const QString& column, const COleDateTime& value);
    CDaoRowFilter& MaxShort(const QString& column, qint16 value); // "<="
    CDaoRowFilter& MaxDate(const QString& column, const COleDateTime& value);
    // " BETWEEN low AND high", or "=" when both bounds are equal.
    CDaoRowFilter& BetweenLong(const QString& column, qint32 low, qint32 high);
    // A condition the caller composed with the composer (an OR group in parentheses, say);
    // its values stay bound parameters.
    CDaoRowFilter& Condition(const CDaoSqlText& condition);

    bool IsEmpty() const { return m_parts.empty(); }
    void Compose(const CDaoZulpasSQL& sql, CDaoSqlText& s) const;

private:
    using Part =
        std::function<void(const CDaoZulpasSQL& sql, CDaoSqlText& s, const QString& joiner)>;
    CDaoRowFilter& add(Part part);

    std::vector<Part> m_parts;
};

// The shapes every table operation of the data-access object is built from. The recordset
// passed in only names the table (writes, counts) or is opened and walked (reads); it is the
// caller's local and ends with the operation. Writes run through the statement runners, which
// begin the transaction lazily; nothing here commits or rolls back.
class CDaoRowMapper
{
public:
    enum class OpenType
    {
        Dynaset,  // tables: a failure is shown and passed on
        Snapshot, // selection views: a failure is fatal
    };

    // How a DELETE runs: directly (on Oracle a failure is shown and passed over) or as a
    // prepared statement (a failure is fatal on every kind).
    enum class Runner
    {
        Direct,
        Prepared,
    };

    // Where the writes run: in the caller's transaction scope, or each in a nested scope of
    // its own (committed when no outer scope is open, see CDaoScopeGuard).
    enum class Scope
    {
        Caller,
        Own,
    };

    explicit CDaoRowMapper(CDaoZulpasSQL& sql, Scope scope = Scope::Caller)
        : m_sql(sql), m_scope(scope)
    {
    }

    // Opens the recordset with the filter and sort (filter, sort and parameter count cleared
    // first) and calls `onRow` for each row, the bound members holding it. A load that finds
    // no row calls nothing.
    void Load(CDaoODBCRecordset& rs, const CDaoRowFilter& filter, const QString& sort,
              const std::function<void()>& onRow, OpenType type = OpenType::Dynaset);
    // Opens the recordset with the filter and sort and leaves it on its first row.
    void Open(CDaoODBCRecordset& rs, const CDaoRowFilter& filter, const QString& sort = {},
              OpenType type = OpenType::Dynaset);

    // The whole numbers the bound member `member` of the recordset holds in the rows Open of
    // the filter gives, in their order, or in the first row alone (`jenPrvni`): the same
    // select, on the desktop kind read for that column only.
    std::vector<qint32> Cisla(CDaoODBCRecordset& rs, const CDaoRowFilter& filter,
                              const qint32& member, bool jenPrvni);

    // "SELECT COUNT(*) as pocet FROM" the table with the conditions; a failure is fatal.
    qint32 Count(const CDaoODBCRecordset& rs, const CDaoRowFilter& filter);
    // The same on a table given by its bracketed name ("[PRAC]").
    qint32 Count(const QString& table, const CDaoRowFilter& filter);
    // 1 when the filter selects a row, else 0.
    int Exists(CDaoODBCRecordset& rs, const CDaoRowFilter& filter);

    // INSERT of the key columns, then the values.
    void Insert(const CDaoODBCRecordset& rs, const CDaoRowValues& key, const CDaoRowValues& values);
    // UPDATE of the values where the key (or other conditions) match; no values, no
    // statement.
    void Update(const CDaoODBCRecordset& rs, const CDaoRowFilter& where,
                const CDaoRowValues& values);
    // UPDATE of one row read before: `read` holds the written columns as they were read. When
    // another user changed one of them (or deleted the row) since, nothing is written and
    // CDaoException::kRowChanged is thrown, instead of overwriting that change. Without `read`
    // the plain update above.
    void Update(const CDaoODBCRecordset& rs, const CDaoRowFilter& where,
                const CDaoRowValues& values, const std::optional<CDaoRowValues>& read);
    // UPDATE of the values where the key matches, except on the desktop kind when it is the
    // statement (text and values) the last such update of the table ran, and nothing can
    // have changed the table's rows since: no row of the table written (SQLite tells of each,
    // also of those triggers and cascades write), no other program (the transaction open
    // since holds the write lock) and no rollback (the transaction epoch). The rows then
    // hold the values already, and it is not run again: a save repeated for every employee
    // of a pay run costs one write per transaction. Values with an expression always run.
    void UpdateChanged(const CDaoODBCRecordset& rs, const CDaoRowValues& key,
                       const CDaoRowValues& values);
    // The same for a caller that composes the key and the values from `zdroj` alone (equal
    // sources, the same statement): while the source equals the one of the statement that
    // update holds, and the same conditions hold, neither is even composed.
    template <class Zdroj>
    void UpdateChanged(const CDaoODBCRecordset& rs, const Zdroj& zdroj,
                       const std::function<CDaoRowValues()>& key,
                       const std::function<CDaoRowValues()>& values)
    {
        updateChanged(
            rs, [&zdroj] { return std::any(zdroj); },
            [&zdroj](const std::any& zapsany) {
                const Zdroj* stejny = std::any_cast<Zdroj>(&zapsany);
                return stejny && *stejny == zdroj;
            },
            key, values);
    }
    // DELETE of the rows the filter selects.
    void Delete(const CDaoODBCRecordset& rs, const CDaoRowFilter& filter,
                Runner runner = Runner::Direct);
    // Counts the rows with the key, then inserts the row (count 0 or less) or updates it.
    void Save(const CDaoODBCRecordset& rs, const CDaoRowValues& key, const CDaoRowValues& values);

private:
    void updateChanged(const CDaoODBCRecordset& rs, const std::function<std::any()>& zdroj,
                       const std::function<bool(const std::any&)>& stejnyZdroj,
                       const std::function<CDaoRowValues()>& key,
                       const std::function<CDaoRowValues()>& values);
    // UpdateChanged; true when the table's last update is this statement afterwards (run now
    // or before).
    bool zapsatZmenu(const CDaoODBCRecordset& rs, const CDaoRowValues& key,
                     const CDaoRowValues& values);
    // Runs one write in the scope the mapper was made for.
    template <class Write> void write(Write&& statement);
    // The UPDATE of the values where the filter matches.
    CDaoSqlText composeUpdate(const CDaoODBCRecordset& rs, const CDaoRowFilter& where,
                              const CDaoRowValues& values) const;

    CDaoZulpasSQL& m_sql;
    Scope m_scope;
};

// The written columns of a record as it was read, made by the function that makes the written
// ones; none without a record, and the update then checks nothing.
template <class Record>
std::optional<CDaoRowValues>
ReadColumns(const Record* read, std::type_identity_t<CDaoRowValues (*)(const Record&)> columns)
{
    if (!read)
        return std::nullopt;
    return columns(*read);
}

// Kept under the name the mappers use.
using CDaoScopeGuard = CDaoTransScopeGuard;

/*
 * Composes and runs the statements that read and write the rows of a table from typed column
 * values and filters. CDaoRowValues renders its columns as conditions, assignments or insert
 * lists, while CDaoRowFilter keeps closures that each append a condition when a statement is made.
 * CDaoRowMapper joins these pieces, refuses a text too wide before an insert or update runs, and
 * sends its writes through one helper that settles the transaction. On one database kind it also
 * remembers a table's last update within a transaction and leaves out an identical one that
 * follows.
 */
#include "db/CDaoRowMapper.h"

#include "common/TextUtils.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoTransactionScope.h"
#include "db/CDaoZulpasSQL.h"
#include "db/DaoErrorReport.h"
#include "db/TextWidthRule.h"

#include <QStringView>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace {

// Has no blank at its end: the places here that write a joiner themselves add the blank after it,
// also when the joiner is empty.
const QString kAndBezMezery = QStringLiteral(" AND");
// About the characters a column takes in a composed statement (its name, the comparison or
// assignment, the joiner).
constexpr qsizetype kZnakuNaSloupec = 32;
const QString kComma = QStringLiteral(",");

// A column's name in brackets. The names are mostly the program's own constant texts, given
// again for every row written, so the bracketed form of a recent one is kept: one slot for
// each place its characters lie, whose text is checked in full before it is taken.
QString bracketed(const QString& column)
{
    // A name already in brackets is taken as it is, so a caller may give either form.
    if (column.startsWith(u'['))
        return column;
    struct Slot
    {
        // Only compared, never read through: the text that lay there may be gone by now.
        const QChar* characters = nullptr;
        QString text;
    };
    constexpr std::size_t kSlots = 512;
    // Each thread has its own table, so the slots need no lock.
    thread_local std::array<Slot, kSlots> recent;
    // Constant names lie a few bytes apart: the place is mixed so that neighbours part.
    const std::uint64_t place =
        std::uint64_t(reinterpret_cast<std::uintptr_t>(column.constData())) * 0x9E3779B97F4A7C15ULL;
    Slot& slot = recent[(place >> 40) % kSlots];
    // The address alone does not prove the name, as another text may have taken the place of a
    // freed one. For "kod" the slot must hold "[kod]": 5 characters against 3 + 2, then the three
    // from index 1 are compared. The size is tested first because sliced needs the range to exist.
    if (slot.characters != column.constData() || slot.text.size() != column.size() + 2 ||
        QStringView(slot.text).sliced(1, column.size()) != column) {
        slot.text = u'[' + column + u']';
        slot.characters = column.constData();
    }
    return slot.text;
}

} // namespace

// ---- CDaoRowValues ----

CDaoRowValues::Column& CDaoRowValues::add(const QString& column, Type type)
{
    // The caller fills in the value through the returned reference at once, before another column
    // is added that could move this one.
    Column& c = m_columns.emplace_back();
    c.name = bracketed(column);
    c.type = type;
    return c;
}

// Holds every whole-number type in one qint32, which compose casts back to the column's own width:
// a Word of 65535 is kept as 65535 and comes out the same. `empty` has a meaning only for the two
// OrNull types.
CDaoRowValues& CDaoRowValues::integer(const QString& column, Type type, qint32 value, qint32 empty)
{
    Column& c = add(column, type);
    c.integer = value;
    c.empty = empty;
    return *this;
}

CDaoRowValues& CDaoRowValues::Long(const QString& column, qint32 value)
{
    return integer(column, Type::Long, value);
}

CDaoRowValues& CDaoRowValues::LongOrNull(const QString& column, qint32 value, qint32 empty)
{
    return integer(column, Type::LongOrNull, value, empty);
}

CDaoRowValues& CDaoRowValues::Word(const QString& column, quint16 value)
{
    return integer(column, Type::Word, value);
}

CDaoRowValues& CDaoRowValues::Short(const QString& column, qint16 value)
{
    return integer(column, Type::Short, value);
}

CDaoRowValues& CDaoRowValues::ShortOrNull(const QString& column, qint16 value, qint16 empty)
{
    return integer(column, Type::ShortOrNull, value, empty);
}

CDaoRowValues& CDaoRowValues::Byte(const QString& column, quint8 value)
{
    return integer(column, Type::Byte, value);
}

CDaoRowValues& CDaoRowValues::Bool(const QString& column, bool value)
{
    // Kept as a Byte of 1 or 0, so a false is treated as an empty number by ComposeUnchanged.
    return integer(column, Type::Byte, value ? 1 : 0);
}

CDaoRowValues& CDaoRowValues::Double(const QString& column, double value)
{
    add(column, Type::Double).real = value;
    return *this;
}

CDaoRowValues& CDaoRowValues::Text(const QString& column, const QString& value, int width)
{
    // With a width the value is cut here, before it is composed. With 0 or less it goes on whole,
    // and a text too wide is left for refuseTooLong to find.
    add(column, Type::Text).text = width > 0 ? CutToWidth(value, width) : value;
    return *this;
}

CDaoRowValues& CDaoRowValues::Date(const QString& column, const COleDateTime& value)
{
    add(column, Type::Date).date = value;
    return *this;
}

CDaoRowValues& CDaoRowValues::Expression(const QString& column, const QString& expression)
{
    // In a condition this text goes into the statement as given, with no quoting, so it must be an
    // SQL expression and not a plain value.
    add(column, Type::Expression).text = expression;
    return *this;
}

namespace {

// The composer's builders of one value type: condition, assignment and insert.
template <typename... V> struct Builders
{
    void (CDaoZulpasSQL::*where)(CDaoSqlText&, const QString&, const QString&, V...) const;
    void (CDaoZulpasSQL::*set)(CDaoSqlText&, const QString&, const QString&, V...) const;
    void (CDaoZulpasSQL::*insert)(CDaoSqlText&, CDaoSqlText&, const QString&, const QString&,
                                  V...) const;
};

// Calls the one builder the family asks for. V is deduced from the builders and A from the
// arguments: for a text V is const QString& and A is QString, which one shared pack could not
// deduce.
template <typename... V, typename... A>
void build(const CDaoZulpasSQL& sql, CDaoRowValues::Family family, CDaoSqlText& s,
           CDaoSqlText* values, const QString& joiner, const QString& column,
           const Builders<V...>& builders, A... args)
{
    switch (family) {
    case CDaoRowValues::Family::Where:
        (sql.*builders.where)(s, joiner, column, args...);
        break;
    case CDaoRowValues::Family::Set:
        (sql.*builders.set)(s, joiner, column, args...);
        break;
    // Only an insert grows two texts, so `values` must point to one here; the other families pass
    // null.
    case CDaoRowValues::Family::Insert:
        (sql.*builders.insert)(s, *values, joiner, column, args...);
        break;
    }
}

} // namespace

// Picks the three builders by the column's type and hands them to build, so a new type needs its
// case here and one in ComposeUnchanged.
void CDaoRowValues::compose(Family family, const Column& c, const CDaoZulpasSQL& sql,
                            CDaoSqlText& s, CDaoSqlText* values, const QString& joiner)
{
    using S = CDaoZulpasSQL;
    switch (c.type) {
    case Type::Long:
        build(sql, family, s, values, joiner, c.name,
              Builders<qint32>{&S::AddWhereLong, &S::AddSetLong, &S::AddInsertLong}, c.integer);
        break;
    case Type::LongOrNull:
        build(sql, family, s, values, joiner, c.name,
              Builders<qint32, qint32>{&S::AddWhereLongOrNull, &S::AddSetLongOrNull,
                                       &S::AddInsertLongOrNull},
              c.integer, c.empty);
        break;
    case Type::Word:
        build(sql, family, s, values, joiner, c.name,
              Builders<quint16>{&S::AddWhereWord, &S::AddSetWord, &S::AddInsertWord},
              quint16(c.integer));
        break;
    case Type::Short:
        build(sql, family, s, values, joiner, c.name,
              Builders<qint16>{&S::AddWhereShort, &S::AddSetShort, &S::AddInsertShort},
              qint16(c.integer));
        break;
    case Type::ShortOrNull:
        build(sql, family, s, values, joiner, c.name,
              Builders<qint16, qint16>{&S::AddWhereShortOrNull, &S::AddSetShortOrNull,
                                       &S::AddInsertShortOrNull},
              qint16(c.integer), qint16(c.empty));
        break;
    case Type::Byte:
        build(sql, family, s, values, joiner, c.name,
              Builders<quint8>{&S::AddWhereByte, &S::AddSetByte, &S::AddInsertByte},
              quint8(c.integer));
        break;
    case Type::Double:
        build(sql, family, s, values, joiner, c.name,
              Builders<double>{&S::AddWhereDouble, &S::AddSetDouble, &S::AddInsertDouble}, c.real);
        break;
    case Type::Text:
        build(sql, family, s, values, joiner, c.name,
              Builders<const QString&>{&S::AddWhereString, &S::AddSetString, &S::AddInsertString},
              c.text);
        break;
    case Type::Date:
        build(sql, family, s, values, joiner, c.name,
              Builders<const COleDateTime&>{&S::AddWhereDatum, &S::AddSetDatum, &S::AddInsertDatum},
              c.date);
        break;
    case Type::Expression:
        // An expression has no condition builder (the table below holds null), so its condition is
        // written here and never reaches build. The name [a], the text b+1 and the joiner " AND"
        // give "[a]=b+1 AND ".
        if (family == Family::Where)
            s += c.name + u'=' + c.text + joiner + u' ';
        else
            build(sql, family, s, values, joiner, c.name,
                  Builders<const QString&>{nullptr, &S::AddSetExpression, &S::AddInsertExpression},
                  c.text);
        break;
    }
}

// `more` says that the caller appends further conditions, so the last column takes a joiner too.
// Three columns get AND, AND and nothing, or AND three times with `more`.
void CDaoRowValues::ComposeConditions(const CDaoZulpasSQL& sql, CDaoSqlText& s, bool more) const
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const bool last = !more && i + 1 == m_columns.size();
        compose(Family::Where, m_columns[i], sql, s, nullptr, last ? QString() : kAndBezMezery);
    }
}

// Composes the condition that the row still holds the values read earlier; the guarded Update adds
// it to its own condition. A column that was zero or empty also matches NULL, because the kept
// value cannot tell the two apart.
void CDaoRowValues::ComposeUnchanged(const CDaoZulpasSQL& sql, CDaoSqlText& s) const
{
    bool first = true;
    // The column as compared; a copy only for the types compared as another one.
    Column jinak;
    for (const Column& c : m_columns) {
        const Column* stored = &c;
        bool empty = false;
        switch (c.type) {
        case Type::Long:
        case Type::Word:
        case Type::Short:
        case Type::Byte:
            empty = c.integer == 0;
            break;
        case Type::LongOrNull:
        case Type::ShortOrNull:
            // Compared with the number itself; its empty form is also stored as NULL.
            jinak = c;
            jinak.type = c.type == Type::LongOrNull ? Type::Long : Type::Short;
            stored = &jinak;
            // With an empty value of -1, both -1 and 0 accept NULL as well, while 5 is compared
            // alone.
            empty = c.integer == c.empty || c.integer == 0;
            break;
        case Type::Text:
            if (TextColumnWidth(s.writeTable(), c.name) <= 0)
                continue; // a long text does not compare with "=" on every server kind
            empty = c.text.isEmpty();
            break;
        // Reals, dates and expressions take no part in the comparison. They are skipped before
        // `first` is cleared, so a skipped column at the front leaves no stray AND.
        case Type::Double:
        case Type::Date:
        case Type::Expression:
            continue;
        }
        if (!first)
            s += QStringView(u"AND ");
        first = false;
        if (!empty) {
            compose(Family::Where, *stored, sql, s, nullptr, QString());
            continue;
        }
        // The brackets keep the OR to this column. Without them AND would bind first, and "key AND
        // a IS NULL OR a=0" would also take the rows of other keys where a is 0.
        s += QStringView(u"(");
        s += c.name;
        s += QStringView(u" IS NULL OR ");
        if (c.type == Type::Text) {
            s += c.name;
            s += QStringView(u"=''");
        } else {
            compose(Family::Where, *stored, sql, s, nullptr, QString());
        }
        s += QStringView(u") ");
    }
}

void CDaoRowValues::ComposeSet(const CDaoZulpasSQL& sql, CDaoSqlText& s) const
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const bool last = i + 1 == m_columns.size();
        compose(Family::Set, m_columns[i], sql, s, nullptr, last ? QString() : kComma);
    }
}

// An expression such as a+1 can give another result at every run, so zapsatZmenu asks this before
// it takes an equal text for an equal effect.
bool CDaoRowValues::HasExpression() const
{
    for (const Column& c : m_columns)
        if (c.type == Type::Expression)
            return true;
    return false;
}

// The joiner after the last column is the bracket that closes both lists, so the last call for an
// insert has `more` false and the calls before it have it true.
void CDaoRowValues::ComposeInsert(const CDaoZulpasSQL& sql, CDaoSqlText& columns,
                                  CDaoSqlText& values, bool more) const
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const bool last = !more && i + 1 == m_columns.size();
        compose(Family::Insert, m_columns[i], sql, columns, &values,
                last ? QStringLiteral(")") : kComma);
    }
}

// ---- CDaoRowFilter ----

CDaoRowFilter::CDaoRowFilter(const CDaoRowValues& key)
{
    Equal(key);
}

CDaoRowFilter& CDaoRowFilter::add(Part part)
{
    m_parts.push_back(std::move(part));
    return *this;
}

CDaoRowFilter& CDaoRowFilter::Equal(const CDaoRowValues& key)
{
    // An empty key adds no part. Compose would count it as one, and a filter ending in it would
    // end in a dangling AND.
    if (key.IsEmpty())
        return *this;
    // The key is copied into the closure, so the filter may outlive it. A joiner means that
    // another part follows, which makes `more` true, and the key's last column then writes the
    // AND.
    return add([key](const CDaoZulpasSQL& sql, CDaoSqlText& s, const QString& joiner) {
        key.ComposeConditions(sql, s, !joiner.isEmpty());
    });
}

namespace {

// A comparison of one column with one value through the composer's builder of its width.
template <typename Value>
using Builder = void (CDaoZulpasSQL::*)(CDaoSqlText&, const QString&, const QString&, Value) const;

// Value is the type the builder takes and Stored the one the closure keeps: for const QString& it
// holds a QString of its own. The name is bracketed once, however many statements the filter is
// composed into.
template <typename Value, typename Stored = std::remove_cvref_t<Value>>
auto comparison(const QString& column, const Stored& value, Builder<Value> builder)
{
    return [c = bracketed(column), value, builder](const CDaoZulpasSQL& sql, CDaoSqlText& s,
                                                   const QString& joiner) {
        (sql.*builder)(s, joiner, c, value);
    };
}

} // namespace

CDaoRowFilter& CDaoRowFilter::NotLong(const QString& column, qint32 value)
{
    return add(comparison<qint32>(column, value, &CDaoZulpasSQL::AddWhereNotLong));
}

CDaoRowFilter& CDaoRowFilter::NotText(const QString& column, const QString& v)
{
    return add(comparison<const QString&>(column, v, &CDaoZulpasSQL::AddWhereNotString));
}

CDaoRowFilter& CDaoRowFilter::MoreText(const QString& column, const QString& v)
{
    return add(comparison<const QString&>(column, v, &CDaoZulpasSQL::AddWhereMoreString));
}

CDaoRowFilter& CDaoRowFilter::LessShort(const QString& column, qint16 value)
{
    return add(comparison<qint16>(column, value, &CDaoZulpasSQL::AddWhereLessShort));
}

CDaoRowFilter& CDaoRowFilter::LessText(const QString& column, const QString& v)
{
    return add(comparison<const QString&>(column, v, &CDaoZulpasSQL::AddWhereLessString));
}

CDaoRowFilter& CDaoRowFilter::MinShort(const QString& column, qint16 value)
{
    return add(comparison<qint16>(column, value, &CDaoZulpasSQL::AddWhereMinShort));
}

CDaoRowFilter& CDaoRowFilter::MinText(const QString& column, const QString& v)
{
    return add(comparison<const QString&>(column, v, &CDaoZulpasSQL::AddWhereMinString));
}

CDaoRowFilter& CDaoRowFilter::MinDate(const QString& column, const COleDateTime& value)
{
    return add(comparison<const COleDateTime&>(column, value, &CDaoZulpasSQL::AddWhereMinDatum));
}

CDaoRowFilter& CDaoRowFilter::MaxShort(const QString& column, qint16 value)
{
    return add(comparison<qint16>(column, value, &CDaoZulpasSQL::AddWhereMaxShort));
}

CDaoRowFilter& CDaoRowFilter::MaxDate(const QString& column, const COleDateTime& value)
{
    return add(comparison<const COleDateTime&>(column, value, &CDaoZulpasSQL::AddWhereMaxDatum));
}

CDaoRowFilter& CDaoRowFilter::BetweenLong(const QString& column, qint32 low, qint32 high)
{
    // Two bounds do not fit the helper for one value, so the closure is written out.
    return add([c = bracketed(column), low, high](const CDaoZulpasSQL& sql, CDaoSqlText& s,
                                                  const QString& joiner) {
        sql.AddWhereBetweenLong(s, joiner, c, low, high);
    });
}

CDaoRowFilter& CDaoRowFilter::Condition(const CDaoSqlText& condition)
{
    // The condition is copied in as it stands and gets no brackets here, so one with an OR at its
    // top level has to bring its own.
    return add([condition](const CDaoZulpasSQL&, CDaoSqlText& s, const QString& joiner) {
        s += condition;
        s += joiner + u' ';
    });
}

// The parts run in the order they were added, and each is given the joiner that follows it: of
// three parts the first two get AND, the last an empty text. Nothing is used up, so a filter can
// be composed again for another statement.
void CDaoRowFilter::Compose(const CDaoZulpasSQL& sql, CDaoSqlText& s) const
{
    for (size_t i = 0; i < m_parts.size(); ++i)
        m_parts[i](sql, s, i + 1 < m_parts.size() ? kAndBezMezery : QString());
}

// ---- CDaoRowMapper ----

namespace {

// A text wider than its column is refused to the caller, never cut and never fatal.
void refuseTooLong(const CDaoSqlText& statement)
{
    // The builders leave a refusal on the text instead of raising it, so it is looked at once the
    // text is composed and before anything runs.
    if (!statement.refusal().isEmpty())
        throw TextTooLong(statement.writeTable(), statement.refusal());
}

} // namespace

// The statements a mapper composes bind their numbers on the desktop kind (not while a trace
// shows the statements): the same statement for another row keeps its text.

template <class Write> void CDaoRowMapper::write(Write&& statement)
{
    // With Scope::Caller the transaction is the caller's business and the statement just runs.
    // Otherwise it gets a guard of its own, and a statement that raises never reaches Commit.
    if (m_scope == Scope::Caller) {
        statement();
        return;
    }
    CDaoScopeGuard guard(m_sql.GetTransScope());
    statement();
    guard.Commit();
}

void CDaoRowMapper::Open(CDaoODBCRecordset& rs, const CDaoRowFilter& filter, const QString& sort,
                         OpenType type)
{
    // It is the lifetime that counts: the filter is composed and the recordset opened while this
    // object stands.
    const CDaoSqlComposer::VazaniCisel vazani(m_sql, true);
    // The recordset may come from an earlier use, so it is closed and its filter, sort and
    // parameter count are set anew; nothing of that use may reach this statement.
    rs.Close();
    rs.m_strFilter.clear();
    filter.Compose(m_sql, rs.m_strFilter);
    rs.m_strSort = sort;
    rs.m_nParams = 0;
    if (type == OpenType::Snapshot)
        m_sql.OpenSnapshot(rs);
    else
        m_sql.OpenRecordset(rs);
}

void CDaoRowMapper::Load(CDaoODBCRecordset& rs, const CDaoRowFilter& filter, const QString& sort,
                         const std::function<void()>& onRow, OpenType type)
{
    Open(rs, filter, sort, type);
    // `onRow` finds the row in the members of `rs` and must leave the position alone, as the loop
    // moves it. An exception from it passes on before the close below; the next Open of this
    // recordset closes it first.
    for (; !rs.IsEOF(); rs.MoveNext())
        onRow();
    rs.Close();
}

// Reads one whole-number column of the chosen rows. `member` has to be the member of `rs` itself
// and not a copy: its address tells CtiCisla what to read, and in the loop below its value changes
// as the recordset moves.
std::vector<qint32> CDaoRowMapper::Cisla(CDaoODBCRecordset& rs, const CDaoRowFilter& filter,
                                         const qint32& member, bool jenPrvni)
{
    std::vector<qint32> cisla;
    {
        // The filter as Open composes it.
        const CDaoSqlComposer::VazaniCisel vazani(m_sql, true);
        rs.Close();
        rs.m_strFilter.clear();
        filter.Compose(m_sql, rs.m_strFilter);
        rs.m_strSort.clear();
        rs.m_nParams = 0;
        try {
            if (rs.CtiCisla(&member, jenPrvni, cisla))
                return cisla;
        } catch (const CDaoException& exception) {
            // As the open of a recordset reports it.
            ReportDaoError(exception, nullptr, nullptr, 0, rs.GetSQL().text());
            // Passed on after the report, so a failed read is not tried again by the open below.
            throw;
        }
    }
    // Reached only when CtiCisla returned false. The binding above ended with its block, and Open
    // composes the filter again under its own.
    Open(rs, filter);
    // With jenPrvni the loop ends once one number is in, so the result holds at most one; with no
    // row it is empty.
    for (; !rs.IsEOF() && !(jenPrvni && !cisla.empty()); rs.MoveNext())
        cisla.push_back(member);
    rs.Close();
    return cisla;
}

qint32 CDaoRowMapper::Count(const CDaoODBCRecordset& rs, const CDaoRowFilter& filter)
{
    // The default SQL is put right after FROM, so this suits a recordset whose default SQL is a
    // table name, not a whole SELECT.
    return Count(rs.GetDefaultSQL(), filter);
}

qint32 CDaoRowMapper::Count(const QString& table, const CDaoRowFilter& filter)
{
    const CDaoSqlComposer::VazaniCisel vazani(m_sql, true);
    CDaoSqlText statement(QStringLiteral("SELECT COUNT(*) as pocet FROM ") + table);
    // An empty filter leaves WHERE out, as nothing would follow it, and every row of the table is
    // counted.
    if (!filter.IsEmpty()) {
        m_sql.BeginWhere(statement);
        filter.Compose(m_sql, statement);
    }
    return m_sql.CountRecords(statement, true);
}

int CDaoRowMapper::Exists(CDaoODBCRecordset& rs, const CDaoRowFilter& filter)
{
    Open(rs, filter);
    // Gives 1 however many rows match, since only the first is looked for.
    const int exists = rs.IsEOF() ? 0 : 1;
    rs.Close();
    return exists;
}

void CDaoRowMapper::Insert(const CDaoODBCRecordset& rs, const CDaoRowValues& key,
                           const CDaoRowValues& values)
{
    const CDaoSqlComposer::VazaniCisel vazani(m_sql, true);
    CDaoSqlText columns;
    CDaoSqlText literals;
    m_sql.BeginInsert(rs, columns, literals);
    // An estimate that only spares moving the texts as they grow: ten columns reserve 320
    // characters, and a longer text still fits.
    const qsizetype sloupcu = key.GetCount() + values.GetCount();
    columns.text().reserve(columns.text().size() + kZnakuNaSloupec * sloupcu);
    literals.text().reserve(kZnakuNaSloupec * sloupcu);
    // The key closes the lists itself when no values follow. With the key a and the values b, c
    // the joiners are a comma, a comma and the closing bracket.
    key.ComposeInsert(m_sql, columns, literals, !values.IsEmpty());
    values.ComposeInsert(m_sql, columns, literals);
    refuseTooLong(columns);
    refuseTooLong(literals);
    write([&] { m_sql.ExecuteInsert(columns, literals); });
}

CDaoSqlText CDaoRowMapper::composeUpdate(const CDaoODBCRecordset& rs, const CDaoRowFilter& where,
                                         const CDaoRowValues& values) const
{
    const CDaoSqlComposer::VazaniCisel vazani(m_sql, true);
    CDaoSqlText statement;
    m_sql.BeginUpdate(rs, statement);
    // Room for the assignments and a key, so that the text is not moved as it grows.
    statement.text().reserve(statement.text().size() + kZnakuNaSloupec * (values.GetCount() + 4));
    values.ComposeSet(m_sql, statement);
    // Checked between the assignments and the condition, so the refusal concerns only texts that
    // would be written.
    refuseTooLong(statement);
    // With an empty filter the statement has no WHERE and changes every row of the table.
    if (!where.IsEmpty()) {
        m_sql.BeginWhere(statement);
        where.Compose(m_sql, statement);
    }
    return statement;
}

void CDaoRowMapper::Update(const CDaoODBCRecordset& rs, const CDaoRowFilter& where,
                           const CDaoRowValues& values)
{
    // Without a column to assign there is no valid UPDATE to compose, so nothing runs.
    if (values.IsEmpty())
        return;
    CDaoSqlText statement = composeUpdate(rs, where, values);
    write([&] { m_sql.ExecuteSQL(statement); });
}

void CDaoRowMapper::Update(const CDaoODBCRecordset& rs, const CDaoRowFilter& where,
                           const CDaoRowValues& values, const std::optional<CDaoRowValues>& read)
{
    // Without the values read earlier there is nothing to compare, and the plain update runs with
    // no check of the row count.
    if (!read) {
        Update(rs, where, values);
        return;
    }
    if (values.IsEmpty())
        return;
    CDaoSqlText statement = composeUpdate(rs, where, values);
    // The binding inside composeUpdate ended when it returned; the conditions composed here need
    // one of their own.
    const CDaoSqlComposer::VazaniCisel vazani(m_sql, true);
    CDaoSqlText unchanged;
    // ComposeUnchanged looks up the widths of text columns by the table named on the text it is
    // given, so the new text must carry that name.
    unchanged.setWriteTable(statement.writeTable());
    read->ComposeUnchanged(m_sql, unchanged);
    if (!unchanged.isEmpty()) {
        // The joiner relies on a condition standing before it, so `where` must not be empty when
        // `read` is given.
        statement += QStringLiteral(" AND ");
        statement += unchanged;
    }
    // The row count is checked inside the same write, before its guard commits: when the check
    // raises, a transaction opened here is not committed.
    write([&] {
        m_sql.ExecuteSQL(statement);
        RequireOneRowWritten(m_sql.GetDatabase().GetRecordsAffected(), rs.GetDefaultSQL());
    });
}

namespace {

// Whether nothing can have changed the table's rows since the update `zapsany` holds ran.
bool platnyZapis(const CDaoZulpasSQL& sql, const CDaoZulpasSQL::ZapsanyRadek& zapsany,
                 const QString& tabulka)
{
    const CDaoODBCDatabase& databaze = sql.GetDatabase();
    // All four must hold: a transaction is on, it is the one of the remembered update, the
    // database was not opened again, and the table's write count has not moved. A count of 6
    // against a remembered 5 is enough to run the update again.
    return sql.GetTransactionFlag() != 0 && zapsany.epocha == sql.GetTransactionEpoch() &&
           zapsany.otevreni == databaze.GetOpenSerial() &&
           zapsany.zapisy == databaze.GetRowWrites(tabulka);
}

} // namespace

void CDaoRowMapper::UpdateChanged(const CDaoODBCRecordset& rs, const CDaoRowValues& key,
                                  const CDaoRowValues& values)
{
    zapsatZmenu(rs, key, values);
}

// Returns true when the update is the remembered one of its table, whether it ran now or was left
// out as a repeat, so that updateChanged may keep its source beside it. False means that nothing
// is remembered, though the statement may have run.
bool CDaoRowMapper::zapsatZmenu(const CDaoODBCRecordset& rs, const CDaoRowValues& key,
                                const CDaoRowValues& values)
{
    if (values.IsEmpty())
        return false;
    CDaoSqlText statement = composeUpdate(rs, key, values);
    // Other database kinds and statements with an expression run every time: SET a=a+1 has the
    // same text twice but changes the row twice.
    if (m_sql.GetDatabaseKind() != 1 || key.HasExpression() || values.HasExpression()) {
        write([&] { m_sql.ExecuteSQL(statement); });
        return false;
    }
    const QString tabulka = rs.GetTableName();
    CDaoZulpasSQL::ZapsanyRadek& zapsany = m_sql.PosledniZapis(tabulka);
    // Only the table's last update is known. The updates A, A, B, A run as A, B, A: the second A
    // is a repeat, the last one is not, as B has taken its place.
    if (platnyZapis(m_sql, zapsany, tabulka) && zapsany.prikaz == statement)
        return true;
    // Forgotten before the write, so that a failed one leaves no record of an update that did not
    // take effect.
    zapsany = {};
    // The runner completes the text it is given; the statement as composed is remembered.
    CDaoSqlText zapis = statement;
    write([&] { m_sql.ExecuteSQL(zapis); });
    // Remembered only inside a transaction that goes on: its end changes the epoch.
    if (m_sql.GetTransactionFlag() == 0)
        return false;
    const CDaoODBCDatabase& databaze = m_sql.GetDatabase();
    // The write count is read after the update ran, so that its own write is included; an earlier
    // count would make the record look stale at once.
    zapsany = {std::move(statement),
               m_sql.GetTransactionEpoch(),
               databaze.GetOpenSerial(),
               databaze.GetRowWrites(tabulka),
               {}};
    return true;
}

// Does the work of UpdateChanged for a caller that can compare the source of the values. `key` and
// `values` are called only when the source differs or the record no longer holds, so an unchanged
// row costs no composing.
void CDaoRowMapper::updateChanged(const CDaoODBCRecordset& rs,
                                  const std::function<std::any()>& zdroj,
                                  const std::function<bool(const std::any&)>& stejnyZdroj,
                                  const std::function<CDaoRowValues()>& key,
                                  const std::function<CDaoRowValues()>& values)
{
    // The source compared first: composing the statement to compare it cost many times more.
    if (m_sql.GetDatabaseKind() == 1 && m_sql.GetTransactionFlag() != 0) {
        const QString tabulka = rs.GetTableName();
        const CDaoZulpasSQL::ZapsanyRadek& zapsany = m_sql.PosledniZapis(tabulka);
        // An update that came through UpdateChanged leaves no source, so its presence is asked
        // before stejnyZdroj is given it.
        if (zapsany.zdroj.has_value() && stejnyZdroj(zapsany.zdroj) &&
            platnyZapis(m_sql, zapsany, tabulka))
            return;
    }
    // C++ does not fix which of key() and values() runs first, so neither may rely on the other. A
    // true result means that the record now stands for this update, and the source kept with it is
    // the newest one, also when the text proved a repeat.
    if (zapsatZmenu(rs, key(), values()))
        m_sql.PosledniZapis(rs.GetTableName()).zdroj = zdroj();
}

void CDaoRowMapper::Delete(const CDaoODBCRecordset& rs, const CDaoRowFilter& filter, Runner runner)
{
    const CDaoSqlComposer::VazaniCisel vazani(m_sql, true);
    CDaoSqlText statement;
    m_sql.BeginDelete(rs, statement);
    // With an empty filter the statement has no WHERE and deletes every row of the table.
    if (!filter.IsEmpty()) {
        m_sql.BeginWhere(statement);
        filter.Compose(m_sql, statement);
    }
    // The runner changes only the call that executes the text; both ways keep the transaction rule
    // of write.
    write([&] {
        if (runner == Runner::Direct)
            m_sql.ExecuteSQLDirect(statement);
        else
            m_sql.ExecuteSQL(statement);
    });
}

void CDaoRowMapper::Save(const CDaoODBCRecordset& rs, const CDaoRowValues& key,
                         const CDaoRowValues& values)
{
    // The key serves as the condition of the count and of the update, and as written columns of
    // the insert. If it matches several rows, the update changes them all. With empty `values` a
    // missing row is still inserted from the key alone, while an existing one stays as it is.
    if (Count(rs, key) <= 0)
        Insert(rs, key, values);
    else
        Update(rs, key, values);
}

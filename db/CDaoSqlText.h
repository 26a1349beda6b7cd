#pragma once

#include <QString>
#include <QStringBuilder>
#include <QStringView>
#include <QVariant>
#include <QVariantList>
#include <QtGlobal>
#include <atomic>
#include <cstddef>
#include <optional>
#include <utility>

// A statement (or a part of one: a filter, a column list) being composed: the SQL text and
// the values bound to its "?" placeholders, in placeholder order. Texts from outside never
// become part of the SQL itself, so no value can change what the statement does.
//
// SQL text is trusted text the program composed itself; a value is never SQL. So a statement
// is made from a text only explicitly (or from a literal with "..."_sql), never by passing a
// QString where a statement is expected.
class CDaoSqlText
{
public:
    CDaoSqlText() = default;
    explicit CDaoSqlText(const QString& text) : m_text(text) {}
    explicit CDaoSqlText(const char* text) : m_text(QString::fromUtf8(text)) {}
    template <typename A, typename B>
    explicit CDaoSqlText(const QStringBuilder<A, B>& text) : m_text(text)
    {
    }

    // A statement that begins with `head`, a text the program composed once and numbered
    // with NewHeadId, which no other text ever gets: caches of statements then tell it by the
    // number and the rest of its text (see CDaoSqlKey). A head composed with its placeholders
    // takes their values with it, so that the text is not copied for each run.
    explicit CDaoSqlText(const QString& head, quint64 headId, QVariantList values = {})
        : m_text(head), m_values(std::move(values)), m_headId(headId), m_headLength(head.size())
    {
    }
    // A number for a head text, never given before in this process.
    static quint64 NewHeadId()
    {
        static std::atomic<quint64> last{0};
        return ++last;
    }

    const QString& text() const { return m_text; }
    // Changing the text may change its head, which is then no longer numbered.
    QString& text()
    {
        forgetHead();
        return m_text;
    }
    // The number of the head the text begins with and the head's length; 0 for none.
    quint64 headId() const { return m_headId; }
    qsizetype headLength() const { return m_headLength; }
    const QVariantList& values() const { return m_values; }

    bool isEmpty() const { return m_text.isEmpty(); }
    void clear()
    {
        m_text.clear();
        m_values.clear();
        m_writeTable.clear();
        m_refusal.clear();
        forgetHead();
    }

    // Appends raw SQL.
    CDaoSqlText& operator+=(QStringView sql)
    {
        m_keyHash.reset();
        m_text += sql;
        return *this;
    }
    CDaoSqlText& operator+=(const QString& sql)
    {
        m_keyHash.reset();
        m_text += sql;
        return *this;
    }
    CDaoSqlText& operator+=(const char* sql)
    {
        m_keyHash.reset();
        m_text += QString::fromUtf8(sql);
        return *this;
    }
    template <typename A, typename B> CDaoSqlText& operator+=(const QStringBuilder<A, B>& sql)
    {
        m_keyHash.reset();
        m_text += QString(sql);
        return *this;
    }
    // Appends another part with its bound values (and a refusal it carries).
    CDaoSqlText& operator+=(const CDaoSqlText& other)
    {
        m_keyHash.reset();
        m_text += other.m_text;
        bindValuesOf(other);
        return *this;
    }
    // Binds the values of a part whose text this statement already holds (composed once with
    // it and kept), and takes a refusal the part carries.
    void bindValuesOf(const CDaoSqlText& part)
    {
        bindValueList(part.m_values);
        if (m_refusal.isEmpty())
            m_refusal = part.m_refusal;
    }
    // Binds the values of a list to the next placeholders of a text that holds them.
    void bindValueList(const QVariantList& values)
    {
        // A statement of no values yet shares the list rather than copying each value.
        if (m_values.isEmpty())
            m_values = values;
        else
            m_values += values;
    }

    // Appends a placeholder bound to `value`; a value made for the call is taken, not copied.
    void appendValue(const QVariant& value)
    {
        m_keyHash.reset();
        m_text += u'?';
        m_values.append(value);
    }
    void appendValue(QVariant&& value)
    {
        m_keyHash.reset();
        m_text += u'?';
        m_values.append(std::move(value));
    }
    // Binds `value` to the next placeholder of a text composed once with its placeholders (a
    // numbered head run again and again), which is then not copied for each run.
    void bindValue(const QVariant& value) { m_values.append(value); }
    void bindValue(QVariant&& value) { m_values.append(std::move(value)); }
    // The same for a whole number, bound as a qlonglong and made in its place in the list.
    void bindWholeNumber(qlonglong value) { m_values.emplaceBack(value); }
    // Room for `count` more bound values, for a part that binds a number known beforehand:
    // growing the list one value at a time reallocates it.
    void reserveValues(qsizetype count) { m_values.reserve(m_values.size() + count); }

    // The table an INSERT or UPDATE writes (set by its statement head), so that the texts
    // it writes can be checked against the table's column widths; empty for other parts.
    const QString& writeTable() const { return m_writeTable; }
    void setWriteTable(const QString& table) { m_writeTable = table; }

    // Why the statement must not run (a text wider than its column); the first reason is
    // kept. The runners refuse a statement that carries one.
    const QString& refusal() const { return m_refusal; }
    void refuse(const QString& reason)
    {
        if (m_refusal.isEmpty())
            m_refusal = reason;
    }

    // Equal by what the statement is, whether its head was numbered or not.
    bool operator==(const CDaoSqlText& other) const
    {
        return m_text == other.m_text && m_values == other.m_values &&
               m_writeTable == other.m_writeTable && m_refusal == other.m_refusal;
    }

private:
    // Keeps the hash the caches of statements find the text by.
    friend class CDaoSqlKey;

    void forgetHead()
    {
        m_keyHash.reset();
        m_headId = 0;
        m_headLength = 0;
    }

    QString m_text;
    QVariantList m_values;
    QString m_writeTable;
    QString m_refusal;
    quint64 m_headId = 0;
    qsizetype m_headLength = 0;
    // The hash the caches of statements find the text by (CDaoSqlKey::Keep), kept with a
    // text composed once and run again and again so that it is not hashed at each run. Any
    // change of the text forgets it; a copy takes it along.
    std::optional<std::size_t> m_keyHash;
};

// A statement from a literal of the program's own SQL: "SELECT ..."_sql.
inline CDaoSqlText operator""_sql(const char* text, std::size_t length)
{
    return CDaoSqlText(QString::fromUtf8(text, qsizetype(length)));
}

#pragma once

#include <QString>
#include <QStringBuilder>
#include <QStringView>
#include <QVariant>
#include <QVariantList>
#include <cstddef>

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

    const QString& text() const { return m_text; }
    QString& text() { return m_text; }
    const QVariantList& values() const { return m_values; }

    bool isEmpty() const { return m_text.isEmpty(); }
    void clear()
    {
        m_text.clear();
        m_values.clear();
        m_writeTable.clear();
        m_refusal.clear();
    }

    // Appends raw SQL.
    CDaoSqlText& operator+=(QStringView sql)
    {
        m_text += sql;
        return *this;
    }
    CDaoSqlText& operator+=(const QString& sql)
    {
        m_text += sql;
        return *this;
    }
    CDaoSqlText& operator+=(const char* sql)
    {
        m_text += QString::fromUtf8(sql);
        return *this;
    }
    template <typename A, typename B> CDaoSqlText& operator+=(const QStringBuilder<A, B>& sql)
    {
        m_text += QString(sql);
        return *this;
    }
    // Appends another part with its bound values (and a refusal it carries).
    CDaoSqlText& operator+=(const CDaoSqlText& other)
    {
        m_text += other.m_text;
        m_values += other.m_values;
        if (m_refusal.isEmpty())
            m_refusal = other.m_refusal;
        return *this;
    }

    // Appends a placeholder bound to `value`.
    void appendValue(const QVariant& value)
    {
        m_text += u'?';
        m_values.append(value);
    }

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

    bool operator==(const CDaoSqlText&) const = default;

private:
    QString m_text;
    QVariantList m_values;
    QString m_writeTable;
    QString m_refusal;
};

// A statement from a literal of the program's own SQL: "SELECT ..."_sql.
inline CDaoSqlText operator""_sql(const char* text, std::size_t length)
{
    return CDaoSqlText(QString::fromUtf8(text, qsizetype(length)));
}

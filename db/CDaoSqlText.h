#pragma once

#include <QString>
#include <QStringBuilder>
#include <QStringView>
#include <QVariant>
#include <QVariantList>

// A statement (or a part of one: a filter, a column list) being composed: the SQL text and
// the values bound to its "?" placeholders, in placeholder order. Texts from outside never
// become part of the SQL itself, so no value can change what the statement does.
class CDaoSqlText
{
public:
    CDaoSqlText() = default;
    CDaoSqlText(const QString& text) : m_text(text) {}
    CDaoSqlText(const char* text) : m_text(QString::fromUtf8(text)) {}
    template <typename A, typename B> CDaoSqlText(const QStringBuilder<A, B>& text) : m_text(text)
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
    // Appends another part with its bound values.
    CDaoSqlText& operator+=(const CDaoSqlText& other)
    {
        m_text += other.m_text;
        m_values += other.m_values;
        return *this;
    }

    // Appends a placeholder bound to `value`.
    void appendValue(const QVariant& value)
    {
        m_text += u'?';
        m_values.append(value);
    }

    bool operator==(const CDaoSqlText&) const = default;

private:
    QString m_text;
    QVariantList m_values;
};

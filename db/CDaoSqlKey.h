#pragma once

#include "db/CDaoSqlText.h"

#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <cstddef>

// A statement's text as the caches of prepared statements and of rows read ahead find it.
//
// A statement that begins with a head the program numbered (CDaoSqlText::NewHeadId) is told by
// that number and the rest of its text: every text of one head number begins with the same
// head, so only the rest is hashed and compared. Any other text is hashed and compared whole.
// The hash is worked out once, when the key is made. The same text reached both ways gives two
// keys (a cache then keeps it twice); one key never stands for two texts.
class CDaoSqlKey
{
public:
    explicit CDaoSqlKey(const CDaoSqlText& statement)
        : m_text(statement.text()), m_headId(statement.headId()),
          m_headLength(statement.headLength()),
          m_hash(statement.m_keyHash ? *statement.m_keyHash : hashOf())
    {
        Q_ASSERT(m_hash == hashOf());
    }
    // A text without a numbered head, as the program's other statements are.
    CDaoSqlKey(const QString& text) : m_text(text), m_hash(hashOf()) {}

    // Keeps the statement's hash with it, for a statement composed once and run many times:
    // its keys (and those of its copies) then take the hash as it stands.
    static void Keep(CDaoSqlText& statement) { statement.m_keyHash = CDaoSqlKey(statement).m_hash; }

    const QString& text() const { return m_text; }

    bool operator==(const CDaoSqlKey& other) const
    {
        return m_hash == other.m_hash && m_headId == other.m_headId &&
               m_headLength == other.m_headLength && tail() == other.tail();
    }

    struct Hash
    {
        std::size_t operator()(const CDaoSqlKey& key) const noexcept { return key.m_hash; }
    };

private:
    QStringView tail() const { return QStringView(m_text).mid(m_headLength); }
    std::size_t hashOf() const { return qHashMulti(0, m_headId, tail()); }

    QString m_text;
    quint64 m_headId = 0;
    qsizetype m_headLength = 0;
    std::size_t m_hash = 0;
};

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QMutex>
#include <QString>
#include <memory>
#include <optional>

namespace platform {

enum class Language
{
    Czech,
    English,
    German
};

// One language's table of program texts by numeric id.
// Files are UTF-8 lines "id<TAB>text"; "\n", "\t" and "\\" are escapes; "#" starts a comment line.
class StringTable
{
public:
    StringTable() = default;

    // Parses the text of a table file; malformed lines are skipped and counted.
    static StringTable parse(QByteArrayView tsv, int* malformedLines = nullptr);

    std::optional<QString> find(int id) const;
    bool contains(int id) const { return m_texts.contains(id); }
    qsizetype size() const { return m_texts.size(); }
    QList<int> ids() const { return m_texts.keys(); }

private:
    // A text is decoded from the table's bytes when it is first asked for: a program asks for
    // few of the thousands a table holds, and decoding them all cost as much as a small run.
    struct Entry
    {
        qsizetype offset = 0; // of the text's bytes in the table's
        qsizetype length = 0;
        mutable QString text;
        // Set, through an atomic reference, once the text is decoded and no longer changes.
        mutable bool decoded = false;
    };
    // The bytes the texts are decoded from, shared by the table's copies, which share their
    // entries as well; a lock keeps a decoding alone, and a text decoded is read without it.
    struct Bytes
    {
        QByteArray bytes;
        mutable QMutex guard;
    };

    QHash<int, Entry> m_texts;
    std::shared_ptr<const Bytes> m_bytes;
};

// The tables compiled into the program, one per language, loaded on first use.
class StringTables
{
public:
    static const StringTables& compiled();

    StringTables(StringTable czech, StringTable english, StringTable german);

    const StringTable& table(Language language) const;

    // The text of `id` in `language`, else the Czech text, else none.
    std::optional<QString> find(int id, Language language = Language::Czech) const;

    // The text of `id` in `language` with the Czech fallback; empty when the id is unknown.
    QString text(int id, Language language = Language::Czech) const;

private:
    StringTable m_czech;
    StringTable m_english;
    StringTable m_german;
};

// Shorthand for the Czech text of a string id.
inline QString tr(int id)
{
    return StringTables::compiled().text(id);
}

} // namespace platform

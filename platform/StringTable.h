#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>

namespace platform {

enum class Language { Czech, English, German };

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
    QHash<int, QString> m_texts;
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

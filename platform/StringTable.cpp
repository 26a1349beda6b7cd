#include "platform/StringTable.h"

#include <QResource>
#include <algorithm>

// Resources of a static library must be registered by hand before first use.
static void registerStringResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace platform {
namespace {

QString unescape(QStringView text)
{
    // Most texts hold no escape: they are copied whole, and the others run by run between
    // their escapes.
    qsizetype escape = text.indexOf(u'\\');
    if (escape < 0)
        return text.toString();
    QString result;
    result.reserve(text.size());
    qsizetype start = 0;
    for (; escape >= 0; escape = text.indexOf(u'\\', start)) {
        result.append(text.sliced(start, escape - start));
        if (escape + 1 == text.size()) {
            start = escape; // a backslash that ends the text stands for itself
            break;
        }
        const QChar next = text[escape + 1];
        if (next == u'n')
            result.append(u'\n');
        else if (next == u't')
            result.append(u'\t');
        else if (next == u'r')
            result.append(u'\r');
        else
            result.append(next); // "\\" and any other escaped character stand for themselves
        start = escape + 2;
    }
    result.append(text.sliced(start));
    return result;
}

// The id before a line's tab, and the tab's position; none when the line is malformed. Plain
// ASCII digits, all a table holds, are read directly; any other form is left to the general
// number parsing.
std::optional<int> parseId(QStringView line, qsizetype& tab)
{
    int id = 0;
    qsizetype digits = 0;
    for (; digits < line.size() && digits < 9; ++digits) { // nine digits cannot overflow an int
        const char16_t c = line[digits].unicode();
        if (c < u'0' || c > u'9')
            break;
        id = id * 10 + (c - u'0');
    }
    if (digits > 0 && digits < line.size() && line[digits] == u'\t') {
        tab = digits;
        return id;
    }
    tab = line.indexOf(u'\t');
    bool isNumber = false;
    id = tab > 0 ? line.left(tab).toInt(&isNumber) : 0;
    return isNumber ? std::optional<int>(id) : std::nullopt;
}

StringTable loadResource(const QString& path)
{
    registerStringResources();
    // The table is parsed straight from the resource's bytes (stored uncompressed, so no copy).
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    return StringTable::parse(resource.uncompressedData());
}

} // namespace

StringTable StringTable::parse(QByteArrayView tsv, int* malformedLines)
{
    StringTable table;
    table.m_texts.reserve(std::count(tsv.begin(), tsv.end(), '\n') + 1);
    int malformed = 0;
    const QString decoded = QString::fromUtf8(tsv);
    const QStringView text(decoded);
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        QStringView line = text.sliced(start, end - start);
        start = end + 1;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        qsizetype tab = -1;
        const std::optional<int> id = parseId(line, tab);
        if (!id) {
            ++malformed;
            continue;
        }
        // The first definition of an id wins; a repeated id is a fault of the file.
        const qsizetype before = table.m_texts.size();
        QString& entry = table.m_texts[*id];
        if (table.m_texts.size() == before) {
            ++malformed;
            continue;
        }
        entry = unescape(line.sliced(tab + 1));
    }
    if (malformedLines)
        *malformedLines = malformed;
    return table;
}

std::optional<QString> StringTable::find(int id) const
{
    const auto found = m_texts.constFind(id);
    if (found == m_texts.constEnd())
        return std::nullopt;
    return *found;
}

StringTables::StringTables(StringTable czech, StringTable english, StringTable german)
    : m_czech(std::move(czech)), m_english(std::move(english)), m_german(std::move(german))
{
}

const StringTables& StringTables::compiled()
{
    // The compiled-in texts never change while the program runs.
    static const StringTables tables(loadResource(QStringLiteral(":/strings/cs.tsv")),
                                     loadResource(QStringLiteral(":/strings/en.tsv")),
                                     loadResource(QStringLiteral(":/strings/de.tsv")));
    return tables;
}

const StringTable& StringTables::table(Language language) const
{
    switch (language) {
    case Language::English:
        return m_english;
    case Language::German:
        return m_german;
    case Language::Czech:
        break;
    }
    return m_czech;
}

std::optional<QString> StringTables::find(int id, Language language) const
{
    if (auto text = table(language).find(id); text && !text->isEmpty())
        return text;
    return m_czech.find(id);
}

QString StringTables::text(int id, Language language) const
{
    return find(id, language).value_or(QString());
}

} // namespace platform

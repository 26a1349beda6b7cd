#include "platform/StringTable.h"

#include <QFile>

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

StringTable loadResource(const QString& path)
{
    registerStringResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return StringTable::parse(file.readAll());
}

} // namespace

StringTable StringTable::parse(QByteArrayView tsv, int* malformedLines)
{
    StringTable table;
    int malformed = 0;
    const QString text = QString::fromUtf8(tsv);
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        bool isNumber = false;
        const int id = tab > 0 ? line.left(tab).toInt(&isNumber) : 0;
        if (!isNumber) {
            ++malformed;
            continue;
        }
        // The first definition of an id wins; a repeated id is a fault of the file.
        if (table.m_texts.contains(id)) {
            ++malformed;
            continue;
        }
        table.m_texts.insert(id, unescape(line.mid(tab + 1)));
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

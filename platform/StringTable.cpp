#include "platform/StringTable.h"

#include "platform/Utf8Zakladni.h"

#include <QByteArray>
#include <QMutexLocker>
#include <QResource>
#include <atomic>
#include <cstring>
#include <optional>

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

// The text of UTF-8 that the plain reading takes (every byte of a table's Czech texts), decoded in
// one pass into a text of its size; none for any other bytes, which are left to the general
// decoding: a broken character, one of four bytes, a byte order mark.
std::optional<QString> decodePlain(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* const start = reinterpret_cast<char16_t*>(text.data());
    const char16_t* const end = Utf8ZakladniDo(start, bytes);
    if (!end)
        return std::nullopt;
    text.truncate(end - start);
    return text;
}

// The text of bytes inside a table as decoding the whole table gives it. Decoding drops a byte
// order mark at the start of what it decodes, which only the table's start may lose: a mark
// further on stays a character.
QString decode(QByteArrayView bytes)
{
    if (std::optional<QString> plain = decodePlain(bytes))
        return *std::move(plain);
    static constexpr QByteArrayView kMark("\xEF\xBB\xBF");
    if (!bytes.startsWith(kMark))
        return QString::fromUtf8(bytes);
    QByteArray after(1, '\n');
    after.append(bytes);
    QString text = QString::fromUtf8(after);
    text.remove(0, 1);
    return text;
}

// The id of a line, read as general number before its first tab, and the tab's position; none
// when the line is malformed.
std::optional<int> parseGeneralId(QStringView line, qsizetype& tab)
{
    tab = line.indexOf(u'\t');
    bool isNumber = false;
    const int id = tab > 0 ? line.left(tab).toInt(&isNumber) : 0;
    return isNumber ? std::optional<int>(id) : std::nullopt;
}

// The id of a line that starts with up to nine plain ASCII digits and a tab, all a table holds
// (nine digits cannot overflow an int), and the tab's position; none for any other form.
std::optional<int> parseDigitsId(QByteArrayView line, qsizetype& tab)
{
    int id = 0;
    qsizetype digits = 0;
    for (; digits < line.size() && digits < 9; ++digits) {
        const char c = line[digits];
        if (c < '0' || c > '9')
            break;
        id = id * 10 + (c - '0');
    }
    if (digits == 0 || digits == line.size() || line[digits] != '\t')
        return std::nullopt;
    tab = digits;
    return id;
}

// Decodes an entry's text from the table's bytes once, whoever asks first; out of the way of
// reading a text decoded before, which all but the first ask for.
template <class Entry>
[[gnu::noinline]] void decodeEntry(const Entry& entry, const QByteArray& bytes, QMutex& guard)
{
    const QMutexLocker lock(&guard);
    if (std::atomic_ref<bool>(entry.decoded).load(std::memory_order_relaxed))
        return;
    // A backslash's byte is no part of another character's.
    const QByteArrayView text = QByteArrayView(bytes).sliced(entry.offset, entry.length);
    QString decoded = decode(text);
    entry.text = std::memchr(text.data(), '\\', std::size_t(text.size())) ? unescape(decoded)
                                                                          : std::move(decoded);
    std::atomic_ref<bool>(entry.decoded).store(true, std::memory_order_release);
}

StringTable loadResource(const QString& path)
{
    registerStringResources();
    // The table is parsed from the resource's bytes (stored uncompressed).
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    return StringTable::parse(resource.uncompressedData());
}

} // namespace

StringTable StringTable::parse(QByteArrayView bytes, int* malformedLines)
{
    StringTable table;
    auto owned = std::make_shared<Bytes>();
    owned->bytes = bytes.toByteArray();
    const QByteArrayView tsv(owned->bytes);
    table.m_bytes = std::move(owned);
    qsizetype lines = 1;
    for (const char *next = tsv.data(), *end = next + tsv.size(); next != end; ++next, ++lines) {
        next = static_cast<const char*>(std::memchr(next, '\n', std::size_t(end - next)));
        if (!next)
            break;
    }
    table.m_texts.reserve(lines);
    int malformed = 0;
    // The lines are cut from the bytes and each text is decoded alone, when asked for: a line
    // ends only at the byte of a line feed, which no other character's bytes hold, so each text
    // is what decoding the whole table would give. Decoding the whole table would drop a byte
    // order mark at its start.
    static constexpr QByteArrayView kMark("\xEF\xBB\xBF");
    const qsizetype size = tsv.size();
    for (qsizetype start = tsv.startsWith(kMark) ? kMark.size() : 0; start <= size;) {
        const void* feed = start < size
                               ? std::memchr(tsv.data() + start, '\n', std::size_t(size - start))
                               : nullptr;
        const qsizetype end = feed ? static_cast<const char*>(feed) - tsv.data() : size;
        QByteArrayView line = tsv.sliced(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        qsizetype tab = -1;
        std::optional<int> id = parseDigitsId(line, tab);
        QString general;
        if (!id) {
            general = decode(line);
            id = parseGeneralId(general, tab);
        }
        if (!id) {
            ++malformed;
            continue;
        }
        // The first definition of an id wins; a repeated id is a fault of the file.
        const qsizetype before = table.m_texts.size();
        Entry& entry = table.m_texts[*id];
        if (table.m_texts.size() == before) {
            ++malformed;
            continue;
        }
        if (!general.isNull()) {
            entry.text = unescape(QStringView(general).sliced(tab + 1));
            entry.decoded = true;
            continue;
        }
        entry.offset = line.data() - tsv.data() + tab + 1;
        entry.length = line.size() - tab - 1;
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
    if (!std::atomic_ref<bool>(found->decoded).load(std::memory_order_acquire))
        decodeEntry(*found, m_bytes->bytes, m_bytes->guard);
    return found->text;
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

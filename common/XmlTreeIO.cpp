#include "common/XmlTreeIO.h"

#include "common/CAoXMLError.h"
#include "platform/CodePage.h"
#include "platform/Utf8Zakladni.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

using Kind = CAoXMLNode::Kind;

#ifdef __SSE2__
// The eight characters from `from` packed to bytes at `out`, whatever they are, and how many of
// them from the first stand as they are in any value (as XmlNodeWriter's plainInAnyValue tells):
// the caller keeps that many bytes and reads the first other character itself. `out` must have
// room for eight bytes.
Q_ALWAYS_INLINE std::size_t plainStartOfEight(const char16_t* from, char* out)
{
    // A character above 0xFF packs to 0xFF, one from 0x8000 on to 0. Taken as signed, every
    // byte below the blank or from 0x80 on is below the blank and no plain character, whatever
    // it was packed from; a byte from the blank to 0x7F is the character's own.
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i bytes = _mm_packus_epi16(units, units);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes);
    const __m128i outside = _mm_cmplt_epi8(bytes, _mm_set1_epi8(' '));
    // The double quote and "&" are the only bytes that give "&" with the bit 4 set, "<" and ">"
    // the only ones that give ">" with the bit 2 set.
    const __m128i quoteOrAmpersand =
        _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(4)), _mm_set1_epi8('&'));
    const __m128i angle = _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(2)), _mm_set1_epi8('>'));
    const __m128i other = _mm_or_si128(outside, _mm_or_si128(quoteOrAmpersand, angle));
    return std::size_t(std::countr_zero(unsigned(_mm_movemask_epi8(other)) | 0x100U));
}
#endif

const QString kDeclarationTarget = QStringLiteral("xml");

QString declarationOf(const QXmlStreamReader& reader)
{
    QString data = QStringLiteral("version=\"%1\"").arg(reader.documentVersion());
    if (!reader.documentEncoding().isEmpty())
        data += QStringLiteral(" encoding=\"%1\"").arg(reader.documentEncoding());
    if (reader.isStandaloneDocument())
        data += QStringLiteral(" standalone=\"yes\"");
    return data;
}

CAoXMLNodePtr elementOf(const QXmlStreamReader& reader)
{
    CAoXMLNodePtr element = CAoXMLNode::create(Kind::Element, reader.qualifiedName().toString());
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element->setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
    return element;
}

QByteArray characterReference(char32_t codePoint)
{
    return "&#" + QByteArray::number(static_cast<quint32>(codePoint)) + ';';
}

bool isEightBit(const QString& encoding, platform::CodePage& page)
{
    const QString name = encoding.toLower();
    if (name == u"windows-1250" || name == u"cp1250") {
        page = platform::CodePage::Windows1250;
        return true;
    }
    if (name == u"ibm852" || name == u"cp852") {
        page = platform::CodePage::Oem852;
        return true;
    }
    return false;
}

bool isUtf8(const QString& encoding)
{
    const QString name = encoding.toLower();
    return name.isEmpty() || name == u"utf-8" || name == u"utf8";
}

// The bytes of single characters in a declared encoding other than UTF-8: the program's own
// tables for its 8-bit code pages, Qt's encoders for the others.
class CharacterEncoder
{
public:
    explicit CharacterEncoder(const QString& encoding)
        : m_eightBit(isEightBit(encoding, m_page)),
          m_name(m_eightBit ? QByteArray("UTF-8") : encoding.toLatin1())
    {
        if (!m_eightBit && !QStringEncoder(m_name.constData()).isValid())
            throw CAoXMLError(CAoXMLError::kFail,
                              QStringLiteral("The encoding %1 cannot be written").arg(encoding));
    }

    // The bytes of one character (a surrogate pair counts as one), or of a whole text in one
    // pass (not for the program's own tables, whose characters are looked up one by one);
    // none when the encoding lacks a character.
    std::optional<QByteArray> encode(QStringView character)
    {
        if (m_eightBit) {
            if (character.size() != 1)
                return std::nullopt;
            const auto byte = platform::encodeChar(character.front(), m_page);
            if (byte)
                return QByteArray(1, *byte);
            return unassignedByte(character.front());
        }
        // A fresh encoder each time: one that substituted a character before may substitute
        // again without reporting it.
        QStringEncoder encoder(m_name.constData(), QStringConverter::Flag::Stateless);
        QByteArray bytes = encoder.encode(character);
        return encoder.hasError() ? std::nullopt : std::optional<QByteArray>(std::move(bytes));
    }

    bool ownTable() const { return m_eightBit; }

private:
    // A byte that the code page leaves without a character is read as the control character
    // of the byte's own number (as the reader's decoder takes such a byte in a comment of an
    // authorities' code-list file); it is written back as that byte.
    std::optional<QByteArray> unassignedByte(QChar character) const
    {
        const char16_t u = character.unicode();
        if (u < 0x80 || u > 0x9F)
            return std::nullopt;
        const char byte = char(u);
        if (platform::decode(QByteArrayView(&byte, 1), m_page) !=
            QChar(QChar::ReplacementCharacter))
            return std::nullopt;
        return QByteArray(1, byte);
    }

    platform::CodePage m_page{};
    bool m_eightBit;
    QByteArray m_name;
};

// Calls `each` with every character of the text, a surrogate pair as one.
template <typename Each> void forEachCharacter(QStringView text, Each each)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        if (!each(text.sliced(i, length)))
            return;
        i += length - 1;
    }
}

// The text in the encoding; what the encoding lacks becomes a character reference.
QByteArray encodeAs(const QString& text, const QString& encoding)
{
    if (isUtf8(encoding))
        return text.toUtf8();
    CharacterEncoder encoder(encoding);
    if (!encoder.ownTable()) {
        if (auto whole = encoder.encode(text))
            return *whole;
    }
    QByteArray bytes;
    bytes.reserve(text.size());
    forEachCharacter(text, [&](QStringView character) {
        if (const auto encoded = encoder.encode(character))
            bytes += *encoded;
        else
            bytes += characterReference(QStringView(character).toUcs4().value(0));
        return true;
    });
    return bytes;
}

// The first character of the text that the encoding cannot hold as it stands; empty when it
// holds them all.
QString firstMissingCharacter(const QString& text, const QString& encoding)
{
    if (isUtf8(encoding))
        return {};
    CharacterEncoder encoder(encoding);
    QString missing;
    forEachCharacter(text, [&](QStringView character) {
        if (!encoder.encode(character))
            missing = character.toString();
        return missing.isEmpty();
    });
    return missing;
}

// The part an error names: `what`, its "%1" standing for `name`.
QString partOf(const char* what, const QString& name)
{
    const QString text = QString::fromUtf8(what);
    return text.contains(QLatin1String("%1")) ? text.arg(name) : text;
}

// Names and the content of comments, sections and instructions are written as they stand: a
// character reference means nothing there, so what the encoding lacks cannot be written. `what`
// names the part ("%1" takes `name`); the text is made only for the error.
void requireEncodable(const QString& text, const QString& encoding, const char* what,
                      const QString& name)
{
    const QString missing = firstMissingCharacter(text, encoding);
    if (!missing.isEmpty())
        throw CAoXMLError(CAoXMLError::kFail,
                          QStringLiteral("%1 cannot be written in %2: it holds \"%3\", which the "
                                         "encoding lacks")
                              .arg(partOf(what, name), encoding, missing));
}

// A text or an attribute value holds only characters that an XML document can hold: a
// character reference stands for one that the encoding lacks, but none can stand for a lone
// half of a surrogate pair, U+FFFE, U+FFFF or a control character other than tab and the line
// breaks (the writer would put "?" or a character no reader takes in their place).
void requireXmlCharacters(QStringView text, const char* what, const QString& name = {})
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        const char16_t u = c.unicode();
        const bool ridici = u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r';
        if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF || ridici)
            throw CAoXMLError(
                CAoXMLError::kFail,
                QStringLiteral("%1 cannot be written: it holds the character U+%2, "
                               "which an XML document cannot hold")
                    .arg(partOf(what, name),
                         QStringLiteral("%1").arg(u, 4, 16, QLatin1Char('0')).toUpper()));
    }
}

// An XML name of ASCII characters is checked without the character tables, with the same
// outcome; null when the name holds a character beyond ASCII.
std::optional<bool> isAsciiXmlName(QStringView name)
{
    const char16_t* p = name.utf16();
    const qsizetype n = name.size();
    if (n == 0)
        return false;
    bool valid = true;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c >= 0x80)
            return std::nullopt;
        const bool start =
            (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u':';
        valid = valid && (start || (i > 0 && ((c >= u'0' && c <= u'9') || c == u'.' || c == u'-')));
    }
    return valid;
}

} // namespace

void RequireXmlName(const QString& name)
{
    if (const std::optional<bool> ascii = isAsciiXmlName(name)) {
        if (*ascii)
            return;
        throw CAoXMLError(CAoXMLError::kInvalidArgument,
                          QStringLiteral("\"%1\" is not an XML name").arg(name));
    }
    const auto isStart = [](QChar c) { return c.isLetter() || c == u'_' || c == u':'; };
    const auto isPart = [&](QChar c) {
        return isStart(c) || c.isDigit() || c == u'.' || c == u'-' || c.isMark();
    };
    bool valid = !name.isEmpty() && isStart(name.front());
    for (qsizetype i = 1; valid && i < name.size(); ++i)
        valid = isPart(name[i]);
    if (!valid)
        throw CAoXMLError(CAoXMLError::kInvalidArgument,
                          QStringLiteral("\"%1\" is not an XML name").arg(name));
}

namespace {

// How the writer takes each ASCII character: as it stands, as an entity always, as an entity in
// an attribute value (the tab and the line breaks), or not at all (the other controls); the
// entities are those Qt's stream writer wrote.
enum class XmlAscii : quint8
{
    Plain,
    Entity,
    AttributeEntity,
    Refused
};

struct XmlAsciiCharacter
{
    XmlAscii how = XmlAscii::Plain;
    QLatin1StringView entity;
};

constexpr std::array<XmlAsciiCharacter, 128> xmlAsciiTable()
{
    std::array<XmlAsciiCharacter, 128> table{};
    for (int c = 0; c < 0x20; ++c)
        table[c].how = XmlAscii::Refused;
    const std::pair<char, const char*> entities[] = {
        {'<', "&lt;"},  {'>', "&gt;"},   {'&', "&amp;"}, {'"', "&quot;"},
        {'\t', "&#9;"}, {'\n', "&#10;"}, {'\r', "&#13;"}};
    for (const auto& [c, entity] : entities)
        table[c] = {c < 0x20 ? XmlAscii::AttributeEntity : XmlAscii::Entity,
                    QLatin1StringView(entity)};
    return table;
}

constexpr std::array<XmlAsciiCharacter, 128> kXmlAscii = xmlAsciiTable();

} // namespace

XmlNodeWriter::XmlNodeWriter(const QString& encoding)
    : m_encoding(encoding), m_utf8(isUtf8(encoding))
{
}

XmlNodeWriter::~XmlNodeWriter() = default;

char* XmlNodeWriter::grow(qsizetype bytes)
{
    // The buffer grows by doubling; what is written stays, nothing after it is copied. The
    // first room is small: the scratch writers that make the pieces of names, attributes and
    // elements once, a hundred for an export, write a few bytes each; a document that goes to
    // its file takes its room at once (Reserve).
    constexpr qsizetype kFirstRoom = 1 << 10;
    const qsizetype used = m_pos - m_begin;
    const qsizetype size = std::max({used + bytes, 2 * m_out.size(), kFirstRoom});
    m_out.resize(used);
    m_out.resize(size);
    m_begin = m_out.data();
    m_pos = m_begin + used;
    m_end = m_begin + size;
    return m_pos;
}

void XmlNodeWriter::putOther(char* out, const char* bytes, qsizetype size)
{
    if (size < 4) {
        for (qsizetype i = 0; i < size; ++i)
            out[i] = bytes[i];
    } else {
        std::memcpy(out, bytes, std::size_t(size));
    }
}

void XmlNodeWriter::putUtf8(QStringView text)
{
    // Written as they stand (comments, sections, instructions): the conversion of Qt's writer.
    put(text.toUtf8());
}

void XmlNodeWriter::refuseText(QStringView text, const char* what, const QString& name,
                               qsizetype undo)
{
    m_pos -= undo;
    requireXmlCharacters(text, what, name);
}

XmlNodeWriter::Escaped XmlNodeWriter::escapeCommon(const char16_t* from, const char16_t* end,
                                                   char* out)
{
    // The same bytes as escapeRest gives for these characters; it takes the others.
    for (; from != end; ++from) {
        const char16_t u = *from;
        if (u < 0x80) {
            if (!plainInAnyValue(u))
                break;
            *out++ = char(u);
        } else if (u < 0x800 || ((u < 0xD800 || u >= 0xE000) && u < 0xFFFE)) {
            out = platform::Utf8ZakladniZapsat(u, out);
        } else {
            break;
        }
    }
    return {from, out};
}

char* XmlNodeWriter::escapeRest(QStringView text, qsizetype from, char* out, bool attribute,
                                const char* what, const QString& name, qsizetype undo)
{
    // Escaped as Qt's stream writer escaped it (the program's files were written by it once,
    // and their bytes stay): "<", ">", "&" and the double quote always, in an attribute value
    // also the tab and the line breaks; then UTF-8 in the same pass. A character no XML
    // document can hold is refused (see requireXmlCharacters): nothing of the text is written,
    // and the `undo` bytes before it are taken back.
    const char16_t* const p = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = from; i < n; ++i) {
        const char16_t u = p[i];
        // Letters and every other ASCII character after ">" stand as they are.
        if (u > u'>' && u < 0x80) {
            *out++ = char(u);
            continue;
        }
        if (u < 0x80) {
            const XmlAsciiCharacter& how = kXmlAscii[u];
            if (how.how == XmlAscii::Plain ||
                (how.how == XmlAscii::AttributeEntity && !attribute)) {
                *out++ = char(u);
                continue;
            }
            if (how.how == XmlAscii::Refused)
                refuseText(text, what, name, undo);
            std::memcpy(out, how.entity.data(), std::size_t(how.entity.size()));
            out += how.entity.size();
        } else if (u < 0x800) {
            out = platform::Utf8ZakladniZapsat(u, out);
        } else if (u >= 0xD800 && u < 0xE000) {
            if (!QChar::isHighSurrogate(u) || i + 1 == n || !QChar::isLowSurrogate(p[i + 1]))
                refuseText(text, what, name, undo);
            const char32_t c = QChar::surrogateToUcs4(u, p[++i]);
            *out++ = char(0xF0 | (c >> 18));
            *out++ = char(0x80 | ((c >> 12) & 0x3F));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        } else {
            if (u >= 0xFFFE)
                refuseText(text, what, name, undo);
            out = platform::Utf8ZakladniZapsat(u, out);
        }
    }
    // Only a text written whole counts: a refused one raised before this.
    return out;
}

void XmlNodeWriter::requireName(const QString& text, const char* what, const QString& name) const
{
    if (!m_utf8)
        requireEncodable(text, m_encoding, what, name);
}

void XmlNodeWriter::finishStartTag()
{
    if (m_startTagOpen) {
        put('>');
        m_startTagOpen = false;
    }
}

void XmlNodeWriter::requireStartTag(const QString& name) const
{
    if (!m_startTagOpen)
        throw CAoXMLError(
            CAoXMLError::kFail,
            QStringLiteral("The attribute %1 comes after the content of its element").arg(name));
}

void XmlNodeWriter::WriteElementStart(const QString& name,
                                      const std::vector<CAoXMLNode::Attribute>& attributes)
{
    requireName(name, "The element name \"%1\"", name);
    finishStartTag();
    const QByteArray utf8 = name.toUtf8();
    put('<');
    put(utf8);
    m_ownEndTags.push_back("\n</" + utf8 + '>');
    pushOpen({m_ownEndTags.back().constData() + 1, m_ownEndTags.back().size() - 1, true});
    m_startTagOpen = true;
    for (const CAoXMLNode::Attribute& attribute : attributes) {
        requireName(attribute.name, "The attribute name \"%1\"", attribute.name);
        const QByteArray attributeName = attribute.name.toUtf8();
        put(' ');
        put(attributeName);
        put(QLatin1StringView("=\""));
        appendEscaped(attribute.value, true, "The attribute \"%1\"", attribute.name,
                      attributeName.size() + 3);
        put('"');
    }
}

XmlNodeWriter::Name::Name(const QString& text)
    : m_text(text), m_start('<' + text.toUtf8()), m_lineStart(m_start + ">\n"),
      m_attribute(' ' + text.toUtf8() + "=\""), m_lineEnd("\n</" + text.toUtf8() + '>')
{
}

XmlNodeWriter::Name XmlNodeWriter::MakeName(const QString& name) const
{
    RequireXmlName(name);
    requireName(name, "The name \"%1\"", name);
    return Name(name);
}

XmlNodeWriter::Attribute XmlNodeWriter::MakeAttribute(const Name& name, QStringView value) const
{
    // Escaped and checked as WriteAttribute does it, by a writer of its own: the markup is
    // UTF-8 in every writer until its bytes are taken.
    XmlNodeWriter vzor{QString()};
    vzor.put(name.m_attribute);
    vzor.appendEscaped(value, true, "The attribute \"%1\"", name.m_text);
    vzor.put('"');
    Attribute attribute;
    attribute.m_name = name.m_text;
    attribute.m_bytes = QByteArray(vzor.m_begin, vzor.m_pos - vzor.m_begin);
    return attribute;
}

XmlNodeWriter::Element XmlNodeWriter::MakeElement(const Name& name,
                                                  std::initializer_list<const Attribute*> fixed,
                                                  const Name& attribute, QStringView text) const
{
    // Written by the steps the element stands for, by a writer of its own, as MakeAttribute
    // writes an attribute.
    XmlNodeWriter vzor{QString()};
    vzor.WriteElementStart(name);
    for (const Attribute* pevny : fixed)
        vzor.WriteAttribute(*pevny);
    vzor.put(attribute.m_attribute);
    Element element;
    element.m_attribute = attribute.m_text;
    element.m_beforeValue = QByteArray(vzor.m_begin, vzor.m_pos - vzor.m_begin);
    vzor.m_pos = vzor.m_begin;
    vzor.put('"');
    vzor.WriteText(text);
    vzor.WriteEnd();
    element.m_afterValue = QByteArray(vzor.m_begin, vzor.m_pos - vzor.m_begin);
    return element;
}

XmlNodeWriter::Start XmlNodeWriter::MakeStart(const Name& name, const Name& number,
                                              const std::function<void(XmlNodeWriter&)>& rest) const
{
    // Written by the steps the start stands for, by a writer of its own, as MakeElement
    // writes an element.
    XmlNodeWriter vzor{QString()};
    vzor.WriteElementStart(name);
    vzor.put(number.m_attribute);
    Start start;
    start.m_beforeNumber = QByteArray(vzor.m_begin, vzor.m_pos - vzor.m_begin);
    vzor.m_pos = vzor.m_begin;
    vzor.put('"');
    rest(vzor);
    start.m_afterNumber = QByteArray(vzor.m_begin, vzor.m_pos - vzor.m_begin);
    for (std::size_t i = 0; i < vzor.m_depth; ++i) {
        const OpenElement& open = vzor.m_open[i];
        // The end tag of a name given as a text is the scratch writer's, gone with it.
        if (open.own)
            throw CAoXMLError(
                CAoXMLError::kFail,
                QStringLiteral("An element made once begins %1 by a text name").arg(name.m_text));
        start.m_endTags.emplace_back(open.endTag, open.size);
    }
    start.m_startTagOpen = vzor.m_startTagOpen;
    return start;
}

XmlNodeWriter::Form XmlNodeWriter::MakeForm(const Start& start,
                                            std::span<const Element* const> elements,
                                            const std::function<void(XmlNodeWriter&)>& end) const
{
    // Written by the steps the form stands for, by a writer of its own, as MakeStart writes a
    // start: the start's bytes after its number and its open elements, then each element as
    // WriteElement writes it, cut at its value.
    XmlNodeWriter vzor{QString()};
    Form form;
    const auto add = [&form](QByteArrayView piece) {
        form.m_pieces.push_back({form.m_bytes.size(), piece.size()});
        form.m_size += piece.size();
        form.m_bytes.append(piece);
        const qsizetype words = std::max((piece.size() + kWord - 1) / kWord * kWord, kPieceCopy);
        form.m_bytes.append(words - piece.size(), '\0');
    };
    add(start.m_beforeNumber);
    vzor.put(start.m_afterNumber);
    for (const QByteArrayView endTag : start.m_endTags)
        vzor.pushOpen({endTag.data(), endTag.size(), false});
    vzor.m_startTagOpen = start.m_startTagOpen;
    const auto cut = [&vzor, &add] {
        add(QByteArrayView(vzor.m_begin, vzor.m_pos - vzor.m_begin));
        vzor.m_pos = vzor.m_begin;
    };
    for (const Element* element : elements) {
        vzor.finishStartTag();
        vzor.put(element->m_beforeValue);
        cut();
        form.m_attributes.push_back(element->m_attribute);
        vzor.put(element->m_afterValue);
    }
    end(vzor);
    if (vzor.m_depth != 0)
        throw CAoXMLError(CAoXMLError::kFail,
                          QStringLiteral("An element made once as a whole is left open"));
    cut();
    return form;
}

template <bool kSwapped, bool kLongStarts>
Q_ALWAYS_INLINE bool XmlNodeWriter::writeFormOfParts(const Form& form, qint64 number,
                                                     const char16_t*& from, const char16_t* end,
                                                     unsigned tabsAsBlanks)
{
    // The parent's start tag ends here, as WriteForm ends it; a form left to WriteForm then
    // finds it ended.
    if (m_startTagOpen) {
        put('>');
        m_startTagOpen = false;
    }
    // The room of the whole form at once, as WriteForm takes it: a character written here is
    // at most three bytes. m_pos stays at the form's start until its end.
    char* const start = room(form.m_size + kMostNumberBytes + kPieceCopy + 3 * (end - from));
    const char* const bytes = form.m_bytes.constData();
    const Form::Piece* piece = form.m_pieces.data();
    char* out = putWords(start, bytes + piece->offset, piece->size);
    out = putDigits(out, number);
    const char16_t* p = from;
    // Swapped, part 0 is read second by a cursor of its own, and the others from part 1 on.
    const char16_t* part0 = p;
    if constexpr (kSwapped) {
        while (p != end && *p != u'\n')
            ++p;
        if (p != end)
            ++p;
    }
    for (std::size_t i = form.m_attributes.size(); i != 0; --i, tabsAsBlanks >>= 1) {
        ++piece;
        out = putWords(out, bytes + piece->offset, piece->size);
        char* const value = out;
        // The value's cursor in a register of its own, put back after the value.
        const bool ofPart0 = kSwapped && i + 1 == form.m_attributes.size();
        const char16_t* q = ofPart0 ? part0 : p;
#ifdef __SSE2__
        // The value's plain start eight at a time while eight are left: a character written
        // here takes at least one byte of the three it has room for, so the eight packed bytes
        // fit. The character that ends it and the rest go by one at a time.
        while (kLongStarts && end - q >= 8) {
            const std::size_t plain = plainStartOfEight(q, out);
            q += plain;
            out += plain;
            if (plain != 8)
                break;
        }
#endif
        while (q != end) {
            const char16_t u = *q++;
            if (plainInAnyValue(u)) {
                *out++ = char(u);
            } else if (u == u'\n') {
                break;
            } else if (u == u'\t' && (tabsAsBlanks & 1) != 0) {
                *out++ = ' ';
            } else if (u >= 0x80 && (u < 0xD800 || (u >= 0xE000 && u < 0xFFFE))) {
                out = platform::Utf8ZakladniZapsat(u, out);
            } else {
                return false;
            }
        }
        // The blanks on the right are the value's only white space written here: no byte of
        // a character beyond ASCII is a blank.
        while (out != value && out[-1] == ' ')
            --out;
        (ofPart0 ? part0 : p) = q;
    }
    ++piece;
    m_pos = putWords(out, bytes + piece->offset, piece->size);
    from = p;
    return true;
}

qsizetype XmlNodeWriter::WriteFormOfParts(const Form& form, qint64 number, QStringView text,
                                          unsigned tabsAsBlanks)
{
    const char16_t* dal = text.utf16();
    if (!writeFormOfParts<false, false>(form, number, dal, dal + text.size(), tabsAsBlanks))
        return -1;
    return dal - text.utf16();
}

bool XmlNodeWriter::WriteFormOfPartsSwapped(const Form& form, qint64 number, QStringView text)
{
    const char16_t* dal = text.utf16();
    return writeFormOfParts<true, false>(form, number, dal, dal + text.size(), 0);
}

int XmlNodeWriter::WriteFormsOfParts(const Form& first, const Form& second, qint64 number,
                                     QStringView text)
{
    const char16_t* dal = text.utf16();
    const char16_t* const end = dal + text.size();
    if (!writeFormOfParts<false, true>(first, number, dal, end, 0))
        return 0;
    return writeFormOfParts<false, true>(second, number, dal, end, 0) ? 2 : 1;
}

XmlNodeWriter::Steps
XmlNodeWriter::MakeSteps(std::span<const Name* const> open,
                         const std::function<void(XmlNodeWriter&)>& steps) const
{
    // Written by the steps, by a writer of its own, as MakeStart writes a start. The open
    // elements are held by copies of their end tags, so that an element begun again of the
    // same name is told from one left open, and beneath an element of its own, which the
    // steps must not end.
    static const char kBeneath[] = "\n</>";
    XmlNodeWriter vzor{QString()};
    vzor.pushOpen({kBeneath + 1, 3, false});
    std::vector<QByteArray> copies;
    copies.reserve(open.size());
    for (const Name* name : open) {
        copies.push_back(QByteArray(name->m_lineEnd.constData(), name->m_lineEnd.size()));
        vzor.pushOpen({copies.back().constData() + 1, copies.back().size() - 1, false});
    }
    steps(vzor);
    if (vzor.m_depth == 0 || vzor.m_open[0].endTag != kBeneath + 1)
        throw CAoXMLError(CAoXMLError::kFail,
                          QStringLiteral("Steps made once end more elements than are open"));
    Steps result;
    result.m_size = vzor.m_pos - vzor.m_begin;
    result.m_bytes = QByteArray(vzor.m_begin, result.m_size);
    result.m_bytes.append(
        std::max((result.m_size + kWord - 1) / kWord * kWord, kPieceCopy) - result.m_size, '\0');
    for (std::size_t i = open.size(); i-- > 0;)
        result.m_ended.push_back(open[i]->m_lineEnd.constData() + 1);
    for (std::size_t i = 1; i < vzor.m_depth; ++i) {
        const OpenElement& element = vzor.m_open[i];
        const bool left = std::any_of(copies.begin(), copies.end(), [&](const QByteArray& c) {
            return element.endTag == c.constData() + 1;
        });
        if (left || element.own)
            throw CAoXMLError(CAoXMLError::kFail,
                              QStringLiteral("Steps made once leave an element open that they "
                                             "do not begin by a name"));
        result.m_begun.push_back(element);
    }
    result.m_begunCount = result.m_begun.size();
    result.m_begun.resize(std::max(result.m_begunCount, kBegunCopy), {kBeneath + 1, 3, false});
    result.m_startTagOpen = vzor.m_startTagOpen;
    return result;
}

void XmlNodeWriter::growOpen(std::size_t depth)
{
    m_open.resize(2 * depth + 16);
    m_openRoom = m_open.size();
}

void XmlNodeWriter::refuseSteps()
{
    throw CAoXMLError(CAoXMLError::kFail,
                      QStringLiteral("Steps made once are written where other elements are open"));
}

void XmlNodeWriter::refuseValueCount(const Form& form, std::size_t given)
{
    throw CAoXMLError(CAoXMLError::kInvalidArgument,
                      QStringLiteral("An element made once takes %1 values, not %2")
                          .arg(form.m_attributes.size())
                          .arg(given));
}

bool XmlNodeWriter::WriteStart(const CAoXMLNode& node)
{
    switch (node.kind()) {
    case Kind::Element:
        WriteElementStart(node.name(), node.attributes());
        return true;
    case Kind::Text:
        WriteText(node.data());
        return false;
    case Kind::CData: {
        requireName(node.data(), "A CDATA section");
        finishStartTag();
        QString data = node.data();
        data.replace(QLatin1StringView("]]>"), QLatin1StringView("]]]]><![CDATA[>"));
        put(QLatin1StringView("<![CDATA["));
        putUtf8(data);
        put(QLatin1StringView("]]>"));
        return false;
    }
    case Kind::Comment: {
        // A character the reader could not read came as U+FFFD; where the encoding has no
        // byte for it, the comment says "?" in its place, as a text does, instead of being
        // refused: it was never a character of the file.
        QString data = node.data();
        if (!m_utf8 && data.contains(QChar(QChar::ReplacementCharacter)) &&
            !firstMissingCharacter(QString(QChar(QChar::ReplacementCharacter)), m_encoding)
                 .isEmpty())
            data.replace(QChar(QChar::ReplacementCharacter), QLatin1Char('?'));
        requireName(data, "A comment");
        finishStartTag();
        put(QLatin1StringView("<!--"));
        putUtf8(data);
        put(QLatin1StringView("-->"));
        return false;
    }
    case Kind::ProcessingInstruction: {
        requireName(node.name() + u' ' + node.data(), "The processing instruction \"%1\"",
                    node.name());
        finishStartTag();
        put(QLatin1StringView("<?"));
        putUtf8(node.name());
        const QString data = node.data();
        if (!data.isNull()) {
            put(' ');
            putUtf8(data);
        }
        put(QLatin1StringView("?>"));
        if (node.name() == kDeclarationTarget)
            put('\n');
        return false;
    }
    case Kind::Document:
        return false;
    }
    return false;
}

QByteArray XmlNodeWriter::TakeBytes()
{
    // The markup is held as UTF-8; every piece ends with a whole call, so no character is
    // split between two pieces.
    const qsizetype used = m_pos - m_begin;
    if (m_utf8) {
        m_out.resize(used);
        QByteArray bytes = std::move(m_out);
        m_out = QByteArray();
        m_begin = m_pos = m_end = nullptr;
        return bytes;
    }
    // Another encoding: the text of the piece encoded, the buffer kept for the next piece.
    QByteArray bytes = encodeAs(QString::fromUtf8(m_begin, used), m_encoding);
    m_pos = m_begin;
    return bytes;
}

QByteArrayView XmlNodeWriter::TakePiece()
{
    const qsizetype used = m_pos - m_begin;
    m_pos = m_begin;
    if (m_utf8)
        return QByteArrayView(m_begin, used);
    m_piece = encodeAs(QString::fromUtf8(m_begin, used), m_encoding);
    return m_piece;
}

namespace {

// The whole tree in document order, with a stack of its own: the depth of nesting is not
// limited by the call stack.
void writeTree(XmlNodeWriter& writer, const CAoXMLNode& top)
{
    struct Open
    {
        const CAoXMLNode* node;
        std::size_t next;
    };
    std::vector<Open> open;
    if (top.kind() == Kind::Document || writer.WriteStart(top))
        open.push_back({&top, 0});
    while (!open.empty()) {
        const CAoXMLNode* node = open.back().node;
        const std::size_t next = open.back().next++;
        if (next == node->children().size()) {
            if (node->kind() == Kind::Element)
                writer.WriteEnd();
            open.pop_back();
            continue;
        }
        const CAoXMLNode& child = *node->children()[next];
        if (writer.WriteStart(child))
            open.push_back({&child, 0});
    }
}

} // namespace

QString DeclaredEncoding(const QString& declarationData)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"re(\bencoding\s*=\s*(?:"([^"]*)"|'([^']*)'))re"));
    const QRegularExpressionMatch match = pattern.match(declarationData);
    if (!match.hasMatch())
        return {};
    return match.captured(1).isNull() ? match.captured(2) : match.captured(1);
}

CAoXMLNodePtr ReadXmlTree(QIODevice& input, QString* error)
{
    QXmlStreamReader reader(&input);
    reader.setNamespaceProcessing(false);
    const CAoXMLNodePtr document = CAoXMLNode::create(Kind::Document);
    std::vector<CAoXMLNodePtr> open{document};
    try {
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartDocument:
                if (!reader.documentVersion().isEmpty())
                    document->appendChild(CAoXMLNode::create(
                        Kind::ProcessingInstruction, kDeclarationTarget, declarationOf(reader)));
                break;
            case QXmlStreamReader::StartElement: {
                CAoXMLNodePtr element = elementOf(reader);
                open.back()->appendChild(element);
                open.push_back(element);
                break;
            }
            case QXmlStreamReader::EndElement:
                open.pop_back();
                break;
            case QXmlStreamReader::Characters:
                if (reader.isCDATA())
                    open.back()->appendChild(
                        CAoXMLNode::create(Kind::CData, {}, reader.text().toString()));
                else if (!reader.isWhitespace())
                    open.back()->appendChild(
                        CAoXMLNode::create(Kind::Text, {}, reader.text().toString()));
                break;
            case QXmlStreamReader::Comment:
                open.back()->appendChild(
                    CAoXMLNode::create(Kind::Comment, {}, reader.text().toString()));
                break;
            case QXmlStreamReader::ProcessingInstruction:
                open.back()->appendChild(CAoXMLNode::create(
                    Kind::ProcessingInstruction, reader.processingInstructionTarget().toString(),
                    reader.processingInstructionData().toString()));
                break;
            default: // DTD and entity references: never resolved from outside
                break;
            }
        }
    } catch (const CAoXMLError& refused) {
        if (error)
            *error = refused.text();
        return {};
    }
    if (reader.hasError() || !document->documentElement()) {
        if (error)
            *error = reader.hasError() ? reader.errorString()
                                       : QStringLiteral("The document has no root element");
        return {};
    }
    return document;
}

QByteArray WriteXmlTree(const CAoXMLNode& document)
{
    QString encoding;
    for (const CAoXMLNodePtr& child : document.children()) {
        if (child->kind() == Kind::ProcessingInstruction && child->name() == kDeclarationTarget)
            encoding = DeclaredEncoding(child->data());
    }
    XmlNodeWriter writer(encoding);
    writeTree(writer, document);
    // Every character the encoding lacks is now in a text or an attribute value.
    return writer.TakeBytes();
}

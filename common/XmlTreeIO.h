#pragma once

#include "common/CAoXMLNode.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

class QIODevice;

// Parses a whole XML document into the ordered tree. Element and attribute names are kept as
// written (namespace declarations stay ordinary attributes), white-space-only text between
// elements is dropped, external entities are not fetched. Empty with `error` set when the input
// is not a well-formed document with one root element.
CAoXMLNodePtr ReadXmlTree(QIODevice& input, QString* error = nullptr);

// The document as the bytes of a file: nodes in their order, attributes in the order they were
// set, a line feed after the XML declaration and nowhere else. The text is encoded as the
// declaration names (UTF-8 when it names none); a character that the encoding lacks becomes a
// character reference. Raises CAoXMLError for an encoding that cannot be written.
QByteArray WriteXmlTree(const CAoXMLNode& document);

// The encoding named by an XML declaration's data (`version="1.0" encoding="utf-8"`), or empty.
QString DeclaredEncoding(const QString& declarationData);

// An XML name: a letter, "_" or ":" first, then letters, digits, marks, ".", "-", "_" or ":";
// CAoXMLError for any other.
void RequireXmlName(const QString& name);

// The text without the C library's white space (blank, tab, line feed, vertical tab, form feed,
// carriage return) on the left, on the right or on both sides. Defined here: an export trims
// every attribute it writes, and the call would cost more than the trim.
inline QStringView TrimmedXmlValue(QStringView text, bool trimLeft, bool trimRight)
{
    const auto isSpace = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    qsizetype begin = 0;
    qsizetype end = text.size();
    if (trimRight) {
        while (end > 0 && isSpace(text[end - 1]))
            --end;
    }
    if (trimLeft) {
        while (begin < end && isSpace(text[begin]))
            ++begin;
    }
    return text.sliced(begin, end - begin);
}

// Writes nodes one after another in document order, giving the bytes WriteXmlTree gives for the
// tree of the same nodes: the same checks (raising CAoXMLError), the same escaping, the same
// encoding.
class XmlNodeWriter
{
private:
    // The end tag of an element begun and not ended; the start tag of the last one may still
    // wait for its ">" (an element that gets no content is written "<a/>"). The end tag of a
    // name given as a text is held in m_ownEndTags, that of a Name by the Name; each of them
    // has a line feed before it, which WriteLineEnd writes with it.
    struct OpenElement
    {
        const char* endTag;
        qsizetype size;
        bool own;
    };

public:
    // An element or attribute name checked once, as an XML name and for the writer's encoding,
    // for the many elements a document writes straight, without nodes.
    class Name
    {
    public:
        const QString& text() const { return m_text; }

    private:
        friend class XmlNodeWriter;
        explicit Name(const QString& text);
        QString m_text;
        // "<name", "<name>\n", " name=\"" and "\n</name>" in UTF-8, written whole; the end tag is
        // the last without its line feed.
        QByteArray m_start;
        QByteArray m_lineStart;
        QByteArray m_attribute;
        QByteArray m_lineEnd;
    };

    // An attribute that many elements carry alike, its name and value checked and escaped
    // once.
    class Attribute
    {
    private:
        friend class XmlNodeWriter;
        QString m_name;
        // ` name="value"` in UTF-8.
        QByteArray m_bytes;
    };

    // An element written many times alike but for the value of one attribute: its start
    // tag up to that value and the rest after it (the start tag's end, a text, the end tag),
    // each made once from the steps it stands for.
    class Element
    {
    private:
        friend class XmlNodeWriter;
        QString m_attribute;
        // `<name a="v" attribute="` and `">text</name>` in UTF-8.
        QByteArray m_beforeValue;
        QByteArray m_afterValue;
    };

    // The start of an element written many times alike but for the value of one whole-number
    // attribute, with what follows up to its first content of its own (its other attributes,
    // texts, elements begun inside it): the bytes before the number and after it, made once
    // from the steps they stand for, and the elements they leave open.
    class Start
    {
    private:
        friend class XmlNodeWriter;
        // `<name number="` and `" a="v">text<inner>...` in UTF-8.
        QByteArray m_beforeNumber;
        QByteArray m_afterNumber;
        // The end tags of the elements left open, outermost first (held by their names).
        std::vector<QByteArrayView> m_endTags;
        bool m_startTagOpen = false;
    };

    // Steps written many times alike where the same elements of Names are open, their start
    // tags ended: the ends of the innermost of them, then elements begun (of Names alone) and
    // texts, as the bytes made once from the steps they stand for, the end tags of the
    // elements they end, checked where they are written, and those of the elements they leave
    // open.
    class Steps
    {
    private:
        friend class XmlNodeWriter;
        // The bytes, padded as a Form's piece to be copied in whole words, and their size.
        QByteArray m_bytes;
        qsizetype m_size = 0;
        // The end tags of the elements ended, innermost first.
        std::vector<const char*> m_ended;
        // The elements begun and left open, outermost first, and their number: the list holds
        // at least kBegunCopy entries, the ones past that number padding, so that the first
        // ones are copied without a look at the number.
        std::vector<OpenElement> m_begun;
        std::size_t m_begunCount = 0;
        bool m_startTagOpen = false;
    };

    // An element written many times alike, whole, but for the number of its Start and the
    // values of the Elements inside it: the bytes between the number and the values and after
    // the last one, made once from the steps they stand for.
    class Form
    {
    private:
        friend class XmlNodeWriter;
        struct Piece
        {
            qsizetype offset;
            qsizetype size;
        };
        // The Start's bytes before the number, then those before each value, then the rest:
        // each from a word boundary of m_bytes, padded to the next one and to at least two
        // words, so that a piece is copied in whole words.
        QByteArray m_bytes;
        std::vector<Piece> m_pieces;
        // The sum of the pieces' sizes.
        qsizetype m_size = 0;
        // The attribute of each value, named when one is refused.
        std::vector<QString> m_attributes;
    };

    explicit XmlNodeWriter(const QString& encoding);
    ~XmlNodeWriter();
    XmlNodeWriter(const XmlNodeWriter&) = delete;
    XmlNodeWriter& operator=(const XmlNodeWriter&) = delete;

    // An element's start tag with its attributes, or a whole node of another kind; true for an
    // element, whose content and WriteEnd follow.
    bool WriteStart(const CAoXMLNode& node);
    void WriteElementStart(const QString& name,
                           const std::vector<CAoXMLNode::Attribute>& attributes);
    void WriteText(QStringView text);
    // Ends the innermost element begun.
    void WriteEnd();
    // The same bytes as WriteText of a line feed and WriteEnd: the innermost element's end tag
    // on a line of its own.
    void WriteLineEnd();

    // Writing straight: the start tag of an element of a checked name, then its attributes in
    // their order (refused once the element has content), then its content and WriteEnd. The
    // values are escaped and checked as a node's are. A name outlives the elements begun with
    // it.
    Name MakeName(const QString& name) const;
    void WriteElementStart(const Name& name);
    // The same bytes and open element as WriteElementStart of the name and WriteText of a line
    // feed: an element of no attributes whose content begins on a line of its own.
    void WriteLineStart(const Name& name);
    void WriteAttribute(const Name& name, QStringView value);
    void WriteAttribute(const Name& name, qint64 number);
    Attribute MakeAttribute(const Name& name, QStringView value) const;
    void WriteAttribute(const Attribute& attribute);
    // The element `name` with the `fixed` attributes, then `attribute` with the value each
    // WriteElement gives, then the content `text`, ended.
    Element MakeElement(const Name& name, std::initializer_list<const Attribute*> fixed,
                        const Name& attribute, QStringView text) const;
    // The same bytes as WriteElementStart, WriteAttribute of the fixed attributes and of
    // `value`, WriteText and WriteEnd; a refused value writes nothing of the element.
    void WriteElement(const Element& element, QStringView value);
    // The element `name` with `number` first, then what `rest` writes of it by the straight
    // steps (names alone, no element of a name given as a text); every text and value is
    // checked here, none when it is written.
    Start MakeStart(const Name& name, const Name& number,
                    const std::function<void(XmlNodeWriter&)>& rest) const;
    // The same bytes and open elements as WriteElementStart, WriteAttribute of the number and
    // the steps of `rest`.
    void WriteElementStart(const Start& start, qint64 number);
    // The element of `start`, then each of `elements` with a value of its own, then what `end`
    // writes by the straight steps, which ends every element the start left open.
    Form MakeForm(const Start& start, std::span<const Element* const> elements,
                  const std::function<void(XmlNodeWriter&)>& end) const;
    // The same bytes as WriteElementStart of the start with `number`, WriteElement of each
    // element with its value and the steps of `end`; one value for each element. A refused
    // value takes back every byte of the form written before it.
    void WriteForm(const Form& form, qint64 number, std::initializer_list<QStringView> values);
    // The same bytes as WriteForm with the form's values taken in turn from `text`: its parts
    // between line feeds, each without the C white space on its right (TrimmedXmlValue), those
    // past the text's end empty; in the values whose bit is set in `tabsAsBlanks` (the first
    // value the lowest) a tab stands for a blank. Returns how many units of the text the values
    // took, the last one's line feed with them. Only values of characters written alike in any
    // value are written here: at any other (an entity, a control, a tab kept, a surrogate)
    // nothing of the form is written and it returns -1, so that the caller writes it by
    // WriteForm, which escapes, checks and refuses.
    qsizetype WriteFormOfParts(const Form& form, qint64 number, QStringView text,
                               unsigned tabsAsBlanks);
    // The same for two forms of two values, the first of parts 0 and 1, the second of parts
    // 2 and 3 (no tab taken as a blank): how many of them, from the first, were written.
    int WriteFormsOfParts(const Form& first, const Form& second, qint64 number, QStringView text);
    // The same as WriteFormOfParts (no tab taken as a blank) with the first two parts in each
    // other's places: the first value is part 1, the second part 0, then parts 2 and 3. True
    // when it wrote the form, false (nothing written) where WriteFormOfParts returns -1.
    bool WriteFormOfPartsSwapped(const Form& form, qint64 number, QStringView text);
    // The bytes of what `steps` writes by the straight steps where the elements of `open`
    // (outermost first, begun by those Names) are open, their start tags ended: the steps end
    // each of them and begin elements by Names alone. CAoXMLError for steps that end more or
    // fewer.
    Steps MakeSteps(std::span<const Name* const> open,
                    const std::function<void(XmlNodeWriter&)>& steps) const;
    // The same bytes and open elements as the steps of `steps`; CAoXMLError where the
    // elements it ends are not the innermost open ones or a start tag waits for its ">".
    void WriteSteps(const Steps& steps);
    // The elements begun and not ended.
    std::size_t Depth() const { return m_depth; }
    // The bytes written since the last call, encoded, and how many bytes of UTF-8 wait for it.
    QByteArray TakeBytes();
    // The same for a document that goes to its file as it grows: the writer keeps its room for
    // what follows, and the bytes given stay valid until it writes again.
    QByteArrayView TakePiece();
    qsizetype WaitingSize() const { return m_pos - m_begin; }
    // Room for `bytes` more at once: the bytes of a document known to wait that long are not
    // copied again each time the room doubles.
    void Reserve(qsizetype bytes) { room(bytes); }
    // Whether the bytes are written as they wait (UTF-8), with no encoding step in TakeBytes.
    bool WritesUtf8() const { return m_utf8; }

private:
    // `what` names the part, "%1" standing for `name`.
    void requireName(const QString& text, const char* what, const QString& name = {}) const;

    void finishStartTag();
    // The start tag's ">" not written yet; else CAoXMLError naming the attribute `name`.
    void requireStartTag(const QString& name) const;

    // A text or attribute value escaped and checked (CAoXMLError naming `what`); a refused one
    // also takes back the `undo` bytes written before it (an attribute's name).
    void appendEscaped(QStringView text, bool attribute, const char* what, const QString& name = {},
                       qsizetype undo = 0);
    // The same into room taken before, at `out` (m_pos stays; a refusal takes `undo` bytes back
    // from it): the end of the bytes written. Its leading characters that stand as they are in
    // any value are copied here; from the first other one, the characters written alike in any
    // value by escapeCommon, and the rest, from the first character it leaves, by escapeRest,
    // `out` at `from`.
    char* escapeInto(char* out, QStringView text, bool attribute, const char* what,
                     const QString& name, qsizetype undo);
    // The characters from `from` up to `end` that are written alike in a text and in an
    // attribute value and never refused, into `out`: ASCII that stands as it is, and the
    // characters beyond it (but for the surrogates, U+FFFE and U+FFFF) in two or three bytes of
    // UTF-8. Where it stopped (`end` at the end of the text) and the end of the bytes written.
    // Its few arguments, and no register of the caller's it has to keep, make it a cheap call
    // for the most frequent rest of a value: its letters beyond ASCII.
    struct Escaped
    {
        const char16_t* stop;
        char* out;
    };
    static Escaped escapeCommon(const char16_t* from, const char16_t* end, char* out);
    char* escapeRest(QStringView text, qsizetype from, char* out, bool attribute, const char* what,
                     const QString& name, qsizetype undo);
    // The most bytes one code unit of a text becomes: "&quot;".
    static constexpr qsizetype kMostBytesPerUnit = 6;
    // Whether an ASCII character stands as it is in a text and in an attribute value alike:
    // every one from the blank on but the double quote, "&", "<" and ">".
    static bool plainInAnyValue(char16_t u);
    void refuseText(QStringView text, const char* what, const QString& name, qsizetype undo);
    [[noreturn]] static void refuseValueCount(const Form& form, std::size_t given);
    [[noreturn]] static void refuseSteps();
    // WriteFormOfParts of the text from `from` to `end`, `from` then where it goes on; false
    // for a form it leaves. `kSwapped`: the first two parts in each other's places.
    // `kLongStarts`: each value's plain start taken eight characters at a time, which pays
    // only where values begin with long plain runs (the names of the pairs' lines); short
    // values pay more for the look than it saves.
    template <bool kSwapped, bool kLongStarts>
    bool writeFormOfParts(const Form& form, qint64 number, const char16_t*& from,
                          const char16_t* end, unsigned tabsAsBlanks);
    // Room for `bytes` more at m_pos.
    char* room(qsizetype bytes);
    char* grow(qsizetype bytes);
    void put(char c);
    void put(const char* bytes, qsizetype size);
    // The pieces of other sizes than 4 to 32 bytes.
    static void putOther(char* out, const char* bytes, qsizetype size);
    template <typename Word>
    static void copyAsTwoWords(char* out, const char* bytes, qsizetype size);
    void put(QLatin1StringView ascii);
    void put(const QByteArray& bytes);
    // The decimal digits of a number, a minus before a negative one.
    void putNumber(qint64 number);
    static char* putDigits(char* out, qint64 number);
    // The most bytes of a number: "-9223372036854775808".
    static constexpr qsizetype kMostNumberBytes = 20;
    // A form's piece copied in whole words into room taken before, which holds kPieceCopy
    // bytes more than the piece: the end of the piece written. The first kPieceCopy bytes are
    // copied before the size is looked at (most pieces are no longer), the rest a word at a
    // time.
    static constexpr qsizetype kWord = 16;
    static constexpr qsizetype kPieceCopy = 2 * kWord;
    // The open elements Steps begin that are copied before their number is looked at: most
    // steps begin a section and its items.
    static constexpr std::size_t kBegunCopy = 2;
    static char* putWords(char* out, const char* bytes, qsizetype size);
    void putUtf8(QStringView text);
    void pushOpen(const OpenElement& element);
    // Room for at least `depth` open elements.
    void growOpen(std::size_t depth);

    QString m_encoding;
    bool m_utf8;
    // The document written so far as UTF-8, in the room of m_out from m_begin to m_end.
    QByteArray m_out;
    char* m_begin = nullptr;
    char* m_pos = nullptr;
    char* m_end = nullptr;
    // The first m_depth entries are the open elements; the vector only grows, its size kept
    // beside it, so that a look at the room is a compare.
    std::vector<OpenElement> m_open;
    std::size_t m_openRoom = 0;
    std::size_t m_depth = 0;
    // "\n</name>" of each, the end tag after the line feed.
    std::vector<QByteArray> m_ownEndTags;
    // The last piece TakePiece encoded in another encoding than UTF-8.
    QByteArray m_piece;
    bool m_startTagOpen = false;
};

// The writer's smallest steps are defined here: an export calls them for every element it
// writes, and a call each would cost more than the step itself.

Q_ALWAYS_INLINE char* XmlNodeWriter::room(qsizetype bytes)
{
    return m_end - m_pos >= bytes ? m_pos : grow(bytes);
}

Q_ALWAYS_INLINE bool XmlNodeWriter::plainInAnyValue(char16_t u)
{
    // Those below "@" by a bit each; from "@" on every ASCII character.
    constexpr quint64 kBelowAt = ~quint64(0xFFFFFFFF) & ~(quint64(1) << '"') &
                                 ~(quint64(1) << '&') & ~(quint64(1) << '<') & ~(quint64(1) << '>');
    return u < 0x40 ? ((kBelowAt >> u) & 1) != 0 : u < 0x80;
}

Q_ALWAYS_INLINE void XmlNodeWriter::appendEscaped(QStringView text, bool attribute,
                                                  const char* what, const QString& name,
                                                  qsizetype undo)
{
    // Most values are short and plain ASCII (numbers, amounts, codes): they are copied here,
    // without a call.
    m_pos = escapeInto(room(kMostBytesPerUnit * text.size()), text, attribute, what, name, undo);
}

Q_ALWAYS_INLINE char* XmlNodeWriter::escapeInto(char* out, QStringView text, bool attribute,
                                                const char* what, const QString& name,
                                                qsizetype undo)
{
    const char16_t* const p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && plainInAnyValue(p[i])) {
        out[i] = char(p[i]);
        ++i;
    }
    if (i == n)
        return out + n;
    const Escaped common = escapeCommon(p + i, p + n, out + i);
    if (common.stop == p + n)
        return common.out;
    return escapeRest(text, common.stop - p, common.out, attribute, what, name, undo);
}

Q_ALWAYS_INLINE void XmlNodeWriter::put(char c)
{
    *room(1) = c;
    ++m_pos;
}

// Copies a short piece as two words that may overlap, so that no byte outside it is read or
// written: faster than a call or a byte at a time for the tags, names and numbers.
template <typename Word>
Q_ALWAYS_INLINE void XmlNodeWriter::copyAsTwoWords(char* out, const char* bytes, qsizetype size)
{
    constexpr qsizetype k = sizeof(Word);
    Word first;
    Word last;
    std::memcpy(&first, bytes, k);
    std::memcpy(&last, bytes + size - k, k);
    std::memcpy(out, &first, k);
    std::memcpy(out + size - k, &last, k);
}

Q_ALWAYS_INLINE void XmlNodeWriter::put(const char* bytes, qsizetype size)
{
    char* out = room(size);
    if (size >= 8 && size <= 16) {
        copyAsTwoWords<quint64>(out, bytes, size);
    } else if (size > 16 && size <= 32) {
        // The first 16 bytes and the last 16, which may overlap them: the start tags of the
        // elements made once are of this size.
        copyAsTwoWords<quint64>(out, bytes, 16);
        copyAsTwoWords<quint64>(out + size - 16, bytes + size - 16, 16);
    } else if (size >= 4 && size < 8)
        copyAsTwoWords<quint32>(out, bytes, size);
    else
        putOther(out, bytes, size);
    m_pos = out + size;
}

Q_ALWAYS_INLINE void XmlNodeWriter::put(QLatin1StringView ascii)
{
    put(ascii.data(), ascii.size());
}

Q_ALWAYS_INLINE void XmlNodeWriter::put(const QByteArray& bytes)
{
    put(bytes.constData(), bytes.size());
}

Q_ALWAYS_INLINE void XmlNodeWriter::pushOpen(const OpenElement& element)
{
    // The stack only grows, in steps, so that an element begun costs no call.
    if (m_depth == m_openRoom)
        growOpen(m_depth + 1);
    m_open[m_depth++] = element;
}

Q_ALWAYS_INLINE void XmlNodeWriter::WriteElementStart(const Name& name)
{
    // The parent's start tag ends here, as finishStartTag ends it.
    if (m_startTagOpen)
        put('>');
    put(name.m_start);
    pushOpen({name.m_lineEnd.constData() + 1, name.m_lineEnd.size() - 1, false});
    m_startTagOpen = true;
}

Q_ALWAYS_INLINE void XmlNodeWriter::WriteLineStart(const Name& name)
{
    if (m_startTagOpen) {
        put('>');
        m_startTagOpen = false;
    }
    put(name.m_lineStart);
    pushOpen({name.m_lineEnd.constData() + 1, name.m_lineEnd.size() - 1, false});
}

Q_ALWAYS_INLINE void XmlNodeWriter::WriteAttribute(const Name& name, QStringView value)
{
    if (!m_startTagOpen)
        requireStartTag(name.m_text);
    put(name.m_attribute);
    appendEscaped(value, true, "The attribute \"%1\"", name.m_text, name.m_attribute.size());
    put('"');
}

Q_ALWAYS_INLINE void XmlNodeWriter::WriteAttribute(const Name& name, qint64 number)
{
    if (!m_startTagOpen)
        requireStartTag(name.m_text);
    put(name.m_attribute);
    putNumber(number);
    put('"');
}

Q_ALWAYS_INLINE void XmlNodeWriter::putNumber(qint64 number)
{
    m_pos = putDigits(room(kMostNumberBytes), number);
}

Q_ALWAYS_INLINE char* XmlNodeWriter::putDigits(char* out, qint64 number)
{
    // Counted first, then written from the last in their place: no text is made for them.
    quint64 rest = number < 0 ? 0 - quint64(number) : quint64(number);
    if (number < 0)
        *out++ = '-';
    // The numbers of lines and items are mostly of one or two digits.
    if (rest < 10) {
        *out = char('0' + rest);
        return out + 1;
    }
    if (rest < 100) {
        out[0] = char('0' + rest / 10);
        out[1] = char('0' + rest % 10);
        return out + 2;
    }
    qsizetype digits = 1;
    for (quint64 higher = rest / 10; higher != 0; higher /= 10)
        ++digits;
    char* digit = out + digits;
    do {
        *--digit = char('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    return out + digits;
}

Q_ALWAYS_INLINE char* XmlNodeWriter::putWords(char* out, const char* bytes, qsizetype size)
{
    std::memcpy(out, bytes, kWord);
    std::memcpy(out + kWord, bytes + kWord, kWord);
    for (qsizetype i = kPieceCopy; i < size; i += kWord)
        std::memcpy(out + i, bytes + i, kWord);
    return out + size;
}

Q_ALWAYS_INLINE void XmlNodeWriter::WriteElementStart(const Start& start, qint64 number)
{
    // The parent's start tag ends here, as WriteElementStart of a name ends it.
    if (m_startTagOpen)
        put('>');
    put(start.m_beforeNumber);
    putNumber(number);
    put(start.m_afterNumber);
    for (const QByteArrayView endTag : start.m_endTags)
        pushOpen({endTag.data(), endTag.size(), false});
    m_startTagOpen = start.m_startTagOpen;
}

Q_ALWAYS_INLINE void XmlNodeWriter::WriteForm(const Form& form, qint64 number,
                                              std::initializer_list<QStringView> values)
{
    if (values.size() != form.m_attributes.size())
        refuseValueCount(form, values.size());
    // The parent's start tag ends here, as WriteElementStart of a start ends it.
    if (m_startTagOpen) {
        put('>');
        m_startTagOpen = false;
    }
    // The room of the whole form at once: its pieces, the number, each value at its most and
    // what the last piece's copy may run over. m_pos stays at the form's start until its end,
    // so a refused value leaves nothing of it.
    qsizetype most = form.m_size + kMostNumberBytes + kPieceCopy;
    for (const QStringView value : values)
        most += kMostBytesPerUnit * value.size();
    char* out = room(most);
    const char* const bytes = form.m_bytes.constData();
    const Form::Piece* piece = form.m_pieces.data();
    out = putWords(out, bytes + piece->offset, piece->size);
    out = putDigits(out, number);
    const QString* attribute = form.m_attributes.data();
    for (const QStringView value : values) {
        ++piece;
        out = putWords(out, bytes + piece->offset, piece->size);
        out = escapeInto(out, value, true, "The attribute \"%1\"", *attribute++, 0);
    }
    ++piece;
    m_pos = putWords(out, bytes + piece->offset, piece->size);
}

Q_ALWAYS_INLINE void XmlNodeWriter::WriteSteps(const Steps& steps)
{
    const std::size_t ended = steps.m_ended.size();
    if (m_startTagOpen || m_depth < ended)
        refuseSteps();
    for (std::size_t i = 0; i < ended; ++i) {
        if (m_open[m_depth - 1 - i].endTag != steps.m_ended[i])
            refuseSteps();
    }
    m_pos = putWords(room(steps.m_size + kPieceCopy), steps.m_bytes.constData(), steps.m_size);
    // The elements begun take the places of those ended, the stack grown once for them and
    // for the padding copied with the first ones.
    const std::size_t base = m_depth - ended;
    const std::size_t begun = steps.m_begunCount;
    if (base + std::max(begun, kBegunCopy) > m_openRoom)
        growOpen(base + std::max(begun, kBegunCopy));
    OpenElement* const to = m_open.data() + base;
    const OpenElement* const from = steps.m_begun.data();
    for (std::size_t i = 0; i < kBegunCopy; ++i)
        to[i] = from[i];
    for (std::size_t i = kBegunCopy; i < begun; ++i)
        to[i] = from[i];
    m_depth = base + begun;
    m_startTagOpen = steps.m_startTagOpen;
}

Q_ALWAYS_INLINE void XmlNodeWriter::WriteAttribute(const Attribute& attribute)
{
    if (!m_startTagOpen)
        requireStartTag(attribute.m_name);
    put(attribute.m_bytes);
}

Q_ALWAYS_INLINE void XmlNodeWriter::WriteElement(const Element& element, QStringView value)
{
    if (m_startTagOpen) {
        put('>');
        m_startTagOpen = false;
    }
    put(element.m_beforeValue);
    appendEscaped(value, true, "The attribute \"%1\"", element.m_attribute,
                  element.m_beforeValue.size());
    put(element.m_afterValue);
}

Q_ALWAYS_INLINE void XmlNodeWriter::WriteText(QStringView text)
{
    // Even an empty text ends the start tag: the element is then written "<a></a>".
    if (m_startTagOpen) {
        put('>');
        m_startTagOpen = false;
    }
    // A line break between elements, the most frequent text, as it stands.
    if (text.size() == 1 && text.front() == u'\n') {
        put('\n');
        return;
    }
    appendEscaped(text, false, "A text");
}

Q_ALWAYS_INLINE void XmlNodeWriter::WriteEnd()
{
    if (m_depth == 0)
        return;
    const OpenElement& element = m_open[m_depth - 1];
    if (m_startTagOpen) {
        // Nothing was written inside: an empty element.
        put(QLatin1StringView("/>"));
        m_startTagOpen = false;
    } else {
        put(element.endTag, element.size);
    }
    if (element.own)
        m_ownEndTags.pop_back();
    --m_depth;
}

Q_ALWAYS_INLINE void XmlNodeWriter::WriteLineEnd()
{
    if (m_startTagOpen) {
        put('>');
        m_startTagOpen = false;
    }
    if (m_depth == 0) {
        put('\n');
        return;
    }
    const OpenElement& element = m_open[m_depth - 1];
    put(element.endTag - 1, element.size + 1);
    if (element.own)
        m_ownEndTags.pop_back();
    --m_depth;
}

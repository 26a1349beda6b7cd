/*
 * Splits, joins and reshapes texts, working on views where it can and copying where a QString is
 * returned. The splitting functions rest on two helpers: one finds a single part by its index, the
 * other fills an array of parts in one walk, with a vector path for texts of eight characters or
 * more. The multi-line and column builders are chained from one-item appends, so the pieces land
 * in argument order. Views returned or stored here point into the caller's text and are valid only
 * while it lives unchanged.
 */
#include "common/TextUtils.h"

#include "common/HledaniZnaku.h"
#include "common/StrToNumber.h"
#include "platform/StringTable.h"

#include <QStringDecoder>
#include <algorithm>
#include <bit>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

QStringView trimmedC(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsCSpace(text[begin]))
        ++begin;
    while (end > begin && IsCSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

QStringView trimmedRightC(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && IsCSpace(text[end - 1]))
        --end;
    return text.first(end);
}

bool isPathSeparator(QChar character)
{
    return character == u'/' || character == u'\\';
}

} // namespace

int CountRadky(QStringView text)
{
    return CountZnak(text, u'\n');
}

int CountZnak(QStringView text, QChar znak)
{
    return static_cast<int>(text.count(znak));
}

namespace {

// The part of the text between the separators before and after it; a null view when the
// text has fewer parts. The parts are short: the search is the one for short texts.
QStringView textUtilsCast(QStringView text, int index, QChar separator)
{
    if (index < 0)
        return {};
    const char16_t* const znaky = text.utf16();
    const qsizetype delka = text.size();
    qsizetype begin = 0;
    // Each step moves past one separator. For "a;b;" index 2 starts at the end of the text and
    // gives an empty part, while index 3 finds no further separator and gives a null view.
    for (int part = 0; part < index; ++part) {
        const qsizetype found = NajitZnak(znaky, begin, delka, separator.unicode());
        if (found == delka)
            return {};
        begin = found + 1;
    }
    return text.sliced(begin, NajitZnak(znaky, begin, delka, separator.unicode()) - begin);
}

} // namespace

QString GetSubString(QStringView text, int index, QChar separator)
{
    return textUtilsCast(text, index, separator).toString();
}

QString GetSubStringTrim(QStringView text, int index, QChar separator)
{
    return trimmedC(textUtilsCast(text, index, separator)).toString();
}

QStringView GetSubStringTrimView(QStringView text, int index, QChar separator)
{
    return trimmedC(textUtilsCast(text, index, separator));
}

namespace {

// The parts of GetSubStringsTrimView in one walk through the text: its parts are short, and a
// search per part costs more. With `kTab` the walk also says whether the whole text, past the
// last part asked for too, holds a tab: a caller that would ask that next pays a compare more
// for each eight characters, not a walk of its own.
template <bool kTab>
bool textUtilsCasti(QStringView text, char16_t separator, QStringView* parts, int count)
{
    const char16_t* const znaky = text.utf16();
    const qsizetype delka = text.size();
    qsizetype begin = 0;
    int part = 0;
#ifdef __SSE2__
    if (delka >= 8) {
        // Eight characters compared at once, every separator among them a part's end; the last
        // eight of the text overlap the ones before, their characters already walked left out.
        const __m128i vzor = _mm_set1_epi16(static_cast<short>(separator));
        const __m128i vzorTabu = _mm_set1_epi16(static_cast<short>(u'\t'));
        __m128i taby = _mm_setzero_si128();
        const auto osm = [&](qsizetype od, unsigned platne) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(znaky + od));
            if constexpr (kTab)
                taby = _mm_or_si128(taby, _mm_cmpeq_epi16(x, vzorTabu));
            // One bit of each character's two: its low one.
            unsigned shody = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(x, vzor))) & platne;
            // Clearing the lowest set bit moves to the next separator, so the parts come out from
            // left to right. With one bit kept of a character's two, a separator in the fourth
            // place sets bit 6, and 6 / 2 gives its offset 3.
            for (; shody != 0 && part < count; shody &= shody - 1) {
                const qsizetype konec = od + std::countr_zero(shody) / 2;
                parts[part++] = trimmedC(text.sliced(begin, konec - begin));
                begin = konec + 1;
            }
        };
        qsizetype od = 0;
        // The strict comparison leaves one to eight characters for the closing load, which starts
        // at delka - 8 and so stays inside the text.
        for (; part < count && delka - od > 8; od += 8)
            osm(od, 0x5555u);
        if constexpr (kTab) {
            // The parts asked for are found: only tabs are looked for in the rest.
            for (; delka - od > 8; od += 8)
                taby = _mm_or_si128(
                    taby,
                    _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(znaky + od)),
                                    vzorTabu));
        }
        // For 11 characters od is 8 here and three remain. The load starts at 3 and the mask is
        // shifted by 10 bits, which hides characters 3 to 7, already searched; without that their
        // separators would end parts twice. The tab check needs no mask, because seeing a tab
        // twice changes nothing.
        if (part < count || kTab)
            osm(delka - 8, 0x5555u << (2 * (8 - (delka - od))));
        // The part after the last separator has no end of its own and runs to the end of the text.
        // With a count of 4, "abcd;efgh" gives two parts, and the remaining two entries become
        // null views, so no entry of the array is left unset.
        if (part < count)
            parts[part++] = trimmedC(text.sliced(begin, delka - begin));
        for (; part < count; ++part)
            parts[part] = {};
        return kTab && _mm_movemask_epi8(taby) != 0;
    }
#endif
    // Texts shorter than eight characters come here, as do all texts when SSE2 is not available.
    // The results must match the vector path, including an empty last part after a trailing
    // separator.
    qsizetype od = 0;
    while (part < count) {
        const qsizetype konec = NajitZnak(znaky, od, delka, separator);
        parts[part++] = trimmedC(text.sliced(begin, konec - begin));
        if (konec == delka)
            break;
        begin = konec + 1;
        od = begin;
    }
    for (; part < count; ++part)
        parts[part] = {};
    // The search starts again from 0 because the loop above may have stopped before the end of the
    // text, and the separator need not be a tab.
    return kTab && NajitZnak(znaky, 0, delka, u'\t') != delka;
}

} // namespace

void GetSubStringsTrimView(QStringView text, QChar separator, QStringView* parts, int count)
{
    textUtilsCasti<false>(text, separator.unicode(), parts, count);
}

bool GetSubStringsTrimViewMaTab(QStringView text, QChar separator, QStringView* parts, int count)
{
    return textUtilsCasti<true>(text, separator.unicode(), parts, count);
}

qint32 GetSubStringLong(QStringView text, int index, QChar separator, qint32 fallback)
{
    const QString part = GetSubString(text, index, separator);
    // The part is not trimmed before the test, so a part of blanks counts as present and gives 0,
    // not the fallback.
    return part.isEmpty() ? fallback : StrToLong(part);
}

QString GetSubStringPair(QStringView text, int index, QChar separator1, QChar separator2,
                         QString& first, QString& second)
{
    // The part is a copy of its own, so `first` or `second` may be the string that `text` looks
    // into. It is returned untrimmed.
    const QString part = GetSubString(text, index, separator1);
    first = GetSubStringTrim(part, 0, separator2);
    second = GetSubStringTrim(part, 1, separator2);
    return part;
}

QString GetTextZaZnakem(QStringView text, int count, QChar znak)
{
    qsizetype rest = 0;
    for (int found = 0; found < count; ++found) {
        const qsizetype at = text.indexOf(znak, rest);
        if (at < 0)
            break;
        // For "a;b;c" a count of 2 gives "c", and so does a count of 5, because the position stays
        // after the last occurrence found.
        rest = at + 1;
    }
    return text.sliced(rest).toString();
}

void ReplaceRadkyTab(QString& text)
{
    // A line feed without a carriage return before it stays. Tabs already in the text become
    // indistinguishable from the new ones, so ReplaceTabRadky would turn them into line ends as
    // well.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\t"));
}

void ReplaceTabRadky(QString& text)
{
    text.replace(QStringLiteral("\t"), QStringLiteral("\r\n"));
}

void ReplaceTabLf(QString& text)
{
    text.replace(u'\t', u'\n');
}

QString& AppendRadky4(QString& text, QStringView a, QStringView b, QStringView c, QStringView d)
{
    return AppendRadek(AppendRadky3(text, a, b, c), d);
}

QString& AppendRadky3(QString& text, QStringView a, QStringView b, QStringView c)
{
    return AppendRadek(AppendRadky2(text, a, b), c);
}

QString& AppendRadky2(QString& text, QStringView a, QStringView b)
{
    return AppendRadek(AppendRadek(text, a), b);
}

QString& AppendRadek(QString& text, QStringView a, bool newLine)
{
    text.append(a);
    // Without the line feed the line stays open, and the next append continues it.
    if (newLine)
        text.append(u'\n');
    return text;
}

QString& AppendRadekTextu(QString& text, int stringId, QStringView a)
{
    text.append(platform::tr(stringId));
    return AppendRadek(text, a);
}

QString& AppendSloupec(QString& text, QStringView a)
{
    text.append(a);
    text.append(u'\t');
    return text;
}

QString& AppendSloupce2(QString& text, QStringView a, QStringView b)
{
    return AppendSloupec(AppendSloupec(text, a), b);
}

QString& AppendSloupce3(QString& text, QStringView a, QStringView b, QStringView c)
{
    return AppendSloupec(AppendSloupce2(text, a, b), c);
}

QString& AppendSloupce4(QString& text, QStringView a, QStringView b, QStringView c, QStringView d)
{
    return AppendSloupec(AppendSloupce3(text, a, b, c), d);
}

char16_t* Utf8Do(char16_t* kam, QByteArrayView utf8)
{
    // Qt's own reading into the caller's room; stateless, so that each text is read as
    // QString::fromUtf8 reads it (a text cut inside a character, a leading byte-order mark).
    QStringDecoder cteni(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    return reinterpret_cast<char16_t*>(cteni.appendToBuffer(reinterpret_cast<QChar*>(kam), utf8));
}

QString SpojCestu(QStringView folder, QStringView part1, QStringView part2, QStringView part3)
{
    QString path = folder.toString();
    if (!path.isEmpty() && !isPathSeparator(path.back()))
        path.append(u'/');
    // The parts follow one another with no separator between them: "data", "list" and ".txt" give
    // "data/list.txt". A caller that wants a deeper folder puts the separator into a part.
    path.append(part1);
    path.append(part2);
    path.append(part3);
    return path;
}

QString EnsureKoncovyZnak(QStringView text, QChar znak, bool append)
{
    QString result = trimmedRightC(text).toString();
    if (append) {
        if (!result.endsWith(znak))
            result.append(znak);
    } else {
        // White space uncovered by the removal stays, because trimming was done once before: "a
        // ;;" becomes "a " with its blank.
        while (result.endsWith(znak))
            result.chop(1);
    }
    return result;
}

QString LongToString(qint32 value)
{
    return QString::number(value);
}

QString LongToStringBezNuly(qint32 value)
{
    return value == 0 ? QString() : LongToString(value);
}

QString LongToString19(qint32 value)
{
    constexpr int kWidth = 19;
    // Widening to 64 bits comes first, because the absolute value of the smallest qint32 does not
    // fit in 32 bits. The sign takes one of the 19 places, so -5 is "-" followed by 18 digits.
    const QString digits = QString::number(qAbs(static_cast<qint64>(value)));
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    return sign + digits.rightJustified(kWidth - sign.size(), u'0');
}

QString FormatCisloUctu10(QStringView cisloUctu)
{
    static const QString kZeros = QStringLiteral("0000000000");
    QString digits;
    for (QChar character : cisloUctu) {
        if (character == u' ' || character == u'-')
            continue;
        if (character < u'0' || character > u'9')
            return kZeros;
        digits.append(character);
    }
    // Ten zeros in front guarantee enough characters for any input, even an empty one. "12-345"
    // becomes "000000000012345" and is cut to "0000012345"; with more than ten digits the leading
    // ones are lost.
    const QString padded = kZeros + digits;
    return padded.right(kZeros.size());
}

qsizetype CountZnaky(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is counted at its second half, by skipping the first. A lone surrogate
        // counts as one character.
        if (!(text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()))
            ++count;
    }
    return count;
}

QString CutToWidth(QStringView text, qsizetype width)
{
    if (width <= 0)
        return {};
    qsizetype characters = 0;
    qsizetype end = 0;
    while (end < text.size() && characters < width) {
        // Pairs are recognised by the same test as in CountZnaky, so both agree on the width. A
        // letter, a pair and another letter cut to width 2 keep three UTF-16 units.
        const bool pair =
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
        ++characters;
    }
    return text.left(end).toString();
}

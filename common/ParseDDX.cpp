/*
 * Converts typed text to integers, reals, dates and month periods, and dates and reals back to
 * text. The number readers scan by hand, require that nothing but blanks follows, and write the
 * caller's value only on success. The date readers first rewrite the text as groups joined by dots
 * and hand it to ParseNormalized for the actual parse; ParseDatum also fills missing parts from a
 * default date. A refused date is left with the null status.
 */
#include "common/ParseDDX.h"

#include "common/CAoParamDDX.h"
#include "common/Datum.h"
#include "common/TypedText.h"
#include "platform/COleDateTime.h"
#include "platform/PrintfFormat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr qsizetype kMaxDatumText = 23;
// Ten characters hold 31.12.2026 in full; ParseDatum passes no more than that to the date parser.
constexpr qsizetype kMaxDatumCompleted = 10;
constexpr qsizetype kMaxMesicRokText = 11;

bool OnlyBlanksFrom(QStringView text, qsizetype index)
{
    return SkipBlanks(text, index) == text.size();
}

// Digits from `index` on into a magnitude that saturates at `limit`; the index moves past them.
quint64 ReadDigits(QStringView text, qsizetype& index, quint64 limit, bool& any)
{
    quint64 value = 0;
    any = false;
    for (; index < text.size() && IsAsciiDigit(text[index]); ++index) {
        any = true;
        const quint64 digit = text[index].unicode() - u'0';
        // The test comes before the multiplication, so nothing wraps, and a value that reached the
        // limit stays there. With the limit 2147483647, 214748364 followed by 7 is still computed;
        // followed by 8 it becomes the limit.
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
    }
    return value;
}

// The kind selects the saturation limit. Signed16 is scanned with the 32-bit limits and checked
// against its own range afterwards.
enum class ScanKind
{
    Signed32,
    Unsigned32,
    Signed16,
    Signed64
};

// Leaves `kind` untouched for an unknown format, so the result must be tested before `kind` is
// read.
bool ScanKindOf(QStringView format, ScanKind& kind)
{
    if (format == u"%d" || format == u"%ld")
        kind = ScanKind::Signed32;
    else if (format == u"%u" || format == u"%lu")
        kind = ScanKind::Unsigned32;
    else if (format == u"%sd")
        kind = ScanKind::Signed16;
    else if (format == u"%I64d")
        kind = ScanKind::Signed64;
    else
        return false;
    return true;
}

// The default date as the typed date's completion sees it: "1.3.2026"; empty without one.
QString DefaultDatumText(const CAoParamDDX* param)
{
    COleDateTime datum;
    const bool valid =
        param != nullptr ? param->GetDefaultDatum(datum) : CAoParamDDX().GetDefaultDatum(datum);
    return valid ? datum.Format(u"%#d.%#m.%Y") : QString();
}

// The characters the completion appends from the default text, by the separators written and
// the length of the last typed group.
void CompleteDatum(QString& text, int separators, qsizetype lastGroup, const QString& fallback)
{
    const qsizetype first = fallback.indexOf(kDateSeparator);
    const qsizetype last = fallback.lastIndexOf(kDateSeparator);
    if (first < 0)
        return;
    // With the default 1.3.2026: "15" gives 15.3.2026, "15." gives the same, "15.4" gives
    // 15.4.2026, and "15.4." gets just the year. A one-character year, as in "15.4.2", is replaced
    // by the default year. A longer year is left for the parser.
    if (separators == 0)
        text += fallback.mid(first);
    else if (separators == 1)
        text += lastGroup == 0 ? fallback.mid(first + 1) : fallback.mid(last);
    else if (separators == 2 && lastGroup == 0)
        text += fallback.mid(last + 1);
    else if (separators == 2 && lastGroup == 1) {
        text.chop(2); // the one-character year and its separator
        text += fallback.mid(last);
    }
}

// Parses the normalised d.m.yyyy text and brings a year before 1900 to 1900.
bool ParseNormalized(const QString& text, COleDateTime& datum)
{
    COleDateTime parsed;
    if (!parsed.ParseDateTime(text)) {
        datum.SetStatus(COleDateTime::null);
        return false;
    }
    // The status is tested after the year has been adjusted, so the answer describes the date that
    // was stored, not the one first parsed.
    NormalizeDatum(parsed);
    datum = parsed;
    return datum.GetStatus() == COleDateTime::valid;
}

// Gives refusals by length or range the same outcome as a failed parse in ParseNormalized.
bool Refuse(COleDateTime& datum)
{
    datum.SetStatus(COleDateTime::null);
    return false;
}

} // namespace

bool SimpleScanf(QStringView text, QStringView format, qint64* value)
{
    ScanKind kind;
    if (!ScanKindOf(format, kind))
        return false;
    qsizetype index = SkipBlanks(text);
    const QChar first = index < text.size() ? text[index] : QChar();
    if (kind == ScanKind::Unsigned32 && first == u'-')
        return false;

    bool negative = false;
    if (index < text.size() && (text[index] == u'+' || text[index] == u'-')) {
        negative = text[index] == u'-';
        ++index;
    }
    quint64 limit = 0;
    switch (kind) {
    case ScanKind::Unsigned32:
        limit = std::numeric_limits<quint32>::max();
        break;
    case ScanKind::Signed64:
        // The negative range reaches one further than the positive one, so the limit depends on
        // the sign that was just read.
        limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                         : quint64(std::numeric_limits<qint64>::max());
        break;
    default:
        limit = negative ? quint64(std::numeric_limits<qint32>::max()) + 1
                         : quint64(std::numeric_limits<qint32>::max());
        break;
    }
    bool any = false;
    const quint64 magnitude = ReadDigits(text, index, limit, any);
    if (!any)
        index = 0; // nothing converted: the whole text is left over
    qint64 result = 0;
    // The magnitude 9223372036854775808 does not fit a positive qint64, so the smallest value is
    // returned directly instead of being cast and negated.
    if (negative)
        result = magnitude == quint64(std::numeric_limits<qint64>::max()) + 1
                     ? std::numeric_limits<qint64>::min()
                     : -static_cast<qint64>(magnitude);
    else
        result = static_cast<qint64>(magnitude);

    // A text without digits also arrives here as 0, so this test refuses it together with the
    // empty text, whose `first` is a null character.
    if (result == 0 && first != u'0')
        return false;
    if (!OnlyBlanksFrom(text, index))
        return false;
    // A 16-bit value is refused rather than clamped: 40000 comes through the 32-bit limit
    // unchanged and is turned away here.
    if (kind == ScanKind::Signed16 && (result < -32768 || result > 32767))
        return false;
    *value = result;
    return true;
}

bool ScanReal(QStringView text, double* value)
{
    qsizetype index = SkipBlanks(text);
    const QChar first = index < text.size() ? text[index] : QChar();
    // An ASCII copy with a decimal point is built because std::from_chars knows no decimal comma.
    std::string number;
    if (index < text.size() && (text[index] == u'+' || text[index] == u'-'))
        number += static_cast<char>(text[index++].unicode());
    bool digits = false;
    for (; index < text.size() && IsAsciiDigit(text[index]); ++index, digits = true)
        number += static_cast<char>(text[index].unicode());
    if (index < text.size() && text[index] == u',') {
        number += '.';
        for (++index; index < text.size() && IsAsciiDigit(text[index]); ++index, digits = true)
            number += static_cast<char>(text[index].unicode());
    }
    if (!digits)
        return false;
    // An exponent counts only with at least one digit after its letter and sign.
    if (index < text.size() && (text[index] == u'e' || text[index] == u'E')) {
        // The exponent is collected apart, so that `index` stays on the letter when no digit
        // follows: "1e" is then refused by the blanks test below, while "1e3" gives 1000.
        qsizetype exponent = index + 1;
        std::string part = "e";
        if (exponent < text.size() && (text[exponent] == u'+' || text[exponent] == u'-'))
            part += static_cast<char>(text[exponent++].unicode());
        const qsizetype exponentDigits = exponent;
        for (; exponent < text.size() && IsAsciiDigit(text[exponent]); ++exponent)
            part += static_cast<char>(text[exponent].unicode());
        if (exponent > exponentDigits) {
            number += part;
            index = exponent;
        }
    }
    double result = 0.0;
    const char* begin = number.data();
    // std::from_chars accepts a leading minus but no plus.
    if (*begin == '+')
        ++begin;
    const auto [end, error] = std::from_chars(begin, number.data() + number.size(), result);
    if (error != std::errc() || !std::isfinite(result))
        return false;
    if (result == 0.0 && first != u'0')
        return false;
    if (!OnlyBlanksFrom(text, index))
        return false;
    *value = result;
    return true;
}

QString FormatReal(double value, int digits)
{
    return platform::formatPrintf(u"%.*g", {qint64(digits), value});
}

// ParseDDXTexty.cpp splits durations, document numbers and accounts by the same set, so a
// character added here changes those as well.
bool IsDatumOddelovac(QChar character)
{
    switch (character.unicode()) {
    case u'\t':
    case u' ':
    case u',':
    case u'-':
    case u'.':
    case u'/':
    case u':':
        return true;
    default:
        return false;
    }
}

bool ParseDatum(QStringView text, COleDateTime& datum, const CAoParamDDX* param)
{
    const QStringView rest = text.mid(SkipBlanks(text));
    if (rest.isEmpty()) {
        datum = InitDatumNull();
        return true;
    }
    QString normalized;
    int separators = 0;
    qsizetype group = 0;
    for (const QChar character : rest) {
        if (IsDatumOddelovac(character)) {
            // An empty group is not closed, so several separators in a row count as one: "1. 3"
            // becomes "1.3".
            if (group > 0) {
                normalized += kDateSeparator;
                ++separators;
                group = 0;
            }
        } else {
            // Digits alone open the next group after two characters, for day and month but not for
            // the year: "150426" becomes "15.04.26".
            if (group >= 2 && separators < 2) {
                normalized += kDateSeparator;
                ++separators;
                group = 0;
            }
            normalized += character;
            ++group;
        }
        if (normalized.size() > kMaxDatumText)
            return Refuse(datum);
    }
    CompleteDatum(normalized, separators, group, DefaultDatumText(param));
    return ParseNormalized(normalized.left(kMaxDatumCompleted), datum);
}

bool FormatDatumDDX(QString& text, const COleDateTime& datum, const CAoParamDDX* /*param*/)
{
    text = TrimLeft(FormatDatum(datum));
    return true;
}

bool ParseMesicRok(QStringView text, COleDateTime& datum)
{
    const QStringView rest = text.mid(SkipBlanks(text));
    if (rest.isEmpty()) {
        datum = InitDatumNull();
        return true;
    }
    // The period is written as a full date on the first of the month, so that ParseNormalized can
    // read it: "031999" becomes "01.03.1999".
    QString normalized = QStringLiteral("01") + kDateSeparator;
    QString groups[2];
    int index = 0;
    qsizetype group = 0;
    for (const QChar character : rest) {
        if (IsDatumOddelovac(character)) {
            if (group > 0) {
                normalized += kDateSeparator;
                ++index;
                group = 0;
            }
        } else {
            if (index == 0 && group >= 2) {
                normalized += kDateSeparator;
                ++index;
                group = 0;
            }
            normalized += character;
            ++group;
            // `index` goes on counting with further separators, so this guard keeps the access
            // inside the two groups.
            if (index < 2)
                groups[index] += character;
        }
        if (normalized.size() > kMaxMesicRokText)
            return Refuse(datum);
    }
    const qint64 mesic = LeadingDigits(groups[0]);
    // A separator after the year raises `index` to 2, so "3/1999/" is refused; "3/" has no year
    // characters and is refused too.
    const bool yearEndsText = index == 1 && group > 0;
    const qint64 rok = yearEndsText ? LeadingDigits(groups[1]) : 0;
    if (mesic < 1 || mesic > 12 || rok < 1900)
        return Refuse(datum);
    return ParseNormalized(normalized, datum);
}

void FormatMesicRok(QString& text, const COleDateTime& datum)
{
    text = TrimLeft(FormatObdobiDatumu(datum));
}

void FormatMesicRokTecka(QString& text, const COleDateTime& datum)
{
    text = TrimLeft(FormatObdobiDatumuTecka(datum));
}

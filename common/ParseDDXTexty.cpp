/*
 * Converts typed times, spans, durations, document numbers, accounts, names and money amounts to
 * their stored values and back. The minute functions are thin wrappers that choose the empty value
 * and the form for ParseMinutes and FormatMinutes, while durations and document numbers share
 * SplitSkupiny. Durations and document numbers are packed into one integer, so reader and writer
 * must keep to the same layout. What a refusal leaves in the output differs: document numbers and
 * accounts keep the old value, minutes get the empty one, and a currency amount becomes invalid.
 */
#include "common/ParseDDXTexty.h"

#include "common/CAoParamDDX.h"
#include "common/COleTimeSpan.h"
#include "common/DayFraction.h"
#include "common/ParseDDX.h"
#include "common/TextUtils.h"
#include "common/TypedText.h"
#include "platform/COleCurrency.h"
#include "platform/COleDateTimeSpan.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <limits>

namespace {

// The formats noted here fix the arguments passed further down: two doubles for the "%f" pairs,
// integers for the others. A changed text in the string table must keep the number and type of its
// fields.
constexpr int kIdsRokyDny = 5074;       // "%2.0f/%3.0f"
constexpr int kIdsDokladPar = 5075;     // "%d/%d"
constexpr int kIdsDokladPismeno = 5076; // "%c %7.7li"
constexpr int kIdsDokladCislo = 5077;   // "%li"
constexpr int kIdsRokyMesice = 5262;    // "%2.0f/%2.0f"
constexpr int kMaxDnuRok = 366;
constexpr qsizetype kMaxUcetText = 18;
constexpr qsizetype kMaxJmeno = 50;
constexpr qint64 kCurrencyScale = 10000;

// The first two groups of a typed value: separators close a non-empty group, the first group
// takes at most `firstMax` characters before the next one opens by itself, and a character
// beyond `secondMax` in the second group ends the text. Characters of later groups are dropped.
struct Skupiny
{
    QString prvni;
    QString druha;
};

// With limits 2 and 4, "25/120" and "25120" both give "25" and "120".
Skupiny SplitSkupiny(QStringView text, qsizetype firstMax, qsizetype secondMax)
{
    Skupiny skupiny;
    int index = 0;
    qsizetype length = 0;
    for (const QChar character : text) {
        if (IsDatumOddelovac(character)) {
            // Leading and repeated separators close nothing, so they do not shift the second part
            // into a later group.
            if (length > 0) {
                ++index;
                length = 0;
            }
            continue;
        }
        if (index == 0 && length == firstMax) {
            index = 1;
            length = 0;
        }
        if (index == 1 && length == secondMax)
            break;
        if (index == 0)
            skupiny.prvni += character;
        else if (index == 1)
            skupiny.druha += character;
        ++length;
    }
    return skupiny;
}

// A zero result counts only when the typed text starts with "0".
bool ZeroTyped(QStringView rest)
{
    return !rest.isEmpty() && rest.front() == u'0';
}

// The minutes of a typed span in the day form (16-bit routines) or the long form; false for a
// text that gives no span, true with the empty value kept for a blank text.
template <class T>
bool ParseMinutes(QStringView text, T& minuty, T emptyValue, bool dayForm, const CAoParamDDX& param)
{
    // Set before anything is read, so a refused text leaves the empty value and not the previous
    // one.
    minuty = emptyValue;
    const QStringView rest = text.mid(SkipBlanks(text));
    if (rest.isEmpty())
        return true;
    COleTimeSpan span;
    if (dayForm)
        span.ParseHodinyDen(rest.toString(), param);
    else
        span.ParseHodinyRok(rest.toString(), param);
    if (span.GetStatus() != COleDateTimeSpan::valid)
        return false;
    if (dayForm) {
        // The span's value is counted in days. A span that reaches 24 hours to within half a
        // second is set to 1440 minutes, which both 16-bit types can hold.
        if (span.GetValue() + kHalfSecond >= 1.0)
            span.SetMinuty(24 * 60);
        minuty = static_cast<T>(span.GetMinutyMesic());
        return true;
    }
    // A span of more whole days than a year has cannot be kept as minutes.
    if (static_cast<qint64>(span.GetValue() + kHalfSecond) > kMaxDnuRok)
        return false;
    minuty = static_cast<T>(span.GetMinutyRok());
    return true;
}

// The hours text of minutes; empty for the empty value.
bool FormatMinutes(QString& text, qint32 minuty, qint32 emptyValue, bool narrow,
                   const CAoParamDDX& param)
{
    if (minuty == emptyValue) {
        text.clear();
        return true;
    }
    // Division cuts toward zero, so both parts carry the sign: 125 gives 2 and 5, -125 gives -2
    // and -5.
    const COleTimeSpan span(minuty / 60, minuty % 60);
    text = TrimLeft(narrow ? span.FormatHodinyUzke(param) : span.FormatHodiny(param));
    return true;
}

// Years and a second unit typed as "years/count", digits alone splitting after two years:
// years x unit + (count modulo `modulo`). A result of 0 counts only when typed as "0".
template <class T>
bool ParseDuration(QStringView text, qsizetype countMax, qint64 unit, qint64 modulo, T& value)
{
    const QStringView rest = text.mid(SkipBlanks(text));
    // Two characters for the years keep the result small enough for the 16-bit type: 99 years and
    // 11 months give 99 x 100 + 11 = 9911.
    const Skupiny skupiny = SplitSkupiny(rest, 2, countMax);
    value =
        static_cast<T>(LeadingDigits(skupiny.prvni) * unit + LeadingDigits(skupiny.druha) % modulo);
    return rest.isEmpty() || value != 0 || ZeroTyped(rest);
}

// Takes apart what ParseDuration put together, so `unit` must be the same in both: 12920 with unit
// 512 gives 25 and 120. The trim removes the padding of a one-digit first number.
QString FormatDuration(int formatId, quint32 value, quint32 unit)
{
    return TrimLeft(platform::formatPrintf(platform::tr(formatId),
                                           {double(value / unit), double(value % unit)}));
}

bool IsAsciiLetter(QChar character)
{
    return (character >= u'A' && character <= u'Z') || (character >= u'a' && character <= u'z');
}

// Account groups read from the right: the last group closes after 3 characters, the middle one
// after 7; the first character is always taken as it stands.
QString NormalizeUcet(QStringView text)
{
    // Counting from the right lets an account typed without separators fall into its groups:
    // "1001234567890" becomes "100-1234567-890". The characters are collected backwards and turned
    // round at the end.
    QString reversed;
    int group = 0;
    qsizetype length = 0;
    for (qsizetype index = text.size() - 1; index >= 1; --index) {
        const QChar character = text[index];
        if (IsDatumOddelovac(character)) {
            if (length > 0) {
                reversed += u'-';
                ++group;
                length = 0;
            }
            continue;
        }
        if ((group == 0 && length == 3) || (group == 1 && length == 7)) {
            reversed += u'-';
            ++group;
            length = 0;
        }
        reversed += character;
        ++length;
    }
    // Taken outside the loop, so no group closes in front of it: "1234" stays whole, while "12345"
    // becomes "12-345". The text must not be empty; ParseUcetText returns earlier for a blank one.
    reversed += text.front();
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

// Digits, optionally grouped by single blanks, into `value` (saturating); false without digits.
bool ReadGroupedDigits(QStringView text, qsizetype& index, qint64& value, bool& overflow)
{
    // `value` and `overflow` are continued, not reset, so the caller must initialise them.
    bool any = false;
    while (index < text.size()) {
        const QChar character = text[index];
        if (IsAsciiDigit(character)) {
            const qint64 digit = character.unicode() - u'0';
            // After an overflow the remaining digits are still consumed; the caller refuses the
            // amount by the flag and not by leftover text.
            if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
                overflow = true;
            else
                value = value * 10 + digit;
            any = true;
            ++index;
        } else if (any && (character == u' ' || character == QChar(0x00A0)) &&
                   index + 1 < text.size() && IsAsciiDigit(text[index + 1])) {
            // The blank or no-break space is skipped only between two digits. "1 234" is read
            // through, while a double blank ends the number and leaves text over, which the caller
            // refuses.
            ++index;
        } else {
            break;
        }
    }
    return any;
}

} // namespace

bool ParseCasDne(QStringView text, COleDateTime& cas, const CAoParamDDX& param)
{
    const QStringView rest = text.mid(SkipBlanks(text));
    // Called for a blank text too, so that `cas` is set by ParseCas in that case as well; the
    // blank is then accepted whatever status results.
    ParseCas(cas, rest.toString(), param);
    return rest.isEmpty() || cas.GetStatus() == COleDateTime::valid;
}

bool FormatCasDne(QString& text, const COleDateTime& cas, const CAoParamDDX& param)
{
    text = TrimLeft(FormatCas(cas, param));
    return true;
}

bool ParseMinutyDen(QStringView text, quint16& minuty, const CAoParamDDX& param)
{
    return ParseMinutes<quint16>(text, minuty, 0, true, param);
}

// Uses -1 as the empty value, which keeps a blank field apart from a typed span of 0 minutes.
bool ParseMinutyDenNone(QStringView text, qint16& minuty, const CAoParamDDX& param)
{
    return ParseMinutes<qint16>(text, minuty, -1, true, param);
}

bool ParseMinuty(QStringView text, qint32& minuty, const CAoParamDDX& param)
{
    return ParseMinutes<qint32>(text, minuty, 0, false, param);
}

bool ParseMinutyNone(QStringView text, qint32& minuty, const CAoParamDDX& param)
{
    return ParseMinutes<qint32>(text, minuty, -1, false, param);
}

bool ParseMinutyZero(QStringView text, qint32& minuty, const CAoParamDDX& param)
{
    return ParseMinutes<qint32>(text, minuty, 0, false, param);
}

bool FormatMinutyDen(QString& text, quint16 minuty, const CAoParamDDX& param)
{
    return FormatMinutes(text, minuty, 0, true, param);
}

bool FormatMinutyDenNone(QString& text, qint16 minuty, const CAoParamDDX& param)
{
    return FormatMinutes(text, minuty, -1, true, param);
}

bool FormatMinutyDDX(QString& text, qint32 minuty, const CAoParamDDX& param)
{
    return FormatMinutes(text, minuty, 0, false, param);
}

bool FormatMinutyNone(QString& text, qint32 minuty, const CAoParamDDX& param)
{
    return FormatMinutes(text, minuty, -1, false, param);
}

// Pairs with ParseMinutyZero: a blank text is read as 0, and 0 is written out as a span because
// only -1 gives an empty text here.
bool FormatMinutyZero(QString& text, qint32 minuty, const CAoParamDDX& param)
{
    return FormatMinutes(text, minuty, -1, false, param);
}

bool ParseRokyDny(QStringView text, quint32& value)
{
    // The days occupy the low nine bits and the years lie above them: 25/120 is stored as 25 x 512
    // + 120 = 12920.
    return ParseDuration(text, 4, 512, 365, value);
}

bool FormatRokyDnyDDX(QString& text, quint32 value)
{
    text = FormatDuration(kIdsRokyDny, value, 512);
    return true;
}

bool ParseRokyMesice(QStringView text, quint16& value)
{
    // The months are the last two decimal digits: 5/11 is stored as 511.
    return ParseDuration(text, 3, 100, 12, value);
}

bool FormatRokyMesice(QString& text, quint16 value)
{
    text = FormatDuration(kIdsRokyMesice, value, 100);
    return true;
}

bool ParseCisloDokladu(QStringView text, quint32& code)
{
    const QStringView rest = text.mid(SkipBlanks(text));
    if (rest.isEmpty()) {
        code = 0;
        return true;
    }
    // Collected in a local, so `code` keeps its old value when the text is refused.
    quint32 result = 0;
    if (IsAsciiLetter(rest.front())) {
        QString digits;
        for (const QChar character : rest.mid(1)) {
            // Characters other than digits after the letter are dropped, so the blank that
            // GetCisloDokladuText writes there does no harm when the text is read again.
            if (IsAsciiDigit(character))
                digits += character;
        }
        const qint64 number = LeadingDigits(digits);
        if (number > 0xFFFFFF)
            return false;
        // The top bit marks the letter form, and the letter's seven bits and a 24-bit number fill
        // the rest: "A 123" gives 0xC100007B.
        const quint32 letter = static_cast<quint32>(rest.front().unicode()) | 0x80;
        result = (letter << 24) | static_cast<quint32>(number);
    } else {
        const Skupiny skupiny = SplitSkupiny(rest, 5, 5);
        const qint64 first = LeadingDigits(skupiny.prvni);
        const qint64 second = LeadingDigits(skupiny.druha);
        // A plain number above 65535 would read back as a pair, and a pair's parts have 16 and
        // 15 bits: such numbers are refused rather than stored as another number.
        if (first > 0xFFFF || second > 0x7FFF)
            return false;
        // The second part lies above the first: "12/5" gives 5 x 65536 + 12 = 327692. Its 15-bit
        // range leaves the top bit clear, which sets a pair apart from the letter form. A second
        // part of 0 is stored like a plain number, so "12/0" reads back as 12.
        result = second != 0 ? (static_cast<quint32>(second) << 16) | static_cast<quint32>(first)
                             : static_cast<quint32>(first);
    }
    if (result == 0 && !ZeroTyped(rest))
        return false;
    code = result;
    return true;
}

bool FormatCisloDokladu(QString& text, quint32 code)
{
    text = GetCisloDokladuText(code);
    return true;
}

QString GetCisloDokladuText(quint32 code)
{
    if (code == 0)
        return {};
    // The top bit must be tested before the size, because codes with a letter are also above 65535
    // and would otherwise be written as pairs. 0xC100007B gives "A 0000123".
    if (code & 0x80000000u)
        return platform::formatPrintf(platform::tr(kIdsDokladPismeno),
                                      {qint64((code >> 24) & 0x7F), qint64(code & 0xFFFFFF)});
    if (code < 65536)
        return platform::formatPrintf(platform::tr(kIdsDokladCislo), {qint64(code)});
    return platform::formatPrintf(platform::tr(kIdsDokladPar),
                                  {qint64(code & 0xFFFF), qint64((code >> 16) & 0x7FFF)});
}

bool ParseUcetText(QStringView text, QString& ucet)
{
    QStringView rest = text.mid(SkipBlanks(text, 0));
    while (!rest.isEmpty() && IsBlankOrTab(rest.back()))
        rest.chop(1);
    if (rest.isEmpty()) {
        ucet.clear();
        return true;
    }
    const QString normalized = NormalizeUcet(rest);
    // The length is measured with the inserted dashes, and a text that is too long is refused
    // rather than cut.
    if (normalized.size() > kMaxUcetText)
        return false;
    ucet = normalized;
    return true;
}

QString GetUcetText(const QString& ucet)
{
    return ucet;
}

void SplitUcetText(QStringView ucet, QString& predcisli, QString& cislo)
{
    const qsizetype dash = ucet.indexOf(u'-');
    if (dash < 0) {
        predcisli.clear();
        cislo = ucet.toString();
        return;
    }
    predcisli = ucet.left(dash).toString();
    // Eleven characters are a group of 7, a dash and a group of 3, the widths at which
    // NormalizeUcet closes groups by itself.
    const QStringView rest = ucet.mid(dash + 1).left(11);
    const qsizetype second = rest.indexOf(u'-');
    if (second < 0) {
        // Three characters after a sole dash are the end of the number, not a number behind a
        // prefix: "1234567-890" gives 1234567890 and no prefix, while "12-3456" keeps 12 as the
        // prefix. The parts must be joined before `predcisli` is cleared.
        if (rest.size() == 3) {
            cislo = predcisli + rest;
            predcisli.clear();
        } else {
            cislo = rest.toString();
        }
        return;
    }
    // The inner dash is dropped: "100-1234567-890" gives the prefix 100 and the number 1234567890.
    cislo = rest.left(second) + rest.mid(second + 1).left(4);
}

bool ParseJmeno(QStringView text, QString& jmeno)
{
    // Control characters (a pasted tab or line break, C1 codes) are no part of a name.
    QString cisty;
    cisty.reserve(text.size());
    for (const QChar znak : text)
        if (znak.category() != QChar::Other_Control)
            cisty.append(znak);
    const QStringView bez(cisty);
    // Leading blanks go before the cut, so they do not use up the permitted width.
    QString name = CutToWidth(bez.mid(SkipBlanks(bez, 0)), kMaxJmeno);
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    jmeno = name;
    return true;
}

bool ParseCurrencyDDX(QStringView text, COleCurrency& currency)
{
    qsizetype index = SkipBlanks(text);
    if (index == text.size()) {
        currency = COleCurrency(0);
        return true;
    }
    bool negative = false;
    if (text[index] == u'-' || text[index] == u'+')
        negative = text[index++] == u'-';
    qint64 units = 0;
    bool overflow = false;
    bool any = ReadGroupedDigits(text, index, units, overflow);
    qint64 fraction = 0;
    if (index < text.size() && text[index] == u',') {
        ++index;
        // Four decimals are kept; the fifth rounds half away from zero.
        qint64 scale = kCurrencyScale / 10;
        for (; index < text.size() && IsAsciiDigit(text[index]); ++index, any = true) {
            const qint64 digit = text[index].unicode() - u'0';
            if (scale > 0)
                fraction += digit * scale;
            else if (scale == 0 && digit >= 5)
                ++fraction;
            // Runs 1000, 100, 10, 1, 0 and then -1, so the fifth decimal rounds and later ones are
            // merely read past: ",56785" gives 5679.
            scale = scale > 0 ? scale / 10 : -1;
        }
    }
    index = SkipBlanks(text, index);
    if (text.mid(index).startsWith(u"Kč"))
        index = SkipBlanks(text, index + 2);
    // The fraction is part of the limit, so the sum below cannot wrap. A sign or comma without
    // digits fails on `any`, and text after the amount or "Kč" fails on the index.
    if (!any || overflow || index != text.size() ||
        units > (std::numeric_limits<qint64>::max() - fraction) / kCurrencyScale) {
        currency.SetStatus(COleCurrency::invalid);
        return false;
    }
    // A fraction rounded up to 10000 carries into the crowns by this addition: "0,99995" gives
    // 10000, which is 1 crown. The sign is applied last, so rounding works on the magnitude.
    const qint64 value = units * kCurrencyScale + fraction;
    currency = COleCurrency(negative ? -value : value);
    return true;
}

bool FormatCurrencyDDX(QString& text, const COleCurrency& currency)
{
    text.clear();
    // Less than one hundredth in either direction gives an empty text, as does an amount that is
    // not valid: 99 ten-thousandths give nothing, 100 give "0,01".
    if (GetCurrencyHal(currency) == 0)
        return true;
    const qint64 value = currency.GetValue();
    // Negated as unsigned, because the smallest qint64 has no positive counterpart.
    const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : quint64(value);
    if (value < 0)
        text += u'-';
    text += QString::number(magnitude / kCurrencyScale);
    // Leading zeros are restored before the trailing ones are cut: 12340500 has the fraction 500,
    // which becomes "0500" and then "05", giving "1234,05".
    QString fraction = QString::number(magnitude % kCurrencyScale).rightJustified(4, u'0');
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += u',' + fraction;
    return true;
}

qint64 GetCurrencyHal(const COleCurrency& currency)
{
    if (currency.GetStatus() != COleCurrency::valid)
        return 0;
    // Cuts toward zero: 12399 gives 123 and -12399 gives -123.
    return currency.GetValue() / 100;
}

qint64 GetCurrencyKc(const COleCurrency& currency)
{
    // Does not look at the status, so the caller must hold a valid amount.
    return currency.GetValue() / kCurrencyScale;
}

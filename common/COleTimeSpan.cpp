/*
 * Turns typed hours, stored minutes and printed text into one another, with a fraction of a day as
 * the value in between. Typed text goes through parseHodiny, which both COleTimeSpan::ParseHodiny
 * and ParseCas call and which answers none for input it cannot read; both callers then store the
 * empty value. On the way out, formatHodiny and FormatCas choose between hours with minutes and
 * decimal hours by the same rule. Because such a fraction is seldom exact in binary, the span
 * getters and formatters go through roundedMinutes.
 */
#include "common/COleTimeSpan.h"

#include "common/CAoParamDDX.h"
#include "common/DayFraction.h"
#include "common/Money.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <cstdlib>
#include <optional>

namespace {

constexpr int kIdsHodinyMinuty = 5409;        // "%3.0f:%02.0f"
constexpr int kIdsHodinyDesetinne = 5410;     // "%6.2f"
constexpr int kIdsHodinyMinutyUzke = 5070;    // "%2.0f:%02.0f"
constexpr int kIdsHodinyDesetinneUzke = 5071; // "%5.2f"
constexpr int kWorkTextLength = 11;
constexpr int kDenGroupLength = 2;
constexpr int kDenMaxHodin = 24;
constexpr int kRokGroupLength = 3;
constexpr int kRokMaxHodin = 272304;

// As parseHodiny fills it, hodiny lies in 0 to maxHodin and minuty below 60; neither is negative,
// because a typed minus counts as a separator.
struct HodinyMinuty
{
    qint64 hodiny = 0;
    qint64 minuty = 0;
};

// The C library's strtol on base 10: leading blanks, an optional sign, digits. Returns none
// when no digit is there; `end` is the index after the digits.
std::optional<qint64> readNumber(const QString& text, qsizetype start, qsizetype* end = nullptr)
{
    qsizetype index = start;
    while (index < text.size() && text[index].isSpace())
        ++index;
    const bool negative = index < text.size() && text[index] == u'-';
    if (index < text.size() && (text[index] == u'-' || text[index] == u'+'))
        ++index;
    const qsizetype firstDigit = index;
    qint64 value = 0;
    for (; index < text.size() && text[index] >= u'0' && text[index] <= u'9'; ++index) {
        // The value stops growing at 13 digits, so a long run of digits cannot overflow, while the
        // index still moves past them.
        if (value < 1'000'000'000'000)
            value = value * 10 + (text[index].unicode() - u'0');
    }
    if (index == firstDigit)
        return std::nullopt;
    if (end)
        *end = index;
    return negative ? -value : value;
}

// Reads typed hours into whole hours and minutes; none stands for the empty span.
// Groups are gathered into a work text separated by one blank: the hours group takes at most
// groupLength + 1 characters, the minutes group two; the separators "," "." and "-" ":" decide
// between decimal hours and hours with minutes when the parameters say so.
std::optional<HodinyMinuty> parseHodiny(const QString& text, int groupLength, int maxHodin,
                                        const CAoParamDDX& param)
{
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    if (start == text.size())
        return std::nullopt;

    bool desetinne = param.bHodMin == 0;
    QString work;
    int group = 0;
    int groupSize = 0;
    bool groupEnded = false;
    const auto endGroup = [&] {
        if (groupSize == 0)
            return;
        if (work.size() < kWorkTextLength)
            work += u' ';
        ++group;
        groupSize = 0;
        groupEnded = true;
    };
    for (qsizetype index = start; index < text.size(); ++index) {
        const QChar character = text[index];
        if (character == u' ' || character == u'\t' || character == u'/') {
            endGroup();
            continue;
        }
        if (character == u',' || character == u'.' || character == u'-' || character == u':') {
            endGroup();
            if (param.bOddelovacUrcujeTvar)
                desetinne = character == u',' || character == u'.';
            continue;
        }
        // The hours group is full, so this character opens the minutes: "12345" with groupLength 2
        // is gathered as "123 45".
        if (group == 0 && groupSize > groupLength)
            endGroup();
        else if (group == 1 && groupSize >= 2)
            break;
        if (work.size() >= kWorkTextLength)
            break;
        work += character;
        ++groupSize;
    }
    // Hours typed alone get zero minutes: "7" becomes "7 0".
    if (!groupEnded)
        work += QStringLiteral(" 0");

    qsizetype afterHours = 0;
    const std::optional<qint64> hodiny = readNumber(work, 0, &afterHours);
    if (!hodiny)
        return std::nullopt;
    while (afterHours < work.size() && work[afterHours] == u' ')
        ++afterHours;
    if (afterHours == work.size())
        return std::nullopt;
    QString rest = work.mid(afterHours);
    // A single digit counts as tens, so "7,5" in the decimal form reads as 50 hundredths, that is
    // 30 minutes, and "7:5" as 50 minutes.
    while (rest.size() < 2)
        rest += u'0';
    const std::optional<qint64> cislo = readNumber(rest, 0);
    if (!cislo)
        return std::nullopt;

    HodinyMinuty result;
    // The modulus is one above the highest hour, which keeps that hour itself: for a day 24 stays
    // 24 and 25 becomes 0.
    result.hodiny = *hodiny % (maxHodin + 1);
    result.minuty = desetinne ? RoundToInt(double(*cislo % 100) * 60 / 100) : *cislo % 60;
    return result;
}

// Whole minutes of a value in days, rounded to the second first.
qint64 roundedMinutes(double days)
{
    // The cast cuts towards zero, so the half second is added away from zero; without it a stored
    // 7:29 that is a hair below 449 minutes would read as 448.
    return static_cast<qint64>((days + (days < 0 ? -kHalfSecond : kHalfSecond)) * 1440);
}

} // namespace

COleTimeSpan::COleTimeSpan(qint32 hours, qint32 minutes)
{
    SetValue(hours / 24.0 + minutes / 1440.0);
}

void COleTimeSpan::SetMinuty(qint32 minuty)
{
    // -1 is the mark for empty, so a span of minus one minute cannot be set here.
    if (minuty == -1) {
        SetStatus(null);
        SetValue(0.0);
        return;
    }
    // Widened before the sign is dropped, since the smallest qint32 has no positive counterpart.
    // -90 gives 1 / 24 + 30 / 1440 = 0.0625, negated.
    const qint64 absolute = std::llabs(qint64(minuty));
    const double sign = minuty < 0 ? -1.0 : 1.0;
    SetStatus(valid);
    SetValue(sign * (double(absolute / 60) / 24 + double(absolute % 60) / 1440));
}

static qint32 minutesWithin(double days, int maxDays)
{
    const double rounded = days + (days < 0 ? -kHalfSecond : kHalfSecond);
    // Whole days are compared, so with a limit of 1 a span of 47:59 still gives 2879 and 48:00
    // gives 0; a negative span passes whatever its length.
    if (static_cast<qint64>(rounded) > maxDays)
        return 0;
    return static_cast<qint32>(roundedMinutes(days));
}

// The status is not consulted: the empty span holds 0.0 and gives 0 here, not the -1 that
// SetMinuty takes.
qint32 COleTimeSpan::GetMinutyDen() const
{
    return minutesWithin(GetValue(), 1);
}

qint32 COleTimeSpan::GetMinutyMesic() const
{
    return minutesWithin(GetValue(), 31);
}

qint32 COleTimeSpan::GetMinutyRok() const
{
    return minutesWithin(GetValue(), 366);
}

void COleTimeSpan::ParseHodiny(const QString& text, int groupLength, int maxHodin,
                               const CAoParamDDX& param)
{
    const std::optional<HodinyMinuty> parsed = parseHodiny(text, groupLength, maxHodin, param);
    if (!parsed) {
        SetMinuty(-1);
        return;
    }
    SetStatus(valid);
    SetValue(double(parsed->hodiny) / 24 + double(parsed->minuty) / 1440);
}

void COleTimeSpan::ParseHodinyDen(const QString& text, const CAoParamDDX& param)
{
    ParseHodiny(text, kDenGroupLength, kDenMaxHodin, param);
}

void COleTimeSpan::ParseHodinyRok(const QString& text, const CAoParamDDX& param)
{
    // Four hour characters reach 9999 at most, so the modulus leaves hours typed this way
    // unchanged.
    ParseHodiny(text, kRokGroupLength, kRokMaxHodin, param);
}

QString COleTimeSpan::FormatHodiny(const CAoParamDDX& param) const
{
    return formatHodiny(kIdsHodinyMinuty, kIdsHodinyDesetinne, param);
}

QString COleTimeSpan::FormatHodinyUzke(const CAoParamDDX& param) const
{
    return formatHodiny(kIdsHodinyMinutyUzke, kIdsHodinyDesetinneUzke, param);
}

QString COleTimeSpan::formatHodiny(int idHodMin, int idDesetinne, const CAoParamDDX& param) const
{
    if (GetStatus() != valid)
        return {};
    const double value = GetValue();
    // Rounded to the second: the value holds the minutes only approximately.
    const qint64 minutes = roundedMinutes(value);
    // Quarter hours are exact in two decimals: 450 minutes leave 30 and print as 7.50 hours, while
    // 440 leave 20 and fall through to 7:20 even when decimals are asked for.
    if (param.bHodMin == 0 && minutes % 60 % 15 == 0) {
        const auto hours =
            static_cast<qint64>((value + (value < 0 ? -kHalfSecond : kHalfSecond)) * 24);
        return platform::formatPrintf(platform::tr(idDesetinne),
                                      {double(hours) + double(minutes % 60) / 60});
    }
    // The sign stays on the hours; a negative span under an hour shows "-0".
    const qint64 absolute = std::llabs(minutes);
    // Negated as a double, because an integer has no negative zero to carry the sign of -30
    // minutes.
    const double hours = minutes < 0 ? -double(absolute / 60) : double(absolute / 60);
    return platform::formatPrintf(platform::tr(idHodMin), {hours, double(absolute % 60)});
}

void SetCasMinuty(COleDateTime& cas, qint16 minuty)
{
    if (minuty == -1) {
        cas.SetValue(0.0);
        cas.SetStatus(COleDateTime::null);
        return;
    }
    cas.SetTime(minuty / 60, minuty % 60, 0);
}

qint16 GetCasMinuty(const COleDateTime& cas)
{
    if (cas.GetStatus() != COleDateTime::valid || cas.GetHour() < 0)
        return -1;
    // At most 23 * 60 + 59 = 1439, which fits qint16; the date and the seconds are dropped.
    return static_cast<qint16>(cas.GetHour() * 60 + cas.GetMinute());
}

QString FormatCas(const COleDateTime& cas, const CAoParamDDX& param)
{
    if (cas.GetStatus() != COleDateTime::valid || cas.GetHour() < 0)
        return {};
    const int hour = cas.GetHour();
    const int minute = cas.GetMinute();
    if (param.bHodMin != 0 || minute % 15 != 0)
        return platform::formatPrintf(platform::tr(kIdsHodinyMinuty),
                                      {double(hour), double(minute)});
    return platform::formatPrintf(platform::tr(kIdsHodinyDesetinne), {hour + double(minute) / 60});
}

void ParseCas(COleDateTime& cas, const QString& text, const CAoParamDDX& param)
{
    const std::optional<HodinyMinuty> parsed =
        parseHodiny(text, kDenGroupLength, kDenMaxHodin, param);
    if (!parsed) {
        SetCasMinuty(cas, -1);
        return;
    }
    cas.SetTime(static_cast<int>(parsed->hodiny), static_cast<int>(parsed->minuty), 0);
}

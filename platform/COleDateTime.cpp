/*
 * Converts between DATE values and calendar parts, and does the arithmetic, parsing and formatting
 * built on that. Parts become a DATE through dateFromParts or, for whole days, through the month
 * slots; a DATE is read back by rounding it to the second and looking its day number up in the
 * date slots, which convertIntoSlot fills on a miss. Both tables belong to the thread and are
 * overwritten freely. Sums and differences of points in time go through toLinear and fromLinear,
 * because a DATE before the epoch does not run evenly. Failures are reported in the status, which
 * has to be checked before the value is used.
 */
#include "platform/COleDateTime.h"

#include "platform/COleDateTimeInline.h"
#include "platform/COleDateTimeSpan.h"

#include <QDateTime>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

namespace {

using ole_datum::civilDate;
using ole_datum::CivilSlot;
using ole_datum::dayOfWeek;
using ole_datum::roundedDays;

// Half a second as a fraction of a day: 0.5 / 86400.
constexpr double kHalfSecond = 1.0 / 172800.0;
constexpr qint64 kSecondsPerDay = 86400;
// 1 January 100 and 31 December 9999, the range of the DATE values that form a date.
constexpr double kMinDate = COleDateTime::kPrvniDen;
constexpr double kMaxDate = COleDateTime::kPosledniDen;
// Days from 1 January 1970 back to the DATE epoch, 30 December 1899.
constexpr qint64 kEpochOffset = 25569;
// Instants that the platform's conversion to local time accepts.
constexpr std::time_t kMaxTime = 32535215999;

// One DATE split up for reading: partsFromDate fills it and Format takes its fields from it.
struct Parts
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 0; // Sunday 1
    int dayOfYear = 0;
};

inline bool isLeapYear(qint64 year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

inline int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year))
        return 29;
    // The month must already be known to lie in 1 to 12, as it indexes the table unchecked.
    return kDays[month - 1];
}

// Days since 1 January 1970 of a day of the proleptic Gregorian calendar.
qint64 daysFromCivil(qint64 year, unsigned month, unsigned day)
{
    // Years are counted from March, so that a leap day falls at the end of its year and does not
    // shift the months after it. January and February therefore belong to the year before.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so a negative year is lowered by 399 first to get the era it
    // lies in: year -1 belongs to era -1, not 0.
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // The term with 153 gives the days before a month in a year from March, as five months from
    // March on have 153 days. 1 March gives 0, 1 January (153 * 10 + 2) / 5 = 306.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days; 719468 is the count from 1 March of year 0 to 1 January
    // 1970. For that last date era 4 and day 135080 of the era give 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<qint64>(dayOfEra) - 719468;
}

// daysFromCivil for the years of dates, 100 to 9999, where the arithmetic needs no sign.
inline qint64 daysFromCivilOfDates(int year, int month, int day)
{
    // The year is at least 99 after the shift to March, so unsigned arithmetic cannot wrap here.
    const auto y = static_cast<unsigned>(year - (month <= 2 ? 1 : 0));
    const unsigned era = y / 400;
    const unsigned yearOfEra = y - era * 400;
    const auto m = static_cast<unsigned>(month);
    const unsigned dayOfYear =
        (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + static_cast<unsigned>(day) - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return qint64(era) * 146097 + static_cast<qint64>(dayOfEra) - 719468;
}

// The inverse of daysFromCivil, with the same eras and the same years from March.
void civilFromDays(qint64 days, int& year, int& month, int& day)
{
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // The corrections take out the leap days before dividing by 365. On the last day of an era,
    // 146096, they leave 146096 - 100 + 4 - 1 = 145999 and so year 399; a plain division would
    // give 400.
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Counts from March as 0 to February as 11; the lines below turn this back into calendar
    // months and move January and February into the next calendar year.
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = static_cast<int>(static_cast<qint64>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0));
}

inline bool isDateInRange(DATE value)
{
    // The upper bound takes in the hours of the last day: 2958465.75, 18:00 on 31 December 9999,
    // still passes.
    return value >= kMinDate && value < kMaxDate + 1.0;
}

// The DATE of the parts, or none when they form no date and time of the value's range.
std::optional<DATE> dateFromParts(int year, int month, int day, int hour, int minute, int second)
{
    // The month is tested before the day, since daysInMonth reads its table with it.
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return std::nullopt;
    const qint64 days =
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
        kEpochOffset;
    // The time is kept apart from the day, because its sign in the sum depends on the side of the
    // epoch: 28 December 1899 18:00 is day -2 and 0.75, which gives -2.75.
    const double time = (hour * 3600 + minute * 60 + second) / double(kSecondsPerDay);
    // Before the epoch the fraction still counts forward from the start of the day.
    return days >= 0 ? double(days) + time : double(days) - time;
}

// The seconds into its day of a DATE in range, rounded to the second.
qint64 roundedSecondsInDay(DATE value)
{
    // The half second must be the one roundedDays adds, so that day and time agree: 1.999999
    // becomes day 2 there and second 0 here, not second 0 of day 1. The absolute value makes the
    // fraction count forward before the epoch too: -1.25 gives 0.25, or 21600 seconds.
    const double time = std::fabs(value + (value > 0.0 ? kHalfSecond : -kHalfSecond));
    return static_cast<qint64>((time - std::floor(time)) * double(kSecondsPerDay));
}

// The day of the year, 1 for 1 January, of a day number in range.
int dayOfYear(qint64 days, int year)
{
    return static_cast<int>(days - kEpochOffset - daysFromCivil(year, 1, 1)) + 1;
}

// The parts of a DATE rounded to the second, as the framework reads them.
std::optional<Parts> partsFromDate(DATE value)
{
    // The slot keys and the narrow slot fields suit days in range only, so the check comes before
    // any conversion.
    if (!isDateInRange(value))
        return std::nullopt;
    const qint64 days = roundedDays(value);
    const qint64 secondsInDay = roundedSecondsInDay(value);
    const CivilSlot date = civilDate(days);

    Parts parts;
    parts.year = date.year;
    parts.month = date.month;
    parts.day = date.day;
    parts.hour = static_cast<int>(secondsInDay / 3600);
    parts.minute = static_cast<int>(secondsInDay % 3600 / 60);
    parts.second = static_cast<int>(secondsInDay % 60);
    parts.dayOfWeek = dayOfWeek(days);
    parts.dayOfYear = dayOfYear(days, date.year);
    return parts;
}

// Appends the number, with leading zeros to `width` digits unless `dropZeros`; its digits go
// straight into the text, as dates are formatted by the thousand in the filings.
void appendPadded(QString& result, int value, int width, bool dropZeros)
{
    // The digit loop below needs remainders that are not negative, so a negative number is left to
    // QString.
    if (value < 0) {
        result += dropZeros ? QString::number(value)
                            : QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
        return;
    }
    std::array<char16_t, 16> digits{};
    std::size_t count = 0;
    // Runs at least once, so that 0 still gives one digit. Digits come out lowest first and are
    // reversed after the padding, which is therefore added at the end.
    do {
        digits[count++] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (!dropZeros)
        while (count < std::size_t(width) && count < digits.size())
            digits[count++] = u'0';
    std::reverse(digits.begin(), digits.begin() + std::ptrdiff_t(count));
    result.append(reinterpret_cast<const QChar*>(digits.data()), qsizetype(count));
}

} // namespace

namespace ole_datum {

// With a table for each thread, slots can be read and replaced without a lock.
constinit thread_local CivilSlot recentDates[kCivilSlots] = {};
constinit thread_local MonthSlot recentMonths[kMonthSlots] = {};

CivilSlot convertIntoSlot(qint64 days)
{
    int year = 0;
    int month = 0;
    int day = 0;
    civilFromDays(days - kEpochOffset, year, month, day);
    const quint32 key = civilKey(days);
    // Whatever the slot held is replaced. 5 March 2009, day 39877, has key 697312 and slot 992,
    // which it shares with the days 1024 before and after it.
    CivilSlot& slot = recentDates[key % kCivilSlots];
    slot = {key, static_cast<qint16>(year), static_cast<qint8>(month), static_cast<qint8>(day)};
    // Returned as a copy, so a later conversion that takes over the slot does not change the
    // caller's date.
    return slot;
}

bool convertedYearMonth(qint64 days, int& year, int& month)
{
    const CivilSlot date = convertIntoSlot(days);
    year = date.year;
    month = date.month;
    // GetYearMonth has checked the value before it comes here, and passes this result on as its
    // own.
    return true;
}

int setDayOfNewMonth(COleDateTime& date, int year, int month, int day)
{
    // Must match the key in SetDate, which looks the slot up again. March 2009 gives 2009 * 12 + 3
    // = 24111 and slot 15.
    const qint32 key = year * 12 + month;
    MonthSlot& slot = recentMonths[static_cast<quint32>(key) % kMonthSlots];
    const auto firstDay = static_cast<qint32>(daysFromCivilOfDates(year, month, 1) + kEpochOffset);
    // The slot is filled before the day is checked: the month is real even when the day is not,
    // and setDayOfMonth then refuses the day.
    slot = {key, firstDay, daysInMonth(year, month)};
    return setDayOfMonth(date, slot, day);
}

} // namespace ole_datum

// ---------------------------------------------------------------------------------------------

COleDateTimeSpan::COleDateTimeSpan(double days)
{
    SetValue(days);
}

COleDateTimeSpan::COleDateTimeSpan(qint32 days, int hours, int minutes, int seconds)
{
    SetDateTimeSpan(days, hours, minutes, seconds);
}

void COleDateTimeSpan::SetValue(double days)
{
    m_span = days;
    // Can only turn the status to invalid; a value within the limit does not make an invalid span
    // valid again.
    if (days < -kMaxDays || days > kMaxDays)
        m_status = invalid;
}

void COleDateTimeSpan::SetDateTimeSpan(qint32 days, int hours, int minutes, int seconds)
{
    // Set first, because SetValue may still turn it to invalid.
    m_status = valid;
    // The parts are summed without a range check, so 25 hours make one day and one hour, and
    // negative parts subtract.
    SetValue(days + hours / 24.0 + minutes / 1440.0 + seconds / double(kSecondsPerDay));
}

static qint64 roundedSeconds(double days)
{
    // The cast cuts toward zero, so the half is added away from zero to round either sign. The
    // count needs 64 bits: the longest span is about 3.1e11 seconds.
    return static_cast<qint64>(days * double(kSecondsPerDay) + (days < 0 ? -0.5 : 0.5));
}

qint32 COleDateTimeSpan::GetDays() const
{
    // The four getters split the same rounded count, so a part never reads 60 seconds. The
    // remainder keeps the sign: -1.25 days are -108000 seconds, read as -1 day and -6 hours.
    return static_cast<qint32>(roundedSeconds(m_span) / kSecondsPerDay);
}

int COleDateTimeSpan::GetHours() const
{
    return static_cast<int>(roundedSeconds(m_span) % kSecondsPerDay / 3600);
}

int COleDateTimeSpan::GetMinutes() const
{
    return static_cast<int>(roundedSeconds(m_span) % 3600 / 60);
}

int COleDateTimeSpan::GetSeconds() const
{
    return static_cast<int>(roundedSeconds(m_span) % 60);
}

// A result takes the weaker status of its operands: null before invalid before valid.
template <class Status> static Status combinedStatus(Status a, Status b)
{
    if (a == Status::null || b == Status::null)
        return Status::null;
    if (a == Status::invalid || b == Status::invalid)
        return Status::invalid;
    return Status::valid;
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& other) const
{
    COleDateTimeSpan result;
    result.m_status = combinedStatus(m_status, other.m_status);
    // Comes after the status, so that a sum beyond the limit ends up invalid.
    result.SetValue(m_span + other.m_span);
    return result;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& other) const
{
    return *this + (-other);
}

COleDateTimeSpan COleDateTimeSpan::operator-() const
{
    COleDateTimeSpan result(*this);
    // The limit is the same both ways, so the negated value needs no new check.
    result.m_span = -m_span;
    return result;
}

// ---------------------------------------------------------------------------------------------

COleDateTime::COleDateTime(std::time_t time)
{
    SetFromTime(time);
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime COleDateTime::GetCurrentTime()
{
    // The clock is read once; separate readings of date and time could fall on two sides of
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return COleDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(),
                        time.second());
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    const auto value = dateFromParts(year, month, day, hour, minute, second);
    if (!value) {
        m_status = invalid;
        return 0;
    }
    m_dt = *value;
    m_status = valid;
    return 1;
}

int COleDateTime::SetTime(int hour, int minute, int second)
{
    // That day is number 0, so the value is the bare fraction: 06:00 gives 0.25.
    return SetDateTime(1899, 12, 30, hour, minute, second);
}

void COleDateTime::SetFromTime(std::time_t time)
{
    // The value is left as it was; after the constructor that means 0.0 with an invalid status.
    if (time < 0 || time > kMaxTime) {
        m_status = invalid;
        return;
    }
    const QDateTime local = QDateTime::fromSecsSinceEpoch(time);
    const QDate date = local.date();
    const QTime clock = local.time();
    SetDateTime(date.year(), date.month(), date.day(), clock.hour(), clock.minute(),
                clock.second());
}

static std::optional<Parts> validParts(const COleDateTime& value)
{
    if (value.GetStatus() != COleDateTime::valid)
        return std::nullopt;
    return partsFromDate(value.GetValue());
}

int COleDateTime::GetHour() const
{
    return IsValidDate() ? static_cast<int>(roundedSecondsInDay(m_dt) / 3600) : -1;
}

int COleDateTime::GetMinute() const
{
    return IsValidDate() ? static_cast<int>(roundedSecondsInDay(m_dt) % 3600 / 60) : -1;
}

int COleDateTime::GetSecond() const
{
    return IsValidDate() ? static_cast<int>(roundedSecondsInDay(m_dt) % 60) : -1;
}

int COleDateTime::GetDayOfYear() const
{
    if (!IsValidDate())
        return -1;
    const qint64 days = roundedDays(m_dt);
    return dayOfYear(days, civilDate(days).year);
}

bool COleDateTime::ParseDateTime(QStringView text)
{
    // Empty fields are kept by the split, so "5.3." has three fields and fails on the empty last
    // one, while "5.3.2009." fails with four.
    const QList<QStringView> fields = text.trimmed().split(u'.');
    int numbers[3] = {};
    bool readable = fields.size() == 3;
    for (int index = 0; readable && index < 3; ++index) {
        const QStringView field = fields[index].trimmed();
        // At most four digits always fit an int. The digits are checked one by one below because
        // toInt alone would also take a sign, as in "+5".
        readable = !field.isEmpty() && field.size() <= 4;
        for (const QChar character : field)
            readable = readable && character >= u'0' && character <= u'9';
        if (readable)
            numbers[index] = field.toInt();
        // The century of a year typed with one or two digits comes from the window 1930-2029.
        if (readable && index == 2 && field.size() <= 2)
            numbers[2] += numbers[2] < 30 ? 2000 : 1900;
    }
    // SetDate refuses days such as 31.4. without touching the value; the status is set here for
    // text that never reached it.
    if (!readable || !SetDate(numbers[2], numbers[1], numbers[0])) {
        m_status = invalid;
        return false;
    }
    return true;
}

QString COleDateTime::Format(QStringView format) const
{
    const auto parts = validParts(*this);
    if (!parts)
        return {};
    QString result;
    result.reserve(format.size() + 8);
    for (qsizetype index = 0; index < format.size(); ++index) {
        // A percent sign at the very end has no code after it and is copied as it is.
        if (format[index] != u'%' || index + 1 == format.size()) {
            result.append(format[index]);
            continue;
        }
        QChar code = format[++index];
        // The flag counts only when a code follows it; a closing "%#" is written out unchanged.
        // For day 5, %d gives "05" and %#d gives "5".
        const bool dropZeros = code == u'#' && index + 1 < format.size();
        if (dropZeros)
            code = format[++index];
        switch (code.unicode()) {
        case 'Y':
            // The year is not padded: year 150 gives "150".
            appendPadded(result, parts->year, 1, true);
            break;
        case 'y':
            appendPadded(result, parts->year % 100, 2, dropZeros);
            break;
        case 'm':
            appendPadded(result, parts->month, 2, dropZeros);
            break;
        case 'd':
            appendPadded(result, parts->day, 2, dropZeros);
            break;
        case 'H':
            appendPadded(result, parts->hour, 2, dropZeros);
            break;
        case 'M':
            appendPadded(result, parts->minute, 2, dropZeros);
            break;
        case 'S':
            appendPadded(result, parts->second, 2, dropZeros);
            break;
        case 'j':
            appendPadded(result, parts->dayOfYear, 3, dropZeros);
            break;
        case '%':
            result += u'%';
            break;
        default:
            result += u'%';
            result += code;
        }
    }
    return result;
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const
{
    COleDateTime result;
    // The cast relies on both enumerations giving valid, invalid and null the same numbers.
    const auto spanStatus = static_cast<DateTimeStatus>(span.GetStatus());
    result.m_status = combinedStatus(m_status, spanStatus);
    if (result.m_status != valid)
        return result;
    // The sum is taken on the linear form. -1.25 plus half a day is -0.75 + 0.5 = -0.25, which
    // turns back into -1.75, 29 December 1899 18:00; adding to the DATE itself would give -0.75, a
    // time on the 30th.
    result.m_dt = fromLinear(toLinear(m_dt) + span.GetValue());
    if (!isDateInRange(result.m_dt))
        result.m_status = invalid;
    return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const
{
    return *this + (-span);
}

COleDateTime& COleDateTime::operator+=(const COleDateTimeSpan& span)
{
    return *this = *this + span;
}

COleDateTime& COleDateTime::operator-=(const COleDateTimeSpan& span)
{
    return *this = *this - span;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const
{
    COleDateTimeSpan result;
    const DateTimeStatus status = combinedStatus(m_status, other.m_status);
    result.SetStatus(static_cast<COleDateTimeSpan::DateTimeSpanStatus>(status));
    // Without two valid operands the span keeps its initial value of 0 and carries the status
    // alone.
    if (status == valid)
        result.SetValue(toLinear(m_dt) - toLinear(other.m_dt));
    return result;
}

double COleDateTime::toLinear(DATE value)
{
    if (value >= 0.0)
        return value;
    // Rounding up finds the whole day of a negative DATE, and the fraction is then turned to count
    // forward: -1.25 has day -1 and gives -0.75.
    const double day = std::ceil(value);
    return day - (value - day);
}

DATE COleDateTime::fromLinear(double days)
{
    if (days >= 0.0)
        return days;
    // Rounding down finds the day the moment lies in: -0.75 has day -1 and gives -1 + (-0.25) =
    // -1.25, undoing toLinear.
    const double day = std::floor(days);
    return day + (day - days);
}

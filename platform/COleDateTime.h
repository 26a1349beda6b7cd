#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <ctime>

// A point in time as days since 30 December 1899 00:00, the fraction being the time of day,
// and before that day the fraction counting forward from the whole day (-1.25 is
// 29 December 1899 06:00). Dates, differences and texts of the program rest on this
// representation, so it is kept exactly instead of a calendar type with another epoch.
using DATE = double;

// A span of days with a status; the value's fraction is the part of a day.
class COleDateTimeSpan
{
public:
    enum DateTimeSpanStatus
    {
        valid = 0,
        invalid = 1,
        null = 2
    };

    // Spans beyond this many days either way have no value.
    static constexpr double kMaxDays = 3615897.0;

    COleDateTimeSpan() = default;
    explicit COleDateTimeSpan(double days);
    COleDateTimeSpan(qint32 days, int hours, int minutes, int seconds);
    virtual ~COleDateTimeSpan() = default;

    COleDateTimeSpan(const COleDateTimeSpan&) = default;
    COleDateTimeSpan& operator=(const COleDateTimeSpan&) = default;

    DateTimeSpanStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeSpanStatus status) { m_status = status; }

    // The value in days; set keeps the status as it is, except that a value beyond the limit
    // makes the span invalid.
    double GetValue() const { return m_span; }
    void SetValue(double days);

    // Sets days, hours, minutes and seconds; valid, or invalid beyond the limit.
    void SetDateTimeSpan(qint32 days, int hours, int minutes, int seconds);

    double GetTotalDays() const { return m_span; }
    double GetTotalHours() const { return m_span * 24.0; }
    double GetTotalMinutes() const { return m_span * 1440.0; }
    double GetTotalSeconds() const { return m_span * 86400.0; }

    // Parts of the span rounded to the second; each carries the span's sign.
    qint32 GetDays() const;
    int GetHours() const;
    int GetMinutes() const;
    int GetSeconds() const;

    COleDateTimeSpan operator+(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-() const;

    // Compares the values only, as the framework does.
    bool operator==(const COleDateTimeSpan& other) const { return m_span == other.m_span; }
    bool operator<(const COleDateTimeSpan& other) const { return m_span < other.m_span; }
    bool operator>(const COleDateTimeSpan& other) const { return m_span > other.m_span; }
    bool operator<=(const COleDateTimeSpan& other) const { return m_span <= other.m_span; }
    bool operator>=(const COleDateTimeSpan& other) const { return m_span >= other.m_span; }

private:
    double m_span = 0.0;
    DateTimeSpanStatus m_status = valid;
};

// The framework's date-time value: a DATE and a status (valid, invalid, null).
// Parts that form no real date (31 April, month 13, years outside 100 to 9999) give an
// invalid value; the status of a value that is not valid is never changed by arithmetic
// except as the operators below say.
class COleDateTime
{
public:
    enum DateTimeStatus
    {
        valid = 0,
        invalid = 1,
        null = 2
    };

    // 30 December 1899 00:00, valid.
    COleDateTime() = default;
    // The value as given, valid.
    explicit COleDateTime(DATE value) : m_dt(value) {}
    // Local date and time of the instant; invalid when the instant cannot be converted.
    explicit COleDateTime(std::time_t time);
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    // The local date and time now.
    static COleDateTime GetCurrentTime();

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }

    // The DATE value; set keeps the status as it is.
    DATE GetValue() const { return m_dt; }
    void SetValue(DATE value) { m_dt = value; }

    // Each returns 0 when the parts do not form a real date and time (the status then
    // becomes invalid and the value is left as it was).
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    inline int SetDate(int year, int month, int day);
    // A time of day on 30 December 1899.
    int SetTime(int hour, int minute, int second);

    // Sets the local date and time of the instant; invalid when it cannot be converted.
    void SetFromTime(std::time_t time);

    // Whether the status is valid and the value one of the dates from 1 January 100 to
    // 31 December 9999: the values whose parts the getters below read.
    bool IsValidDate() const
    {
        return m_status == valid && m_dt >= kPrvniDen && m_dt < kPosledniDen + 1.0;
    }
    // The DATE values of 1 January 100 and 31 December 9999.
    static constexpr double kPrvniDen = -657434.0;
    static constexpr double kPosledniDen = 2958465.0;
    // The year and the month of a valid value, converted once; false, and both -1, when the
    // value is not valid (as GetYear and GetMonth give them).
    inline bool GetYearMonth(int& year, int& month) const;
    // The parts of a valid value; -1 when the value is not valid.
    inline int GetYear() const;
    inline int GetMonth() const;
    inline int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    // Sunday 1, Monday 2, ... Saturday 7; -1 when not valid.
    inline int GetDayOfWeek() const;
    // 1 for 1 January; -1 when not valid.
    int GetDayOfYear() const;

    // A date typed in the Czech form day.month.year ("5.3.2009", "5.3.09"), date only.
    // A year of one or two digits takes the century of the window 1930 to 2029. On success
    // the value is that day at 00:00 and the status valid; otherwise the status becomes
    // invalid, the value is left as it was, and false is returned.
    bool ParseDateTime(QStringView text);

    // The value through a strftime-like format: %Y %y %m %d %H %M %S %j %%, and the flag "#"
    // (%#d) that drops leading zeros. Empty text when the value is not valid.
    QString Format(QStringView format) const;

    // Moves the value by a span. A value or span that is not valid gives an invalid result,
    // and so does a result outside the years 100 to 9999.
    COleDateTime operator+(const COleDateTimeSpan& span) const;
    COleDateTime operator-(const COleDateTimeSpan& span) const;
    COleDateTime& operator+=(const COleDateTimeSpan& span);
    COleDateTime& operator-=(const COleDateTimeSpan& span);
    // The span between two points in time; invalid when either is not valid.
    COleDateTimeSpan operator-(const COleDateTime& other) const;

    // Compare the points in time (the statuses are not looked at).
    bool operator==(const COleDateTime& other) const { return m_dt == other.m_dt; }
    bool operator<(const COleDateTime& other) const
    {
        // From the epoch on a value is its own linear form; only earlier ones need turning.
        if (m_dt >= 0.0 && other.m_dt >= 0.0)
            return m_dt < other.m_dt;
        return toLinear(m_dt) < toLinear(other.m_dt);
    }
    bool operator>(const COleDateTime& other) const { return other < *this; }
    bool operator<=(const COleDateTime& other) const { return !(other < *this); }
    bool operator>=(const COleDateTime& other) const { return !(*this < other); }

    // The DATE as a linear count of days (negative values counting backwards in time as a
    // whole), and back; differences and comparisons are taken on this form.
    static double toLinear(DATE value);
    static DATE fromLinear(double days);

private:
    DATE m_dt = 0.0;
    DateTimeStatus m_status = valid;
};

// The conversions the computation makes for every day it walks, kept inline so that a date
// converted or a month set before costs no call.
namespace ole_datum {

// The calendar date of a day number in range. The computation reads the same few dates again
// and again, often part by part (year, then month, then day), so recent conversions are kept,
// one slot for each day number modulo the size: consecutive days never displace each other. A
// slot's key is the day number counted from the first day of the range plus one, so the
// zero-filled table holds no date.
struct CivilSlot
{
    quint32 key;
    qint16 year;
    qint8 month;
    qint8 day;
};

inline constexpr quint32 kCivilSlots = 1024;
// Reached at a fixed offset from the thread's own block: the program's libraries are linked
// into its executables, and the general model would make every look-up a call. Constant
// initialisation spares each access the check for a dynamic one.
[[gnu::tls_model("initial-exec")]] extern constinit thread_local CivilSlot recentDates[kCivilSlots];

// The day number of the first day and the length of a month of the years of dates. Dates are
// set for the days of one month after another, so recent months are kept, one slot for each
// month counted modulo the size: neighbouring months never displace each other. A slot's key
// is the month counted from January of year 0 plus one, so the zero-filled table holds no
// month.
struct MonthSlot
{
    qint32 key;
    qint32 firstDay;
    qint32 length;
};

inline constexpr quint32 kMonthSlots = 32;
[[gnu::tls_model(
    "initial-exec")]] extern constinit thread_local MonthSlot recentMonths[kMonthSlots];

// The miss paths, out of line so that a hit needs no frame.
[[gnu::noinline]] CivilSlot convertIntoSlot(qint64 days);
[[gnu::noinline]] bool convertedYearMonth(qint64 days, int& year, int& month);
// SetDate of a month not among the recent ones (year 100 to 9999, month 1 to 12).
[[gnu::noinline]] int setDayOfNewMonth(COleDateTime& date, int year, int month, int day);

// The day number of a DATE in range, rounded to the second as the framework reads it.
inline qint64 roundedDays(DATE value)
{
    constexpr double kHalfSecond = 1.0 / 172800.0;
    return static_cast<qint64>(value + (value > 0.0 ? kHalfSecond : -kHalfSecond));
}

inline quint32 civilKey(qint64 days)
{
    return static_cast<quint32>(days - static_cast<qint64>(COleDateTime::kPrvniDen) + 1);
}

inline CivilSlot civilDate(qint64 days)
{
    const quint32 key = civilKey(days);
    const CivilSlot& slot = recentDates[key % kCivilSlots];
    if (slot.key == key)
        return slot;
    return convertIntoSlot(days);
}

// A midnight of the month of the slot, as SetDate gives it: 0 when the day is not one of the
// month's, the status then invalid and the value left as it was.
inline int setDayOfMonth(COleDateTime& date, const MonthSlot& slot, int day)
{
    if (day < 1 || day > slot.length) {
        date.SetStatus(COleDateTime::invalid);
        return 0;
    }
    date.SetValue(double(slot.firstDay + day - 1));
    date.SetStatus(COleDateTime::valid);
    return 1;
}

// Sunday 1 ... Saturday 7 of a day number in range; 30 December 1899, day 0, was a Saturday.
inline int dayOfWeek(qint64 days)
{
    // From the epoch on the count needs no sign.
    if (days >= 0)
        return static_cast<int>((static_cast<quint64>(days) + 6) % 7) + 1;
    return static_cast<int>(((days + 6) % 7 + 7) % 7) + 1;
}

} // namespace ole_datum

inline int COleDateTime::SetDate(int year, int month, int day)
{
    // Midnight adds no fraction: the value is the day number, as SetDateTime would give it.
    if (year < 100 || year > 9999 || month < 1 || month > 12) {
        m_status = invalid;
        return 0;
    }
    const qint32 key = year * 12 + month;
    const ole_datum::MonthSlot& slot =
        ole_datum::recentMonths[static_cast<quint32>(key) % ole_datum::kMonthSlots];
    if (slot.key != key)
        return ole_datum::setDayOfNewMonth(*this, year, month, day);
    return ole_datum::setDayOfMonth(*this, slot, day);
}

inline bool COleDateTime::GetYearMonth(int& year, int& month) const
{
    if (!IsValidDate()) {
        year = month = -1;
        return false;
    }
    const qint64 days = ole_datum::roundedDays(m_dt);
    const quint32 key = ole_datum::civilKey(days);
    const ole_datum::CivilSlot& date = ole_datum::recentDates[key % ole_datum::kCivilSlots];
    if (date.key != key)
        return ole_datum::convertedYearMonth(days, year, month);
    year = date.year;
    month = date.month;
    return true;
}

// Each part reads only what it needs of the value: the comparisons of dates ask for the year
// of both sides to tell a real date, so that is the path to keep short.
inline int COleDateTime::GetYear() const
{
    return IsValidDate() ? ole_datum::civilDate(ole_datum::roundedDays(m_dt)).year : -1;
}

inline int COleDateTime::GetMonth() const
{
    return IsValidDate() ? ole_datum::civilDate(ole_datum::roundedDays(m_dt)).month : -1;
}

inline int COleDateTime::GetDay() const
{
    return IsValidDate() ? ole_datum::civilDate(ole_datum::roundedDays(m_dt)).day : -1;
}

inline int COleDateTime::GetDayOfWeek() const
{
    return IsValidDate() ? ole_datum::dayOfWeek(ole_datum::roundedDays(m_dt)) : -1;
}

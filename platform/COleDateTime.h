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

class COleDateTimeSpan; // platform/COleDateTimeSpan.h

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

    // The members declared inline below are the conversions the computation makes for every
    // day it walks: their bodies are in platform/COleDateTimeInline.h, which every source that
    // calls one of them includes (the compiler names a source that calls one without it).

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

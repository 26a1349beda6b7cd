#pragma once

#include "platform/COleDateTime.h"

#include <QtGlobal>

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

#pragma once

#include <QString>
#include <QVariant>

class CDaoHodnotaZapisu;
class COleDateTime;
struct CDaoDenZapisu;

// Conversions between the program's values and the values the database drivers take and give.

// A valid date as a QDateTime; a null or invalid date as a null QVariant.
QVariant DateToVariant(const COleDateTime& date);
// A valid date as a row's write binds it; a null or invalid date as an invalid QVariant (NULL).
// Every write takes only the day and the time of the value, never its zone, so the value is
// made without the local zone's look-up (a system call for each value).
QVariant DateToWriteVariant(const COleDateTime& date);
// The parts of a valid date of the calendar as a row's write binds them, and true; false for
// an invalid date or one out of the calendar.
bool DateToWriteDay(const COleDateTime& date, CDaoDenZapisu& day);
// The value of a row's write for the date: its parts where DateToWriteDay gives them, bound as
// the same QDateTime (the server kinds) or the same text (the desktop kind) as
// DateToWriteVariant's value; that value otherwise.
CDaoHodnotaZapisu DateToWriteValue(const COleDateTime& date);
// A value read from the database as a date: QDateTime, QDate, ISO text ("YYYY-MM-DD",
// "YYYY-MM-DD HH:MM:SS", also with "T"), or a number of days since 30 December 1899.
// NULL gives the empty date. False when the value is no date.
bool DateFromVariant(const QVariant& value, COleDateTime& date);
// The same for a stored text, as DateFromVariant reads a text value.
bool DateFromText(const QString& text, COleDateTime& date);
// The ISO text of a valid date: "YYYY-MM-DD", with " HH:MM:SS" when it has a time of day.
QString DateToIsoText(const COleDateTime& date);
// The whole number a value read holds when it is one (SQLite's integers come as qlonglong):
// taken as it is, without QVariant's conversions, which give the same for these two types.
// False for every other type, which the callers convert as before.
inline bool CeleCisloHodnoty(const QVariant& value, qint64& number)
{
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<qlonglong>()) {
        number = *static_cast<const qlonglong*>(value.constData());
        return true;
    }
    if (type == QMetaType::fromType<int>()) {
        number = *static_cast<const int*>(value.constData());
        return true;
    }
    return false;
}
// The whole number a value read holds: taken as it is where it is one, otherwise as
// QVariant::toLongLong gives it.
inline qint64 CeleCisloZHodnoty(const QVariant& value)
{
    qint64 number = 0;
    return CeleCisloHodnoty(value, number) ? number : value.toLongLong();
}
// A value as the driver of the database kind takes it: dates of the desktop kind as ISO text.
QVariant ToDatabaseValue(const QVariant& value, int kind);

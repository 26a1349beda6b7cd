/*
 * Converts dates between COleDateTime, QVariant, ISO text and the split parts that a row's write
 * binds. Reading goes through DateFromVariant, which passes what is neither a date nor a number on
 * to DateFromText; both build the result through one helper that refuses impossible days. Writing
 * splits a date into parts where it can and otherwise falls back to a QVariant, and the text forms
 * share one character writer, so they agree on the format. The growth step of the buffer that
 * collects a write's values is here too.
 */
#include "db/DaoValues.h"

#include "common/Datum.h"
#include "db/CDaoHodnotaZapisu.h"
#include "platform/COleDateTime.h"
#include "platform/COleDateTimeInline.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

bool setDateTime(COleDateTime& date, const QDate& day, const QTime& time)
{
    // An impossible day such as 30 February arrives as an invalid QDate and is refused, while a
    // missing or invalid time only means midnight.
    if (!day.isValid())
        return false;
    const QTime clock = time.isValid() ? time : QTime(0, 0);
    return date.SetDateTime(day.year(), day.month(), day.day(), clock.hour(), clock.minute(),
                            clock.second()) != 0;
}

// The number the ASCII digits of the text's part hold; -1 when another character is there.
int daoCisloTextu(const QString& text, qsizetype od, qsizetype pocet)
{
    // The caller must have checked that the range lies inside the text. The parts read here have
    // at most four digits, so the sum cannot overflow: "2024" goes 2, 20, 202, 2024.
    int cislo = 0;
    for (qsizetype i = od; i < od + pocet; ++i) {
        const char16_t znak = text[i].unicode();
        if (znak < u'0' || znak > u'9')
            return -1;
        cislo = cislo * 10 + (znak - u'0');
    }
    return cislo;
}

} // namespace

QVariant DateToVariant(const COleDateTime& date)
{
    // A date without a value keeps the QDateTime type in its null, unlike the untyped one
    // DateToWriteVariant gives.
    if (date.GetStatus() != COleDateTime::valid)
        return QVariant(QMetaType::fromType<QDateTime>());
    const QDate day(date.GetYear(), date.GetMonth(), date.GetDay());
    const QTime time(date.GetHour(), date.GetMinute(), date.GetSecond());
    return QDateTime(day, time);
}

QVariant DateToWriteVariant(const COleDateTime& date)
{
    if (date.GetStatus() != COleDateTime::valid)
        return {};
    return QDateTime(QDate(date.GetYear(), date.GetMonth(), date.GetDay()),
                     QTime(date.GetHour(), date.GetMinute(), date.GetSecond()), Qt::UTC);
}

bool DateFromVariant(const QVariant& value, COleDateTime& date)
{
    // Tested before the type, because a null QDateTime would otherwise reach setDateTime as an
    // invalid day and be refused instead of giving the empty date.
    if (value.isNull()) {
        date = InitDatumNull();
        return true;
    }
    switch (value.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        return setDateTime(date, moment.date(), moment.time());
    }
    case QMetaType::QDate:
        return setDateTime(date, value.toDate(), QTime(0, 0));
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        date = COleDateTime(value.toDouble());
        return true;
    default:
        break;
    }
    // Texts, and other types not named above, are judged by their text form.
    return DateFromText(value.toString(), date);
}

bool DateFromText(const QString& stored, COleDateTime& date)
{
    const QString text = stored.trimmed();
    // Blank text counts as no date, not as an error: the empty date and true.
    if (text.isEmpty()) {
        date = InitDatumNull();
        return true;
    }
    // A bare day as the program stores it, "YYYY-MM-DD", read without the pattern (which
    // gives the same for it).
    if (text.size() == 10 && text[4] == u'-' && text[7] == u'-') {
        const int rok = daoCisloTextu(text, 0, 4), mesic = daoCisloTextu(text, 5, 2),
                  den = daoCisloTextu(text, 8, 2);
        // A part with another character falls through to the pattern, which refuses it as well.
        // Digits that form no real day, such as "2024-02-30", are refused by setDateTime.
        if (rok >= 0 && mesic >= 0 && den >= 0)
            return setDateTime(date, QDate(rok, mesic, den), QTime(0, 0));
    }
    static const QRegularExpression iso(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2}))?(?:\.\d+)?)?$)"));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch())
        return false;
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(),
                    match.captured(3).toInt());
    // Groups that did not take part are empty and convert to 0, so a text without a time reads as
    // midnight and "10:30" gets 0 seconds. Fractions of a second match but are dropped.
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(),
                     match.captured(6).toInt());
    return setDateTime(date, day, time);
}

namespace {

// "%Y-%m-%d", with " %H:%M:%S" when the time is not midnight, as COleDateTime::Format writes
// them, in ASCII at `text` (CDaoDenZapisu::kNejvicZnaku at most); gives its length.
std::size_t isoZnaky(char* text, int year, int month, int day, int hour, int minute, int second)
{
    const bool hasTime = hour != 0 || minute != 0 || second != 0;
    std::size_t n = 0;
    char digits[12];
    int count = 0;
    // The digits come out last first (2024 as 4, 2, 0, 2) and are turned round below. The test of
    // count makes year 0 still write one digit. The year must not be negative, and it is not
    // padded with zeros.
    for (int rest = year; count == 0 || rest > 0; rest /= 10)
        digits[count++] = char('0' + rest % 10);
    while (count > 0)
        text[n++] = digits[--count];
    // Values must lie in 0 to 99: '-' and 3 give "-03".
    const auto twoDigits = [&text, &n](char before, int value) {
        text[n++] = before;
        text[n++] = char('0' + value / 10);
        text[n++] = char('0' + value % 10);
    };
    twoDigits('-', month);
    twoDigits('-', day);
    if (hasTime) {
        twoDigits(' ', hour);
        twoDigits(':', minute);
        twoDigits(':', second);
    }
    // No closing zero is written, so callers must use the length.
    return n;
}

// The same text as a QString, allocated once: every date a write binds passes here.
QString isoText(const COleDateTime& date, int year, int hour, int minute, int second)
{
    char text[CDaoDenZapisu::kNejvicZnaku];
    const std::size_t n =
        isoZnaky(text, year, date.GetMonth(), date.GetDay(), hour, minute, second);
    return QString::fromLatin1(text, qsizetype(n));
}

} // namespace

QString DateToIsoText(const COleDateTime& date)
{
    // A date out of its calendar gives no text, as in COleDateTime::Format.
    const int year = date.GetYear();
    // The year is tested besides the status because a date can be marked valid and still have -1
    // for its parts, which isoZnaky cannot write.
    if (date.GetStatus() != COleDateTime::valid || year < 0)
        return {};
    return isoText(date, year, date.GetHour(), date.GetMinute(), date.GetSecond());
}

bool DateToWriteDay(const COleDateTime& date, CDaoDenZapisu& day)
{
    // A date out of the calendar has no parts (-1 for each), and goes as DateToWriteVariant.
    if (!date.IsValidDate())
        return false;
    // The day's parts read at once, as each of the date's getters reads them; a whole day
    // number, most dates written, is midnight.
    const DATE value = date.GetValue();
    const ole_datum::CivilSlot civil = ole_datum::civilDate(ole_datum::roundedDays(value));
    day = {civil.year, quint8(civil.month), quint8(civil.day), 0, 0, 0};
    // Only a fraction in the day number means a time of day: 45000.0 is 15 March 2023 and keeps
    // the zeros set above, 45000.5 also gets 12:00:00.
    if (value != std::floor(value)) {
        day.hodina = quint8(date.GetHour());
        day.minuta = quint8(date.GetMinute());
        day.sekunda = quint8(date.GetSecond());
    }
    return true;
}

CDaoHodnotaZapisu DateToWriteValue(const COleDateTime& date)
{
    if (CDaoDenZapisu day; DateToWriteDay(date, day))
        return CDaoHodnotaZapisu(day);
    // Reached when the date has no parts to bind; an invalid date then goes as an invalid
    // QVariant, that is NULL.
    return CDaoHodnotaZapisu(DateToWriteVariant(date));
}

void CDaoPridavaniHodnot::rozsirit()
{
    // Taken before the resize, which may move the values; both pointers are therefore set again
    // afterwards. The size at least doubles, from 8 up: 0 becomes 8, 8 becomes 16. After this
    // m_radek.size() counts the room, not the values added, and free places run from m_dalsi to
    // m_konec.
    const std::size_t pocet = Pocet();
    m_radek.resize(std::max<std::size_t>(2 * pocet, 8));
    m_dalsi = m_radek.data() + pocet;
    m_konec = m_radek.data() + m_radek.size();
}

QVariant CDaoDenZapisu::JakoVariant() const
{
    // Made in UTC like DateToWriteVariant's value, so both ways of writing a date bind the same
    // moment.
    return QDateTime(QDate(rok, mesic, den), QTime(hodina, minuta, sekunda), Qt::UTC);
}

std::size_t CDaoDenZapisu::IsoText(char* cil) const
{
    // `cil` must have room for kNejvicZnaku characters.
    return isoZnaky(cil, rok, mesic, den, hodina, minuta, sekunda);
}

QString CDaoDenZapisu::IsoText() const
{
    char text[kNejvicZnaku];
    return QString::fromLatin1(text, qsizetype(IsoText(text)));
}

QVariant ToDatabaseValue(const QVariant& value, int kind)
{
    // Kind 1, the desktop kind, stores dates as text; for other kinds, and for values that are not
    // a QDateTime, the value passes unchanged.
    if (kind != 1 || value.typeId() != QMetaType::QDateTime)
        return value;
    if (value.isNull())
        return QVariant(QMetaType::fromType<QString>());
    const QDateTime moment = value.toDateTime();
    COleDateTime date;
    // A date that cannot be represented is written as NULL of the text type, just like a null one.
    if (!setDateTime(date, moment.date(), moment.time()))
        return QVariant(QMetaType::fromType<QString>());
    return DateToIsoText(date);
}

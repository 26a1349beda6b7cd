#include "db/DaoValues.h"

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

bool setDateTime(COleDateTime& date, const QDate& day, const QTime& time)
{
    if (!day.isValid())
        return false;
    const QTime clock = time.isValid() ? time : QTime(0, 0);
    return date.SetDateTime(day.year(), day.month(), day.day(), clock.hour(), clock.minute(),
                            clock.second()) != 0;
}

} // namespace

QVariant DateToVariant(const COleDateTime& date)
{
    if (date.GetStatus() != COleDateTime::valid)
        return QVariant(QMetaType::fromType<QDateTime>());
    const QDate day(date.GetYear(), date.GetMonth(), date.GetDay());
    const QTime time(date.GetHour(), date.GetMinute(), date.GetSecond());
    return QDateTime(day, time);
}

bool DateFromVariant(const QVariant& value, COleDateTime& date)
{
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
    const QString text = value.toString().trimmed();
    if (text.isEmpty()) {
        date = InitDatumNull();
        return true;
    }
    static const QRegularExpression iso(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2}))?(?:\.\d+)?)?$)"));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch())
        return false;
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(),
                    match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(),
                     match.captured(6).toInt());
    return setDateTime(date, day, time);
}

QString DateToIsoText(const COleDateTime& date)
{
    if (date.GetStatus() != COleDateTime::valid)
        return {};
    const bool hasTime = date.GetHour() != 0 || date.GetMinute() != 0 || date.GetSecond() != 0;
    return date.Format(hasTime ? u"%Y-%m-%d %H:%M:%S" : u"%Y-%m-%d");
}

QVariant ToDatabaseValue(const QVariant& value, int kind)
{
    if (kind != 1 || value.typeId() != QMetaType::QDateTime)
        return value;
    if (value.isNull())
        return QVariant(QMetaType::fromType<QString>());
    const QDateTime moment = value.toDateTime();
    COleDateTime date;
    if (!setDateTime(date, moment.date(), moment.time()))
        return QVariant(QMetaType::fromType<QString>());
    return DateToIsoText(date);
}

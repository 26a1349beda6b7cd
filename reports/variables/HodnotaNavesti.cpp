/*
 * Holds a report variable's value as one variant and reads it back as a whole number, real, date,
 * text or QVariant; a reader asked for another kind gives a neutral default instead of failing.
 * The period functions turn a code into a month range and test a month against it. The accumulator
 * fixes its value kind in the constructor, and Pridej then folds in one relation at a time,
 * relying on that start value.
 */
#include "reports/variables/HodnotaNavesti.h"

#include "platform/COleDateTimeInline.h"

#include <QDateTime>

bool CAoHodnotaNavesti::IsCele() const
{
    return std::holds_alternative<qint32>(m_hodnota) || std::holds_alternative<qint16>(m_hodnota) ||
           std::holds_alternative<quint8>(m_hodnota);
}

qint32 CAoHodnotaNavesti::ToLong() const
{
    if (const auto* v = std::get_if<qint32>(&m_hodnota))
        return *v;
    if (const auto* v = std::get_if<qint16>(&m_hodnota))
        return *v;
    if (const auto* v = std::get_if<quint8>(&m_hodnota))
        return *v;
    return 0;
}

COleDateTime CAoHodnotaNavesti::ToDatum() const
{
    if (const auto* v = std::get_if<COleDateTime>(&m_hodnota))
        return *v;
    // A default COleDateTime is the valid date 0, so the null status has to be set explicitly to
    // tell "no date" from 30 December 1899.
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    return null;
}

bool CAoHodnotaNavesti::operator==(const CAoHodnotaNavesti& other) const
{
    // Two dates are compared by status first and by value only when both are valid, so two null
    // dates are equal whatever they hold inside.
    if (IsDatum() && other.IsDatum()) {
        const COleDateTime a = ToDatum();
        const COleDateTime b = other.ToDatum();
        return a.GetStatus() == b.GetStatus() && (a.GetStatus() != COleDateTime::valid || a == b);
    }
    return m_hodnota == other.m_hodnota;
}

QVariant CAoHodnotaNavesti::ToVariant() const
{
    if (IsEmpty())
        return {};
    if (IsCele())
        return ToLong();
    if (IsRealne())
        return ToReal();
    if (IsText())
        return ToText();
    // Only a date can be left here, as the other kinds have returned above.
    const COleDateTime d = ToDatum();
    if (d.GetStatus() != COleDateTime::valid)
        return QDateTime();
    return QDateTime(QDate(d.GetYear(), d.GetMonth(), d.GetDay()),
                     QTime(d.GetHour(), d.GetMinute(), d.GetSecond()));
}

void GetRozsahMesicu(quint16 kod, quint8& od, quint8& do_)
{
    switch (kod) {
    case 0:
    case 20:
        od = 1;
        do_ = 12;
        return;
    case 21:
        od = 1;
        do_ = 6;
        return;
    case 22:
        od = 7;
        do_ = 12;
        return;
    case 25:
    case 26:
    case 27:
    case 28:
        // Code 26 gives (26 - 25) * 3 + 1 = 4 and 4 + 2 = 6, so April to June.
        od = quint8((kod - 25) * 3 + 1);
        do_ = quint8(od + 2);
        return;
    // The cap at 255 keeps a large code from wrapping into a real month: 257 cast straight to 8
    // bits would be 1.
    default:
        // Codes that fit no month stay outside 1 to 12.
        od = do_ = quint8(qMin<quint16>(kod, 255));
        return;
    }
}

bool IsMesicVRozsahu(quint16 kod, quint8 mesic)
{
    quint8 od = 0;
    quint8 do_ = 0;
    GetRozsahMesicu(kod, od, do_);
    return mesic >= od && mesic <= do_;
}

CAoSoucetPomeru::CAoSoucetPomeru(int druh) : m_druh(druh)
{
    if (druh == 9)
        m_hodnota = COleDateTime();
    else if (druh == 11)
        m_hodnota = 0.0;
    else
        m_hodnota = qint32(0);
}

void CAoSoucetPomeru::Pridej(const CAoHodnotaNavesti& hodnota)
{
    if (m_druh == 9) {
        // A relation without a date (date 0 or none) changes nothing.
        const COleDateTime datum = hodnota.ToDatum();
        if (datum.GetStatus() != COleDateTime::valid || datum == COleDateTime())
            return;
        // Date 0 stands for "nothing found yet": the first real date replaces it, later ones only
        // when they are earlier.
        const COleDateTime dosud = m_hodnota.ToDatum();
        if (dosud == COleDateTime() || datum < dosud)
            m_hodnota = datum;
        return;
    }
    // A value that is not real goes through ToLong, so whole numbers count and an empty value, a
    // date or a text adds 0.
    if (m_druh == 11)
        m_hodnota = m_hodnota.ToReal() + (hodnota.IsRealne() ? hodnota.ToReal() : hodnota.ToLong());
    else
        m_hodnota = qint32(m_hodnota.ToLong() + hodnota.ToLong());
}

#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>

// Truth values and selection by a flag.
inline bool ToBool(qint32 value)
{
    return value != 0;
}
inline qint32 ToBoolInt(qint32 value)
{
    return value != 0 ? 1 : 0;
}
inline quint32 ToBoolUInt(quint32 value)
{
    return value != 0 ? 1u : 0u;
}
// Only the low 8 bits count: 256 gives 0.
inline qint32 ToBoolChar(qint32 value)
{
    return (value & 0xFF) != 0 ? 1 : 0;
}
inline qint32 SelectInt(qint32 flag, qint32 a, qint32 b)
{
    return flag != 0 ? a : b;
}
inline quint8 SelectByte(qint32 flag, quint8 a, quint8 b)
{
    return flag != 0 ? a : b;
}

// A list position is valid when it is set and is not the list's end; a position is an optional
// iterator of that list (no value = not set). The position must belong to that list.
template <class List, class Iterator>
bool IsValidIter(const List& list, const std::optional<Iterator>& position)
{
    return position.has_value() && *position != list.end();
}

// An amount held as whole crowns and hundredths.
using KcHal = std::pair<qint32, qint32>;
// Crowns from crowns and hundredths from hundredths, without carrying: (10, 20) - (3, 50) is
// (7, -30).
KcHal SubCastkaKcHal(const KcHal& a, const KcHal& b);

// Composite keys of ordered maps and their orderings (true when a is less than b).
struct TrojiceShort
{
    qint16 prvni = 0;
    qint16 druhe = 0;
    qint16 treti = 0;
};
struct TrojiceLong
{
    qint32 prvni = 0;
    qint32 druhe = 0;
    qint32 treti = 0;
};
struct CisloText
{
    qint32 cislo = 0;
    QString text;
};

bool IsTrojiceShortLess(const TrojiceShort& a, const TrojiceShort& b);
bool IsTrojiceLongLess(const TrojiceLong& a, const TrojiceLong& b);
// The number ascending, then the text case-sensitively.
bool IsCisloTextLess(const CisloText& a, const CisloText& b);

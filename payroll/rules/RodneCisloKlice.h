#pragma once

#include "common/CAoObdobi.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

// Small checks on Czech birth numbers and on the program's eight-digit form yymmddcc (cc the
// century, a woman's month plus 50), and the packing of two small numbers into one key.

// Whether the month part carries the offset 20 of numbers given when a day's numbers ran out
// (from 1954; the length of the text decides the century).
bool IsRodneCisloPlus20(QStringView rodneCislo);
// The given date when `prednostDatum` is set and the date is valid, else the date coded in the
// birth number.
COleDateTime GetDatumNarozeni(QStringView rodneCislo, const COleDateTime& datum,
                              bool prednostDatum);
// Eight characters, month part modulo 50 from 1 to 12 and day part from 1 to 31.
bool IsRodneCislo8Platne(QStringView text);
// The month part is 50 or less.
bool IsMuzRodneCislo(QStringView rodneCislo);
// "yymmddcc" with the month plus 50 for a woman.
QString FormatRodneCislo8(int rok, int mesic, int den, bool muz);
// The period of the date 18 years on (a date that is not valid gives the period 0/18).
CAoObdobi GetObdobi18(const COleDateTime& datum);

inline quint16 SlozKlic100(quint8 vyssi, quint8 nizsi)
{
    return quint16(vyssi * 100 + nizsi);
}
inline quint16 GetKlic100Vyssi(quint16 klic)
{
    return quint16(klic / 100);
}
inline quint8 GetKlic100Nizsi(quint16 klic)
{
    return quint8(klic % 100);
}
inline qint32 SlozKlic512(quint8 vyssi, quint16 nizsi)
{
    return qint32(vyssi) * 512 + nizsi;
}
inline quint8 GetKlic512Vyssi(qint32 klic)
{
    return quint8(klic / 512);
}
// The remainder keeps the sign of the key, so a negative key wraps in the 16-bit result.
inline quint16 GetKlic512Nizsi(qint32 klic)
{
    return quint16(klic % 512);
}

// User code-list kinds with a fixed list (19 and 22), and the kind whose items have no text
// of their own (22).
inline bool IsCiselnikPevny(quint8 druh)
{
    return druh == 19 || druh == 22;
}
inline bool IsCiselnikBezTextu(quint8 druh)
{
    return druh == 22;
}

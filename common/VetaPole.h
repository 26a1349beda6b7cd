#pragma once

#include "common/CAoVeta.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

class CAoImportParam;

// Reading the fields of exchange records. A reader writes its target only when the field is
// given (present, not "#", and allowed by the user's import switches) and otherwise leaves the
// stored value as it is, so an import changes exactly what the file carries.

// Conversions of a field text; an empty text gives the default.
// The C library's decimal conversion (white space and sign accepted, stops at the first other
// character, no digits give 0).
qint32 ParseLong(QStringView text, qint32 fallback);
int ParseInt(QStringView text, int fallback);
// ParseLong, low 16 bits ("70000" gives 4464).
quint16 ParseWord(QStringView text, quint16 fallback);
// A value up to 255 (also a negative one) gives its low byte; above 255 the default.
quint8 ParseByte(QStringView text, quint8 fallback);
// The first "," or "." is the decimal point; further separators end the number. "nan",
// "inf" and values beyond the range of a double give 0, as a text without digits does.
double ParseDouble(QStringView text, double fallback);
// "YYYYMMDD" (eight characters without ".") or day.month.year; the result normalised, so a
// text that gives no date becomes 1 January 1900.
COleDateTime ParseDatumVeta(QStringView text, const COleDateTime& fallback);
// The text writes a real date that ParseDatumVeta keeps as written: eight digits YYYYMMDD or
// day.month.year, from 1900 on. "00000000", "x", 31 April and an empty text write none; a record
// whose date must be real is refused for them instead of storing 1 January 1900.
bool IsDatumVeta(QStringView text);
// A record's validity date (field 1): none for an empty field or 0, the date for a real one,
// and an invalid date (not 1 January 1900) for a text that writes no real date.
COleDateTime ParseDatumPlatnosti(QStringView text);
// Two bits per character from bit 0: "1", "2" and "3" set the group, anything else leaves 0.
quint32 ParseMaska2(QStringView text, quint32 fallback);
// The reverse: `count` characters "0" to "3".
QString FormatMaska2(quint32 maska, int count);

// The field text at `index`; a shorter record is first extended with empty fields.
QString& GetVetaPole(CAoVeta& veta, int index);
// The number after "@" in field 0; 0 when field 0 has no "@".
int GetVetaCislo(const CAoVeta& veta);
// The field exists, is not "#", and the switches (when given) let the import take it.
bool IsVetaPoleZadano(const CAoVeta& veta, int index, const CAoImportParam* param);

// Field readers: true and the target written when the field is given, else false and the
// target untouched. `param` is the document's import switches, or null for no switch check.
bool GetVetaPoleText(QString& target, const CAoVeta& veta, int index, const CAoImportParam* param);
bool GetVetaPoleLong(qint32& target, const CAoVeta& veta, int index, const CAoImportParam* param,
                     qint32 fallback);
bool GetVetaPoleInt(int& target, const CAoVeta& veta, int index, const CAoImportParam* param,
                    int fallback);
bool GetVetaPoleShort(qint16& target, const CAoVeta& veta, int index, const CAoImportParam* param,
                      qint16 fallback);
bool GetVetaPoleWord(quint16& target, const CAoVeta& veta, int index, const CAoImportParam* param,
                     quint16 fallback);
bool GetVetaPoleByte(quint8& target, const CAoVeta& veta, int index, const CAoImportParam* param,
                     quint8 fallback);
// The byte as read ("5" stores 5); the default counts as 0 or 1.
bool GetVetaPoleBool(qint32& target, const CAoVeta& veta, int index, const CAoImportParam* param,
                     qint32 fallback);
bool GetVetaPoleDatum(COleDateTime& target, const CAoVeta& veta, int index,
                      const CAoImportParam* param, const COleDateTime& fallback);
bool GetVetaPoleMaska(quint32& target, const CAoVeta& veta, int index, const CAoImportParam* param,
                      quint32 fallback);

#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

class CAoParamDDX;
class COleDateTime;

// Typed numbers, dates and month periods of the forms' edit controls: reading them from the
// text and writing them as text. Blanks and tabs lead and trail freely; everything else must
// belong to the value.

// Reads one integer by a scan format: "%d" "%ld" (32-bit signed), "%u" "%lu" (32-bit unsigned,
// a leading "-" refused), "%sd" (16-bit signed) or "%I64d" (64-bit signed). Values beyond a
// 32-bit range are clamped to its nearest limit; a 16-bit value must lie in -32768..32767.
// A result of 0 counts only when the text starts with "0" (so "abc", "+0" and "-0" are refused).
bool SimpleScanf(QStringView text, QStringView format, qint64* value);

// Reads a real number with the decimal comma ("1,5"; "1.5" is refused) and an optional
// exponent. A result of 0 counts only when the text starts with "0"; a text of blanks alone and
// a number beyond the range of a double are refused.
bool ScanReal(QStringView text, double* value);
// "%.*g" with that many significant digits and the decimal comma.
QString FormatReal(double value, int digits);

// The date separator of the typed and shown dates.
inline constexpr char16_t kDateSeparator = u'.';
// The characters that separate the groups of a typed date or period.
bool IsDatumOddelovac(QChar character);

// A typed date: groups separated by blank, tab, ",", "-", ".", "/" or ":", or digits alone (two
// each for day and month). A missing month or year is taken from the parameters' default date
// (today without parameters); a year before 1900 becomes 1900. A blank text gives the empty
// date. On refusal the date's status becomes null and false is returned.
bool ParseDatum(QStringView text, COleDateTime& datum, const CAoParamDDX* param);
// The standard date text without its leading blank; empty for the empty date. Returns true.
bool FormatDatumDDX(QString& text, const COleDateTime& datum, const CAoParamDDX* param);

// A typed month period "3/1999", "3.1999" or "031999": the first day of that month. Month 1 to
// 12 and a four-digit year ending the text are required. A blank text gives the empty date.
bool ParseMesicRok(QStringView text, COleDateTime& datum);
// "3/1999"; empty for the empty date.
void FormatMesicRok(QString& text, const COleDateTime& datum);
// "3.1999"; empty for the empty date.
void FormatMesicRokTecka(QString& text, const COleDateTime& datum);

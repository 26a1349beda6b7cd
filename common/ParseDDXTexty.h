#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

class CAoParamDDX;
class COleCurrency;
class COleDateTime;

// Typed times, durations and coded texts of the forms' edit controls: each kind has a parse
// routine (text to value; false refuses the text) and a format routine (value to text).

// A time of day as hours and minutes (or decimal hours, as the parameters allow); a blank text
// gives the empty time. 24:00 and texts that give no time are refused.
bool ParseCasDne(QStringView text, COleDateTime& cas, const CAoParamDDX& param);
bool FormatCasDne(QString& text, const COleDateTime& cas, const CAoParamDDX& param);

// Minutes typed as hours and minutes. The 16-bit routines read the day form (at most 24:00,
// longer spans become 24:00), the 32-bit ones the long form (at most 366 days and 23:59; a
// longer span is refused, as the variable cannot hold it). The target is first set to the empty
// value (0, or -1 for the None forms), which a blank text keeps.
bool ParseMinutyDen(QStringView text, quint16& minuty, const CAoParamDDX& param);
bool ParseMinutyDenNone(QStringView text, qint16& minuty, const CAoParamDDX& param);
bool ParseMinuty(QStringView text, qint32& minuty, const CAoParamDDX& param);
bool ParseMinutyNone(QStringView text, qint32& minuty, const CAoParamDDX& param);
bool ParseMinutyZero(QStringView text, qint32& minuty, const CAoParamDDX& param);
// The hours texts: narrow for the day forms, wide for the others; empty for the empty value
// (0, or -1 for None and Zero, so Zero shows 0 as "0:00").
bool FormatMinutyDen(QString& text, quint16 minuty, const CAoParamDDX& param);
bool FormatMinutyDenNone(QString& text, qint16 minuty, const CAoParamDDX& param);
bool FormatMinutyDDX(QString& text, qint32 minuty, const CAoParamDDX& param);
bool FormatMinutyNone(QString& text, qint32 minuty, const CAoParamDDX& param);
bool FormatMinutyZero(QString& text, qint32 minuty, const CAoParamDDX& param);

// Years and days as years x 512 + days (days modulo 365): "3/120"; digits alone split after two
// years ("12345" is 12/345).
bool ParseRokyDny(QStringView text, quint32& value);
bool FormatRokyDnyDDX(QString& text, quint32 value);
// Years and months as years x 100 + months (months modulo 12): "2/14" is 202.
bool ParseRokyMesice(QStringView text, quint16& value);
bool FormatRokyMesice(QString& text, quint16 value);

// A document number: a plain number, a letter and a number ("A 1234567": bit 31 set, the letter
// in bits 24-30, the number in bits 0-23) or a pair "1234/567" (the second number in bits 16-30,
// the first in bits 0-15). A number that its part of the code cannot hold is refused.
bool ParseCisloDokladu(QStringView text, quint32& code);
bool FormatCisloDokladu(QString& text, quint32 code);
QString GetCisloDokladuText(quint32 code);

// A bank account text: groups joined by "-", read from the right (the last group of three
// characters, the middle one of seven): "1234567890" is "1234567-890". Longer than 18
// characters is refused.
bool ParseUcetText(QStringView text, QString& ucet);
QString GetUcetText(const QString& ucet);
// Prefix and number of an account text: "123-4567890-123" gives "123" and "4567890123".
void SplitUcetText(QStringView ucet, QString& predcisli, QString& cislo);

// A first name or surname: control characters and leading blanks dropped, at most 50
// characters, the first one upper case.
bool ParseJmeno(QStringView text, QString& jmeno);

// A currency amount with the decimal comma and up to four decimals; blanks may group the
// thousands. An empty text gives 0.
bool ParseCurrencyDDX(QStringView text, COleCurrency& currency);
// "1234,5" (no grouping, no trailing zeros); empty when the amount in hundredths is 0.
bool FormatCurrencyDDX(QString& text, const COleCurrency& currency);
// In hundredths, toward zero; 0 when the value is not valid.
qint64 GetCurrencyHal(const COleCurrency& currency);
// In whole units, toward zero.
qint64 GetCurrencyKc(const COleCurrency& currency);

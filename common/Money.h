#pragma once

#include <QString>
#include <QtGlobal>

// Amounts are integers: hundredths of a crown (qint32 items, qint64 sums) and ten-thousandths
// for currency values. Every rounding of an amount goes through one of these named rules.

// Half away from zero: 2.5 gives 3, -2.5 gives -3.
qint32 RoundToInt(double x);
qint32 RoundToLong(double x);
qint64 RoundToInt64(double x);
// A number as the clerk typed it to hundredths, half away from zero, by its decimal digits and
// not by the binary value nearest them: 1.005 gives 101 (1.005 is held as 1.00499…).
qint32 RoundTypedHundredths(double x);
// Up in magnitude: 3.01 gives 4, -3.01 gives -4.
qint32 CeilAbs(double x);
// Hundredths to whole crowns, half away from zero.
qint32 RoundKoruny(double halere);
// Hundredths to whole crowns, up in magnitude.
qint32 CeilKoruny(double halere);
// Hundredths to a count of hundreds of crowns, up in magnitude (1234567 gives 124).
qint32 CeilStovky(double halere);

// A 64-bit amount or sum for a 32-bit field: one the field cannot hold is refused
// (CZulpasException), never cut or wrapped.
qint32 CheckedInt32(qint64 value);
// The quotient rounded half away from zero, computed exactly; 0 for a divisor of 0.
qint64 DeleniZaokr(qint64 citatel, qint64 jmenovatel);

// Hundredths cut toward zero to whole crowns, still in hundredths.
qint32 TruncKoruny(qint32 halere);
// Hundredths rounded up in magnitude to whole crowns, still in hundredths.
qint32 CeilKorunyHal32(qint32 halere);
qint64 CeilKorunyHal(qint64 halere);
// Hundredths rounded up in magnitude to whole crowns, as crowns.
qint64 CeilKorunyInt64(qint64 halere);
qint64 TruncKorunyHalInt64(qint64 halere);
// Currency (ten-thousandths) to hundredths, toward zero.
qint64 TruncCurrencyHal(qint64 currency);
qint64 TruncCurrencyKoruny(qint64 currency);
qint64 CeilCurrencyKoruny(qint64 currency);
qint64 CeilCurrencyKorunyInt64(qint64 currency);
qint32 TruncCurrencyKorunyHal(qint64 currency);
qint32 CeilCurrencyKorunyHal(qint64 currency);

// Amount texts: decimal comma, a blank between thousands, "-" before the digits, no symbol.
// "-1 234 567".
QString FormatCastka(qint64 koruny);
// As FormatCastka; 0 gives an empty text.
QString FormatCastkaBezNuly(qint64 koruny);
// "1 234,50" or "1 234" when the hundredths are 0.
QString FormatCastkaHal(qint32 halere);
// Always two decimals: "0,00".
QString FormatCastkaHal2(qint32 halere);
// Crowns plus hundredths (carried), always two decimals; both parts carry the same sign.
QString FormatCastkaKcHal(qint32 koruny, qint32 halere);
QString FormatCastkaKcHal2(qint32 koruny, qint32 halere);
// Crowns plus hundredths rounded to whole crowns, without thousands separator: "1235".
QString FormatCastkaKcHalBezMezer(qint32 koruny, qint32 halere);
// Sums that are not negative.
QString FormatCastkaHalInt64(qint64 halere);
QString FormatCastkaHal2Int64(qint64 halere);
// Ten-thousandths, not negative, always four decimals: "1,0000".
QString FormatCastkaCurrency(qint64 currency);
// Thousandths, always three decimals: "1,234".
QString FormatCastkaTisiciny(qint64 tisiciny);
// "%.6f" and "%.2f" with the decimal comma, no grouping.
QString FormatDouble6(double value);
QString FormatDouble2(double value);

#pragma once

#include <QChar>
#include <QStringView>
#include <QtGlobal>

// The C library's decimal conversions as the exchange files and stored texts were written
// for them, independent of the process locale: leading white space and a sign are accepted,
// the conversion stops at the first character that does not belong to the number, and a
// text without digits gives 0.

// White space as the C library's isspace sees it: blank, tab, line feed, vertical tab, form
// feed and carriage return.
inline bool IsCSpace(QChar character)
{
    const char16_t code = character.unicode();
    return code == u' ' || (code >= u'\t' && code <= u'\r');
}

// strtol with a 32-bit long: values beyond the range are clamped to its nearest limit.
qint32 StrToLong(QStringView text);

// strtoul with a 32-bit long: a leading "-" negates the value modulo 2^32, values beyond the
// range are clamped to 4294967295.
quint32 StrToULong(QStringView text);

// strtod with "." as the decimal point (an exponent is accepted as the C library does).
double StrToDouble(QStringView text);

#pragma once

#include <QString>
#include <QtGlobal>

// The whole number at the beginning of a text (after blanks, with an optional sign), 0 when
// none; a number too large for 32 bits stops at the largest one.
inline qint32 uvodniCislo(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool zaporne = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        zaporne = t[i++] == QLatin1Char('-');
    qint64 n = 0;
    for (; i < t.size() && t[i].isDigit() && n <= 0x7FFFFFFF; ++i)
        n = n * 10 + t[i].digitValue();
    n = qMin<qint64>(n, 0x7FFFFFFF);
    return qint32(zaporne ? -n : n);
}

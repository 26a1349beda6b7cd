#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// Postal codes: five digits, shown as three digits, a blank and two digits ("110 00"). They are
// kept either as a number (0 for none) or as a text (the five digits without the blank, or a
// foreign postal text of at most 10 characters).

// The value of five digits (blanks anywhere allowed); 0 for anything else.
qint32 ParsePsc(QStringView text);
// The typed text as stored: five digits without blanks, or a foreign text cut at 10
// characters; an empty text for a blank one. False for a text of more than 15 characters,
// which is no postal code at all.
bool ParsePscText(QStringView text, QString& psc);

// "110 00" for 11000, "012 34" for 1234; a number below 1000 as it is; empty for 0.
void FormatPscCislo(QString& text, qint32 psc);
// A five-digit code as FormatPscCislo; any other text trimmed.
void FormatPscText(QString& text, QStringView psc);
// Five digits without the blank ("01234"); below 1000 three digits ("999"); empty for 0.
void FormatPscCislo5(QString& text, qint32 psc);
void FormatPscText5(QString& text, QStringView psc);

QString FormatPsc(QStringView psc);
QString FormatPsc5(QStringView psc);
QString GetPscCisloText(qint32 psc);
QString GetPscCislo5Text(qint32 psc);

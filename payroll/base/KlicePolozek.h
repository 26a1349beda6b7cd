#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Small helpers shared by the lists and the month computation: sort keys of texts compared
// without regard to case, and a text of up to ten characters kept in three 32-bit value words.
// (The search of a wage-item list by key with wildcards is FindMzda, common/CBoMzdaS.h.)

// Compares two sort keys element by element, case-insensitively under the collation of Qt's
// default locale (Czech once SetCzechLocale ran); at the end the longer key is the greater.
// Negative, 0 or positive.
int CompareKlicNoCase(const QStringList& a, const QStringList& b);

// The first ten characters of the text in the program's code page, in three words of four,
// four and two bytes (the rest zero), in memory order.
void PackText10(const QString& text, quint32& w1, quint32& w2, quint32& w3);
// The text of the ten bytes, up to the first zero byte.
QString UnpackText10(quint32 w1, quint32 w2, quint32 w3);

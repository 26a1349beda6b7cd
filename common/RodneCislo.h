#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

// Czech birth numbers: stored as 9 or 10 characters without "/" (yymmdd and three or four
// more), shown with "/" after the sixth character when a birth date can be derived.

// Reads a typed birth number into "first group/second group" (at most six characters, "/",
// four characters): any of blank, tab, ",", "-", ".", "/" and ":" ends the first group, a
// seventh character starts the second one, a fifth character of the second group ends the
// text. An empty text gives an empty birth number.
bool ParseRodneCislo(QStringView text, QString& rodneCislo);

// The birth date coded in the number (women's months plus 50, later numbers plus 20 or 70;
// nine characters before 1954, ten from 1954; an eight-character form yymmddCC carries the
// century). The empty date when the text does not qualify, an invalid one for an impossible
// day.
COleDateTime DatumFromRodneCislo(QStringView rodneCislo);

// The text with "/" after the sixth character when a valid birth date can be derived from it
// and it is longer than six characters; otherwise as stored. Returns true.
bool FormatRodneCislo(QString& text, QStringView rodneCislo);

// The stored text unchanged when `presne` is set, else FormatRodneCislo.
QString GetRodneCisloText(QStringView rodneCislo, bool presne);

// The sex coded in a birth number: 2 (woman) when its month is raised by 50 (or 70), else 1;
// 0 for a text of fewer than six characters or without a month.
quint8 PohlaviZRodnehoCisla(QStringView rodneCislo);

// The first six characters of a birth number for the birth date and the sex (2 woman): yymmdd,
// a woman's month raised by 50.
QString ZacatekRodnehoCisla(const COleDateTime& narozeni, quint8 pohlavi);

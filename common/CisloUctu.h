#pragma once

#include <QString>
#include <QStringView>

// Domestic account numbers as the users type them: an optional prefix, "-", the base number.

// Cuts an account text into its prefix (at most 6 characters) and base number (at most 10).
void SplitCisloUctu(QStringView ucet, QString& predcisli, QString& cislo);

// The account kind by the trailing digits: 0, 1, 2, 10, 11, 12, or -1 when none fits.
// Kinds 0 and 10, 1 and 11, 2 and 12 are treated alike by the users.
int GetDruhUctu(QStringView cislo);

// A payment symbol as the savings bank compares it: blanks and "-" dropped, left-padded with
// zeros to ten characters and cut to its last ten; "0000000000" when anything but digits is
// left.
QString FormatSymbol10(QStringView symbol);

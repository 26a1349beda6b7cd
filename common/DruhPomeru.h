#pragma once

#include <QString>
#include <QtGlobal>

class CAoObdobi;

// Kind codes of an employment relation. Two statutory code tables exist: `druh` valid up to
// December 2008 and `druh07` valid from January 2009; the month's year chooses the table and
// both codes are used modulo 50.

// Whether the month falls under the code table valid from 2009 (an empty month does not).
bool IsObdobiOd2009(const CAoObdobi& obdobi);
// Text of a code of the table valid up to 2008: codes 0 to 22 and 40; any other code gets the
// text of code 0.
QString FormatDruhText(quint8 kod);
// Text of a code of the table valid from 2009: codes 1 to 24 and 40; any other code gets the
// text of the relation under the labour code.
QString FormatDruhCinnostiText(quint8 kod);
// The text of the relation's kind under the table valid for the month.
QString FormatDruhObdobi(const CAoObdobi& obdobi, quint8 druh, quint8 druh07);

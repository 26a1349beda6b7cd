#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoObdobi;

// The last day of the period's month.
COleDateTime GetKonecMesice(const CAoObdobi& obdobi);
// The number as four digits with leading zeros; "0000" becomes "1111".
QString FormatKod4(qint32 cislo);
// The index of a relation kind code among the kinds with their own columns: 1, 2, 10, 11,
// 40, 41 and 50 give 1 to 7, every other code 0.
int GetDruhIndex(int druh);

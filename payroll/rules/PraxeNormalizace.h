#pragma once

#include <QtGlobal>

class CAoObdobi;

// Credited practice as years and days: -1 in either reads as 0, then whole years held in the
// days are carried into the years, counting year lengths back from the period's year (from the
// year before in January).
void NormalizePraxe(const CAoObdobi& obdobi, int& roky, int& dny);
void NormalizePraxe(const CAoObdobi& obdobi, quint8& roky, qint16& dny);

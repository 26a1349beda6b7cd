#pragma once

#include <QtGlobal>

class CAoObdobi;
class COleDateTime;

// Operations on the 31-day arrays of a month (entry i is day i + 1) and on a 28-day cycle.
void NulujDny16(quint16* dny);
void NulujDny8(quint8* dny);
void KopirujDny16(quint16* cil, const quint16* zdroj);
qint32 SumaDny16(const quint16* dny);
// Adds `druhe` into `prvni` day by day in 16 bits; the sum of the results.
qint32 PrictiDny16(quint16* prvni, const quint16* druhe);
qint32 SumaCyklu28(const quint16* cyklus);
// The entries from `od` to `doDne` (indexes, `doDne` limited to 30).
qint32 SumaDnuOdDo(int od, int doDne, const quint16* dny);
// The range cut to the period's month: the start raised to its first day, the end lowered to
// its last; an empty start is the first day, an empty end the last.
void OrizniNaMesic(COleDateTime& od, COleDateTime& doDne, const COleDateTime& zacatek,
                   const COleDateTime& konec, const CAoObdobi& obdobi);

#pragma once

#include "common/CAoObdobi.h"
#include "platform/COleDateTime.h"

#include <QStringView>
#include <QtGlobal>

// Positions of dates, spans and months against a date interval whose start or end may be open
// (a date that is not valid), the end of a span of days, and spans in whole years and days.
//
// Date codes: -4 more than one day after the end, -3 more than one day before the start, -2 the
// day after the end, -1 the day before the start, 0 strictly inside, 1 on the first day, 2 on
// the last day, 3 the interval is that single day.
// Month codes: -2 not yet begun, -1 already ended, 0 the whole month, 1 begins in the month,
// 2 ends in the month, 3 begins and ends in the month.

// Date code against an interval with both bounds valid.
int GetPoziceDatumu(const COleDateTime& datum, const COleDateTime& od, const COleDateTime& do_);
// Date code against an interval with an open end, and with an open start.
int GetPoziceDatumuOd(const COleDateTime& datum, const COleDateTime& od);
int GetPoziceDatumuDo(const COleDateTime& datum, const COleDateTime& do_);
// Date code choosing by which bounds are valid; open at both ends gives 0.
int GetPoziceDatumuIntervalu(const COleDateTime& datum, const COleDateTime& od,
                             const COleDateTime& do_);
// As GetPoziceDatumuIntervalu; an empty date is the open start (1, or -3 against a valid
// start) or the open end (2, or -4 against a valid end).
int GetPoziceZacatku(const COleDateTime& datum, const COleDateTime& od, const COleDateTime& do_);
int GetPoziceKonce(const COleDateTime& datum, const COleDateTime& od, const COleDateTime& do_);

// Code of the span from `prvni` to `posledni` against the interval, by the date codes of its
// two ends: -4 and -2 after the interval, -3 and -1 before it, 0 the span is the interval, 1 it
// lies inside, 2 it reaches past the end, 3 it begins before the start, 5 it ends on the start,
// 6 it begins on the end, 4 any other pair.
int GetPoziceUseku(const COleDateTime& prvni, const COleDateTime& posledni, const COleDateTime& od,
                   const COleDateTime& do_);
// The same with the empty-date rules of GetPoziceZacatku and GetPoziceKonce.
int GetPoziceUsekuPrazdne(const COleDateTime& prvni, const COleDateTime& posledni,
                          const COleDateTime& od, const COleDateTime& do_);
// Date code and span code against a record's own start and end (`zacatek`, `konec`); the span
// code comes as a byte, the negative codes wrapped (-4 as 252, ..., -1 as 255).
template <class Zaznam> int GetPoziceDatumuZaznamu(const COleDateTime& datum, const Zaznam& zaznam)
{
    return GetPoziceDatumuIntervalu(datum, zaznam.zacatek, zaznam.konec);
}
template <class Zaznam>
quint8 GetPoziceUsekuZaznamu(const COleDateTime& prvni, const COleDateTime& posledni,
                             const Zaznam& zaznam)
{
    return quint8(GetPoziceUseku(prvni, posledni, zaznam.zacatek, zaznam.konec));
}
// Month code of the period against the interval.
int CompareDatumInterval(const CAoObdobi& obdobi, const COleDateTime& od, const COleDateTime& do_);
// Month-like code of a date, without the day-adjacent codes (-2, -1, 0 to 3).
int GetPoziceDatumuVPomeru(const COleDateTime& datum, const COleDateTime& od,
                           const COleDateTime& do_);
// Merges the position `k` into the position `t`.
int SloucitPozice(int t, int k);

// Last day of a span of `n` days from `zacatek` (backward for negative n); an empty date for
// n = 0; a valid bound limits a forward result from above and a backward one from below.
COleDateTime GetKonecUseku(const COleDateTime& zacatek, qint32 n, const COleDateTime& mez);
// Year and month equal.
bool IsStejnyMesic(const COleDateTime& a, const COleDateTime& b);
// Slot handling: with slot p empty (-1) and `datum` equal to `klic`, a filled slot r moves its
// value into p, is emptied and is returned; with p empty otherwise nothing is returned; a
// filled p is returned.
qint32* PosunSlot(const COleDateTime& datum, qint32& p, const COleDateTime& klic, qint32& r);
// Months of the record's year before the period: 12 without the flag, month - 1 in the same
// year, else 0.
int GetPocetMesicuPred(bool priznak, const CAoObdobi& obdobi, quint16 rokZaznamu);

// The span from `od` to `do_` inclusive in whole years and days; an open or later start, or an
// open end, gives 0 and 0.
void GetRokyADny(const COleDateTime& od, const COleDateTime& do_, int& roky, int& dny);
// The span after the 18th birthday up to `do_`; 0 and 0 before it.
void GetPraxeOd18(const COleDateTime& narozeni, const COleDateTime& do_, int& roky, int& dny);
void GetPraxeOd18RC(QStringView rodneCislo, const COleDateTime& do_, int& roky, int& dny);
// Up to 31 December of the year of the current period given; sets `do_` to that day.
void GetPraxeOd18KeKonciRoku(const CAoObdobi& aktualni, const COleDateTime& narozeni,
                             COleDateTime& do_, int& roky, int& dny);
// Adds the span from r to s, or takes away the span from s to r when r is after s.
void PricistRokyADny(int& roky, int& dny, const COleDateTime& r, const COleDateTime& s);
// Carries days into years by the lengths of the years counted back from the date.
void NormalizovatRokyADny(const COleDateTime& datum, int& roky, int& dny);
// Age in whole years; the birthday itself does not yet count.
int GetVekVRocich(const COleDateTime& narozeni, const COleDateTime& datum);

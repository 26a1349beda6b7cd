#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <ctime>

// Program dates are COleDateTime values without a time of day. The empty date has status null
// (value 0); every comparison and text treats an invalid date like the empty one. Integer
// form YYYYMMDD with 0 for the empty date.

// Construction and setting.
COleDateTime InitDatumNull();
// 0 gives the empty date; parts that form no real date give an invalid one.
COleDateTime InitDatumFromInt(qint32 datum);
// 0 sets the status to null and leaves the value as it was.
void SetDatumFromInt(COleDateTime& datum, qint32 value);
// "YYYYMMDD" after removing blanks; an empty text sets the status to null.
void SetDatumFromText(COleDateTime& datum, const QString& text);
// Any part 0 gives the empty date. Inline, as GetDenTydne below: the computation makes and
// reads the dates of whole months day by day. Their bodies are in common/DatumInline.h, which
// every source that calls one of them includes.
inline COleDateTime InitDatum(quint16 rok, quint16 mesic, quint16 den);
COleDateTime InitDatumFromDate(DATE value);
COleDateTime InitDatumFromTime(std::time_t time);
void SetDatumFromTime(COleDateTime& datum, std::time_t time);
// Today at 00:00.
void SetDnes(COleDateTime& datum);
// Year below 1900 becomes 1900, month below 1 becomes 1, months beyond 12 carry into the
// year, day below 1 becomes 1 and beyond the month's end its last day; 00:00.
void SetDatumNormalized(COleDateTime& datum, int rok, int mesic, int den);
// SetDatumNormalized with the date's own parts; a date that is not valid becomes 1.1.1900.
void NormalizeDatum(COleDateTime& datum);

// The years a date can have (1 January 100 to 31 December 9999).
inline constexpr int kPrvniRokDatumu = 100;
inline constexpr int kPosledniRokDatumu = 9999;

// Reading.
qint32 GetDatumInt(const COleDateTime& datum);
int GetPocetDnuMesiceDatumu(const COleDateTime& datum);
int GetPocetDnuMesice(int rok, int mesic);
// Monday 1 ... Sunday 7.
inline int GetDenTydne(const COleDateTime& datum);
// Sunday 1 ... Saturday 7.
int GetDenTydneNedele(const COleDateTime& datum);
// The interval from `od` to `do_` inclusive in hundredths of a year.
int GetRozdilLetSetiny(const COleDateTime& od, const COleDateTime& do_);

// Day arithmetic on the value; the status is not tested.
inline void AddDny(COleDateTime& datum, qint32 n)
{
    const DATE den = datum.GetValue();
    // From the epoch on a value is its own linear form.
    if (den >= 0.0 && den + n >= 0.0)
        datum.SetValue(den + n);
    else
        datum.SetValue(COleDateTime::fromLinear(COleDateTime::toLinear(den) + n));
}
void SubDny(COleDateTime& datum, qint32 n);
// A new date, valid whatever the status of the given one.
COleDateTime PlusDny(const COleDateTime& datum, qint32 n);
COleDateTime SubtractDny(const COleDateTime& datum, qint32 n);
COleDateTime PostIncDatum(COleDateTime& datum);
COleDateTime PostDecDatum(COleDateTime& datum);
COleDateTime& PreDecDatum(COleDateTime& datum);
// Whole days from b to a; 0 beyond the span limit. Both dates must be valid.
qint32 GetRozdilDnu(const COleDateTime& a, const COleDateTime& b);

// Comparisons: "Od" counts a date that is not valid as the earliest (an open start),
// "Do" as the latest (an open end).
// The computation compares dates for every day it walks, so they are read here in place.
inline bool IsDatumEqual(const COleDateTime& a, const COleDateTime& b)
{
    const bool platneA = a.IsValidDate();
    const bool platneB = b.IsValidDate();
    if (!platneA || !platneB)
        return platneA == platneB;
    return a == b;
}

inline bool IsDatumNotEqual(const COleDateTime& a, const COleDateTime& b)
{
    return !IsDatumEqual(a, b);
}

inline bool IsDatumLessOd(const COleDateTime& a, const COleDateTime& b)
{
    const bool platneA = a.IsValidDate();
    const bool platneB = b.IsValidDate();
    if (!platneA || !platneB)
        return !platneA && platneB;
    return a < b;
}

inline bool IsDatumGreaterOd(const COleDateTime& a, const COleDateTime& b)
{
    return IsDatumLessOd(b, a);
}

inline bool IsDatumLessEqualOd(const COleDateTime& a, const COleDateTime& b)
{
    return !IsDatumLessOd(b, a);
}

inline bool IsDatumGreaterEqualOd(const COleDateTime& a, const COleDateTime& b)
{
    return !IsDatumLessOd(a, b);
}

inline bool IsDatumLessDo(const COleDateTime& a, const COleDateTime& b)
{
    const bool platneA = a.IsValidDate();
    const bool platneB = b.IsValidDate();
    if (!platneA || !platneB)
        return platneA && !platneB;
    return a < b;
}

inline bool IsDatumBeforeDo(const COleDateTime& a, const COleDateTime& b)
{
    return IsDatumLessDo(a, b);
}

inline bool IsDatumGreaterDo(const COleDateTime& a, const COleDateTime& b)
{
    return IsDatumLessDo(b, a);
}

inline bool IsDatumAfterDo(const COleDateTime& a, const COleDateTime& b)
{
    return IsDatumGreaterDo(a, b);
}

// Texts.
// " 5. 3.2009" (string 5403); empty when not valid or the value is 0.0.
QString FormatDatum(const COleDateTime& datum);
// "05.03." (string 5405); empty when not valid.
QString FormatDenMesic(const COleDateTime& datum);
// "2009-03-05" (string 6405); empty when not valid or the value is 0.0.
QString FormatDatumISO(const COleDateTime& datum);
// "2009. 3. 5" (string 5404); empty when not valid or the value is 0.0.
QString FormatDatumObracene(const COleDateTime& datum);
// " 3/2009" (string 5407); empty when not valid.
QString FormatObdobiDatumu(const COleDateTime& datum);
// " 3.2009" (string 5406); empty when not valid.
QString FormatObdobiDatumuTecka(const COleDateTime& datum);

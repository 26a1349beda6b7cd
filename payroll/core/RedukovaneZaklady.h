#pragma once

#include "common/CAoObdobi.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>

// Reduced assessment bases and benefit amounts, capping by a limit or an annual maximum, and
// the limits of deductions from the net wage. Pure functions over the statutory table.
//
// Daily assessment bases come as currency values (crowns x 10000) and are expected already
// rounded up to whole crowns by whoever forms them. A reduced daily base is returned in whole
// crowns, rounded up; the daily benefit from it is again rounded up to whole crowns.

// Reduced daily base by the annual thresholds: the base in full up to the first threshold and
// 60 % of the part up to the second (the older rule).
qint64 ComputeRedukovanyZaklad(const CAoObdobi& obdobi, qint64 denniZaklad);
// 90 % up to the first annual threshold and 60 % of the part up to the second.
qint64 ComputeRedukovanyZaklad09(const CAoObdobi& obdobi, qint64 denniZaklad);
// Daily benefit in whole crowns: the reduced base of the matching rule times the percentage
// per ten thousand, rounded up; a percentage of 0 or less gives 0.
qint32 ComputeDavkaZRedukovaneho(const CAoObdobi& obdobi, qint64 denniZaklad, qint32 procento);
qint32 ComputeDavkaZRedukovaneho09(const CAoObdobi& obdobi, qint64 denniZaklad, qint32 procento);

// Reduced daily base by the three daily thresholds: 100 % (maternity) or 90 % (sickness) up to
// the first, 60 % up to the second and 30 % up to the third; 0 before the thresholds exist.
qint64 ComputeRedukovanyDenniZaklad100(const CAoObdobi& obdobi, qint64 denniZaklad);
qint64 ComputeRedukovanyDenniZaklad90(const CAoObdobi& obdobi, qint64 denniZaklad);
// The daily base unchanged, for callers to which no reduction applies.
qint64 GetNeredukovanyDenniZaklad(const CAoObdobi& obdobi, qint64 denniZaklad);
// Daily benefit in whole crowns from the base reduced with 100 % up to the first threshold.
// That reduction belongs to the maternity benefit only: a sickness benefit is computed from
// ComputeRedukovanyDenniZaklad90.
qint32 ComputeDavkaZDennihoZakladu(const CAoObdobi& obdobi, qint64 denniZaklad, qint32 procento);

// Reduced hourly earnings in hundredths: 90 %, 60 % and 30 % of the parts up to the three
// hourly thresholds, half away from zero; 0 before the thresholds exist.
qint32 ComputeRedukovanaHodSazba(const CAoObdobi& obdobi, qint32 hodinovyVydelek);
// Wage compensation for the minutes at a percentage per hundred of the reduced hourly
// earnings, in crowns, unrounded for the caller.
double ComputeNahradaZaMinuty(const CAoObdobi& obdobi, qint32 hodinovyVydelek, qint32 procento,
                              qint32 minuty);

// Capping by a limit (a limit of 0 or less is none).
qint32 GetCastDoLimitu(qint32 hodnota, qint32 limit);
qint32 GetZbyvaDoLimitu(qint32 hodnota, qint32 limit);
qint32 GetNadLimitem(qint32 hodnota, qint32 limit);
// Capping by an annual maximum (a negative maximum is none).
qint32 GetZbyvajiciMaximum(qint32 maximum, qint32 pouzito);
qint32 OmezitMaximem(qint32 maximum, qint32 hodnota);
// The part of the current base that still fits under the maximum after the bases used.
qint32 GetCastPodMaximem(qint32 maximum, qint32 pouzito, qint32 aktualni);

// The protected amount of the net wage for the number of dependants, whole crowns.
qint32 ComputeNezabavitelnaCastka(const COleDateTime& datum, int vyzivovane);
// The remainder of the net wage above which deductions are not limited, whole crowns.
qint32 GetHraniceSrazek(const COleDateTime& datum);
// One third of the remainder (net wage less the protected amount) up to the limit.
qint32 GetTretinaSrazek(const COleDateTime& datum, qint32 zbytek);
// The part of the remainder above the limit.
qint32 GetNadHraniciSrazek(const COleDateTime& datum, qint32 zbytek);

#pragma once

#include "platform/COleDateTime.h"

#include <QtGlobal>

// Guaranteed and minimum wages by work group and date, and their scaling to a shorter daily
// working time. Monthly amounts in whole crowns, hourly amounts in hundredths.

// The guaranteed monthly wage of the work group (its low byte) at the date; the minimum wage
// of the date for a group without a level and for dates before the guaranteed wage existed.
qint32 GetZarucenaMzda(quint16 skupina, const COleDateTime& datum);
qint32 GetZarucenaMzdaHod(quint16 skupina, const COleDateTime& datum);
qint32 GetMinimalniMzdaDatum(const COleDateTime& datum);
// The amounts scaled from a full-time day of 480 minutes to `minuty` minutes.
qint32 GetMinimalniMzdaHodUvazek(const COleDateTime& datum, qint32 minuty);
qint32 GetZarucenaMzdaUvazek(quint16 skupina, const COleDateTime& datum, qint32 minuty);
qint32 GetZarucenaMzdaHodUvazek(quint16 skupina, const COleDateTime& datum, qint32 minuty);
// b x a / c rounded half away from zero, computed exactly; 0 when c is 0.
qint32 ScaleRound(qint32 a, qint32 b, qint32 c);

#pragma once

#include "platform/COleDateTime.h"

#include <QtGlobal>

// Shares of yearly holiday figures for relations that do not cover the whole year.
// A start or end that is not valid falls back to its default; the range runs from start to
// end inclusive.

// Whole calendar months (0 to 12) of the range within the year.
int GetPocetMesicuVRoce(quint16 rok, const COleDateTime& vychoziOd, const COleDateTime& vychoziDo,
                        const COleDateTime& od, const COleDateTime& do_);

// value x months / 12, a fractional part above one half rounded up, otherwise down;
// 0 for no months, the whole value for 12 months or more.
quint16 GetPomernaCast(quint16 hodnota, quint8 mesice);
// What the share takes away from the value.
quint16 GetKraceniZaMesice(quint16 hodnota, quint8 mesice);

// The same for the months of the range within the year.
quint16 GetPomernaCastZaRok(quint16 hodnota, quint16 rok, const COleDateTime& vychoziOd,
                            const COleDateTime& vychoziDo, const COleDateTime& od,
                            const COleDateTime& do_);
quint16 GetKraceniZaRok(quint16 hodnota, quint16 rok, const COleDateTime& vychoziOd,
                        const COleDateTime& vychoziDo, const COleDateTime& od,
                        const COleDateTime& do_);

#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoObdobi;
class CAoPracPomerS;
class CAoUtvaryInfo;

// The codes of the salary-statistics survey that describe one employment relation.

// The place-of-work code of a department: the first line of its statistical text, normalised.
QString GetUtvarNutsKod(const CAoUtvaryInfo& utvar);
// Whole years from `od` to `do_` by anniversaries, and the days left over as 100/365 of a
// year each, in hundredths of a year rounded; 0 for an interval that is not one.
qint32 GetDobaLetSetiny(const COleDateTime& od, const COleDateTime& do_);
// The status in employment: the relation's own code of four digits when it has one; else an
// agreement to perform a job 1212, an agreement or irregular help 1211, relation kind 5 1311,
// flag 0x08 1121, open-ended 1111, fixed-term 1112.
QString GetKodPostaveni(const CAoPracPomerS& pomer, const CAoObdobi& obdobi);

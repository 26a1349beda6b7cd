#pragma once

// Absence time and working days of the absences of a relation month that begin in a period,
// with the items chosen by a test, a code list or a method list.

#include <QtGlobal>
#include <functional>
#include <list>

class CAoObdobi;
class CAoPracPomerS;
class CBoNeprS;
class CBoPomerMes;

using TestNepritomnosti = std::function<bool(const CBoNeprS&)>;

// The relation's working days of the period's month from day `od` to day `do_` (0: the first
// and the last day), limited to the days the relation lasts.
qint32 GetPracDnyMezi(const CBoPomerMes& mes, int od, int do_, const CAoObdobi& obdobi);

// The relation's span in the period's month: from its start day when it begins in the month,
// to its end day when it ends in it (0: no limit); 32 and 31 for a relation outside the month.
void GetRozpetiPomeru(const CAoPracPomerS& pomer, const CAoObdobi& obdobi, int& od, int& do_);

// The absence time (the low 16 bits of the units, unsigned) of the items that pass the
// correction selector and the test and begin in the period.
qint32 SumCasNepritomnostiObdobi(const std::list<CBoNeprS>& neprit, const CAoObdobi& obdobi,
                                 const TestNepritomnosti& test, quint16 oprava);

// The working days that such items take up within the span from `od` to `do_` (0 and 0 for the
// whole month), each clipped to its own dates.
qint32 GetDnyNepritomnostiRozpeti(const CBoPomerMes& mes, int od, int do_,
                                  const std::list<CBoNeprS>& neprit, const CAoObdobi& obdobi,
                                  const TestNepritomnosti& test, quint16 oprava);

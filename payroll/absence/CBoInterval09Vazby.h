#pragma once

class CBoInterval09;

// The derived state of a 2009 interval that the editing and the loading keep up to date: the
// first/last-day time permissions, the part of the interval in its first month, the
// neighbouring absences and the split into parts.
namespace Interval09Vazby {

// The time permissions, the month part and the split, in that order.
void Prepocti(CBoInterval09& interval);
// The neighbours and the parts.
void Rozloz(CBoInterval09& interval);
void NastavCasDne(CBoInterval09& interval);
void SpoctiMesic(CBoInterval09& interval);
void NajdiPredchozi(CBoInterval09& interval);
void NajdiNasledujici(CBoInterval09& interval);

} // namespace Interval09Vazby

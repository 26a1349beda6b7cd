#pragma once

#include "common/CAoPomerDovRok.h"

#include <QtGlobal>

class CAoMesCitace;
class CAoObdobi;
class CAoPracPomerS;

// The holiday balance of one employment relation and one year, in half days: how the days
// taken, paid out, returned and cut were covered by the additional leave, the leave recognised
// from the year before, the remainder of the year before and this year's leave, and what is
// left of each. Computed on request from the year's holiday row and thrown away.
class CAoDovZustatek
{
public:
    CAoDovZustatek() = default;

    void Clear() { *this = CAoDovZustatek(); }

    // Fills the balance of the row `r` (`radky` holds the relation's rows by year, for the
    // remainder of the year before), with the month counters' days not yet accounted and the
    // extra taken days of the current period; returns it.
    const CAoDovZustatek& Spocti(const CAoPomerDovRok& r, const CAoPomerDovRoky& radky,
                                 const CAoMesCitace& citace, quint16 dalsi);
    // The balance of the relation for the period's year: the relation's row of that year (a
    // default row when it has none) and, for the current period of the period state, its
    // running month counters and the days it took later in the year; else zero counters.
    const CAoDovZustatek& SpoctiPomer(const CAoPracPomerS& pomer, const CAoObdobi& obdobi);

    qint16 cerpano = 0;      // taken, still to cover
    qint16 proplaceno = 0;   // paid out, still to cover
    qint16 vraceno = 0;      // returned (added to this year's leave)
    qint16 kraceno = 0;      // cut, still to cover
    qint16 zbLetos = 0;      // this year's leave left; negative when overdrawn
    qint16 zbUznana = 0;     // last year's recognised leave left
    qint16 zbLoni = 0;       // remainder of the year before left
    qint16 zbDodat = 0;      // additional leave left
    qint16 kracLetos = 0;    // cut covered by this year
    qint16 cerpDodat = 0;    // taken from the additional leave
    qint16 cerpUznana = 0;   // taken from the recognised leave
    qint16 cerpLoni = 0;     // taken from the remainder of the year before
    qint16 cerpLetos = 0;    // taken from this year
    qint16 proplUznana = 0;  // paid out from the recognised leave
    qint16 proplLoni = 0;    // paid out from the remainder of the year before
    qint16 proplLetos = 0;   // paid out from this year
    qint16 nekrZbyva = 0;    // absences that do not cut the leave, left
    qint16 nadNekrZbyva = 0; // taken beyond those absences, left
    qint16 nekrDny = 0;      // absences that do not cut the leave
    qint16 nadNekr = 0;      // taken beyond them
    qint16 kracVraceno = 0;  // cut for absences given back to this year
};

// Draws from the pot what it holds (nothing from a negative pot) up to the need: the pot loses
// it (a negative pot becomes 0), the need keeps what is still uncovered. Returns the drawn days.
qint16 CerpejDny(qint16& potreba, qint16& zasoba);
// Charges `dny` to the taken days beyond the absences that do not cut the leave (`druhy`)
// first, the rest to those absences (`prvni`); neither goes below 0.
void OdectiDny(qint16& prvni, qint16& druhy, qint16 dny);
// Moves the whole source into the target, subtracted: target − source, source 0.
void PrevedDny(qint16& cil, qint16& zdroj);

#pragma once

// The values of a correction item: how a change, or the removal, of a wage item of an earlier
// month is carried into the current month. Every item takes its three rates (`sazba_mes`,
// `sazba_hod`, `sazba_ext`) as new - old; which other fields are differences depends on the
// code (3xxx tax and insurance items, 6xxx month items) or, for every other code, on the
// calculation method of its component. A field is subtracted whole, by its two 16-bit halves
// separately (the year counters), or in its low half only. All other fields keep the values
// of the item the correction is made from.

#include <QtGlobal>

class CBoMzdaS;
class CBoNeprS;

// How one value field enters a correction item.
enum class RozdilPole : quint8
{
    Zadny, // not subtracted
    Cely,  // the whole field
    Pulky, // each 16-bit half on its own
    Dolni, // the low half; the high half is kept
};

// The subtracted value fields of a code (the three rates always are).
struct PravidloRozdilu
{
    RozdilPole hodnota = RozdilPole::Zadny;
    RozdilPole sazba = RozdilPole::Zadny;
    RozdilPole pocjed = RozdilPole::Zadny;
    RozdilPole pocdal = RozdilPole::Zadny;
    RozdilPole cislo_zdroj = RozdilPole::Zadny;
    RozdilPole cislo_stred = RozdilPole::Zadny;
    RozdilPole cislo_cinnost = RozdilPole::Zadny;
    RozdilPole cislo_zakazka = RozdilPole::Zadny;
};

// The rule of the code; `vypocet`, the calculation method of its component, decides for the
// codes outside 3000 to 3999 and 6000 to 6999.
PravidloRozdilu GetPravidloRozdilu(quint16 kod, quint8 vypocet);

// The changed item with its subtracted fields as new - old; key and other fields are the new
// item's.
CBoMzdaS RozdilPolozek(const CBoMzdaS& nova, const CBoMzdaS& stara, quint8 vypocet);
// The removed item with its subtracted fields negated; key and other fields are the removed
// item's (also the high half of a field subtracted in its low half only).
CBoMzdaS ZapornaPolozka(const CBoMzdaS& stara, quint8 vypocet);

// An absence carries its own correction whatever its code: the amount and the four rates as
// new - old, the two counts (minutes and days, paid half-days) half by half, and the working,
// previous calendar and previous working days as new - old; its dates, certificate and other
// fields are those of the item the correction is made from. The removed absence has all these
// negated.
CBoNeprS RozdilNepritomnosti(const CBoNeprS& nova, const CBoNeprS& stara);
CBoNeprS ZapornaNepritomnost(const CBoNeprS& stara);

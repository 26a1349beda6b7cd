#pragma once

class CAoObdobi;
class CAoPracovnik;

// Credits the employee with the practice from the 18th birthday to 31 December of the year of
// the current period given (nothing when younger): the first credit sheet gets that date,
// years and days, and the current credit is set equal to it.
void SetZapocetDoKonceRoku(CAoPracovnik& pracovnik, const CAoObdobi& aktualni);

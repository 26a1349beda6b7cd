#pragma once

// The cost numbers of a wage item as the accounting postings read them. Computed tax,
// insurance and parameter items carry no cost numbers: for a code that is not an ordinary
// component (CBoSlozkyStav::IsBeznaSlozka) each of them is 0.

#include <QtGlobal>

class CBoMzdaS;

// Selector 102 the source, 103 the cost centre, 104 the activity, 105 the job order; any
// other selector 0.
qint64 GetNakladCislo(const CBoMzdaS& polozka, int selektor);
quint32 GetZdrojNaklad(const CBoMzdaS& polozka);
qint32 GetStredNaklad(const CBoMzdaS& polozka);
qint32 GetCinnostNaklad(const CBoMzdaS& polozka);
quint32 GetZakazkaNaklad(const CBoMzdaS& polozka);

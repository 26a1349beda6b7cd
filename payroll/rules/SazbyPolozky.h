#pragma once

// The rate of a wage item in whole crowns by the calculation method of its component: the
// monthly methods keep a monthly amount in `sazba`, the rate methods a rate, the annual method
// KCS_ROKINT a yearly amount in `pocdal`; every other method has no such rate (0).

#include <QtGlobal>

class CBoMzdaS;
class CBoSlozkyStav;

// The rate in whole crowns, cut toward zero.
qint32 GetSazbaKorun(const CBoMzdaS& polozka, const CBoSlozkyStav& slozky);
// The rate scaled by the factor (the relation's working-time ratio) and rounded half away from
// zero to whole crowns; a rate-group item, and a component with the fixed-amount summation
// bit 0x2000, is not scaled.
qint32 GetSazbaPrepoctena(const CBoMzdaS& polozka, double koeficient, const CBoSlozkyStav& slozky);

/*
 * Declares interchangeable yes-or-no tests of a payroll item, so that a summing routine can be
 * handed any of them as a function pointer. The signature has to stay the same throughout, so
 * tests that go by the code alone still take the catalogue and ignore it. Because the classes
 * overlap, totals taken with different tests can contain the same item and should not be added
 * together unchecked.
 */
#pragma once

// Tests of one month item that the sums of report variables and report sources take: by the
// item's code and origin, or by what the wage-component catalogue says of its code. Each has
// the form of PredikatPolozky.

class CBoMzdaS;
class CBoSlozkyStav;

bool IsPolozkaDan(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsVypocetHotovost(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsVypocetZalohaPlus(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsSrazkaKVyplate(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsSnizeniZakladu(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsDanNeboSlevaDite(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsVypocetDan(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsMesicniSnizeniDane(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsZvyhodneniNaDite(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsSlevaZeSnizeni(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsSlevaNaDite(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
// Accepts methods 100, 104 and 105 and code 3070; IsDanNeboSlevy adds code 3075, and
// IsDanNeboSlevaDite adds code 3076 and method 158 to that.
bool IsDanNeboSleva(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsDanNeboSlevy(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsDanovyBonus(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsSumace20(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsDovolena(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
// The Vlastni forms apply the test named before the suffix and also require odkud to be 0.
bool IsDovolenaVlastni(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsNahrazovanaNepritomnost(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
// Bez8 in a name means that items whose code has bit 0x08 in the catalogue's sum flags are
// refused.
bool IsNahrazovanaNepritomnostBez8(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsNahrazovanaNepritomnostVlastni(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
// Works by exclusion: an absence with a method on neither list is accepted here, but not by
// IsNahrazovanaNepritomnost.
bool IsNepritomnostSNahradou(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsNepritomnostSNahradouVlastni(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsVypocetNeplZk(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsVypocetKcMinNe(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsVypocetRodp(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsVypocetRodo(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsNepritomnostBez8(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsAbsenceStat(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsMimoPodskupinu9(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsMzdaPriznak800(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsNikdy(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsKod3000(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsKod3001(const CBoSlozkyStav& slozky, const CBoMzdaS& p);

// The day kinds of an absence item, tried in this order by the day classification.
bool IsDnyPrekazky(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsDnyDovolena(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsDnySvatek(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsDnyNemoc(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsDnyOcr(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsDnyAbsence(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsDnyPrekazkyOrg(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
bool IsDnyNeplacene(const CBoSlozkyStav& slozky, const CBoMzdaS& p);
// True when none of the eight kinds above accepts the item, so every item falls under at least one
// of the nine tests.
bool IsDnyOstatni(const CBoSlozkyStav& slozky, const CBoMzdaS& p);

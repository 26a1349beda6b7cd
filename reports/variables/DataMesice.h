#pragma once

// Whether the open employee of the payroll engine, or one of its relations, has anything to
// print in the month that the month flag chooses: an active relation or items with amounts.
// Item lists are ordered by origin, the month's own items (origin 0) first.

#include "payroll/core/CBoMzdyStroj.h"

#include <list>

class CAoObdobi;
class CBoNeprS;
class CBoSlozkyStav;

// An item with an amount; without corrections the walk stops at the first correction item.
bool HasPolozkuCastka(const std::list<CBoMzdaS>& polozky, bool sOpravami);
bool HasPolozkuCastka(const std::list<CBoNeprS>& polozky, bool sOpravami);
bool HasPolozkuKoduCastka(const std::list<CBoMzdaS>& polozky, quint16 kod, bool sOpravami);
// An item 3008 to 3013, 3016, 3019 or 3025 with an amount.
bool HasDanPojPolozku(const std::list<CBoMzdaS>& polozky, bool sOpravami);
// An own absence that begins in the month of the period (the month number alone is compared);
// HasNepritomnostMesice leaves out the methods 63, 68, 69, 79, 198 and 199.
bool HasPolozkuMesice(const std::list<CBoNeprS>& polozky, const CAoObdobi& obdobi);
bool HasNepritomnostMesice(const std::list<CBoNeprS>& polozky, const CAoObdobi& obdobi,
                           const CBoSlozkyStav& slozky);

// The relation has data: it has begun by the month and is active in it (unless its flag word
// has 0x400, which lets only its items count), or its items of the month have amounts.
bool HasDataPomer(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag);
// Some relation has data, or the employee's tax and insurance, advance or deduction items have
// amounts; never when no relation has begun by the month.
bool HasDataPracovnik(CBoMzdyStroj& stroj, bool mesicFlag);
// The stricter tests: only the items count, not the relation's own activity, and an absence of
// the month only when it is not one of the unpaid or record-only kinds.
bool HasPolozkyPomer(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag);
bool HasPolozkyPracovnik(CBoMzdyStroj& stroj, bool mesicFlag);

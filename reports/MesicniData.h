#pragma once

// Whether an employee month has anything to show on the month's documents, asked by the report
// sources of the pay slips and payout lists.

class CAoObdobi;
class CAoPracPomerS;
class CBoMzdyStroj;
class CBoPomerMes;

// The relation flag of a relation hidden on the month's documents.
inline constexpr unsigned kPomerSkryty = 0x400;

// False when the open employee has no relation reaching into the period in use; else true when
// a relation reaching into it is not hidden, or such a relation's month has a wage, absence or
// month item with a nonzero amount or a nonzero item 6001, or the employee month has a nonzero
// tax or insurance item 3008 to 3013, 3016, 3019 or 3025 or any nonzero advance or deduction.
bool HasPracovnikMesicData(CBoMzdyStroj& stroj, const CAoObdobi& obdobi);

// Whether the relation is shown on the month's pay slip: the month is not before the relation
// began, and the relation is active in the month and not hidden, or its month has items.
bool IsPomerNaVyplatnici(const CAoPracPomerS& pomer, const CBoPomerMes* mesic,
                         const CAoObdobi& obdobi);

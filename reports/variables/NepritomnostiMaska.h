#pragma once

// The last absence item of the processed month whose component's summation mask holds given
// bits: its start date, its end date or its code. A matching item is one of the month's own
// items (origin 0) that begins in the processed month (the month number alone is compared) and
// whose code has every bit of the mask in its summation mask.

#include "platform/COleDateTime.h"

#include <QtGlobal>
#include <list>

class CAoObdobi;
class CBoNeprS;
class CBoPomerMes;
class CBoSlozkyStav;

// Marks a code whose absence went unpaid.
inline constexpr qint32 kKodNeplaceno = 0x10000;

// The start date of the last matching item that does not continue the absence the relation
// month carried over from the previous month; `obdobi` is the processed month. Null when none.
bool FindDatumNepritomnostiPomer(const CBoPomerMes& mes, const std::list<CBoNeprS>& polozky,
                                 quint32 maska, const CAoObdobi& obdobi,
                                 const CBoSlozkyStav& slozky, COleDateTime& datum);
// The end date of the last matching item in list order; null when none.
bool FindKonecNepritomnosti(const std::list<CBoNeprS>& polozky, quint32 maska,
                            const CAoObdobi& obdobi, const CBoSlozkyStav& slozky,
                            COleDateTime& datum);
// The code of the last matching item, with kKodNeplaceno for a compensation without an amount
// or a benefit without a rate or with flag 4; 0 when none.
bool FindKodNepritomnosti(const std::list<CBoNeprS>& polozky, quint32 maska,
                          const CAoObdobi& obdobi, const CBoSlozkyStav& slozky, qint32& kod);
// As FindKodNepritomnosti over the matching items that end on the last day of the month.
bool FindKodNepritomnostiDoKonce(const std::list<CBoNeprS>& polozky, quint32 maska,
                                 const CAoObdobi& obdobi, const CBoSlozkyStav& slozky, qint32& kod);

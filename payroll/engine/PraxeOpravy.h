#pragma once

#include <QtGlobal>

class CAoPomerPraxS;
class CAoPracPomerS;
class CBoMzdyStroj;
class CBoPracMes;
class COleDateTime;

// The periods of previous practice of the open employee's relations, checked and changed in
// the engine's lists (the engine writes them with the employee). Each answers 0 or the id of
// the message the caller shows; a change recomputes the given employee month, or the one the
// engine chooses, when asked to.

// A period's two dates: both required (15240), the end after the start (15241), the start
// before the last day of the processed month (15201), and with a relation no overlap with its
// other periods (15205), the edited one skipped. Without a date there is nothing to check.
int CheckPraxe(const CBoMzdyStroj& stroj, const CAoPracPomerS* pomer, const quint16* cislo,
               const COleDateTime* od, const COleDateTime* do_);
// A new period of the relation (numbered when `udaje.cislo` is 0), the marker set with the
// flag; 15490 when the open employee has no such relation.
int AddPraxe(CBoMzdyStroj& stroj, bool znacka, quint16 cisloPp, const CAoPomerPraxS& udaje,
             CBoPracMes* mesic, bool prepocitat, bool kontrola);
// The relation's period takes the values of `udaje`; its number and marker stay.
int UpdatePraxe(CBoMzdyStroj& stroj, quint16 cisloPp, CAoPomerPraxS& praxe,
                const CAoPomerPraxS& udaje, CBoPracMes* mesic, bool prepocitat, bool kontrola);
// Removes the relation's period of that number; a missing relation changes and computes
// nothing. Always 0.
int DeletePraxe(CBoMzdyStroj& stroj, quint16 cisloPp, quint16 cislo, CBoPracMes* mesic,
                bool prepocitat);

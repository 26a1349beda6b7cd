#pragma once

#include <QtGlobal>

class CAoPracPomerS;
class CBoMzdyStroj;
struct SkupinaPohledu;

// The relation a relation form shows outside a guided sequence: the one the view was given when
// the open employee has it, else his first relation (as the monthly lists fall back to it), so
// that what the clerk types always reaches a relation; 0 when he has none.
quint16 PomerPohledu(const CBoMzdyStroj& stroj, quint16 cislo);

// The number of the relation a relation form of a view group opens on: `cislo` (the one the
// view manager stored with the view), else the view's parameter; outside the guided step
// (`krok` false) then as PomerPohledu says.
quint16 PomerSkupiny(const CBoMzdyStroj& stroj, const SkupinaPohledu& pohledy, quint16 cislo,
                     bool krok);

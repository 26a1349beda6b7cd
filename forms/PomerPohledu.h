#pragma once

#include <QtGlobal>

class CBoMzdyStroj;

// The relation a relation form shows outside a guided sequence: the one the view was given when
// the open employee has it, else his first relation (as the monthly lists fall back to it), so
// that what the clerk types always reaches a relation; 0 when he has none.
quint16 PomerPohledu(const CBoMzdyStroj& stroj, quint16 cislo);

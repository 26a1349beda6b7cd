#pragma once

#include <QString>

class CBoMzdaS;

// What the average and the assessable earnings forms show of an earnings item (6002 or 6003):
// 0 nothing to show, 1 computed, 2 computed and probable, 3 computed, probable and entered,
// 4 computed and entered, 5 entered only. `zadan` is the form's entered flag, which the clerk
// sets by typing a value, so that a value typed over a missing item shows as entered.
int GetStavVydelku(const CBoMzdaS* polozka, bool zadan);

// The text of the value in use for a state of GetStavVydelku: "does not exist", the computed
// value in the text `textVypocteny` (state 1) or `textPravdepodobny` (state 2), or "entered".
QString GetTextStavuVydelku(int stav, double vypocteny, int textVypocteny, int textPravdepodobny);

#pragma once

#include <QtGlobal>

class CAoRodinaS;

// The months of a year at whose start a child met the conditions of the tax relief, as its
// family record gives them (income tax act, the relief is claimed for each calendar month at
// whose start its conditions held): born by the first day of the month, and not after the
// month in which the claim ends (none for a claim without an end). A declaration month mask,
// each such month holding `hodnota`; 0 for a child not yet born or whose claim ended before.
qint32 GetMesiceNarokuDitete(const CAoRodinaS& dite, quint16 rok, int hodnota);

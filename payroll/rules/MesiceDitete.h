#pragma once

#include <QtGlobal>

class CAoRodinaS;

// The months of a year for which a child gives the tax relief, as its family record gives
// them (income tax act: each calendar month at whose start the conditions held, and for a
// newborn already the month of its birth): from the month of birth, and not after the month
// in which the claim ends (none for a claim without an end). A declaration month mask, each
// such month holding `hodnota`; 0 for a child not yet born or whose claim ended before.
qint32 GetMesiceNarokuDitete(const CAoRodinaS& dite, quint16 rok, int hodnota);

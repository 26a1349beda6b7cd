#pragma once

#include <QtGlobal>

class CAoObdobi;

// The monthly assessment base of the health insurance that the state pays for a person, in
// whole crowns, valid on the first day of the month (from March 2005 on; earlier months give
// the older base of the rules of those years).
qint32 GetVymZakladStat(const CAoObdobi& obdobi);
// The base of the rules before March 2005; 0 after July 2004's successor rules took over.
qint32 GetVymZakladStat04(const CAoObdobi& obdobi);

#pragma once

// Employee amounts of the month that the pay slip shows under its funds headings (wage funds,
// funds outside wages, sickness benefits), summed over every relation of the open employee in
// the employee month that the month flag chooses.

#include <QtGlobal>

class CAoObdobi;
class CBoMzdyStroj;

// 1000-1899, 2000-2099 and 2600-2699 of the corrections (origin at least 1), less the
// settlement of the compensations in incapacity of the same corrections.
qint32 GetMzdoveProstredky(const CAoObdobi& obdobi, CBoMzdyStroj& stroj, bool mesicFlag);
// 1900-1999, 2200-2299 and 2700-2799 of the corrections.
qint32 GetMimomzdoveProstredky(const CAoObdobi& obdobi, CBoMzdyStroj& stroj, bool mesicFlag);
// The sickness benefits 2300-2599 and 2800-2899 with the caller's origin filter.
qint32 GetNemocenskeDavky(const CAoObdobi& obdobi, CBoMzdyStroj& stroj, bool mesicFlag,
                          quint8 rezim, quint8 druh);
// Over the relation months: the absence items of calculation method 190 and the settlement
// items 2607, 2609, 2611, 2613, 2707, 2709, 2711 and 2713, with the origin filter.
qint32 GetVyrovnaniNahrad(CBoMzdyStroj& stroj, bool mesicFlag, quint8 rezim, quint8 druh);

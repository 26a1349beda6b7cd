#pragma once

#include <QtGlobal>

class CAoObdobi;

// The premium discount of 2009 and 2010: whether a month may claim it (August 2009 to December
// 2010).
bool JeObdobiSlevyPojistneho(const CAoObdobi& obdobi);
// The statutory constants of the discount, for the months of 2009 (0 for any other month):
// the limit 27 100 and the rates 3.30 % and 25.00 % (per ten thousand).
qint64 SlevaSPMaxZaklad(const CAoObdobi& obdobi);
qint32 SlevaSPSazba(const CAoObdobi& obdobi);
qint32 SlevaSPMaxSazba(const CAoObdobi& obdobi);
// The discount of the month in hundredths: the smaller of the two rates' amounts of A and B
// (negative amounts count as 0), each rounded up to whole crowns. 0 for a month whose rates
// are 0 (any month outside 2009).
qint64 ComputeSlevaPojistneho(qint64 a, qint64 b, const CAoObdobi& obdobi);

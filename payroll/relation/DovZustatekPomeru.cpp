/*
 * Hands Spocti the relation's year record and its list of year records, adding the relation's own
 * counters only when the period equals GetObdobiPohybu.
 */
#include "common/CAoDovZustatek.h"
#include "common/CAoMesCitace.h"
#include "common/CAoPracPomerS.h"

const CAoDovZustatek& CAoDovZustatek::SpoctiPomer(const CAoPracPomerS& pomer,
                                                  const CAoObdobi& obdobi)
{
    const CAoPomerDovRok radek = pomer.GetDovRokNeboPrazdny(obdobi.rok);
    if (obdobi != pomer.GetObdobiPohybu())
        return Spocti(radek, pomer.dovRoky, CAoMesCitace(), 0);
    return Spocti(radek, pomer.dovRoky, pomer.GetDovCitace(), pomer.vycerpbudouc);
}

// The relation's first counted day within a month, as a sickness claim's decisive period
// begins it.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"

COleDateTime CAoPracPomerS::GetZacatekVObdobi(const CAoObdobi& obdobi) const
{
    if (praczac.GetStatus() != COleDateTime::valid || obdobi.GetRok() == 0)
        return InitDatumNull();
    const COleDateTime prvni = InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1);
    const COleDateTime posledni =
        InitDatum(obdobi.GetRok(), obdobi.GetMesic(),
                  quint16(GetPocetDnuMesice(obdobi.GetRok(), obdobi.GetMesic())));
    if (posledni < praczac)
        return InitDatumNull();
    if (prackon.GetStatus() == COleDateTime::valid && prackon < prvni)
        return InitDatumNull();
    return praczac < prvni ? prvni : praczac;
}

// The relation's first counted day within a month, as a sickness claim's decisive period
// begins it.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

COleDateTime CAoPracPomerS::GetZacatekVObdobi(const CAoObdobi& obdobi) const
{
    if (praczac.GetStatus() != COleDateTime::valid || obdobi.GetRok() == 0)
        return InitDatumNull();
    const COleDateTime prvni = InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1);
    const COleDateTime posledni =
        InitDatum(obdobi.GetRok(), obdobi.GetMesic(),
                  quint16(GetPocetDnuMesice(obdobi.GetRok(), obdobi.GetMesic())));
    // The relation counts from the day its sickness insurance began: the day the employee
    // started work, which may follow the agreed start (a start on a holiday or a weekend).
    const COleDateTime zacatek =
        nempzac.GetStatus() == COleDateTime::valid && praczac < nempzac ? nempzac : praczac;
    if (posledni < zacatek)
        return InitDatumNull();
    if (prackon.GetStatus() == COleDateTime::valid && prackon < prvni)
        return InitDatumNull();
    return zacatek < prvni ? prvni : zacatek;
}

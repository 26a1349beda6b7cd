/*
 * Gives a new employee record its empty dates, stores the two groups of credited service and
 * derives the pension standing on a day from the recorded dates.
 */
#include "common/CAoPracovnik.h"

#include "common/CeleJmeno.h"
#include "common/Datum.h"

CAoPracovnik::CAoPracovnik()
{
    for (COleDateTime* datum : {&datum_narozeni, &zap_puv_datum, &zapocet_datum, &duchod_pob,
                                &duchod_pobn, &duchod_nar, &duchod_spl})
        *datum = InitDatumNull();
}

void CAoPracovnik::SetZapocet(const COleDateTime& datum, quint8 roku, qint16 dnu)
{
    zapocet_datum = datum;
    zapocet_roku = roku;
    zapocet_dnu = dnu;
}

void CAoPracovnik::SetZapocetPuvodni(const COleDateTime& datum, quint8 roku, qint16 dnu)
{
    zap_puv_datum = datum;
    zap_puv_roku = roku;
    zap_puv_dnu = dnu;
}

QString FormatJmenoPracovnika(const CAoPracovnik& pracovnik)
{
    return FormatJmenoSTituly(pracovnik.prijmeni, pracovnik.jmeno, pracovnik.titul_pred,
                              pracovnik.titul_za);
}

CAoPracovnik::DuchodStav CAoPracovnik::GetDuchodStav(const COleDateTime& den) const
{
    const auto od = [&den](const COleDateTime& datum) {
        return datum.IsValidDate() && !IsDatumGreaterDo(datum, den);
    };
    // The furthest stage is tested first, so with both dates reached the answer is Pobira, not
    // Podminky. Without a valid duchod_spl the drawing date is not looked at, and a record with
    // only duchod_pob set gives Zadny.
    if (duchod_spl.IsValidDate()) {
        if (od(duchod_pob))
            return DuchodStav::Pobira;
        if (od(duchod_spl))
            return DuchodStav::Podminky;
    }
    return od(duchod_nar) ? DuchodStav::Vek : DuchodStav::Zadny;
}

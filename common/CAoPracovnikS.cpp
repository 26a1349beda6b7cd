/*
 * Sets the seven date members of a new record to the date InitDatumNull gives.
 */
#include "common/CAoPracovnikS.h"

#include "common/Datum.h"

CAoPracovnikS::CAoPracovnikS()
{
    for (COleDateTime* datum : {&datum_narozeni, &zap_puv_datum, &zapocet_datum, &duchod_pob,
                                &duchod_pobn, &duchod_nar, &duchod_spl})
        *datum = InitDatumNull();
}

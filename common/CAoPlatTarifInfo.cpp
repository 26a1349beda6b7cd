/*
 * Keeps a relation's tariff and moves its start date whenever a different tariff arrives.
 */
#include "common/CAoPlatTarifInfo.h"

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

CAoPlatTarifInfo::CAoPlatTarifInfo()
{
    Init();
}

void CAoPlatTarifInfo::Init()
{
    tarif = 0;
    zacatek = InitDatumNull();
}

void CAoPlatTarifInfo::SetTarif(const CAoObdobi& obdobi, qint32 tarif)
{
    // Has to be compared before the assignment below, which would hide the change.
    if (tarif != this->tarif)
        zacatek = InitDatum(obdobi.rok, obdobi.mesic, 1);
    this->tarif = tarif;
}

#include "db/CDaoZulpasDataCasti.h"

#include "db/CDaoZulpasData.h"

CDaoZulpasDataZaklad* DataZaklad(CDaoZulpasData* data)
{
    return data;
}

CDaoZulpasDataFirma* DataFirma(CDaoZulpasData* data)
{
    return data;
}

CDaoZulpasDataSestavy* DataSestavy(CDaoZulpasData* data)
{
    return data;
}

CDaoZulpasDataPracovnik* DataPracovnik(CDaoZulpasData* data)
{
    return data;
}

CDaoZulpasDataMedia* DataMedia(CDaoZulpasData* data)
{
    return data;
}

CDaoZulpasDataPrihlaseni* DataPrihlaseni(CDaoZulpasData* data)
{
    return data;
}

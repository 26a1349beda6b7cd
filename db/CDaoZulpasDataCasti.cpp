#include "db/CDaoZulpasDataCasti.h"

#include "db/CDaoZulpasData.h"

template <class Cast> Cast* DataCast(CDaoZulpasData* data)
{
    return data;
}

template CDaoZulpasDataZaklad* DataCast(CDaoZulpasData*);
template CDaoZulpasDataFirma* DataCast(CDaoZulpasData*);
template CDaoZulpasDataSestavy* DataCast(CDaoZulpasData*);
template CDaoZulpasDataPracovnik* DataCast(CDaoZulpasData*);
template CDaoZulpasDataMedia* DataCast(CDaoZulpasData*);
template CDaoZulpasDataPrihlaseni* DataCast(CDaoZulpasData*);

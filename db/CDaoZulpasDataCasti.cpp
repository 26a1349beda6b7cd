/*
 * Converts between the whole data-access object and its parts: `DataCast` goes up to a base by
 * implicit conversion, `DataCelek` comes back down by a static cast.
 */
#include "db/CDaoZulpasDataCasti.h"

#include "db/CDaoZulpasData.h"

template <class Cast> Cast* DataCast(CDaoZulpasData* data)
{
    return data;
}

template <class Cast> const Cast* DataCast(const CDaoZulpasData* data)
{
    return data;
}

CDaoZulpasData& DataCelek(CDaoZulpasDataZaklad& part)
{
    // Nothing is checked at run time: `part` must really belong to a CDaoZulpasData, or using the
    // result is undefined.
    return static_cast<CDaoZulpasData&>(part);
}

const CDaoZulpasData& DataCelek(const CDaoZulpasDataZaklad& part)
{
    return static_cast<const CDaoZulpasData&>(part);
}

// The template bodies are visible only here, so a new part needs both its plain and its const
// line, or its users fail to link.
template CDaoZulpasDataZaklad* DataCast(CDaoZulpasData*);
template CDaoZulpasDataFirma* DataCast(CDaoZulpasData*);
template CDaoZulpasDataSestavy* DataCast(CDaoZulpasData*);
template CDaoZulpasDataPracovnik* DataCast(CDaoZulpasData*);
template CDaoZulpasDataMedia* DataCast(CDaoZulpasData*);
template CDaoZulpasDataPrihlaseni* DataCast(CDaoZulpasData*);
template const CDaoZulpasDataZaklad* DataCast(const CDaoZulpasData*);
template const CDaoZulpasDataFirma* DataCast(const CDaoZulpasData*);
template const CDaoZulpasDataSestavy* DataCast(const CDaoZulpasData*);
template const CDaoZulpasDataPracovnik* DataCast(const CDaoZulpasData*);
template const CDaoZulpasDataMedia* DataCast(const CDaoZulpasData*);
template const CDaoZulpasDataPrihlaseni* DataCast(const CDaoZulpasData*);

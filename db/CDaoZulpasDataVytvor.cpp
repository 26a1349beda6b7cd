/*
 * Pairs the object's new with its matching delete, where the class is complete.
 */
#include "db/CDaoZulpasDataVytvor.h"

#include "db/CDaoZulpasData.h"

void CDaoZulpasDataSmazat::operator()(CDaoZulpasData* data) const
{
    delete data;
}

CDaoZulpasDataVlastnik VytvorZulpasData()
{
    return CDaoZulpasDataVlastnik(new CDaoZulpasData);
}

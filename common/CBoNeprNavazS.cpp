/*
 * Orders absence items by period code first and leaves ties to the wage-item key, ignoring dates.
 */
#include "common/CBoNeprNavazS.h"

bool CBoNeprNavazS::IsEqual(const CBoNeprNavazS& other) const
{
    return mesic == other.mesic && CBoMzdaS::IsEqual(other);
}

bool CBoNeprNavazS::IsAfter(const CBoNeprNavazS& other) const
{
    if (mesic != other.mesic)
        return other.mesic < mesic;
    return CBoMzdaS::IsAfter(other);
}

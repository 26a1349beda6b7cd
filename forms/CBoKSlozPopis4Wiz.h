/*
 * MaskaDefinice tells the shared base which field of a definition holds the mask, and
 * GetInfStatist returns the base's current mask.
 */
#pragma once

#include "forms/CBoKSlozPopisStatistika.h"

#include <QtGlobal>

// "Statistiky": the statistics mask (infstatist).
class CBoKSlozPopis4Wiz : public CBoKSlozPopisStatistika
{
public:
    using CBoKSlozPopisStatistika::CBoKSlozPopisStatistika;
    quint32 GetInfStatist() const { return GetMaska(); }

protected:
    quint32 MaskaDefinice(const CAoPopisSlozka& definice) const override
    {
        return definice.infstatist;
    }
};

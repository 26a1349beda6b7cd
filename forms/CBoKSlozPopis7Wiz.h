#pragma once

#include "forms/CBoKSlozPopisStatistika.h"

#include <QtGlobal>

// "Statistika P 1-04": the mask of the P 1-04 report (infstat104).
class CBoKSlozPopis7Wiz : public CBoKSlozPopisStatistika
{
public:
    using CBoKSlozPopisStatistika::CBoKSlozPopisStatistika;
    quint32 GetInfStat104() const { return GetMaska(); }

protected:
    quint32 MaskaDefinice(const CAoPopisSlozka& definice) const override
    {
        return definice.infstat104;
    }
};

#pragma once

#include "common/CAoObdobi.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"

// Defines the component in the catalogue of the period state: the built-in defaults of the code
// for the period (unless the catalogue holds the code already) with the calculation method
// and, when given, the tax treatment.
inline void DefinujSlozku(quint16 kod, quint8 vypocet, quint8 danzapocet = 0,
                          const CAoObdobi& obdobi = CAoObdobi(1, 2009))
{
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    CAoPopisSlozka popis;
    if (!katalog.FindPopis(kod, popis)) {
        popis.danzapocet = CBoSlozkyStav::GetDefaultDanZapocet(obdobi, kod);
        popis.informace = katalog.GetDefaultInformace(kod);
        popis.infsumace = katalog.GetDefaultInfSumace(obdobi, kod);
    }
    popis.vypocet = vypocet;
    if (danzapocet != 0)
        popis.danzapocet = danzapocet;
    katalog.SetPopis(kod, popis);
}

#pragma once

#include "common/CAoParamDDX.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CAoKontrolaPrvek.h"
#include "payroll/core/CBoFormKontext.h"

class CBoCasovyStav;

// The exchange parameters of a controller that a test builds on its own: it works in the
// context of the test's period state from its construction on, whatever state the program has.
inline CAoParamKontextDDX ParamKontextu(CBoCasovyStav& stav, const CAoParamDDX& param = {})
{
    return CAoParamKontextDDX(param, CBoFormKontext(stav));
}

// The controls held in memory, carrying the context that a map built over them takes (which
// outlives the map): for a map built in a member initialiser.
inline CAoKontrolaOkno* SKontextem(CAoKontrolaOkno& okno, const CBoFormKontext& kontext)
{
    okno.SetKontext(&kontext);
    return &okno;
}

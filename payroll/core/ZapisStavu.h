#pragma once

#include "payroll/core/CBoCasovyStav.h"

class CDaoZulpasData;

// The data-access object of the period state for a write of its open firm: every write first
// makes sure the period state's transaction is open.
inline CDaoZulpasData& ZapisStavu(CBoCasovyStav& stav)
{
    stav.BeginTrans();
    return *stav.GetDataRef();
}

// The same for the program's period state.
inline CDaoZulpasData& ZapisStavu()
{
    return ZapisStavu(*CBoCasovyStav::GetCasovyStav());
}

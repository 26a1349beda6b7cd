#pragma once

#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoCasovyStav.h"

class CDaoZulpasData;

// The data-access object of the period state for a write of its open firm: every write first
// makes sure the period state's transaction is open.
inline CDaoZulpasData& ZapisStavu(CBoCasovyStav& stav)
{
    stav.BeginTrans();
    return *stav.GetDataRef();
}

// The same as the part of the data-access object a row's write uses, for the period state the
// row belongs to; null for a row in memory only (no period state, or one without a data set),
// whose writes store nothing.
template <class Cast> Cast* ZapisRadku(CBoCasovyStav* stav)
{
    return stav && stav->GetDataRef() ? DataCast<Cast>(&ZapisStavu(*stav)) : nullptr;
}

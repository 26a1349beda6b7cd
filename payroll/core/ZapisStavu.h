#pragma once

#include "payroll/core/CBoCasovyStav.h"

class CDaoZulpasData;

// The data-access object of the period state for a write of the open firm: every write first
// makes sure the period state's transaction is open.
inline CDaoZulpasData& ZapisStavu()
{
    CBoCasovyStav::GetCasovyStav()->BeginTrans();
    return *CBoCasovyStav::GetData();
}

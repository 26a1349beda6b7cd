#include "forms/ParametryFirmy.h"

#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"

CAoParamDDX ParametryFirmy()
{
    if (!CBoCasovyStav::GetCasovyStav())
        return {};
    return CBoCasovyStav::GetKonfig().GetParamDDX();
}

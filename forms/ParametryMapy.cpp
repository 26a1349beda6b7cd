/*
 * Works from static calls, so the caller needs no form context.
 */
#include "forms/ParametryMapy.h"

#include "payroll/core/CBoCasovyStav.h"

CAoParamDDX ParametryMapy()
{
    if (!CBoCasovyStav::GetCasovyStav())
        return {};
    return CBoCasovyStav::GetKonfig().GetParamDDX();
}

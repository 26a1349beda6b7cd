/*
 * Tests for the period state first, since the configuration is read only with one.
 */
#include "forms/ParametryFirmy.h"

#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoFormKontext.h"

CAoParamDDX ParametryFirmy(const CBoFormKontext& kontext)
{
    if (!kontext.GetCasovyStav())
        return {};
    return kontext.GetKonfig().GetParamDDX();
}

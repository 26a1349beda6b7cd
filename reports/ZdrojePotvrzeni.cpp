/*
 * Registers the data sources of the certificates by calling their own registration functions one
 * after another on the same factory.
 */
#include "reports/ZdrojePotvrzeni.h"

#include "reports/CBoZdrojCistMProUvery.h"
#include "reports/CBoZdrojPotOsr111.h"
#include "reports/CBoZdrojPotVpTehMat.h"
#include "reports/CBoZdrojPotvDavSSP.h"
#include "reports/CBoZdrojPotvUP.h"
#include "reports/CBoZdrojPotvrz313.h"
#include "reports/CBoZdrojPotvrzPojisteni.h"
#include "reports/CBoZdrojPraxe.h"
#include "reports/CBoZdrojPrijmySSP.h"
#include "reports/CBoZdrojPrijmySSPnbu.h"
#include "reports/CBoZdrojZadostNem.h"

void RegisterZdrojePotvrzeni(CBoZdrojeTovarna& tovarna, IVolbyZapList* volby)
{
    // Only this call and the next receive volby, and a null one is passed on as it is.
    RegisterZdrojePotvrz313(tovarna, volby);
    RegisterZdrojPotvUP(tovarna, volby);
    RegisterZdrojPraxe(tovarna);
    RegisterZdrojPotOsr111(tovarna);
    RegisterZdrojPotVpTehMat(tovarna);
    RegisterZdrojePotvrzPojisteni(tovarna);
    // With null arguments here and in the next call, volby has no influence on these sources.
    RegisterZdrojePotvDavSSP(tovarna, nullptr, nullptr);
    RegisterZdrojePrijmySSP(tovarna, nullptr);
    RegisterZdrojPrijmySSPnbu(tovarna);
    RegisterZdrojZadostNem(tovarna);
    // The loan confirmation keeps its proposed months unless the program gives a chooser.
    RegisterZdrojCistMProUvery(tovarna, nullptr);
}

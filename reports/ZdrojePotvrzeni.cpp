#include "reports/ZdrojePotvrzeni.h"

#include "reports/CBoZdrojPotvrz313.h"

void RegisterZdrojePotvrzeni(CBoZdrojeTovarna& tovarna, IVolbyZapList* volby)
{
    RegisterZdrojePotvrz313(tovarna, volby);
}

#include "common/CAoPomerPraxS.h"

bool CAoPomerPraxS::IsEqual(const CAoPomerPraxS& o) const
{
    return znacka == o.znacka && cislo == o.cislo && zamestnavatel == o.zamestnavatel &&
           pozice == o.pozice && kzam == o.kzam && IsDatumEqual(praxe_zac, o.praxe_zac) &&
           IsDatumEqual(praxe_kon, o.praxe_kon) && vzdel_kod == o.vzdel_kod &&
           kraceni_kod == o.kraceni_kod && delka_dny == o.delka_dny &&
           kratit_vzdel == o.kratit_vzdel;
}

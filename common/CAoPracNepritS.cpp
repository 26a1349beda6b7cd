#include "common/CAoPracNepritS.h"

bool CAoPracNepritS::IsEqual(const CAoPracNepritS& o) const
{
    return cislo == o.cislo && kod == o.kod && mesic == o.mesic && cislo_pp == o.cislo_pp &&
           cislo_obj == o.cislo_obj && cislo_ser == o.cislo_ser && hodnota == o.hodnota &&
           informace == o.informace && inforauto == o.inforauto && IsDatumEqual(zacat, o.zacat) &&
           IsDatumEqual(konec, o.konec) && IsDatumEqual(porod, o.porod) &&
           pocet_dny == o.pocet_dny && nazev_zam == o.nazev_zam && ickod_zam == o.ickod_zam &&
           cisdoklad == o.cisdoklad;
}

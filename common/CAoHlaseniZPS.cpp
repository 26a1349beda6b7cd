/*
 * Compares two insurer notices value by value: number, months, cancelled flag and validity dates
 * all count, so this is stricter than IsSameKey, which looks only at number and period key.
 */
#include "common/CAoHlaseniZPS.h"

bool CAoHlaseniZPS::IsEqual(const CAoHlaseniZPS& o) const
{
    return mesic == o.mesic && cislo == o.cislo && IsDatumEqual(datum, o.datum) && kod == o.kod &&
           cislo_pojist == o.cislo_pojist && cizin_pojist == o.cizin_pojist &&
           cislo_pojist1 == o.cislo_pojist1 && cizin_pojist1 == o.cizin_pojist1 &&
           zdravpoj_id == o.zdravpoj_id && informace == o.informace &&
           IsDatumEqual(plati_od, o.plati_od) && IsDatumEqual(plati_do, o.plati_do) &&
           pocjed == o.pocjed && sazba == o.sazba && hodnota == o.hodnota &&
           mesic_zad == o.mesic_zad && zruseno == o.zruseno;
}

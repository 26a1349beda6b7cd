/*
 * Binds a tax bonus request to its row of ZSEST_ZADOST_BONUSMR, in the writing direction alone.
 * The pass `p` is handed each column with its value: firm and user come from the context, the year
 * is worked out from the record's month, and the rest is taken from the record as it stands.
 */
#pragma once

// The work table of the requests for the monthly tax bonus, described once.

#include "db/recordsets/CAoDpzvVety.h"
#include "db/recordsets/ZsestPopis.h"

#include <QString>
#include <QtGlobal>

struct VazbaZadostBonusMR
{
    static constexpr const char* kTabulka = "ZSEST_ZADOST_BONUSMR";
    using Zapis = CAoZadostBonusMR;
    // The record is const here, so a pass can take values from it but not fill it; reading rows
    // back would need a mutable record.
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        // The year is computed at each write from `mesic`, so the two columns cannot disagree.
        p(Zsest::Short("rok"), DpzvRok(r.mesic));
        p(Zsest::Byte("vyuctgr"), r.vyuctgr);
        p(Zsest::Long("fuorg_id"), r.fuorg_id);
        p(Zsest::Short("mesic"), r.mesic);
        p(Zsest::Long("zal_prep_sl"), r.zal_prep_sl);
        p(Zsest::Long("zal_preplat"), r.zal_preplat);
        p(Zsest::Long("zal_prep_zc"), r.zal_prep_zc);
        p(Zsest::Long("zal_prep_ms"), r.zal_prep_ms);
        p(Zsest::Long("sra_preplat"), r.sra_preplat);
        p(Zsest::Long("zal_vrac_sl"), r.zal_vrac_sl);
        p(Zsest::Long("zal_vraceno"), r.zal_vraceno);
        p(Zsest::Long("zal_vrac_zc"), r.zal_vrac_zc);
        p(Zsest::Long("zal_vrac_ms"), r.zal_vrac_ms);
        p(Zsest::Long("sra_vraceno"), r.sra_vraceno);
        p(Zsest::Long("zal_predb_r"), r.zal_predb_r);
        p(Zsest::Long("zal_bonus_r"), r.zal_bonus_r);
        p(Zsest::Long("zal_predb_m"), r.zal_predb_m);
        p(Zsest::Long("zal_bonus_m"), r.zal_bonus_m);
        p(Zsest::Datum("zal_dat_vyp"), r.zal_dat_vyp);
        p(Zsest::Datum("sra_dat_vyp"), r.sra_dat_vyp);
    }
};

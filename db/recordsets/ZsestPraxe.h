/*
 * Pairs each column of the practice table with a field of CAoPraxeRadek, in one list that the
 * passage object p uses for either direction. Firm and user come from the key k, the rest from the
 * row.
 */
#pragma once

// The work table of the record of counted practice, described once.

#include "db/recordsets/CAoPraxeRadek.h"
#include "db/recordsets/ZsestPopis.h"

struct VazbaPraxe
{
    static constexpr const char* kTabulka = "ZSEST_PPOMER_PRAXE";
    using Zapis = CAoPraxeRadek;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        // The row carries its own employee and relation, so no wrapping struct is needed.
        p(Zsest::Long("pracovnik_id"), r.pracovnik_id);
        Zsest::KratkeCislo(p, Zsest::Short("pomer_id"), r.pomer_id);
        Zsest::Zkraceny(p, Zsest::Text("uplne_jmeno", 255), r.uplne_jmeno);
        p(Zsest::Short("poradi"), r.poradi);
        p(Zsest::Datum("praxe_zac"), r.praxe_zac);
        p(Zsest::Datum("praxe_kon"), r.praxe_kon);
        p(Zsest::Short("kraceni_kod"), r.kraceni_kod);
        p(Zsest::Short("delka_dny"), r.delka_dny);
        p(Zsest::Byte("kratit_vzdel"), r.kratit_vzdel);
        Zsest::Zkraceny(p, Zsest::Text("trideni", 255), r.trideni);
    }
};

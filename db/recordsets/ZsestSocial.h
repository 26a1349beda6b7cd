#pragma once

// The work table of the social-insurance overview of the months up to 2008, described once.

#include "db/recordsets/CAoSocialRadek.h"
#include "db/recordsets/ZsestPopis.h"

#include <QtGlobal>

struct VazbaSocial
{
    static constexpr const char* kTabulka = "ZSEST_SOCIAL";
    using Zapis = CAoSocialRadek;
    // Writes a row and reads one back (of the table or of its view with the yearly sums).
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        using Zsest::Long;
        using Zsest::Short;
        p(Long("firma_id"), k.firmaId);
        p(Long("uzivatel_id"), k.uzivatelId);
        Zsest::KratkeCislo(p, Short("kod_data"), k.kodData);
        p(Long("pracovnik_id"), r.pracovnik_id);
        p(Short("cislo_pp"), r.cislo_pp);
        p(Long("socsprava_id"), r.socsprava_id);
        p(Long("info_org"), r.info_org);
        p(Zsest::Bool("ucast_poj"), r.ucast_poj);
        p(Short("ppom_stav"), r.ppom_stav);
        p(Zsest::Byte("koef_poj"), r.koef_poj);
        p(Zsest::Byte("druh_cinnosti"), r.druh_cinnosti);
        Zsest::Zkraceny(p, Zsest::Text("uplne_jmeno", 255), r.uplne_jmeno);
        // The office knows the person by this number: cut, it would name nobody.
        p(Zsest::Text("rodne_cislo", 12), r.rodne_cislo);
        p(Long("zap_prijem"), r.zap_prijem);
        p(Long("pojist_org"), r.pojist_org);
        p(Long("pojistne_zam"), r.pojistne_zam);
        p(Short("vyl_doby"), r.vyl_doby);
        p(Short("absence"), r.absence);
        p(Short("nemoc_dny"), r.nemoc_dny);
        p(Long("nemoc_kc"), r.nemoc_kc);
        p(Short("osetrovani_dny"), r.osetrovani_dny);
        p(Long("osetrovani_kc"), r.osetrovani_kc);
        p(Long("materstvi_kc"), r.materstvi_kc);
        p(Short("materstvi_n"), r.materstvi_n);
        p(Long("vyrovnani_kc"), r.vyrovnani_kc);
        p(Short("vyrovnani_n"), r.vyrovnani_n);
        p(Long("davka_e_kc"), r.davka_e_kc);
        p(Short("davka_e_kod"), r.davka_e_kod);
        p(Long("davka_f_kc"), r.davka_f_kc);
        p(Short("davka_f_kod"), r.davka_f_kod);
    }
};

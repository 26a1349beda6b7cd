#pragma once

#include "reports/stores/SestavyTabulka.h"

// The columns both premium overviews (health and social insurance) write of a row and read
// back: the relation of the employee, its description and its insurance participation.
template <class Pruchod, class Zapis, class Beh>
void VazbaPrehleduPojistneho(Pruchod& p, Zapis& r, Beh& k)
{
    using SestavyVazba::TextDoSirky;
    p("firma_id", r.firmaId);
    p("uzivatel_id", k.uzivatelId);
    p("pracovnik_id", r.pracovnikId);
    p("pomer_id", r.pomerId);
    p("kod_data", k.kodData);
    p("info_org", r.infoOrg);
    TextDoSirky(p, "uplne_jmeno", r.uplneJmeno, 255);
    TextDoSirky(p, "rodne_cislo", r.rodneCislo, 11);
    p("druh_cinnosti", r.druhCinnosti);
    p("popis_prac_pom", r.popisPracPom);
    p("ucast_poj", r.ucastPoj);
    p("max_poj", r.maxPoj);
    p("ppom_stav", r.ppomStav);
    p("koef_poj", r.koefPoj);
    p("koef_den", r.koefDen);
}

// The excluded times, absences and benefits both social-insurance tables (the overview and the
// list of the insured) write of a row, in their columns' order.
template <class Pruchod, class Zapis> void VazbaDobADavekSocialnihoPojisteni(Pruchod& p, Zapis& r)
{
    p("vyl_doby", r.vyl_doby);
    p("absence", r.absence);
    p("nemoc_dny", r.nemoc_dny);
    p("nemoc_kc", r.nemoc_kc);
    p("osetrovani_dny", r.osetrovani_dny);
    p("osetrovani_kc", r.osetrovani_kc);
    p("materstvi_kc", r.materstvi_kc);
    p("materstvi_n", r.materstvi_n);
    p("vyrovnani_kc", r.vyrovnani_kc);
    p("vyrovnani_n", r.vyrovnani_n);
}

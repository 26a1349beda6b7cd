#pragma once

#include "reports/stores/SestavyTabulka.h"

// The columns both premium overviews (health and social insurance) write of a row: the
// relation of the employee, its description and its insurance participation.
template <class Pruchod, class Zapis>
void VazbaPrehleduPojistneho(Pruchod& p, const Zapis& r, const SestavyKontext& k)
{
    p("firma_id", r.firmaId);
    p("uzivatel_id", k.uzivatelId);
    p("pracovnik_id", r.pracovnikId);
    p("pomer_id", r.pomerId);
    p("kod_data", k.kodData);
    p("info_org", r.infoOrg);
    p("uplne_jmeno", r.uplneJmeno.left(255));
    p("rodne_cislo", r.rodneCislo.left(11));
    p("druh_cinnosti", r.druhCinnosti);
    p("popis_prac_pom", r.popisPracPom);
    p("ucast_poj", r.ucastPoj);
    p("max_poj", r.maxPoj);
    p("ppom_stav", r.ppomStav);
    p("koef_poj", r.koefPoj);
    p("koef_den", r.koefDen);
}

// The same columns read back from a row of either overview's recordset.
template <class Recordset, class Zapis> void CistPrehledPojistneho(const Recordset& rs, Zapis& r)
{
    r.firmaId = rs.m_firma_id;
    r.pracovnikId = rs.m_pracovnik_id;
    r.pomerId = static_cast<quint16>(rs.m_pomer_id);
    r.infoOrg = rs.m_info_org;
    r.uplneJmeno = rs.m_uplne_jmeno;
    r.rodneCislo = rs.m_rodne_cislo;
    r.druhCinnosti = rs.m_druh_cinnosti;
    r.popisPracPom = rs.m_popis_prac_pom;
    r.ucastPoj = rs.m_ucast_poj;
    r.maxPoj = rs.m_max_poj;
    r.ppomStav = rs.m_ppom_stav;
    r.koefPoj = rs.m_koef_poj;
    r.koefDen = rs.m_koef_den;
}

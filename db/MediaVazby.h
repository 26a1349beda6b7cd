#pragma once

// The row bindings of the collecting and the payment media, which their tables and their saved
// queries (VYBERSBMEDIA, VYBERPLMEDIA) share: the loads, the writes and the list views read and
// write a medium through them.

#include "common/CAoPlatebniMedium.h"
#include "common/CAoSberneMedium.h"
#include "db/CDaoTabulka.h"
#include "db/MediaSluzby.h"

// The medium's columns, which the table and the saved query share; the payee, the accounts
// and the cost assignment are NULL when 0.
struct VazbaSbernehoMedia
{
    template <class P, class R> void operator()(P& p, R& m) const
    {
        using CDaoVazbaRadku::CisloNeboNull;
        using CDaoVazbaRadku::TextDoSirky;
        p("bezny_bkspoj_id", m.bezny_bkspoj_id);
        TextDoSirky(p, "cislo_klienta", m.cislo_klienta);
        p("datum_predani", m.datum_predani);
        p("datum_splatnosti", m.datum_splatnosti);
        p("datum_transakce", m.datum_transakce);
        p("datum_prevodu", m.datum_prevodu);
        TextDoSirky(p, "nazev_klienta", m.nazev_klienta);
        TextDoSirky(p, "par_kod_obr11", m.par_kod_obr11);
        TextDoSirky(p, "par_kod_obr32", m.par_kod_obr32);
        p("smedium_id", m.smedium_id);
        VazbaCastiSouboru(p, m);
        TextDoSirky(p, "telefon", m.telefon);
        p("crc", m.crc);
        p("info_medium", m.info_medium);
        p("cpopl_bkspoj_id", m.cpopl_bkspoj_id);
        p("debet_bkspoj_id", m.debet_bkspoj_id);
        p("dpopl_bkspoj_id", m.dpopl_bkspoj_id);
        p("prior_prevodu", m.prior_prevodu);
        CisloNeboNull(p, "prijem_id", m.prijem_id);
        CisloNeboNull(p, "ucet_dal", m.ucet_dal);
        CisloNeboNull(p, "ucet_md", m.ucet_md);
        CisloNeboNull(p, "ucetni_zdr", m.ucetni_zdr);
        CisloNeboNull(p, "ucetni_str", m.ucetni_str);
        CisloNeboNull(p, "ucetni_cin", m.ucetni_cin);
        CisloNeboNull(p, "ucetni_zak", m.ucetni_zak);
        p("datum_popprev", m.datum_popprev);
        p("prior_popprev", m.prior_popprev);
    }
};

inline const auto& sbernaMedia()
{
    return TabulkaRadku<CAoSberneMedium, VazbaSbernehoMedia, "SBERNE_MEDIUM">();
}

// The medium's columns, which the table and the saved query share.
struct VazbaPlatebnihoMedia
{
    template <class P, class R> void operator()(P& p, R& m) const
    {
        p("banka_id", m.banka_id);
        CDaoVazbaRadku::TextDoSirky(p, "cislo_pobocky", m.cislo_pobocky);
        p("datum_predani", m.datum_predani);
        p("info_medium", m.info_medium);
        CDaoVazbaRadku::TextDoSirky(p, "mena", m.mena);
        CDaoVazbaRadku::TextDoSirky(p, "nazev_klienta", m.nazev_klienta);
        p("pmedium_id", m.pmedium_id);
        p("pol_cis1", m.pol_cis1);
        p("pol_cis2", m.pol_cis2);
        p("pol_cis3", m.pol_cis3);
        CDaoVazbaRadku::TextDoSirky(p, "pol_txt1", m.pol_txt1);
        CDaoVazbaRadku::TextDoSirky(p, "pol_txt2", m.pol_txt2);
        CDaoVazbaRadku::TextDoSirky(p, "pol_txt3", m.pol_txt3);
        CDaoVazbaRadku::TextDoSirky(p, "prideleny_kod", m.prideleny_kod);
        VazbaCastiSouboru(p, m);
        CDaoVazbaRadku::TextDoSirky(p, "ustav", m.ustav);
    }
};

inline const auto& platebniMedia()
{
    return TabulkaRadku<CAoPlatebniMedium, VazbaPlatebnihoMedia, "PLATEBNI_MEDIUM">();
}

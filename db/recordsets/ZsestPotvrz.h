#pragma once

// The work tables of the certificates for the health insurers (ZSEST_POTVRZ_ZP), of the social
// insurance bases (ZSEST_POTVRZ_SP) and of the income documents for state social support
// (ZSEST_POTVDAV_SSP), each described once.

#include "db/recordsets/CAoPotvrzRadek.h"
#include "db/recordsets/ZsestPopis.h"

#include <QtGlobal>

// The firm, the user, the employee, the relation, the page and the sort key of a certificate
// row.
template <class Pruchod, class Z, class K> void vazbaKlicePotvrzeni(Pruchod& p, Z& z, K& k)
{
    p(Zsest::Long("firma_id"), k.firmaId);
    p(Zsest::Long("uzivatel_id"), k.uzivatelId);
    p(Zsest::Long("pracovnik_id"), z.pracovnik_id);
    p(Zsest::Short("pomer_id"), z.radek.pomer_id);
    p(Zsest::Short("pomer_pg"), z.radek.pomer_pg);
    Zsest::Zkraceny(p, Zsest::Text("vtrideni", 255), z.vtrideni);
}

struct VazbaPotvrzZP
{
    static constexpr const char* kTabulka = "ZSEST_POTVRZ_ZP";
    using Zapis = CAoPotvrzZapis<CAoPotvrzZPRadek>;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        auto& r = z.radek;
        vazbaKlicePotvrzeni(p, z, k);
        Zsest::Zkraceny(p, Zsest::Text("zdravA_kod", 255), r.zdravA_kod);
        p(Zsest::Long("zdravA_zak"), r.zdravA_zak);
        p(Zsest::Long("zdravA_poj"), r.zdravA_poj);
        Zsest::Zkraceny(p, Zsest::Text("zdravB_kod", 255), r.zdravB_kod);
        p(Zsest::Long("zdravB_zak"), r.zdravB_zak);
        p(Zsest::Long("zdravB_poj"), r.zdravB_poj);
    }
};

struct VazbaPotvrzSP
{
    static constexpr const char* kTabulka = "ZSEST_POTVRZ_SP";
    using Zapis = CAoPotvrzZapis<CAoPotvrzSPRadek>;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        auto& r = z.radek;
        vazbaKlicePotvrzeni(p, z, k);
        Zsest::Zkraceny(p, Zsest::Text("soc_kod", 255), r.soc_kod);
        p(Zsest::Long("soc_zak"), r.soc_zak);
        p(Zsest::Long("soc_poj"), r.soc_poj);
    }
};

// A period of an income document with its report definition and employee.
struct PotvDavSSPZapis
{
    quint16 kodLst = 0;
    qint32 pracovnik_id = 0;
    CAoPotvDavSSPRadek radek;
};

struct VazbaPotvDavSSP
{
    static constexpr const char* kTabulka = "ZSEST_POTVDAV_SSP";
    using Zapis = PotvDavSSPZapis;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        using Zsest::Text;
        using Zsest::Zkraceny;
        auto& r = z.radek;
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Long("pracovnik_id"), z.pracovnik_id);
        Zsest::KratkeCislo(p, Zsest::Short("kod_lst"), z.kodLst);
        Zkraceny(p, Text("jmeno", 255), r.jmeno);
        Zkraceny(p, Text("prijmeni", 255), r.prijmeni);
        Zkraceny(p, Text("rod_prijm", 255), r.rod_prijm);
        // Cut as the other names are, to 255 characters.
        Zkraceny(p, Text("titul", 50), r.titul, 255);
        // The birth number is never cut.
        p(Text("rodne_cislo", 12), r.rodne_cislo);
        p(Zsest::Datum("dateOd"), r.dateOd);
        p(Zsest::Datum("dateDo"), r.dateDo);
        p(Zsest::Byte("ctvrtleti"), r.ctvrtleti);
        p(Zsest::Long("zdanit_prij_zavcin"), r.zdanit_prij_zavcin);
        p(Zsest::Long("prij_uziv_vozidla"), r.prij_uziv_vozidla);
        p(Zsest::Long("nahrada_mzdy"), r.nahrada_mzdy);
        p(Zsest::Long("prij_pracnesch"), r.prij_pracnesch);
        p(Zsest::Long("davky_nempoj"), r.davky_nempoj);
        p(Zsest::Long("odpocet_soczab"), r.odpocet_soczab);
        p(Zsest::Long("odpocet_dane_zprijmu"), r.odpocet_dane_zprijmu);
    }
};

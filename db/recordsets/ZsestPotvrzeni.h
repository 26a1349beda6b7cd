/*
 * Pairs the columns of five tables with the fields of row structs, one struct per table whose
 * operator() walks the columns. The passage object p decides whether a field goes out to the table
 * or comes in from it, so one list serves both directions. Firm and user come from the key k, as
 * does the report code except in the court table, and the rest comes from the row z. The three
 * certificate tables share P313Zapis and start with vazbaKliceP313.
 */
#pragma once

// The work tables of the confirmations of employment, each described once: the heads
// (ZSEST_POTVRZ_HLAV), the further data, excluded periods and deductions of an employment
// certificate (ZSEST_POT313_VEDL, _NESCH, _POHL) and the months of the answers to a court's
// inquiry (ZSEST_POTVVRZ_OSR111).

#include "db/recordsets/CAoP313Nesch.h"
#include "db/recordsets/CAoP313Pohl.h"
#include "db/recordsets/CAoP313Vedl.h"
#include "db/recordsets/CAoPotOsr111Mesic.h"
#include "db/recordsets/CAoPotvrzHlav.h"
#include "db/recordsets/ZsestPopis.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>

// A row of an employment certificate with its employee and relation.
template <class Radek> struct P313Zapis
{
    qint32 pracovnik = 0;
    // Kept beside data and passed to pomer_id. CAoP313Vedl has a pomer of its own, which goes to a
    // different column, so the two must not be swapped.
    quint16 pomer = 0;
    Radek data;
};

// Passes the five key columns. Firm, user and report code are taken from k and not from the row,
// so rows passed with one key share them. z stays const when the caller's row is const.
template <class Pruchod, class Z, class K> void vazbaKliceP313(Pruchod& p, Z& z, K& k)
{
    p(Zsest::Long("firma_id"), k.firmaId);
    p(Zsest::Long("uzivatel_id"), k.uzivatelId);
    Zsest::KratkeCislo(p, Zsest::Short("kod_data"), k.kodData);
    p(Zsest::Long("pracovnik_id"), z.pracovnik);
    Zsest::KratkeCislo(p, Zsest::Short("pomer_id"), z.pomer);
}

struct VazbaP313Vedl
{
    static constexpr const char* kTabulka = "ZSEST_POT313_VEDL";
    using Zapis = P313Zapis<CAoP313Vedl>;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        vazbaKliceP313(p, z, k);
        p(Zsest::Text("zdrav_poj", 255), z.data.zdrav_poj);
        p(Zsest::Short("pomer"), z.data.pomer);
        // Reduces the value to a flag: 0 stays 0, and a nonzero value such as 3 becomes 1.
        Zsest::Upraveny(p, Zsest::Byte("ukonceni"), z.data.ukonceni,
                        [](quint8 ukonceni) { return quint8(ukonceni != 0 ? 1 : 0); });
        p(Zsest::Text("zamestnani", 255), z.data.zamestnani);
        p(Zsest::Text("kvalifikace", 255), z.data.kvalifikace);
        p(Zsest::Text("vzdelani", 255), z.data.vzdelani);
    }
};

struct VazbaP313Nesch
{
    static constexpr const char* kTabulka = "ZSEST_POT313_NESCH";
    using Zapis = P313Zapis<CAoP313Nesch>;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        vazbaKliceP313(p, z, k);
        p(Zsest::Datum("nesch_od"), z.data.od);
        p(Zsest::Datum("nesch_do"), z.data.doDne);
        // The day count is passed as the row holds it. Nothing here derives it from the two dates,
        // so whoever fills the row must keep them in step.
        p(Zsest::Short("pocet_dnu"), z.data.pocet_dnu);
        p(Zsest::Text("druh", 255), z.data.druh);
    }
};

struct VazbaP313Pohl
{
    static constexpr const char* kTabulka = "ZSEST_POT313_POHL";
    using Zapis = P313Zapis<CAoP313Pohl>;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        auto& r = z.data;
        vazbaKliceP313(p, z, k);
        p(Zsest::Short("tabulka"), r.tabulka);
        p(Zsest::Text("poradi", 255), r.poradi);
        p(Zsest::Text("druh", 255), r.druh);
        p(Zsest::Long("bezne_mesicni"), r.bezne_mesicni);
        p(Zsest::Long("dluzne"), r.dluzne);
        // Passed unchanged here and added into splaceno below, so r.srazeno must be final before
        // the row is written. With 3000 repaid before and 500 withheld now, the row stores srazeno
        // 500 and splaceno 3500.
        p(Zsest::Long("srazeno"), r.srazeno);
        p(Zsest::Text("ve_prospech", 255), r.ve_prospech);
        p(Zsest::Long("celkem"), r.celkem);
        p(Zsest::Long("splatka"), r.splatka);
        // Written: what was repaid before and what this deduction takes.
        Zsest::Upraveny(p, Zsest::Long("splaceno"), r.splaceno,
                        [&r](qint32 splaceno) { return splaceno + r.srazeno; });
        p(Zsest::Text("rozhodnuti", 255), r.rozhodnuti);
    }
};

// The head with the employee and the sort key it is written with; the department's name the
// table keeps is not written.
struct PotvrzHlavZapis
{
    // Only the employee is added to the head, since hlava already carries the relation in its
    // pomer_id.
    qint32 pracovnik = 0;
    QString trideni;
    CAoPotvrzHlav hlava;
    QString nazevUtvaru;
};

struct VazbaPotvrzHlav
{
    static constexpr const char* kTabulka = "ZSEST_POTVRZ_HLAV";
    using Zapis = PotvrzHlavZapis;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        using Zsest::Text;
        using Zsest::Zkraceny;
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Short("kod_data"), k.kodData);
        p(Zsest::Long("pracovnik_id"), z.pracovnik);
        Zsest::KratkeCislo(p, Zsest::Short("pomer_id"), z.hlava.pomer_id);
        Zkraceny(p, Text("cislo_prukaz", 255), z.hlava.cislo_prukaz);
        p(Text("vtrideni", 255), z.trideni);
        Zkraceny(p, Text("uplne_jmeno", 255), z.hlava.uplne_jmeno);
        // A birth number is never cut: a shortened one names another person.
        p(Text("rodne_cislo", 12), z.hlava.rodne_cislo);
        p(Text("nazev_utvaru", 255).BezZapisu(), z.nazevUtvaru);
        p(Zsest::Datum("datum_narozeni"), z.hlava.datum_narozeni);
        Zkraceny(p, Text("adresa_cast1", 80), z.hlava.adresa_cast1);
        Zkraceny(p, Text("adresa_cast2", 80), z.hlava.adresa_cast2);
        p(Zsest::Datum("zamest_od"), z.hlava.zamest_od);
        p(Zsest::Datum("zamest_do"), z.hlava.zamest_do);
    }
};

// A month of the court-inquiry answer with its employee, relation and period code.
struct PotOsr111Zapis
{
    qint32 pracovnik = 0;
    quint16 pomer = 0;
    quint16 obdobi = 0;
    CAoPotOsr111Mesic mesic;
};

struct VazbaPotOsr111
{
    static constexpr const char* kTabulka = "ZSEST_POTVVRZ_OSR111";
    // The position in this list is the index into hodnoty, so the order must follow that array.
    // The digits in the names are no index: hodnoty[5] goes to pochod_pres4 and hodnoty[11] to
    // davnem_poj11. More names than kPocet would not compile, while fewer would leave null names
    // at the end.
    static constexpr std::array<const char*, CAoPotOsr111Mesic::kPocet> kSloupce{
        "pocdnu_odpr2", "pocdnu_neo3n", "pocdnu_neo3d", "pocdnu_neo3a", "pocdnu_neo3z",
        "pochod_pres4", "hrmzda_zakl5", "hrmzda_prip6", "hrmzda_osts7", "hrnahr_mzdy8",
        "odmena_ppoh9", "davnem_poj11", "dan_zaloha12", "poj_socpoj13", "poj_zdrpoj14",
        "prum_cistm16", "sloz_delsi17", "cest_nahrd18", "ostatni_pl19", "ostatni_sr20"};
    using Zapis = PotOsr111Zapis;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Long("pracovnik_id"), z.pracovnik);
        Zsest::KratkeCislo(p, Zsest::Short("ppomer_id"), z.pomer);
        Zsest::KratkeCislo(p, Zsest::Short("mesic"), z.obdobi);
        for (std::size_t i = 0; i < kSloupce.size(); ++i)
            p(Zsest::Long(kSloupce[i]), z.mesic.hodnoty[i]);
    }
};

/*
 * Holds one head of an employment certificate and binds it to its row of ZSEST_ZAPLIST_HLAV. The
 * record carries the employee, the relation and the printed details, while firm and user come from
 * the context `k`. A single call operator pairs every column with its field, so the same list
 * serves a pass that writes and one that reads.
 */
#pragma once

// The work table of the employment certificate's heads, described once. No source writes it
// yet; the data sets keep it.

#include "common/Datum.h"
#include "db/recordsets/ZsestPopis.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

struct CAoZapLHlavRadek
{
    qint32 pracovnik_id = 0;
    qint16 pomer_id = 0;
    QString vtrideni;
    QString uplne_jmeno;
    QString rodne_cislo;
    // Dates start as the null date, so one that was not filled in does not pass for a real day.
    COleDateTime datum_narozeni = InitDatumNull();
    QString adresa_cast1;
    QString adresa_cast2;
    COleDateTime zamest_od = InitDatumNull();
    COleDateTime zamest_do = InitDatumNull();
    QString d_ukonceni;
    QString funkce;
    QString kzam;
    QString kvalif;
    QString vzdelani;
    // A qint16 goes straight into a Short column; a wider type here would need a conversion on
    // writing, as `malyRozsah` has in ZsestZadNem.h.
    qint16 zapoc_roky = 0;
    qint16 zapoc_dny = 0;
    qint16 zbyva_dovol = 0;
    QString zdrav_stav;
    qint32 prum_hruba_mzda = 0;
    qint32 prum_cista_mzda = 0;
    COleDateTime duchod_pobira = InitDatumNull();
    qint32 odstupne = 0;
    QString zdrav_poj1;
    QString zdrav_poj2;
    QString c_prukaz;
    QString osobni_data;
    QString poznamka;
};

struct VazbaZapLHlav
{
    static constexpr const char* kTabulka = "ZSEST_ZAPLIST_HLAV";
    using Zapis = CAoZapLHlavRadek;
    // `Z` follows the caller's record: a const one can be written only, a mutable one can also be
    // filled from a row.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        using Zsest::Text;
        using Zsest::Zkraceny;
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Long("pracovnik_id"), r.pracovnik_id);
        p(Zsest::Short("pomer_id"), r.pomer_id);
        // Texts go through Zkraceny, which fits them to the width given in Text; numbers and dates
        // go to the pass directly.
        Zkraceny(p, Text("vtrideni", 255), r.vtrideni);
        Zkraceny(p, Text("uplne_jmeno", 255), r.uplne_jmeno);
        Zkraceny(p, Text("rodne_cislo", 12), r.rodne_cislo);
        p(Zsest::Datum("datum_narozeni"), r.datum_narozeni);
        Zkraceny(p, Text("adresa_cast1", 80), r.adresa_cast1);
        Zkraceny(p, Text("adresa_cast2", 80), r.adresa_cast2);
        p(Zsest::Datum("zamest_od"), r.zamest_od);
        p(Zsest::Datum("zamest_do"), r.zamest_do);
        Zkraceny(p, Text("d_ukonceni", 255), r.d_ukonceni);
        Zkraceny(p, Text("funkce", 255), r.funkce);
        // The narrowest text of the row, with room for 8 characters.
        Zkraceny(p, Text("kzam", 8), r.kzam);
        Zkraceny(p, Text("kvalif", 255), r.kvalif);
        Zkraceny(p, Text("vzdelani", 255), r.vzdelani);
        p(Zsest::Short("zapoc_roky"), r.zapoc_roky);
        p(Zsest::Short("zapoc_dny"), r.zapoc_dny);
        p(Zsest::Short("zbyva_dovol"), r.zbyva_dovol);
        Zkraceny(p, Text("zdrav_stav", 50), r.zdrav_stav);
        p(Zsest::Long("prum_hruba_mzda"), r.prum_hruba_mzda);
        p(Zsest::Long("prum_cista_mzda"), r.prum_cista_mzda);
        p(Zsest::Datum("duchod_pobira"), r.duchod_pobira);
        p(Zsest::Long("odstupne"), r.odstupne);
        Zkraceny(p, Text("zdrav_poj1", 80), r.zdrav_poj1);
        Zkraceny(p, Text("zdrav_poj2", 80), r.zdrav_poj2);
        Zkraceny(p, Text("c_prukaz", 20), r.c_prukaz);
        Zkraceny(p, Text("osobni_data", 255), r.osobni_data);
        Zkraceny(p, Text("poznamka", 255), r.poznamka);
    }
};

/*
 * Each binding lists the columns of one table for a visitor p, with the company and the user from
 * the context k and the rest from a row r. Row and context are forwarding parameters, so one list
 * can run over a const row to write it and over a changeable one to fill it. Most texts pass
 * through Zkraceny, which shortens them to the column; the birth numbers go straight to the
 * visitor. The sheet's parts share pracovnik_id, and the relation number links the month lines and
 * absences to a relation.
 */
#pragma once

// The work tables of the annual payroll record sheet, each described once: the employees'
// personal blocks (ZSEST_MLPRACOV), their relations (ZSEST_MLPOMERY), the month lines
// (ZSEST_MLMESICE), the absences (ZSEST_MLNEPRIT) and the tax allowances (ZSEST_MLNEZDAN).

#include "db/recordsets/CAoMlNepritRadek.h"
#include "db/recordsets/CAoMlPomerRadek.h"
#include "db/recordsets/CAoMlPracovnikRadek.h"
#include "db/recordsets/ZsestPopis.h"

#include <QString>
#include <QtGlobal>
#include <array>

struct VazbaMlPracovnik
{
    static constexpr const char* kTabulka = "ZSEST_MLPRACOV";
    using Zapis = CAoMlPracovnikRadek;
    // Each value handed to p is a plain member of r or k. A computed value in its place could
    // still be written, but nothing could be read back into it.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        using Zsest::Text;
        using Zsest::Zkraceny;
        Zkraceny(p, Text("adresa_cast1", 80), r.adresa_cast1);
        Zkraceny(p, Text("adresa_cast2", 80), r.adresa_cast2);
        Zkraceny(p, Text("c_pasu", 15), r.c_pasu);
        Zkraceny(p, Text("c_prukaz", 15), r.c_prukaz);
        Zkraceny(p, Text("cizin_rc", 15), r.cizin_rc);
        p(Zsest::Datum("datum_narozeni"), r.datum_narozeni);
        p(Zsest::Datum("duchod_narok"), r.duchod_narok);
        p(Zsest::Datum("duchod_pobira"), r.duchod_pobira);
        p(Zsest::Long("firma_id"), k.firmaId);
        Zkraceny(p, Text("misto_narozeni", 48), r.misto_narozeni);
        Zkraceny(p, Text("nejv_vzdel", 50), r.nejv_vzdel);
        Zkraceny(p, Text("obcanstvi", 40), r.obcanstvi);
        Zkraceny(p, Text("osobni_cislo", 12), r.osobni_cislo);
        Zkraceny(p, Text("osobni_data", 255), r.osobni_data);
        Zkraceny(p, Text("poznamka", 255), r.poznamka);
        p(Zsest::Long("pracovnik_id"), r.pracovnik_id);
        Zkraceny(p, Text("prech_adresa_cast1", 80), r.prech_adresa_cast1);
        Zkraceny(p, Text("prech_adresa_cast2", 80), r.prech_adresa_cast2);
        // Ten digits without the slash fit; the birth number is kept whole.
        p(Text("rodne_cislo", 10), r.rodne_cislo);
        Zkraceny(p, Text("rodne_prijmeni", 35), r.rodne_prijmeni);
        Zkraceny(p, Text("stav", 20), r.stav);
        Zkraceny(p, Text("uplne_jmeno", 255), r.uplne_jmeno);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        Zkraceny(p, Text("zapocet_roku", 20), r.zapocet_roku);
        // The alphabetical run of column names ends with zapocet_roku above. The columns from here
        // on follow an order of their own, so a column missing from the run may still be listed
        // below.
        p(Zsest::Short("deti"), r.deti);
        Zkraceny(p, Text("evid_cislo", 20), r.evid_cislo);
        Zkraceny(p, Text("utvar_nazev", 20), r.utvar_nazev);
        p(Zsest::Datum("zapocet_datum"), r.zapocet_datum);
        p(Zsest::Datum("duchod_splnil"), r.duchod_splnil);
        Zkraceny(p, Text("rezid_adresa_cast1", 80), r.rezid_adresa_cast1);
        Zkraceny(p, Text("rezid_adresa_cast2", 80), r.rezid_adresa_cast2);
        Zkraceny(p, Text("rezid_dic", 20), r.rezid_dic);
        Zkraceny(p, Text("rezid_stat", 40), r.rezid_stat);
    }
};

struct VazbaMlPomery
{
    static constexpr const char* kTabulka = "ZSEST_MLPOMERY";
    using Zapis = CAoMlPomerRadek;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        using Zsest::Short;
        using Zsest::Text;
        using Zsest::Zkraceny;
        // The relation number is 16 bits wide here and in VazbaMlNeprit, but 32 bits wide in
        // VazbaMlMesice, whose column of the same name also holds other key groups.
        p(Short("pomer_id"), r.pomer_id);
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Long("pracovnik_id"), r.pracovnik_id);
        Zkraceny(p, Text("popis", 31), r.popis);
        Zkraceny(p, Text("druh", 255), r.druh);
        Zkraceny(p, Text("funkce", 255), r.funkce);
        Zkraceny(p, Text("praxe", 20), r.praxe);
        Zkraceny(p, Text("plat_trida", 15), r.plat_trida);
        Zkraceny(p, Text("plat_stupen", 15), r.plat_stupen);
        p(Zsest::Datum("zacatek"), r.zacatek);
        p(Zsest::Datum("ucast_nem_poj"), r.ucast_nem_poj);
        p(Zsest::Datum("konec"), r.konec);
        p(Short("dny_neodprac"), r.dny_neodprac);
        p(Short("dov_narok"), r.dov_narok);
        p(Short("dov_dodat"), r.dov_dodat);
        p(Short("dov_letos"), r.dov_letos);
        p(Short("dov_loni"), r.dov_loni);
        p(Short("dov_predl"), r.dov_predl);
        p(Short("dov_jina"), r.dov_jina);
        p(Short("dov_kraceno"), r.dov_kraceno);
        p(Short("dov_cerpano"), r.dov_cerpano);
        p(Short("dov_placeno"), r.dov_placeno);
        p(Short("dov_zbyva"), r.dov_zbyva);
        Zkraceny(p, Text("kzam", 8), r.kzam);
        Zkraceny(p, Text("prac_pravni_vztah", 255), r.prac_pravni_vztah);
        // The columns d_nastupu and d_ukonceni are texts of up to 255 characters, unlike zacatek
        // and konec above, which are real dates. They cannot be compared with those as dates.
        Zkraceny(p, Text("d_nastupu", 255), r.d_nastupu);
        Zkraceny(p, Text("d_ukonceni", 255), r.d_ukonceni);
        Zkraceny(p, Text("t_doba", 255), r.t_doba);
        Zkraceny(p, Text("kvalif", 255), r.kvalif);
    }
};

// One line of the sheet: its key group (0 the employee, a relation number, 65536 and up the
// income tax), its row code, the month of a correction, the twelve month texts and the total.
struct CAoMlMesiceRadek
{
    qint32 pracovnik = 0;
    // Stored in the pomer_id column. It needs 32 bits because the income-tax groups start at
    // 65536, beyond the 32767 that a qint16 can hold.
    qint32 skupina = 0;
    qint32 kod = 0;
    QString oprava;
    // The index is the month number less one, so January is [0] and December is [11].
    std::array<QString, 12> mesice;
    // A ready text like the months; the binding stores it as given and does not add the months up.
    QString celkem;
};

struct VazbaMlMesice
{
    static constexpr const char* kTabulka = "ZSEST_MLMESICE";
    using Zapis = CAoMlMesiceRadek;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        using Zsest::Text;
        using Zsest::Zkraceny;
        Zkraceny(p, Text("celkem", 20), r.celkem);
        p(Zsest::Long("firma_id"), k.firmaId);
        // The months stand in the table in the order of their names' texts.
        Zkraceny(p, Text("mes1", 20), r.mesice[0]);
        // As text, "mes10" sorts before "mes2", so October follows January here. The index must
        // follow the number in the name and not the place in the list: mes10 takes [9], while mes2
        // further down takes [1].
        Zkraceny(p, Text("mes10", 20), r.mesice[9]);
        Zkraceny(p, Text("mes11", 20), r.mesice[10]);
        Zkraceny(p, Text("mes12", 20), r.mesice[11]);
        Zkraceny(p, Text("mes2", 20), r.mesice[1]);
        Zkraceny(p, Text("mes3", 20), r.mesice[2]);
        Zkraceny(p, Text("mes4", 20), r.mesice[3]);
        Zkraceny(p, Text("mes5", 20), r.mesice[4]);
        Zkraceny(p, Text("mes6", 20), r.mesice[5]);
        Zkraceny(p, Text("mes7", 20), r.mesice[6]);
        Zkraceny(p, Text("mes8", 20), r.mesice[7]);
        Zkraceny(p, Text("mes9", 20), r.mesice[8]);
        p(Zsest::Long("pracovnik_id"), r.pracovnik);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Long("kod"), r.kod);
        Zkraceny(p, Text("oprava", 7), r.oprava);
        // The column's name covers only one of its uses: 0 marks lines of the employee, and values
        // from 65536 up mark income tax. Only the values between can match a pomer_id in
        // ZSEST_MLPOMERY.
        p(Zsest::Long("pomer_id"), r.skupina);
    }
};

struct VazbaMlNeprit
{
    static constexpr const char* kTabulka = "ZSEST_MLNEPRIT";
    using Zapis = CAoMlNepritRadek;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        using Zsest::Text;
        using Zsest::Zkraceny;
        Zkraceny(p, Text("castka", 12), r.castka);
        // The end date comes before the start date, as the names run alphabetically. Both have the
        // same type, so swapping them would compile and silently reverse the period.
        p(Zsest::Datum("datum_do"), r.datum_do);
        p(Zsest::Datum("datum_od"), r.datum_od);
        // The columns dny and minuty are texts, while dny_pdoba and dny_plocr below are 16-bit
        // numbers.
        Zkraceny(p, Text("dny", 20), r.dny);
        Zkraceny(p, Text("doklad", 10), r.doklad);
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Short("kod"), r.kod);
        p(Zsest::Long("pracovnik_id"), r.pracovnik_id);
        Zkraceny(p, Text("sazba", 20), r.sazba);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        Zkraceny(p, Text("zap_vydelek", 12), r.zap_vydelek);
        Zkraceny(p, Text("minuty", 20), r.minuty);
        p(Zsest::Short("pomer_id"), r.pomer_id);
        p(Zsest::Short("dny_pdoba"), r.dny_pdoba);
        p(Zsest::Short("dny_plocr"), r.dny_plocr);
    }
};

// One tax allowance of the year: the two-line name, the birth number, the reason (its first
// line the group: 0 a reduction of the tax base, 1 a tax credit), the date it applies to and
// the amount in crowns.
struct CAoMlNezdanRadek
{
    qint32 pracovnik = 0;
    QString jmeno;
    // With its slash the number has 6 + 1 + 4 = 11 characters, which just fills the column. The
    // one in ZSEST_MLPRACOV is 10 wide and holds the form without the slash, so the two texts
    // differ for the same person.
    QString rodneCislo;
    QString duvod;
    QString snizDo;
    QString castka;
};

struct VazbaMlNezdan
{
    static constexpr const char* kTabulka = "ZSEST_MLNEZDAN";
    using Zapis = CAoMlNezdanRadek;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        using Zsest::Text;
        using Zsest::Zkraceny;
        Zkraceny(p, Text("castka", 12), r.castka);
        // The group line and its line break count towards the 25 characters, so the reason itself
        // has less room than the column's width suggests.
        Zkraceny(p, Text("duvod", 25), r.duvod);
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("pracovnik_id"), r.pracovnik);
        // A birth number with its slash fits the column; it is kept whole.
        p(Text("rodne_cislo", 11), r.rodneCislo);
        Zkraceny(p, Text("sniz_do", 20), r.snizDo);
        // The member is called jmeno but its column is uplne_jmeno; both lines of the name share
        // the 255 characters.
        Zkraceny(p, Text("uplne_jmeno", 255), r.jmeno);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
    }
};

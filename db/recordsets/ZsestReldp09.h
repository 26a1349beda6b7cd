#pragma once

// The work table of the insured persons of the 2009 pension-insurance record sheets, described
// once with the batch table of the same columns.

#include "common/Datum.h"
#include "db/recordsets/ZsestPopis.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// The insured person of a pension-insurance record sheet of the 2009 form.
struct CAoReldp09Prac
{
    qint16 eldp_rok = 0;
    COleDateTime eldp_oprava = InitDatumNull();
    QString prijmeni;
    QString jmeno;
    QString titul;
    QString rodne_prijmeni;
    COleDateTime datum_narozeni = InitDatumNull();
    QString rodne_cislo;
    QString ulice;
    QString cislo_domu;
    QString obec;
    QString posta;
    QString psc;
    QString stat;
    QString misto_narozeni;

    void Clear() { *this = CAoReldp09Prac(); }
};

// A row of the insured person or of an insurance line with the employee and the office.
template <class Radek> struct ReldpZapis
{
    qint32 pracovnik = 0;
    // The batch of a stored row; 0 in the work tables.
    qint32 davka = 0;
    qint32 pomer = 0;
    qint32 sprava = 0;
    qint32 stranka = 0;
    qint32 radek = 0;
    Radek data;
};

// The work table, or with `Ulozena` the batch table of the same columns and the batch, whose
// texts are all 255 wide.
template <bool Ulozena> struct VazbaReldp09Prac
{
    static constexpr const char* kTabulka =
        Ulozena ? "PRAC_RELDP09_DATA_PRAC" : "ZSEST_RELDP09_PRAC";
    using Zapis = ReldpZapis<CAoReldp09Prac>;
    // Writes a row and reads one back.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        using Zsest::Text;
        auto& o = z.data;
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Long("pracovnik_id"), z.pracovnik);
        if constexpr (Ulozena)
            p(Zsest::Long("davka_reldp_id"), z.davka);
        p(Zsest::Long("sprava_id"), z.sprava);
        p(Zsest::Short("eldp_rok"), o.eldp_rok);
        p(Zsest::Datum("eldp_oprava"), o.eldp_oprava);
        p(Text("prijmeni", 255), o.prijmeni);
        p(Text("jmeno", 255), o.jmeno);
        p(Text("titul", sirka(50)), o.titul);
        p(Text("rodne_prijmeni", 255), o.rodne_prijmeni);
        p(Zsest::Datum("datum_narozeni"), o.datum_narozeni);
        p(Text("rodne_cislo", sirka(12)), o.rodne_cislo);
        p(Text("ulice", 255), o.ulice);
        p(Text("cislo_domu", sirka(50)), o.cislo_domu);
        p(Text("obec", 255), o.obec);
        p(Text("posta", sirka(50)), o.posta);
        p(Text("psc", sirka(10)), o.psc);
        p(Text("stat", sirka(2)), o.stat);
        p(Text("misto_narozeni", 255), o.misto_narozeni);
    }
    // The width of a text of the work table, in the batch table 255.
    static constexpr int sirka(int vPracovniTabulce) { return Ulozena ? 255 : vPracovniTabulce; }
};

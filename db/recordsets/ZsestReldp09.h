#pragma once

// The work tables of the 2009 pension-insurance record sheets, the insured persons and their
// insurance lines, each described once with the batch table of the same columns.

#include "common/Datum.h"
#include "db/recordsets/ZsestPopis.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>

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

// One insurance line of a pension-insurance record sheet of the 2009 form; the arrays hold
// months 1 to 12 at indexes 0 to 11, the month flags a thirteenth flag for the whole year.
struct CAoReldp09Poj
{
    qint16 eldp_typ = 0;
    QString kod;
    qint32 maly_rozsah = 0;
    COleDateTime cinn_od = InitDatumNull();
    COleDateTime cinn_do = InitDatumNull();
    qint16 dny = 0;
    COleDateTime vyd_cinn_od = InitDatumNull();
    std::array<qint32, 13> mesice{};
    std::array<qint16, 12> vylouc_doby{};
    std::array<qint32, 12> vymer_zaklad{};
    std::array<qint16, 12> doby_odecet{};

    void Clear() { *this = CAoReldp09Poj(); }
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

// The insurance lines: the work table, or with `Ulozena` the batch table of the same columns and
// the batch, whose code is 255 wide (a line's code is cut to three characters in both).
template <bool Ulozena> struct VazbaReldp09Poj
{
    static constexpr const char* kTabulka = Ulozena ? "PRAC_RELDP09_DATA_POJ" : "ZSEST_RELDP09_POJ";
    using Zapis = ReldpZapis<CAoReldp09Poj>;
    // The month columns, months 1 to 12: the flag, the excluded periods, the assessment base and
    // the periods deducted.
    static constexpr const char* kPriznaky[12] = {"s1", "s2", "s3", "s4",  "s5",  "s6",
                                                  "s7", "s8", "s9", "s10", "s11", "s12"};
    static constexpr const char* kMesice[12][3] = {
        {"vylouc_doby1", "vymer_zaklad1", "doby_odecet1"},
        {"vylouc_doby2", "vymer_zaklad2", "doby_odecet2"},
        {"vylouc_doby3", "vymer_zaklad3", "doby_odecet3"},
        {"vylouc_doby4", "vymer_zaklad4", "doby_odecet4"},
        {"vylouc_doby5", "vymer_zaklad5", "doby_odecet5"},
        {"vylouc_doby6", "vymer_zaklad6", "doby_odecet6"},
        {"vylouc_doby7", "vymer_zaklad7", "doby_odecet7"},
        {"vylouc_doby8", "vymer_zaklad8", "doby_odecet8"},
        {"vylouc_doby9", "vymer_zaklad9", "doby_odecet9"},
        {"vylouc_doby10", "vymer_zaklad10", "doby_odecet10"},
        {"vylouc_doby11", "vymer_zaklad11", "doby_odecet11"},
        {"vylouc_doby12", "vymer_zaklad12", "doby_odecet12"},
    };
    // Writes a row and reads one back.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        auto& r = z.data;
        const auto priznak = [](qint32 hodnota) { return hodnota != 0; };
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Long("pracovnik_id"), z.pracovnik);
        p(Zsest::Long("pomer_id"), z.pomer);
        if constexpr (Ulozena)
            p(Zsest::Long("davka_reldp_id"), z.davka);
        p(Zsest::Long("sprava_id"), z.sprava);
        p(Zsest::Short("eldp_typ"), r.eldp_typ);
        p(Zsest::Long("stranka"), z.stranka);
        p(Zsest::Long("radek"), z.radek);
        Zsest::TextDoSirky(p, Zsest::Text("kod", Ulozena ? 255 : 3), r.kod, 3);
        Zsest::Upraveny(p, Zsest::Bool("maly_rozsah"), r.maly_rozsah, priznak);
        p(Zsest::Datum("cinn_od"), r.cinn_od);
        p(Zsest::Datum("cinn_do"), r.cinn_do);
        p(Zsest::Short("dny"), r.dny);
        p(Zsest::Datum("vyd_cinn_od"), r.vyd_cinn_od);
        for (std::size_t i = 0; i < 12; ++i)
            Zsest::Upraveny(p, Zsest::Bool(kPriznaky[i]), r.mesice[i], priznak);
        Zsest::Upraveny(p, Zsest::Bool("s1_12"), r.mesice[12], priznak);
        for (std::size_t i = 0; i < 12; ++i) {
            p(Zsest::Short(kMesice[i][0]), r.vylouc_doby[i]);
            p(Zsest::Long(kMesice[i][1]), r.vymer_zaklad[i]);
            p(Zsest::Short(kMesice[i][2]), r.doby_odecet[i]);
        }
    }
};

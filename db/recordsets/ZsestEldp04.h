#pragma once

// The work table of the pension-record sheets valid to 2008, described once.

#include "common/Datum.h"
#include "db/recordsets/ZsestPopis.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>

// One line of an employee's pension-insurance record sheet of the 2004 form: the person, the
// sheet's year, kind and page, the period of the line with its insurer and code, and per month
// the days text and the assessment base.
struct CAoEldp04Zaznam
{
    qint32 pracovnik = 0;
    qint16 pomer = 0;
    QString rodne_cislo;
    QString rodne_prijmeni;
    QString uplne_jmeno;
    QString misto_narozeni;
    QString posledni_prijmeni;
    QString adresa1_3;
    qint16 eldpRok = 0;
    qint16 eldpTyp = 0;
    COleDateTime eldpOd = InitDatumNull();
    COleDateTime eldpDo = InitDatumNull();
    QString eldpPoj;
    QString eldpVCM;
    COleDateTime datum_narozeni = InitDatumNull();
    qint16 eldpKod = 0;
    qint16 eldpPgn = 0;
    COleDateTime zacatek = InitDatumNull();
    COleDateTime eldpOprZeDne = InitDatumNull();
    // Months 1 to 12.
    std::array<QString, 12> eldpDny;
    std::array<qint32, 12> zaklVym{};
};

struct VazbaEldp04
{
    static constexpr const char* kTabulka = "ZSEST_ELDP2004";
    using Zapis = CAoEldp04Zaznam;
    // Writes a row and reads one back; the texts' columns have no width of their own.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        using Zsest::Text;
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Long("pracovnik_id"), r.pracovnik);
        p(Zsest::Short("pomer_id"), r.pomer);
        p(Text("rodne_cislo", 0), r.rodne_cislo);
        p(Text("rodne_prijmeni", 0), r.rodne_prijmeni);
        p(Text("uplne_jmeno", 0), r.uplne_jmeno);
        p(Text("misto_narozeni", 0), r.misto_narozeni);
        p(Text("posledni_prijmeni", 0), r.posledni_prijmeni);
        p(Text("adresa1_3", 0), r.adresa1_3);
        p(Zsest::Short("eldpRok"), r.eldpRok);
        p(Zsest::Short("eldpTyp"), r.eldpTyp);
        p(Zsest::Datum("eldpOd"), r.eldpOd);
        p(Zsest::Datum("eldpDo"), r.eldpDo);
        p(Text("eldpPoj", 0), r.eldpPoj);
        p(Text("eldpVCM", 0), r.eldpVCM);
        p(Zsest::Datum("datum_narozeni"), r.datum_narozeni);
        p(Zsest::Short("eldpKod"), r.eldpKod);
        p(Zsest::Short("eldpPgn"), r.eldpPgn);
        p(Zsest::Datum("zacatek"), r.zacatek);
        p(Zsest::Datum("eldpOprZeDne"), r.eldpOprZeDne);
        for (std::size_t mesic = 0; mesic < 12; ++mesic)
            p(Text(kDnyMesicu[mesic], 0), r.eldpDny[mesic]);
        for (std::size_t mesic = 0; mesic < 12; ++mesic)
            p(Zsest::Long(kZakladyMesicu[mesic]), r.zaklVym[mesic]);
    }
    // The month columns of a line, months 1 to 12.
    static constexpr const char* kDnyMesicu[12] = {
        "eldpDnyM01", "eldpDnyM02", "eldpDnyM03", "eldpDnyM04", "eldpDnyM05", "eldpDnyM06",
        "eldpDnyM07", "eldpDnyM08", "eldpDnyM09", "eldpDnyM10", "eldpDnyM11", "eldpDnyM12"};
    static constexpr const char* kZakladyMesicu[12] = {
        "zaklVym01", "zaklVym02", "zaklVym03", "zaklVym04", "zaklVym05", "zaklVym06",
        "zaklVym07", "zaklVym08", "zaklVym09", "zaklVym10", "zaklVym11", "zaklVym12"};
};

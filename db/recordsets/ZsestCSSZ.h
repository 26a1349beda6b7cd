#pragma once

// The work tables of the social security administration's notices of start or end of
// employment (ZSEST_OZNAM_SOCP) and of its register of the insured (ZSEST_REGISTRCSSZ), kept
// one row per employee and relation, each described once.

#include "common/Datum.h"
#include "db/recordsets/ZsestPopis.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// The pension type of a person who draws none.
inline constexpr qint16 kDuchodZadnyCSSZ = 818;

// The keys of a stored row and its name line.
struct CAoRadekPomeru
{
    qint32 pracovnik_id = 0;
    quint16 pomer_id = 0;
    QString uplne_jmeno;
};

// The person as both forms name it (the fields are named after the columns).
struct CAoOsobaCSSZ
{
    QString bno_rodne_cislo;
    QString sur_prijmeni;
    QString ona_predchozi;
    QString fir_jmeno;
    QString tit_titul;
    COleDateTime dat_narozeni = InitDatumNull();
    QString nam_rodne_prijmeni;
    QString cit_misto_narozeni;
    QString mal_pohlavi_kod;
    QString cnt_obcan_kod;
};

// The foreign insurer of a person insured abroad too.
struct CAoCiziPojistitelCSSZ
{
    QString nam_cizpoj_nazev;
    QString str_cizpoj_ulice;
    QString num_cizpoj_cisdom;
    QString pnu_cizpoj_psc;
    QString cit_cizpoj_obec;
    QString cnt_cizpoj_stat_kod;
    QString id_cizpoj;
};

// An address block of a notice to the social security office: street, house number, postal
// code, municipality, post office and country code.
struct CAoOznamSocpAdresa
{
    QString ulice;
    QString cisdom;
    QString psc;
    QString obec;
    QString posta;
    QString stat;
};

// One notice of start or end of employment for the social security office, as its work
// table ZSEST_OZNAM_SOCP keeps it (the fields are named after the columns).
struct CAoOznamSocp : CAoOsobaCSSZ, CAoCiziPojistitelCSSZ
{
    static constexpr qint16 kDuchodZadny = kDuchodZadnyCSSZ;

    qint16 dep_okres_kod = 0;
    QString ossznazev;
    quint8 act_akce_kod = 0;
    COleDateTime dat_datum_vyplneni = InitDatumNull();
    COleDateTime fro_datum_platnosti = InitDatumNull();
    CAoOznamSocpAdresa tp;   // permanent address
    CAoOznamSocpAdresa tpcr; // residence in the Czech Republic (its country is not kept)
    CAoOznamSocpAdresa ka;   // contact address
    QString vs_varsymb;
    QString nvs_novy_varsymb;
    QString id_ico;
    QString nam_nazev_zam;
    COleDateTime job_fro = InitDatumNull();
    COleDateTime job_to = InitDatumNull();
    quint8 rel_druhcin_kod = 0;
    QString per_stat_kod;
    quint8 sme_zam_maly_rozsah = 0;
    quint8 cur_specifikace = 0;
    qint16 typ_duchod_kod = kDuchodZadny;
    COleDateTime tak_duchod_pob_od = InitDatumNull();
    QString cnr_kod_zdrpoj;
    QString nam_soucorg_nempoj;
    QString nam_predchorg_nempoj;
};

// A stored notice with its keys.
struct CAoOznamSocpRadek : CAoRadekPomeru
{
    CAoOznamSocp oznameni;
};

// The post-office name as the notice keeps it: blanks, dashes, commas, semicolons and slashes
// removed, then the first five characters ("Praha 1" -> "Praha").
QString NormalizovatPostuOznamu(const QString& posta);
// One registration in the register of insured persons of the social security administration
// (the form of the years before 2009), as its work table ZSEST_REGISTRCSSZ keeps it; the
// fields are named after the columns, the office text travels in the name line.
struct CAoRegistrCSSZ : CAoOsobaCSSZ, CAoCiziPojistitelCSSZ
{
    static constexpr qint16 kDuchodZadny = kDuchodZadnyCSSZ;

    QString urad; // the office's place or district text
    qint16 dep_okres_kod = 0;
    quint8 act_akce_kod = 0;
    COleDateTime dat_vyhotoveni = InitDatumNull();
    COleDateTime fro_platiod = InitDatumNull();
    QString sta_rodst_kod;
    // 100 and more: not given, so that a registration without the count shows none.
    qint16 chl_vychov_deti = 100;
    QString str_tp_ulice;
    QString num_tp_cisdom;
    QString pnu_tp_psc;
    QString cit_tp_obec;
    QString cnt_tp_stat_kod;
    QString str_tpcr_ulice;
    QString num_tpcr_cisdom;
    QString pnu_tpcr_psc;
    QString cit_tpcr_obec;
    QString vs_varsymb;
    QString id_zamestnavatele;
    QString cni_stat_id_kod;
    QString nam_firma_nazev;
    QString str_firma_ulice;
    QString num_firma_cisdom;
    QString pnu_firma_psc;
    QString cit_firma_obec;
    QString cnt_firma_stat_kod;
    COleDateTime fro_praczac = InitDatumNull();
    COleDateTime to_prackon = InitDatumNull();
    quint8 rel_druh_kod = 0;
    QString per_stat_kod;
    qint32 tim_uvaztyd_hod = 0;
    qint32 day_uvaztyd_dny = 0;
    qint32 ear_prijem = 0;
    qint16 typ_duchod_kod = 0;
    COleDateTime tak_duchod_pob = InitDatumNull();
};

// A stored registration with its keys and its name line (surname, first name, title and
// office, each followed by a line feed).
struct CAoRegistrCSSZRadek : CAoRadekPomeru
{
    CAoRegistrCSSZ registrace;
};

namespace ZsestCSSZ {

// A text as a column of these tables is written: its first 255 characters, whatever the
// column's width.
template <class Pruchod, class T> void Oriznuty(Pruchod& p, const CDaoSloupec& sloupec, T& text)
{
    Zsest::TextDoSirky(p, sloupec, text, 255);
}

// The firm, the user, the employee, the relation and the name line of a row.
template <class Pruchod, class R, class K> void Klic(Pruchod& p, R& r, K& k)
{
    p(Zsest::Long("firma_id"), k.firmaId);
    p(Zsest::Long("uzivatel_id"), k.uzivatelId);
    p(Zsest::Long("pracovnik_id"), r.pracovnik_id);
    Zsest::Upraveny(p, Zsest::Short("pomer_id"), r.pomer_id,
                    [](quint16 pomer) { return static_cast<qint16>(pomer); });
    Oriznuty(p, Zsest::Text("uplne_jmeno", 255), r.uplne_jmeno);
}

// The person's birth number: an empty one is ten blanks, as the administration knows a person
// without one, `zapis` turns a given one.
template <class Pruchod, class T, class F> void RodneCislo(Pruchod& p, T& cislo, F zapis)
{
    Zsest::Upraveny(p, Zsest::Text("bno_rodne_cislo", 10), cislo, [&](const QString& c) {
        return c.isEmpty() ? QString(10, QLatin1Char(' ')) : zapis(c);
    });
}

} // namespace ZsestCSSZ

struct VazbaOznamSocp
{
    static constexpr const char* kTabulka = "ZSEST_OZNAM_SOCP";
    using Zapis = CAoOznamSocpRadek;
    // Writes a row and reads one back.
    template <class Pruchod, class R, class K> void operator()(Pruchod& p, R&& r, K&& k) const
    {
        using Zsest::Text;
        using ZsestCSSZ::Oriznuty;
        auto& o = r.oznameni;
        const auto posta = [&](const CDaoSloupec& sloupec, auto& text) {
            Zsest::Upraveny(p, sloupec, text, NormalizovatPostuOznamu);
        };
        ZsestCSSZ::Klic(p, r, k);
        p(Zsest::Short("dep_okres_kod"), o.dep_okres_kod);
        Oriznuty(p, Text("ossznazev", 255), o.ossznazev);
        p(Zsest::Byte("act_akce_kod"), o.act_akce_kod);
        p(Zsest::Datum("fro_datum_platnosti"), o.fro_datum_platnosti);
        p(Zsest::Datum("dat_datum_vyplneni"), o.dat_datum_vyplneni);
        p(Zsest::Datum("job_fro"), o.job_fro);
        p(Zsest::Datum("job_to"), o.job_to);
        Oriznuty(p, Text("sur_prijmeni", 50), o.sur_prijmeni);
        Oriznuty(p, Text("ona_predchozi", 255), o.ona_predchozi);
        Oriznuty(p, Text("fir_jmeno", 50), o.fir_jmeno);
        Oriznuty(p, Text("tit_titul", 30), o.tit_titul);
        p(Zsest::Datum("dat_narozeni"), o.dat_narozeni);
        // The office knows the person by this number: a given one is never cut.
        ZsestCSSZ::RodneCislo(p, o.bno_rodne_cislo, [](const QString& c) { return c; });
        Oriznuty(p, Text("nam_rodne_prijmeni", 50), o.nam_rodne_prijmeni);
        Oriznuty(p, Text("cit_misto_narozeni", 50), o.cit_misto_narozeni);
        Oriznuty(p, Text("mal_pohlavi_kod", 10), o.mal_pohlavi_kod);
        Oriznuty(p, Text("cnt_obcan_kod", 10), o.cnt_obcan_kod);
        Oriznuty(p, Text("str_tp_ulice", 50), o.tp.ulice);
        Oriznuty(p, Text("num_tp_cisdom", 12), o.tp.cisdom);
        Oriznuty(p, Text("cit_tp_obec", 50), o.tp.obec);
        posta(Text("pos_tp_posta", 5), o.tp.posta);
        Oriznuty(p, Text("pnu_tp_psc", 11), o.tp.psc);
        Oriznuty(p, Text("cnt_tp_stat_kod", 10), o.tp.stat);
        Oriznuty(p, Text("str_ka_ulice", 50), o.ka.ulice);
        Oriznuty(p, Text("num_ka_cisdom", 12), o.ka.cisdom);
        Oriznuty(p, Text("cit_ka_obec", 50), o.ka.obec);
        posta(Text("pos_ka_posta", 5), o.ka.posta);
        Oriznuty(p, Text("pnu_ka_psc", 11), o.ka.psc);
        Oriznuty(p, Text("cnt_ka_stat_kod", 10), o.ka.stat);
        Oriznuty(p, Text("str_tpcr_ulice", 50), o.tpcr.ulice);
        Oriznuty(p, Text("num_tpcr_cisdom", 12), o.tpcr.cisdom);
        Oriznuty(p, Text("cit_tpcr_obec", 50), o.tpcr.obec);
        posta(Text("pos_tpcr_posta", 5), o.tpcr.posta);
        Oriznuty(p, Text("pnu_tpcr_psc", 11), o.tpcr.psc);
        Oriznuty(p, Text("vs_varsymb", 10), o.vs_varsymb);
        Oriznuty(p, Text("nvs_novy_varsymb", 10), o.nvs_novy_varsymb);
        Oriznuty(p, Text("id_ico", 35), o.id_ico);
        Oriznuty(p, Text("nam_nazev_zam", 255), o.nam_nazev_zam);
        p(Zsest::Byte("rel_druhcin_kod"), o.rel_druhcin_kod);
        Oriznuty(p, Text("per_stat_kod", 10), o.per_stat_kod);
        p(Zsest::Byte("sme_zam_maly_rozsah"), o.sme_zam_maly_rozsah);
        p(Zsest::Short("typ_duchod_kod"), o.typ_duchod_kod);
        p(Zsest::Datum("tak_duchod_pob_od"), o.tak_duchod_pob_od);
        p(Zsest::Byte("cur_specifikace"), o.cur_specifikace);
        Oriznuty(p, Text("nam_cizpoj_nazev", 255), o.nam_cizpoj_nazev);
        Oriznuty(p, Text("str_cizpoj_ulice", 50), o.str_cizpoj_ulice);
        Oriznuty(p, Text("num_cizpoj_cisdom", 12), o.num_cizpoj_cisdom);
        Oriznuty(p, Text("cit_cizpoj_obec", 50), o.cit_cizpoj_obec);
        Oriznuty(p, Text("pnu_cizpoj_psc", 11), o.pnu_cizpoj_psc);
        Oriznuty(p, Text("cnt_cizpoj_stat_kod", 10), o.cnt_cizpoj_stat_kod);
        Oriznuty(p, Text("id_cizpoj", 25), o.id_cizpoj);
        Oriznuty(p, Text("cnr_kod_zdrpoj", 10), o.cnr_kod_zdrpoj);
        Oriznuty(p, Text("nam_predchorg_nempoj", 255), o.nam_predchorg_nempoj);
        Oriznuty(p, Text("nam_soucorg_nempoj", 255), o.nam_soucorg_nempoj);
    }
};

struct VazbaRegistrCSSZ
{
    static constexpr const char* kTabulka = "ZSEST_REGISTRCSSZ";
    using Zapis = CAoRegistrCSSZRadek;
    // Writes a row and reads one back.
    template <class Pruchod, class R, class K> void operator()(Pruchod& p, R&& r, K&& k) const
    {
        using Zsest::Text;
        using ZsestCSSZ::Oriznuty;
        auto& o = r.registrace;
        ZsestCSSZ::Klic(p, r, k);
        p(Zsest::Short("dep_okres_kod"), o.dep_okres_kod);
        p(Zsest::Byte("act_akce_kod"), o.act_akce_kod);
        p(Zsest::Datum("dat_vyhotoveni"), o.dat_vyhotoveni);
        p(Zsest::Datum("fro_platiod"), o.fro_platiod);
        // A number is never cut: its ten digits fit once a slash is left out.
        ZsestCSSZ::RodneCislo(p, o.bno_rodne_cislo,
                              [](const QString& c) { return QString(c).remove(QLatin1Char('/')); });
        Oriznuty(p, Text("sur_prijmeni", 35), o.sur_prijmeni);
        Oriznuty(p, Text("ona_predchozi", 255), o.ona_predchozi);
        Oriznuty(p, Text("fir_jmeno", 255), o.fir_jmeno);
        Oriznuty(p, Text("tit_titul", 10), o.tit_titul);
        p(Zsest::Datum("dat_narozeni"), o.dat_narozeni);
        Oriznuty(p, Text("nam_rodne_prijmeni", 35), o.nam_rodne_prijmeni);
        Oriznuty(p, Text("cit_misto_narozeni", 48), o.cit_misto_narozeni);
        Oriznuty(p, Text("mal_pohlavi_kod", 10), o.mal_pohlavi_kod);
        Oriznuty(p, Text("sta_rodst_kod", 10), o.sta_rodst_kod);
        Oriznuty(p, Text("cnt_obcan_kod", 10), o.cnt_obcan_kod);
        p(Zsest::Short("chl_vychov_deti"), o.chl_vychov_deti);
        Oriznuty(p, Text("str_tp_ulice", 48), o.str_tp_ulice);
        Oriznuty(p, Text("num_tp_cisdom", 8), o.num_tp_cisdom);
        Oriznuty(p, Text("pnu_tp_psc", 11), o.pnu_tp_psc);
        Oriznuty(p, Text("cit_tp_obec", 48), o.cit_tp_obec);
        Oriznuty(p, Text("cnt_tp_stat_kod", 10), o.cnt_tp_stat_kod);
        Oriznuty(p, Text("str_tpcr_ulice", 48), o.str_tpcr_ulice);
        Oriznuty(p, Text("num_tpcr_cisdom", 8), o.num_tpcr_cisdom);
        Oriznuty(p, Text("pnu_tpcr_psc", 11), o.pnu_tpcr_psc);
        Oriznuty(p, Text("cit_tpcr_obec", 48), o.cit_tpcr_obec);
        Oriznuty(p, Text("vs_varsymb", 10), o.vs_varsymb);
        Oriznuty(p, Text("id_zamestnavatele", 35), o.id_zamestnavatele);
        Oriznuty(p, Text("cni_stat_id_kod", 10), o.cni_stat_id_kod);
        Oriznuty(p, Text("nam_firma_nazev", 255), o.nam_firma_nazev);
        Oriznuty(p, Text("str_firma_ulice", 48), o.str_firma_ulice);
        Oriznuty(p, Text("num_firma_cisdom", 8), o.num_firma_cisdom);
        Oriznuty(p, Text("pnu_firma_psc", 11), o.pnu_firma_psc);
        Oriznuty(p, Text("cit_firma_obec", 48), o.cit_firma_obec);
        Oriznuty(p, Text("cnt_firma_stat_kod", 10), o.cnt_firma_stat_kod);
        p(Zsest::Datum("fro_praczac"), o.fro_praczac);
        p(Zsest::Datum("to_prackon"), o.to_prackon);
        p(Zsest::Byte("rel_druh_kod"), o.rel_druh_kod);
        Oriznuty(p, Text("per_stat_kod", 10), o.per_stat_kod);
        p(Zsest::Long("tim_uvaztyd_hod"), o.tim_uvaztyd_hod);
        p(Zsest::Long("day_uvaztyd_dny"), o.day_uvaztyd_dny);
        p(Zsest::Long("ear_prijem"), o.ear_prijem);
        Oriznuty(p, Text("nam_cizpoj_nazev", 255), o.nam_cizpoj_nazev);
        Oriznuty(p, Text("str_cizpoj_ulice", 48), o.str_cizpoj_ulice);
        Oriznuty(p, Text("num_cizpoj_cisdom", 8), o.num_cizpoj_cisdom);
        Oriznuty(p, Text("pnu_cizpoj_psc", 11), o.pnu_cizpoj_psc);
        Oriznuty(p, Text("cit_cizpoj_obec", 48), o.cit_cizpoj_obec);
        Oriznuty(p, Text("cnt_cizpoj_stat_kod", 10), o.cnt_cizpoj_stat_kod);
        Oriznuty(p, Text("id_cizpoj", 35), o.id_cizpoj);
        p(Zsest::Short("typ_duchod_kod"), o.typ_duchod_kod);
        p(Zsest::Datum("tak_duchod_pob"), o.tak_duchod_pob);
    }
};

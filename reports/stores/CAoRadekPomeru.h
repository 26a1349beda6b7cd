#pragma once

// What the work tables of the social security administration's notices and register share:
// the keys of a row kept per employee and relation, its name line, the person, the foreign
// insurer, the code of "no pension" and how these go into the table and come back.

#include "common/Datum.h"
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

// A text as a column of these tables keeps it: its first 255 characters.
inline QString TextRadkuPomeru(const QString& text)
{
    return text.left(255);
}

// The firm, the user, the employee, the relation and the name line of a row.
// `k` is the run's SestavyKontext.
template <class Pruchod, class Kontext>
void ZapsatKlicRadkuPomeru(Pruchod& p, const CAoRadekPomeru& r, const Kontext& k)
{
    p("firma_id", k.firmaId);
    p("uzivatel_id", k.uzivatelId);
    p("pracovnik_id", r.pracovnik_id);
    p("pomer_id", static_cast<qint16>(r.pomer_id));
    p("uplne_jmeno", TextRadkuPomeru(r.uplne_jmeno));
}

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

// The person's columns but the birth number, which the forms keep each in their own way.
template <class Pruchod> void ZapsatOsobuCSSZ(Pruchod& p, const CAoOsobaCSSZ& o)
{
    p("sur_prijmeni", TextRadkuPomeru(o.sur_prijmeni));
    p("ona_predchozi", TextRadkuPomeru(o.ona_predchozi));
    p("fir_jmeno", TextRadkuPomeru(o.fir_jmeno));
    p("tit_titul", TextRadkuPomeru(o.tit_titul));
    p("dat_narozeni", o.dat_narozeni);
    p("nam_rodne_prijmeni", TextRadkuPomeru(o.nam_rodne_prijmeni));
    p("cit_misto_narozeni", TextRadkuPomeru(o.cit_misto_narozeni));
    p("mal_pohlavi_kod", TextRadkuPomeru(o.mal_pohlavi_kod));
    p("cnt_obcan_kod", TextRadkuPomeru(o.cnt_obcan_kod));
}

template <class Pruchod>
void ZapsatCizihoPojistiteleCSSZ(Pruchod& p, const CAoCiziPojistitelCSSZ& c)
{
    p("nam_cizpoj_nazev", TextRadkuPomeru(c.nam_cizpoj_nazev));
    p("str_cizpoj_ulice", TextRadkuPomeru(c.str_cizpoj_ulice));
    p("num_cizpoj_cisdom", TextRadkuPomeru(c.num_cizpoj_cisdom));
    p("pnu_cizpoj_psc", TextRadkuPomeru(c.pnu_cizpoj_psc));
    p("cit_cizpoj_obec", TextRadkuPomeru(c.cit_cizpoj_obec));
    p("cnt_cizpoj_stat_kod", TextRadkuPomeru(c.cnt_cizpoj_stat_kod));
    p("id_cizpoj", TextRadkuPomeru(c.id_cizpoj));
}

// The foreign insurer from a row of either table.
template <class Recordset>
void CistCizihoPojistiteleCSSZ(const Recordset& rs, CAoCiziPojistitelCSSZ& c)
{
    c = {rs.m_nam_cizpoj_nazev, rs.m_str_cizpoj_ulice, rs.m_num_cizpoj_cisdom,
         rs.m_pnu_cizpoj_psc,   rs.m_cit_cizpoj_obec,  rs.m_cnt_cizpoj_stat_kod,
         rs.m_id_cizpoj};
}

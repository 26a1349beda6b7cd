#pragma once

// The work table of the social-insurance premium discounts, described once.

#include "db/recordsets/ZsestPopis.h"

#include <QString>
#include <QtGlobal>

// One employee's row of the list of insured with the social-insurance premium discount (also
// the totals of an office). Amounts in hundredths.
struct CAoSlevaSPRadek
{
    QString uplne_jmeno;
    QString rodne_cislo;
    qint16 pocet_zzamest = 0;
    qint16 pocet_zames25 = 0;
    qint16 pocet_zames33 = 0;
    qint16 pocet_bezslev = 0;
    qint32 sumar_poznvse = 0;
    qint32 sumar_poznjed = 0;
    qint32 sumar_vymzakl = 0;
    qint32 vypoc_rzaklad = 0;
    qint32 maxim_slevasp = 0;
    qint32 uplat_slevasp = 0;
    qint32 oprav_slevasp = 0;
    qint32 vypoc_sleva25 = 0;
    qint32 vypoc_sleva33 = 0;
    qint32 vzakl_sleva25 = 0;
    qint32 vzakl_sleva33 = 0;
    qint32 sleva_sleva25 = 0;
    qint32 sleva_sleva33 = 0;

    void Clear() { *this = CAoSlevaSPRadek(); }
};

// One employee's row of the discount list with the office and the sort key it is written with.
struct SlevaSPZapis
{
    qint32 sprava = 0;
    qint32 pracovnik = 0;
    QString trideni;
    CAoSlevaSPRadek radek;
};

struct VazbaSlevaSP
{
    static constexpr const char* kTabulka = "ZSEST_SLEVY_SOCP";
    using Zapis = SlevaSPZapis;
    // Writes a row and reads one back.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Short("kod_data"), k.kodData);
        p(Zsest::Text("vtrideni", 255), z.trideni);
        p(Zsest::Long("socsprava_id"), z.sprava);
        p(Zsest::Long("pracovnik_id"), z.pracovnik);
        p(Zsest::Text("uplne_jmeno", 255), z.radek.uplne_jmeno);
        p(Zsest::Text("rodne_cislo", 11), z.radek.rodne_cislo);
        p(Zsest::Short("pocet_zzamest"), z.radek.pocet_zzamest);
        p(Zsest::Short("pocet_zames25"), z.radek.pocet_zames25);
        p(Zsest::Short("pocet_zames33"), z.radek.pocet_zames33);
        p(Zsest::Short("pocet_bezslev"), z.radek.pocet_bezslev);
        p(Zsest::Long("sumar_poznvse"), z.radek.sumar_poznvse);
        p(Zsest::Long("sumar_poznjed"), z.radek.sumar_poznjed);
        p(Zsest::Long("sumar_vymzakl"), z.radek.sumar_vymzakl);
        p(Zsest::Long("vypoc_rzaklad"), z.radek.vypoc_rzaklad);
        p(Zsest::Long("maxim_slevasp"), z.radek.maxim_slevasp);
        p(Zsest::Long("uplat_slevasp"), z.radek.uplat_slevasp);
        p(Zsest::Long("oprav_slevasp"), z.radek.oprav_slevasp);
        p(Zsest::Long("vypoc_sleva25"), z.radek.vypoc_sleva25);
        p(Zsest::Long("vypoc_sleva33"), z.radek.vypoc_sleva33);
        p(Zsest::Long("vzakl_sleva25"), z.radek.vzakl_sleva25);
        p(Zsest::Long("vzakl_sleva33"), z.radek.vzakl_sleva33);
        p(Zsest::Long("sleva_sleva25"), z.radek.sleva_sleva25);
        p(Zsest::Long("sleva_sleva33"), z.radek.sleva_sleva33);
    }
};

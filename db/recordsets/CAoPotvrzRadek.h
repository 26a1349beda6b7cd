#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// One page of a relation on the employer's certificate for the health insurers
// (ZSEST_POTVRZ_ZP): the code, assessment base and premium of two insurers A and B.
struct CAoPotvrzZPRadek
{
    qint16 pomer_id = 0;
    qint16 pomer_pg = 0;
    QString zdravA_kod;
    qint32 zdravA_zak = 0;
    qint32 zdravA_poj = 0;
    QString zdravB_kod;
    qint32 zdravB_zak = 0;
    qint32 zdravB_poj = 0;
};

// One page of a relation on the certificate of the social insurance bases (ZSEST_POTVRZ_SP).
struct CAoPotvrzSPRadek
{
    qint16 pomer_id = 0;
    qint16 pomer_pg = 0;
    QString soc_kod;
    qint32 soc_zak = 0;
    qint32 soc_poj = 0;
};

// A certificate row with its employee and the employee's sort text.
template <class Radek> struct CAoPotvrzZapis
{
    qint32 pracovnik_id = 0;
    QString vtrideni;
    Radek radek;
};

// One period of an employee's income document for state social support (ZSEST_POTVDAV_SSP).
struct CAoPotvDavSSPRadek
{
    QString jmeno;
    QString prijmeni;
    QString rod_prijm;
    QString titul;
    QString rodne_cislo;
    COleDateTime dateOd = COleDateTime(0.0);
    COleDateTime dateDo = COleDateTime(0.0);
    quint8 ctvrtleti = 0;
    qint32 zdanit_prij_zavcin = 0;
    qint32 prij_uziv_vozidla = 0;
    qint32 nahrada_mzdy = 0;
    qint32 prij_pracnesch = 0;
    qint32 davky_nempoj = 0;
    qint32 odpocet_soczab = 0;
    qint32 odpocet_dane_zprijmu = 0;

    // The dates, the quarter and the amounts as constructed; the texts stay.
    void ResetHodnoty()
    {
        CAoPotvDavSSPRadek prazdny;
        prazdny.jmeno = jmeno;
        prazdny.prijmeni = prijmeni;
        prazdny.rod_prijm = rod_prijm;
        prazdny.titul = titul;
        prazdny.rodne_cislo = rodne_cislo;
        *this = prazdny;
    }
};

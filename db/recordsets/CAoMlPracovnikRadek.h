#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// The personal block of an employee on the annual payroll record sheet: numbers, names, birth
// data, addresses, documents, pension dates, education, citizenship and residence.
struct CAoMlPracovnikRadek
{
    qint32 pracovnik_id = 0;
    QString osobni_cislo;
    QString evid_cislo;
    QString utvar_nazev;
    QString uplne_jmeno;
    QString rodne_cislo;
    QString rodne_prijmeni;
    QString misto_narozeni;
    QString stav;
    QString zapocet_roku;
    COleDateTime zapocet_datum = InitDatumNull();
    QString poznamka;
    COleDateTime datum_narozeni = InitDatumNull();
    QString adresa_cast1;
    QString adresa_cast2;
    QString prech_adresa_cast1;
    QString prech_adresa_cast2;
    QString rezid_adresa_cast1;
    QString rezid_adresa_cast2;
    QString c_pasu;
    QString c_prukaz;
    QString cizin_rc;
    qint16 deti = 0;
    COleDateTime duchod_narok = InitDatumNull();
    COleDateTime duchod_splnil = InitDatumNull();
    COleDateTime duchod_pobira = InitDatumNull();
    QString nejv_vzdel;
    QString obcanstvi;
    QString osobni_data;
    QString rezid_stat;
    QString rezid_dic;
};

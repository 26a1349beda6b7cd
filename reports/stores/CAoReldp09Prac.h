/*
 * Holds the person's data as plain values, with the dates starting as null dates.
 */
#pragma once

#include "common/Datum.h"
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

    // Copies a default object over this one, so a field added with an initialiser is reset too.
    void Clear() { *this = CAoReldp09Prac(); }
};

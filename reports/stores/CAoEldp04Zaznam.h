#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>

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

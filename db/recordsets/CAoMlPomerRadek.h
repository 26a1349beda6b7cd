#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// One employment relation on the annual payroll record sheet: its number (1 to 255), its
// descriptive texts, its dates and its holiday figures of the year in half days.
struct CAoMlPomerRadek
{
    qint32 pracovnik_id = 0;
    quint8 pomer_id = 0;
    QString popis;
    QString druh;
    QString funkce;
    QString praxe;
    QString plat_trida;
    QString plat_stupen;
    COleDateTime zacatek = InitDatumNull();
    COleDateTime konec = InitDatumNull(); // open relation: the empty date
    COleDateTime ucast_nem_poj = InitDatumNull();
    qint16 dny_neodprac = 0;
    qint16 dov_narok = 0;
    qint16 dov_letos = 0;
    qint16 dov_loni = 0;
    qint16 dov_predl = 0;
    qint16 dov_dodat = 0;
    qint16 dov_jina = 0;
    qint16 dov_kraceno = 0;
    qint16 dov_cerpano = 0;
    qint16 dov_placeno = 0;
    qint16 dov_zbyva = 0;
    QString kzam;
    QString prac_pravni_vztah;
    QString d_nastupu;
    QString d_ukonceni;
    QString t_doba;
    QString kvalif;
};

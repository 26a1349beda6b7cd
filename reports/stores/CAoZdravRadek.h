#pragma once

#include <QString>
#include <QtGlobal>

// One row of the health-insurance overview: a relation's month (relation number 0: the
// employee's month of 2008) with its insurer, insurance number, reason codes, base and
// premiums in whole crowns.
struct CAoZdravRadek
{
    qint32 pracovnik_id = 0;
    qint16 cislo_pp = 0;
    bool ucast_poj = false;
    qint16 ppom_stav = 0;
    quint8 koef_poj = 0;
    qint32 zdravpoj_id = 0;
    qint32 info_org = 0;
    QString uplne_jmeno;
    QString rodne_cislo;
    QString duvod;
    qint32 zap_prijem = 0;
    qint32 plati_stat = 0;
    qint32 pojist_org = 0;
    qint32 pojistne_zam = 0;
};

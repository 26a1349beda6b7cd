#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// One earlier-practice record of a relation with the texts the record of counted practice
// shows beside it (a row of ZSEST_PPOMER_PRAXE).
struct CAoPraxeRadek
{
    qint32 pracovnik_id = 0;
    quint16 pomer_id = 0;
    qint16 poradi = 0;
    // Personal number, full name, relation and function, department, salary class, salary
    // grade and education, each followed by a line feed.
    QString uplne_jmeno;
    COleDateTime praxe_zac = InitDatumNull();
    COleDateTime praxe_kon = InitDatumNull();
    qint16 kraceni_kod = 0;
    qint16 delka_dny = 0;
    quint8 kratit_vzdel = 0;
    QString trideni;
};

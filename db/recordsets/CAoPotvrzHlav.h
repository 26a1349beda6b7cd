#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// The head of a confirmation: the employee's identification, address and employment dates
// for one employment relation.
struct CAoPotvrzHlav
{
    qint32 pracovnik_id = 0;
    quint16 pomer_id = 0;
    QString cislo_prukaz;
    QString uplne_jmeno;
    QString rodne_cislo;
    COleDateTime datum_narozeni = InitDatumNull();
    QString adresa_cast1;
    QString adresa_cast2;
    COleDateTime zamest_od = InitDatumNull();
    COleDateTime zamest_do = InitDatumNull();
};

#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// One excluded period (incapacity and the like) of an employment certificate.
struct CAoP313Nesch
{
    qint16 cislo = 0; // not stored
    COleDateTime od = InitDatumNull();
    COleDateTime doDne = InitDatumNull();
    qint16 pocet_dnu = 0;
    QString druh;
};

#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// The values of one division (a row of DIVIZE_STRED without its keys).
struct CDaoDivizeHodnoty
{
    QString diviznazev;  // name
    QString ucetni_kod;  // account code, parts separated by ";"
    QString stat_nuts;   // NUTS code of the place
    qint16 druh_zar = 0; // workplace kind
    COleDateTime platnost_od = InitDatumNull();
    COleDateTime platnost_do = InitDatumNull();
    QString poznamka; // note
};

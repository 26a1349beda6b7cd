#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// The values of one cost object (a row of STRED_CINZAK without its keys), as the cost-object
// form reads and writes them.
struct CDaoStredCinnZakHodnoty
{
    quint8 druh = 0;      // 110 source, 100 centre, 101 activity, 102 job order
    QString nazev;        // name
    QString ucetni_kod;   // account code, parts separated by ";"
    QString stat_nuts;    // NUTS code of the place
    qint16 druh_zar = 0;  // workplace kind
    qint32 divize_id = 0; // division of a cost centre; 0 for none
    COleDateTime platnost_od = InitDatumNull();
    COleDateTime platnost_do = InitDatumNull();
    qint32 bezny_md = 0;  // current account, debit side
    qint32 bezny_dal = 0; // current account, credit side
    QString poznamka;     // note
};

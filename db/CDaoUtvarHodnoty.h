#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// The values of one unit (a row of UTVAR without its keys), in the order the unit form passes
// them.
struct CDaoUtvarHodnoty
{
    qint32 uzivatel_id = 0; // responsible user
    // The four further user references, stored and read back unchanged.
    qint32 personal_id = 0;
    qint32 prohlizet_id = 0;
    qint32 omezproh_id = 0;
    qint32 referzp_id = 0;
    QString utvnazev;    // name
    QString ucetni_kod;  // account code, parts separated by ";"
    QString stat_nuts;   // NUTS code of the place
    quint8 vyuctgr = 0;  // settlement group; 1 settles in the preliminary term
    qint16 druh_zar = 0; // workplace kind
    // Default cost objects; 0 for none.
    qint32 zdroj_id = 0;
    qint32 stred_id = 0;
    qint32 cinn_id = 0;
    qint32 zakaz_id = 0;
    qint16 zeme_cislo = 0; // country; above 1 a unit abroad
    COleDateTime platnost_od = InitDatumNull();
    COleDateTime platnost_do = InitDatumNull();
    QString poznamka; // note
};

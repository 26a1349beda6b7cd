#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// One absence or compensation item of a relation on the annual payroll record sheet, its
// values as the wage-component catalogue shows them.
struct CAoMlNepritRadek
{
    qint32 pracovnik_id = 0;
    qint16 pomer_id = 0;
    qint16 kod = 0;
    COleDateTime datum_od;
    COleDateTime datum_do;
    QString doklad;
    QString sazba;
    QString dny;
    QString minuty;
    QString castka;
    QString zap_vydelek;
    // Day counts the table keeps and the sheet does not fill: written as 0.
    qint16 dny_pdoba = 0;
    qint16 dny_plocr = 0;
};

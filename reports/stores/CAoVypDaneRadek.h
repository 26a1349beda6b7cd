#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// One employee's annual income-tax computation as finished texts: what printing and export
// need and nothing else.
struct CAoVypDaneRadek
{
    QString uplne_jmeno;
    QString obdobi;
    COleDateTime zuctovani = InitDatumNull();
    QString text_popl;
    QString text_castky;
    qint32 pracovnik_id = 0;
};

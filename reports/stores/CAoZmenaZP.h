#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// One row of a health-insurer change notice: the insurer, the employee, the two-character
// change code, the insured person's number, the identification block (six lines) and the date
// of the change.
struct CAoZmenaZP
{
    qint32 zdravpoj_id = 0;
    qint32 pracovnik_id = 0;
    QString kod_zmeny;
    QString rodne_cislo;
    QString uplne_jmeno;
    COleDateTime datum = InitDatumNull();
};

// How many change rows an insurer has in a month (period key YYMM, 0 for rows without a
// valid date).
struct CAoZmenyZPPocet
{
    qint32 mesic = 0;
    qint32 zdravpoj_id = 0;
    qint32 pocet = 0;
};

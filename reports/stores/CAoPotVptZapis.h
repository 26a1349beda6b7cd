#pragma once

#include "payroll/absence/CBoNemDavkyRozh.h"

#include <QString>
#include <QtGlobal>

// One confirmation for the compensatory allowance in pregnancy and maternity as its source
// hands it to the store: the employee, the relation, the object number within the relation,
// the sort text and the claim data (names, insurance number, employment, the allowance's code
// and its month).
struct CAoPotVptZapis
{
    qint32 pracovnik = 0;
    quint16 pomer = 0;
    quint16 cisloObj = 0;
    QString trideni;
    CBoNemDavkyRozh data = CBoNemDavkyRozh();
};

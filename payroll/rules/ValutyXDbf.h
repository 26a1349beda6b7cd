#pragma once

#include "payroll/base/CAoValutyXDbfStru.h"

#include <QList>
#include <QString>

// The rows of an exchange-rate DBF table sorted by their TYP: exchange rates ("AKR"), pay
// coefficients ("KOE") and pay relations ("REL"); rows of any other type are left out.
struct ValutyXDbfSeznamy
{
    QList<CAoValutyXDbfStru> kurzy;
    QList<CAoValutyXDbfStru> koeficienty;
    QList<CAoValutyXDbfStru> relace;
};

// Reads the table of the file; raises CDaoException when the file cannot be opened or is not
// such a table.
ValutyXDbfSeznamy ReadValutyXDbf(const QString& path);

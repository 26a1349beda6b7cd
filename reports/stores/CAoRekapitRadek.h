#pragma once

#include <QString>
#include <QtGlobal>

// One stored row of the payroll recapitulation as it is read back whole: its row code, column
// block, the parts of its text separated by line feeds, rule-line code and running number.
struct CAoRekapitRadek
{
    qint32 kod = 0;
    quint8 skupina = 0;
    QString text;
    quint8 vyska = 0;
    qint32 poradi = 0;
};

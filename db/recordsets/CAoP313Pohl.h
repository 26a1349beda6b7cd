#pragma once

#include <QString>
#include <QtGlobal>

// One deduction from wages with its creditor on an employment certificate. Only lines with
// `priznak` set are stored; amounts in whole crowns, as the engine keeps deductions. The four
// words carry the item's code, number, period code and kind bits while the rows are made.
struct CAoP313Pohl
{
    quint8 priznak = 0;
    qint16 slovo1 = 0; // the four words are not stored
    qint16 slovo2 = 0;
    qint16 slovo3 = 0;
    qint16 slovo4 = 0;
    qint16 tabulka = 0;
    QString poradi;
    QString druh;
    qint32 bezne_mesicni = 0;
    qint32 dluzne = 0;
    QString ve_prospech;
    qint32 celkem = 0;
    qint32 splatka = 0;
    qint32 splaceno = 0; // deducted in the run's months
    qint32 srazeno = 0;  // deducted before the run (the first month's previous deduction)
    QString rozhodnuti;
};

#pragma once

#include <QString>
#include <QtGlobal>

// One deduction from wages with its creditor on an employment certificate. Only lines with
// `priznak` set are stored; amounts in hundredths.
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
    qint32 splaceno = 0; // repaid before
    qint32 srazeno = 0;  // deducted
    QString rozhodnuti;
};

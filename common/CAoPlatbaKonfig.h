#pragma once

#include <QString>
#include <QtGlobal>

// How the firm, or one of its units, pays one liability: the loaded form of a row of
// PLATBY_KONFIG or PLATBY_UTVARY with the texts of the paying bank connection.
struct CAoPlatbaKonfig
{
    quint8 platba_zpusob = 0; // 1 main account, 2 another account, 3 not paid; 100 the firm's
    qint32 splat_dny = 0;     // working days from the pay day; 100 in a unit: the firm's
    qint32 bspoj_id = 0;      // the paying bank connection
    quint16 platba_priorita = 0;
    qint32 org_id = 0; // the payee
    QString ustav;     // bank code of the paying connection
    QString ucet;      // account number of the paying connection
    qint32 ucetni_zdr = 0;
    qint32 ucetni_str = 0;
    qint32 ucetni_cin = 0;
    qint32 ucetni_zak = 0;
};

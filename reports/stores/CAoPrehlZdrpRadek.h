#pragma once

#include <QString>
#include <QtGlobal>

// One row of the health-insurance premium overview as its page reader hands it out.
struct CAoPrehlZdrpRadek
{
    QString uplne_jmeno;
    QString rodne_cislo;
    quint8 druh_cinnosti = 0;
    QString popis_prac_pom;
    bool max_poj = false;
    bool maldoh = false;
    qint32 platiStat = 0;
    quint8 koef_poj = 0;
    qint32 zap_prijem = 0;
    qint32 pojist_zam = 0;
    qint32 pojist_org = 0;
};

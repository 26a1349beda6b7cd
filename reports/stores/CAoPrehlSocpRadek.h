#pragma once

#include <QString>
#include <QtGlobal>

// One row of the social-insurance premium overview as its page reader hands it out.
struct CAoPrehlSocpRadek
{
    QString uplne_jmeno;
    QString rodne_cislo;
    quint8 druh_cinnosti = 0;
    QString popis_prac_pom;
    bool max_poj = false;
    quint8 malkrat = 0;
    quint8 koef_poj = 0;
    qint32 zap_prijem = 0;
    qint32 pojist_zam = 0;
};

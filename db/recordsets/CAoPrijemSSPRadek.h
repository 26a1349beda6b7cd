#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

// One employee's incomes for state social support of a year or quarter, as the income
// confirmations print them (ZSEST_PRIJEM_SSP).
struct CAoPrijemSSPRadek
{
    qint32 pracovnik_id = 0;
    qint16 rok = 0;
    quint8 ctvrtleti = 0;
    qint32 prijem_cistmes = 0;
    qint32 prijem_hrmes = 0;
    qint32 prijem_dalsi = 0;
    qint32 dnp_pohyblive = 0;
    qint32 nahrzp = 0;
    QString uplne_jmeno;
    QString texty;
    QString utvar_nazev;
    std::array<QString, 4> pomer; // the four relation text lines
};

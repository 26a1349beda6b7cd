#pragma once

#include <QtGlobal>

// The taxable income of one month from one payer (table PRIJMY_MES); amounts in hundredths.
class CAoPrijmyMesS
{
public:
    bool IsEqual(const CAoPrijmyMesS& other) const { return *this == other; }
    bool operator==(const CAoPrijmyMesS&) const = default;

    quint16 mesic = 0; // period key
    quint8 cislo_platce = 0;
    qint32 nez_prijem = 0;
    qint32 nez_pojistne = 0;
    qint32 zal_prijem = 0;
    qint32 zal_pojistne = 0;
    qint32 zaloha = 0;
    qint32 sraz_prijem = 0;
    qint32 sraz_pojistne = 0;
    qint32 srazka = 0;
    qint32 popl_sleva = 0;
    qint32 popl_bonus = 0;
    qint32 deti_sleva = 0;
    qint32 deti_bonus = 0;
    qint32 penzppr = 0;
    qint32 kzivppr = 0;
};

#pragma once

#include <QtGlobal>

// One month of the disabled-employees statistics of an employment relation (table
// PPOMER_OZP): the set working time, the month's fund and the hours worked and not worked,
// each in minutes in total, for persons with disability and with severe disability.
class CAoPomerOzpS
{
public:
    CAoPomerOzpS() = default;
    explicit CAoPomerOzpS(quint16 mesic) : mesic(mesic) {}
    virtual ~CAoPomerOzpS() = default;
    CAoPomerOzpS(const CAoPomerOzpS&) = default;
    CAoPomerOzpS& operator=(const CAoPomerOzpS&) = default;

    bool IsEqual(const CAoPomerOzpS& other) const { return *this == other; }
    bool operator==(const CAoPomerOzpS&) const = default;

    quint16 mesic = 0; // period key
    quint16 stan_pdoba = 0;
    qint32 fpracdhod_fpd = 0;
    qint32 pocetprac_fpd = 0;
    qint32 odprachod_ph = 0;
    qint32 odpraczps_ph = 0;
    qint32 odpracztp_ph = 0;
    qint32 neodovhod_ph = 0;
    qint32 neodovzps_ph = 0;
    qint32 neodovztp_ph = 0;
    qint32 neoprehod_ph = 0;
    qint32 neoprezps_ph = 0;
    qint32 neopreztp_ph = 0;
    qint32 neonemhod_ph = 0;
    qint32 neonemzps_ph = 0;
    qint32 neonemztp_ph = 0;
};

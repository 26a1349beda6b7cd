#pragma once

#include <QtGlobal>

class CDaoFieldExchange;

// The working time and hours of the quota report, in all, of persons with reduced capacity
// and of the severely disabled, as a relation's month (PPOMER_OZP) and the firm's year
// (STAV_OZP) hold them, in the same order.
struct CDaoOzpHodiny
{
    // Binds the columns in their order.
    void VymenitOzpHodiny(CDaoFieldExchange& fx);

    qint32 m_fpracdhod_fpd = 0;
    qint32 m_pocetprac_fpd = 0;
    qint32 m_odprachod_ph = 0;
    qint32 m_neodovhod_ph = 0;
    qint32 m_neoprehod_ph = 0;
    qint32 m_neonemhod_ph = 0;
    qint32 m_odpraczps_ph = 0;
    qint32 m_neodovzps_ph = 0;
    qint32 m_neoprezps_ph = 0;
    qint32 m_neonemzps_ph = 0;
    qint32 m_odpracztp_ph = 0;
    qint32 m_neodovztp_ph = 0;
    qint32 m_neopreztp_ph = 0;
    qint32 m_neonemztp_ph = 0;
};

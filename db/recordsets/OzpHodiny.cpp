/*
 * Binds the fourteen quota-report values to their columns through the exchange object it is given,
 * one call after another, so a recordset that uses it gets all fourteen in a row at the point of
 * the call.
 */
#include "db/recordsets/OzpHodiny.h"

#include "db/CDaoFieldExchange.h"

void CDaoOzpHodiny::VymenitOzpHodiny(CDaoFieldExchange& fx)
{
    fx.Long("fpracdhod_fpd", m_fpracdhod_fpd);
    fx.Long("pocetprac_fpd", m_pocetprac_fpd);
    fx.Long("odprachod_ph", m_odprachod_ph);
    fx.Long("neodovhod_ph", m_neodovhod_ph);
    fx.Long("neoprehod_ph", m_neoprehod_ph);
    fx.Long("neonemhod_ph", m_neonemhod_ph);
    fx.Long("odpraczps_ph", m_odpraczps_ph);
    fx.Long("neodovzps_ph", m_neodovzps_ph);
    fx.Long("neoprezps_ph", m_neoprezps_ph);
    fx.Long("neonemzps_ph", m_neonemzps_ph);
    fx.Long("odpracztp_ph", m_odpracztp_ph);
    fx.Long("neodovztp_ph", m_neodovztp_ph);
    fx.Long("neopreztp_ph", m_neopreztp_ph);
    fx.Long("neonemztp_ph", m_neonemztp_ph);
}

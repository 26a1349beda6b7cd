/*
 * Binds the decisive-period months to their members, with the same eleven columns, types and order
 * as CDaoSestPotVptRozhObd.
 */
#include "db/recordsets/ZsestRozhObdRecordset.h"

#include "db/CDaoFieldExchange.h"

CDaoSestRozhObd::CDaoSestRozhObd(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Must change together with the list of calls in DoFieldExchange, which has eleven entries.
    m_nFields = 11;
    m_nDefaultType = dbOpenDynaset;
}

void CDaoSestRozhObd::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Short("cislo_obj", m_cislo_obj);
    fx.Long("zap_prijem", m_zap_prijem);
    fx.Short("obd_rozhod_dny", m_obd_rozhod_dny);
    fx.Short("vylouc_doby_01", m_vylouc_doby_01);
    fx.Short("vylouc_doby_02", m_vylouc_doby_02);
    fx.Short("vylouc_doby_03", m_vylouc_doby_03);
    fx.Short("mes_ulozeni", m_mes_ulozeni);
}

/*
 * Binds the insurance-line recordset to its table, exchanging the key columns itself and leaving
 * the line's to VymenitRadekReldp09.
 */
#include "db/recordsets/ZsestReldpRecordsets.h"

#include "db/CDaoFieldExchange.h"

CDaoSestRELDP09Poj::CDaoSestRELDP09Poj(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Six columns exchanged directly plus 57 from VymenitRadekReldp09.
    m_nFields = 63;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestRELDP09Poj::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_RELDP09_POJ]");
}

void CDaoSestRELDP09Poj::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Long("pomer_id", m_pomer_id);
    fx.Long("sprava_id", m_sprava_id);
    fx.Short("eldp_typ", m_eldp_typ);
    VymenitRadekReldp09(fx, 3);
}

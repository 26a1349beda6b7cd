/*
 * Binds the budget table to a recordset: the constructor presets base-class settings,
 * GetDefaultSQL names the table and DoFieldExchange pairs its columns with the members.
 */
#include "db/recordsets/CDaoStredRozpocet.h"

CDaoStredRozpocet::CDaoStredRozpocet(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Must equal the number of calls in DoFieldExchange: 8 leading columns, 15 rozp_data columns
    // and poznamka give 24.
    m_nFields = 24;
    // The null status marks the date as holding no value until one is read or assigned.
    m_datum.SetStatus(COleDateTime::null);
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoStredRozpocet::GetDefaultSQL() const
{
    return QStringLiteral("[STRED_ROZPOCET]");
}

void CDaoStredRozpocet::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("rozpocet_id", m_rozpocet_id);
    fx.Long("strcinzak_id", m_strcinzak_id);
    fx.Byte("strcinzak_druh", m_strcinzak_druh);
    fx.Short("rok", m_rok);
    fx.Date("datum", m_datum);
    fx.Byte("druh", m_druh);
    fx.Short("zmena_kod", m_zmena_kod);
    fx.Long("rozp_data1", m_rozp_data1);
    fx.Long("rozp_data2", m_rozp_data2);
    fx.Long("rozp_data3", m_rozp_data3);
    fx.Long("rozp_data4", m_rozp_data4);
    fx.Long("rozp_data5", m_rozp_data5);
    fx.Long("rozp_data6", m_rozp_data6);
    fx.Long("rozp_data7", m_rozp_data7);
    fx.Long("rozp_data8", m_rozp_data8);
    fx.Long("rozp_data9", m_rozp_data9);
    fx.Long("rozp_data10", m_rozp_data10);
    fx.Long("rozp_data11", m_rozp_data11);
    fx.Long("rozp_data12", m_rozp_data12);
    fx.Long("rozp_data13", m_rozp_data13);
    fx.Long("rozp_data14", m_rozp_data14);
    fx.Long("rozp_data15", m_rozp_data15);
    fx.Text("poznamka", m_poznamka, 255);
}

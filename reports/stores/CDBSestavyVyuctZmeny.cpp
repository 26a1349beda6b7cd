// The change messages of the settlement's pay-out and of bulk processing as the information
// on changes prints them.

#include "common/Datum.h"
#include "common/TextUtils.h"
#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestPlatbyRecordsets.h"
#include "reports/stores/CDBSestavy.h"

void CDBSestavy::ReadVyuctZmeny(quint16 kodLst, QStringList& radky)
{
    radky.clear();
    CDaoSqlText sql("SELECT * FROM ZSEST_VYUCT_ZMENY WHERE kod_lst=");
    sql.appendValue(qint32(kodLst));
    sql += " AND firma_id=";
    sql.appendValue(m_firmaId);
    sql += " AND uzivatel_id=";
    sql.appendValue(m_uzivatelId);
    sql += " ORDER BY uplne_jmeno";
    CDaoSestVyuctZmeny rs(m_database);
    rs.OpenSQL(sql);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // The two-line name, an empty line, the date and the message.
        QString radek = rs.m_uplne_jmeno;
        AppendRadek(radek, QString());
        AppendRadky2(radek, FormatDatum(rs.m_zmena_od), rs.m_text);
        radky.append(radek);
    }
    rs.Close();
}

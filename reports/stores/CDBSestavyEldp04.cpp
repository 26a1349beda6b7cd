// The pension-record sheet work table: emptied for the report user and opened for writing
// before the sheet builder appends the lines of a run.

#include "db/CDaoException.h"
#include "db/CDaoSqlText.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/ZsestReldpRecordsets.h"
#include "reports/stores/CDBSestavy.h"

void CDBSestavy::OpenEldp04(quint16 rok)
{
    openEldp04(std::nullopt, rok);
}

void CDBSestavy::OpenEldp04Pracovnik(qint32 pracovnik, quint16 rok)
{
    openEldp04(pracovnik, rok);
}

void CDBSestavy::openEldp04(std::optional<qint32> pracovnik, quint16 rok)
{
    m_eldp04 = std::make_shared<CDaoSestEldp04>(m_database);
    CDaoSqlText filtr("[firma_id]=");
    filtr.appendValue(m_firmaId);
    filtr += " AND [uzivatel_id]=";
    filtr.appendValue(m_uzivatelId);
    if (pracovnik) {
        filtr += " AND [pracovnik_id]=";
        filtr.appendValue(*pracovnik);
    }
    if (pracovnik || rok != 0) {
        filtr += " AND [eldpRok]=";
        filtr.appendValue(rok);
    }
    m_eldp04->m_strFilter = filtr;
    m_eldp04->m_strSort = QStringLiteral("eldpPgn,eldpOd,eldpKod");
    // A failed delete is shown by the recordset; the table is opened all the same.
    m_eldp04->DeleteByFilter();
    try {
        m_eldp04->Open();
    } catch (const CDaoException& chyba) {
        ReportDaoError(chyba, __func__, __FILE__, __LINE__, m_eldp04->GetTableName());
    }
}

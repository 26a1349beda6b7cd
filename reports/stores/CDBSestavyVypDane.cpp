// The annual tax computation store of the report data service: one row of finished texts per
// employee, for the firm and the report user.

#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestDaneRecordsets.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/TruncateText.h"

void CDBSestavy::BeginVypDane()
{
    m_vypDane = std::make_unique<CDaoSestVypDane>(m_database);
    m_vypDane->m_strFilter = CDaoSqlText(m_uzivFiltr);
    // A failed delete is shown by the recordset; an exception of the open is passed on.
    m_vypDane->DeleteByFilter();
    m_vypDane->Open();
}

void CDBSestavy::InsertVypDane(const CAoVypDaneRadek& r)
{
    if (!m_vypDane)
        return;
    CDaoSestVypDane& rs = *m_vypDane;
    rs.AddNew();
    rs.m_uzivatel_id = m_uzivatelId;
    rs.m_firma_id = m_firmaId;
    rs.m_uplne_jmeno = TruncateText(r.uplne_jmeno, 255);
    rs.m_obdobi = TruncateText(r.obdobi, 4);
    rs.m_zuctovani = r.zuctovani;
    rs.m_text_popl = TruncateText(r.text_popl, 255);
    rs.m_text_castky = TruncateText(r.text_castky, 255);
    rs.m_pracovnik_id = r.pracovnik_id;
    rs.Update();
}

void CDBSestavy::CloseVypDane()
{
    if (m_vypDane && m_vypDane->IsOpen())
        m_vypDane->Close();
    m_vypDane.reset();
}

void CDBSestavy::ListVypDanePracovnici(std::vector<qint32>& pracovnici)
{
    CDaoSestVypDane rs(m_database);
    rs.m_strFilter = CDaoSqlText(m_uzivFiltr);
    rs.m_strSort = QStringLiteral("uplne_jmeno");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        pracovnici.push_back(rs.m_pracovnik_id);
}

void CDBSestavy::ReadVypDane(CAoVypDaneRadek& r)
{
    CDaoSestVypDane rs(m_database);
    rs.m_strFilter =
        CDaoSqlText(m_uzivFiltr + QStringLiteral(" AND pracovnik_id=") + SqlCislo(r.pracovnik_id));
    rs.Open();
    if (rs.IsEOF())
        return;
    r.uplne_jmeno = rs.m_uplne_jmeno;
    r.obdobi = rs.m_obdobi;
    r.zuctovani = rs.m_zuctovani;
    r.text_popl = rs.m_text_popl;
    r.text_castky = rs.m_text_castky;
}

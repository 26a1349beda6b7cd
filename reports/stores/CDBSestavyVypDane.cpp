// The annual tax computation store of the report data service: one row of finished texts per
// employee, for the firm and the report user.

#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestDaneRecordsets.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/NahradaRadku.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/TruncateText.h"

namespace {

struct VazbaVypDane
{
    static constexpr const char* kTabulka = "ZSEST_VYP_DANE";
    using Zapis = CAoVypDaneRadek;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        p("uplne_jmeno", TruncateText(r.uplne_jmeno, 255));
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("obdobi", TruncateText(r.obdobi, 4));
        p("zuctovani", r.zuctovani);
        // The sheet prints every line of them: a cut text would lose amounts.
        p("text_popl", r.text_popl);
        p("text_castky", r.text_castky);
        p("pracovnik_id", r.pracovnik_id);
    }
};

} // namespace

void CDBSestavy::WriteVypDane(const std::vector<CAoVypDaneRadek>& radky)
{
    nahraditRadky<VazbaVypDane, CDaoSestVypDane>(CDaoSqlText(m_uzivFiltr), radky);
}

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
    static const SestavyTabulka<VazbaVypDane> tabulka;
    PozadovatZapis(*m_vypDane);
    zapsatRadek(tabulka, r);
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

#include "reports/stores/CDBSestavyVypDane.h"

#include "common/TruncateText.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestDaneRecordsets.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"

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

CDBSestavyVypDane::CDBSestavyVypDane(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyVypDane::~CDBSestavyVypDane() = default;

void CDBSestavyVypDane::WriteVypDane(const std::vector<CAoVypDaneRadek>& radky)
{
    SestavyUloziste<VazbaVypDane, CDaoSestVypDane>(m_zaklad.GetRozsah())
        .Nahradit(CDaoSqlText(m_zaklad.GetRozsah().GetUzivFiltr()), radky);
}

void CDBSestavyVypDane::BeginVypDane()
{
    m_vypDane = std::make_unique<CDaoSestVypDane>(m_zaklad.GetDatabase());
    m_vypDane->m_strFilter = CDaoSqlText(m_zaklad.GetRozsah().GetUzivFiltr());
    // A failed delete is shown by the recordset; an exception of the open is passed on.
    m_vypDane->DeleteByFilter();
    m_vypDane->Open();
}

void CDBSestavyVypDane::InsertVypDane(const CAoVypDaneRadek& r)
{
    if (!m_vypDane)
        return;
    static const SestavyTabulka<VazbaVypDane> tabulka;
    PozadovatZapis(*m_vypDane);
    m_zaklad.ZapsatRadek(tabulka, r);
}

void CDBSestavyVypDane::CloseVypDane()
{
    if (m_vypDane && m_vypDane->IsOpen())
        m_vypDane->Close();
    m_vypDane.reset();
}

void CDBSestavyVypDane::ListVypDanePracovnici(std::vector<qint32>& pracovnici) const
{
    CDaoSestVypDane rs(m_zaklad.GetDatabase());
    rs.m_strFilter = CDaoSqlText(m_zaklad.GetRozsah().GetUzivFiltr());
    rs.m_strSort = QStringLiteral("uplne_jmeno");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        pracovnici.push_back(rs.m_pracovnik_id);
}

void CDBSestavyVypDane::ReadVypDane(CAoVypDaneRadek& r) const
{
    CDaoSestVypDane rs(m_zaklad.GetDatabase());
    rs.m_strFilter = CDaoSqlText(m_zaklad.GetRozsah().GetUzivFiltr() +
                                 QStringLiteral(" AND pracovnik_id=") + SqlCislo(r.pracovnik_id));
    rs.Open();
    if (rs.IsEOF())
        return;
    r.uplne_jmeno = rs.m_uplne_jmeno;
    r.obdobi = rs.m_obdobi;
    r.zuctovani = rs.m_zuctovani;
    r.text_popl = rs.m_text_popl;
    r.text_castky = rs.m_text_castky;
}

/*
 * Replaces and reads back one report user's rows of the annual tax computation. A run's write goes
 * through BeginVypDane, InsertVypDane and CloseVypDane in that order, with `m_vypDane` held open
 * between them. The two reads do not need that recordset: each makes its own store over the same
 * firm and user filter.
 */
#include "reports/stores/CDBSestavyVypDane.h"

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/ZsestVypDane.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"

namespace {

} // namespace

CDBSestavyVypDane::CDBSestavyVypDane(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

// Defined here because the header only forward-declares CDaoSestTabulka, and the unique_ptr needs
// the complete type to delete it.
CDBSestavyVypDane::~CDBSestavyVypDane() = default;

void CDBSestavyVypDane::WriteVypDane(const std::vector<CAoVypDaneRadek>& radky)
{
    // Runs before the loop, so an empty `radky` still removes the rows of the previous run.
    BeginVypDane();
    for (const CAoVypDaneRadek& r : radky)
        InsertVypDane(r);
    CloseVypDane();
}

void CDBSestavyVypDane::BeginVypDane()
{
    m_vypDane = std::make_unique<CDaoSestTabulka<VazbaVypDane>>(m_zaklad.GetDatabase());
    m_vypDane->m_strFilter = CDaoSqlText(m_zaklad.GetRozsah().GetUzivFiltr());
    // A failed delete is shown by the recordset; an exception of the open is passed on.
    m_vypDane->DeleteByFilter();
    m_vypDane->Open();
}

void CDBSestavyVypDane::InsertVypDane(const CAoVypDaneRadek& r)
{
    // Without a preceding BeginVypDane the row is dropped silently, with no exception.
    if (!m_vypDane)
        return;
    static const SestavyTabulka<VazbaVypDane> tabulka;
    PozadovatZapis(*m_vypDane);
    // Each row on its own: one the database refuses is shown and the others are still written.
    m_zaklad.VlozitRadek(tabulka, r);
}

void CDBSestavyVypDane::CloseVypDane()
{
    if (m_vypDane && m_vypDane->IsOpen())
        m_vypDane->Close();
    m_vypDane.reset();
}

void CDBSestavyVypDane::ListVypDanePracovnici(std::vector<qint32>& pracovnici) const
{
    std::vector<CAoVypDaneRadek> radky;
    // A failed read is passed on without its dialog.
    SestavyUloziste<VazbaVypDane>(m_zaklad.GetRozsah())
        .Cist(CDaoSqlText(m_zaklad.GetRozsah().GetUzivFiltr()), QStringLiteral("uplne_jmeno"),
              radky, false);
    // Ids are appended in name order; the caller's vector is not cleared first.
    for (const CAoVypDaneRadek& radek : radky)
        pracovnici.push_back(radek.pracovnik_id);
}

void CDBSestavyVypDane::ReadVypDane(CAoVypDaneRadek& r) const
{
    std::vector<CAoVypDaneRadek> radky;
    SestavyUloziste<VazbaVypDane>(m_zaklad.GetRozsah())
        .Cist(CDaoSqlText(m_zaklad.GetRozsah().GetUzivFiltr() +
                          QStringLiteral(" AND pracovnik_id=") + SqlCislo(r.pracovnik_id)),
              {}, radky, false);
    if (radky.empty())
        return;
    // Kept aside because the next assignment overwrites the whole row, the caller's id included.
    const qint32 pracovnik = r.pracovnik_id;
    r = radky.front();
    r.pracovnik_id = pracovnik;
}

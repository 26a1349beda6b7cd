// The pension-record sheet work table: emptied for the report user and opened before the
// sheet builder appends the lines of a run through the table's binding.

#include "reports/stores/CDBSestavyEldp04.h"

#include "db/CDaoException.h"
#include "db/CDaoSqlText.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/ZsestEldp04.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"

CDBSestavyEldp04::CDBSestavyEldp04(CDBSestavy& rozsah) : m_rozsah(&rozsah) {}

CDBSestavyEldp04::~CDBSestavyEldp04() = default;

void CDBSestavyEldp04::OpenEldp04Radky(quint16 rok)
{
    openEldp04(std::nullopt, rok);
}

void CDBSestavyEldp04::OpenEldp04RadkyPrac(qint32 pracovnik, quint16 rok)
{
    openEldp04(pracovnik, rok);
}

CDaoSestTabulka<VazbaEldp04>* CDBSestavyEldp04::GetEldp04() const
{
    return m_zapis.get();
}

void CDBSestavyEldp04::CloseEldp04Radky()
{
    m_zapis.reset();
}

void CDBSestavyEldp04::openEldp04(std::optional<qint32> pracovnik, quint16 rok)
{
    m_zapis = std::make_unique<CDaoSestTabulka<VazbaEldp04>>(m_rozsah->GetDatabase());
    CDaoSestTabulka<VazbaEldp04>& zapis = *m_zapis;
    CDaoSqlText filtr("[firma_id]=");
    filtr.appendValue(m_rozsah->GetFirmaId());
    filtr += " AND [uzivatel_id]=";
    filtr.appendValue(m_rozsah->GetUzivatelId());
    if (pracovnik) {
        filtr += " AND [pracovnik_id]=";
        filtr.appendValue(*pracovnik);
    }
    if (pracovnik || rok != 0) {
        filtr += " AND [eldpRok]=";
        filtr.appendValue(rok);
    }
    zapis.m_strFilter = filtr;
    zapis.m_strSort = QStringLiteral("eldpPgn,eldpOd,eldpKod");
    // A failed delete is shown by the recordset; the table is opened all the same.
    zapis.DeleteByFilter();
    try {
        zapis.Open();
    } catch (const CDaoException& chyba) {
        ReportDaoError(chyba, __func__, __FILE__, __LINE__, zapis.GetTableName());
    }
}

void CDBSestavyEldp04::InsertEldp04(const CAoEldp04Zaznam& radek)
{
    // Without an open table the write fails with a database error that goes to the caller.
    if (!m_zapis)
        m_zapis = std::make_unique<CDaoSestTabulka<VazbaEldp04>>(m_rozsah->GetDatabase());
    static const SestavyTabulka<VazbaEldp04> tabulka;
    PozadovatZapis(*m_zapis);
    SestavyUlozisteZaklad(*m_rozsah).ZapsatRadekVTransakci(tabulka, radek);
}

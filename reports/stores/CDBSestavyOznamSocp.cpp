/*
 * Keeps the notices of a run as rows that are added one at a time and read back by key. A run
 * first empties the table, then inserts its notices; a reader lists the employee and relation
 * pairs and can load the notice of each pair. The replacing delete and both readers start from the
 * same base filter.
 */
#include "reports/stores/CDBSestavyOznamSocp.h"

#include "db/CDaoTransScopeGuard.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "reports/stores/RadkyPomeru.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"

#include <optional>

CDBSestavyOznamSocp::CDBSestavyOznamSocp(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyOznamSocp::~CDBSestavyOznamSocp() = default;

void CDBSestavyOznamSocp::OpenOznamSocp()
{
    SestavyUloziste<VazbaOznamSocp> tabulka(m_zaklad.GetRozsah());
    tabulka.Zacit(std::nullopt);
    tabulka.Zavrit();
}

void CDBSestavyOznamSocp::InsertOznamSocp(const CAoOznamSocpRadek& radek, bool nahradit)
{
    static const SestavyTabulka<VazbaOznamSocp> tabulka;
    CDaoTransScopeGuard scope(m_zaklad.GetTransScope());
    if (nahradit) {
        // The employee alone is not enough as a key: a person with relations 1 and 2 keeps the
        // notice of 2 when that of 1 is replaced.
        CDaoSqlText filtr = m_zaklad.Filtr(std::nullopt);
        filtr += " AND pracovnik_id = ";
        filtr.appendValue(radek.pracovnik_id);
        filtr += " AND pomer_id = ";
        filtr.appendValue(static_cast<qint32>(radek.pomer_id));
        SestavyUloziste<VazbaOznamSocp>(m_zaklad.GetRozsah()).Smazat(filtr);
    }
    m_zaklad.VlozitRadek(tabulka, radek);
    scope.Commit();
}

bool CDBSestavyOznamSocp::LoadOznamSocp(qint32 pracovnik, quint16 pomer,
                                        CAoOznamSocp& oznameni) const
{
    // A record reused for another relation never keeps the previous one's data.
    oznameni = CAoOznamSocp();
    CAoOznamSocpRadek radek;
    if (!NacistRadekPomeru(SestavyUloziste<VazbaOznamSocp>(m_zaklad.GetRozsah()),
                           m_zaklad.Filtr(std::nullopt), pracovnik, pomer, radek))
        return false;
    // The copy has to come before the clearing below, or it would bring the stored country back.
    oznameni = radek.oznameni;
    // The residence in the Czech Republic keeps no country.
    oznameni.tpcr.stat.clear();
    return true;
}

void CDBSestavyOznamSocp::ListOznamSocp(std::vector<std::pair<qint32, quint16>>& klice) const
{
    ListPomeru(SestavyUloziste<VazbaOznamSocp>(m_zaklad.GetRozsah()), m_zaklad.Filtr(std::nullopt),
               QStringLiteral("uplne_jmeno, pracovnik_id, pomer_id"), klice);
}

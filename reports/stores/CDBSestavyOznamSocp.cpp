#include "reports/stores/CDBSestavyOznamSocp.h"

#include "db/recordsets/CDaoSestTabulka.h"
#include "reports/stores/RadkyPomeru.h"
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

void CDBSestavyOznamSocp::WriteOznamSocp(const std::vector<CAoOznamSocpRadek>& radky)
{
    SestavyUloziste<VazbaOznamSocp>(m_zaklad.GetRozsah())
        .Nahradit(m_zaklad.Filtr(std::nullopt), radky);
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

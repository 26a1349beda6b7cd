/*
 * Empties, fills and reads the table of counted practice through one SestavyUloziste, with
 * OpenPraxe called before the first WritePraxe of a run.
 */
#include "reports/stores/CDBSestavyPraxe.h"

#include "db/recordsets/CDaoSestTabulka.h"
#include "reports/stores/SestavyCteni.h"

#include <optional>

CDBSestavyPraxe::CDBSestavyPraxe(CDBSestavy& rozsah) : m_uloziste(rozsah) {}

CDBSestavyPraxe::~CDBSestavyPraxe() = default;

void CDBSestavyPraxe::OpenPraxe()
{
    // No data code is passed, so the delete is not narrowed to one.
    m_uloziste.Zacit(std::nullopt);
    m_uloziste.Zavrit();
}

void CDBSestavyPraxe::WritePraxe(const std::vector<CAoPraxeRadek>& radky)
{
    for (const CAoPraxeRadek& r : radky)
        m_uloziste.Vlozit(r);
}

void CDBSestavyPraxe::LoadPraxe(std::vector<CAoPraxeRadek>& radky) const
{
    m_uloziste.Cist(m_uloziste.Filtr(), QStringLiteral("trideni, pracovnik_id, pomer_id, poradi"),
                    radky, false);
}

void CDBSestavyPraxe::ReadPPomerPraxe(qint32 pracovnik, quint16 pomer,
                                      std::vector<CAoPraxeRadek>& radky) const
{
    CDaoSqlText filtr = m_uloziste.Filtr();
    filtr += " AND pracovnik_id = ";
    filtr.appendValue(pracovnik);
    filtr += " AND pomer_id = ";
    filtr.appendValue(qint32(pomer));
    // Read into a list of its own and then appended, so that a read that throws leaves radky as it
    // was.
    std::vector<CAoPraxeRadek> prectene;
    m_uloziste.Cist(filtr, QStringLiteral("poradi"), prectene, false);
    radky.insert(radky.end(), prectene.begin(), prectene.end());
}

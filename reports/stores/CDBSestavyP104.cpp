/*
 * Replaces and reads back two sets of rows, facility kinds and tariffs, through a store object for
 * each. The opens empty one set apiece, while the write deletes and refills both in a single
 * transaction.
 */
#include "reports/stores/CDBSestavyP104.h"

#include "db/CDaoTransScopeGuard.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "reports/stores/SestavyCteni.h"

#include <algorithm>
#include <optional>

CDBSestavyP104::CDBSestavyP104(CDBSestavy& rozsah) : m_zarizeni(rozsah), m_tarify(rozsah) {}

CDBSestavyP104::~CDBSestavyP104() = default;

void CDBSestavyP104::OpenP104()
{
    m_zarizeni.Zacit(std::nullopt);
    m_zarizeni.Zavrit();
}

void CDBSestavyP104::OpenP104Tar()
{
    m_tarify.Zacit(std::nullopt);
    m_tarify.Zavrit();
}

void CDBSestavyP104::WriteP104(const std::vector<CAoP104Radek>& radky,
                               const std::vector<CAoP104TarRadek>& tarify)
{
    CDaoTransScopeGuard scope(m_zarizeni.GetTransScope());
    m_zarizeni.Smazat(m_zarizeni.Filtr());
    m_tarify.Smazat(m_tarify.Filtr());
    // The tariff rows first, always; a facility kind with no value at all gets no row.
    for (const CAoP104TarRadek& t : tarify)
        m_tarify.ZapsatRadek(t);
    // One value other than 0 is enough, even a negative one: 0, 0, 5 is written and 0, 0, 0 is
    // not, so a read can return fewer rows than were passed in.
    for (const CAoP104Radek& r : radky)
        if (std::any_of(r.hodnoty.begin(), r.hodnoty.end(), [](qint32 h) { return h != 0; }))
            m_zarizeni.ZapsatRadek(r);
    scope.Commit();
}

void CDBSestavyP104::ReadP104(std::vector<CAoP104Radek>& radky,
                              std::vector<CAoP104TarRadek>& tarify) const
{
    // Emptied first, so that no rows of an earlier read stay in the caller's vectors.
    radky.clear();
    tarify.clear();
    m_zarizeni.Cist(m_zarizeni.VyberUzivatele(), QStringLiteral("druh_zar"), radky);
    m_tarify.Cist(m_tarify.VyberUzivatele(), QStringLiteral("radek"), tarify);
}

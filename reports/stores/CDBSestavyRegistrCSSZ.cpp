#include "reports/stores/CDBSestavyRegistrCSSZ.h"

#include "common/TextUtils.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "reports/stores/RadkyPomeru.h"
#include "reports/stores/SestavyUloziste.h"

#include <optional>

namespace {

// The name line carries the surname, the first name, the title and the office's text: those
// of the row come from it.
void jmenaZRadku(const QString& uplneJmeno, CAoRegistrCSSZ& o)
{
    o.sur_prijmeni = GetSubString(uplneJmeno, 0, QLatin1Char('\n'));
    o.fir_jmeno = GetSubString(uplneJmeno, 1, QLatin1Char('\n'));
    o.tit_titul = GetSubString(uplneJmeno, 2, QLatin1Char('\n'));
    o.urad = GetSubString(uplneJmeno, 3, QLatin1Char('\n'));
}

} // namespace

CDBSestavyRegistrCSSZ::CDBSestavyRegistrCSSZ(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyRegistrCSSZ::~CDBSestavyRegistrCSSZ() = default;

void CDBSestavyRegistrCSSZ::WriteRegistrCSSZ(const std::vector<CAoRegistrCSSZRadek>& radky)
{
    // The earlier rows go and the run's come in one transaction; a row the database refuses is
    // shown and the other registrations are still written.
    SestavyUloziste<VazbaRegistrCSSZ> registrace(m_zaklad.GetRozsah());
    CDaoTransScopeGuard scope(registrace.GetTransScope());
    registrace.Smazat(m_zaklad.Filtr(std::nullopt));
    for (const CAoRegistrCSSZRadek& r : radky)
        registrace.Vlozit(r);
    scope.Commit();
}

void CDBSestavyRegistrCSSZ::OpenRegistrCSSZ()
{
    SestavyUloziste<VazbaRegistrCSSZ> registrace(m_zaklad.GetRozsah());
    registrace.Zacit(std::nullopt);
    registrace.Zavrit();
}

bool CDBSestavyRegistrCSSZ::LoadRegistrCSSZ(qint32 pracovnik, quint16 pomer,
                                            CAoRegistrCSSZ& registrace) const
{
    // A record reused for another relation never keeps the previous one's data.
    registrace = CAoRegistrCSSZ();
    CAoRegistrCSSZRadek radek;
    if (!NacistRadekPomeru(SestavyUloziste<VazbaRegistrCSSZ>(m_zaklad.GetRozsah()),
                           m_zaklad.Filtr(std::nullopt), pracovnik, pomer, radek))
        return false;
    registrace = radek.registrace;
    jmenaZRadku(radek.uplne_jmeno, registrace);
    return true;
}

void CDBSestavyRegistrCSSZ::ListRegistrCSSZ(std::vector<std::pair<qint32, quint16>>& klice) const
{
    ListPomeru(SestavyUloziste<VazbaRegistrCSSZ>(m_zaklad.GetRozsah()),
               m_zaklad.Filtr(std::nullopt), QStringLiteral("pracovnik_id, pomer_id"), klice);
}

void CDBSestavyRegistrCSSZ::ListRegistrCSSZPodleJmena(
    std::vector<std::pair<qint32, quint16>>& klice) const
{
    ListPomeru(SestavyUloziste<VazbaRegistrCSSZ>(m_zaklad.GetRozsah()),
               m_zaklad.Filtr(std::nullopt), QStringLiteral("uplne_jmeno, pracovnik_id, pomer_id"),
               klice);
}

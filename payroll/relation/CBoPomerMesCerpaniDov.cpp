// Holiday taken in the relation month: the half days of each holiday item and the relation's
// counters of holiday taken in earlier years, this year and later months.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

bool cerpaniDovDovolena(const CBoMesicKontext* kontext, quint16 kod)
{
    if (!kontext)
        return false;
    const quint8 v = kontext->GetSlozkyStav().GetVypocet(kod);
    return v == Vypocet::INT_DOV_MINZKPUL || v == Vypocet::INT_KRATD_MINZKPUL;
}

} // namespace

void CBoPomerMes::SpoctiCerpaniDovolene(CBoPracMes&, const CAoObdobi& obdobi, bool minuly)
{
    if (!minuly && m_pomer) {
        m_pomer->SetDovCerpanoLetos(0);
        m_pomer->SetDovCerpanoLoni(0);
        m_pomer->SetDovCerpanoPozdeji(0);
    }
    for (CBoNeprS& n : m_neprit) {
        if (!cerpaniDovDovolena(FindKontext(), n.kod))
            continue;
        if (n.odkud == 0) {
            if (!GetObdobiDatumu(n.zacatek).IsEqual(obdobi))
                continue;
            // The half days are counted over the item's own first and last day with its own
            // minutes (-1 a whole day), not over the whole interval of its case: the interval
            // takes a one-day record's first-day minutes for its last day as well, so a
            // half-day holiday would count both halves off and book nothing, and its last day
            // may lie in a later month whose minutes do not belong to this month's last day.
            const quint16 pul = GetPulDnyDovolene(obdobi, n.zacatek, n.minzac, n.konec, n.minkon);
            n.sazba = pul;
        }
        if (!minuly && m_pomer)
            m_pomer->AddDovCerpano(qint16(quint16(n.sazba & 0xFFFF)), n.zacatek);
    }
}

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
            // The interval's days are the item's own: its first and last day with the minutes
            // worked on them (-1 a whole day). The older-rules interval engine that would set
            // them up (CBoInterval::Napln) is not part of the relation month yet.
            const quint16 pul = GetPulDnyDovolene(obdobi, n.zacatek, n.minzac, n.konec, n.minkon);
            n.sazba = pul;
        }
        if (!minuly && m_pomer)
            m_pomer->AddDovCerpano(qint16(quint16(n.sazba & 0xFFFF)), n.zacatek);
    }
}

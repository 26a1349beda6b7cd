#include "reports/CBoSestavyVyplatyZdroje.h"

#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "reports/CZulpasZdrojeSestav.h"

namespace {

// The month a step's reports are made for: the closed month as the clerk would see it
// selected, when it is neither the month in use nor the current one and can be looked at;
// else the month in use.
CBoMesicKontext kontextKroku(CBoCasovyStav& stav, const CAoObdobi& obdobi)
{
    const CBoMesicKontext vUziti = CBoMesicKontext::VUziti(stav);
    if (obdobi.IsEqual(vUziti.GetObdobi()) || obdobi.IsEqual(vUziti.GetAktualniObdobi()) ||
        !vUziti.IsObdobiDostupne(obdobi))
        return vUziti;
    return CBoMesicKontext::Aktualni(stav).ProMinule(obdobi);
}

} // namespace

bool CBoSestavyVyplatyZdroje::Spustit(Vyber vyber, const CAoObdobi& obdobi,
                                      const std::array<int, 4>& args)
{
    // The job holds the engine on the firm's current month; the step's reports are those of
    // the closed month after the move to the next one. The run is handed that month, and the
    // engine computes it, the job's month set aside, while the reports are added, run and
    // released; the period state stays where it is.
    const CBoMesicKontext kontext = kontextKroku(m_stav, obdobi);
    const CBoMzdyStroj::KontextMesice mesicKroku(&m_stav.GetMzdyStrojRef(), kontext);
    CZulpasZdrojeSestav beh(m_stav, kontext, m_sestavy, m_stroj);
    if (m_tovarna)
        beh.SetTovarna(*m_tovarna);
    beh.SetPrubeh(m_prubeh);
    beh.SetChyby([this](const QString& zprava) { m_zpravy.append(zprava); });
    switch (vyber) {
    case Vyber::Zalohove:
        beh.AddZdrojeZalohy();
        break;
    case Vyber::Rocni:
        beh.AddZdrojeRocni();
        break;
    case Vyber::Uzaverkove:
        beh.AddAutoZdrojeDruhyA();
        break;
    case Vyber::Mesicni:
        beh.AddAutoZdrojeDruhyB();
        break;
    }
    try {
        beh.PrepareRun(obdobi, args[0], args[1], args[2], args[3], 0);
    } catch (...) {
        beh.ReleaseZdroje();
        throw;
    }
    beh.ReleaseZdroje();
    m_zruseno = beh.IsZruseno();
    return beh.GetNedostupne().empty();
}

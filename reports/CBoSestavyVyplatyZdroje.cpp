#include "reports/CBoSestavyVyplatyZdroje.h"

#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoVybraneObdobi.h"
#include "reports/CZulpasZdrojeSestav.h"

bool CBoSestavyVyplatyZdroje::Spustit(Vyber vyber, const CAoObdobi& obdobi,
                                      const std::array<int, 4>& args)
{
    // The job holds the engine on the firm's current month; the step's sources read the
    // months the run selects (the closed month after the move to the next one), so the engine
    // follows the period selected while they run.
    const CBoMzdyStroj::BezKontextuUlohy bezUlohy(m_stav.GetMzdyStrojRef());
    // The closed month is the period in use while its reports are added and run: the sources
    // take their months from the period in use.
    const CBoVybraneObdobi vybrane(m_stav, obdobi);
    CZulpasZdrojeSestav beh(m_stav, m_sestavy, m_stroj);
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
    return beh.GetNedostupne().empty();
}

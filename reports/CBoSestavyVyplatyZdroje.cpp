#include "reports/CBoSestavyVyplatyZdroje.h"

#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "reports/CZulpasZdrojeSestav.h"

namespace {

// The closed month is the period in use while its reports are added and run: the sources take
// their months from the period in use, and the pay-out has moved on to the next month by then.
class VybraneObdobi
{
public:
    VybraneObdobi(CBoCasovyStav& stav, const CAoObdobi& obdobi)
        : m_stav(stav), m_predtim(stav.GetObdobiVUziti())
    {
        if (!obdobi.IsEqual(m_predtim) && !obdobi.IsEqual(stav.GetAktualni()) &&
            stav.IsObdobiDostupne(obdobi))
            stav.SelectMinuleObdobi(obdobi);
    }
    ~VybraneObdobi()
    {
        if (m_stav.GetObdobiVUziti().IsEqual(m_predtim))
            return;
        if (m_predtim.IsEqual(m_stav.GetAktualni()))
            m_stav.ResetObdobi();
        else
            m_stav.SelectMinuleObdobi(m_predtim);
    }
    VybraneObdobi(const VybraneObdobi&) = delete;
    VybraneObdobi& operator=(const VybraneObdobi&) = delete;

private:
    CBoCasovyStav& m_stav;
    const CAoObdobi m_predtim;
};

} // namespace

bool CBoSestavyVyplatyZdroje::Spustit(Vyber vyber, const CAoObdobi& obdobi,
                                      const std::array<int, 4>& args)
{
    // The job holds the engine on the firm's current month; the step's sources read the
    // months the run selects (the closed month after the move to the next one), so the engine
    // follows the period selected while they run.
    const CBoMzdyStroj::BezKontextuUlohy bezUlohy(m_stav.GetMzdyStrojRef());
    const VybraneObdobi vybrane(m_stav, obdobi);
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

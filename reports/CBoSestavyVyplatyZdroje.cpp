#include "reports/CBoSestavyVyplatyZdroje.h"

#include "reports/CZulpasZdrojeSestav.h"

bool CBoSestavyVyplatyZdroje::Spustit(Vyber vyber, const CAoObdobi& obdobi,
                                      const std::array<int, 4>& args)
{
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

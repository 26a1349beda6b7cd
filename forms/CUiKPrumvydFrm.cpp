#include "forms/CUiKPrumvydFrm.h"

#include "forms/IKontrolaPristup.h"
#include "forms/ParametryFirmy.h"
#include "forms/VydelekFrm.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

constexpr quint16 kPrumvydFrmKod = 6002;

} // namespace

CUiKPrumvydFrm::CUiKPrumvydFrm(QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent), m_mapa(GetOkno(), nullptr, 0, ParametryFirmy())
{
    SestavitVydelekFrm(this,
                       QStringLiteral("Zadává se hodnota průměrného hodinového výdělku. "
                                      "průměrný hodinový výdělek je potřeba pro výpočet "
                                      "NÁHRADY VÝDĚLKU."),
                       QStringLiteral("Používaný průměrný výdělek:"), kIdPouzivany,
                       QStringLiteral("Zadaný průměrný výdělek [Kč]:"), kIdZadany);
}

void CUiKPrumvydFrm::OnInitialUpdate()
{
    CBoKPrumvydWiz& data = m_mapa.GetData();
    if (CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav()) {
        CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
        const IKontrolaPristup* pristup = GetKontrolaPristup();
        if (pristup && pristup->IsGuidedStep()) {
            // Leaving the step commits what it shows, also an average left as it was.
            data.Init(&stroj, stroj.FindPomer(m_cisloPomeru), nullptr);
            data.MarkModified();
        } else if (m_cisloPomeru != 0) {
            data.Init(&stroj, stroj.FindPomer(m_cisloPomeru), nullptr);
        }
        m_nazev = CBoCasovyStav::GetSlozkyStav().GetNazev(kPrumvydFrmKod);
    }
    CUiXKontrolaFrm::OnInitialUpdate();
}

void CUiKPrumvydFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKPrumvydWiz& data = m_mapa.GetData();
    m_mapa.AddRule(kIdPouzivany, 1, &data.m_textPrumeru, nullptr, false, kStavDisabled);
    // An empty field is no entered average (-1).
    m_mapa.AddRule(kIdZadany, 10, &data.m_zadany, nullptr, false, 0, 2, 11);
}

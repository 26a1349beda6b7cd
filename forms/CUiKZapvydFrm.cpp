#include "forms/CUiKZapvydFrm.h"

#include "forms/IKontrolaPristup.h"
#include "forms/ParametryFirmy.h"
#include "forms/VydelekFrm.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

constexpr quint16 kZapvydFrmKod = 6003;

} // namespace

CUiKZapvydFrm::CUiKZapvydFrm(QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent), m_mapa(GetOkno(), nullptr, 0, ParametryFirmy())
{
    SestavitVydelekFrm(this,
                       QStringLiteral("Zadává se hodnota započitatelného denního výdělku. "
                                      "započitatelný denní výdělek je potřebný pro výpočet "
                                      "NEMOCENSKÝCH  DÁVEK."),
                       QStringLiteral("Používaný započitatelný výdělek:"), kIdPouzivany,
                       QStringLiteral("Zadaný započitatelný výdělek [Kč]:"), kIdZadany);
}

void CUiKZapvydFrm::OnInitialUpdate()
{
    CBoKZapvydWiz& data = m_mapa.GetData();
    if (CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav()) {
        CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
        const IKontrolaPristup* pristup = GetKontrolaPristup();
        if (pristup && pristup->IsGuidedStep()) {
            // Leaving the step commits what it shows, also a value left as it was.
            data.Init(&stroj, stroj.FindPomer(m_cisloPomeru), nullptr);
            data.MarkModified();
        } else if (m_cisloPomeru != 0) {
            data.Init(&stroj, stroj.FindPomer(m_cisloPomeru), nullptr);
        }
        m_nazev = CBoCasovyStav::GetSlozkyStav().GetNazev(kZapvydFrmKod);
    }
    CUiXKontrolaFrm::OnInitialUpdate();
}

void CUiKZapvydFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKZapvydWiz& data = m_mapa.GetData();
    m_mapa.AddRule(kIdPouzivany, 1, &data.m_textZapvyd, nullptr, false, kStavDisabled);
    // An empty field is no entered value (-1); the step has no callback.
    m_mapa.AddRule(kIdZadany, 10, &data.m_zadany, nullptr, false, 0, 2, 11);
}

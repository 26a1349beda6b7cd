/*
 * Lays out the two fields of an earnings step from a configuration, loads the relation into the
 * controller on the first update, and binds the controller's text and entered value to the fields
 * by control id. Loading comes before the base class's update.
 */
#include "forms/CUiKVydelekFrm.h"

#include "forms/IKontrolaPristup.h"
#include "forms/ParametryFirmy.h"
#include "forms/VydelekFrm.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"

// `m_vzhled` is a reference that `RegisterControls` reads again, so the configuration must outlive
// the view.
CUiKVydelekFrm::CUiKVydelekFrm(const Vzhled& vzhled, const CBoKVydelekWiz::Druh& druh,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(vzhled.idd, parent, kontext), m_vzhled(vzhled),
      m_mapa(GetOkno(), &druh, 0, ParametryFirmy(Kontext()))
{
    SestavitVydelekFrm(this, QString::fromUtf8(vzhled.uvod), QString::fromUtf8(vzhled.pouzivany),
                       vzhled.idPouzivany, QString::fromUtf8(vzhled.zadany), vzhled.idZadany);
}

void CUiKVydelekFrm::OnInitialUpdate()
{
    CBoKVydelekWiz& data = m_mapa.GetData();
    if (CBoCasovyStav* stav = Kontext().GetCasovyStav()) {
        CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
        const IKontrolaPristup* pristup = GetKontrolaPristup();
        if (pristup && pristup->IsGuidedStep()) {
            // Leaving the step commits what it shows, also a value left as it was.
            data.Init(&stroj, stroj.FindPomer(m_cisloPomeru), nullptr);
            data.MarkModified();
        } else if (m_cisloPomeru != 0) {
            data.Init(&stroj, stroj.FindPomer(m_cisloPomeru), nullptr);
        }
        // Looked up by the code of the earnings kind, so the name is set even when no relation was
        // loaded; without a time state it stays empty.
        m_nazev = Kontext().GetSlozkyStav().GetNazev(data.GetDruh().kod);
    }
    CUiXKontrolaFrm::OnInitialUpdate();
}

void CUiKVydelekFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKVydelekWiz& data = m_mapa.GetData();
    m_mapa.AddRule(m_vzhled.idPouzivany, 1, &data.m_text, nullptr, false, kStavDisabled);
    // An empty field is no entered value (-1); the step has no callback.
    m_mapa.AddRule(m_vzhled.idZadany, 10, &data.m_zadany, nullptr, false, 0, 2, 11);
}

/*
 * Shows the firm's switches as check boxes in two groups and ties them to the elements of
 * m_prepinac in the data object. The constructor gives each box its id, OnInitialUpdate loads the
 * values before the base update runs, and RegisterControls joins the ids with the elements.
 */
#include "forms/CUiKFirKonfFrm.h"

#include "forms/IKontrolaPristup.h"
#include "forms/ParametryFirmy.h"
#include "payroll/core/CBoCasovyStav.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QString>
#include <QVBoxLayout>

CUiKFirKonfFrm::CUiKFirKonfFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    auto* radek = new QHBoxLayout(this);
    const auto skupina = [&](const QString& text) {
        auto* box = new QGroupBox(text, this);
        auto* sloupec = new QVBoxLayout(box);
        // Equal stretch gives both groups the same share of the width, and the top alignment keeps
        // the shorter one at its own height.
        radek->addWidget(box, 1, Qt::AlignTop);
        return sloupec;
    };
    const auto prepinac = [&](QVBoxLayout* sloupec, int id, const QString& text) {
        auto* box = new QCheckBox(text, this);
        // RegisterControls names the box by this number, so a box without it could not be reached
        // by its rule.
        SetDlgCtrlID(box, id);
        sloupec->addWidget(box);
    };
    QVBoxLayout* prihlaseni = skupina(QStringLiteral("Nastavení přihlášení"));
    prepinac(prihlaseni, kIdSouhlas,
             QStringLiteral("Vyžadovat souhlas se zpracováním osobních údajů"));
    QVBoxLayout* zadavani = skupina(QStringLiteral("Nastavení pro zadávání údajů"));
    prepinac(zadavani, kIdOzp, QStringLiteral("Zaměstnavatel zaměstnávající více než 50% OZP"));
    prepinac(zadavani, kIdRozhodneObdobi,
             QStringLiteral("Umožnit používat jiné rozhodné období PV (než čtvrtletí)"));
    prepinac(zadavani, kIdSapHr, QStringLiteral("Importovat data ze systému Sap HR"));
    zadavani->addStretch();
    prepinac(zadavani, kIdOmezeneUtvary,
             QStringLiteral("Omezený výběr útvarů pro uživatele (Všechny útvary)"));
}

void CUiKFirKonfFrm::OnInitialUpdate()
{
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    if (pristup && pristup->IsGuidedStep())
        m_mapa.GetData().MarkModified();
    if (const CBoCasovyStav* stav = Kontext().GetCasovyStav())
        m_mapa.GetData().LoadKonfig(*stav);
    CUiXKontrolaFrm::OnInitialUpdate();
}

void CUiKFirKonfFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKFirKonfWiz& data = m_mapa.GetData();
    // The index follows the switch, not the place on the page: kIdRozhodneObdobi is the third box
    // but uses element 4, and kIdOmezeneUtvary is the last box but uses element 3.
    m_mapa.AddRule(kIdSouhlas, 80, &data.m_prepinac[0]);
    m_mapa.AddRule(kIdOzp, 80, &data.m_prepinac[1]);
    m_mapa.AddRule(kIdSapHr, 80, &data.m_prepinac[2]);
    m_mapa.AddRule(kIdRozhodneObdobi, 80, &data.m_prepinac[4], nullptr, false, kStavLocked);
    m_mapa.AddRule(kIdOmezeneUtvary, 80, &data.m_prepinac[3], nullptr, false, kStavLocked);
}

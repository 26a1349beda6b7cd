/*
 * Shows the parts of a premium relief computation as disabled fields, with an OK and Cancel row. A
 * public constructor fills the controller from the item and then lets Sestavit build the widgets.
 * RegisterControls ties the same control ids to the controller's values, and OnInitDialog sets the
 * title, runs the base initialisation and attaches the bulk processing bar.
 */
#include "forms/CUiKSocSlevaDlg.h"

#include "forms/CUiHromadneDlgBar.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/ParametryFirmy.h"
#include "forms/PojPolozkaOkno.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QString>
#include <QVBoxLayout>

// The map takes the window and the context from the base class, which is constructed before it. No
// item is loaded here; the delegating constructors do that in their bodies.
CUiKSocSlevaDlg::CUiKSocSlevaDlg(int templateId, const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(templateId, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
}

CUiKSocSlevaDlg::CUiKSocSlevaDlg(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer,
                                 CBoMzdaS* polozka, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKSocSlevaDlg(kIdd, kontext, parent)
{
    m_mapa.GetData().InitEditPomer(pomery, pomer, polozka);
    SetNavigace(true);
    Sestavit();
}

CUiKSocSlevaDlg::CUiKSocSlevaDlg(CBoMzdaS* polozka, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKSocSlevaDlg(kIdd, kontext, parent)
{
    m_mapa.GetData().InitEdit(polozka);
    Sestavit();
}

void CUiKSocSlevaDlg::Sestavit()
{
    auto* sloupec = new QVBoxLayout(this);
    auto* mrizka = new QGridLayout;
    sloupec->addLayout(mrizka);
    PojPolozkaRadek(this, mrizka, QStringLiteral("Vyměřovací základ [Kč]:"), kIdVymerovaciZaklad,
                    true);
    PojPolozkaRadek(this, mrizka, QStringLiteral("Základ pro výpočet slevy [Kč]:"), kIdZakladSlevy,
                    true);
    PojPolozkaRadek(this, mrizka, QStringLiteral("Vypočtená sleva (3,3%) [Kč]:"), kIdVypoctena,
                    true);
    PojPolozkaRadek(this, mrizka, QStringLiteral("Uplatněná sleva [Kč]:"), kIdUplatnena, true);
    auto* ramec = new QGroupBox(this);
    auto* maxima = new QGridLayout(ramec);
    PojPolozkaRadek(this, maxima, QStringLiteral("Maximální základ [Kč]:"), kIdMaxZaklad, true);
    PojPolozkaRadek(this, maxima, QStringLiteral("Maximální sleva (25%) [Kč]:"), kIdMaxSleva, true);
    sloupec->addWidget(ramec);
    sloupec->addStretch();
    sloupec->addLayout(RadekOkStorno(this));
}

void CUiKSocSlevaDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKSocSlevaWiz& d = m_mapa.GetData();
    const auto pole = [this](int id, qint32* hodnota) {
        // Each rule keeps a pointer into the controller held by m_mapa, so the values live as long
        // as the rules. The disabled state keeps the clerk from typing over a computed figure.
        m_mapa.AddRule(id, 5, hodnota, nullptr, false, kStavDisabled);
    };
    pole(kIdVymerovaciZaklad, &d.m_vymerovaciZaklad);
    pole(kIdZakladSlevy, &d.m_zakladSlevy);
    pole(kIdVypoctena, &d.m_vypoctenaSleva);
    pole(kIdUplatnena, &d.m_uplatnenaSleva);
    pole(kIdMaxZaklad, &d.m_maxZaklad);
    pole(kIdMaxSleva, &d.m_maxSleva);
}

bool CUiKSocSlevaDlg::OnInitDialog()
{
    PojPolozkaTitulek(Kontext(), this, QStringLiteral("Oprava pojistného"), m_mapa.GetData().m_kod);
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    // The test keeps a repeated initialisation from attaching a second bar.
    if (!m_pBar)
        m_pBar = CUiHromadneDlgBar::Pripojit(this, quint16(m_mapa.GetData().m_kod), Kontext());
    return vysledek;
}

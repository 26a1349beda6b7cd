/*
 * Shows two computed amounts of one wage item, neither of which can be typed into. The public
 * constructor fills the controller inside m_mapa and then lays out the widgets; RegisterControls
 * binds the two fields to the controller's totals through the same control ids. The layout and the
 * rules are both conditional on the template id being kIdd, so under any other template the dialog
 * has just its button row. OnInitDialog sets the title and attaches the bar.
 */
#include "forms/CUiKPracPojZaklDlg.h"

#include "common/VypocetCisla.h"
#include "forms/CUiHromadneDlgBar.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/ParametryFirmy.h"
#include "forms/PojPolozkaOkno.h"

#include <QGridLayout>
#include <QString>
#include <QVBoxLayout>

CUiKPracPojZaklDlg::CUiKPracPojZaklDlg(int templateId, const CBoFormKontext& kontext,
                                       QWidget* parent)
    : CUiXKontrolaDlg(templateId, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
}

CUiKPracPojZaklDlg::CUiKPracPojZaklDlg(CBoMzdaS* polozka, const CBoFormKontext& kontext,
                                       QWidget* parent)
    : CUiKPracPojZaklDlg(
          PojPolozkaSablona(kontext, polozka ? polozka->kod : 0, Vypocet::DANE_ZVYSENI_POJ, kIdd),
          kontext, parent)
{
    // A null item gave code 0 for the template choice above and is handed on here as null.
    m_mapa.GetData().InitEdit(polozka);
    SetNavigace(true);
    Sestavit();
}

void CUiKPracPojZaklDlg::Sestavit()
{
    auto* sloupec = new QVBoxLayout(this);
    if (GetTemplateId() == kIdd) {
        auto* mrizka = new QGridLayout;
        sloupec->addLayout(mrizka);
        PojPolozkaRadek(this, mrizka, QStringLiteral("Vypočtený základ [Kč]:"), kIdZaklad, true);
        PojPolozkaRadek(this, mrizka, QStringLiteral("Opravy z minulosti [Kč]:"), kIdMinule, true);
    }
    sloupec->addStretch();
    sloupec->addLayout(RadekOkStorno(this));
}

void CUiKPracPojZaklDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    if (GetTemplateId() != kIdd)
        return;
    CBoKPracPojZaklWiz& d = m_mapa.GetData();
    // Neither rule has a handler, and both start in the disabled state.
    m_mapa.AddRule(kIdZaklad, 5, &d.m_zakladCelkem, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdMinule, 5, &d.m_minuleCelkem, nullptr, false, kStavDisabled);
}

bool CUiKPracPojZaklDlg::OnInitDialog()
{
    PojPolozkaTitulek(Kontext(), this,
                      GetTemplateId() == kIdd ? QStringLiteral("Oprava vyměřovacího základu")
                                              : QStringLiteral("Zadání daně"),
                      m_mapa.GetData().m_kod);
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    // The bar is attached once, after the base class has initialised; a repeated call keeps the
    // existing one. The base result is saved first and returned unchanged.
    if (!m_pBar)
        m_pBar = CUiHromadneDlgBar::Pripojit(this, quint16(m_mapa.GetData().m_kod), Kontext());
    return vysledek;
}

/*
 * Shows the correction total of an assessment base for editing beside two read-only sums, or just
 * an OK/Cancel row when the item code resolves to a template other than kIdd. A public constructor
 * resolves the template, fills the controller inside m_mapa and then builds the widgets;
 * RegisterControls ties them to the controller's fields by control id. Layout, rules and title
 * each test GetTemplateId() against kIdd, so a change to one branch has to be matched in the
 * others.
 */
#include "forms/CUiKPojZaklDlg.h"

#include "common/VypocetCisla.h"
#include "forms/CUiHromadneDlgBar.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/ParametryFirmy.h"
#include "forms/PojPolozkaOkno.h"

#include <QGridLayout>
#include <QString>
#include <QVBoxLayout>

CUiKPojZaklDlg::CUiKPojZaklDlg(int templateId, const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(templateId, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
}

CUiKPojZaklDlg::CUiKPojZaklDlg(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer,
                               quint16 kod, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKPojZaklDlg(PojPolozkaSablona(kontext, kod, Vypocet::DANE_POJZAKLAD, kIdd), kontext,
                     parent)
{
    m_mapa.GetData().InitNew(pomery, pomer, kod);
    Sestavit();
}

// A null item is tolerated while the template is chosen, with 0 standing in for its code; InitEdit
// then receives the pointer unchanged. Navigation is switched on here only, since a new item has
// no stored row to move from.
CUiKPojZaklDlg::CUiKPojZaklDlg(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer,
                               CBoMzdaS* polozka, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKPojZaklDlg(
          PojPolozkaSablona(kontext, polozka ? polozka->kod : 0, Vypocet::DANE_POJZAKLAD, kIdd),
          kontext, parent)
{
    m_mapa.GetData().InitEdit(pomery, pomer, polozka);
    SetNavigace(true);
    Sestavit();
}

void CUiKPojZaklDlg::Sestavit()
{
    auto* sloupec = new QVBoxLayout(this);
    if (GetTemplateId() == kIdd) {
        auto* mrizka = new QGridLayout;
        sloupec->addLayout(mrizka);
        PojPolozkaRadek(this, mrizka, QStringLiteral("Oprava (+/-) [Kč]:"), kIdOprava, false);
        PojPolozkaRadek(this, mrizka, QStringLiteral("Vypočtený základ [Kč]:"), kIdZaklad, true);
        PojPolozkaRadek(this, mrizka, QStringLiteral("Opravy z minulosti [Kč]:"), kIdMinule, true);
    }
    sloupec->addStretch();
    sloupec->addLayout(RadekOkStorno(this));
}

void CUiKPojZaklDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    // Under another template Sestavit created none of these fields, so there is nothing to bind.
    if (GetTemplateId() != kIdd)
        return;
    CBoKPojZaklWiz& d = m_mapa.GetData();
    m_mapa.AddRule(kIdOprava, 5, &d.m_opravaCelkem);
    m_mapa.AddRule(kIdZaklad, 5, &d.m_zakladCelkem, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdMinule, 5, &d.m_minuleCelkem, nullptr, false, kStavDisabled);
}

bool CUiKPojZaklDlg::OnInitDialog()
{
    // The title takes m_kod from the controller, which the constructor has already initialised.
    PojPolozkaTitulek(Kontext(), this,
                      GetTemplateId() == kIdd ? QStringLiteral("Oprava vyměřovacího základu")
                                              : QStringLiteral("Zadání daně"),
                      m_mapa.GetData().m_kod);
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    // The bar is created once; a repeated initialisation keeps the one already attached.
    if (!m_pBar)
        m_pBar = CUiHromadneDlgBar::Pripojit(this, quint16(m_mapa.GetData().m_kod), Kontext());
    return vysledek;
}

/*
 * Shows the recorded change of health insurer in disabled fields and lets two buttons start or
 * cancel such a change. The constructor builds the controls and loads the employee from the
 * engine, RegisterControls ties the controls to the data object inside m_mapa, and OnSetActive
 * reloads that object before the fields are filled again. The button handlers end by refreshing
 * this page, by sending the sheet back to its first page, or both.
 */
#include "forms/CUiKZdravpoj2Ppg.h"

#include "forms/CUiXKontrolaPsh.h"
#include "forms/CUiZpojZmenaDlg.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CUiKZdravpoj2Ppg::CUiKZdravpoj2Ppg(CBoMzdyStroj* stroj, QList<CUiXKontrolaPpg*>* pages,
                                   const CBoFormKontext& kontext)
    : CUiKZdravPojPpg(kIdd, stroj, pages, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Změna zdravotní pojišťovny"));
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(new QLabel(
        QStringLiteral("ZMĚNU lze provést od začátku POČÍTANÉHO nebo NÁSLEDUJÍCÍHO měsíce."),
        this));
    auto* zmena = new QGridLayout;
    auto* zmenit = new QPushButton(QStringLiteral("Změna pojišťovny..."), this);
    PridatPole(this, zmena, 0, 0, QString(), zmenit, kIdZmena);
    PridatEdit(this, zmena, 0, 2, QStringLiteral("Změna od:"), kIdDatum, 10);
    auto* zrusit = new QPushButton(QStringLiteral("Zrušit změnu"), this);
    PridatPole(this, zmena, 0, 4, QString(), zrusit, kIdZrusit);
    PridatEdit(this, zmena, 1, 0, QStringLiteral("Číslo pojištěnce:"), kIdCislo, 0);
    PridatPole(this, zmena, 1, 2, QStringLiteral("Druh pojištěnce:"), new QComboBox, kIdDruh);
    hlavni->addLayout(zmena);

    auto* popisek = new QLabel(this);
    SetDlgCtrlID(popisek, kIdPopisek);
    hlavni->addWidget(popisek);
    auto* udaje = new QGridLayout;
    PridatEdit(this, udaje, 0, 0, QStringLiteral("Kód/Zkratka:"), kIdKod, 0);
    PridatEdit(this, udaje, 0, 2, QString(), kIdZkratka, 0);
    PridatEdit(this, udaje, 1, 0, QStringLiteral("Název:"), kIdNazev, 0, 3);
    PridatEdit(this, udaje, 2, 0, QStringLiteral("Adresa:"), kIdAdresa, 0, 3);
    PridatEdit(this, udaje, 3, 0, QStringLiteral("Bank. spojení:"), kIdBanka, 0, 3);
    hlavni->addLayout(udaje);
    hlavni->addStretch();

    connect(zmenit, &QPushButton::clicked, this, [this] { OnZmenaPojistovny(); });
    connect(zrusit, &QPushButton::clicked, this, [this] { OnZrusitZmenu(); });
    // The default for the change step; SetDialogZmeny can put another function in its place, so
    // OnZmenaPojistovny relies on nothing but the three returned values. They are copied out while
    // the dialog still exists, since it is destroyed when the lambda returns.
    m_dialog = [this] {
        CUiZpojZmenaDlg dlg(GetStroj(), Kontext(), this);
        VysledekZmeny v;
        v.vysledek = dlg.exec();
        v.pojistovna = dlg.GetPojistovna();
        v.odkdy = dlg.GetOdkdy();
        return v;
    };
    // Loaded here already because OnInitDialog asks IsTentoMesic for the caption without a load of
    // its own.
    m_mapa.GetData().LoadPracovnik(stroj);
}

bool CUiKZdravpoj2Ppg::OnInitDialog()
{
    const bool vysledek = CUiKZdravPojPpg::OnInitDialog();
    // Bold while this page shows the insurer valid for the processed month.
    SetCaptionFont(m_mapa.GetData().IsTentoMesic());
    ShowInfoBar(6906);
    return vysledek;
}

void CUiKZdravpoj2Ppg::RegisterControls()
{
    CUiKZdravPojPpg::RegisterControls();
    CBoKZdravpoj2Wiz& w = m_mapa.GetData();
    // The rules receive addresses of fields in the data object, so a reload followed by
    // LoadControls shows new values without registering again.
    m_mapa.AddRule(kIdDatum, 11, &w.m_datumZmeny, nullptr, false, kStavDisabled, 0, 10);
    m_mapa.AddRule(kIdZrusit, 85, {});
    m_mapa.AddRule(kIdCislo, 1, &w.m_cisloPojistence, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdDruh, 55, &w.m_druhPojistence, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdKod, 1, &w.m_organizace.ico_kod, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdZkratka, 1, &w.m_organizace.zkratka, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdNazev, 1, &w.m_organizace.nazev, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdAdresa, 1, &w.m_adresaText, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdBanka, 1, &w.m_bankaText, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdZmena, 85, {});
}

void CUiKZdravpoj2Ppg::UpdateControls()
{
    const CBoKZdravpoj2Wiz& w = m_mapa.GetData();
    m_mapa.SetDisabled(kIdZrusit, w.GetPojistovna() == 0);
    SetPopisek(w.m_popisek);
}

void CUiKZdravpoj2Ppg::OnSetActive()
{
    // The load has to come first: LoadControls fills the fields from the data object and would
    // otherwise show what the previous load left there.
    m_mapa.GetData().LoadPracovnik(GetStroj());
    LoadControls();
}

void CUiKZdravpoj2Ppg::NaPrvniStranku()
{
    if (m_psh && !m_psh->GetPageList()->isEmpty())
        m_psh->SetActivePage(m_psh->GetPageList()->front());
}

void CUiKZdravpoj2Ppg::OnZrusitZmenu()
{
    // A read-only sheet changes nothing, whatever the button's state.
    if (m_mapa.GetData().IsReadOnly())
        return;
    // The engine's record goes first, then the page's own copy is reset. Without an engine or a
    // processed month the first step is skipped and the page is still reset.
    if (CBoMzdyStroj* stroj = GetStroj())
        if (CBoPracMes* mesic = stroj->GetPracMes())
            mesic->ZrusZmenuZdrPoj();
    m_mapa.GetData().SetDefaults();
    LoadControls();
    NaPrvniStranku();
}

void CUiKZdravpoj2Ppg::OnZmenaPojistovny()
{
    if (m_mapa.GetData().IsReadOnly() || !m_dialog)
        return;
    const VysledekZmeny v = m_dialog();
    if (v.vysledek != QDialog::Accepted || v.pojistovna == 0)
        return;
    if (v.odkdy == CUiZpojZmenaDlg::kOdTohotoMesice) {
        // This page is already the active one, so no page change will reload it and the reload is
        // called directly.
        OnSetActive();
        return;
    }
    NaPrvniStranku();
}

/*
 * Shows the employee's insured number and kind together with the insurer of the processed month,
 * and lets another insurer be picked. The controller inside m_mapa is loaded in the constructor
 * and again each time the page is activated. RegisterControls ties its fields to the controls, and
 * UpdateControls puts its caption text over the one set at construction.
 */
#include "forms/CUiKZdravpoj1Ppg.h"

#include "forms/CUiOrganVyberDlg.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CUiKZdravpoj1Ppg::CUiKZdravpoj1Ppg(CBoMzdyStroj* stroj, QList<CUiXKontrolaPpg*>* pages,
                                   const CBoFormKontext& kontext)
    : CUiKZdravPojPpg(kIdd, stroj, pages, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Zdravotní pojišťovna"));
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(new QLabel(
        QStringLiteral("ZMĚNU pojišťovny lze provést na stránce <Změna zdravotní pojišťovny>."),
        this));
    auto* pojistenec = new QGridLayout;
    PridatEdit(this, pojistenec, 0, 0, QStringLiteral("Číslo pojištěnce:"), kIdCislo,
               CBoKZdravpoj1Wiz::kMaxCislo);
    PridatPole(this, pojistenec, 0, 2, QStringLiteral("Druh pojištěnce:"), new QComboBox, kIdDruh);
    hlavni->addLayout(pojistenec);

    auto* popisek = new QLabel(QStringLiteral("Pojišťovna platná pro tento měsíc"), this);
    // The base class finds the caption through this id; without it the font and text changes would
    // silently do nothing.
    SetDlgCtrlID(popisek, kIdPopisek);
    hlavni->addWidget(popisek);
    auto* udaje = new QGridLayout;
    PridatEdit(this, udaje, 0, 0, QStringLiteral("Kód/Zkratka:"), kIdKod, 0);
    PridatEdit(this, udaje, 0, 2, QString(), kIdZkratka, 0);
    auto* vyber = new QPushButton(QStringLiteral("Pojišťovna..."), this);
    PridatPole(this, udaje, 0, 3, QString(), vyber, kIdPojistovna);
    PridatEdit(this, udaje, 1, 0, QStringLiteral("Název:"), kIdNazev, 0, 4);
    PridatEdit(this, udaje, 2, 0, QStringLiteral("Adresa:"), kIdAdresa, 0, 4);
    PridatEdit(this, udaje, 3, 0, QStringLiteral("Bank. spojení:"), kIdBanka, 0, 4);
    PridatPole(this, udaje, 4, 0, QString(), new QComboBox, kIdRegistrace);
    PridatEdit(this, udaje, 4, 2, QString(), kIdDatum, 10);
    hlavni->addLayout(udaje);
    hlavni->addStretch();

    connect(vyber, &QPushButton::clicked, this, [this] { OnPojistovna(); });
    // The choice is kept as a function returning the organisation number, with 0 for a dialog
    // closed without a selection. OnPojistovna takes 0 as no change.
    m_vyber = [this] {
        CUiOrganVyberDlg dlg(2, 0, Kontext(), this);
        return dlg.exec() == CUiOrganVyberDlg::kVybrano ? dlg.GetOrganizace() : 0;
    };
    // Loaded here already because OnInitDialog asks the controller which insurer applies before it
    // chooses the caption font.
    m_mapa.GetData().LoadPracovnik(stroj);
}

bool CUiKZdravpoj1Ppg::OnInitDialog()
{
    const bool vysledek = CUiKZdravPojPpg::OnInitDialog();
    // Bold while this page shows the insurer valid for the processed month.
    SetCaptionFont(!m_mapa.GetData().IsNovaPojistovnaVMesici());
    ShowInfoBar(6905);
    return vysledek;
}

void CUiKZdravpoj1Ppg::RegisterControls()
{
    CUiKZdravPojPpg::RegisterControls();
    // Number and kind can be edited. The insurer's data and the registration are display only and
    // change with the insurer, through the button.
    CBoKZdravpoj1Wiz& w = m_mapa.GetData();
    m_mapa.AddRule(kIdCislo, 1, &w.m_cisloPojistence, nullptr, false, 0, 0,
                   CBoKZdravpoj1Wiz::kMaxCislo);
    m_mapa.AddRule(kIdDruh, 55, &w.m_druhPojistence);
    m_mapa.AddRule(kIdKod, 1, &w.m_organizace.ico_kod, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdZkratka, 1, &w.m_organizace.zkratka, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdNazev, 1, &w.m_organizace.nazev, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdAdresa, 1, &w.m_adresaText, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdBanka, 1, &w.m_bankaText, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdRegistrace, 55, &w.m_registrace, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdDatum, 11, &w.m_datumRegistrace, nullptr, false, kStavDisabled, 0, 10);
    m_mapa.AddRule(kIdPojistovna, 85, {});
}

void CUiKZdravpoj1Ppg::UpdateControls()
{
    SetPopisek(m_mapa.GetData().m_popisek);
}

void CUiKZdravpoj1Ppg::OnSetActive()
{
    m_mapa.GetData().LoadPracovnik(GetStroj());
    LoadControls();
}

// Does nothing for read-only data. A chosen insurer is set and the data marked modified; after a
// cancelled choice the controls are just refilled from the unchanged controller.
void CUiKZdravpoj1Ppg::OnPojistovna()
{
    CBoKZdravpoj1Wiz& w = m_mapa.GetData();
    if (w.IsReadOnly())
        return;
    const qint32 org = m_vyber ? m_vyber() : 0;
    if (org != 0) {
        w.SetPojistovna(org);
        w.MarkModified();
    }
    LoadControls();
}

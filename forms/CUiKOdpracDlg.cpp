/*
 * Shows the working-time fund and the time worked of one relation, and lets them be typed in the
 * manual mode only. The constructor builds the controls and loads the controller from the items it
 * is given; RegisterControls binds the controls to the controller's members, and UpdateControls
 * sets their state from the controller's mode. OnInitDialog adds the multi-employee bar for the
 * controller's summary code.
 */
#include "forms/CUiKOdpracDlg.h"

#include "forms/CUiHromadneDlgBar.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace {

QFrame* odpracOddelovac(QWidget* okno)
{
    // The window is the parent and owns the line; the layout only places it.
    auto* cara = new QFrame(okno);
    cara->setFrameShape(QFrame::HLine);
    cara->setFrameShadow(QFrame::Sunken);
    return cara;
}

} // namespace

CUiKOdpracDlg::CUiKOdpracDlg(quint16 cisloPp, const CBoMzdaS* uvazek, CBoMzdaS* souhrn,
                             CBoPracMes* mesic, const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Pracovní fond a odpracovaná doba"));
    auto* sloupec = new QVBoxLayout(this);

    auto* hodnoty = new QGridLayout;
    PridatEdit(this, hodnoty, 0, 0, QStringLiteral("Pracovní fond [hod:min]:"), kIdFondHodiny, 0);
    PridatEdit(this, hodnoty, 0, 2, QStringLiteral("Počet dnů:"), kIdFondDny, 0);
    // The computed and the entered time worked share one place; only one of them shows.
    PridatEdit(this, hodnoty, 1, 0, QStringLiteral("Odpracováno [hod:min]:"), kIdOdpracHodiny, 0);
    PridatEdit(this, hodnoty, 1, 0, QStringLiteral("Odpracováno [hod:min]:"), kIdZadaneHodiny, 0);
    PridatEdit(this, hodnoty, 1, 2, QStringLiteral("Počet dnů:"), kIdOdpracDny, 0);
    sloupec->addLayout(hodnoty);
    sloupec->addWidget(odpracOddelovac(this));

    auto* naklady = new QGridLayout;
    PridatPole(this, naklady, 0, 0, QStringLiteral("Středisko:"), new QComboBox, kIdStred);
    PridatPole(this, naklady, 0, 2, QStringLiteral("Činnost:"), new QComboBox, kIdCinnost);
    PridatPole(this, naklady, 1, 0, QStringLiteral("Zdroj:"), new QComboBox, kIdZdroj);
    PridatPole(this, naklady, 1, 2, QStringLiteral("Zakázka:"), new QComboBox, kIdZakazka);
    sloupec->addLayout(naklady);
    sloupec->addWidget(odpracOddelovac(this));

    auto* tlacitka = new QHBoxLayout;
    auto* smazat = new QPushButton(QStringLiteral("Smazat"), this);
    // Not auto-default, so Enter does not pick it as the dialog's button; it starts hidden and is
    // reachable by its id.
    smazat->setAutoDefault(false);
    smazat->hide();
    SetDlgCtrlID(smazat, kIdSmazat);
    tlacitka->addWidget(smazat);
    tlacitka->addLayout(RadekOkStorno(this));
    sloupec->addLayout(tlacitka);

    // OnInitDialog takes the summary code from the controller, so the controller is loaded here,
    // before the dialog is shown.
    m_mapa.GetData().LoadFromItems(uvazek, souhrn, cisloPp, mesic);
    SetNavigace(true);
}

void CUiKOdpracDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKOdpracWiz& d = m_mapa.GetData();
    // The time fields exchange whole minutes and show them as hours and minutes: a fund of 168:00
    // is 10080.
    m_mapa.AddRule(kIdFondHodiny, 19, &d.m_fondMinuty, nullptr, false, 0, 3);
    m_mapa.AddRule(kIdOdpracHodiny, 19, &d.m_odpracMinuty, nullptr, false, 0, 3);
    m_mapa.AddRule(kIdZadaneHodiny, 19, &d.m_zadaneMinuty, nullptr, false, 0, 3);
    // Half days never exceed the 16-bit signed range the day type is exchanged in.
    m_mapa.AddRule(kIdFondDny, 27, reinterpret_cast<qint16*>(&d.m_fondDny), nullptr, false, 0, 3);
    // A month of 31 days is 62 half days, well under 32767, so reading the member as signed
    // changes nothing.
    m_mapa.AddRule(kIdOdpracDny, 27, reinterpret_cast<qint16*>(&d.m_odpracDny), nullptr, false, 0,
                   3);
    // The working-time item's cost assignment, never read back.
    m_mapa.AddRule(kIdZdroj, 53, reinterpret_cast<qint32*>(&d.m_uvazekZdroj), nullptr, false,
                   kStavDisabled);
    m_mapa.AddRule(kIdStred, 53, &d.m_uvazekStred, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdCinnost, 53, &d.m_uvazekCinnost, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdZakazka, 53, reinterpret_cast<qint32*>(&d.m_uvazekZakazka), nullptr, false,
                   kStavDisabled);
}

void CUiKOdpracDlg::UpdateControls()
{
    const bool rucne = IsRucne();
    // The two time boxes swap roles: in the manual mode the typed one is unlocked and the computed
    // one gives way, in other modes the reverse. The fund and the day counts have one box each, so
    // they are just enabled or disabled.
    m_mapa.SetLocked(kIdZadaneHodiny, !rucne);
    m_mapa.SetLockedOrDisabled(kIdOdpracHodiny, rucne);
    for (const int id : {kIdFondHodiny, kIdFondDny, kIdOdpracDny})
        m_mapa.SetDisabled(id, !rucne);
}

bool CUiKOdpracDlg::OnInitDialog()
{
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    // The check on m_pBar keeps a repeated initialisation from attaching a second bar.
    if (!m_pBar)
        m_pBar = CUiHromadneDlgBar::Pripojit(this, m_mapa.GetData().m_kodSouhrn, Kontext());
    return vysledek;
}

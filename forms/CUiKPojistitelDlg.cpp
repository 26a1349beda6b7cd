/*
 * Edits an employee's foreign insurance, with the insurer picked from the organisation register
 * instead of typed. The constructor creates the widgets, RegisterControls links them by id to the
 * controller's fields, and OnPojistovna moves data both ways around the picker: controls to
 * controller before it, controller to controls after it. Storing the result is left to the opener.
 */
#include "forms/CUiKPojistitelDlg.h"

#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/VyberOrganizace.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace {

QFrame* pojistitelCara(QWidget* okno)
{
    auto* cara = new QFrame(okno);
    cara->setFrameShape(QFrame::HLine);
    cara->setFrameShadow(QFrame::Sunken);
    return cara;
}

} // namespace

// Used directly for a new row, and as the first stage of the constructor that takes a record.
// m_mapa is initialised after the base class, whose context it needs for the firm's parameters.
CUiKPojistitelDlg::CUiKPojistitelDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Nositel cizozemského pojištění"));
    auto* sloupec = new QVBoxLayout(this);
    auto* horni = new QGridLayout;
    sloupec->addLayout(horni);
    PridatPole(this, horni, 0, 0, QStringLiteral("Stát:"), new QComboBox, kIdStat);
    PridatEdit(this, horni, 0, 2, QStringLiteral("Číslo pojištění:"), kIdCislo, 25);
    PridatEdit(this, horni, 1, 0, QStringLiteral("Platnost cizozemského pojištění od:"), kIdOd, 10);
    PridatEdit(this, horni, 1, 2, QStringLiteral("Platí do:"), kIdDo, 10);
    auto* pojistovna = new QPushButton(QStringLiteral("Pojišťovna..."));
    // Stops Enter from opening the insurer picker when this button has the focus, as an
    // auto-default button in a QDialog would.
    pojistovna->setAutoDefault(false);
    PridatPole(this, horni, 1, 4, QString(), pojistovna, kIdPojistovna);
    connect(pojistovna, &QPushButton::clicked, this, [this] { OnPojistovna(); });
    sloupec->addWidget(pojistitelCara(this));
    auto* dolni = new QGridLayout;
    sloupec->addLayout(dolni);
    PridatEdit(this, dolni, 0, 0, QStringLiteral("Pojišťovna název:"), kIdNazev, 0);
    PridatEdit(this, dolni, 1, 0, QStringLiteral("Adresa:"), kIdAdresa, 0);
    sloupec->addWidget(pojistitelCara(this));
    sloupec->addLayout(RadekOkStorno(this));
}

CUiKPojistitelDlg::CUiKPojistitelDlg(const CAoPojistitelS& zaznam, const CBoFormKontext& kontext,
                                     QWidget* parent)
    : CUiKPojistitelDlg(kontext, parent)
{
    // Loading comes after the layout but before the rules are registered, so the record reaches
    // only the controller at this point.
    m_mapa.GetData().LoadPojistitel(zaznam);
    SetNavigace(true);
}

void CUiKPojistitelDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKPojistitelWiz& d = m_mapa.GetData();
    m_mapa.AddRule(kIdStat, 54, &d.m_stat);
    // The 25 matches the figure passed to PridatEdit for the insurance number; change both
    // together.
    m_mapa.AddRule(kIdCislo, 1, &d.m_cisloPojisteni, nullptr, false, 0, 0, 25);
    m_mapa.AddRule(kIdOd, 11, &d.m_platiOd, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdDo, 11, &d.m_platiDo, nullptr, false, 0, 0, 10);
    // Name and address are shown but disabled: they follow from the chosen insurer.
    m_mapa.AddRule(kIdNazev, 1, &d.m_nazevOrganizace, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdAdresa, 1, &d.m_adresaOrganizace, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdPojistovna, 85);
    m_mapa.SetMessageControl(CBoKPojistitelZaklad::kChybaDatumy, kIdDo);
}

void CUiKPojistitelDlg::OnPojistovna()
{
    // Whatever was typed stays when the controls are filled again.
    m_mapa.ExchangeAll(true);
    // With 0 returned the previous insurer is kept. The controls are reloaded either way, which is
    // harmless because the typed values were taken over first.
    if (const qint32 org = VyberOrganizace(this, kDruhPojistovny, Kontext()); org != 0)
        m_mapa.GetData().SetPojistovna(org);
    LoadControls();
}

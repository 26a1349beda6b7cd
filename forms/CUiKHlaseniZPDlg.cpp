/*
 * Builds and drives the window for one health-insurer change notice. The private constructor makes
 * the widgets, and each public one then fills the controller inside m_mapa, with a new notice or
 * with one from the engine's list. RegisterControls ties the control ids to the controller's
 * fields. UpdateControls derives from the notice's origin and kind which controls may change.
 * Picking an insurer writes to the controller first and then reloads the controls.
 */
#include "forms/CUiKHlaseniZPDlg.h"

#include "forms/CUiOrganVyberDlg.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace {

using HlaseniZPW = CBoKHlaseniZPWiz;

// The controls that only a notice entered here lets change.
constexpr int kHlaseniZPRucniIds[] = {HlaseniZPW::kIdCislo,      HlaseniZPW::kIdCislo1,
                                      HlaseniZPW::kIdCizinec,    HlaseniZPW::kIdCizinec1,
                                      HlaseniZPW::kIdDruhDatumu, HlaseniZPW::kIdDatum,
                                      HlaseniZPW::kIdDruh,       HlaseniZPW::kIdPojistovna};

} // namespace

// Sets up the window only; the notice itself comes from InitNovy or InitOprava, called by the
// public constructors after this body.
CUiKHlaseniZPDlg::CUiKHlaseniZPDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Hlášení změn o zdravotním pojištění"));
    auto* hlavni = new QVBoxLayout(this);
    const auto pole = [this](QGridLayout* m, int r, int s, const QString& popis, QWidget* prvek,
                             int id, int sirka = 1) {
        return PridatPole(this, m, r, s, popis, prvek, id, sirka);
    };
    const auto edit = [this](QGridLayout* m, int r, int s, const QString& popis, int id, int delka,
                             int sirka = 1) {
        return PridatEdit(this, m, r, s, popis, id, delka, sirka);
    };

    // Tab order follows the order the controls are made in.
    auto* horni = new QGridLayout;
    pole(horni, 0, 0, QString(), new QCheckBox(QStringLiteral("Zrušeno")), HlaseniZPW::kIdZruseno);
    pole(horni, 0, 2, QString(), new QCheckBox(QStringLiteral("Nehlásit")),
         HlaseniZPW::kIdNehlasit);
    edit(horni, 1, 0, QStringLiteral("Číslo pojištěnce:"), HlaseniZPW::kIdCislo,
         HlaseniZPW::kMaxCislo);
    pole(horni, 1, 2, QStringLiteral("Druh pojištěnce:"), new QComboBox, HlaseniZPW::kIdCizinec);
    edit(horni, 2, 0, QStringLiteral("Změna Čísla Poj.:"), HlaseniZPW::kIdCislo1,
         HlaseniZPW::kMaxCislo);
    pole(horni, 2, 2, QStringLiteral("Druh pojištěnce:"), new QComboBox, HlaseniZPW::kIdCizinec1);
    pole(horni, 3, 0, QStringLiteral("Datum HLÁŠENÍ:"), new QComboBox, HlaseniZPW::kIdDruhDatumu);
    edit(horni, 3, 2, QString(), HlaseniZPW::kIdDatum, 10);
    pole(horni, 4, 0, QStringLiteral("Druh HLÁŠENÍ:"), new QComboBox, HlaseniZPW::kIdDruh, 3);
    hlavni->addLayout(horni);

    auto* skupina = new QGroupBox(QStringLiteral("POJIŠŤOVNA platná pro HLÁŠENÍ"), this);
    auto* dolni = new QGridLayout(skupina);
    // The insurer's fields take length 0 and are registered as disabled: their content comes from
    // the controller, and the button beside them is the way to change it.
    edit(dolni, 0, 0, QStringLiteral("Kód/Zkratka:"), HlaseniZPW::kIdKod, 0);
    edit(dolni, 0, 2, QString(), HlaseniZPW::kIdZkratka, 0);
    auto* vyber = new QPushButton(QStringLiteral("Pojišťovna..."), this);
    pole(dolni, 0, 3, QString(), vyber, HlaseniZPW::kIdPojistovna);
    edit(dolni, 1, 0, QStringLiteral("Název:"), HlaseniZPW::kIdNazev, 0, 4);
    edit(dolni, 2, 0, QStringLiteral("Adresa:"), HlaseniZPW::kIdAdresa, 0, 4);
    edit(dolni, 3, 0, QStringLiteral("Bank. spojení:"), HlaseniZPW::kIdBanka, 0, 4);
    hlavni->addWidget(skupina);
    hlavni->addLayout(RadekOkStorno(this));
    connect(vyber, &QPushButton::clicked, this, [this] { OnPojistovna(); });
}

CUiKHlaseniZPDlg::CUiKHlaseniZPDlg(CBoMzdyStroj& stroj, const CBoFormKontext& kontext,
                                   QWidget* parent)
    : CUiKHlaseniZPDlg(kontext, parent)
{
    // Runs after the delegated constructor, so m_mapa and the widgets already exist when the
    // notice is set up.
    m_mapa.GetData().InitNovy(stroj);
}

CUiKHlaseniZPDlg::CUiKHlaseniZPDlg(CBoMzdyStroj& stroj, CAoHlaseniZPS& hlaseni,
                                   const CBoFormKontext& kontext, QWidget* parent)
    : CUiKHlaseniZPDlg(kontext, parent)
{
    m_mapa.GetData().InitOprava(stroj, hlaseni);
    // Record navigation is turned on only here; the window for a new notice goes without it.
    SetNavigace(true);
}

// The rules take the addresses of the controller's fields. The controller lives in m_mapa, so the
// addresses hold as long as the dialog does.
void CUiKHlaseniZPDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    HlaseniZPW& w = m_mapa.GetData();
    m_mapa.AddRule(HlaseniZPW::kIdZruseno, 80, &w.m_zruseno);
    m_mapa.AddRule(HlaseniZPW::kIdNehlasit, 80, &w.m_nehlasit);
    m_mapa.AddRule(HlaseniZPW::kIdCislo, 1, &w.m_cislo, nullptr, false, 0, 0,
                   HlaseniZPW::kMaxCislo);
    m_mapa.AddRule(HlaseniZPW::kIdCislo1, 1, &w.m_cislo1, nullptr, false, 0, 0,
                   HlaseniZPW::kMaxCislo);
    m_mapa.AddRule(HlaseniZPW::kIdCizinec, 55, &w.m_cizinec);
    m_mapa.AddRule(HlaseniZPW::kIdCizinec1, 55, &w.m_cizinec1);
    m_mapa.AddRule(HlaseniZPW::kIdDruhDatumu, 54, &w.m_druhDatumu, nullptr, true);
    m_mapa.AddRule(HlaseniZPW::kIdDatum, 11, &w.m_datum, nullptr, true, 0, 0, 10);
    m_mapa.AddRule(HlaseniZPW::kIdDruh, 54, &w.m_druh, nullptr, true);
    m_mapa.AddRule(HlaseniZPW::kIdKod, 1, &w.m_organizace.ico_kod, nullptr, false, kStavDisabled);
    m_mapa.AddRule(HlaseniZPW::kIdZkratka, 1, &w.m_organizace.zkratka, nullptr, false,
                   kStavDisabled);
    m_mapa.AddRule(HlaseniZPW::kIdNazev, 1, &w.m_organizace.nazev, nullptr, false, kStavDisabled);
    m_mapa.AddRule(HlaseniZPW::kIdAdresa, 1, &w.m_adresaText, nullptr, false, kStavDisabled);
    m_mapa.AddRule(HlaseniZPW::kIdBanka, 1, &w.m_bankaText, nullptr, false, kStavDisabled);
    m_mapa.AddRule(HlaseniZPW::kIdPojistovna, 85, {});
    // Each error code is tied to a control that can take the user's correction. The insurer's
    // error goes to the button, as the insurer's own fields are disabled.
    m_mapa.SetMessageControl(HlaseniZPW::kChybaPojistovna, HlaseniZPW::kIdPojistovna);
    m_mapa.SetMessageControl(HlaseniZPW::kChybaKod, HlaseniZPW::kIdDruh);
    m_mapa.SetMessageControl(HlaseniZPW::kChybaDatum, HlaseniZPW::kIdDatum);
}

// The order matters: the two changed-number controls are also in kHlaseniZPRucniIds, so their own
// loop must come after the general one to have the last word.
void CUiKHlaseniZPDlg::UpdateControls()
{
    const HlaseniZPW& w = m_mapa.GetData();
    const bool rucne = w.IsRucne();
    // A notice entered here is removed rather than cancelled.
    if (rucne) {
        m_mapa.SetDisabled(HlaseniZPW::kIdZruseno, true);
        m_mapa.SetLocked(HlaseniZPW::kIdZruseno, true);
    } else {
        m_mapa.SetLocked(HlaseniZPW::kIdZruseno, false);
        m_mapa.SetDisabled(HlaseniZPW::kIdZruseno, false);
    }
    for (const int id : kHlaseniZPRucniIds)
        m_mapa.SetDisabled(id, !rucne);
    // Example: in a notice made elsewhere with the kind kDruhZmenaCisla, the loop above disables
    // kIdCislo1 and the loop below enables it again. With another kind both controls end disabled
    // and locked, even in a notice entered here.
    const bool zmenaCisla = w.m_druh == HlaseniZPW::kDruhZmenaCisla;
    for (const int id : {HlaseniZPW::kIdCislo1, HlaseniZPW::kIdCizinec1}) {
        if (zmenaCisla) {
            m_mapa.SetLocked(id, false);
            m_mapa.SetDisabled(id, false);
        } else {
            m_mapa.SetDisabled(id, true);
            m_mapa.SetLocked(id, true);
        }
    }
    ZvyraznitZnacky();
}

// Shows a set mark by a bold caption. The widget's font is copied and written back with only the
// weight changed, and an id without a widget is skipped.
void CUiKHlaseniZPDlg::ZvyraznitZnacky()
{
    const HlaseniZPW& w = m_mapa.GetData();
    const struct
    {
        int id;
        bool zapnuto;
    } znacky[] = {{HlaseniZPW::kIdZruseno, w.m_zruseno != 0},
                  {HlaseniZPW::kIdNehlasit, w.m_nehlasit != 0}};
    for (const auto& z : znacky) {
        if (QWidget* prvek = GetDlgItem(this, z.id)) {
            QFont pismo = prvek->font();
            pismo.setBold(z.zapnuto);
            prvek->setFont(pismo);
        }
    }
}

// The insurer changes only if the picker ended with kVybrano and a non-zero organisation.
// LoadControls follows in either case, so the window shows what the controller holds.
void CUiKHlaseniZPDlg::OnPojistovna()
{
    CUiOrganVyberDlg vyber(HlaseniZPW::kDruhPojistovna, 0, Kontext(), this);
    if (vyber.exec() == CUiOrganVyberDlg::kVybrano && vyber.GetOrganizace() != 0)
        m_mapa.GetData().SetPojistovna(vyber.GetOrganizace());
    LoadControls();
}

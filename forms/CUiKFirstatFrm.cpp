/*
 * Shows and edits the statistics codes of one calendar year. The constructor builds the widgets
 * and gives them ids, RegisterControls ties those ids to fields of the controller, and loading
 * fills the fields for the year held in m_obdobi. A history command changes m_obdobi first and
 * then registers and loads again. The two pickers write into the controller's data and refresh the
 * controls from there.
 */
#include "forms/CUiKFirstatFrm.h"

#include "common/AdresarProgramu.h"
#include "forms/CBoKFiruzpsWiz.h"
#include "forms/IKontrolaPristup.h"
#include "forms/KlasifikaceVyber.h"
#include "forms/ParametryFirmy.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/rules/KodyKlasifikace.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace {

CAoObdobi firstatObdobiOdLedna(const CBoFormKontext& kontext)
{
    // Without a time state there is no start of data to ask for, so the page begins with a default
    // period.
    if (!kontext.GetCasovyStav())
        return {};
    return CBoKFiruzpsWiz::GetObdobiOdLedna(kontext.GetAktualniObdobi(),
                                            kontext.GetCasovyStav()->GetObdobiDatZacatek());
}

bool firstatPruvodce()
{
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    // A missing access object counts as not being in the guided set-up.
    return pristup && pristup->IsGuidedStep();
}

} // namespace

// Kontext() belongs to the base class, which is initialised before the members, so both member
// initialisers may call it.
CUiKFirstatFrm::CUiKFirstatFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent, kontext), m_obdobi(firstatObdobiOdLedna(Kontext())),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    auto* sloupec = new QVBoxLayout(this);
    QFormLayout* formular = nullptr;
    QGroupBox* skupina = nullptr;
    // The helpers below capture skupina and formular by reference, so a field lands in the group
    // opened last and the order of the calls is the layout. A group must be opened before the
    // first field, as formular is null until then.
    const auto novaSkupina = [&](const QString& titulek) {
        skupina = new QGroupBox(titulek, this);
        formular = new QFormLayout(skupina);
        sloupec->addWidget(skupina);
    };
    // Each label is made before its control, so that it shows and hides with it; the second
    // text names the item of the statistical reports.
    const auto pridej = [&](const QString& popis, const QString& polozka, QWidget* pole, int id,
                            QPushButton* vyber = nullptr) {
        auto* label = new QLabel(popis + QStringLiteral(" ") + polozka, skupina);
        pole->setParent(skupina);
        SetDlgCtrlID(pole, id);
        label->setBuddy(pole);
        if (!vyber) {
            formular->addRow(label, pole);
            return;
        }
        // The field takes stretch 1 and the picker button none, so extra width goes to the field.
        auto* radek = new QHBoxLayout;
        radek->addWidget(pole, 1);
        radek->addWidget(vyber);
        formular->addRow(label, radek);
    };
    const auto tlacitko = [&](int id) {
        auto* button = new QPushButton(QStringLiteral(" ... "), skupina);
        // Inside a dialog Qt makes push buttons auto-default, and Enter in a text field could then
        // open a picker.
        button->setAutoDefault(false);
        SetDlgCtrlID(button, id);
        return button;
    };

    novaSkupina(QStringLiteral("Statistické údaje"));
    pridej(QStringLiteral("Kód okresu:"), QStringLiteral("[ OKRES ]"), new QLineEdit,
           CBoKFirstatWiz::kIdOkres);
    pridej(QStringLiteral("Klasifikace zaměstnání - KZAM"), QString(), new QComboBox,
           CBoKFirstatWiz::kIdKlasifikace);
    pridej(QStringLiteral("Číslo školského zařízení:"), QStringLiteral("[ ICZ ]"), new QLineEdit,
           CBoKFirstatWiz::kIdIcz);
    {
        auto* okec = new QLineEdit;
        QPushButton* vyber = tlacitko(kIdVyberOkec);
        connect(vyber, &QPushButton::clicked, this, [this] { OnChooseNace(); });
        pridej(QStringLiteral("Kód odvětvové klasifikace:"), QStringLiteral("[ AA0029 - K_EKOC ]"),
               okec, CBoKFirstatWiz::kIdKodOkec, vyber);
    }
    pridej(QStringLiteral("Typ hospodaření:"), QStringLiteral("[ TYPHOSP ]"), new QComboBox,
           CBoKFirstatWiz::kIdVlastnictvi);
    pridej(QStringLiteral("Typ kolektivní smlouvy:"), QStringLiteral("[ KSMLOUVA ]"), new QComboBox,
           CBoKFirstatWiz::kIdKolektivniSmlouva);
    pridej(QStringLiteral("Právní forma organizace:"), QStringLiteral("[ AA0019 - PRFOEKOS ]"),
           new QComboBox, CBoKFirstatWiz::kIdPravniForma);
    pridej(QStringLiteral("Zákon použitý v organizaci:"), QStringLiteral("[ MZAK ]"), new QComboBox,
           CBoKFirstatWiz::kIdZakon);
    pridej(QStringLiteral("Druh organizace:"), QStringLiteral("[ LIMDRUH ]"), new QComboBox,
           CBoKFirstatWiz::kIdDruhOrganizace);
    {
        QPushButton* vyber = tlacitko(kIdVyberNuts);
        connect(vyber, &QPushButton::clicked, this, [this] { OnChooseNuts(); });
        pridej(QStringLiteral("Kód okresu:"), QStringLiteral("[ AA0179 - NUT_OKRES ]"),
               new QLineEdit, CBoKFirstatWiz::kIdNuts, vyber);
    }
    // LAU1 is a label and not an input, because its value is derived from the NUTS code.
    pridej(QString(), QStringLiteral("[ LAU1 ]"), new QLabel, kIdLau1);

    novaSkupina(QStringLiteral("Rozpočet"));
    pridej(QStringLiteral("Počet rozp. zaměst.:"), QString(), new QLineEdit, kIdRozpocZam);
    pridej(QStringLiteral("Objem rozp. platů:"), QString(), new QLineEdit, kIdRozpocPlat);
    pridej(QStringLiteral("Mimorozp. zdroje na platy:"), QString(), new QLineEdit, kIdRozpocMimo);
    sloupec->addStretch();
}

void CUiKFirstatFrm::OnInitialUpdate()
{
    CBoKFirstatWiz& data = m_mapa.GetData();
    // The flag comes first, because the check below and later UpdateControls read it back through
    // IsPruvodce.
    data.SetPruvodce(firstatPruvodce());
    // The last page of the guided set-up always saves.
    if (data.IsPruvodce())
        data.MarkModified();
    // The year is loaded before the base class takes over, so its start-up already finds the data
    // of m_obdobi.
    data.LoadRok(m_obdobi);
    CUiXKontrolaFrm::OnInitialUpdate();
}

void CUiKFirstatFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    // The rules receive addresses of fields inside the map's own data object, so a renamed or
    // moved field has to be followed here. This method runs again on a change of year, through
    // OnRok.
    CBoKFirstatWiz& d = m_mapa.GetData();
    using W = CBoKFirstatWiz;
    m_mapa.AddRule(W::kIdOkres, 7, &d.m_okres, nullptr, false, 0, 1, 4);
    m_mapa.AddRule(W::kIdKlasifikace, 54, &d.m_kzam5);
    m_mapa.AddRule(W::kIdIcz, 1, &d.m_icz, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(W::kIdKodOkec, 1, &d.m_okec, nullptr, false, 0, 0, 6);
    // The two picker buttons are registered without a field; their clicks are connected in the
    // constructor.
    m_mapa.AddRule(kIdVyberOkec, 85);
    m_mapa.AddRule(W::kIdVlastnictvi, 54, &d.m_vlast);
    m_mapa.AddRule(W::kIdKolektivniSmlouva, 55, &d.m_ksml);
    m_mapa.AddRule(W::kIdPravniForma, 54, &d.m_prfor);
    m_mapa.AddRule(W::kIdZakon, 54, &d.m_mzak);
    m_mapa.AddRule(W::kIdDruhOrganizace, 54, &d.m_limd);
    m_mapa.AddRule(kIdVyberNuts, 85);
    // The NUTS rule names a change handler. OnChooseNuts writes m_nuts directly and so works out
    // m_lau1 itself.
    m_mapa.AddRule(W::kIdNuts, 1, &d.m_nuts, &W::OnNutsChanged, false, 0, 0, 6);
    m_mapa.AddRule(kIdLau1, 86, &d.m_lau1, nullptr, false, 0, 0, 6);
    m_mapa.AddRule(kIdRozpocZam, 5, &d.m_rozpocZam, nullptr, false, 0, 0, 8);
    m_mapa.AddRule(kIdRozpocPlat, 5, &d.m_rozpocPlat, nullptr, false, 0, 0, 9);
    m_mapa.AddRule(kIdRozpocMimo, 5, &d.m_rozpocMimo, nullptr, false, 0, 0, 9);
}

void CUiKFirstatFrm::UpdateControls()
{
    // The budget belongs to a running firm, not to its set-up.
    const bool pruvodce = m_mapa.GetData().IsPruvodce();
    // The flag is passed in both directions, so outside the set-up the three budget fields are
    // enabled.
    for (int id : {kIdRozpocZam, kIdRozpocPlat, kIdRozpocMimo})
        m_mapa.SetDisabled(id, pruvodce);
}

void CUiKFirstatFrm::ReloadData()
{
    // Data first, controls second: the other way round the page would still show the previous
    // year.
    m_mapa.GetData().LoadRok(m_obdobi);
    LoadControls();
}

void CUiKFirstatFrm::OnChooseNace()
{
    CBoKFirstatWiz& data = m_mapa.GetData();
    const QString soubor = QStringLiteral("czNace.xml");
    KlasifikaceVyber vyber;
    // A false result returns before the first write, so the code and the modified flag stay as
    // they were.
    if (!VybratKlasifikaci(Kontext(), window(), GetCestaKlasifikace(soubor), data.m_okec,
                           QStringLiteral("Chyba při načítání XML souboru ") + soubor, vyber))
        return;
    data.m_okec = vyber.kod;
    // The new code did not come through the edit control, so the change is marked by hand;
    // LoadControls then shows it.
    data.SetModified(true);
    LoadControls();
}

void CUiKFirstatFrm::OnChooseNuts()
{
    CBoKFirstatWiz& data = m_mapa.GetData();
    const QString soubor = QStringLiteral("czNuts.xml");
    KlasifikaceVyber vyber;
    if (!VybratKlasifikaci(Kontext(), window(), GetCestaKlasifikace(soubor), data.m_nuts,
                           QStringLiteral("Chyba při načítání XML souboru ") + soubor, vyber))
        return;
    data.m_nuts = vyber.kod;
    // LAU1 follows from the code just picked. Leaving this out would pair the new NUTS code with
    // the district of the old one.
    data.m_lau1 = PrevedKodOkresu(vyber.kod);
    data.SetModified(true);
    LoadControls();
}

quint16 CUiKFirstatFrm::RokPrikazu(int cmd) const
{
    // The distance from kCmdRokAktualni is the number of years to go back. With 2024 as the
    // current year, command 44310 gives 2024 - 2 = 2022 and the last one, 44332, gives 2000.
    // Without a time state the count starts from 0.
    const quint16 letos = Kontext().GetCasovyStav() ? Kontext().GetAktualniObdobi().rok : 0;
    return quint16(letos - (cmd - kCmdRokAktualni));
}

void CUiKFirstatFrm::OnRok(int cmd)
{
    // OnRok is public and can be called without OnCommand, so it checks the range itself; both
    // ends belong to it.
    if (cmd < kCmdRokAktualni || cmd > kCmdRokPosledni)
        return;
    // The period must be set before ReloadData, which loads whatever year m_obdobi holds.
    m_obdobi = CAoObdobi(1, RokPrikazu(cmd));
    RegisterControls();
    ReloadData();
}

bool CUiKFirstatFrm::OnCommand(int prikaz)
{
    // False tells the caller that the command is not one of this page.
    if (prikaz < kCmdRokAktualni || prikaz > kCmdRokPosledni)
        return false;
    OnRok(prikaz);
    return true;
}

bool CUiKFirstatFrm::OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const
{
    // For a foreign command both output flags are left untouched.
    if (prikaz < kCmdRokAktualni || prikaz > kCmdRokPosledni)
        return false;
    OnUpdateRok(prikaz, povolen, zaskrtnut);
    return true;
}

void CUiKFirstatFrm::OnUpdateRok(int cmd, bool& enabled, bool& checked) const
{
    // The comparison is by year alone. If 2022 is shown while the current year is 2024, command
    // 44310 is checked and disabled and 44308 is enabled.
    checked = RokPrikazu(cmd) == m_obdobi.rok;
    enabled = !checked;
}

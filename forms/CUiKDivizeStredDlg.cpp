/*
 * Edits one division, either a new one or an existing one found by its id. A shared constructor
 * builds the whole form, and the editing constructor then loads the record into the controller.
 * RegisterControls binds the controls to the controller's fields, which therefore hold the working
 * values. The NUTS picker bypasses the controls: it works on those fields directly and has the
 * form reloaded afterwards.
 */
#include "forms/CUiKDivizeStredDlg.h"

#include "forms/KlasifikaceVyber.h"
#include "forms/KontrolaTlacitka.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

// Both public constructors delegate here. The layout is the same for them; nova is only kept in
// m_bNova.
CUiKDivizeStredDlg::CUiKDivizeStredDlg(const CBoFormKontext& kontext, QWidget* parent, bool nova)
    : CUiXKontrolaDlg(kIdd, parent, kontext), m_mapa(GetOkno(), nullptr, 0, {}), m_bNova(nova)
{
    setWindowTitle(QStringLiteral("Divize"));
    auto* sloupec = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    // Each label is made before its control, so that it shows and hides with it.
    const auto radek = [&](const QString& popis, auto vytvorit, int id) {
        auto* label = new QLabel(popis, this);
        QWidget* pole = vytvorit();
        SetDlgCtrlID(pole, id);
        label->setBuddy(pole);
        formular->addRow(label, pole);
    };
    const auto edit = [&](const QString& popis, int id, int delka) {
        radek(
            popis,
            [&] {
                auto* pole = new QLineEdit(this);
                pole->setMaxLength(delka);
                return pole;
            },
            id);
    };
    // The lengths given here are repeated in the rules of RegisterControls, so change both
    // together.
    edit(QStringLiteral("Název:"), kIdNazev, 50);
    edit(QStringLiteral("Účetní kód:"), kIdUcetniKod, 20);
    radek(
        QStringLiteral("Druh zařízení:"), [&] { return new QComboBox(this); }, kIdDruhZar);
    {
        // This row is built by hand because the radek helper takes a single widget, and here a
        // field and a button share the row.
        auto* label = new QLabel(QStringLiteral("NUTS:"), this);
        auto* pole = new QLineEdit(this);
        pole->setMaxLength(20);
        SetDlgCtrlID(pole, kIdNuts);
        label->setBuddy(pole);
        auto* vyber = new QPushButton(QStringLiteral("..."), this);
        // Otherwise Enter in a text field could open the picker, since push buttons in a QDialog
        // are auto-default.
        vyber->setAutoDefault(false);
        SetDlgCtrlID(vyber, kIdNutsVyber);
        connect(vyber, &QPushButton::clicked, this, [this] { OnNutsVyber(); });
        auto* nuts = new QHBoxLayout;
        nuts->addWidget(pole);
        nuts->addWidget(vyber);
        formular->addRow(label, nuts);
    }
    // A label instead of an edit, so LAU1 cannot be typed; its value comes from the controller.
    radek(
        QStringLiteral("LAU1 :"), [&] { return new QLabel(this); }, kIdLau1);
    edit(QStringLiteral("Popis:"), kIdPopis, 255);
    edit(QStringLiteral("Platí od:"), kIdPlatiOd, 10);
    edit(QStringLiteral("Platí do:"), kIdPlatiDo, 10);
    sloupec->addLayout(formular);
    sloupec->addLayout(RadekOkStorno(this, QStringLiteral("Cancel")));
}

CUiKDivizeStredDlg::CUiKDivizeStredDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiKDivizeStredDlg(kontext, parent, true)
{
}

CUiKDivizeStredDlg::CUiKDivizeStredDlg(qint32 id, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKDivizeStredDlg(kontext, parent, false)
{
    // Runs after the delegated constructor, when m_mapa and the controls already exist. It fills
    // the controller, not the controls.
    m_mapa.GetData().InitEdit(id);
}

void CUiKDivizeStredDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKDivizeStredWiz& data = m_mapa.GetData();
    m_mapa.AddRule(kIdNazev, 1, &data.m_nazev, nullptr, true, 0, 0, 50);
    m_mapa.AddRule(kIdUcetniKod, 1, &data.m_ucetniKod, nullptr, false, 0, 0, 20);
    m_mapa.AddRule(kIdDruhZar, 54, &data.m_druhZar, nullptr, false, 1);
    m_mapa.AddRule(kIdNuts, 1, &data.m_nuts, &CBoKDivizeStredWiz::OnNuts, false, 0, 0, 20);
    m_mapa.AddRule(kIdLau1, 86, &data.m_lau1, nullptr, false, 0, 0, 20);
    m_mapa.AddRule(kIdPopis, 1, &data.m_poznamka, nullptr, false, 0, 0, 255);
    // Both ends of the validity use the same callback, so a change of either date is handled
    // alike.
    m_mapa.AddRule(kIdPlatiOd, 11, &data.m_platnostOd, &CBoKDivizeStredWiz::OnPlatnost, false, 0, 0,
                   10);
    m_mapa.AddRule(kIdPlatiDo, 11, &data.m_platnostDo, &CBoKDivizeStredWiz::OnPlatnost, false, 0, 0,
                   10);
    // Links the controller's error codes to controls. The error about the dates concerns two
    // fields and is tied to the end date.
    m_mapa.SetMessageControl(CBoKDivizeStredWiz::kChybaNazev, kIdNazev);
    m_mapa.SetMessageControl(CBoKDivizeStredWiz::kChybaDatumy, kIdPlatiDo);
}

void CUiKDivizeStredDlg::OnNutsVyber()
{
    CBoKDivizeStredWiz& data = m_mapa.GetData();
    // When nothing is chosen, neither the modified flag nor the controls are touched.
    if (!VybratNuts(Kontext(), this, data.m_nuts, data.m_lau1))
        return;
    // The picker changed the data without going through a control, so the change is flagged by
    // hand and the controls are then refilled to show it.
    data.SetModified(true);
    LoadControls();
}

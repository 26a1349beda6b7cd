/*
 * Builds the department dialog and ties its controls to the fields of the CBoKUtvarWiz controller
 * inside m_mapa. A private constructor lays out the controls; the two public ones delegate to it,
 * and the one with an id then loads the stored record. RegisterControls binds control ids to
 * controller fields, so a new field needs both a widget in the constructor and a rule there. The
 * NUTS picker is handed controller fields directly, after which the controls are reloaded.
 */
#include "forms/CUiKUtvarDlg.h"

#include "forms/KlasifikaceVyber.h"
#include "forms/KontrolaTlacitka.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

// The unnamed bool only gives this constructor a signature of its own, so that the public ones can
// delegate to it; its value is not read.
CUiKUtvarDlg::CUiKUtvarDlg(const CBoFormKontext& kontext, QWidget* parent, bool)
    : CUiXKontrolaDlg(kIdd, parent, kontext), m_mapa(GetOkno(), nullptr, 0, {})
{
    setWindowTitle(QStringLiteral("Útvar"));
    auto* sloupec = new QVBoxLayout(this);
    auto* radky = new QHBoxLayout;
    auto* levy = new QFormLayout;
    auto* pravy = new QFormLayout;
    radky->addLayout(levy);
    radky->addLayout(pravy);
    // Each label is made before its control, so that it shows and hides with it.
    const auto radek = [&](QFormLayout* formular, const QString& popis, auto vytvorit, int id) {
        auto* label = new QLabel(popis, this);
        // The control comes from a callback because a finished widget passed as an argument would
        // already exist before the label.
        QWidget* pole = vytvorit();
        SetDlgCtrlID(pole, id);
        label->setBuddy(pole);
        formular->addRow(label, pole);
    };
    const auto edit = [&](QFormLayout* formular, const QString& popis, int id, int delka) {
        radek(
            formular, popis,
            [&] {
                auto* pole = new QLineEdit(this);
                // A length of 0, as given for kIdValuta, leaves QLineEdit's own limit in place.
                if (delka > 0)
                    pole->setMaxLength(delka);
                return pole;
            },
            id);
    };
    const auto combo = [&](QFormLayout* formular, const QString& popis, int id) {
        radek(
            formular, popis, [&] { return new QComboBox(this); }, id);
    };
    edit(levy, QStringLiteral("Název útvaru:"), kIdNazev, 50);
    edit(levy, QStringLiteral("Účetní kód:"), kIdUcetniKod, 20);
    {
        // This row is put together by hand because its field part holds two widgets, the edit and
        // the picker button, while radek adds a single one.
        auto* label = new QLabel(QStringLiteral("NUTS:"), this);
        auto* pole = new QLineEdit(this);
        pole->setMaxLength(20);
        SetDlgCtrlID(pole, kIdNuts);
        label->setBuddy(pole);
        auto* vyber = new QPushButton(QStringLiteral("..."), this);
        // Push buttons in a QDialog are auto-default, so without this Enter could open the picker
        // instead of confirming the form.
        vyber->setAutoDefault(false);
        SetDlgCtrlID(vyber, kIdNutsVyber);
        connect(vyber, &QPushButton::clicked, this, [this] { OnNutsVyber(); });
        auto* nuts = new QHBoxLayout;
        nuts->addWidget(pole);
        nuts->addWidget(vyber);
        levy->addRow(label, nuts);
    }
    radek(
        levy, QStringLiteral("LAU1:"), [&] { return new QLabel(this); }, kIdLau1);
    combo(levy, QStringLiteral("Druh zařízení:"), kIdDruhZar);
    combo(levy, QStringLiteral("Uživatel:"), kIdUzivatel);
    combo(levy, QStringLiteral("Personální:"), kIdPersonal);
    combo(levy, QStringLiteral("Prohlížení:"), kIdProhlizet);
    combo(levy, QStringLiteral("Omez. přístup:"), kIdOmezProh);
    combo(levy, QStringLiteral("Referent ZP:"), kIdReferZp);
    edit(levy, QStringLiteral("Popis:"), kIdPopis, 255);
    combo(pravy, QStringLiteral("Vyúčtovávat:"), kIdVyuctGr);
    combo(pravy, QStringLiteral("Země:"), kIdZeme);
    edit(pravy, QStringLiteral("Valuta:"), kIdValuta, 0);
    {
        auto* zalozit = new QCheckBox(QStringLiteral("Založit středisko"), this);
        SetDlgCtrlID(zalozit, kIdZalozitStred);
        pravy->addRow(zalozit);
    }
    edit(pravy, QStringLiteral("Platí od:"), kIdPlatiOd, 10);
    edit(pravy, QStringLiteral("Platí do:"), kIdPlatiDo, 10);
    combo(pravy, QStringLiteral("Zdroj:"), kIdZdroj);
    combo(pravy, QStringLiteral("Středisko:"), kIdStred);
    combo(pravy, QStringLiteral("Činnost:"), kIdCinnost);
    combo(pravy, QStringLiteral("Zakázka:"), kIdZakazka);
    sloupec->addLayout(radky);
    sloupec->addLayout(RadekOkStorno(this));
}

CUiKUtvarDlg::CUiKUtvarDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiKUtvarDlg(kontext, parent, true)
{
}

CUiKUtvarDlg::CUiKUtvarDlg(qint32 id, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKUtvarDlg(kontext, parent, true)
{
    // The delegated constructor has finished by now, so the controls and m_mapa exist before the
    // record is loaded.
    m_mapa.GetData().LoadUtvar(id);
    SetNavigace(true);
}

// The rules are given addresses of fields in the controller that m_mapa holds, so that controller
// has to stay in place while they are in use. The last argument repeats the limit set on the edits
// in the constructor, for example 50 for the name and 255 for kIdPopis; change both together.
void CUiKUtvarDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKUtvarWiz& data = m_mapa.GetData();
    m_mapa.AddRule(kIdNazev, 1, &data.m_nazev, nullptr, true, 0, 0, 50);
    m_mapa.AddRule(kIdUcetniKod, 1, &data.m_ucetniKod, nullptr, false, 0, 0, 20);
    m_mapa.AddRule(kIdNuts, 1, &data.m_nuts, &CBoKUtvarWiz::OnNuts, false, 0, 0, 20);
    m_mapa.AddRule(kIdLau1, 86, &data.m_lau1, nullptr, false, 0, 0, 20);
    m_mapa.AddRule(kIdDruhZar, 54, &data.m_druhZar);
    m_mapa.AddRule(kIdUzivatel, 53, &data.m_uzivatel, nullptr, true);
    m_mapa.AddRule(kIdPersonal, 53, &data.m_personal);
    m_mapa.AddRule(kIdProhlizet, 53, &data.m_prohlizet);
    m_mapa.AddRule(kIdOmezProh, 53, &data.m_omezProh);
    m_mapa.AddRule(kIdReferZp, 53, &data.m_referZp);
    m_mapa.AddRule(kIdPopis, 1, &data.m_poznamka, nullptr, false, 0, 0, 255);
    m_mapa.AddRule(kIdVyuctGr, 55, &data.m_vyuctGr, nullptr, true);
    m_mapa.AddRule(kIdZeme, 54, &data.m_zeme, &CBoKUtvarWiz::OnZeme, true);
    m_mapa.AddRule(kIdValuta, 1, &data.m_valuta, nullptr, false, 1);
    m_mapa.AddRule(kIdZalozitStred, 80, &data.m_zalozitStred, nullptr, true, 3);
    m_mapa.AddRule(kIdPlatiOd, 11, &data.m_platnostOd, &CBoKUtvarWiz::OnPlatnost, false, 0, 0, 10);
    m_mapa.AddRule(kIdPlatiDo, 11, &data.m_platnostDo, &CBoKUtvarWiz::OnPlatnost, false, 0, 0, 10);
    m_mapa.AddRule(kIdZdroj, 53, &data.m_zdroj);
    m_mapa.AddRule(kIdStred, 53, &data.m_stred);
    m_mapa.AddRule(kIdCinnost, 53, &data.m_cinnost);
    m_mapa.AddRule(kIdZakazka, 53, &data.m_zakazka);
    // Controller messages are tied to controls here. The two user messages share kIdUzivatel, and
    // the date message goes to the end date although both dates name OnPlatnost.
    m_mapa.SetMessageControl(CBoKUtvarWiz::kChybaNazev, kIdNazev);
    m_mapa.SetMessageControl(CBoKUtvarWiz::kChybaZeme, kIdZeme);
    m_mapa.SetMessageControl(CBoKUtvarWiz::kChybaDatumy, kIdPlatiDo);
    m_mapa.SetMessageControl(CBoKUtvarWiz::kChybaUzivatel, kIdUzivatel);
    m_mapa.SetMessageControl(CBoKUtvarWiz::kVarovaniBezUzivatele, kIdUzivatel);
}

void CUiKUtvarDlg::UpdateControls()
{
    // Set in both directions on each call, so the group can become editable again once the
    // controller allows it.
    m_mapa.SetDisabled(kIdVyuctGr, !m_mapa.GetData().IsVyuctGrZmenitelna());
}

void CUiKUtvarDlg::OnNutsVyber()
{
    // The picker works on the controller's fields, not on the widgets. A false result leaves the
    // form unmarked and the controls as they were; otherwise the controls must be reloaded to show
    // the new values.
    CBoKUtvarWiz& data = m_mapa.GetData();
    if (!VybratNuts(Kontext(), this, data.m_nuts, data.m_lau1))
        return;
    data.SetModified(true);
    LoadControls();
}

/*
 * Lays out the accounting category form and ties it to a controller holding either a new category
 * of a given kind or a stored one. The public constructors first run the private one, which makes
 * the widgets, and then fill the controller. RegisterControls binds fields to its members,
 * UpdateControls adapts two of them to the kind, and OnInitDialog writes the kind's name. The NUTS
 * picker works past the fields and so reloads them itself.
 */
#include "forms/CUiKStrcinzakDlg.h"

#include "forms/KlasifikaceVyber.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

CUiKStrcinzakDlg::CUiKStrcinzakDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext), m_mapa(GetOkno(), nullptr, 0, {})
{
    setWindowTitle(QStringLiteral("Účetní kategorie"));
    auto* sloupec = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    // Each label is made before its control, so that it shows and hides with it.
    const auto radek = [&](const QString& popis, QWidget* pole, int id) {
        PridatRadek(this, formular, popis, pole, id);
    };
    // The length given here is repeated in the field's rule in RegisterControls, such as 50 for
    // the name and 255 for the description, so a change has to be made in both places.
    const auto edit = [&](const QString& popis, int id, int delka) {
        auto* label = new QLabel(popis, this);
        auto* pole = new QLineEdit(this);
        pole->setMaxLength(delka);
        SetDlgCtrlID(pole, id);
        label->setBuddy(pole);
        formular->addRow(label, pole);
    };
    const auto combo = [&](const QString& popis, int id) {
        auto* label = new QLabel(popis, this);
        auto* pole = new QComboBox(this);
        SetDlgCtrlID(pole, id);
        label->setBuddy(pole);
        formular->addRow(label, pole);
        return pole;
    };
    // The kind is for display: RegisterControls gives it no rule, and OnInitDialog puts in its one
    // item.
    combo(QStringLiteral("Druh:"), kIdDruh)->setEnabled(false);
    edit(QStringLiteral("Název:"), kIdNazev, 50);
    edit(QStringLiteral("Účetní kód:"), kIdUcetniKod, 20);
    combo(QStringLiteral("Druh zařízení:"), kIdDruhZar);
    {
        auto* label = new QLabel(QStringLiteral("NUTS:"), this);
        auto* pole = new QLineEdit(this);
        pole->setMaxLength(20);
        SetDlgCtrlID(pole, kIdNuts);
        label->setBuddy(pole);
        auto* vyber = new QPushButton(QStringLiteral("..."), this);
        // Push buttons in a Qt dialog are auto-default unless told otherwise, and Enter in a text
        // field could then open the picker.
        vyber->setAutoDefault(false);
        SetDlgCtrlID(vyber, kIdNutsVyber);
        connect(vyber, &QPushButton::clicked, this, [this] { OnNutsVyber(); });
        auto* nuts = new QHBoxLayout;
        nuts->addWidget(pole);
        nuts->addWidget(vyber);
        formular->addRow(label, nuts);
    }
    radek(QStringLiteral("LAU1:"), new QLabel(this), kIdLau1);
    edit(QStringLiteral("Popis:"), kIdPopis, 255);
    combo(QStringLiteral("Divize:"), kIdDivize);
    edit(QStringLiteral("Platí od:"), kIdPlatiOd, 10);
    edit(QStringLiteral("Platí do:"), kIdPlatiDo, 10);
    combo(QStringLiteral("Účet MD:"), kIdUcetMd);
    combo(QStringLiteral("Účet DAL:"), kIdUcetDal);
    sloupec->addLayout(formular);

    sloupec->addLayout(RadekOkStorno(this));
}

CUiKStrcinzakDlg::CUiKStrcinzakDlg(quint8 druh, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKStrcinzakDlg(kontext, parent)
{
    m_mapa.GetData().NovyDruh(druh);
}

CUiKStrcinzakDlg::CUiKStrcinzakDlg(qint32 id, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKStrcinzakDlg(kontext, parent)
{
    m_mapa.GetData().LoadStredCinnZak(id);
    // The constructor for a new category leaves this off, as an unsaved one has no place in the
    // list yet.
    SetNavigace(true);
}

void CUiKStrcinzakDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKStrcinzakWiz& data = m_mapa.GetData();
    m_mapa.AddRule(kIdNazev, 1, &data.m_nazev, nullptr, true, 0, 0, 50);
    m_mapa.AddRule(kIdUcetniKod, 1, &data.m_ucetniKod, nullptr, false, 0, 0, 20);
    m_mapa.AddRule(kIdDruhZar, 54, &data.m_druhZar);
    m_mapa.AddRule(kIdNuts, 1, &data.m_nuts, &CBoKStrcinzakWiz::OnNuts, false, 0, 0, 20);
    m_mapa.AddRule(kIdLau1, 86, &data.m_lau1, nullptr, false, 0, 0, 20);
    m_mapa.AddRule(kIdPopis, 1, &data.m_poznamka, nullptr, false, 0, 0, 255);
    m_mapa.AddRule(kIdDivize, 53, &data.m_divize, nullptr, true);
    // Both ends of the validity share one handler, while the message kChybaDatumy is tied to the
    // end date alone.
    m_mapa.AddRule(kIdPlatiOd, 11, &data.m_platnostOd, &CBoKStrcinzakWiz::OnPlatnost, false, 0, 0,
                   10);
    m_mapa.AddRule(kIdPlatiDo, 11, &data.m_platnostDo, &CBoKStrcinzakWiz::OnPlatnost, false, 0, 0,
                   10);
    m_mapa.AddRule(kIdUcetMd, 53, &data.m_ucetMd);
    m_mapa.AddRule(kIdUcetDal, 53, &data.m_ucetDal);
    m_mapa.SetMessageControl(CBoKStrcinzakWiz::kChybaNazev, kIdNazev);
    m_mapa.SetMessageControl(CBoKStrcinzakWiz::kChybaDivize, kIdDivize);
    m_mapa.SetMessageControl(CBoKStrcinzakWiz::kChybaDatumy, kIdPlatiDo);
}

void CUiKStrcinzakDlg::UpdateControls()
{
    // For a kind other than kDruhStred the division is locked but the facility kind only disabled.
    // Both calls pass the condition itself, so they lift the state as well as set it.
    const bool stredisko = m_mapa.GetData().m_druh == CBoKStrcinzakWiz::kDruhStred;
    m_mapa.SetLocked(kIdDivize, !stredisko);
    m_mapa.SetDisabled(kIdDruhZar, !stredisko);
}

bool CUiKStrcinzakDlg::OnInitDialog()
{
    // The base runs first; whatever it left in the list is then cleared, so that the name is the
    // only item. The cast gives null for a missing or different control, and the step is skipped.
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    if (auto* druh = qobject_cast<QComboBox*>(GetDlgItem(this, kIdDruh))) {
        druh->clear();
        druh->addItem(m_mapa.GetData().m_druhNazev);
        druh->setCurrentIndex(0);
    }
    return vysledek;
}

void CUiKStrcinzakDlg::OnNutsVyber()
{
    CBoKStrcinzakWiz& data = m_mapa.GetData();
    // On a false result nothing is marked or reloaded. Otherwise the code was picked rather than
    // typed, so the change is flagged by hand and LoadControls brings the NUTS and LAU1 values to
    // the screen.
    if (!VybratNuts(Kontext(), this, data.m_nuts, data.m_lau1))
        return;
    data.SetModified(true);
    LoadControls();
}

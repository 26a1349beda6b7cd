/*
 * Lays out and binds the form for one item of a record layout, with one group of fields for export
 * and one for the printed report. Both public constructors delegate to the private one, which
 * creates the controls, and then fill the controller either with a new item or from an existing
 * one. RegisterControls ties each control id to a controller field, and UpdateControls derives
 * from those fields which controls are disabled, locked or required. The dependencies between
 * fields are therefore kept in UpdateControls, not in the layout.
 */
#include "forms/CUiKVetnapolozkaDlg.h"

#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QString>
#include <QVBoxLayout>

namespace {

using VetW = CBoKVetnapolozkaWiz;

// The unsigned number input of the order number and the column width.
constexpr int kCisloBezZnamenka = 1;

} // namespace

// The controller is still unfilled when this constructor ends, so each public constructor has to
// call one of its Init methods.
CUiKVetnapolozkaDlg::CUiKVetnapolozkaDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext), m_mapa(GetOkno(), nullptr, 0, {})
{
    setWindowTitle(QStringLiteral("Větná položka"));
    auto* sloupec = new QVBoxLayout(this);

    auto* hlava = new QGridLayout;
    // The group is fixed by the caller and only shown; its rule in RegisterControls carries the
    // disabled state as well.
    PridatPole(this, hlava, 0, 0, QStringLiteral("Skupina:"), new QComboBox, VetW::kIdSkupina)
        ->setEnabled(false);
    PridatEdit(this, hlava, 1, 0, QStringLiteral("Pořadí položky ve větě:"), VetW::kIdPoradi, 3);
    sloupec->addLayout(hlava);

    auto* export_ = new QGroupBox(QStringLiteral("Export"), this);
    auto* mrizka = new QGridLayout(export_);
    // The row counter is shared with the lambda by reference, so labelled fields and check boxes
    // take consecutive rows: the length gets row 0, the fixed-length box row 1, the label row 2. A
    // new control must advance it too, or two would share a row.
    int radek = 0;
    const auto check = [&](const QString& text, int id) {
        auto* box = new QCheckBox(text, export_);
        SetDlgCtrlID(box, id);
        mrizka->addWidget(box, radek++, 1);
    };
    PridatEdit(export_, mrizka, radek++, 0, QStringLiteral("Délka položky:"), VetW::kIdDelka, 5);
    check(QStringLiteral("pevná délka položky"), VetW::kIdPevnaDelka);
    PridatPole(export_, mrizka, radek++, 0, QStringLiteral("Návěští:"), new QComboBox,
               VetW::kIdNavesti);
    PridatEdit(export_, mrizka, radek++, 0, QStringLiteral("Konstanta:"), VetW::kIdKonstanta, 0);
    PridatPole(export_, mrizka, radek++, 0, QStringLiteral("Formát:"), new QComboBox,
               VetW::kIdFormat);
    PridatPole(export_, mrizka, radek++, 0, QStringLiteral("Zarovnávání:"), new QComboBox,
               VetW::kIdZarovnaniExportu);
    PridatEdit(export_, mrizka, radek++, 0, QStringLiteral("Položka začíná textem:"),
               VetW::kIdPrefix, 0);
    check(QStringLiteral("Položka je ukončena CRLF (nepočítá se do délky položky)"), VetW::kIdCrLf);
    check(QStringLiteral("Položka je uzavřena do uvozovek (nepočítá se do délky položky)"),
          VetW::kIdUvozovky);
    check(QStringLiteral("Neukončovat položku oddělovačem"), VetW::kIdBezOddelovace);
    sloupec->addWidget(export_);

    auto* sestava = new QGroupBox(QStringLiteral("Sestava"), this);
    auto* sloupce = new QGridLayout(sestava);
    PridatEdit(sestava, sloupce, 0, 0, QStringLiteral("Nadpis sloupce:"), VetW::kIdNadpis, 0);
    PridatEdit(sestava, sloupce, 1, 0, QStringLiteral("Šířka [mm]:"), VetW::kIdSirkaSloupce, 5);
    PridatPole(sestava, sloupce, 2, 0, QStringLiteral("Zarovnání ve sloupci:"), new QComboBox,
               VetW::kIdZarovnaniSloupce);
    sloupec->addWidget(sestava);

    sloupec->addLayout(RadekOkStorno(this));
}

CUiKVetnapolozkaDlg::CUiKVetnapolozkaDlg(quint8 skupina, qint32 dalsi, qint32 medium,
                                         qint32 druhMedia, const CBoFormKontext& kontext,
                                         QWidget* parent)
    : CUiKVetnapolozkaDlg(kontext, parent)
{
    // The group, the proposed number and the medium go straight to the controller; the medium's
    // kind later decides in UpdateControls whether the separator box is locked.
    m_mapa.GetData().InitNew(skupina, dalsi, medium, druhMedia);
}

CUiKVetnapolozkaDlg::CUiKVetnapolozkaDlg(CAoVetnaPolozka& polozka, qint32 dalsi,
                                         const CBoFormKontext& kontext, QWidget* parent)
    : CUiKVetnapolozkaDlg(kontext, parent)
{
    // The item belongs to the caller and is changed in place on commit, so it must stay valid
    // until then.
    m_mapa.GetData().InitFromPolozka(polozka, dalsi);
}

void CUiKVetnapolozkaDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    VetW& d = m_mapa.GetData();
    m_mapa.AddRule(VetW::kIdSkupina, 54, &d.m_skupina, nullptr, false, kStavDisabled);
    m_mapa.AddRule(VetW::kIdPoradi, 8, &d.m_poradi, nullptr, true, 0, kCisloBezZnamenka);
    // 16 bits, so that a length that does not fit is refused rather than cut.
    m_mapa.AddRule(VetW::kIdDelka, 7, &d.m_delka, nullptr, true);
    // Fixed length, label and constant are the three rules with a controller handler, as a change
    // in them can affect other values of the item.
    m_mapa.AddRule(VetW::kIdPevnaDelka, 80, &d.m_pevnaDelka, &VetW::OnPevnaDelkaChanged);
    m_mapa.AddRule(VetW::kIdNavesti, 53, &d.m_navestiKod, &VetW::OnNavestiChanged, true);
    m_mapa.AddRule(VetW::kIdKonstanta, 1, &d.m_konstanta, &VetW::OnKonstantaChanged, true);
    m_mapa.AddRule(VetW::kIdFormat, 53, &d.m_format, nullptr, true);
    m_mapa.AddRule(VetW::kIdZarovnaniExportu, 53, &d.m_zarovnaniExportu);
    m_mapa.AddRule(VetW::kIdPrefix, 1, &d.m_prefix);
    m_mapa.AddRule(VetW::kIdCrLf, 80, &d.m_crLf);
    m_mapa.AddRule(VetW::kIdUvozovky, 80, &d.m_uvozovky);
    m_mapa.AddRule(VetW::kIdBezOddelovace, 80, &d.m_bezOddelovace);
    m_mapa.AddRule(VetW::kIdNadpis, 1, &d.m_nadpis);
    m_mapa.AddRule(VetW::kIdSirkaSloupce, 7, &d.m_sirkaSloupce, nullptr, false, 0,
                   kCisloBezZnamenka);
    m_mapa.AddRule(VetW::kIdZarovnaniSloupce, 54, &d.m_zarovnaniSloupce);
    m_mapa.SetMessageControl(VetW::kChybaNavesti, VetW::kIdNavesti);
    m_mapa.SetMessageControl(VetW::kChybaKonstanta, VetW::kIdKonstanta);
    m_mapa.SetMessageControl(VetW::kChybaDelkaKonstanty, VetW::kIdKonstanta);
    // All three messages about the order number lead to the same field, whichever check raised
    // them.
    m_mapa.SetMessageControl(VetW::kChybaPoradi, VetW::kIdPoradi);
    m_mapa.SetMessageControl(VetW::kChybaPoradiNova, VetW::kIdPoradi);
    m_mapa.SetMessageControl(VetW::kChybaPoradiUpravena, VetW::kIdPoradi);
}

// Every state is set from the current data in both directions, so a control disabled by one choice
// comes back when the choice is undone.
void CUiKVetnapolozkaDlg::UpdateControls()
{
    const VetW& d = m_mapa.GetData();
    // With label code 0 there is no value to format.
    m_mapa.SetDisabled(VetW::kIdFormat, d.m_navestiKod == 0);
    // Alignment only matters when the item is padded to a fixed length; the same goes for the
    // report column below, whose width 0 leaves nothing to align in.
    m_mapa.SetDisabled(VetW::kIdZarovnaniExportu, d.m_pevnaDelka == 0);
    m_mapa.SetDisabled(VetW::kIdZarovnaniSloupce, d.m_sirkaSloupce == 0);
    // This overrides the required mark given at registration: the length may stay empty unless the
    // fixed-length box is ticked.
    m_mapa.SetRequired(VetW::kIdDelka, d.m_pevnaDelka != 0);
    m_mapa.SetLocked(VetW::kIdBezOddelovace, d.m_druhMedia == CAoVetnaPolozka::kSberneMedium);
    // The constant and the leading text exclude each other. A constant item enables only the
    // constant, an empty item neither of them, and an item with another label only the leading
    // text.
    const bool prazdna = d.m_navestiKod == VetW::kNavestiPrazdna;
    const bool konstanta = d.m_navestiKod == VetW::kNavestiKonstanta;
    m_mapa.SetDisabled(VetW::kIdKonstanta, prazdna || !konstanta);
    m_mapa.SetDisabled(VetW::kIdPrefix, prazdna || konstanta);
}

/*
 * Shows one account in a form and binds its inputs to the fields of the controller's record. The
 * private constructor builds the controls; the two public ones delegate to it and then fill the
 * record, for a new account of one side or from a stored one. RegisterControls ties control ids to
 * fields and change handlers, and UpdateControls derives from the record which inputs are enabled.
 * All three steps walk the same id arrays for the extension rows, so a new row has to be added to
 * each of them.
 */
#include "forms/CUiKUcetmadatdalDlg.h"

#include "forms/KontrolaTlacitka.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QVBoxLayout>

namespace {

// Returns the same pointer with its own type, so that a control can be created, numbered and put
// into a layout in one expression. The id is what the rules and UpdateControls refer to later.
template <class T> T* ucetPrvek(int id, T* prvek)
{
    SetDlgCtrlID(prvek, id);
    return prvek;
}

QCheckBox* ucetVolba(QWidget* okno, int id, const QString& text)
{
    return ucetPrvek(id, new QCheckBox(text, okno));
}

QLineEdit* ucetPole(QWidget* okno, int id)
{
    return ucetPrvek(id, new QLineEdit(okno));
}

QComboBox* ucetSeznam(QWidget* okno, int id)
{
    return ucetPrvek(id, new QComboBox(okno));
}

} // namespace

// The public constructors fill the record only after this body has run, so nothing here may depend
// on the account's values.
CUiKUcetmadatdalDlg::CUiKUcetmadatdalDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext), m_mapa(GetOkno(), nullptr, 0, {})
{
    setWindowTitle(QStringLiteral("Účetní osnova - detail účtu"));
    auto* sloupec = new QVBoxLayout(this);

    // The account itself.
    auto* ucet = new QGridLayout;
    int r = 0;
    // Label and input share row r, and the increment in the last call moves on to the next one.
    // The ten calls below use rows 0 to 9.
    const auto radek = [&](const QString& text, QWidget* prvek) {
        auto* popis = new QLabel(text, this);
        popis->setBuddy(prvek);
        ucet->addWidget(popis, r, 0);
        ucet->addWidget(prvek, r++, 1);
    };
    radek(QStringLiteral("Druh:"), ucetSeznam(this, kIdDruh));
    radek(QStringLiteral("Skupina účtů:"), ucetPole(this, kIdSkupina));
    radek(QStringLiteral("Syntetická část účtu:"), ucetPole(this, kIdSynteticka));
    radek(QStringLiteral("Analytická část:"), ucetPole(this, kIdAnalyticka));
    radek(QStringLiteral("Název účtu:"), ucetPole(this, kIdNazev));
    radek(QStringLiteral("[KAP] Kapitola:"), ucetPole(this, kIdKapitola));
    radek(QStringLiteral("[ODPA] Paragraf:"), ucetPole(this, kIdParagraf));
    radek(QStringLiteral("[POL] Položka:"), ucetPole(this, kIdPolozka));
    radek(QStringLiteral("[PPO] Podpol.:"), ucetPole(this, kIdPodpolozka));
    radek(QStringLiteral("Výdajový účet:"), ucetSeznam(this, kIdVydajovy));
    sloupec->addLayout(ucet);

    auto* vystupy = new QGroupBox(QStringLiteral("Výstupy do účetnictví"), this);
    auto* volby = new QGridLayout(vystupy);
    const std::pair<int, const char*> kVolby[] = {
        {kIdNakladovy, "Nákladový účet"},
        {kIdRozpocet, "Rozpočet"},
        {kIdPolozkovy, "Položkový účet:"},
        {kIdJmeno, "Jméno"},
        {kIdOsobniCislo, "Osob.číslo"},
        {kIdStredisko, "Středisko"},
        {kIdCinnost, "Činnost"},
        {kIdZakazka, "Zakázka"},
        {kIdZdroj, "Zdroj"},
        {kIdDivize, "Divize"},
        {kIdKlasifikace, "Kapitola, Paragraf, Položka, Podpoložka"},
        {kIdZaznam, "Zázn.pol., Účel.zdroj"},
        {kIdKompetent, "Kompetent"},
    };
    int i = 0;
    // Three options stand in a row: i / 3 is the row and i % 3 the column. Index 4, the personal
    // number, lands in row 1, column 1, and index 12, the last, stands alone in row 4. Reordering
    // the table moves the boxes but not their bindings, which go by id.
    for (const auto& [id, text] : kVolby) {
        volby->addWidget(ucetVolba(vystupy, id, QString::fromUtf8(text)), i / 3, i % 3);
        ++i;
    }
    sloupec->addWidget(vystupy);

    auto* rozsireni = new QGroupBox(QStringLiteral("Rozšíření označení účtu"), this);
    auto* mrizka = new QGridLayout(rozsireni);
    // Each heading spans the item list and the free text under it: columns 2 and 3 for the
    // synthetic part, 4 and 5 for the analytic part. Columns 0 and 1 are left for the mode
    // buttons, the row labels and the "Neúčtovat" boxes.
    mrizka->addWidget(new QLabel(QStringLiteral("[ S y n t e t i c k á   č á s t ]"), rozsireni), 0,
                      2, 1, 2);
    mrizka->addWidget(new QLabel(QStringLiteral("[ A n a l y t i c k á   č á s t ]"), rozsireni), 0,
                      4, 1, 2);
    const char* kRezimy[4] = {"Nepoužívat", "Rozšířit o údaj SSZ", "Rozšířit o údaj ZP",
                              "Rozšířit o údaje ve srážce"};
    // Row 0 is taken by the headings.
    int radekRozsireni = 1;
    // Fills one row for both parts and steps to the next. For strana 0 the list goes to column 2
    // and the text to column 3, for strana 1 to columns 4 and 5, so both id arrays must name the
    // synthetic control first. A null nalevo leaves column 1 empty.
    const auto polozky = [&](QWidget* nalevo, const int* seznamy, const int* texty) {
        if (nalevo)
            mrizka->addWidget(nalevo, radekRozsireni, 1);
        for (int strana = 0; strana < 2; ++strana) {
            mrizka->addWidget(ucetSeznam(rozsireni, seznamy[strana]), radekRozsireni,
                              2 + 2 * strana);
            mrizka->addWidget(ucetPole(rozsireni, texty[strana]), radekRozsireni, 3 + 2 * strana);
        }
        ++radekRozsireni;
    };
    // Who advances the row differs by mode. Mode 0 has no inputs and steps here; modes 1 and 2
    // leave it to polozky, since their inputs stand beside the button. Mode 3 does not step: its
    // button is in row 4 and the cash row starts on the same line, with its label aligned right.
    for (int rezim = 0; rezim < 4; ++rezim) {
        // The buttons share the group box as parent, which makes Qt treat them as one exclusive
        // set.
        auto* volba = ucetPrvek(kIdRozsireni[rezim],
                                new QRadioButton(QString::fromUtf8(kRezimy[rezim]), rozsireni));
        mrizka->addWidget(volba, radekRozsireni, 0);
        if (rezim == 0)
            ++radekRozsireni;
        else if (rezim == 1)
            polozky(nullptr, kIdSskPolozky, kIdSskTexty);
        else if (rezim == 2)
            polozky(nullptr, kIdZpPolozky, kIdZpTexty);
    }
    const char* kCesty[3] = {"Hotově:", "Na adresu:", "Na bankovní účet:"};
    for (int cesta = 0; cesta < 3; ++cesta) {
        mrizka->addWidget(new QLabel(QString::fromUtf8(kCesty[cesta]), rozsireni), radekRozsireni,
                          0, Qt::AlignRight);
        polozky(ucetVolba(rozsireni, kIdNeuctovat[cesta], QStringLiteral("Neúčtovat")),
                kIdSrazkaPolozky[cesta], kIdSrazkaTexty[cesta]);
    }
    sloupec->addWidget(rozsireni);
    sloupec->addLayout(RadekOkStorno(this));
}

CUiKUcetmadatdalDlg::CUiKUcetmadatdalDlg(quint8 druh, const CBoFormKontext& kontext,
                                         QWidget* parent)
    : CUiKUcetmadatdalDlg(kontext, parent)
{
    m_mapa.GetData().InitNew(druh);
}

CUiKUcetmadatdalDlg::CUiKUcetmadatdalDlg(quint8 druh, qint32 id, const CAoUcet* ucet,
                                         const CBoFormKontext& kontext, QWidget* parent)
    : CUiKUcetmadatdalDlg(kontext, parent)
{
    m_mapa.GetData().InitFromUcet(druh, id, ucet);
}

void CUiKUcetmadatdalDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    using W = CBoKUcetmadatdalWiz;
    // The rules below take pointers into this record, not copies of its values.
    W& d = m_mapa.GetData();
    m_mapa.AddRule(kIdNakladovy, 80, &d.m_nakladovy);
    m_mapa.AddRule(kIdRozpocet, 80, &d.m_rozpocet);
    m_mapa.AddRule(kIdPolozkovy, 80, &d.m_polozkovy, &W::OnPolozkovyChanged);
    // All four buttons are bound to the one field m_rozsireni, and the other three name the first
    // button's id as their last argument. UpdateControls compares the field with 1, 2 and 3, the
    // positions of the buttons in kIdRozsireni.
    m_mapa.AddRule(kIdRozsireni[0], 81, &d.m_rozsireni, &W::OnRozsireniChanged, false, 0, 0);
    for (int i = 1; i < 4; ++i)
        m_mapa.AddRule(kIdRozsireni[i], 81, &d.m_rozsireni, &W::OnRozsireniChanged, false, 0,
                       kIdRozsireni[0]);
    m_mapa.AddRule(kIdDivize, 80, &d.m_divize);
    m_mapa.AddRule(kIdZdroj, 80, &d.m_zdroj);
    m_mapa.AddRule(kIdStredisko, 80, &d.m_stredisko);
    m_mapa.AddRule(kIdCinnost, 80, &d.m_cinnost);
    m_mapa.AddRule(kIdZakazka, 80, &d.m_zakazka);
    m_mapa.AddRule(kIdJmeno, 80, &d.m_jmeno);
    m_mapa.AddRule(kIdOsobniCislo, 80, &d.m_osobniCislo);
    m_mapa.AddRule(kIdKlasifikace, 80, &d.m_klasifikace);
    m_mapa.AddRule(kIdZaznam, 80, &d.m_zaznam);
    m_mapa.AddRule(kIdKompetent, 80, &d.m_kompetent);
    // The side comes from the constructor's druh. It is registered disabled and UpdateControls
    // does not enable it, so here it is shown but not edited.
    m_mapa.AddRule(kIdDruh, 55, &d.m_druh, &W::OnPolozkaChanged, false, kStavDisabled);
    const auto dvojice = [&](const int* ids, W::Radek& r) {
        m_mapa.AddRule(ids[0], 55, &r.synteticka.polozka, &W::OnPolozkaChanged);
        m_mapa.AddRule(ids[1], 55, &r.analyticka.polozka, &W::OnPolozkaChanged);
    };
    dvojice(kIdSskPolozky, d.m_ssz);
    dvojice(kIdZpPolozky, d.m_zp);
    for (int i = 0; i < 3; ++i)
        m_mapa.AddRule(kIdNeuctovat[i], 80, &d.m_neuctovat[i], &W::OnPolozkaChanged);
    for (int i = 0; i < 3; ++i)
        dvojice(kIdSrazkaPolozky[i], d.m_srazka[i]);
    m_mapa.AddRule(kIdSkupina, 1, &d.m_skupina, nullptr, false, 0, 0, 3);
    m_mapa.AddRule(kIdSynteticka, 1, &d.m_synteticka, nullptr, true, 0, 0, 6);
    m_mapa.AddRule(kIdAnalyticka, 1, &d.m_analyticka, nullptr, true, 0, 0, 15);
    m_mapa.AddRule(kIdKapitola, 1, &d.m_kapitola, nullptr, false, 0, 0, 3);
    m_mapa.AddRule(kIdParagraf, 1, &d.m_paragraf, nullptr, false, 0, 0, 4);
    m_mapa.AddRule(kIdPolozka, 1, &d.m_polozka, nullptr, false, 0, 0, 4);
    m_mapa.AddRule(kIdPodpolozka, 1, &d.m_podpolozka, nullptr, false, 0, 0, 3);
    m_mapa.AddRule(kIdNazev, 1, &d.m_nazev, nullptr, true, 0, 0, 255);
    m_mapa.AddRule(kIdVydajovy, 53, &d.m_vydajovy);
    // The free texts start disabled; UpdateControls opens one when its row is on and the list
    // beside it stands on the text item.
    const auto texty = [&](const int* ids, W::Radek& r) {
        m_mapa.AddRule(ids[0], 1, &r.synteticka.text, nullptr, false, kStavDisabled, 0, 6);
        m_mapa.AddRule(ids[1], 1, &r.analyticka.text, nullptr, false, kStavDisabled, 0, 15);
    };
    texty(kIdSskTexty, d.m_ssz);
    texty(kIdZpTexty, d.m_zp);
    for (int i = 0; i < 3; ++i)
        texty(kIdSrazkaTexty[i], d.m_srazka[i]);
    m_mapa.SetMessageControl(W::kChybaNazev, kIdNazev);
    m_mapa.SetMessageControl(W::kChybaSynteticka, kIdSynteticka);
    m_mapa.SetMessageControl(W::kChybaAnalyticka, kIdAnalyticka);
}

void CUiKUcetmadatdalDlg::UpdateControls()
{
    using W = CBoKUcetmadatdalWiz;
    const W& d = m_mapa.GetData();
    for (int id : {kIdZdroj, kIdStredisko, kIdCinnost, kIdZakazka})
        m_mapa.SetDisabled(id, false);
    m_mapa.SetDisabled(kIdJmeno, !d.m_polozkovy);
    m_mapa.SetDisabled(kIdOsobniCislo, !d.m_polozkovy);
    // zapnuto rules the row's two lists, while each text also needs its own list on kPolozkaText.
    // In mode 1, with the synthetic list on the text item and the analytic list on another, the
    // row has both lists and only the synthetic text enabled.
    const auto radek = [&](const int* seznamy, const int* texty, const W::Radek& r, bool zapnuto) {
        m_mapa.SetDisabled(seznamy[0], !zapnuto);
        m_mapa.SetDisabled(seznamy[1], !zapnuto);
        m_mapa.SetDisabled(texty[0], !(zapnuto && r.synteticka.polozka == W::kPolozkaText));
        m_mapa.SetDisabled(texty[1], !(zapnuto && r.analyticka.polozka == W::kPolozkaText));
    };
    radek(kIdSskPolozky, kIdSskTexty, d.m_ssz, d.m_rozsireni == 1);
    radek(kIdZpPolozky, kIdZpTexty, d.m_zp, d.m_rozsireni == 2);
    // In mode 3 with the second box ticked, the cash and bank rows stay open and the address row
    // closes; in mode 0 the whole extension grid below the mode buttons is disabled.
    for (int i = 0; i < 3; ++i) {
        // The box depends on the mode alone and not on its own value: if ticking it disabled it
        // too, the row could not be opened again.
        m_mapa.SetDisabled(kIdNeuctovat[i], d.m_rozsireni != 3);
        radek(kIdSrazkaPolozky[i], kIdSrazkaTexty[i], d.m_srazka[i],
              d.m_rozsireni == 3 && !d.m_neuctovat[i]);
    }
}

/*
 * Builds the "Základní" page in Qt widgets and ties them by control id to the fields of the
 * CBoKSlozPopis1Wiz held inside m_mapa. Both public constructors delegate to the private one,
 * which lays out the widgets, and then fill the controller for a new or an existing component.
 * OnInitDialog works out the two fonts and m_bPouzita, which RegisterControls and UpdateControls
 * read, so it has to set them before handing over to the base class. RegisterControls declares the
 * bindings and starting states, and UpdateControls derives the later states from the current field
 * values.
 */
#include "forms/CUiKSlozPopis1Ppg.h"

#include "common/Language.h"
#include "forms/ParametryFirmy.h"
#include "forms/SlozPopisOvladace.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The string starts empty, so the caller gets an empty title if LoadStringJazyk writes nothing
// into it.
QString text(int id)
{
    QString vysledek;
    LoadStringJazyk(vysledek, id, 1);
    return vysledek;
}

// Kinds of the treatment that carry a rate of their own on this page.
bool maSazbu(quint8 danTrida)
{
    // UpdateControls locks the rate field for other values: 4 leaves it open, 5 locks it.
    return danTrida == 4 || danTrida == 6;
}

} // namespace

// GetOkno() and Kontext() can be used for m_mapa because the base class is constructed first. The
// same data pointer goes to the map and to m_pData; this class never deletes it.
CUiKSlozPopis1Ppg::CUiKSlozPopis1Ppg(CAoSlozPopisData* data, QList<CUiXKontrolaPpg*>* stranky,
                                     const CBoFormKontext& kontext)
    : CUiXKontrolaPpg(kIdd, stranky, nullptr, kontext),
      m_mapa(GetOkno(), data, 0, ParametryFirmy(Kontext())), m_pData(data)
{
    setWindowTitle(QStringLiteral("Základní"));
    VytvoritOvladace();
}

CUiKSlozPopis1Ppg::CUiKSlozPopis1Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint8 trida,
                                     quint8 podskupina, QList<CUiXKontrolaPpg*>* stranky,
                                     const CBoFormKontext& kontext)
    : CUiKSlozPopis1Ppg(data, stranky, kontext)
{
    // The delegated constructor has finished here, so the widgets and the controller exist before
    // the controller is filled.
    m_mapa.GetData().InitNew(obdobi, trida, podskupina);
}

CUiKSlozPopis1Ppg::CUiKSlozPopis1Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint16 kod,
                                     const CAoPopisSlozka& definice,
                                     QList<CUiXKontrolaPpg*>* stranky,
                                     const CBoFormKontext& kontext)
    : CUiKSlozPopis1Ppg(data, stranky, kontext)
{
    m_mapa.GetData().InitFromPopis(obdobi, kod, definice);
}

// The ids given to the controls here are the ones RegisterControls binds and UpdateControls
// addresses. A control added here needs a rule under the same id before the page can exchange its
// value with the controller.
void CUiKSlozPopis1Ppg::VytvoritOvladace()
{
    using namespace slozpopis;
    using W = CBoKSlozPopis1Wiz;
    auto* sloupec = new QVBoxLayout(this);
    auto* horni = new QGridLayout;
    sloupec->addLayout(horni);
    Radek(horni, 0, 0, this, QStringLiteral("Kód:"),
          [this] { return Pole(this, W::kIdMnemo, W::kMaxMnemo); });
    auto* stalost = new QHBoxLayout;
    stalost->addWidget(Popisek(this, QStringLiteral("Stálost:")));
    stalost->addWidget(Prepinac(this, W::kIdTrvala, QStringLiteral("Trvalá")));
    stalost->addWidget(Prepinac(this, W::kIdMesicni, QStringLiteral("Měsíční")));
    stalost->addStretch();
    horni->addLayout(stalost, 0, 2, 1, 2);
    Radek(
        horni, 1, 0, this, QStringLiteral("Druh:"), [this] { return Seznam(this, W::kIdDruh); }, 3);
    Radek(
        horni, 2, 0, this, QStringLiteral("Způsob zadání:"),
        [this] { return Seznam(this, W::kIdVypocet); }, 3);
    Radek(horni, 3, 0, this, QStringLiteral("Skupina:"),
          [this] { return Seznam(this, W::kIdNovyKod); });
    horni->addWidget(Zaskrtavatko(this, W::kIdVMenu, QStringLiteral("Nabízet v menu")), 3, 2);
    horni->addWidget(
        Zaskrtavatko(this, W::kIdOddelovac, QStringLiteral("Oddělit skupinu složek čarou")), 3, 3);
    // Spare width goes to column 1, so the labels in column 0 stay narrow when the page is
    // widened.
    horni->setColumnStretch(1, 1);

    // The texts of the one language the program keeps, on their own tab.
    auto* zalozky = new QTabWidget(this);
    SetDlgCtrlID(zalozky, kIdZalozky);
    auto* cestina = new QWidget(zalozky);
    auto* texty = new QGridLayout(cestina);
    Radek(
        texty, 0, 0, cestina, QStringLiteral("Název:"),
        [cestina] { return Pole(cestina, W::kIdNazev, W::kMaxNazev); }, 3);
    texty->addWidget(Popisek(cestina, QStringLiteral("Zkratka:")), 1, 0);
    texty->addWidget(Pole(cestina, W::kIdZkratka, W::kMaxZkratka), 1, 1);
    texty->addWidget(Popisek(cestina, QStringLiteral("Klávesa:")), 1, 2);
    auto* klavesa = Pole(cestina, W::kIdKlavesa, W::kMaxKlavesa);
    // Limits the key field to three widths of the letter W in its own font: if W takes 14 pixels,
    // the limit is 42. Together with the left alignment below, this keeps it small in a wide cell.
    klavesa->setMaximumWidth(klavesa->fontMetrics().horizontalAdvance(u'W') * 3);
    texty->addWidget(klavesa, 1, 3, Qt::AlignLeft);
    texty->setColumnStretch(1, 1);
    zalozky->addTab(cestina, text(5168));
    sloupec->addWidget(zalozky);

    // The tax and insurance row under its column header.
    auto* ramec = new QGroupBox(this);
    auto* radek = new QGridLayout(ramec);
    // A header over the row's fields, no list under it: a header view alone, as high as its
    // titles.
    auto* hlavicka = new QHeaderView(Qt::Horizontal, ramec);
    SetDlgCtrlID(hlavicka, kIdSeznam);
    // No rows, only six columns to carry the titles. A header view does not take ownership of its
    // model, so the parent given here is what deletes it.
    auto* titulky = new QStandardItemModel(0, 6, hlavicka);
    titulky->setHorizontalHeaderLabels(
        {text(6199), text(6200), text(6201), text(6202), text(6203), text(6204)});
    // The header has no sections until it has a model, so the widths below can be set only after
    // this call.
    hlavicka->setModel(titulky);
    hlavicka->setSectionResizeMode(QHeaderView::Fixed);
    int sloupecHlavicky = 0;
    // One width for each of the six model columns, 469 pixels together. Fixed mode stops the user
    // from dragging them but still lets resizeSection work; a seventh title would need a seventh
    // width.
    for (const int sirka : {55, 40, 170, 68, 68, 68})
        hlavicka->resizeSection(sloupecHlavicky++, sirka);
    // The header only labels the row beneath it, so it takes neither clicks nor keyboard focus.
    hlavicka->setEnabled(false);
    hlavicka->setFocusPolicy(Qt::NoFocus);
    radek->addWidget(hlavicka, 0, 0, 1, 7);
    radek->addWidget(Text(ramec, W::kIdMesicText), 1, 0);
    radek->addWidget(Text(ramec, W::kIdRokText), 1, 1);
    radek->addWidget(Seznam(ramec, W::kIdDanTrida), 1, 2);
    radek->addWidget(Pole(ramec, W::kIdSazba), 1, 3);
    radek->addWidget(Popisek(ramec, QStringLiteral("%")), 1, 4);
    auto* pojisteni = new QHBoxLayout;
    // These three boxes have no captions of their own and share one grid cell.
    pojisteni->addWidget(Zaskrtavatko(ramec, W::kIdSocialni, {}));
    pojisteni->addWidget(Zaskrtavatko(ramec, W::kIdZdravotni, {}));
    pojisteni->addWidget(Zaskrtavatko(ramec, W::kIdPrumer, {}));
    radek->addLayout(pojisteni, 1, 5);
    sloupec->addWidget(ramec);
    sloupec->addWidget(Zaskrtavatko(this, W::kIdSsp, QStringLiteral("Příjem pro dávky SSP")));
    sloupec->addStretch();
}

bool CUiKSlozPopis1Ppg::OnInitDialog()
{
    // Both fonts start from the page's font as it is now, and the bold one keeps its point size.
    // UpdateControls switches the two radio buttons between them.
    m_fontOstatni = font();
    m_fontVybrany = QFont(QStringLiteral("DejaVu Sans"), font().pointSize());
    m_fontVybrany.setBold(true);
    const CBoKSlozPopis1Wiz& data = m_mapa.GetData();
    // Code 0 counts as unused without asking the data, and so does a null data pointer. The result
    // is taken once here and is not refreshed by UpdateControls.
    m_bPouzita = data.m_kod != 0 && m_pData && m_pData->IsPouzita();
    return CUiXKontrolaPpg::OnInitDialog();
}

void CUiKSlozPopis1Ppg::RegisterControls()
{
    CUiXKontrolaPpg::RegisterControls();
    using W = CBoKSlozPopis1Wiz;
    W& d = m_mapa.GetData();
    // Starting state for the method and the tax and insurance fields. UpdateControls sets their
    // disabled state again from m_bPouzita and further conditions, so a change to this rule
    // belongs in both places.
    const quint32 pouzita = m_bPouzita ? kStavDisabled : 0;
    // A controller that already has a definition keeps its group locked; the group can be picked
    // only while GetDefinice() is null.
    const quint32 existujici = d.GetDefinice() ? kStavLocked : 0;
    // The method, the block, the name and the abbreviation are checked by the controller, whose
    // messages name what is missing in order; the map's own check of an empty required field
    // would stop first and say nothing.
    m_mapa.AddRule(W::kIdMnemo, 1, &d.m_mnemo, nullptr, false, 0, 0, W::kMaxMnemo);
    m_mapa.AddRule(W::kIdTrvala, 81, &d.m_stalost);
    // Both radio buttons write to m_stalost, and this one names kIdTrvala as its partner.
    // UpdateControls reads 0 as "Trvalá" and 1 as "Měsíční".
    m_mapa.AddRule(W::kIdMesicni, 81, &d.m_stalost, nullptr, false, 0, W::kIdTrvala);
    // Registered as disabled and not touched in UpdateControls, so the page shows the kind without
    // offering a change.
    m_mapa.AddRule(W::kIdDruh, 55, &d.m_podskupina, nullptr, false, kStavDisabled);
    m_mapa.AddRule(W::kIdVypocet, 55, &d.m_vypocet, nullptr, false, pouzita);
    m_mapa.AddRule(W::kIdNovyKod, 53, &d.m_novyKod, nullptr, false, existujici);
    m_mapa.AddRule(W::kIdVMenu, 80, &d.m_vMenu);
    m_mapa.AddRule(W::kIdOddelovac, 80, &d.m_oddelovac);
    m_mapa.AddRule(W::kIdNazev, 1, &d.m_nazev, nullptr, false, 0, 0, W::kMaxNazev);
    m_mapa.AddRule(W::kIdZkratka, 1, &d.m_zkratka, nullptr, false, 0, 0, W::kMaxZkratka);
    m_mapa.AddRule(W::kIdKlavesa, 1, &d.m_klavesa, nullptr, false, 0, 0, W::kMaxKlavesa);
    m_mapa.AddRule(W::kIdMesicText, 86, &d.m_mesicText, nullptr, false, kStavDisabled);
    m_mapa.AddRule(W::kIdRokText, 86, &d.m_rokText, nullptr, false, kStavDisabled);
    m_mapa.AddRule(W::kIdDanTrida, 55, &d.m_danTrida, nullptr, false, pouzita);
    m_mapa.AddRule(W::kIdSazba, 10, &d.m_sazba, nullptr, false, pouzita);
    m_mapa.AddRule(W::kIdSocialni, 80, &d.m_socialni, nullptr, false, pouzita);
    m_mapa.AddRule(W::kIdZdravotni, 80, &d.m_zdravotni, nullptr, false, pouzita);
    m_mapa.AddRule(W::kIdPrumer, 80, &d.m_prumer, nullptr, false, pouzita);
    // No dependence on earlier use here: this box stays editable for a used component unless
    // UpdateControls locks it for its class.
    m_mapa.AddRule(W::kIdSsp, 80, &d.m_ssp);
    // Ties four of the controller's error codes to the controls they concern.
    m_mapa.SetMessageControl(W::kChybaVypocet, W::kIdVypocet);
    m_mapa.SetMessageControl(W::kChybaSkupina, W::kIdNovyKod);
    m_mapa.SetMessageControl(W::kChybaNazev, W::kIdNazev);
    m_mapa.SetMessageControl(W::kChybaZkratka, W::kIdZkratka);
}

// Works from the current field values alone and passes a condition for both directions, so a
// control disabled earlier opens again once its reason is gone.
void CUiKSlozPopis1Ppg::UpdateControls()
{
    using W = CBoKSlozPopis1Wiz;
    const W& d = m_mapa.GetData();
    // The order of the tests matters: GetSlozkyStav() is reached only for a non-zero code and
    // after GetCasovyStav() has tested true.
    const bool fixni = d.m_kod != 0 && Kontext().GetCasovyStav() &&
                       Kontext().GetSlozkyStav().IsInformace04(d.m_kod);
    m_mapa.SetDisabled(W::kIdVMenu, fixni);
    // The method ignores fixni; it is closed by earlier use or by m_vypocetPovolen being 0.
    m_mapa.SetDisabled(W::kIdVypocet, m_bPouzita || d.m_vypocetPovolen == 0);
    for (const int id : {W::kIdDanTrida, W::kIdSazba, W::kIdSocialni, W::kIdZdravotni})
        m_mapa.SetDisabled(id, m_bPouzita || fixni);
    // The average box has one reason more than the four above, the chosen method, so a change of
    // method can open or close it.
    m_mapa.SetDisabled(W::kIdPrumer, m_bPouzita || fixni || W::IsVypocetBezPrumeru(d.m_vypocet));
    // Class 1 qualifies whatever its sub-group, class 2 only with sub-groups up to 2, 6 and 7.
    // Class 2 with sub-group 3 gives false and locks the SSP box, as does class 3.
    const bool sDavkami =
        d.m_trida == 1 ||
        (d.m_trida == 2 && (d.m_podskupina <= 2 || d.m_podskupina == 6 || d.m_podskupina == 7));
    m_mapa.SetLocked(W::kIdSsp, !sDavkami);
    // Locking and disabling are set separately. With m_danTrida 4 in a used component the rate is
    // not locked here, yet the loop above has disabled it.
    m_mapa.SetLocked(W::kIdSazba, !maSazbu(d.m_danTrida));

    // The chosen permanence stands out.
    if (QWidget* trvala = GetDlgItem(this, W::kIdTrvala))
        trvala->setFont(d.m_stalost == 0 ? m_fontVybrany : m_fontOstatni);
    // Both buttons get a font on each call, so the one that loses the choice returns to plain:
    // with m_stalost 1 "Měsíční" is bold and "Trvalá" is not.
    if (QWidget* mesicni = GetDlgItem(this, W::kIdMesicni))
        mesicni->setFont(d.m_stalost == 1 ? m_fontVybrany : m_fontOstatni);
}

/*
 * Shows a relation that is ready for insertion beside one existing relation of the same employee,
 * with a third column for the two merged. The constructor builds the widgets and then loads the
 * controller held in m_mapa; RegisterControls ties control ids to the controller's fields, and
 * UpdateControls copies its count and index to the scroll bar. A scroll bar action passes through
 * OnPosun, which settles the slider position, and a changed value then reaches OnPozice, which
 * stores the index and reloads the controls. The controller's m_index is the position that counts;
 * the scroll bar proposes a new one and is set back from it.
 */
#include "forms/CUiKDuplppDlg.h"

#include "forms/CUiKDuplprDlg.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/ZruseniOkno.h"
#include "ui/DlgItem.h"

#include <QAbstractSlider>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A relation column in its group box: description, start and end, kind.
QGroupBox* duplppSkupina(QWidget* okno, const QString& titulek, const int* ids)
{
    // The pointer brings no length with it, so the array behind ids must hold four control ids;
    // ids[1] and ids[2] are the two dates that share row 1.
    auto* skupina = new QGroupBox(titulek, okno);
    auto* mrizka = new QGridLayout(skupina);
    // A date box is as wide as a full date plus two spare characters in the dialog's font.
    // Description and kind stand over and under both dates and so get twice that width.
    const int datum = okno->fontMetrics().horizontalAdvance(QStringLiteral("30.12.2010__"));
    PridatEdit(okno, mrizka, 0, 0, QStringLiteral("Pracovní poměr:"), ids[0], 0, 2)
        ->setMinimumWidth(2 * datum);
    PridatEdit(okno, mrizka, 1, 0, QStringLiteral("Začátek-Konec:"), ids[1], 10)
        ->setMinimumWidth(datum);
    PridatEdit(okno, mrizka, 1, 1, QString(), ids[2], 10)->setMinimumWidth(datum);
    PridatEdit(okno, mrizka, 2, 0, QStringLiteral("Druh činnosti:"), ids[3], 0, 2)
        ->setMinimumWidth(2 * datum);
    return skupina;
}

} // namespace

// The base class is complete before m_mapa is constructed, so GetOkno() and Kontext() can already
// be used in the initializer list. The controller is loaded last, once the widgets its fields will
// be bound to exist.
CUiKDuplppDlg::CUiKDuplppDlg(CBoMzdyStroj& stroj, const CAoPracPomerS& novy,
                             const QList<quint16>& kandidati, const CBoFormKontext& kontext,
                             QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Duplicitní pracovní poměr pracovníka"));
    auto* sloupec = new QVBoxLayout(this);
    auto* hlavicka = new QGridLayout;
    QFont tucne = font();
    tucne.setBold(true);
    // Headings get control ids too, because RegisterControls addresses them by id like the edit
    // boxes.
    const auto nadpis = [&](const QString& text, int id, int radek, int sloupecMrizky) {
        auto* popisek = new QLabel(text, this);
        popisek->setFont(tucne);
        SetDlgCtrlID(popisek, id);
        hlavicka->addWidget(popisek, radek, sloupecMrizky);
    };
    nadpis(QStringLiteral("K vložení je připraven"), 2394, 0, 0);
    nadpis(QStringLiteral("pracovní poměr:"), 2395, 1, 0);
    nadpis(QStringLiteral("Existující pracovní poměry "), 2390, 0, 1);
    // Just a starting text: the rule for kIdPocet binds this label to the controller's
    // m_pocetText.
    nadpis(QStringLiteral("(03)"), kIdPocet, 0, 2);
    nadpis(QStringLiteral("vybraného pracovníka:"), 2391, 1, 1);
    sloupec->addLayout(hlavicka);

    auto* osoba = new QGridLayout;
    PridatEdit(this, osoba, 0, 0, QStringLiteral("Rodné číslo:"), 2045, 0);
    // The names after "Pracovník:": titles before, first name, surname, titles after.
    PridatEdit(this, osoba, 1, 0, QStringLiteral("Pracovník:"), 2049, 0);
    PridatEdit(this, osoba, 1, 1, QString(), 2041, 0);
    PridatEdit(this, osoba, 1, 2, QString(), 2044, 0);
    PridatEdit(this, osoba, 1, 3, QString(), 2050, 0);
    sloupec->addLayout(osoba);

    auto* pomery = new QHBoxLayout;
    pomery->addWidget(duplppSkupina(this, QStringLiteral("Nový poměr"), kIdNovy));
    pomery->addWidget(duplppSkupina(this, QStringLiteral("Existujicí poměr"), kIdExistujici));
    m_pPosuvnik = new QScrollBar(Qt::Vertical, this);
    SetDlgCtrlID(m_pPosuvnik, kIdPosuvnik);
    pomery->addWidget(m_pPosuvnik);
    pomery->addWidget(
        duplppSkupina(this, QStringLiteral("Spojení nového a vybraného"), kIdSlouceny));
    sloupec->addLayout(pomery);

    auto* rezimy = new QHBoxLayout;
    // The three buttons have the dialog as their common parent, which makes Qt treat them as one
    // exclusive group. Moving one into a group box would let two be checked at once.
    for (const auto& [text, id] : {std::pair{QStringLiteral("Opravit novými údaji"), kIdOpravit},
                                   std::pair{QStringLiteral("Ponechat původní"), kIdPonechat},
                                   std::pair{QStringLiteral("Kombinovat oba"), kIdKombinovat}}) {
        auto* volba = new QRadioButton(text, this);
        SetDlgCtrlID(volba, id);
        rezimy->addWidget(volba);
    }
    sloupec->addLayout(rezimy);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    ZruseniTlacitko(this, tlacitka, QStringLiteral("Vložit nový pracovní poměr"), kIdOk, true);
    QPushButton* spojit =
        ZruseniTlacitko(this, tlacitka, QStringLiteral("Spojit nový a vybraný"), kIdSpojit, false);
    ZruseniTlacitko(this, tlacitka, QStringLiteral("Přeskočit"), kIdCancel, false);
    sloupec->addLayout(tlacitka);

    // "Spojit nový a vybraný" ends the dialog without a check.
    connect(spojit, &QPushButton::clicked, this, [this] { done(kIdSpojit); });
    // Qt emits actionTriggered before it adopts the new value, so OnPosun can still replace the
    // position; valueChanged follows only when the value really differs.
    connect(m_pPosuvnik, &QAbstractSlider::actionTriggered, this,
            [this](int akce) { OnPosun(akce); });
    connect(m_pPosuvnik, &QAbstractSlider::valueChanged, this,
            [this](int pozice) { OnPozice(pozice); });

    m_mapa.GetData().LoadDuplicita(stroj, novy, kandidati);
}

void CUiKDuplppDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKDuplppWiz& d = m_mapa.GetData();
    for (const int id : {2394, 2395})
        m_mapa.AddRule(id, 85);
    m_mapa.AddRule(kIdPocet, 86, &d.m_pocetText);
    for (const int id : {2390, 2391})
        m_mapa.AddRule(id, 85);
    m_mapa.AddRule(2045, 1, &d.m_rodneCislo, nullptr, false, kStavDisabled);
    m_mapa.AddRule(2044, 1, &d.m_prijmeni, nullptr, false, kStavDisabled);
    m_mapa.AddRule(2041, 1, &d.m_jmeno, nullptr, false, kStavDisabled);
    m_mapa.AddRule(2049, 1, &d.m_titulPred, nullptr, false, kStavDisabled);
    m_mapa.AddRule(2050, 1, &d.m_titulZa, nullptr, false, kStavDisabled);
    // One set of four rules serves the three columns, so the ids and the Pomer passed together
    // must belong to the same column. The boxes are disabled, and their contents change through
    // the controller alone.
    const auto sloupec = [&](const int* ids, CBoKDuplppWiz::Pomer& p) {
        m_mapa.AddRule(ids[0], 1, &p.popis, nullptr, false, kStavDisabled);
        m_mapa.AddRule(ids[1], 11, &p.zacatek, nullptr, false, kStavDisabled);
        m_mapa.AddRule(ids[2], 11, &p.konec, nullptr, false, kStavDisabled);
        m_mapa.AddRule(ids[3], 1, &p.druhText, nullptr, false, kStavDisabled);
    };
    sloupec(kIdNovy, d.m_novy);
    sloupec(kIdExistujici, d.m_existujici);
    sloupec(kIdSlouceny, d.m_slouceny);
    // The three buttons share one field and one handler. The first passes 0 as its last argument
    // and the other two pass kIdOpravit, which links them to it as one choice.
    m_mapa.AddRule(kIdOpravit, 81, &d.m_slouceni, &CBoKDuplppWiz::OnSlouceni, false, 0, 0);
    m_mapa.AddRule(kIdPonechat, 81, &d.m_slouceni, &CBoKDuplppWiz::OnSlouceni, false, 0,
                   kIdOpravit);
    m_mapa.AddRule(kIdKombinovat, 81, &d.m_slouceni, &CBoKDuplppWiz::OnSlouceni, false, 0,
                   kIdOpravit);
    m_mapa.AddRule(kIdPosuvnik, 85);
}

void CUiKDuplppDlg::UpdateControls()
{
    const CBoKDuplppWiz& d = m_mapa.GetData();
    // With no more than one existing relation there is nothing to page through.
    m_mapa.SetLocked(kIdPosuvnik, d.m_pocet < 2);
    // Without the blocker the calls below could change the index they are meant to show. A new
    // scroll bar has the value 0, so setRange(1, 3) lifts it to 1 and would emit valueChanged;
    // OnPozice(1) would then overwrite an m_index of 2 before setValue reads it.
    const QSignalBlocker ticho(m_pPosuvnik);
    // Positions count from 1: four relations give 1 to 4, and an empty list gives 1 to 1 instead
    // of a reversed range.
    m_pPosuvnik->setRange(1, std::max(d.m_pocet, 1));
    m_pPosuvnik->setPageStep(std::max(d.m_pocet, 1));
    m_pPosuvnik->setValue(d.m_index);
}

void CUiKDuplppDlg::showEvent(QShowEvent* event)
{
    CUiXKontrolaDlg::showEvent(event);
    // The proposed answer's button gets the focus once the window is up.
    const int odpoved = m_mapa.GetData().m_odpoved;
    // The zero timer runs after the current show event is handled. With this as its context object
    // the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this, odpoved] {
        if (QWidget* tlacitko = GetDlgItem(this, odpoved))
            tlacitko->setFocus();
    });
}

void CUiKDuplppDlg::OnPosun(int akce)
{
    // m_index is still the old position here, while sliderPosition() already holds the one Qt
    // proposes; PosunDuplicit gets both and its result replaces the proposal.
    const CBoKDuplppWiz& d = m_mapa.GetData();
    m_pPosuvnik->setSliderPosition(
        PosunDuplicit(PosunZAkce(akce), d.m_index, d.m_pocet, m_pPosuvnik->sliderPosition()));
}

void CUiKDuplppDlg::OnPozice(int pozice)
{
    CBoKDuplppWiz& d = m_mapa.GetData();
    // The same position needs no reload. For a new one the index must be stored before
    // LoadControls, so that the controls are filled for it.
    if (pozice == d.m_index)
        return;
    d.m_index = pozice;
    LoadControls();
}

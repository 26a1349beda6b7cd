/*
 * Compares a person about to be inserted with the stored employees of the same birth number, one
 * at a time, in two columns of nine disabled boxes. The column arrays of control ids, the row
 * tables in the constructor and poleSloupce all use the same index from 0 to 8, and that index is
 * what joins a box to its text. Paging runs from the scroll bar through OnPosun to OnPozice, which
 * moves the controller's m_index and reloads the controls, while UpdateControls sets the bar from
 * the controller again.
 */
#include "forms/CUiKDuplprDlg.h"

#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/ZruseniOkno.h"
#include "ui/DlgItem.h"

#include <QAbstractSlider>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

QString* poleSloupce(CBoKDuplprWiz::Sloupec& s, int i)
{
    // The order must match kIdNovy and kIdExistujici: index 3 gives titulPred, which belongs to
    // the boxes 2049 and 2228. The access is unchecked, so i has to stay within 0 to 8.
    const std::array<QString*, 9> pole = {&s.rodneCislo,    &s.prijmeni, &s.jmeno,
                                          &s.titulPred,     &s.titulZa,  &s.mistoNarozeni,
                                          &s.rodnePrijmeni, &s.adresa1,  &s.adresa2};
    return pole[size_t(i)];
}

} // namespace

CUiKDuplprDlg::CUiKDuplprDlg(const CAoPracovnik& novy, const CAoAdresa* adresa,
                             const QList<qint32>& ids, const CBoFormKontext& kontext,
                             QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Duplicitní rodné číslo"));
    auto* sloupec = new QVBoxLayout(this);
    auto* obsah = new QHBoxLayout;
    auto* mrizka = new QGridLayout;
    QFont tucne = font();
    tucne.setBold(true);
    const auto nadpis = [&](const QString& text, int id, int radek, int sloupecMrizky, int sirka) {
        auto* popisek = new QLabel(text, this);
        popisek->setFont(tucne);
        SetDlgCtrlID(popisek, id);
        mrizka->addWidget(popisek, radek, sloupecMrizky, 1, sirka);
    };
    nadpis(QStringLiteral("K vložení je připraven"), 2394, 0, 1, 2);
    nadpis(QStringLiteral("pracovník:"), 2395, 1, 1, 2);
    nadpis(QStringLiteral("Existující pracovníci "), 2390, 0, 3, 1);
    nadpis(QStringLiteral("(03)"), kIdPocet, 0, 4, 1);
    nadpis(QStringLiteral("se stejným rodným číslem:"), 2391, 1, 3, 2);

    // Each row: its label, the new person's box and the stored employee's box; the titles and
    // the address take two boxes on each side.
    const std::array<const char*, 9> popisy = {
        "Rodné číslo:",    "Příjmení:",     "Jméno:",  "Tituly:", "",
        "Místo narození:", "Rod.příjmení:", "Adresa:", ""};
    // Rows start at 2 because the headings fill rows 0 and 1. Row 5 occurs twice: index 3 puts the
    // title before the name there with the label, and index 4 adds the title after it, without a
    // label and one column further on. The second address line, index 8, has row 9 to itself.
    const std::array<int, 9> radky = {2, 3, 4, 5, 5, 6, 7, 8, 9};
    for (int i = 0; i < 9; ++i) {
        const bool druhy = i == 4;
        PridatEdit(this, mrizka, radky[size_t(i)], druhy ? 1 : 0,
                   druhy ? QString() : QString::fromUtf8(popisy[size_t(i)]), kIdNovy[i], 0);
    }
    // The right-hand column repeats the rows without labels, since those on the left name the
    // whole row.
    for (int i = 0; i < 9; ++i) {
        const bool druhy = i == 4;
        PridatEdit(this, mrizka, radky[size_t(i)], druhy ? 4 : 3, QString(), kIdExistujici[i], 0);
    }
    obsah->addLayout(mrizka);
    m_pPosuvnik = new QScrollBar(Qt::Vertical, this);
    SetDlgCtrlID(m_pPosuvnik, kIdPosuvnik);
    obsah->addWidget(m_pPosuvnik);
    sloupec->addLayout(obsah);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    ZruseniTlacitko(this, tlacitka, QStringLiteral("Nový"), kIdOk, true);
    QPushButton* spojit =
        ZruseniTlacitko(this, tlacitka, QStringLiteral("Přidat k"), kIdSpojit, false);
    ZruseniTlacitko(this, tlacitka, QStringLiteral("Přeskočit"), kIdCancel, false);
    sloupec->addLayout(tlacitka);

    // "Přidat k" ends the dialog without a check.
    connect(spojit, &QPushButton::clicked, this, [this] { done(kIdSpojit); });
    connect(m_pPosuvnik, &QAbstractSlider::actionTriggered, this,
            [this](int akce) { OnPosun(akce); });
    connect(m_pPosuvnik, &QAbstractSlider::valueChanged, this,
            [this](int pozice) { OnPozice(pozice); });

    m_mapa.GetData().LoadDuplicita(novy, adresa, ids);
}

void CUiKDuplprDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKDuplprWiz& d = m_mapa.GetData();
    for (const int id : {2394, 2395})
        m_mapa.AddRule(id, 85);
    m_mapa.AddRule(kIdPocet, 86, &d.m_pocetText);
    for (const int id : {2390, 2391})
        m_mapa.AddRule(id, 85);
    // Both loops hand out addresses inside the controller's m_novy and m_existujici, so paging has
    // to change these texts in place and not exchange the objects.
    for (int i = 0; i < 9; ++i)
        m_mapa.AddRule(kIdNovy[i], 1, poleSloupce(d.m_novy, i), nullptr, false, kStavDisabled);
    for (int i = 0; i < 9; ++i)
        m_mapa.AddRule(kIdExistujici[i], 1, poleSloupce(d.m_existujici, i), nullptr, false,
                       kStavDisabled);
    m_mapa.AddRule(kIdPosuvnik, 85);
}

void CUiKDuplprDlg::UpdateControls()
{
    const CBoKDuplprWiz& d = m_mapa.GetData();
    // A single stored employee leaves nothing to page to, so the bar is locked.
    m_mapa.SetLocked(kIdPosuvnik, d.m_pocet < 2);
    // The signals stay blocked while the range changes, because a value clamped into the new range
    // would otherwise reach OnPozice as if the user had moved the bar. The lower limit of 1 for
    // both maximum and page step covers an empty list.
    const QSignalBlocker ticho(m_pPosuvnik);
    m_pPosuvnik->setRange(1, std::max(d.m_pocet, 1));
    m_pPosuvnik->setPageStep(std::max(d.m_pocet, 1));
    m_pPosuvnik->setValue(d.m_index);
}

// Translates Qt's slider action, which the signal delivers as a plain int, into the controller's
// own moves; the relation dialog uses it as well. Jumps to the first or last position, and
// whatever else is not listed, become kJiny.
CBoKDuplprWiz::Posun PosunZAkce(int akce)
{
    switch (akce) {
    case QAbstractSlider::SliderSingleStepSub:
        return CBoKDuplprWiz::kRadekZpet;
    case QAbstractSlider::SliderSingleStepAdd:
        return CBoKDuplprWiz::kRadekVpred;
    case QAbstractSlider::SliderPageStepSub:
        return CBoKDuplprWiz::kStranaZpet;
    case QAbstractSlider::SliderPageStepAdd:
        return CBoKDuplprWiz::kStranaVpred;
    case QAbstractSlider::SliderMove:
        return CBoKDuplprWiz::kTazeni;
    default:
        return CBoKDuplprWiz::kJiny;
    }
}

void CUiKDuplprDlg::OnPosun(int akce)
{
    // The page step equals the number of employees, so Qt's own page move would run to the end:
    // with three employees at position 1 it proposes 1 + 3 = 4, cut to 3. GetPosun receives the
    // kind of move and this proposal, and its answer becomes the position.
    m_pPosuvnik->setSliderPosition(
        m_mapa.GetData().GetPosun(PosunZAkce(akce), m_pPosuvnik->sliderPosition()));
}

void CUiKDuplprDlg::OnPozice(int pozice)
{
    CBoKDuplprWiz& d = m_mapa.GetData();
    // Stops a needless reload when the bar reports the position already shown.
    if (pozice == d.m_index)
        return;
    // The stored employee at the new index comes into the right-hand column.
    d.m_index = pozice;
    LoadControls();
}

/*
 * Edits the working hours of one month in a calendar grid and hands back the changed days. The
 * controller gets the month first, because the constructor asks it which cells belong to the
 * month. RegisterControls then binds headings, captions and fields to the controller's arrays by
 * index, so the control ids of each group must stay consecutive. UpravitMesicniKalendar wraps the
 * whole run for callers.
 */
#include "forms/CUiKMesKalendDlg.h"

#include "common/CAoObdobi.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/ParametryFirmy.h"
#include "ui/DlgItem.h"
#include "ui/UiServices.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace {

// Room for hours and minutes such as "00:00", five characters. The same limit is used for the edit
// fields and for their rules.
constexpr int kKalendMaxDelka = 5;

} // namespace

CUiKMesKalendDlg::CUiKMesKalendDlg(quint16 cisloPp, const CAoObdobi& obdobi,
                                   const CBoKMesKalendWiz::Dny& dny, const CBoFormKontext& kontext,
                                   QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Zadávání úvazku v měsíci"));
    // The month's layout decides which cells are shown; it never changes while the dialog is open.
    CBoKMesKalendWiz& data = m_mapa.GetData();
    // Must come before the cells are built: IsBunkaMesice is asked for each of them below.
    data.SetMesic(cisloPp, obdobi, dny);
    auto* sloupec = new QVBoxLayout(this);
    // The text is only an initial one; the label is bound to m_nadpis in RegisterControls.
    m_pNadpis = new QLabel(QStringLiteral("měsíc 2007"), this);
    m_pNadpis->setAlignment(Qt::AlignCenter);
    SetDlgCtrlID(m_pNadpis, kIdNadpis);
    sloupec->addWidget(m_pNadpis);

    auto* list = new QGridLayout;
    static const char16_t* const kZkratky[] = {u" Po ", u" Út ", u" St ", u" Čt ",
                                               u" Pá ", u" So ", u" Ne "};
    for (int d = 0; d < CBoKMesKalendWiz::kDnuTydne; ++d) {
        auto* nazev = new QLabel(QString::fromUtf16(kZkratky[d]), this);
        nazev->setAlignment(Qt::AlignCenter);
        SetDlgCtrlID(nazev, kIdPrvniDenTydne + d);
        list->addWidget(nazev, 0, d);
    }
    // Each cell: its day number over its field, framed.
    for (int i = 0; i < CBoKMesKalendWiz::kBunek; ++i) {
        auto* bunka = new QFrame(this);
        bunka->setFrameShape(QFrame::StyledPanel);
        // The frame of a cell outside the month goes with its hidden caption and field.
        bunka->setVisible(data.IsBunkaMesice(i));
        auto* obsah = new QVBoxLayout(bunka);
        obsah->setContentsMargins(3, 1, 3, 3);
        // The number is provisional, counting cells and not days; the caption is bound to
        // m_popisky.
        auto* popisek = new QLabel(QString::number(i + 1), bunka);
        SetDlgCtrlID(popisek, kIdPrvniPopisek + i);
        auto* pole = new QLineEdit(bunka);
        pole->setMaxLength(kKalendMaxDelka);
        // The width follows the font, with 16 pixels added to the text width for the frame and
        // margins.
        pole->setFixedWidth(pole->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 16);
        SetDlgCtrlID(pole, kIdPrvniBunka + i);
        obsah->addWidget(popisek);
        obsah->addWidget(pole);
        // Row 0 holds the names of the weekdays, so cells start in row 1. With seven days a week,
        // cell 9 goes to row 1 + 9 / 7 = 2 and column 9 % 7 = 2, under "St".
        list->addWidget(bunka, 1 + i / CBoKMesKalendWiz::kDnuTydne,
                        i % CBoKMesKalendWiz::kDnuTydne);
    }
    sloupec->addLayout(list);

    auto* vysvetleni = new QLabel(
        QStringLiteral("ZADÁVÁ se počet hodin (hodin:minut) ÚVAZKU na každý den v měsíci. Prázdné "
                       "pole -> nulový počet hodin (hodin:minut) znamená nepracovní den (den "
                       "pracovního klidu)."),
        this);
    vysvetleni->setWordWrap(true);
    SetDlgCtrlID(vysvetleni, 8020);
    sloupec->addWidget(vysvetleni);

    auto* tlacitka = new QHBoxLayout;
    auto* vymazat = new QPushButton(QStringLiteral("Vymazat celý kalendář"), this);
    vymazat->setAutoDefault(false);
    SetDlgCtrlID(vymazat, kIdVymazat);
    connect(vymazat, &QPushButton::clicked, this, [this] { OnVymazat(); });
    tlacitka->addWidget(vymazat);
    tlacitka->addStretch();
    tlacitka->addLayout(RadekOkStorno(this));
    sloupec->addLayout(tlacitka);
}

bool CUiKMesKalendDlg::OnInitDialog()
{
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    // If no bold font can be made, the heading keeps its ordinary one and the dialog still opens.
    if (CreateBoldDialogFont(this, m_tucne, 0))
        m_pNadpis->setFont(m_tucne);
    return vysledek;
}

void CUiKMesKalendDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKMesKalendWiz& d = m_mapa.GetData();
    m_mapa.AddRule(kIdNadpis, 86, &d.m_nadpis);
    for (int den = 0; den < CBoKMesKalendWiz::kDnuTydne; ++den)
        m_mapa.AddRule(kIdPrvniDenTydne + den, 86, &d.m_nazvyDnu[size_t(den)]);
    for (int i = 0; i < CBoKMesKalendWiz::kBunek; ++i)
        m_mapa.AddRule(kIdPrvniPopisek + i, 86, &d.m_popisky[size_t(i)]);
    // Cell i uses the id kIdPrvniBunka + i and element i of m_bunky, matching the ids given out in
    // the constructor.
    for (int i = 0; i < CBoKMesKalendWiz::kBunek; ++i)
        m_mapa.AddRule(kIdPrvniBunka + i, 17, &d.m_bunky[size_t(i)], nullptr, false, 0, 0,
                       kKalendMaxDelka);
}

// Locks the field and the caption of cells outside the month. Their frames are hidden once in the
// constructor and not revisited here, so the month must stay fixed.
void CUiKMesKalendDlg::UpdateControls()
{
    const CBoKMesKalendWiz& d = m_mapa.GetData();
    for (int i = 0; i < CBoKMesKalendWiz::kBunek; ++i) {
        const bool mimo = !d.IsBunkaMesice(i);
        m_mapa.SetLocked(kIdPrvniBunka + i, mimo);
        m_mapa.SetLocked(kIdPrvniPopisek + i, mimo);
    }
}

void CUiKMesKalendDlg::OnVymazat()
{
    // Clears the controller's data first; LoadControls then brings the emptied values to the
    // screen. The caller's days are untouched until the dialog is confirmed.
    m_mapa.GetData().Vymazat();
    LoadControls();
}

std::optional<CBoKMesKalendWiz::Dny>
UpravitMesicniKalendar(quint16 cisloPp, const CAoObdobi& obdobi, const CBoKMesKalendWiz::Dny& dny,
                       const CBoFormKontext& kontext, QWidget* parent)
{
    CUiKMesKalendDlg dlg(cisloPp, obdobi, dny, kontext, parent);
    // An empty result means the dialog was not confirmed, which callers must tell apart from a
    // confirmed calendar with no hours.
    if (dlg.exec() != CUiXKontrolaDlg::kIdOk)
        return std::nullopt;
    // Starts from the caller's days, so an entry that GetDny does not write keeps its former
    // value.
    CBoKMesKalendWiz::Dny vysledek = dny;
    dlg.GetKontroler().GetDny(vysledek);
    return vysledek;
}

/*
 * Lays out the page for the yearly quota of disabled employees and ties its controls to the data
 * object held in m_mapa. The constructor creates the controls, RegisterControls binds them by
 * their ids to fields of that object, and LoadYear followed by LoadControls brings a year onto the
 * screen. The year shown lives in m_obdobi: the history commands change it through SetObdobi, and
 * ReloadData reads whatever year stands there. The recomputation works on the same object and also
 * ends in ReloadData. The range of the group spin is set after a year is loaded, with the signals
 * of the spin blocked.
 */
#include "forms/CUiKFiruzpsFrm.h"

#include "forms/ParametryFirmy.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/StringTable.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QVBoxLayout>
#include <exception>

namespace {

// The clerk's Storno undid the recomputation of the year.
constexpr int kPrepocetZrusen = 48304;

CAoObdobi zpsObdobiOdLedna(const CBoFormKontext& kontext)
{
    // Without a time state there is no current period to start from, and the page begins with a
    // default-constructed one.
    if (!kontext.GetCasovyStav())
        return {};
    return CBoKFiruzpsWiz::GetObdobiOdLedna(kontext.GetAktualniObdobi(),
                                            kontext.GetCasovyStav()->GetObdobiDatZacatek());
}

} // namespace

// Reads no year yet, only builds the controls and sets the period. RegisterControls finds the
// controls by the ids given here, so a control added here needs its rule there.
CUiKFiruzpsFrm::CUiKFiruzpsFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    // Must be set before OnInitialUpdate, which loads the year standing in m_obdobi.
    m_mapa.GetData().m_obdobi = zpsObdobiOdLedna(Kontext());
    auto* sloupec = new QVBoxLayout(this);
    const auto pole = [&](int id) {
        auto* edit = new QLineEdit(this);
        edit->setMinimumWidth(90);
        SetDlgCtrlID(edit, id);
        return edit;
    };
    // Each label is made before its control, so that it shows and hides with it.
    const auto radek = [&](QGridLayout* mrizka, int r, const QString& popis,
                           std::initializer_list<int> ids) {
        // One label in column 0, then one field for each id from column 1 on: the three ids of a
        // row of the year fill columns 1 to 3.
        mrizka->addWidget(new QLabel(popis, this), r, 0);
        int c = 1;
        for (int id : ids)
            mrizka->addWidget(pole(id), r, c++);
    };

    // The groups of daily set working time, one at a time.
    auto* skupiny = new QGroupBox(QStringLiteral("Skupina"), this);
    auto* skupinyMrizka = new QGridLayout(skupiny);
    skupinyMrizka->addWidget(new QLabel(QStringLiteral("Stanovená pracovní doba:"), this), 0, 0);
    skupinyMrizka->addWidget(pole(kIdPracDoba), 0, 1);
    m_pSkupina = new QSpinBox(this);
    SetDlgCtrlID(m_pSkupina, kIdSkupina);
    skupinyMrizka->addWidget(m_pSkupina, 0, 2);
    skupinyMrizka->addWidget(new QLabel(QStringLiteral("Celkem"), this), 0, 3);
    skupinyMrizka->addWidget(pole(kIdFond), 0, 4);
    const QString nazvy[4] = {QStringLiteral("Odpracováno všemi pracovníky:"),
                              QStringLiteral("Neodpracováno [dovolená]:"),
                              QStringLiteral("[překážky]:"), QStringLiteral("[nemoc]:")};
    // Row 0 holds the working time, the spin and the total, so the four kinds of time take rows 1
    // to 4 and the two boxes below them start in row 5.
    for (int i = 0; i < 4; ++i)
        radek(skupinyMrizka, i + 1, nazvy[i], {kIdSkupinaVse[i]});
    const QString zps[4] = {QStringLiteral("Odpracovaná doba [OZP]:"), nazvy[1], nazvy[2],
                            nazvy[3]};
    const QString ztp[4] = {QStringLiteral("Odpracovaná doba [ZTP/P]:"), nazvy[1], nazvy[2],
                            nazvy[3]};
    auto* zpsBox = new QGroupBox(QStringLiteral("Z toho osoby/OZP"), this);
    auto* zpsMrizka = new QGridLayout(zpsBox);
    auto* ztpBox = new QGroupBox(QStringLiteral("Z toho osoby se ZTP/P"), this);
    auto* ztpMrizka = new QGridLayout(ztpBox);
    for (int i = 0; i < 4; ++i) {
        radek(zpsMrizka, i, zps[i], {kIdSkupinaZps[i]});
        radek(ztpMrizka, i, ztp[i], {kIdSkupinaZtp[i]});
    }
    skupinyMrizka->addWidget(zpsBox, 5, 0, 1, 2);
    skupinyMrizka->addWidget(ztpBox, 5, 2, 1, 3);

    // The year: sums by kind of time, then headcounts and the obligation.
    auto* rok = new QGroupBox(QStringLiteral("Celkem za rok"), this);
    auto* rokMrizka = new QGridLayout(rok);
    rokMrizka->addWidget(new QLabel(QStringLiteral("Celkem"), this), 0, 1);
    rokMrizka->addWidget(new QLabel(QStringLiteral("OZP"), this), 0, 2);
    rokMrizka->addWidget(new QLabel(QStringLiteral("ZTP/P"), this), 0, 3);
    // The index i picks the same kind of time in all three arrays, so a row reads across under the
    // headings set in row 0.
    for (int i = 0; i < 4; ++i)
        radek(rokMrizka, i + 1, nazvy[i], {kIdSoucetVse[i], kIdSoucetZps[i], kIdSoucetZtp[i]});

    auto* plneni = new QGroupBox(QStringLiteral("Plnění povinného podílu"), this);
    auto* plneniMrizka = new QGridLayout(plneni);
    int r = 0;
    radek(plneniMrizka, r++, QStringLiteral("Průměrný přepočtený počet zaměstnanců:"),
          {kIdPrumerVse});
    radek(plneniMrizka, r++, QStringLiteral("Z toho osoby/OZP:"), {kIdPrumerZps});
    radek(plneniMrizka, r++, QStringLiteral("Z toho osoby se ZTP/P:"), {kIdPrumerZtp});
    // This row is put together by hand because its second column holds two controls, the
    // percentage text and the count. The row number moves on only with addLayout, which keeps the
    // label beside them.
    plneniMrizka->addWidget(new QLabel(QStringLiteral("Povinný podíl [%]:"), this), r, 0);
    {
        auto* podil = new QLabel(this);
        podil->setMinimumWidth(60);
        SetDlgCtrlID(podil, kIdPodilText);
        auto* podilRadek = new QHBoxLayout;
        podilRadek->addWidget(podil);
        podilRadek->addWidget(pole(kIdPovinnyPocet), 1);
        plneniMrizka->addLayout(podilRadek, r++, 1);
    }
    radek(plneniMrizka, r++, QStringLiteral("a) zaměstnáním u zaměstnavatele:"), {kIdBodyA});
    radek(plneniMrizka, r++, QStringLiteral("b) odebíráním výrobků a zakázek: (prům.počet)"),
          {kIdBodyB});
    radek(plneniMrizka, r++, QStringLiteral("b) odebíráním výrobků a zakázek: (Kč)"),
          {kIdNakupyKc});
    radek(plneniMrizka, r++, QStringLiteral("odvod do státního rozpočtu za (osob):"), {kIdBodyC});
    radek(plneniMrizka, r++, QStringLiteral("Průměrná mzda za 1. až 3. čtvrtletí roku:"),
          {kIdPrumMzda});
    radek(plneniMrizka, r++, QStringLiteral("Vypočtená výše odvodu:"), {kIdOdvod});
    auto* prepocet =
        new QPushButton(QStringLiteral("Přepočet hodnot za uzavřené období >>>"), this);
    SetDlgCtrlID(prepocet, kIdPrepocet);
    connect(prepocet, &QPushButton::clicked, this, &CUiKFiruzpsFrm::OnPrepocet);
    plneniMrizka->addWidget(prepocet, r, 0, 1, 2);
    // The empty third column takes the spare width, so that the fields do not stretch across the
    // page.
    plneniMrizka->setColumnStretch(2, 1);

    auto* horni = new QHBoxLayout;
    horni->addWidget(skupiny);
    horni->addWidget(rok, 0, Qt::AlignTop);
    sloupec->addLayout(horni);
    sloupec->addWidget(plneni);
    sloupec->addStretch();

    // Stepping through the groups shows another group at once.
    connect(m_pSkupina, &QSpinBox::valueChanged, this, [this](int skupina) {
        // A value equal to the group already held needs no reload.
        if (m_mapa.GetData().m_skupina == skupina)
            return;
        // The data object changes its group first, because LoadControls shows what its fields
        // hold.
        m_mapa.GetData().SelectGroup(skupina);
        LoadControls();
    });
}

// The rules take addresses of fields in the data object that m_mapa itself holds, so the two live
// equally long. OnVstup is bound to the three inputs only: the purchases as a count, the purchases
// in crowns and the average wage.
void CUiKFiruzpsFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKFiruzpsWiz& data = m_mapa.GetData();
    m_mapa.AddRule(kIdSkupina, 85);
    m_mapa.AddRule(kIdPracDoba, 19, &data.m_skupinaHodnoty[CBoKFiruzpsWiz::kPracDoba], nullptr,
                   false, 1);
    m_mapa.AddRule(kIdFond, 19, &data.m_skupinaHodnoty[CBoKFiruzpsWiz::kFond], nullptr, false, 1);
    for (int i = 0; i < 4; ++i) {
        // Relies on the four kinds of time standing next to each other in m_skupinaHodnoty, in the
        // order of the id arrays. With i = 2 control 5077 gets the value at kOdpracVse + 2, the
        // obstacles.
        m_mapa.AddRule(kIdSkupinaVse[i], 19, &data.m_skupinaHodnoty[CBoKFiruzpsWiz::kOdpracVse + i],
                       nullptr, false, 1);
        m_mapa.AddRule(kIdSkupinaZps[i], 19, &data.m_skupinaHodnoty[CBoKFiruzpsWiz::kOdpracZps + i],
                       nullptr, false, 1);
        m_mapa.AddRule(kIdSkupinaZtp[i], 19, &data.m_skupinaHodnoty[CBoKFiruzpsWiz::kOdpracZtp + i],
                       nullptr, false, 1);
    }
    // m_soucty is one flat run of twelve values: 0 to 3 for all employees, 4 to 7 for OZP, 8 to 11
    // for ZTP/P. The holiday of ZTP/P, i = 1, is m_soucty[9] in control 5105.
    for (int i = 0; i < 4; ++i) {
        m_mapa.AddRule(kIdSoucetVse[i], 19, &data.m_soucty[i], nullptr, false, 1);
        m_mapa.AddRule(kIdSoucetZps[i], 19, &data.m_soucty[4 + i], nullptr, false, 1);
        m_mapa.AddRule(kIdSoucetZtp[i], 19, &data.m_soucty[8 + i], nullptr, false, 1);
    }
    m_mapa.AddRule(kIdPrumerVse, 10, &data.m_prumerVse, nullptr, false, 1);
    m_mapa.AddRule(kIdPrumerZps, 10, &data.m_prumerZps, nullptr, false, 1);
    m_mapa.AddRule(kIdPrumerZtp, 10, &data.m_prumerZtp, nullptr, false, 1);
    m_mapa.AddRule(kIdPodilText, 86, &data.m_podilText, nullptr, false, kStavVlastni);
    m_mapa.AddRule(kIdPovinnyPocet, 10, &data.m_povinnyPocet, nullptr, false, 1);
    m_mapa.AddRule(kIdBodyA, 10, &data.m_bodyA, nullptr, false, 1);
    m_mapa.AddRule(kIdBodyB, 10, &data.m_bodyB, &CBoKFiruzpsWiz::OnVstup);
    m_mapa.AddRule(kIdNakupyKc, 10, &data.m_nakupyKc, &CBoKFiruzpsWiz::OnVstup);
    m_mapa.AddRule(kIdBodyC, 10, &data.m_bodyC, nullptr, false, 1);
    m_mapa.AddRule(kIdPrumMzda, 10, &data.m_prumMzda, &CBoKFiruzpsWiz::OnVstup);
    m_mapa.AddRule(kIdOdvod, 10, &data.m_odvod, nullptr, false, 1);
    m_mapa.AddRule(kIdPrepocet, 85);
}

void CUiKFiruzpsFrm::UpdateControls()
{
    const CBoKFiruzpsWiz& data = m_mapa.GetData();
    m_mapa.SetDisabled(kIdPrumMzda, data.IsZakonnaMzda());
    m_mapa.SetLocked(kIdNakupyKc, !data.IsNakupVKc());
    // Groups count from 0, so a highest number below 1 leaves nothing to step through.
    m_mapa.SetLocked(kIdSkupina, data.m_maxSkupina < 1);
}

void CUiKFiruzpsFrm::NastavitRozsah()
{
    const CBoKFiruzpsWiz& data = m_mapa.GetData();
    // Both calls below can emit valueChanged. With the spin at 3 and a new maximum of 1, setRange
    // alone would clamp it to 1 and the handler would select group 1 although the data stands on
    // another group.
    const QSignalBlocker blokovat(m_pSkupina);
    m_pSkupina->setRange(0, std::max(0, data.m_maxSkupina));
    m_pSkupina->setValue(data.m_skupina);
}

void CUiKFiruzpsFrm::OnInitialUpdate()
{
    CBoKFiruzpsWiz& data = m_mapa.GetData();
    // Loaded before the base call, so that the first update already finds the values of the year.
    data.LoadYear(0, data.m_obdobi, false);
    CUiXKontrolaFrm::OnInitialUpdate();
    NastavitRozsah();
}

// Runs the recomputation under a progress window, then reloads the page and reports a failure or a
// Storno. A successful run gives no message.
void CUiKFiruzpsFrm::OnPrepocet()
{
    if (m_mapa.GetData().IsReadOnly())
        return;
    QString chyba;
    // Stays true when an exception ends the run; the error text is tested first, so a failure is
    // not reported as a Storno.
    bool hotovo = true;
    {
        // The walk over every employee of the firm can take long: Storno undoes it whole.
        CZulpasProgDlg okno(0, QString(), this, true);
        okno.Create(this);
        try {
            hotovo = m_mapa.GetData().PrepocetRoku(okno);
        } catch (const std::exception& e) {
            // The end of the program after a database error is no std::exception: it passes.
            chyba = QString::fromUtf8(e.what());
        }
    }
    // Needed after success, Storno and failure alike, because the run worked on the data object of
    // the page. The progress window is already gone here, closed by the end of its block.
    ReloadData();
    // A failed run has changed nothing stored: the clerk is told why.
    if (!chyba.isEmpty())
        QMessageBox::warning(this, QApplication::applicationName(),
                             QStringLiteral("Přepočet se nezdařil, data zůstala beze změny.\n") +
                                 chyba);
    else if (!hotovo)
        QMessageBox::information(this, QApplication::applicationName(),
                                 platform::tr(kPrepocetZrusen));
}

namespace {

// Turns a history command into a year: with 2024 as the current year, 44308 gives 2024, 44310
// gives 2022 and 44332 gives 2000. Without a time state the current year counts as 0.
quint16 firuzpsRokPrikazu(const CBoFormKontext& kontext, int prikaz)
{
    const int letos = kontext.GetCasovyStav() ? kontext.GetAktualniObdobi().rok : 0;
    return quint16(letos - (prikaz - CUiKFiruzpsFrm::kCmdRokAktualni));
}

} // namespace

bool CUiKFiruzpsFrm::OnCommand(int prikaz)
{
    // A command outside the range is not handled here, and false tells the caller so.
    if (prikaz < kCmdRokAktualni || prikaz > kCmdRokPosledni)
        return false;
    SetObdobi(CAoObdobi(1, firuzpsRokPrikazu(Kontext(), prikaz)));
    return true;
}

bool CUiKFiruzpsFrm::OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const
{
    if (prikaz < kCmdRokAktualni || prikaz > kCmdRokPosledni)
        return false;
    // Compares with the year on the page, not with the current one, so the mark follows each
    // SetObdobi.
    zaskrtnut = firuzpsRokPrikazu(Kontext(), prikaz) == m_mapa.GetData().m_obdobi.rok;
    povolen = !zaskrtnut;
    return true;
}

// Reads the year in m_obdobi again and shows it. The range comes last because it is taken from
// m_maxSkupina and m_skupina as they stand after the load.
void CUiKFiruzpsFrm::ReloadData()
{
    CBoKFiruzpsWiz& data = m_mapa.GetData();
    data.LoadYear(0, data.m_obdobi, false);
    LoadControls();
    NastavitRozsah();
}

void CUiKFiruzpsFrm::SetObdobi(const CAoObdobi& obdobi)
{
    // Only the year of the argument counts; the month is set to January.
    m_mapa.GetData().m_obdobi = CAoObdobi(1, obdobi.rok);
    ReloadData();
}

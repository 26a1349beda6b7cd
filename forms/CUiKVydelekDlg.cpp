/*
 * Runs one dialog class as two windows, for average earnings or for assessable earnings, with ids
 * and texts taken from the Okno description and the variant from druh.prumer. The constructor
 * builds the controls of the variant and hands the engine, the employment and the month to the
 * controller; RegisterControls and UpdateControls branch the same way, so a control added to one
 * variant has to be treated in all three places. The entered value is the one editable field, and
 * the rest shows results. The command buttons set a request flag in the controller and close the
 * dialog with kIdOk.
 */
#include "forms/CUiKVydelekDlg.h"

#include "common/CBoMzdaS.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/ParametryFirmy.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Both masks are tested against informace: the first on the current item, the second on the kept
// earlier value.
constexpr quint16 kVydelekVypocten = 0x0002;
constexpr quint16 kVydelekOdlozen = 0x0200;
// The names of the period lengths have consecutive text ids, 9680 to 9692 for the 13 lengths, so
// the order of the texts is the order of the length codes.
constexpr int kVydelekTextDelkaPrvni = 9680;
constexpr int kVydelekPocetDelek = 13;
// The assessable earnings' period fields from the start date to the computed value, in the
// window's order.
constexpr int kZapvydPocetObdobi = 5;

} // namespace

CUiKVydelekDlg::CUiKVydelekDlg(const Okno& okno, const CBoKVydelekWiz::Druh& druh,
                               CBoMzdyStroj* stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(okno.idd, parent, kontext), m_okno(okno),
      m_mapa(GetOkno(), &druh, 0, ParametryFirmy(Kontext()))
{
    // Controls that belong to the average alone are not created in the other window, so their ids
    // must not be given rules there.
    const bool prumer = druh.prumer;
    setWindowTitle(QString::fromUtf8(okno.titulek));
    auto* sloupec = new QVBoxLayout(this);
    auto* uvod = new QLabel(QString::fromUtf8(okno.uvod), this);
    uvod->setWordWrap(true);
    sloupec->addWidget(uvod);
    // Every label is made right before its control, so that it hides with it.
    const auto pole = [this](QFormLayout* formular, const QString& text, int id) {
        auto* label = new QLabel(text, this);
        auto* edit = new QLineEdit(this);
        SetDlgCtrlID(edit, id);
        label->setBuddy(edit);
        formular->addRow(label, edit);
        return edit;
    };
    const auto tlacitko = [this](const QString& text, int id) {
        auto* button = new QPushButton(text, this);
        SetDlgCtrlID(button, id);
        // In a dialog, Enter can press an auto-default button; switching that off keeps Enter in
        // the entered value from starting one of these commands.
        button->setAutoDefault(false);
        return button;
    };
    auto* hodnoty = new QFormLayout;
    pole(hodnoty, QString::fromUtf8(okno.pouzivany), okno.idPouzivany);
    pole(hodnoty, QString::fromUtf8(okno.zadany), okno.idZadany);
    sloupec->addLayout(hodnoty);
    QPushButton* zpet =
        tlacitko(QStringLiteral("Návrat k vypočtenému výdělku"), okno.idZpetVypocteny);
    sloupec->addWidget(zpet, 0, Qt::AlignRight);
    connect(zpet, &QPushButton::clicked, this, [this] { OnZpetVypocteny(); });

    // The decisive period. Its heading and the line above it are labels standing right before
    // the computed value's label, so that they hide with the computed value.
    auto* obdobi = new QFormLayout;
    if (prumer) {
        auto* label = new QLabel(QStringLiteral("Délka rozh.období:"), this);
        auto* delka = new QComboBox(this);
        SetDlgCtrlID(delka, okno.idDelkaKod);
        label->setBuddy(delka);
        obdobi->addRow(label, delka);
    }
    pole(obdobi, QStringLiteral("Začátek období:"), okno.idZacatek);
    pole(obdobi, QStringLiteral("Konec období:"), okno.idKonec);
    if (prumer)
        pole(obdobi, QStringLiteral("Počet odpracovaných dnů:"), okno.idOdpracDny);
    pole(obdobi, QStringLiteral("Vyměřovací základ:"), okno.idZaklad);
    if (prumer) {
        pole(obdobi, QStringLiteral("Úprava základu (nekrácená):"), okno.idUpravaNekracena);
        pole(obdobi, QStringLiteral("Úprava základu (použitá):"), okno.idUpravaPouzita);
    }
    pole(obdobi, QStringLiteral("Délka období:"), okno.idDelka);
    auto* cara = new QLabel(this);
    cara->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    auto* nadpis = new QLabel(QStringLiteral("Rozhodné období"), this);
    QFont tucne = nadpis->font();
    tucne.setBold(true);
    nadpis->setFont(tucne);
    sloupec->addWidget(cara);
    sloupec->addWidget(nadpis);
    sloupec->addLayout(obdobi);
    // The form layout is already in the column, but a row can still be added to it. This field has
    // to be created after the line and the heading, since their place right before its label is
    // what hides them together.
    pole(obdobi, QStringLiteral("Vypočtený výdělek:"), okno.idVypocteny);

    auto* prikazy = new QHBoxLayout;
    QPushButton* prepocet = tlacitko(QStringLiteral("Přepočítat verzí 4.40"), okno.idPrepocet440);
    QPushButton* puvodni = tlacitko(QStringLiteral("Návrat k původnímu"), okno.idZpetPuvodni);
    prikazy->addWidget(prepocet);
    prikazy->addWidget(puvodni);
    prikazy->addStretch();
    connect(prepocet, &QPushButton::clicked, this, [this] { OnPrepocet440(); });
    connect(puvodni, &QPushButton::clicked, this, [this] { OnZpetPuvodni(); });
    if (prumer) {
        // The average's new period, with the menu of its lengths, closes the command row.
        QPushButton* nove = tlacitko(QStringLiteral("Nové rozhodné období"), okno.idNoveObdobi);
        auto* menu = new QToolButton(this);
        SetDlgCtrlID(menu, okno.idNoveObdobiMenu);
        menu->setArrowType(Qt::DownArrow);
        // Being checkable lets OnMenuDelky keep the button pressed for as long as its menu is
        // open.
        menu->setCheckable(true);
        prikazy->addWidget(nove);
        prikazy->addWidget(menu);
        sloupec->addLayout(prikazy);
        connect(nove, &QPushButton::clicked, this, [this] { OnNoveObdobi(); });
        connect(menu, &QToolButton::clicked, this, [this] { OnMenuDelky(); });
        sloupec->addLayout(RadekOkStorno(this));
    } else {
        sloupec->addLayout(prikazy);
        auto* dole = new QHBoxLayout;
        dole->addLayout(RadekOkStorno(this), 1);
        // The new period's button follows the confirming buttons in the window's order.
        QPushButton* nove = tlacitko(QStringLiteral("Nové rozhodné období"), okno.idNoveObdobi);
        // Position 0 puts the button to the left of the confirming buttons, although it was
        // created after them.
        dole->insertWidget(0, nove);
        sloupec->addLayout(dole);
        connect(nove, &QPushButton::clicked, this, [this] { OnNoveObdobi(); });
    }

    // The controller is filled last, when the controls exist but no rule has been registered yet.
    m_mapa.GetData().Init(stroj, pomer, mesic);
    SetNavigace(true);
}

bool CUiKVydelekDlg::OnInitDialog()
{
    // The component states are consulted only when the context has a period state; otherwise
    // m_nazev keeps the value it had.
    if (Kontext().GetCasovyStav())
        m_nazev = Kontext().GetSlozkyStav().GetNazev(m_mapa.GetData().GetDruh().kod);
    return CUiXKontrolaDlg::OnInitDialog();
}

void CUiKVydelekDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKVydelekWiz& data = m_mapa.GetData();
    const Okno& o = m_okno;
    // The variants register the period fields on different sides of the used and entered values:
    // the average before them, the assessable earnings after them. All these fields start
    // disabled, as they only display what was computed.
    if (jePrumer()) {
        m_mapa.AddRule(o.idDelkaKod, 55, &data.m_delkaKod, nullptr, false, kStavDisabled);
        m_mapa.AddRule(o.idZacatek, 11, &data.m_obdobiOd, nullptr, true, kStavDisabled);
        m_mapa.AddRule(o.idKonec, 11, &data.m_obdobiDo, nullptr, true, kStavDisabled);
        m_mapa.AddRule(o.idDelka, 19, &data.m_delka, nullptr, false, kStavDisabled);
        m_mapa.AddRule(o.idOdpracDny, 5, &data.m_odpracDny, nullptr, false, kStavDisabled);
        m_mapa.AddRule(o.idZaklad, 10, &data.m_zaklad, nullptr, false, kStavDisabled);
        m_mapa.AddRule(o.idUpravaNekracena, 10, &data.m_upravaNekracena, nullptr, false,
                       kStavDisabled);
        m_mapa.AddRule(o.idUpravaPouzita, 10, &data.m_upravaPouzita, nullptr, false, kStavDisabled);
        m_mapa.AddRule(o.idVypocteny, 10, &data.m_vypocteny, nullptr, false, kStavDisabled);
    }
    m_mapa.AddRule(o.idPouzivany, 1, &data.m_text, nullptr, false, kStavDisabled);
    // An empty field is no entered value (-1).
    m_mapa.AddRule(o.idZadany, 10, &data.m_zadany, &CBoKVydelekWiz::OnZadany, false, 0, 2, 11);
    if (!jePrumer()) {
        m_mapa.AddRule(o.idZacatek, 11, &data.m_obdobiOd, nullptr, true, kStavDisabled);
        m_mapa.AddRule(o.idKonec, 11, &data.m_obdobiDo, nullptr, true, kStavDisabled);
        m_mapa.AddRule(o.idZaklad, 10, &data.m_zaklad, nullptr, false, kStavDisabled);
        m_mapa.AddRule(o.idDelka, 5, &data.m_delka, nullptr, false, kStavDisabled);
        m_mapa.AddRule(o.idVypocteny, 10, &data.m_vypocteny, nullptr, false, kStavDisabled);
    }
    // The buttons have no bound value; their rules bring them under the map through which
    // UpdateControls locks and disables them.
    for (int id : {o.idZpetVypocteny, o.idNoveObdobi, o.idPrepocet440, o.idZpetPuvodni})
        m_mapa.AddRule(id, 85);
    if (jePrumer())
        m_mapa.AddRule(o.idNoveObdobiMenu, 85);
}

// States are worked out from the item, the kept earlier value and the month. Both item pointers
// may be null, so each flag is tested only after its pointer; with no item vypocten is false and
// the period fields are locked or disabled.
void CUiKVydelekDlg::UpdateControls()
{
    const CBoKVydelekWiz& data = m_mapa.GetData();
    const Okno& o = m_okno;
    const CBoMzdaS* polozka = data.m_pPolozka;
    const CBoMzdaS* puvodni = data.m_pPuvodni;
    const bool vypocten = polozka && (polozka->informace & kVydelekVypocten);
    const bool mesic = data.m_pMesic != nullptr;
    // Going back to the computed value makes sense only when an item exists and a value has been
    // entered over it.
    m_mapa.SetLocked(o.idZpetVypocteny, !(polozka && data.m_zadan));
    // The kept earlier value: recomputing by 4.40 while it is in use, bringing it back once it
    // is set aside.
    const bool bezPuvodniho = mesic || !puvodni;
    const bool odlozen = puvodni && (puvodni->informace & kVydelekOdlozen);
    m_mapa.SetLockedOrDisabled(o.idPrepocet440, bezPuvodniho);
    m_mapa.SetLockedOrDisabled(o.idZpetPuvodni, bezPuvodniho);
    // Only one of the two buttons is enabled at a time: with 0x0200 set in the earlier value
    // recomputing is disabled and the return enabled, with it clear the other way round. Without
    // an earlier value, or with a month, this step is skipped so that it does not undo the state
    // just set.
    if (!bezPuvodniho) {
        m_mapa.SetDisabled(o.idPrepocet440, odlozen);
        m_mapa.SetDisabled(o.idZpetPuvodni, !odlozen);
    }
    if (!jePrumer()) {
        // The assessable earnings' new period needs only an item: no firm setting, no month.
        m_mapa.SetLocked(o.idNoveObdobi, polozka == nullptr);
        // The five fields are start, end, assessment base, length and computed value. Adding or
        // moving a field among them means adjusting kZapvydPocetObdobi.
        m_mapa.SetLockedOrDisabledRange(GetOkno(), o.idZacatek, kZapvydPocetObdobi, !vypocten);
        return;
    }
    for (int id : {o.idDelkaKod, o.idZacatek, o.idKonec, o.idDelka, o.idZaklad, o.idUpravaNekracena,
                   o.idVypocteny})
        m_mapa.SetLockedOrDisabled(id, !vypocten);
    // The worked days need more than a computed item: a count of 0 is not offered as a figure. The
    // used adjustment likewise depends on m_novaMetoda.
    m_mapa.SetLockedOrDisabled(o.idOdpracDny, !(vypocten && data.m_odpracDny != 0));
    m_mapa.SetLockedOrDisabled(o.idUpravaPouzita, !(vypocten && data.m_novaMetoda != 0));
    // For the average, a new period needs the permission held in the controller and no month; the
    // button and its menu are locked together, as both lead to the same command.
    const bool bezNovehoObdobi = mesic || data.m_noveObdobiPovoleno == 0;
    m_mapa.SetLocked(o.idNoveObdobi, bezNovehoObdobi);
    m_mapa.SetLocked(o.idNoveObdobiMenu, bezNovehoObdobi);
}

void CUiKVydelekDlg::OnZpetVypocteny()
{
    CBoKVydelekWiz& data = m_mapa.GetData();
    // The request is recorded and the data marked modified before validation, and the dialog
    // closes only if ValidateCommand succeeds.
    data.m_zpetVypocteny = 1;
    data.MarkModified();
    if (ValidateCommand())
        done(kIdOk);
}

void CUiKVydelekDlg::OnNoveObdobi()
{
    // The plain button keeps the current length. In the assessable earnings window the code passed
    // is not used, because OnNoveObdobiDelka stores it for the average only.
    OnNoveObdobiDelka(m_mapa.GetData().m_delkaKod);
}

void CUiKVydelekDlg::OnNoveObdobiDelka(int delkaKod)
{
    CBoKVydelekWiz& data = m_mapa.GetData();
    // The new period cannot be taken back: asked first, No the default.
    const int odpoved = data.AskResult(m_okno.otazkaNoveObdobi);
    // The engine's pending and accepted warnings belong to the state being replaced.
    if (data.m_pStroj) {
        // The warnings are cleared before the answer is examined, so this happens after a refusal
        // too.
        data.m_pStroj->ClearVarovani();
        data.m_pStroj->ClearPotvrzenaVarovani();
    }
    // Only the result 0 goes on; with any other answer no request is set and the dialog stays
    // open.
    if (odpoved != 0)
        return;
    data.m_noveObdobi = 1;
    if (jePrumer())
        data.m_noveObdobiKod = quint8(delkaKod);
    done(kIdOk);
}

void CUiKVydelekDlg::OnMenuDelky()
{
    auto* button = qobject_cast<QToolButton*>(GetDlgItem(this, m_okno.idNoveObdobiMenu));
    if (!button)
        return;
    // The pressed state is set explicitly, since the click has already toggled the button by
    // itself.
    button->setChecked(true);
    QMenu menu(QStringLiteral("Rozhodné období"), this);
    // Text and command both count from the same index, so the command less cmdDelkaPrvni gives the
    // length code back: the third entry has text 9682 and code 2.
    for (int i = 0; i < kVydelekPocetDelek; ++i) {
        QAction* akce = menu.addAction(platform::tr(kVydelekTextDelkaPrvni + i));
        akce->setData(m_okno.cmdDelkaPrvni + i);
    }
    // Right-aligned under the button, one pixel below it.
    const QPoint roh = button->mapToGlobal(QPoint(button->width(), button->height() + 1));
    QAction* vybrana = menu.exec(roh - QPoint(menu.sizeHint().width(), 0));
    // The button is released before the choice is handled, because that asks a question and may
    // close the dialog. A dismissed menu returns null and changes nothing; a chosen action still
    // exists here, as the local menu owns it.
    button->setChecked(false);
    if (vybrana)
        OnNoveObdobiDelka(vybrana->data().toInt() - m_okno.cmdDelkaPrvni);
}

void CUiKVydelekDlg::OnPrepocet440()
{
    // UpdateControls enables this button only while an earlier value exists that is not set aside
    // and no month is given, so the request relies on those conditions without testing them again.
    m_mapa.GetData().m_prepocet440 = 1;
    done(kIdOk);
}

void CUiKVydelekDlg::OnZpetPuvodni()
{
    // The counterpart of OnPrepocet440, enabled only once the earlier value carries the 0x0200
    // flag; the two requests therefore do not arise from the same state.
    m_mapa.GetData().m_zpetPuvodni = 1;
    done(kIdOk);
}

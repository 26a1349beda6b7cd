/*
 * Builds the working-time view of one employment relation and ties each control to a field of the
 * controller that lives inside m_mapa. OnInitialUpdate picks the relation and loads it into the
 * controller, then sets up the calendar. After that, edits reach the controller through the
 * handlers named in RegisterControls, and UpdateControls works out from the schedule and the
 * chosen list items which boxes may be edited. The rota and calendar buttons take the day plan
 * from m_dnyMesice, hand the result back to the controller and refill the controls. The calendar
 * widget is filled from that same array.
 */
#include "forms/CUiKXPuvazFrm.h"

#include "common/CAoObdobi.h"
#include "forms/CUiKMesKalendDlg.h"
#include "forms/CUiKTurnusDlg.h"
#include "forms/CUiKalendarWnd.h"
#include "forms/IKontrolaPristup.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/PomerPohledu.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>
#include <utility>

namespace {

// Plain membership test over a short list of schedule numbers; an empty list gives false.
bool uvazJeden(quint8 hodnota, std::initializer_list<quint8> hodnoty)
{
    for (const quint8 h : hodnoty)
        if (h == hodnota)
            return true;
    return false;
}

} // namespace

// The base class is constructed first, which the map relies on: its arguments call GetOkno() and
// Kontext(). The view group is moved into m_priznaky, so later code reads it through GetPohledy()
// and not from the parameter.
CUiKXPuvazFrm::CUiKXPuvazFrm(const CBoFormKontext& kontext, QWidget* parent, SkupinaPohledu pohledy)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext())),
      m_priznaky(kSkupina, std::move(pohledy))
{
    auto* hlavni = new QHBoxLayout(this);
    auto* levy = new QVBoxLayout;
    auto* pravy = new QVBoxLayout;
    hlavni->addLayout(levy, 1);
    hlavni->addLayout(pravy, 1);
    const MrizkaOkna mrizky(this);

    // Tab order follows the order the controls are made in.
    QGridLayout* druh = mrizky.Skupina(levy, QString());
    QPushButton* plat =
        mrizky.Tlacitko(druh, 0, 2, QStringLiteral("Platové náležitosti..."), kIdPlat);
    connect(plat, &QPushButton::clicked, this, [this] { OnPlatoveNalezitosti(); });
    mrizky.Combo(druh, 1, 0, QStringLiteral("Odměňování:"), kIdOdmenovani);
    mrizky.Combo(druh, 2, 0, QStringLiteral("Prac. rozvrh:"), kIdRozvrh);
    mrizky.Combo(druh, 3, 0, QStringLiteral("Pracovní doba:"), kIdPracovniDoba);
    mrizky.Edit(druh, 3, 2, QStringLiteral("[hod]"), kIdPracovniDobaHod);
    mrizky.Combo(druh, 4, 0, QStringLiteral("Režim:"), kIdRezim);
    mrizky.Edit(druh, 4, 2, QStringLiteral("[hod]"), kIdRezimHod);
    mrizky.Combo(druh, 5, 0, QStringLiteral("Úvazek:"), kIdUvazek);
    mrizky.Edit(druh, 5, 2, QStringLiteral("[hod]"), kIdUvazekHod);
    mrizky.Edit(druh, 6, 0, QStringLiteral("Úvazek [hod]:"), kIdUvazekDenne);
    mrizky.Edit(druh, 7, 0, QStringLiteral("Úvazek [%]:"), kIdUvazekProcenta);

    QGridLayout* dny = mrizky.Skupina(levy, QString());
    const QString nazvy[7] = {
        QStringLiteral("Pondělí - Pátek [hod]:"), QString(), QString(), QString(), QString(),
        QStringLiteral("Sobota, Neděle:"),        QString()};
    // Five weekdays go in the first row and the weekend in the second. Each day takes two grid
    // columns, for label and box: Friday (i = 4) lands in row 0, column 8, and Sunday (i = 6) in
    // row 1, column 2. The ids run on from kIdPondeli, so Sunday gets 5498, the last one before
    // the calendar's 5499.
    for (int i = 0; i < 7; ++i) {
        const int radek = i < 5 ? 0 : 1;
        const int sloupec = i < 5 ? i : i - 5;
        mrizky.Edit(dny, radek, sloupec * 2, nazvy[i], kIdPondeli + i);
    }

    QGridLayout* turnus = mrizky.Skupina(levy, QString());
    QPushButton* rota = mrizky.Tlacitko(turnus, 0, 0, QStringLiteral("Turnus..."), kIdTurnus);
    connect(rota, &QPushButton::clicked, this, [this] { OnTurnus(); });
    QPushButton* kalendar =
        mrizky.Tlacitko(turnus, 0, 2, QStringLiteral("Kalendář..."), kIdKalendar);
    connect(kalendar, &QPushButton::clicked, this, [this] { OnKalendar(); });
    mrizky.Edit(turnus, 1, 0, QString(), kIdNazevTurnusu);
    mrizky.Edit(turnus, 2, 0, QStringLiteral("Standard.směna:"), kIdStandardSmena);
    mrizky.Pole(turnus, 3, 0, QString(), new QCheckBox(QStringLiteral("Dovolená ve svátek")),
                kIdDovolenaVeSvatek);
    mrizky.Pole(turnus, 4, 0, QString(), new QCheckBox(QStringLiteral("Dovolená dle režimu")),
                kIdDovolenaDleRezimu);
    levy->addStretch();

    // The calendar only shows the month: the planned hours change through the buttons.
    m_kalendar = new CUiKalendarWnd(Kontext(), this);
    m_kalendar->setEnabled(false);
    SetDlgCtrlID(m_kalendar, kIdMesicniKalendar);
    pravy->addWidget(m_kalendar);

    const QString skupiny[4] = {QStringLiteral("Pracovní režim"), QStringLiteral("Pracovní úvazek"),
                                QStringLiteral("Pracovní režim (svátky)"),
                                QStringLiteral("Pracovní úvazek (svátky)")};
    // Each group takes one pair from kIdCisla, days at the even index and hours at the odd one: i
    // = 2, the regime on public holidays, uses entries 4 and 5, ids 5508 and 5509. The titles
    // above must stay in the order of these pairs.
    for (int i = 0; i < 4; ++i) {
        QGridLayout* cisla = mrizky.Skupina(pravy, skupiny[i]);
        mrizky.Edit(cisla, 0, 0, QStringLiteral("Dny:"), kIdCisla[2 * i]);
        mrizky.Edit(cisla, 0, 2, QStringLiteral("[hod]"), kIdCisla[2 * i + 1]);
    }
    pravy->addStretch();
}

void CUiKXPuvazFrm::OnInitialUpdate()
{
    CBoKXPuvazWiz& data = m_mapa.GetData();
    if (CBoCasovyStav* stav = Kontext().GetCasovyStav()) {
        CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
        const SkupinaPohledu& pohledy = m_priznaky.GetPohledy();
        // The stored number is replaced by the one the group settles on. With 0 there is no lookup
        // and the relation stays null.
        m_cisloPomeru = PomerSkupiny(stroj, pohledy, m_cisloPomeru, IsGuidedStepRunning());
        const CAoPracPomerS* pomer = m_cisloPomeru ? stroj.GetPomer(m_cisloPomeru) : nullptr;
        // In the guided sequence the controller is first set up as new and then bound to the
        // relation. It is marked modified even when no relation was found, because the mark stands
        // outside the inner test.
        if (IsGuidedStepRunning()) {
            if (pomer) {
                data.InitNovy(stroj);
                data.SetPomer(stroj, *pomer);
            }
            data.MarkModified();
        } else if (pomer && (!pohledy.isBrowseMode || pohledy.isBrowseMode())) {
            // Outside the sequence a relation is loaded when the group has no browse mode callback
            // or the callback answers true. The callback is tested for presence before it is
            // called.
            data.LoadPomer(stroj, pomer);
        }
    }
    // The controller is filled before the base class runs, so anything read from it there already
    // belongs to this relation. The calendar gets its styles and month before the days are laid
    // in.
    CUiXKontrolaFrm::OnInitialUpdate();
    m_kalendar->NastavStyly();
    m_kalendar->NastavMesic();
    NaplnKalendar();
}

void CUiKXPuvazFrm::OnUpdate()
{
    m_kalendar->NastavMesic();
    CUiXKontrolaFrm::OnUpdate();
}

// Looks the relation up again by the controller's own number, not by m_cisloPomeru. If the open
// employee has no such relation, or no time state is open, the controller keeps its data and just
// the calendar is refilled.
void CUiKXPuvazFrm::ReloadData()
{
    CBoKXPuvazWiz& data = m_mapa.GetData();
    if (CBoCasovyStav* stav = Kontext().GetCasovyStav()) {
        CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
        if (const CAoPracPomerS* pomer = stroj.GetPomer(data.GetCisloPP()))
            data.LoadPomer(stroj, pomer);
    }
    NaplnKalendar();
}

// Both display commands pass the same group command; the flag alone tells which half of the group
// is switched.
void CUiKXPuvazFrm::OnUvazekZaklUdaje()
{
    m_priznaky.Prepnout(PriznakySkupiny::kPrvni, kCmdSkupina);
}

void CUiKXPuvazFrm::OnPlatoveNalezitosti()
{
    m_priznaky.Prepnout(PriznakySkupiny::kDruhy, kCmdSkupina);
}

// Gets an edited copy of the month's minutes, either from the function set by SetMesicniUvazek or
// from the calendar dialog, and lets the controller accept or refuse it. The function needs no
// open month; the dialog does, and without one the button does nothing.
void CUiKXPuvazFrm::OnKalendar()
{
    CBoKXPuvazWiz& data = m_mapa.GetData();
    std::optional<std::array<quint16, 31>> dny;
    if (m_mesicniUvazek) {
        dny = m_mesicniUvazek(data.m_dnyMesice);
    } else {
        // The month calendar of the open employee's month.
        const CBoPracMes* mesic =
            Kontext().GetCasovyStav() ? Kontext().GetMzdyStroj().GetPracMes() : nullptr;
        if (!mesic)
            return;
        dny = UpravitMesicniKalendar(data.GetCisloPP(), mesic->GetObdobi(), data.m_dnyMesice,
                                     Kontext(), this);
    }
    // No value means the entry was cancelled, so neither the controller nor the controls are
    // touched.
    if (!dny)
        return;
    // A nonzero code is a refusal and its message is shown. The controls are refilled in both
    // cases, so they show what the controller holds and not what was attempted.
    if (const int kod = data.SetDnyMesice(*dny))
        data.ShowError(kod);
    LoadControls();
}

void CUiKXPuvazFrm::OnTurnus()
{
    CBoKXPuvazWiz& data = m_mapa.GetData();
    if (data.IsReadOnly())
        return;
    // The dialog works on a copy of the month. The controller's own days change only through
    // SetTurnus below, so cancelling leaves them as they were.
    CBoKTurnusWiz::Kalendar kalendar = data.m_dnyMesice;
    const CAoTurnusVysledek vysledek =
        UpravitTurnus(data.GetCisloPP(), data.GetCyklus(), data.GetZacatekTurnusu(), 0,
                      data.GetDelkaTurnusu(), kalendar, Kontext(), this);
    if (vysledek.vysledek == CUiXKontrolaDlg::kIdCancel)
        return;
    if (const int kod = data.SetTurnus(vysledek.dny, vysledek.delka, vysledek.zacatek, kalendar))
        data.ShowError(kod);
    LoadControls();
}

void CUiKXPuvazFrm::NaplnKalendar()
{
    m_kalendar->NaplnDny(m_mapa.GetData().m_dnyMesice);
}

// Each rule joins a control id to the address of a controller field and, where given, to the
// handler run on a change. The addresses stay valid because the controller is part of the map that
// keeps them. A field added here usually also needs a control in the constructor and a state in
// UpdateControls.
void CUiKXPuvazFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKXPuvazWiz& d = m_mapa.GetData();
    using W = CBoKXPuvazWiz;
    m_mapa.AddRule(kIdPlat, 85, {}, nullptr, false, kStavVlastni);
    m_mapa.AddRule(kIdOdmenovani, 55, &d.m_odmenovani, &W::OnOdmenovani);
    m_mapa.AddRule(kIdRozvrh, 55, &d.m_rozvrh, &W::OnRozvrh);
    m_mapa.AddRule(kIdPracovniDoba, 53, &d.m_pracDobaPolozka, &W::OnPracovniDoba);
    m_mapa.AddRule(kIdPracovniDobaHod, 19, &d.m_pracDobaMinut, &W::OnPracovniDobaHodiny, false, 0,
                   0, 5);
    m_mapa.AddRule(kIdRezim, 53, &d.m_rezimPolozka, &W::OnRezim);
    m_mapa.AddRule(kIdRezimHod, 19, &d.m_rezimMinut, &W::OnRezimHodiny, false, 0, 0, 5);
    m_mapa.AddRule(kIdUvazek, 53, &d.m_uvazekPolozka, &W::OnUvazek);
    m_mapa.AddRule(kIdUvazekHod, 19, &d.m_uvazekMinut, &W::OnUvazekHodiny, false, 0, 0, 5);
    m_mapa.AddRule(kIdUvazekDenne, 19, &d.m_uvazekDenne, nullptr, false, 0, 0, 5);
    m_mapa.AddRule(kIdUvazekProcenta, 10, &d.m_uvazekProcenta, &W::OnUvazekProcenta, false, 0, 0,
                   5);
    // Day i of m_dnyTydne belongs to id kIdPondeli + i, the same numbering as in the constructor,
    // so index 5 is Saturday with id 5497. All seven boxes share one handler.
    for (int i = 0; i < 7; ++i)
        m_mapa.AddRule(kIdPondeli + i, 17, &d.m_dnyTydne[std::size_t(i)], &W::OnHodinyDne, false, 0,
                       0, 5);
    m_mapa.AddRule(kIdTurnus, 85);
    m_mapa.AddRule(kIdKalendar, 85);
    m_mapa.AddRule(kIdNazevTurnusu, 1, &d.m_nazevTurnusu, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdStandardSmena, 17, &d.m_standardSmena, nullptr, false, 0, 0, 5);
    m_mapa.AddRule(kIdDovolenaVeSvatek, 80, &d.m_dovolenaVeSvatek, &W::OnDovolenaVeSvatek);
    m_mapa.AddRule(kIdDovolenaDleRezimu, 80, &d.m_dovolenaDleRezimu, &W::OnDovolenaDleRezimu);
    // Both arrays follow the pairs of kIdCisla: i = 1 ties 5504 to m_uvazekDny and 5505 to
    // m_uvazekMinutMesic. A changed order would show figures under the wrong title without any
    // error.
    quint8* dny[4] = {&d.m_rezimDny, &d.m_uvazekDny, &d.m_rezimSvatkyDny, &d.m_uvazekSvatkyDny};
    qint32* minuty[4] = {&d.m_rezimMinutMesic, &d.m_uvazekMinutMesic, &d.m_rezimSvatkyMinut,
                         &d.m_uvazekSvatkyMinut};
    for (int i = 0; i < 4; ++i) {
        // The month's hours may need more than five characters: they are shown whole.
        m_mapa.AddRule(kIdCisla[2 * i], 8, dny[i], nullptr, false, kStavDisabled, 1, 5);
        m_mapa.AddRule(kIdCisla[2 * i + 1], 19, minuty[i], nullptr, false, kStavDisabled, 1);
    }
    // Names the field that gets the focus when the controller refuses a value; UpdateControls
    // reads this mapping at its end. Both messages of a quantity lead to its hours box, not to its
    // list.
    m_mapa.SetMessageControl(CBoKXPuvazWiz::kPracovniDobaNedelitelna, kIdPracovniDobaHod);
    m_mapa.SetMessageControl(CBoKXPuvazWiz::kBezPracovniDoby, kIdPracovniDobaHod);
    m_mapa.SetMessageControl(CBoKXPuvazWiz::kRezimNedelitelny, kIdRezimHod);
    m_mapa.SetMessageControl(CBoKXPuvazWiz::kBezRezimu, kIdRezimHod);
    m_mapa.SetMessageControl(CBoKXPuvazWiz::kUvazekNedelitelny, kIdUvazekHod);
    m_mapa.SetMessageControl(CBoKXPuvazWiz::kBezUvazku, kIdUvazekHod);
}

void CUiKXPuvazFrm::UpdateControls()
{
    const CBoKXPuvazWiz& d = m_mapa.GetData();
    const quint8 rozvrh = d.m_rozvrh;
    const bool turnus = rozvrh == 10 || rozvrh == 11;
    // The load can be entered for schedules 1, 41, 10, 11 and 50, but the percentage only for 1,
    // 41 and 50. With a rota (10 or 11) the load is therefore open while the percentage stays
    // disabled.
    const bool uvazekZadany = uvazJeden(rozvrh, {1, 41, 10, 11, 50});
    m_mapa.SetDisabled(kIdUvazekDenne, true);
    m_mapa.SetDisabled(kIdUvazekProcenta, !uvazJeden(rozvrh, {1, 41, 50}));
    m_mapa.SetDisabled(kIdUvazek, !uvazekZadany);
    m_mapa.SetDisabled(kIdUvazekHod, !uvazekZadany);
    for (int i = 0; i < 7; ++i)
        m_mapa.SetLocked(kIdPondeli + i, rozvrh != CBoKXPuvazWiz::kRozvrhIndividualni);
    m_mapa.SetLocked(kIdKalendar, !turnus);
    m_mapa.SetLocked(kIdStandardSmena, !turnus);
    m_mapa.SetLocked(kIdTurnus, !turnus);
    m_mapa.SetLockedOrDisabled(kIdNazevTurnusu, !turnus);
    m_mapa.SetLocked(kIdDovolenaVeSvatek, !uvazJeden(rozvrh, {2, 10, 11}));
    m_mapa.SetLocked(kIdDovolenaDleRezimu, !uvazJeden(rozvrh, {2, 10, 11}));
    const bool bezCisel = d.m_odmenovani == CBoKXPuvazWiz::kOdmenaBezKalendare ||
                          d.m_odmenovani == CBoKXPuvazWiz::kOdmenaBezUvazku;
    // The order must match kIdCisla, since the loop pairs them by index. A zero figure has its own
    // box locked: with no load days on public holidays, entry 6 (id 5510) is locked while the
    // others may stay open. The two remuneration kinds above lock all eight.
    const qint32 cisla[8] = {d.m_rezimDny,         d.m_rezimMinutMesic,  d.m_uvazekDny,
                             d.m_uvazekMinutMesic, d.m_rezimSvatkyDny,   d.m_rezimSvatkyMinut,
                             d.m_uvazekSvatkyDny,  d.m_uvazekSvatkyMinut};
    for (int i = 0; i < 8; ++i)
        m_mapa.SetLockedOrDisabled(kIdCisla[i], bezCisel || cisla[i] == 0);
    m_mapa.SetDisabled(kIdRezim, false);
    // Hours can be typed only while list item 0 is selected; any other item locks the box. Load
    // and weekly working time below follow the same rule.
    m_mapa.SetLocked(kIdRezimHod, d.m_rezimPolozka != 0);
    m_mapa.SetDisabled(kIdUvazek, false);
    m_mapa.SetLocked(kIdUvazekHod, d.m_uvazekPolozka != 0);
    m_mapa.SetDisabled(kIdPracovniDoba, false);
    m_mapa.SetLocked(kIdPracovniDobaHod, d.m_pracDobaPolozka != 0);
    // The load list was enabled a few lines above, so the schedule's rule has to be applied again
    // after it. Without this, schedule 2 would leave the list open.
    m_mapa.SetDisabled(kIdUvazek, !uvazekZadany);
    // With item 0 the lock above is off, so the schedule decides again. With another item the box
    // has just been locked and needs nothing more.
    if (d.m_uvazekPolozka == 0)
        m_mapa.SetDisabled(kIdUvazekHod, !uvazekZadany);
    m_mapa.SetDisabled(kIdPlat, IsGuidedStepRunning());
    NaplnKalendar();
    // A refused value: its message has been shown, the focus goes to the field it names.
    if (const int kod = m_mapa.GetData().TakeOdmitnuto())
        if (const int id = m_mapa.GetMessageControl(kod))
            if (QWidget* pole = GetDlgItem(this, id))
                pole->setFocus();
}

bool CUiKXPuvazFrm::OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const
{
    return m_priznaky.StavPrikazu(prikaz, kCmdUvazek, kCmdPlat, !IsGuidedStepRunning(), povolen,
                                  zaskrtnut);
}

// Handles just the two display commands of the group and returns false for any other, which tells
// the caller that it was not dealt with here.
bool CUiKXPuvazFrm::OnCommand(int prikaz)
{
    if (prikaz == kCmdUvazek) {
        OnUvazekZaklUdaje();
        return true;
    }
    if (prikaz == kCmdPlat) {
        OnPlatoveNalezitosti();
        return true;
    }
    return false;
}

/*
 * Edits one mortgage loan in one of three layouts, for the declaration, a single month or the
 * annual settlement. The constructor picked by the opener loads the values into the controller
 * inside m_mapa, and Sestavit then builds the widgets that variant needs. RegisterControls ties
 * control ids to controller fields, and UpdateControls derives from those fields which controls
 * are locked or disabled. The variant must agree in all these steps, because a control made for
 * one layout has no widget, and so needs no rule, in another.
 */
#include "forms/CUiKHypotekaDlg.h"

#include "forms/CUiCalendarList.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QVBoxLayout>

namespace {

// Gives the template id a variant must have been constructed with, which Sestavit uses for its
// check. A value other than the month and the settlement counts as the declaration.
int sablona(qint32 varianta)
{
    switch (varianta) {
    case CBoKHypotekaWiz::kMesic:
        return CUiKHypotekaDlg::kIddMesic;
    case CBoKHypotekaWiz::kZuctovani:
        return CUiKHypotekaDlg::kIddZuctovani;
    default:
        return CUiKHypotekaDlg::kIddProhlaseni;
    }
}

// What the clerk must fill in, and where the confirmed data go.
QString vysvetleni(qint32 varianta)
{
    switch (varianta) {
    case CBoKHypotekaWiz::kMesic:
        return QStringLiteral("Je nutno zadat číslo smlouvy a zaškrtnout uplatnění daňové úlevy "
                              "v měsíci.\nPotvrzené údaje se převezmou do výpočtu daně měsíce.");
    case CBoKHypotekaWiz::kZuctovani:
        return QStringLiteral(
            "Je nutno zadat číslo smlouvy a měsíc a rok, do kdy se daňová úleva uplatňuje.");
    default:
        return QStringLiteral("Je nutno zadat číslo smlouvy a měsíc a rok, do kdy se daňová "
                              "úleva uplatňuje.\nPotvrzené údaje se převezmou do aktuálního "
                              "stavu prohlášení.");
    }
}

} // namespace

// The base class is constructed before m_mapa, so GetOkno() and Kontext() can already be used to
// initialise the map. The controller is loaded before the widgets are made.
CUiKHypotekaDlg::CUiKHypotekaDlg(const CAoDanRok* rok, const CAoProhlaseniPolozka* polozka,
                                 const CAoRodinaS* rodina, const CAoObdobi& obdobi,
                                 const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIddProhlaseni, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    m_mapa.GetData().InitProhlaseni(rok, polozka, rodina, obdobi);
    Sestavit(CBoKHypotekaWiz::kProhlaseni);
}

// Differs from the declaration constructor by the extra `mzda`, which goes to the controller only.
// The template id given to the base and the variant given to Sestavit have to be changed together.
CUiKHypotekaDlg::CUiKHypotekaDlg(const CAoDanRok* rok, const CAoProhlaseniPolozka* polozka,
                                 const CAoRodinaS* rodina, const CAoObdobi& obdobi,
                                 const CBoMzdaS* mzda, const CBoFormKontext& kontext,
                                 QWidget* parent)
    : CUiXKontrolaDlg(kIddMesic, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    m_mapa.GetData().InitMesic(rok, polozka, rodina, obdobi, mzda);
    Sestavit(CBoKHypotekaWiz::kMesic);
}

// The settlement takes plain figures for interest, months and participants instead of a tax year
// and a declaration item.
CUiKHypotekaDlg::CUiKHypotekaDlg(const CAoRodinaS* rodina, qint32 uroky, quint8 mesice,
                                 quint8 ucastnici, quint16 rok, const CBoFormKontext& kontext,
                                 QWidget* parent)
    : CUiXKontrolaDlg(kIddZuctovani, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    m_mapa.GetData().InitZuctovani(rodina, uroky, mesice, ucastnici, rok);
    Sestavit(CBoKHypotekaWiz::kZuctovani);
}

// Makes the controls of one variant; values reach them later through the rules. An id that
// RegisterControls binds for a variant has to be created here for the same variant.
void CUiKHypotekaDlg::Sestavit(qint32 varianta)
{
    // Checked in debug builds only: the template id is fixed in the base class before this runs,
    // so a constructor pairing it with another variant would stop here.
    Q_ASSERT(sablona(varianta) == GetTemplateId());
    setWindowTitle(QStringLiteral("Hypotéka nebo úvěr pro nárok na daňové úlevy"));
    const bool zuctovani = varianta == CBoKHypotekaWiz::kZuctovani;
    auto* hlavni = new QVBoxLayout(this);
    auto* text = new QLabel(vysvetleni(varianta), this);
    SetDlgCtrlID(text, zuctovani ? 1322 : 8020);
    hlavni->addWidget(text);
    auto* m = new QGridLayout;
    hlavni->addLayout(m);
    // The next free grid row. Later rows shift with the variant: the month count lands in row 7
    // when the monthly amount is shown above it, but in row 6 in the settlement, which skips that
    // field.
    int r = 0;
    // Tab order follows the order the controls are made in.
    PridatEdit(this, m, r++, 0, QStringLiteral("Smlouva o hypotéčním úvěru č."), kIdSmlouva, 20);
    PridatEdit(this, m, r++, 0, QStringLiteral("Uzavřená s bankou:"), kIdBanka, 24);
    PridatEdit(this, m, r++, 0, QStringLiteral("Adresa předmětu bytové potřeby:"), kIdAdresa, 35);
    if (zuctovani) {
        PridatEdit(this, m, r++, 0, QStringLiteral("Roční částka úroků:"), kIdRocniCastka, 8);
    } else {
        // `r` is not advanced here, so the check box and the amount it governs share one row, with
        // the amount placed from column 1.
        PridatPole(this, m, r, 0, QString(),
                   new QCheckBox(QStringLiteral("Předpokládaná roční částka úroků:")), kIdRocne);
        PridatEdit(this, m, r++, 1, QString(), kIdRocniCastka, 8);
    }
    PridatEdit(this, m, r++, 0, QStringLiteral("Počet účastníků smlouvy:"), kIdUcastniku, 3);
    PridatEdit(this, m, r++, 0, QStringLiteral("Jména dalších účastníků smlouvy:"), kIdUcastnici,
               35);
    if (!zuctovani)
        PridatEdit(this, m, r++, 0, QStringLiteral("Měsíční částka úroků z poskyt. úvěru: "),
                   kIdMesicniCastka, 8);
    PridatEdit(this, m, r++, 0, QStringLiteral("Počet měsíců splácení úvěru v roce:"), kIdMesicu,
               2);
    if (varianta == CBoKHypotekaWiz::kProhlaseni) {
        PridatPole(this, m, r++, 0, QString(),
                   new QCheckBox(QStringLiteral("Uplatnit daňovou úlevu")), kIdUplatnit);
        PridatEdit(this, m, r++, 0, QStringLiteral("Uplatňovat do [měsíc/rok]:"), kIdKonec, 7);
    } else if (varianta == CBoKHypotekaWiz::kMesic) {
        PridatPole(this, m, r++, 0, QString(),
                   new QCheckBox(QStringLiteral("Uplatnit daňovou úlevu")), kIdUplatnitMesic);
    }
    // The two calendar lists exist only outside the settlement, where their pointers stay null;
    // later uses have to test them.
    if (!zuctovani) {
        m_hlavicka = new CUiCalendarList(0, 24, this);
        SetDlgCtrlID(m_hlavicka, kIdHlavicka);
        m->addWidget(m_hlavicka, r++, 1, 1, 2);
        m_mesice = new CUiCalendarList(CUiCalendarList::kObrazkyProhlaseni, 24, this);
        SetDlgCtrlID(m_mesice, kIdMesice);
        // The months are only displayed in this dialog. Their rule in RegisterControls is
        // registered as disabled too, so both places must change if the list is ever to accept
        // input.
        m_mesice->setEnabled(false);
        m->addWidget(m_mesice, r++, 1, 1, 2);
    } else {
        PridatPole(
            this, m, r++, 0, QString(),
            new QRadioButton(QStringLiteral("Nárok na odpočet úroků z úvěrů  (provádí se kontrola "
                                            "na max. výši odečitatelné položky)")),
            kIdVypocet, 2);
        PridatPole(this, m, r++, 0, QString(),
                   new QRadioButton(QStringLiteral(
                       "Celková roční částka pro odpočet úroků z úvěrů zadaná přímo (bez kontroly "
                       "odečitatelné položky):")),
                   kIdPrimo, 2);
        PridatEdit(this, m, r++, 0, QString(), kIdPrimaCastka, 8);
        PridatEdit(this, m, r++, 0, QStringLiteral("Konečná-potvrzená roční částka úroků:"),
                   kIdKonecna, 8);
    }
    auto* dole = new QHBoxLayout;
    if (varianta == CBoKHypotekaWiz::kProhlaseni) {
        auto* odstranit = new QPushButton(QStringLiteral("&Smazat údaje úvěru"), this);
        // Without this, Qt would make the button the default one while it has the focus, and Enter
        // would then end the dialog with the removal result.
        odstranit->setAutoDefault(false);
        SetDlgCtrlID(odstranit, kIdOdstranit);
        // Ends the dialog at once with result 6 instead of an OK result. Nothing is deleted here;
        // acting on the result is left to the opener.
        connect(odstranit, &QPushButton::clicked, this, [this] { done(kVysledekOdstranit); });
        dole->addWidget(odstranit);
    }
    dole->addStretch();
    dole->addLayout(RadekOkStorno(this));
    hlavni->addLayout(dole);
}

// Binds the controls to the controller's fields, following the same variant tests as Sestavit. The
// last argument of the text rules repeats the length given to PridatEdit, such as 20 for the
// contract number, so the two should be changed together.
void CUiKHypotekaDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKHypotekaWiz& w = m_mapa.GetData();
    using W = CBoKHypotekaWiz;
    // Read from the controller, while Sestavit gets the variant as an argument; the Init call in
    // the constructor has to leave the same value here.
    const qint32 v = w.m_nVarianta;
    // In the month variant the contract number, bank, address and names of participants start
    // disabled, so these texts are shown there but not edited.
    const quint32 texty = v == W::kMesic ? kStavDisabled : 0;
    m_mapa.AddRule(kIdSmlouva, 1, &w.m_strSmlouva, nullptr, true, texty, 0, 20);
    m_mapa.AddRule(kIdBanka, 1, &w.m_strBanka, nullptr, false, texty, 0, 24);
    m_mapa.AddRule(kIdAdresa, 1, &w.m_strAdresa, nullptr, false, texty, 0, 35);
    m_mapa.AddRule(kIdUcastnici, 1, &w.m_strUcastnici, nullptr, false, texty, 0, 35);
    m_mapa.AddRule(kIdRocniCastka, 10, &w.m_dRocne, nullptr, true, 0, 0, 8);
    m_mapa.AddRule(kIdMesicu, 8, &w.m_nMesicu, nullptr, true);
    m_mapa.AddRule(kIdUcastniku, 8, &w.m_nUcastniku, nullptr, true);
    if (v != W::kZuctovani) {
        m_mapa.AddRule(kIdMesice, 85, {}, nullptr, false, kStavDisabled);
        m_mapa.AddRule(kIdRocne, 80, &w.m_bRocne, &W::OnRocne);
        m_mapa.AddRule(kIdMesicniCastka, 10, &w.m_dMesicne, nullptr, true, 0, 0, 8);
    }
    // m_bUplatnit is bound to a different id in the declaration and in the month. Only one of the
    // two check boxes is made in a given dialog, so the field has a single source.
    if (v == W::kProhlaseni) {
        m_mapa.AddRule(kIdKonec, 15, &w.m_konec, nullptr, true, 0, 0, 7);
        m_mapa.AddRule(kIdUplatnit, 80, &w.m_bUplatnit);
        m_mapa.AddRule(kIdOdstranit, 85, {});
    }
    if (v == W::kMesic)
        m_mapa.AddRule(kIdUplatnitMesic, 80, &w.m_bUplatnit);
    if (v == W::kZuctovani) {
        m_mapa.AddRule(kIdPrimaCastka, 10, &w.m_dPrimo, nullptr, true, 0, 0, 8);
        // Registered as disabled: the final amount is a result for reading, not an input.
        m_mapa.AddRule(kIdKonecna, 10, &w.m_dKonecna, nullptr, false, kStavDisabled, 0, 8);
        // Both radio buttons share m_bPrimo, and the second rule names the first button's id. Only
        // the first carries the OnPrimo handler.
        m_mapa.AddRule(kIdVypocet, 81, &w.m_bPrimo, &W::OnPrimo);
        m_mapa.AddRule(kIdPrimo, 81, &w.m_bPrimo, nullptr, false, 0, kIdVypocet);
    }
}

// Recomputes the control states from the controller's current values, so it can be run repeatedly.
// The yearly and monthly amounts exclude each other: with m_bRocne at 1 the yearly amount is
// unlocked and the monthly one disabled, with 0 it is the reverse.
void CUiKHypotekaDlg::UpdateControls()
{
    CBoKHypotekaWiz& w = m_mapa.GetData();
    const bool rocne = w.m_bRocne != 0;
    switch (w.m_nVarianta) {
    case CBoKHypotekaWiz::kProhlaseni:
        for (const int id : {kIdRocniCastka, kIdUcastnici, kIdUcastniku})
            m_mapa.SetLocked(id, !rocne);
        m_mapa.SetDisabled(kIdMesicniCastka, rocne);
        // The end month matters only while the relief is claimed, so it is locked until
        // m_bUplatnit is set.
        m_mapa.SetLocked(kIdKonec, w.m_bUplatnit == 0);
        // A loan can be removed only when it exists and no month of the year claims it.
        m_mapa.SetLocked(kIdOdstranit, w.m_nMaska != 0 || w.m_nCislo == 0);
        break;
    case CBoKHypotekaWiz::kMesic:
        m_mapa.SetLocked(kIdRocniCastka, !rocne);
        m_mapa.SetLocked(kIdUcastniku, !rocne);
        m_mapa.SetLockedOrDisabled(kIdUcastnici, !rocne);
        m_mapa.SetDisabled(kIdMesicniCastka, rocne);
        break;
    // The default here is the settlement, whereas in sablona and vysvetleni it is the declaration.
    // A further variant would need a case of its own in all three.
    default:
        // A directly entered amount replaces the calculation: a nonzero m_bPrimo locks the three
        // inputs of the calculation and opens the direct amount, and zero does the opposite.
        for (const int id : {kIdRocniCastka, kIdUcastniku, kIdMesicu})
            m_mapa.SetLocked(id, w.m_bPrimo != 0);
        m_mapa.SetLocked(kIdPrimaCastka, w.m_bPrimo == 0);
        break;
    }
    if (m_mesice)
        w.FillMesice(*m_mesice);
    // The header list has no rule in m_mapa, so it has to be refreshed by hand.
    if (m_hlavicka)
        m_hlavicka->Refresh();
}

// Sets up the columns of both lists before the base initialisation runs; in the settlement neither
// list exists and only the base part remains.
bool CUiKHypotekaDlg::OnInitDialog()
{
    if (m_hlavicka)
        m_hlavicka->SetupColumns();
    if (m_mesice)
        m_mesice->SetupColumns();
    return CUiXKontrolaDlg::OnInitDialog();
}

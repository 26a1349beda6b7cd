/*
 * Builds and runs the page for an employee's tax declaration of one year: the signed choices, the
 * reliefs, and the children, studies and mortgage claimed, with a list of months beside each row.
 * NacistRok brings the year's record from the payroll engine into the controller held in m_mapa;
 * RegisterControls ties the controls to its fields, and UpdateControls derives from them what is
 * shown, locked and scrolled. The row buttons go through OnClen or OnHypoteka, which find the
 * family record behind a row or let the clerk pick one, then open a dialog for a range of months
 * or, in a past period, for one month. A dialog's commit recomputes the employee, so entry
 * pointers taken before it are replaced by a new lookup before the controller writes the months.
 */
#include "forms/CUiKProhlaseniFrm.h"

#include "common/CAoDanRok.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "forms/CUiCalendarList.h"
#include "forms/CUiKHypotekaDlg.h"
#include "forms/CUiKRodprisDlg.h"
#include "forms/CUiRpBaseVyberDlg.h"
#include "forms/CUiRpDetiVyberDlg.h"
#include "forms/CUiRpHypoVyberDlg.h"
#include "forms/CUiRpStudVyberDlg.h"
#include "forms/IKontrolaPristup.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/TlacitkoCislaDomu.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSizePolicy>
#include <QString>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <list>
#include <memory>

namespace {

// The panels' titles.
constexpr int kTextProhlaseni = 5840;
constexpr int kTextUlevy = 5836;
constexpr int kTextDeti = 5837;
constexpr int kTextStudia = 5838;
constexpr int kTextHypoteka = 5839;

// The labels beside the two withholding choices and the two invalidity reliefs.
constexpr int kIdTextSrazkova = 3090;
constexpr int kIdTextZalohova = 3091;
constexpr int kIdTextInvalidita12 = 3252;
constexpr int kIdTextInvalidita3 = 3253;

// The guided sequence's progress codes at the declaration: a new employee, and the second
// variant that opens the year's record.
constexpr quint8 kKrokProhlaseni = 5;
constexpr quint8 kKrokProhlaseni2 = 64;

} // namespace

// Only creates, numbers and connects the widgets; their values and states come later from the
// rules and UpdateControls. The base class is initialised first because m_mapa needs its window
// and context.
CUiKProhlaseniFrm::CUiKProhlaseniFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    // The page scrolls when its rows (a row for each child) need more height than the window
    // gives, rather than squeezing its fields.
    auto* okraj = new QVBoxLayout(this);
    okraj->setContentsMargins(0, 0, 0, 0);
    auto* posuv = new QScrollArea(this);
    posuv->setWidgetResizable(true);
    posuv->setFrameShape(QFrame::NoFrame);
    okraj->addWidget(posuv);
    auto* obsah = new QWidget(posuv);
    auto* hlavni = new QVBoxLayout(obsah);
    // The panels stand on the page in the order of these calls. Adding the box to the layout moves
    // it from this form into the scrolled content, so the controls are descendants of the form
    // rather than direct children.
    const auto panel = [&](int text) {
        auto* box = new QGroupBox(platform::tr(text), this);
        auto* mrizka = new QGridLayout(box);
        hlavni->addWidget(box);
        return mrizka;
    };
    // Makes the month list of one controller row and records it in m_radky under the same number.
    // OnInitialUpdate and UpdateControls go through the whole of m_radky without a null check, so
    // the constructor has to call this for each row, and once only, or an earlier list would stay
    // on the page unfilled.
    const auto radek = [this](int radek) {
        auto* mesice = new CUiCalendarList(CUiCalendarList::kObrazkyProhlaseni, 24, this);
        SetDlgCtrlID(mesice, kIdMesice[radek]);
        m_radky[radek] = mesice;
        return mesice;
    };
    // A check box and its label, with the row's months in the last column. A hidden row keeps
    // its room, so the page does not move under the clerk's pointer when the reliefs show.
    const auto misto = [](QWidget* w) {
        QSizePolicy politika = w->sizePolicy();
        politika.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politika);
    };
    // The last argument is the controller row whose months stand beside the box. With idTextu 0
    // the box carries its own text. Otherwise the box is blank and the label in column 1 shows a
    // string of the controller, bound in RegisterControls, so that the wording can follow the
    // data.
    const auto volba = [&](QGridLayout* m, int r, int id, const QString& text, int idTextu,
                           int radekMesicu) {
        auto* box = new QCheckBox(text, this);
        SetDlgCtrlID(box, id);
        misto(box);
        m->addWidget(box, r, 0);
        if (idTextu != 0) {
            auto* popis = new QLabel(this);
            SetDlgCtrlID(popis, idTextu);
            misto(popis);
            m->addWidget(popis, r, 1);
        }
        m->addWidget(radek(radekMesicu), r, 2);
    };

    QGridLayout* prohlaseni = panel(kTextProhlaseni);
    PridatPole(this, prohlaseni, 0, 0, QStringLiteral("Daňový rezident:"), new QComboBox,
               kIdRezident);
    PridatEdit(this, prohlaseni, 1, 0, QStringLiteral("DIČ:"), kIdDic, 0);
    auto* obdobi = new QLabel(this);
    SetDlgCtrlID(obdobi, kIdObdobi);
    QFont tucne = obdobi->font();
    tucne.setBold(true);
    obdobi->setFont(tucne);
    prohlaseni->addWidget(obdobi, 2, 0, 1, 2);
    // Below the declaration's three choices, whose months stand under the header.
    prohlaseni->addWidget(VytvoritAdresu(), 6, 0, 1, 3);
    // The header is kept apart from m_radky: it belongs to no controller row, so FillMesice does
    // not touch it and UpdateControls only refreshes it.
    m_hlavicka = new CUiCalendarList(0, 24, this);
    SetDlgCtrlID(m_hlavicka, kIdHlavicka);
    prohlaseni->addWidget(m_hlavicka, 2, 2);
    // Rows 0 to 6 of the months, given as the last argument here and in the relief panel, follow
    // the order of m_anHodnota in RegisterControls: row 1 is kIdSrazkova and so is m_anHodnota[1].
    // A new choice has to keep the two in step.
    volba(prohlaseni, 3, kIdPodepsal, QStringLiteral("Podepsal prohlášení"), 0, 0);
    volba(prohlaseni, 4, kIdSrazkova, QString(), kIdTextSrazkova, 1);
    volba(prohlaseni, 5, kIdZalohova, QString(), kIdTextZalohova, 2);

    QGridLayout* ulevy = panel(kTextUlevy);
    volba(ulevy, 0, kIdPoplatnik, QStringLiteral("na poplatníka"), 0, 3);
    volba(ulevy, 1, kIdInvalidita12, QString(), kIdTextInvalidita12, 4);
    volba(ulevy, 2, kIdInvalidita3, QString(), kIdTextInvalidita3, 5);
    volba(ulevy, 3, kIdZtpp, QStringLiteral("na průkaz ZTP/P"), 0, 6);

    // Rows of family members: the row's button, its text and its months.
    const auto clenove = [&](QGridLayout* m, int prvniRadek, int pocet, int prvniTlacitko,
                             int prvniText) {
        // Buttons and texts are numbered in one run across both panels. The children start at 0
        // and the studies at 4, so the third study (i = 2) gets kIdTlacitka[6] and the text
        // kIdPrvniText + 6, and the mortgage goes on from 7.
        for (int i = 0; i < pocet; ++i) {
            auto* tlacitko = new QPushButton(QStringLiteral("&Oprava"), this);
            tlacitko->setAutoDefault(false);
            SetDlgCtrlID(tlacitko, kIdTlacitka[prvniTlacitko + i]);
            m->addWidget(tlacitko, i, 0);
            auto* text = new QLineEdit(this);
            text->setReadOnly(true);
            SetDlgCtrlID(text, kIdPrvniText + prvniText + i);
            m->addWidget(text, i, 1);
            m->addWidget(radek(prvniRadek + i), i, 2);
        }
    };
    QGridLayout* deti = panel(kTextDeti);
    clenove(deti, CBoKProhlaseniWiz::kPrvniDite, CBoKProhlaseniWiz::kOknoDeti, 0, 0);
    m_posuvnikDeti = new QScrollBar(Qt::Vertical, this);
    SetDlgCtrlID(m_posuvnikDeti, kIdPosuvnikDeti);
    deti->addWidget(m_posuvnikDeti, 0, 3, CBoKProhlaseniWiz::kOknoDeti, 1);
    QGridLayout* studia = panel(kTextStudia);
    // The two literal 4s are the number of child rows. If kOknoDeti changes, they have to change
    // with it, or buttons and texts of the two panels would share ids or leave a gap.
    clenove(studia, CBoKProhlaseniWiz::kPrvniStudium, CBoKProhlaseniWiz::kOknoStudii, 4, 4);
    m_posuvnikStudii = new QScrollBar(Qt::Vertical, this);
    SetDlgCtrlID(m_posuvnikStudii, kIdPosuvnikStudii);
    studia->addWidget(m_posuvnikStudii, 0, 3, CBoKProhlaseniWiz::kOknoStudii, 1);

    QGridLayout* hypoteka = panel(kTextHypoteka);
    VytvoritHypoteku(hypoteka);
    hypoteka->addWidget(radek(CBoKProhlaseniWiz::kRadekHypoteky), 0, 2);
    hlavni->addStretch();
    posuv->setWidget(obsah);

    // One loop serves both panels because the study rows follow the child rows directly, in the
    // controller as in the button ids. The row is captured by value: each button keeps its own r
    // after the loop has moved on.
    for (int i = 0; i < CBoKProhlaseniWiz::kOknoDeti + CBoKProhlaseniWiz::kOknoStudii; ++i) {
        auto* tlacitko = qobject_cast<QPushButton*>(GetDlgItem(this, kIdTlacitka[i]));
        const int r = CBoKProhlaseniWiz::kPrvniDite + i;
        connect(tlacitko, &QPushButton::clicked, this, [this, r] { OnClen(r); });
    }
    // The controller's offset is passed by reference, so Posunout can serve both scroll bars and
    // write back to the right one.
    connect(m_posuvnikDeti, &QScrollBar::valueChanged, this,
            [this] { Posunout(m_posuvnikDeti, GetKontroler().m_nPosunDeti); });
    connect(m_posuvnikStudii, &QScrollBar::valueChanged, this,
            [this] { Posunout(m_posuvnikStudii, GetKontroler().m_nPosunStudii); });
}

// Returns the group without placing it; the constructor puts it into the declaration panel. The
// lengths given here (48 for the town, 10 for the postal code) appear again in the rules of
// RegisterControls, so a change of one needs the other.
QGroupBox* CUiKProhlaseniFrm::VytvoritAdresu()
{
    auto* box = new QGroupBox(QStringLiteral("Adresa pobytu"), this);
    auto* a = new QGridLayout(box);
    PridatEdit(box, a, 0, 0, QStringLiteral("Obec:"), kIdAdresaObec, 48);
    PridatEdit(box, a, 0, 2, QStringLiteral("PSČ:"), kIdAdresaPsc, 10);
    PridatEdit(box, a, 1, 0, QStringLiteral("Část obce:"), kIdAdresaCast, 48);
    PridatEdit(box, a, 1, 2, QStringLiteral("Č. domu:"), kIdAdresaCisDom, 4);
    PridatPole(box, a, 1, 4, QString(), NoveTlacitkoCislaDomu(), kIdAdresaEvidencni);
    PridatEdit(box, a, 2, 0, QStringLiteral("Ulice:"), kIdAdresaUlice, 48);
    PridatEdit(box, a, 2, 2, QStringLiteral("Č. orient.:"), kIdAdresaOrient, 5);
    PridatEdit(box, a, 3, 0, QStringLiteral("Pošta:"), kIdAdresaPosta, 40);
    PridatPole(box, a, 3, 2, QStringLiteral("Stát:"), new QComboBox, kIdAdresaStat);
    auto* zrusit = new QPushButton(QStringLiteral("Zrušit adresu"), box);
    PridatPole(box, a, 4, 0, QString(), zrusit, kIdAdresaZrusit);
    connect(zrusit, &QPushButton::clicked, this, [this] {
        CBoKProhlaseniWiz& w = GetKontroler();
        // The button can be pressed whatever the address fields' state, so the right to change is
        // tested here before the address is dropped.
        if (w.IsReadOnly())
            return;
        w.ZrusAdresu();
        LoadControls();
    });
    return box;
}

// Fills columns 0 and 1 only; the constructor adds the single month list in column 2. One loan
// takes three lines of text, kIdPrvniText + 7 to + 9, right after the seven lines of children and
// studies.
void CUiKProhlaseniFrm::VytvoritHypoteku(QGridLayout* hypoteka)
{
    auto* oprava = new QPushButton(QStringLiteral("&Oprava"), this);
    oprava->setAutoDefault(false);
    SetDlgCtrlID(oprava, kIdTlacitka[7]);
    hypoteka->addWidget(oprava, 0, 0);
    auto* nova = new QPushButton(QStringLiteral("&Nová"), this);
    nova->setAutoDefault(false);
    SetDlgCtrlID(nova, kIdNovaHypoteka);
    hypoteka->addWidget(nova, 1, 0);
    for (int i = 0; i < 3; ++i) {
        auto* text = new QLineEdit(this);
        text->setReadOnly(true);
        SetDlgCtrlID(text, kIdPrvniText + 7 + i);
        hypoteka->addWidget(text, i, 1);
    }
    // Both buttons share one handler. The flag tells whether the present entry is opened or set
    // aside for a new loan.
    connect(oprava, &QPushButton::clicked, this, [this] { OnHypoteka(false); });
    connect(nova, &QPushButton::clicked, this, [this] { OnHypoteka(true); });
}

// Loads the controller from the employee's record of the year. Without a payroll state, or with
// the engine not open, it returns early and the controller keeps what it had.
void CUiKProhlaseniFrm::NacistRok()
{
    CBoCasovyStav* stav = Kontext().GetCasovyStav();
    if (!stav)
        return;
    CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
    if (!stroj.IsOtevren())
        return;
    CBoKProhlaseniWiz& w = GetKontroler();
    const quint16 rok = Kontext().GetObdobi().rok;
    // The view may be asked for another year than the one in use.
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    const qint16 parametr = pristup ? pristup->GetViewParam() : 0;
    // A parameter of 0 or less, or one naming the current year, means the year of the context's
    // period; another value is taken as the year itself. With 2006 as the current year, 0 and 2006
    // both give the period's year, while 2005 gives 2005.
    const quint16 rokPohledu =
        parametr <= 0 || quint16(parametr) == Kontext().GetAktualniObdobi().rok ? rok
                                                                                : quint16(parametr);
    // The guided steps use the period's year and ignore the view's parameter. Both mark the
    // controller as modified, so the step counts as a change even if the clerk edits nothing.
    if (IsGuidedStepRunning() && stroj.GetStav() == kKrokProhlaseni) {
        w.LoadNovy(stroj);
        w.MarkModified();
    } else if (IsGuidedStepRunning() && stroj.GetStav() == kKrokProhlaseni2) {
        w.LoadRok(stroj, stroj.FindDanRokPos(rok), rok);
        w.MarkModified();
    } else {
        // The declaration of the current year is open to changes even for an employee stored
        // before his declaration was made: the year's own record is made for it.
        auto pos = stroj.FindDanRokPos(rokPohledu);
        // A record is made only for the current year and only with the right to change it. Opening
        // another year without a record must not create one: LoadRok then gets the end position,
        // and UpdateControls locks the page when GetDanRok gives null.
        if (pos == stroj.m_danRoky.end() && rokPohledu == Kontext().GetAktualniObdobi().rok &&
            !w.IsReadOnly()) {
            stroj.AddDanRokVlastni(rokPohledu, true);
            // The position found before was the end of the list, so the new record has to be
            // looked up before it is loaded.
            pos = stroj.FindDanRokPos(rokPohledu);
        }
        w.LoadRok(stroj, pos, rokPohledu);
    }
}

// The year is loaded and the month lists get their columns before the base class does its initial
// update, so that the update finds both ready.
void CUiKProhlaseniFrm::OnInitialUpdate()
{
    NacistRok();
    m_hlavicka->SetupColumns();
    for (CUiCalendarList* mesice : m_radky)
        mesice->SetupColumns();
    CUiXKontrolaFrm::OnInitialUpdate();
}

// Reads the year again by the same choice of year as at the start, then shows it. The columns are
// left alone, as they were set up once in OnInitialUpdate.
void CUiKProhlaseniFrm::ReloadData()
{
    NacistRok();
    LoadControls();
}

void CUiKProhlaseniFrm::Posunout(QScrollBar* posuvnik, qint32& posun)
{
    // Stops when the controller already has this offset, so nothing is reloaded for a position
    // that is already shown.
    if (posuvnik->value() == posun)
        return;
    posun = posuvnik->value();
    LoadControls();
}

// `nova` asks for a loan other than the present one. Without it the row's entry is opened, and an
// empty row leads to the choice of a loan just as `nova` does.
void CUiKProhlaseniFrm::OnHypoteka(bool nova)
{
    CBoKProhlaseniWiz& w = GetKontroler();
    CAoProhlaseniPolozka* polozka = w.m_apPolozka[CBoKProhlaseniWiz::kRadekHypoteky];
    if (nova) {
        // One loan at a time: a new one only after the present one stopped being claimed.
        if (polozka && GetMesicniPriznak(polozka->obdobi, w.m_pObdobi.mesic) == 1) {
            w.ShowError(kZpravaNovaHypoteka);
            return;
        }
        // Clearing the pointer sends the call down the path of an empty row below; the old entry
        // itself stays in the declaration.
        polozka = nullptr;
    }
    CBoCasovyStav* stav = Kontext().GetCasovyStav();
    if (!stav)
        return;
    CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
    const CAoRodinaS* rodina = nullptr;
    // With an entry, the family record is found by its number and may turn out to be null;
    // EditHypotekaMesic gives up on that, while EditHypotekaRok passes it on to the dialog. The
    // order in the second condition matters: in a past month the picker is not opened at all.
    if (polozka) {
        const auto pos = stroj.FindPolozkaId(quint16(polozka->cislo_prisl));
        if (pos != stroj.m_rodina.end())
            rodina = &*pos;
    } else if (w.IsMinule() || !VybratHypoteku(stroj, rodina)) {
        // A past month changes only a loan the declaration already has.
        return;
    }
    // In a past month `polozka` is set by now, since the branch above returned otherwise.
    if (w.IsMinule())
        EditHypotekaMesic(rodina, polozka);
    else
        EditHypotekaRok(rodina, polozka);
    LoadControls();
}

// `radek` is the controller's row, not the index of the button. Rows before kPrvniStudium are
// children and the rest studies, and the code chosen from that decides which entries and family
// records are considered from here on.
void CUiKProhlaseniFrm::OnClen(int radek)
{
    CBoKProhlaseniWiz& w = GetKontroler();
    CBoCasovyStav* stav = Kontext().GetCasovyStav();
    if (!stav)
        return;
    CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
    const quint16 kod = radek < CBoKProhlaseniWiz::kPrvniStudium ? CBoKProhlaseniWiz::kKodDite
                                                                 : CBoKProhlaseniWiz::kKodStudium;
    CAoProhlaseniPolozka* polozka = w.m_apPolozka[radek];
    const CAoRodinaS* rodina = nullptr;
    if (polozka) {
        const auto pos = stroj.FindPolozkaId(quint16(polozka->cislo_prisl));
        if (pos != stroj.m_rodina.end())
            rodina = &*pos;
    } else if (w.IsMinule() || !VybratClena(stroj, kod, rodina)) {
        // A past month changes only a subject the declaration already has.
        return;
    }
    // Unlike the mortgage, the month's editor takes the family record by reference, so an entry
    // whose record was not found opens no dialog in a past month. In the current period a null
    // record is passed on, which also happens when there was nobody left to pick.
    if (w.IsMinule()) {
        if (rodina)
            EditRodinaMesic(*rodina, polozka, kod);
    } else {
        EditRodinaRok(rodina, polozka, kod);
    }
    LoadControls();
}

// Edits a child or study from the month in use up to the month given in the dialog. `polozka` and
// `rodina` may both be null, for a subject the declaration does not have yet.
void CUiKProhlaseniFrm::EditRodinaRok(const CAoRodinaS* rodina, CAoProhlaseniPolozka* polozka,
                                      quint16 kod)
{
    CBoKProhlaseniWiz& w = GetKontroler();
    CAoDanRok* rok = w.GetDanRok();
    const int mesic = w.m_pObdobi.mesic;
    const quint8 druh = kod == CBoKProhlaseniWiz::kKodDite ? CAoRodinaS::kDite : CAoRodinaS::kSkola;
    CUiKRodprisDlg dlg(polozka, rodina, druh, w.m_pObdobi, Kontext(), this);
    const int konec = dlg.exec();
    // Two results lead on: OK, which must also commit with 0, and removal, which skips the commit.
    // Any other way out leaves the declaration as it was.
    if (konec != CUiXKontrolaDlg::kIdOk && konec != CUiKRodprisDlg::kVysledekOdstranit)
        return;
    if (konec == CUiXKontrolaDlg::kIdOk && dlg.CommitData() != 0)
        return;
    const CBoKRodprisWiz& r = dlg.GetKontroler();
    // The number comes from the dialog, not from the entry, because a new subject had no entry to
    // take it from. The lookup below runs only for a number above 0.
    const qint16 cislo = qint16(r.GetCislo());
    // The commit recomputed the employee: the entry is looked up again, and a record that has
    // none yet gets one.
    polozka = rok && cislo > 0 ? rok->FindPolozkaKod2(kod, cislo) : nullptr;
    const bool uplatnit = dlg.IsUplatnit() == 1;
    if (konec == CUiKRodprisDlg::kVysledekOdstranit) {
        // The removal of the entry moves the rows' window itself.
        w.OdstranClena(polozka, kod, cislo, uplatnit, mesic, dlg.GetMesicDo());
        return;
    }
    // The value written into the claimed months: 2 for a child with the ZTP/P record, 1 for the
    // rest. The kind is taken from the dialog after the commit, so a change of the child's kind
    // made there counts at once.
    const int on = r.GetDruhZaznamu() == CAoRodinaS::kDiteZtpp ? 2 : 1;
    // A new entry moves the rows' window itself, so that the row for the next one stays shown.
    w.SetMesiceRozsah(polozka, kod, cislo, uplatnit, mesic, dlg.GetMesicDo(), on, 0, true, true);
}

// The counterpart of EditRodinaRok for a past period: it writes the month in use alone through
// SetMesic and accepts no removal. Read-only data are refused before the dialog opens.
void CUiKProhlaseniFrm::EditRodinaMesic(const CAoRodinaS& rodina, CAoProhlaseniPolozka* polozka,
                                        quint16 kod)
{
    CBoKProhlaseniWiz& w = GetKontroler();
    if (w.IsReadOnly())
        return;
    CAoDanRok* rok = w.GetDanRok();
    CUiKRodprisDlg dlg(polozka, rodina, w.m_pObdobi, Kontext(), this);
    if (dlg.exec() != CUiXKontrolaDlg::kIdOk || dlg.CommitData() != 0)
        return;
    const CBoKRodprisWiz& r = dlg.GetKontroler();
    const qint16 cislo = qint16(r.GetCislo());
    // As in EditRodinaRok, the entry passed in is not used after the commit but found again by
    // kind and number.
    polozka = rok && cislo > 0 ? rok->FindPolozkaKod2(kod, cislo) : nullptr;
    const int on = r.GetDruhZaznamu() == CAoRodinaS::kDiteZtpp ? 2 : 1;
    w.SetMesic(polozka, kod, cislo, dlg.IsUplatnit() == 1, w.m_pObdobi.mesic, on, 0, true);
}

// Returns false when the clerk leaves the picker without a choice, and the caller then stops. True
// with `rodina` still null means that no candidate was left, and the caller opens the dialog for a
// new subject.
bool CUiKProhlaseniFrm::VybratClena(CBoMzdyStroj& stroj, quint16 kod, const CAoRodinaS*& rodina)
{
    // The employee's children (or schools) that no entry of the row's kind claims yet.
    const CAoDanRok* rok = GetKontroler().GetDanRok();
    const bool deti = kod == CBoKProhlaseniWiz::kKodDite;
    QList<quint16> kandidati;
    for (const CAoRodinaS& clen : stroj.m_rodina) {
        const bool druh =
            deti ? clen.pomer == CAoRodinaS::kDite || clen.pomer == CAoRodinaS::kDiteZtpp
                 : clen.pomer == CAoRodinaS::kSkola;
        if (!druh)
            continue;
        // Both the kind and the number have to match, so an entry of another kind with the same
        // number does not rule a member out. Without a record of the year nobody is claimed, and
        // each member of the right kind is a candidate.
        const bool pouzity =
            rok && std::any_of(rok->polozky.begin(), rok->polozky.end(), [&](const auto& p) {
                return p.kod == kod && p.cislo_prisl == qint16(clen.cislo_prisl);
            });
        if (!pouzity)
            kandidati.append(clen.cislo_prisl);
    }
    // An empty picker would only stand in the way. If an employee has two children and both are
    // claimed, the next empty row goes straight to the dialog.
    if (kandidati.isEmpty())
        return true;
    std::list<CAoRodinaS> zaznamy = CUiRpBaseVyberDlg::Kandidati(stroj, kandidati);
    std::unique_ptr<CUiRpBaseVyberDlg> vyber;
    if (deti)
        vyber = std::make_unique<CUiRpDetiVyberDlg>(stroj, zaznamy, this);
    else
        vyber = std::make_unique<CUiRpStudVyberDlg>(stroj, zaznamy, this);
    return vyber->ExecVyber(rodina);
}

// Works as VybratClena does, with loans (kVeritel) in place of children and schools and the same
// meaning of true with a null `rodina`.
bool CUiKProhlaseniFrm::VybratHypoteku(CBoMzdyStroj& stroj, const CAoRodinaS*& rodina)
{
    // The employee's loans that no mortgage entry of the year claims yet.
    const CAoDanRok* rok = GetKontroler().GetDanRok();
    QList<quint16> kandidati;
    for (const CAoRodinaS& clen : stroj.m_rodina) {
        if (clen.pomer != CAoRodinaS::kVeritel)
            continue;
        const bool pouzity =
            rok && std::any_of(rok->polozky.begin(), rok->polozky.end(), [&clen](const auto& p) {
                return p.kod == CBoKProhlaseniWiz::kKodHypoteka &&
                       p.cislo_prisl == qint16(clen.cislo_prisl);
            });
        if (!pouzity)
            kandidati.append(clen.cislo_prisl);
    }
    if (kandidati.isEmpty())
        return true;
    std::list<CAoRodinaS> zaznamy = CUiRpBaseVyberDlg::Kandidati(stroj, kandidati);
    CUiRpHypoVyberDlg vyber(stroj, zaznamy, this);
    return vyber.ExecVyber(rodina);
}

// Writes the loan from the month in use up to the month given in the dialog, or removes it over
// the same range.
void CUiKProhlaseniFrm::EditHypotekaRok(const CAoRodinaS* rodina, CAoProhlaseniPolozka* polozka)
{
    CBoKProhlaseniWiz& w = GetKontroler();
    CAoDanRok* rok = w.GetDanRok();
    const int mesic = w.m_pObdobi.mesic;
    // The number is kept before the dialog opens, since `polozka` cannot be relied on after the
    // commit; -1 stands for no entry and skips the lookup. The dialog's own number goes to the
    // controller separately, so the old entry is found even if the two differ.
    const qint16 puvodni = polozka ? polozka->cislo_prisl : -1;
    CUiKHypotekaDlg dlg(rok, polozka, rodina, w.m_pObdobi, Kontext(), this);
    const int konec = dlg.exec();
    if (konec != CUiXKontrolaDlg::kIdOk && konec != CUiKHypotekaDlg::kVysledekOdstranit)
        return;
    if (konec == CUiXKontrolaDlg::kIdOk && dlg.CommitData() != 0)
        return;
    // The commit recomputed the employee: the entry is looked up again.
    polozka = rok && puvodni >= 0 ? rok->FindPolozkaKod2(CBoKProhlaseniWiz::kKodHypoteka, puvodni)
                                  : nullptr;
    const CBoKHypotekaWiz& h = dlg.GetKontroler();
    const qint16 cislo = qint16(h.GetCislo());
    const bool uplatnit = h.GetUplatnit() == 1;
    if (konec == CUiKHypotekaDlg::kVysledekOdstranit)
        w.OdstranHypoteku(polozka, cislo, uplatnit, mesic, h.GetMesicDo());
    else
        w.SetHypoteka(polozka, cislo, mesic, h.GetCastka(), h.GetPocetMesicu(),
                      h.GetPocetUcastniku(), uplatnit, h.GetMesicDo(), 1, 0);
}

// Corrects one past month of a loan already in the declaration. It needs both the entry and its
// family record, and does nothing without them or without the right to change.
void CUiKProhlaseniFrm::EditHypotekaMesic(const CAoRodinaS* rodina, CAoProhlaseniPolozka* polozka)
{
    CBoKProhlaseniWiz& w = GetKontroler();
    CBoCasovyStav* stav = Kontext().GetCasovyStav();
    if (!rodina || !polozka || !stav || w.IsReadOnly())
        return;
    CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
    CBoPracMes* mesic = stroj.GetPracMes();
    // The dialog also gets the interest item of this loan from the month's payroll. It is null
    // when the engine has no month or the month holds no such item.
    const CBoMzdaS* mzda = mesic ? mesic->FindUrokyHypotek(rodina->cislo_prisl) : nullptr;
    CAoDanRok* rok = w.GetDanRok();
    const qint16 puvodni = polozka->cislo_prisl;
    CUiKHypotekaDlg dlg(rok, polozka, rodina, w.m_pObdobi, mzda, Kontext(), this);
    if (dlg.exec() != CUiXKontrolaDlg::kIdOk || dlg.CommitData() != 0)
        return;
    // The commit recomputed the employee: the entry is looked up again.
    polozka = rok ? rok->FindPolozkaKod2(CBoKProhlaseniWiz::kKodHypoteka, puvodni) : nullptr;
    const CBoKHypotekaWiz& h = dlg.GetKontroler();
    w.SetHypoteka(polozka, qint16(h.GetCislo()), w.m_pObdobi.mesic, h.GetCastka(),
                  h.GetPocetMesicu(), h.GetPocetUcastniku(), h.GetUplatnit() == 1, h.GetMesicDo(),
                  1, 0);
}

// The rules hold pointers into the controller's fields, so the controller has to stay in place as
// long as the map uses them. Controls given {} have no value of their own; they are registered so
// that UpdateControls can lock them by id.
void CUiKProhlaseniFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKProhlaseniWiz& w = m_mapa.GetData();
    using W = CBoKProhlaseniWiz;
    m_mapa.AddRule(kIdObdobi, 86, &w.m_strObdobi);
    m_mapa.AddRule(kIdRezident, 54, &w.m_nRezident);
    m_mapa.AddRule(kIdDic, 1, &w.m_strDic);
    CAoKSrazkaAData& adr = w.m_adresa;
    // The state at registration only; UpdateControls sets it again from the same flag whenever it
    // runs.
    const quint32 prac = w.m_bAdresaPrac ? kStavDisabled : 0;
    m_mapa.AddRule(kIdAdresaZrusit, 85, {});
    m_mapa.AddRule(kIdAdresaObec, 21, &adr.obec, nullptr, true, prac, 0, 48);
    m_mapa.AddRule(kIdAdresaPsc, 13, &adr.psc, nullptr, false, prac, 0, 10);
    m_mapa.AddRule(kIdAdresaCast, 21, &adr.cast_obce, nullptr, false, prac, 0, 48);
    m_mapa.AddRule(kIdAdresaCisDom, 7, &adr.cisdom_hod, nullptr, false, prac, 1, 4);
    m_mapa.AddRule(kIdAdresaEvidencni, 80, &adr.m_bEvidencni, nullptr, false, prac);
    m_mapa.AddRule(kIdAdresaUlice, 21, &adr.ulice, &W::OnUlice, false, prac, 0, 48);
    m_mapa.AddRule(kIdAdresaOrient, 23, &adr.cisor, nullptr, false, prac, 0, 5);
    m_mapa.AddRule(kIdAdresaPosta, 21, &adr.nazev_posty, nullptr, false, prac, 0, 40);
    m_mapa.AddRule(kIdAdresaStat, 54, &adr.stat_kod, nullptr, false, prac);
    m_mapa.AddRule(kIdPodepsal, 80, &w.m_anHodnota[0], &W::OnPodepsal);
    m_mapa.AddRule(kIdSrazkova, 80, &w.m_anHodnota[1], &W::OnSrazkova);
    m_mapa.AddRule(kIdZalohova, 80, &w.m_anHodnota[2], &W::OnZalohova);
    m_mapa.AddRule(kIdPoplatnik, 80, &w.m_anHodnota[3], &W::OnPoplatnik);
    m_mapa.AddRule(kIdInvalidita12, 80, &w.m_anHodnota[4], &W::OnInvalidita12);
    m_mapa.AddRule(kIdInvalidita3, 80, &w.m_anHodnota[5], &W::OnInvalidita3);
    m_mapa.AddRule(kIdZtpp, 80, &w.m_anHodnota[6], &W::OnZtpp);
    for (const int id : kIdTlacitka)
        m_mapa.AddRule(id, 85, {});
    m_mapa.AddRule(kIdNovaHypoteka, 85, {});
    m_mapa.AddRule(kIdPosuvnikDeti, 85, {});
    m_mapa.AddRule(kIdPosuvnikStudii, 85, {});
    for (int i = 0; i < CBoKProhlaseniWiz::kRadkuTextu; ++i)
        m_mapa.AddRule(kIdPrvniText + i, 1, &w.m_astrRadek[i], nullptr, false, kStavDisabled);
    for (const int id : kIdMesice)
        m_mapa.AddRule(id, 85, {}, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdTextSrazkova, 86, &w.m_strSrazkova);
    m_mapa.AddRule(kIdTextZalohova, 86, &w.m_strZalohova);
    m_mapa.AddRule(kIdTextInvalidita12, 86, &w.m_strInvalidita12);
    m_mapa.AddRule(kIdTextInvalidita3, 86, &w.m_strInvalidita3);
}

// Works from the general to the particular: controls are first opened by the content of the rows,
// then closed again for an unsigned declaration, another year or read-only data. The closing steps
// have to stay last, or the earlier ones would open what they had locked.
void CUiKProhlaseniFrm::UpdateControls()
{
    CBoKProhlaseniWiz& w = m_mapa.GetData();
    // The employee's permanent address is shown, not edited, here.
    const bool prac = w.m_bAdresaPrac != 0;
    for (const int id : {kIdAdresaObec, kIdAdresaPsc, kIdAdresaCast, kIdAdresaCisDom,
                         kIdAdresaEvidencni, kIdAdresaUlice, kIdAdresaPosta, kIdAdresaStat})
        m_mapa.SetDisabled(id, prac);
    // An orientation number makes sense only with a street, so it stays disabled while the street
    // is empty, even for an address that can be edited.
    m_mapa.SetDisabled(kIdAdresaOrient, prac || w.m_adresa.ulice.isEmpty());
    m_mapa.SetRequired(kIdAdresaObec, w.m_bAdresa != 0);
    const CBoCasovyStav* stav = Kontext().GetCasovyStav();
    const quint16 aktualniRok = stav ? Kontext().GetAktualniObdobi().rok : 0;
    const quint16 rokVUziti = stav ? Kontext().GetRok() : 0;
    // Three years must agree for changes: the current one, the one of the loaded record and the
    // one in use. With 2006 current, a record of 2005 locks the page, and so does a context set to
    // 2005.
    const bool jinyRok = aktualniRok != w.m_nRok || aktualniRok != rokVUziti;
    // Without the year's record there is nothing to change.
    const bool r = jinyRok || w.IsReadOnly() || w.GetDanRok() == nullptr;
    const bool podepsano = w.m_anHodnota[0] != 0;
    const int ulevy[] = {kIdPoplatnik, kIdInvalidita12, kIdInvalidita3, kIdZtpp};

    // The declaration's boxes show; the reliefs once the declaration is signed in the month in
    // use. Without a signed declaration the reliefs are hidden, and in another year or without
    // the right to change it the declaration's boxes too (below).
    for (const int id : {kIdPodepsal, kIdSrazkova, kIdZalohova})
        m_mapa.SetLocked(id, false);
    if (podepsano)
        for (const int id : ulevy)
            m_mapa.SetLocked(id, false);
    // The rows' texts and months show only with an entry.
    for (int radek = CBoKProhlaseniWiz::kPrvniDite; radek <= CBoKProhlaseniWiz::kRadekHypoteky;
         ++radek) {
        const bool bezPolozky = w.m_apPolozka[radek] == nullptr;
        m_mapa.SetLockedOrDisabled(kIdMesice[radek], bezPolozky);
        m_mapa.SetLockedOrDisabled(kIdPrvniText + radek - CBoKProhlaseniWiz::kPrvniDite,
                                   bezPolozky);
    }
    // Of the empty rows only the first one offers a new subject, and only in the current
    // period of the current year; a row with a subject opens it (a child's only once born by
    // the month in use), in a past month for that month alone.
    const bool d = jinyRok || w.IsMinule();
    for (int i = 0; i < CBoKProhlaseniWiz::kOknoDeti + CBoKProhlaseniWiz::kOknoStudii; ++i) {
        const int radek = CBoKProhlaseniWiz::kPrvniDite + i;
        const CAoProhlaseniPolozka* polozka = w.m_apPolozka[radek];
        // Locked unless one of the cases below opens it. With one child claimed in the current
        // period, the child's row opens by its entry, the next row by its kBmpNova mark, and the
        // rows after that stay locked.
        bool zamknout = true;
        if (w.m_ahBitmapa[radek] == CBoKProhlaseniWiz::kBmpNova)
            zamknout = d;
        else if (radek < CBoKProhlaseniWiz::kPrvniStudium)
            zamknout = !(polozka && w.JeDiteNarozene(polozka, w.m_pObdobi));
        else
            zamknout = polozka == nullptr;
        m_mapa.SetLocked(kIdTlacitka[i], zamknout);
    }
    // The mortgage reduces the tax base only in years before 2006; a new one only in the
    // current period, and in a past month only the loan the declaration has.
    const bool bezHypoteky = w.m_apPolozka[CBoKProhlaseniWiz::kRadekHypoteky] == nullptr;
    const bool od2006 = rokVUziti >= 2006;
    // In the current period of a year before 2006 an empty row keeps kIdHypoteka open and
    // kIdNovaHypoteka locked, so the first loan is entered through kIdHypoteka. Once there is an
    // entry, both are open.
    m_mapa.SetLocked(kIdHypoteka, d ? bezHypoteky || od2006 : od2006);
    m_mapa.SetLocked(kIdNovaHypoteka, bezHypoteky || od2006);
    for (const int id : {kIdPrvniText + 7, kIdPrvniText + 8, kIdPrvniText + 9,
                         kIdMesice[CBoKProhlaseniWiz::kRadekHypoteky]})
        m_mapa.SetLockedOrDisabled(id, d ? bezHypoteky || od2006 : od2006);
    // A scroll bar is needed only when the entries and the row for a new one no longer fit. Three
    // children and that row fill the four rows exactly, and so do two studies and theirs the
    // three.
    m_mapa.SetLocked(kIdPosuvnikDeti, w.m_nPocetDeti < 4);
    m_mapa.SetLocked(kIdPosuvnikStudii, w.m_nPocetStudii < 3);
    if (!podepsano || r) {
        for (const int id : ulevy)
            m_mapa.SetLockedOrDisabled(id, true);
        for (const int id : {kIdHypoteka, kIdNovaHypoteka})
            m_mapa.SetLockedOrDisabled(id, true);
        for (int i = 0; i < CBoKProhlaseniWiz::kOknoDeti + CBoKProhlaseniWiz::kOknoStudii; ++i)
            m_mapa.SetLockedOrDisabled(kIdTlacitka[i], true);
    }
    if (r)
        for (const int id : {kIdPodepsal, kIdSrazkova, kIdZalohova})
            m_mapa.SetLockedOrDisabled(id, true);

    // The scroll bars move over the entries: a window of four children (the last position
    // shows the new-child row) and of three studies.
    const QSignalBlocker blokDeti(m_posuvnikDeti);
    // The range ends where the last row is the empty one. Five children give 0 to 2, and position
    // 2 shows the third to the fifth child and the new row. Up to three children give 0, where
    // nothing moves.
    m_posuvnikDeti->setRange(0, qMax(0, int(w.m_nPocetDeti) - 3));
    m_posuvnikDeti->setPageStep(CBoKProhlaseniWiz::kOknoDeti);
    m_posuvnikDeti->setValue(w.m_nPosunDeti);
    // Setting the range or the value would send valueChanged, and Posunout would then reload the
    // controls from inside their own update. The blocker, like the one for the children, holds the
    // signal back until the end of the method.
    const QSignalBlocker blokStudii(m_posuvnikStudii);
    m_posuvnikStudii->setRange(0, qMax(0, int(w.m_nPocetStudii) - 2));
    m_posuvnikStudii->setPageStep(CBoKProhlaseniWiz::kOknoStudii);
    m_posuvnikStudii->setValue(w.m_nPosunStudii);

    // The months are filled after the rows' offsets and states are settled, one list for each
    // controller row.
    for (int radek = 0; radek < int(m_radky.size()); ++radek)
        w.FillMesice(radek, *m_radky[radek]);
    m_hlavicka->Refresh();
}

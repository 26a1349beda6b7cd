/*
 * Shows and edits an employee's tax declaration for one year, with the computed annual tax below
 * it. The constructor builds the controls of the year's template and connects the buttons and
 * scroll bars; OnInitialUpdate loads the year into the CBoKZuctrokWiz held by m_mapa.
 * RegisterControls binds control ids to its fields, and UpdateControls hides, disables and labels
 * controls by its state. The button handlers open a dialog, pass the outcome to that object or to
 * the month's data, and call LoadControls so that the form shows the new state.
 */
#include "forms/CUiKZuctrokFrm.h"

#include "common/CAoDanRok.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "common/CBoMzdaS.h"
#include "common/Lookups.h"
#include "forms/CAoKZuctRokData.h"
#include "forms/CBoKHypotekaWiz.h"
#include "forms/CBoKPracAdresaWiz.h"
#include "forms/CBoKSetflagWiz.h"
#include "forms/CUiCalendarList.h"
#include "forms/CUiKHypotekaDlg.h"
#include "forms/CUiKPracAdresaDlg.h"
#include "forms/CUiKRodprisDlg.h"
#include "forms/CUiKRzdPlatceDlg.h"
#include "forms/CUiKRzdPrijemDlg.h"
#include "forms/CUiKSetflagDlg.h"
#include "forms/CUiKZuctRokPsh.h"
#include "forms/CUiRpBaseVyberDlg.h"
#include "forms/CUiRpDetiVyberDlg.h"
#include "forms/CUiRpHypoVyberDlg.h"
#include "forms/CUiRpStudVyberDlg.h"
#include "forms/IKontrolaPristup.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QString>
#include <QVBoxLayout>
#include <algorithm>
#include <list>
#include <memory>

namespace {

using W = CBoKZuctrokWiz;

// The print job could not be started (no default printer, or the printer refused it).
constexpr int kZuctrokTiskNezahajen = 61702;

// The deduction boxes and computed lines of the form: control, bound amount.
constexpr int kIdOdpocetPovodne = 3183;
constexpr int kIdDarPovodne = 3184;
constexpr int kIdOdbory = 3185;
constexpr int kIdOdpocetOdboru = 3186;
constexpr int kIdOdpocetZkousek = 3203;
constexpr int kIdUroky = 3174;
constexpr int kIdOdpocetUroku = 3176;
constexpr int kIdPenzpoj = 3170;
constexpr int kIdPenzNula = 3180;
constexpr int kIdOdpocetPenz = 3177;
constexpr int kIdKzivpoj = 3178;
constexpr int kIdKzivNula = 3181;
constexpr int kIdOdpocetKziv = 3179;
constexpr int kIdMesicZuctovani = 3138;
constexpr int kIdDeti = 3151;
constexpr int kIdManzel = 3140;
// The amounts of the three disability rows, in the order of the slots that start at
// kSlotInvalidita12.
constexpr std::array<int, 3> kIdInvalidity{3121, 3125, 3129};
constexpr int kIdStudium = 3099;

// Turns a button state into its caption. A state not listed gives an empty caption, which goes
// unseen when UpdateControls locks the button.
QString zuctrokObrazek(int obrazek)
{
    switch (obrazek) {
    case W::kBmpNovy:
        return QStringLiteral("Nový...");
    case W::kBmpOtevrit:
        return QStringLiteral("Otevřít...");
    case W::kBmpZrusit:
        return QStringLiteral("Zrušit");
    case W::kBmpVice:
        return QStringLiteral("Měsíce...");
    default:
        return {};
    }
}

// The labels of the lines that differ by the template of the year.
struct ZuctrokPopisky
{
    // The three tables below fill these fields by position, and the fields share one type. Moving
    // or adding a field without changing the tables puts texts on the wrong lines, and the
    // compiler does not notice.
    const char* poplatnik;
    const char* manzel;
    const char* invalidita;
    const char* invalidita12;
    const char* invalidita3;
    const char* studium;
    const char* deti;
    const char* dary;
    const char* povodne;
    const char* odbory;
    const char* uroky;
    const char* penzijni;
    const char* zivotni;
    const char* zadost;
};

// Returns a reference to a function-local static table, which stays valid for the whole run. An id
// that is neither the 2006 nor the 2005 template gets the texts for years up to 2004.
const ZuctrokPopisky& zuctrokPopisky(int idd)
{
    static const ZuctrokPopisky od2006{
        "§35ba odst. (1) písm. a) Základní sleva na dani",
        "§35ba odst. (1) písm. b) Sleva na dani na manžela(ku)",
        "§35ba odst. (1) písm. c),d),e) Sleva na dani na Invaliditu (ZTP/P) poplatníka",
        "na invaliditu 1. a 2. stupně",
        "na invaliditu 3. stupně",
        "§35ba odst. (1) písm. f) Sleva na dani, že poplatník je žákem nebo studentem soustavně "
        "se připravujícím na budoucí povolání",
        "§35c odst. (1) Děti uplatněné jako vyživované pro daňové zvýhodnění",
        "§15 odst. (1) Odpočet darů ve výši:",
        "§15 odst. (1) Odpočet darů na povodně ve výši:",
        "§15 odst. (7) Odpočet příspěvků člena odborové org.ve výši:",
        "§15 odst. (3 a 4) Odpočet úroků z úvěrů ve výši:",
        "§15 odst. (5) Odpočet příspěvků na penzijní připojištění ve výši:",
        "§15 odst. (6) Odpočet pojistného na životní pojištění ve výši:",
        "Žádá o provedení výpočtu daně z příjmů ze závislé činnosti a o provedení ročního "
        "zúčtování záloh."};
    // The 2005 texts keep the allowance wording of the older years but already use the §35c line
    // for children, as the 2006 table does.
    static const ZuctrokPopisky r2005{
        "§15 odst. (1) písm. a) Základní nezdanitelná částka",
        "§15 odst. (1) písm. b) Nezdanitelná částka na manžela(ku)",
        "§15 odst. (1) písm. c),d),e) Nezdanitelná částka na Invaliditu (ZTP/P) poplatníka",
        "na částečnou invaliditu",
        "na plnou invaliditu",
        "§15 odst. (1) písm. f) Nezdanitelná částka, že poplatník je žákem nebo studentem "
        "soustavně se připravujícím na budoucí povolání",
        "§35c odst. (1) Děti uplatněné jako vyživované pro daňové zvýhodnění",
        "§15 odst. (5) Odpočet darů ve výši:",
        "§15 odst. (5) Odpočet darů na povodně ve výši:",
        "§15 odst. (11) Odpočet příspěvků člena odborové org.ve výši:",
        "§15 odst. (7) Odpočet úroků z úvěrů ve výši:",
        "§15 odst. (9) Odpočet příspěvků na penzijní připojištění ve výši:",
        "§15 odst. (10) Odpočet pojistného na životní pojištění ve výši:",
        "Žádá o provedení výpočtu daně z příjmů ze závislé činnosti a o provedení ročního "
        "zúčtování záloh na daň ze závislé činnosti."};
    static const ZuctrokPopisky do2004{
        "§15 odst. (1) písm. a) Základní nezdanitelná částka",
        "§15 odst. (1) písm. c) Nezdanitelná částka na manžela(ku)",
        "§15 odst. (1) písm. d),e),f) Nezdanitelná částka na Invaliditu (ZTP/P) poplatníka",
        "na částečnou invaliditu",
        "na plnou invaliditu",
        "§15 odst. (1) písm. g) Nezdanitelná částka, že poplatník je žákem nebo studentem "
        "soustavně se připravujícím na budoucí povolání",
        "§15 odst. (1) písm. b) Nezdanitelná částka na vyživované děti",
        "§15 odst. (8) Odpočet darů ve výši:",
        "§15 odst. (8) Odpočet darů na povodně ve výši:",
        "§15 odst. (14) Odpočet příspěvků člena odborové org.ve výši:",
        "§15 odst. (10) Odpočet úroků z úvěrů ve výši:",
        "§15 odst. (12) Odpočet příspěvků na penzijní připojištění ve výši:",
        "§15 odst. (13) Odpočet pojistného na životní pojištění ve výši:",
        "Žádá o provedení výpočtu daně z příjmů ze závislé činnosti a o provedení ročního "
        "zúčtování záloh na daň ze závislé činnosti."};
    if (idd == CUiKZuctrokFrm::kIdd2006)
        return od2006;
    return idd == CUiKZuctrokFrm::kIdd2005 ? r2005 : do2004;
}

QString zuctrokText(const char* text)
{
    // The literals hold Czech letters as UTF-8 bytes, so they have to be decoded as UTF-8 here.
    return QString::fromUtf8(text);
}

} // namespace

CUiKZuctrokFrm::CUiKZuctrokFrm(quint16 rok, const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(GetDialogId(rok), parent, kontext), m_nRok(rok),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    // From here on the template decides, not the year. The template up to 2004 sets neither flag,
    // 2005 sets only od2005, and 2006, which also serves later years, sets both.
    const int idd = GetTemplateId();
    const ZuctrokPopisky& t = zuctrokPopisky(idd);
    const bool od2006 = idd == kIdd2006;
    const bool od2005 = idd != kIddDo2004;
    auto* hlavni = new QVBoxLayout(this);
    // Each call appends a framed box to the main layout, so the order of the calls is the order of
    // the sections on the form.
    const auto panel = [&](const QString& text) {
        auto* box = new QGroupBox(text, this);
        auto* mrizka = new QGridLayout(box);
        hlavni->addWidget(box);
        return mrizka;
    };
    // The button starts without a caption. OnInitialUpdate sets the captions that never change and
    // UpdateControls those that follow the row's state.
    const auto tlacitko = [this](QGridLayout* m, int r, int c, int id) {
        auto* b = new QPushButton(this);
        SetDlgCtrlID(b, id);
        m->addWidget(b, r, c);
        return b;
    };
    // The month strips only show: they are created disabled, and months are changed in the dialog
    // behind the row's button.
    const auto mesice = [this](QGridLayout* m, int r, int c, int id) {
        auto* list = new CUiCalendarList(CUiCalendarList::kObrazkyPrijmy, 16, this);
        SetDlgCtrlID(list, id);
        list->setEnabled(false);
        m->addWidget(list, r, c);
    };
    const auto znacka = [this](QGridLayout* m, int r, int c, int id) {
        auto* l = new QLabel(this);
        SetDlgCtrlID(l, id);
        m->addWidget(l, r, c);
    };
    // Besides placing the bar, this stores it in m_posuvniky under its list. The end of the
    // constructor and UpdateControls use all four bars without a null test, so each list needs one
    // in every template.
    const auto posuvnik = [this](QGridLayout* m, int r, int radku, int c, int id,
                                 CBoKZuctrokWiz::Seznam seznam) {
        auto* s = new QScrollBar(Qt::Vertical, this);
        SetDlgCtrlID(s, id);
        m->addWidget(s, r, c, radku, 1);
        m_posuvniky[seznam] = s;
    };
    const auto castka = [this](QGridLayout* m, int r, int c, const QString& popis, int id) {
        QLineEdit* e = PridatEdit(this, m, r, c, popis, id, 0);
        e->setAlignment(Qt::AlignRight);
        return e;
    };

    // The top line and the year.
    auto* titulek = new QGridLayout;
    hlavni->addLayout(titulek);
    titulek->addWidget(new QLabel(QStringLiteral("Prohlášení poplatníka k provedení výpočtu daně "
                                                 "z příjmů a provedení ročního zúčtování záloh "
                                                 "na daně za zdaňovací období:"),
                                  this),
                       0, 0);
    znacka(titulek, 0, 1, kIdRok);

    QGridLayout* rezident = panel({});
    PridatPole(this, rezident, 0, 0, QStringLiteral("Daňový rezident:"), new QComboBox,
               kIdRezident);
    PridatEdit(this, rezident, 0, 2, QStringLiteral("DIČ:"), kIdDic, 20);
    auto* adresa = new QPushButton(QStringLiteral("Adresa..."), this);
    SetDlgCtrlID(adresa, kIdAdresaDlg);
    rezident->addWidget(adresa, 1, 0);
    tlacitko(rezident, 1, 1, kIdZrusAdresu);
    PridatEdit(this, rezident, 1, 2, {}, kIdAdresa, 0, 2);

    QGridLayout* zadost = panel({});
    auto* zuctovat = new QCheckBox(zuctrokText(t.zadost), this);
    SetDlgCtrlID(zuctovat, kIdZuctovat);
    zadost->addWidget(zuctovat, 0, 0, 1, 3);
    // Only the 2006 template has the buttons that make and remove the settlement, so code that
    // uses their ids must cope with missing controls.
    if (od2006) {
        auto* provest = new QPushButton(QStringLiteral("Provést zúčtování..."), this);
        SetDlgCtrlID(provest, kIdProvest);
        zadost->addWidget(provest, 1, 0);
        tlacitko(zadost, 1, 1, kIdSmazat);
    }

    QGridLayout* platci =
        panel(QStringLiteral("Pobíral příjmy ze závislé činnosti postupně od těchto plátců:"));
    platci->addWidget(new QLabel(QStringLiteral("Dílčí základ daně"), this), 0, 3);
    // Grid row 0 holds the column heading, so payer row r sits in grid row r + 1.
    for (int r = 0; r < 4; ++r) {
        tlacitko(platci, r + 1, 0, kIdPlatci[r][0]);
        PridatEdit(this, platci, r + 1, 0, {}, kIdPlatci[r][1], 0);
        mesice(platci, r + 1, 2, kIdPlatci[r][2]);
        castka(platci, r + 1, 2, {}, kIdPlatci[r][3]);
    }
    // The bar starts at grid row 2 and spans 3 rows, which puts it beside payer rows 1 to 3. Payer
    // row 0 stands above it and does not scroll.
    posuvnik(platci, 2, 3, 4, kIdPosuvnikPlatcu, CBoKZuctrokWiz::kSeznamPlatci);

    QGridLayout* odpocty = panel({});
    castka(odpocty, 0, 0, zuctrokText(t.dary), kIdDar);
    castka(odpocty, 0, 2, {}, kIdOdpocetDaru);
    castka(odpocty, 1, 0, zuctrokText(t.povodne), kIdDarPovodne);
    castka(odpocty, 1, 2, {}, kIdOdpocetPovodne);
    castka(odpocty, 2, 0, zuctrokText(t.odbory), kIdOdbory);
    castka(odpocty, 2, 2, {}, kIdOdpocetOdboru);
    // The template has this line from 2006 on, but RegisterControls locks it for years before
    // 2007, so in 2006 it exists without being usable.
    if (od2006) {
        castka(odpocty, 3, 0,
               QStringLiteral("§15 odst. (8) Úhrady za zkoušky ověřující vzdělávání ve výši:"),
               kIdZkousky);
        PridatPole(this, odpocty, 3, 2, {}, new QComboBox, kIdOsobaOzp);
        castka(odpocty, 3, 4, {}, kIdOdpocetZkousek);
    }
    auto* uroky = new QLabel(zuctrokText(t.uroky), this);
    odpocty->addWidget(uroky, 4, 0);
    // The first button edits the mortgage shown, or adds the first one. The second is for starting
    // another and is locked by UpdateControls while none is shown.
    tlacitko(odpocty, 5, 0, kIdHypoteka);
    tlacitko(odpocty, 5, 1, kIdNovaHypoteka);
    PridatEdit(this, odpocty, 5, 1, {}, kIdUlevy[CBoKZuctrokWiz::kSlotHypoteka][1], 0);
    castka(odpocty, 5, 2, {}, kIdUroky);
    castka(odpocty, 5, 4, {}, kIdOdpocetUroku);
    castka(odpocty, 6, 0, zuctrokText(t.penzijni), kIdPenzpoj);
    castka(odpocty, 6, 2, {}, kIdPenzNula);
    castka(odpocty, 6, 4, {}, kIdOdpocetPenz);
    castka(odpocty, 7, 0, zuctrokText(t.zivotni), kIdKzivpoj);
    castka(odpocty, 7, 2, {}, kIdKzivNula);
    castka(odpocty, 7, 4, {}, kIdOdpocetKziv);

    QGridLayout* poplatnik = panel(zuctrokText(t.poplatnik));
    castka(poplatnik, 0, 2, {}, kIdPoplatnik);
    // Each label stands just before its check box, so that a locked one hides with it.
    poplatnik->addWidget(new QLabel(QStringLiteral("Pobíral důchod po celé zdaňovací období a "
                                                   "výše přesáhla částku stanovenou zákonem "
                                                   "nebo činila:"),
                                    this),
                         1, 0);
    auto* duchod = new QCheckBox(this);
    SetDlgCtrlID(duchod, kIdDuchodVolba);
    poplatnik->addWidget(duchod, 1, 1);
    castka(poplatnik, 1, 1, {}, kIdDuchod);
    castka(poplatnik, 1, 2, {}, kIdPoDuchodu);
    if (od2006) {
        poplatnik->addWidget(
            new QLabel(QStringLiteral("Neuplatňovat základní slevu na dani!"), this), 2, 0);
        auto* bezSlevy = new QCheckBox(this);
        SetDlgCtrlID(bezSlevy, kIdBezSlevy);
        poplatnik->addWidget(bezSlevy, 2, 1);
    }

    // Relief rows: button, name, months, mark, amount.
    const auto ulevy = [&](QGridLayout* m, int prvni, int radku, int idCastky, int idPosuvniku,
                           CBoKZuctrokWiz::Seznam seznam, const QStringList& popisky) {
        // The ids come from kIdUlevy, starting at slot prvni. An id of 0 means that the row lacks
        // the part: without a name box it gets a fixed label from popisky, and without a mark id
        // it gets no mark.
        for (int i = 0; i < radku; ++i) {
            const auto& id = kIdUlevy[prvni + i];
            tlacitko(m, i, 0, id[0]);
            if (id[1] != 0)
                PridatEdit(this, m, i, 0, {}, id[1], 0);
            else
                m->addWidget(new QLabel(popisky.value(i), this), i, 1);
            mesice(m, i, 2, id[2]);
            if (id[3] != 0)
                znacka(m, i, 3, id[3]);
        }
        // A section may do without a shared bar or amount by passing 0; seznam is then not used.
        if (idPosuvniku != 0)
            posuvnik(m, 0, radku, 4, idPosuvniku, seznam);
        if (idCastky != 0)
            castka(m, 0, 4, {}, idCastky);
    };
    ulevy(panel(zuctrokText(t.manzel)), CBoKZuctrokWiz::kSlotManzel, 2, kIdManzel,
          kIdPosuvnikManzelu, CBoKZuctrokWiz::kSeznamManzele, {});
    QGridLayout* invalidita = panel(zuctrokText(t.invalidita));
    // The three disability rows are fixed and do not scroll. Both ids are 0 and kSeznamu only
    // fills the parameter, as it is the number of lists and not a valid index. Each row gets its
    // own amount in the loop below.
    ulevy(invalidita, CBoKZuctrokWiz::kSlotInvalidita12, 3, 0, 0, CBoKZuctrokWiz::kSeznamu,
          {zuctrokText(t.invalidita12), zuctrokText(t.invalidita3),
           QStringLiteral("na průkaz ZTP/P")});
    for (int i = 0; i < 3; ++i)
        castka(invalidita, i, 4, {}, kIdInvalidity[std::size_t(i)]);
    ulevy(panel(zuctrokText(t.studium)), CBoKZuctrokWiz::kSlotStudium, 2, kIdStudium,
          kIdPosuvnikStudii, CBoKZuctrokWiz::kSeznamStudia, {});
    ulevy(panel(zuctrokText(t.deti)), CBoKZuctrokWiz::kSlotDeti, 3, kIdDeti, kIdPosuvnikDeti,
          CBoKZuctrokWiz::kSeznamDeti, {});

    QGridLayout* vysledek = panel({});
    // The ids written as plain numbers in this section are repeated in RegisterControls, so a
    // number changed here has to be changed there too.
    castka(vysledek, 0, 0, QStringLiteral("Nezdanitelné částky celkem:"), 3100);
    castka(vysledek, 1, 0,
           QStringLiteral("Základ daně snížený o nezdanitelné částky (zaokrouhlený na stovky Kč "
                          "dolů):"),
           kIdZakladDane);
    // Rows are numbered by hand in this section. A line that a template lacks leaves its grid row
    // empty and does not shift the lines after it.
    if (od2006)
        castka(vysledek, 2, 0, QStringLiteral("Snížení daně (§35ba) celkem:"), 3197);
    if (od2005)
        castka(vysledek, 3, 0, QStringLiteral("Daňové zvýhodnění (§35c) celkem:"), 3196);
    castka(vysledek, 4, 0, QStringLiteral("Vypočtená daň:"), kIdDan);
    castka(vysledek, 4, 2,
           od2005 ? QStringLiteral("Úhrn měsíčních záloh na daň:")
                  : QStringLiteral("Úhrn sražených záloh na daň:"),
           kIdZalohy);
    if (od2006) {
        castka(vysledek, 5, 0, QStringLiteral("Sleva na dani (§35ba):"), 3198);
        castka(vysledek, 6, 0, QStringLiteral("Daň po slevě (§35ba):"), 3199);
        castka(vysledek, 5, 2, QStringLiteral("Úhrn uplatněných slev na dani (§35ba):"), 3200);
        castka(vysledek, 6, 2, QStringLiteral("Úhrn sražených záloh po slevě (§35ba):"), 3201);
    }
    if (od2005) {
        castka(vysledek, 7, 0,
               od2006 ? QStringLiteral("Sleva na dani (§35c):") : QStringLiteral("Sleva na dani:"),
               3189);
        castka(vysledek, 8, 0,
               od2006 ? QStringLiteral("Daň po slevě (§35ba+§35c):")
                      : QStringLiteral("Daň po slevě:"),
               3190);
        castka(vysledek, 9, 0, QStringLiteral("Daňový bonus:"), kIdBonus);
        castka(vysledek, 7, 2,
               od2006 ? QStringLiteral("Úhrn uplatněných slev na dani (§35c):")
                      : QStringLiteral("Úhrn uplatněných slev na dani:"),
               3193);
        castka(vysledek, 8, 2,
               od2006 ? QStringLiteral("Úhrn sražených záloh po slevě (§35c):")
                      : QStringLiteral("Úhrn sražených záloh po slevě:"),
               3194);
        castka(vysledek, 9, 2, QStringLiteral("Úhrn vyplacených daňových bonusů:"), 3195);
    }
    PridatEdit(this, vysledek, 10, 0, QStringLiteral("Zúčtování provedeno v měsíci: "),
               kIdMesicZuctovani, 0);
    castka(vysledek, 10, 2, QStringLiteral("Přeplatek (+)/Nedoplatek (-):"), kIdRozdil);
    znacka(vysledek, 10, 4, kIdZnamenko);
    hlavni->addStretch();

    // Commands of the buttons.
    const auto pripojit = [this](int id, auto akce) {
        // Not every template has every button. For a missing one nothing is connected, so the list
        // below can be the same for all years.
        if (auto* b = qobject_cast<QPushButton*>(GetDlgItem(this, id)))
            connect(b, &QPushButton::clicked, this, akce);
    };
    pripojit(kIdProvest, [this] { OnZuctovani(); });
    pripojit(kIdSmazat, [this] { OnSmazZuctovani(); });
    pripojit(kIdAdresaDlg, [this] { OnAdresa(); });
    pripojit(kIdZrusAdresu, [this] { OnZrusAdresu(); });
    for (int r = 0; r < 4; ++r)
        pripojit(kIdPlatci[std::size_t(r)][0], [this, r] { OnRadekPlatce(r); });
    for (int i = 0; i < 3; ++i) {
        // The slot is a place on the form, not an entry of the list: EditReliefRow looks up which
        // entry stands there when the button is clicked.
        pripojit(kIdUlevy[std::size_t(CBoKZuctrokWiz::kSlotDeti + i)][0],
                 [this, i] { EditReliefRow(W::kKodDite, W::kSlotDeti + i, false); });
        // Relies on the three disability codes being consecutive and in the order of the rows;
        // EditInvalidita computes the slot back from the code.
        pripojit(kIdUlevy[std::size_t(CBoKZuctrokWiz::kSlotInvalidita12 + i)][0],
                 [this, i] { EditInvalidita(quint16(W::kKodInvalidita12 + i)); });
    }
    for (int i = 0; i < 2; ++i) {
        pripojit(kIdUlevy[std::size_t(CBoKZuctrokWiz::kSlotManzel + i)][0],
                 [this, i] { EditReliefRow(W::kKodManzel, W::kSlotManzel + i, false); });
        pripojit(kIdUlevy[std::size_t(CBoKZuctrokWiz::kSlotStudium + i)][0],
                 [this, i] { EditReliefRow(W::kKodStudium, W::kSlotStudium + i, false); });
    }
    pripojit(kIdHypoteka, [this] { EditReliefRow(W::kKodHypoteka, W::kSlotHypoteka, false); });
    pripojit(kIdNovaHypoteka, [this] { EditReliefRow(W::kKodHypoteka, W::kSlotHypoteka, true); });
    // Rows visible at once in each list. The same numbers shape the sections above and the array
    // in UpdateControls, so all three places change together. For the payers it is 3 and not 4, as
    // the first row does not scroll.
    const std::array<std::pair<CBoKZuctrokWiz::Seznam, int>, 4> stranky{{{W::kSeznamPlatci, 3},
                                                                         {W::kSeznamDeti, 3},
                                                                         {W::kSeznamManzele, 2},
                                                                         {W::kSeznamStudia, 2}}};
    for (const auto& [seznam, stranka] : stranky) {
        QScrollBar* s = m_posuvniky[seznam];
        // The lambda runs long after this loop has ended, so it holds its own copies. The two
        // names from the structured binding are copied by an initializer, since C++17 does not
        // allow capturing them directly.
        connect(s, &QScrollBar::valueChanged, this,
                [this, s, seznam = seznam, stranka = stranka] { Posunout(s, seznam, stranka); });
    }
    // Without the payroll state there is nothing to print from: m_tisk stays null, and the print
    // commands test for that.
    if (Kontext().GetCasovyStav())
        m_tisk = std::make_unique<CZuctRokTisk>(Kontext().GetMzdyStroj(), Kontext());
}

CUiKZuctrokFrm::~CUiKZuctrokFrm() = default;

// Years up to 2004 share one template, 2005 has its own, and 2006 and later use the third; 2008,
// for instance, gives kIdd2006.
int CUiKZuctrokFrm::GetDialogId(quint16 rok)
{
    if (rok < 2005)
        return kIddDo2004;
    return rok == 2005 ? kIdd2005 : kIdd2006;
}

CUiCalendarList* CUiKZuctrokFrm::GetMesice(int id) const
{
    // Gives null when the template has no control with this id or when it is of another type;
    // callers test for that.
    return dynamic_cast<CUiCalendarList*>(GetDlgItem(this, id));
}

void CUiKZuctrokFrm::OnInitialUpdate()
{
    // The year is loaded before the base class runs its initial update, so that the controls are
    // first filled from real data. Without the payroll state the form opens with the object's
    // initial values.
    if (Kontext().GetCasovyStav()) {
        CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
        GetKontroler().Load(stroj, stroj.FindDanRokPos(m_nRok));
    }
    if (auto* rok = qobject_cast<QLabel*>(GetDlgItem(this, kIdRok)))
        rok->setText(QString::number(m_nRok));
    // The strips need their columns before UpdateControls marks months in them.
    for (const auto& radek : kIdPlatci)
        if (CUiCalendarList* m = GetMesice(radek[2]))
            m->SetupColumns();
    for (const auto& radek : kIdUlevy)
        if (CUiCalendarList* m = radek[2] != 0 ? GetMesice(radek[2]) : nullptr)
            m->SetupColumns();
    CUiXKontrolaFrm::OnInitialUpdate();
    SetTitleFont();
    const auto text = [this](int id, int obrazek) {
        if (auto* b = qobject_cast<QPushButton*>(GetDlgItem(this, id)))
            b->setText(zuctrokObrazek(obrazek));
    };
    // These captions never change, so they are set once here. UpdateControls handles the payer
    // rows 1 to 3, the scrolled relief rows and the mortgage buttons, and leaves these alone.
    text(kIdZrusAdresu, W::kBmpZrusit);
    text(kIdSmazat, W::kBmpZrusit);
    text(kIdPlatci[0][0], W::kBmpOtevrit);
    for (int i = 0; i < 3; ++i)
        text(kIdUlevy[std::size_t(W::kSlotInvalidita12 + i)][0], W::kBmpVice);
}

// Sets the year in the heading in bold 12 point. OnInitialUpdate calls it after the base class has
// run its own update.
void CUiKZuctrokFrm::SetTitleFont()
{
    if (auto* rok = qobject_cast<QLabel*>(GetDlgItem(this, kIdRok))) {
        QFont pismo(QStringLiteral("DejaVu Sans"), 12);
        pismo.setBold(true);
        rok->setFont(pismo);
    }
}

void CUiKZuctrokFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKZuctrokWiz& w = m_mapa.GetData();
    const quint16 y = m_nRok;
    // State 3 (locked) for the years before `od`, else `s`.
    const auto od = [y](quint16 rok, quint32 s) { return y < rok ? kStavLocked : s; };
    const auto pole = [this](int id, int typ, KontrolaPole p, quint32 stav, int delka = 0,
                             CBoKontrolaMapa<CBoKZuctrokWiz>::Callback cb = nullptr,
                             int forma = 0) {
        // A control that the template lacks is skipped, which lets one list of rules serve all
        // three templates. Note that the arguments are in another order here than in AddRule,
        // where the form comes before the length.
        if (GetDlgItem(this, id))
            m_mapa.AddRule(id, typ, p, cb, false, stav, forma, delka);
    };
    // An amount the clerk types: an emptied box is 0, and 0 shows as an empty box.
    const auto zadanaCastka = [&pole](int id, KontrolaPole p, quint32 stav, int delka) {
        pole(id, 5, p, stav, delka, nullptr, 1);
    };
    // The computed amounts sit in one array, indexed by the constants of W.
    auto& c = w.m_anVypocet;
    pole(kIdRezident, 54, &w.m_nRezident, 0);
    pole(kIdDic, 1, &w.m_strDic, 0, 20);
    pole(kIdAdresaDlg, 85, {}, 0);
    pole(kIdZrusAdresu, 85, {}, 0);
    pole(kIdAdresa, 1, &w.m_strAdresa, kStavDisabled);
    pole(kIdPlatci[0][0], 85, {}, 0);
    pole(kIdPlatci[0][1], 1, &w.m_astrPlatce[0], kStavDisabled);
    pole(kIdPlatci[0][2], 85, {}, kStavDisabled);
    pole(kIdPlatci[0][3], 10, &w.m_adZaklad[0], kStavDisabled);
    pole(kIdZuctovat, 80, &w.m_bZuctovat, 0);
    for (std::size_t r = 1; r < 4; ++r) {
        pole(kIdPlatci[r][0], 85, {}, 0);
        pole(kIdPlatci[r][1], 1, &w.m_astrPlatce[r], kStavDisabled);
        pole(kIdPlatci[r][2], 85, {}, kStavDisabled);
        pole(kIdPlatci[r][3], 10, &w.m_adZaklad[r], kStavDisabled);
    }
    pole(kIdPosuvnikPlatcu, 85, {}, 0);
    pole(kIdPoplatnik, 5, &w.m_nZobrPoplatnik, kStavDisabled, 8);
    // The two check boxes replace each other by year: the pension one is open up to 2007, the one
    // that waives the basic credit from 2008. For 2007 the first has state 0 and the second is
    // locked; for 2008 it is the reverse.
    pole(kIdDuchodVolba, 80, &w.m_bDuchod, y < 2008 ? 0 : kStavLocked, 0, &W::OnDuchod);
    pole(kIdBezSlevy, 80, &w.m_bBezSlevy, y < 2008 ? kStavLocked : 0, 0, &W::OnBezSlevy);
    // Registered open for all years; whether the box shows is decided in UpdateControls from
    // m_bDuchod.
    zadanaCastka(kIdDuchod, &w.m_nDuchod, 0, 8);
    pole(kIdPoDuchodu, 5, &w.m_nPoDuchodu, kStavDisabled, 8);
    for (int i = 0; i < W::kSlotu; ++i) {
        const auto& id = kIdUlevy[std::size_t(i)];
        pole(id[0], 85, {}, 0);
        if (id[1] != 0) {
            // Maps a slot to its place in m_astrJmeno, which leaves out the three disability rows
            // because they have no name box. Slots before them keep their number, later ones move
            // down by 3, so slot 8 uses name 5 and slot 9 name 6. The mortgage has the fixed place
            // 7.
            const int jmeno = i < W::kSlotInvalidita12 ? i : i == W::kSlotHypoteka ? 7 : i - 3;
            pole(id[1], 1, &w.m_astrJmeno[std::size_t(jmeno)], kStavDisabled);
        }
        if (id[2] != 0)
            pole(id[2], 85, {}, kStavDisabled);
    }
    pole(kIdNovaHypoteka, 85, {}, 0);
    pole(kIdPosuvnikDeti, 85, {}, 0);
    pole(kIdPosuvnikManzelu, 85, {}, 0);
    pole(kIdPosuvnikStudii, 85, {}, 0);
    pole(kIdDeti, 5, &w.m_nZobrDeti, kStavDisabled);
    // m_anZobrUlevy holds the spouse at 0, the disability rows at 1 to 3 and the studies at 4.
    pole(kIdManzel, 5, &w.m_anZobrUlevy[0], kStavDisabled, 8);
    for (std::size_t i = 0; i < 3; ++i)
        pole(kIdInvalidity[i], 5, &w.m_anZobrUlevy[i + 1], kStavDisabled);
    pole(kIdStudium, 5, &w.m_anZobrUlevy[4], kStavDisabled);
    zadanaCastka(kIdDar, &w.m_nDar, 0, 8);
    pole(kIdOdpocetDaru, 5, &c[W::kOdpocetDary], kStavDisabled, 8);
    // Flood gifts count only in 2002 and 2003. UpdateControls repeats this test before it touches
    // the result box.
    const bool povodne = y == 2002 || y == 2003;
    zadanaCastka(kIdDarPovodne, &w.m_nDarPovod, povodne ? 0 : kStavLocked, 8);
    pole(kIdOdpocetPovodne, 5, &c[W::kOdpocetDaryPovodne], povodne ? kStavDisabled : kStavLocked,
         8);
    zadanaCastka(kIdOdbory, &w.m_nOdbory, od(2004, 0), 8);
    pole(kIdOdpocetOdboru, 5, &c[W::kOdpocetOdbory], od(2004, kStavDisabled), 8);
    // The lines with a starting year give 0 or kStavDisabled from that year on. For exam fees,
    // 2006 is still locked and 2007 is the first open year.
    zadanaCastka(kIdZkousky, &w.m_nZkousky, od(2007, 0), 8);
    pole(kIdOdpocetZkousek, 5, &c[W::kOdpocetZkousky], od(2007, kStavDisabled), 8);
    pole(kIdOsobaOzp, 55, &w.m_nOsobaOzp, od(2007, 0));
    // Uses the helper for typed amounts so that 0 shows as an empty box, but the box is disabled:
    // the amount comes from the mortgage dialog.
    zadanaCastka(kIdUroky, &w.m_nHypoteka, kStavDisabled, 11);
    pole(kIdOdpocetUroku, 5, &c[W::kOdpocetUroky], kStavDisabled, 11);
    zadanaCastka(kIdPenzpoj, &w.m_nPenzpoj, od(2000, 0), 8);
    // This box and kIdKzivNula show the same field, m_nNula. Both are disabled, so nothing typed
    // reaches it; opening one of them would change the other as well.
    zadanaCastka(kIdPenzNula, &w.m_nNula, od(2000, kStavDisabled), 8);
    pole(kIdOdpocetPenz, 5, &c[W::kOdpocetPenzijni], od(2000, kStavDisabled), 8);
    zadanaCastka(kIdKzivpoj, &w.m_nKzivpoj, od(2001, 0), 8);
    zadanaCastka(kIdKzivNula, &w.m_nNula, od(2001, kStavDisabled), 8);
    pole(kIdOdpocetKziv, 5, &c[W::kOdpocetZivotni], od(2001, kStavDisabled), 8);
    // Lines that exist only in later templates are listed without a condition, because the helper
    // skips missing controls.
    pole(3100, 5, &c[W::kNezdanCelkem], kStavDisabled, 11);
    pole(kIdZakladDane, 5, &c[W::kZakladDane], kStavDisabled, 8);
    pole(3197, 5, &c[W::kSlevyCelkem], kStavDisabled, 8);
    pole(3196, 5, &c[W::kZvyhodneniDeti], kStavDisabled, 8);
    pole(kIdDan, 5, &c[W::kDan], kStavDisabled, 11);
    pole(3198, 5, &c[W::kSlevaUplatnena], kStavDisabled, 11);
    pole(3199, 5, &c[W::kDanPoSleve], kStavDisabled, 11);
    pole(3189, 5, &c[W::kSlevaDetiUplatnena], kStavDisabled, 11);
    pole(3190, 5, &c[W::kDanPoSleveDeti], kStavDisabled, 11);
    pole(kIdBonus, 5, &c[W::kBonus], kStavDisabled, 11);
    pole(kIdZalohy, 5, &c[W::kZalohy], kStavDisabled, 11);
    pole(3200, 5, &c[W::kMesicniSlevy], kStavDisabled, 11);
    pole(3201, 5, &c[W::kZalohyPoSleve], kStavDisabled, 11);
    pole(3193, 5, &c[W::kMesicniSlevyDeti], kStavDisabled, 11);
    pole(3194, 5, &c[W::kZalohyPoSleveDeti], kStavDisabled, 11);
    pole(3195, 5, &c[W::kVyplaceneBonusy], kStavDisabled, 11);
    pole(kIdMesicZuctovani, 1, &w.m_strMesicZuctovani, kStavDisabled);
    pole(kIdRozdil, 5, &w.m_nRozdil, kStavDisabled, 8);
    // Whether these two buttons can be used depends on the settlement, so UpdateControls decides
    // it.
    pole(kIdProvest, 85, {}, kStavVlastni);
    pole(kIdSmazat, 85, {}, kStavVlastni);
}

void CUiKZuctrokFrm::UpdateControls()
{
    // Only reads this object. What changes here is the state of the rules and the look of the
    // controls.
    CBoKZuctrokWiz& w = m_mapa.GetData();
    // True for the settlement buttons only in the 2006 template. The first of them is disabled
    // when no settlement is possible, and also in a read-only form without one; a read-only form
    // with a settlement keeps it, so that the item can still be viewed.
    const auto ma = [this](int id) { return GetDlgItem(this, id) != nullptr; };
    // Outside the months the settlement is made in, a settlement made is only shown.
    if (ma(kIdProvest))
        m_mapa.SetDisabled(kIdProvest,
                           !w.IsZuctovaniMozne() || (w.IsReadOnly() && !w.GetZuctovani()));
    if (ma(kIdSmazat))
        m_mapa.SetDisabled(kIdSmazat, !w.IsSmazaniMozne());

    const auto tlacitko = [this](int id, int obrazek) {
        if (auto* b = qobject_cast<QPushButton*>(GetDlgItem(this, id)))
            b->setText(zuctrokObrazek(obrazek));
    };
    // A payer's own row opens its dialog also in a read-only form, read-only.
    m_mapa.SetStavVlastni(kIdPlatci[0][0], w.m_apPlatce[0] != nullptr);
    // Payer rows 1 to 3: a row shows in full for a payer, the first empty one only its button.
    for (std::size_t r = 1; r < 4; ++r) {
        const bool h = w.m_apPlatce[r] != nullptr;
        for (std::size_t k = 1; k < 4; ++k)
            m_mapa.SetLockedOrDisabled(kIdPlatci[r][k], !h);
        m_mapa.SetStavVlastni(kIdPlatci[r][0], h);
        // With two further payers, rows 1 and 2 show in full. Row 3 has no payer and the state
        // kBmpNovy, so its button stays and adds one. An empty row in another state loses its
        // button too.
        m_mapa.SetLocked(kIdPlatci[r][0], !h && w.m_ahPlatce[r] != W::kBmpNovy);
        tlacitko(kIdPlatci[r][0], w.m_ahPlatce[r]);
    }
    // The slots with a name that scroll. The disability rows are left out because they are always
    // shown, and the mortgage follows below. These are plain slot numbers, so they must be kept in
    // step with the slot constants.
    for (int i : {0, 1, 2, 3, 4, 8, 9}) {
        const auto& id = kIdUlevy[std::size_t(i)];
        const bool h = w.m_apUleva[std::size_t(i)] != nullptr;
        m_mapa.SetLockedOrDisabled(id[1], !h);
        m_mapa.SetLockedOrDisabled(id[2], !h);
        m_mapa.SetLocked(id[0], !h && w.m_ahUleva[std::size_t(i)] != W::kBmpNovy);
        tlacitko(id[0], w.m_ahUleva[std::size_t(i)]);
    }
    tlacitko(kIdHypoteka, w.m_ahUleva[W::kSlotHypoteka]);
    tlacitko(kIdNovaHypoteka, W::kBmpNovy);
    // A further mortgage can be started only when one is shown; with none, the first button
    // already does that.
    m_mapa.SetLocked(kIdNovaHypoteka, w.m_apUleva[W::kSlotHypoteka] == nullptr);
    // These boxes follow the amount, not the entry: a mortgage entry with amount 0 leaves them
    // hidden.
    for (const int id : {kIdUlevy[W::kSlotHypoteka][1], kIdUroky, kIdOdpocetUroku})
        m_mapa.SetLockedOrDisabled(id, w.m_nHypoteka == 0);
    // A bar is needed as soon as the entries fill the visible rows, because one empty row for
    // adding must still be reachable. Two further payers leave row 3 free, while three fill all
    // rows and need the bar.
    m_mapa.SetLocked(kIdPosuvnikPlatcu, w.m_anPocet[W::kSeznamPlatci] < 3);
    m_mapa.SetLocked(kIdPosuvnikDeti, w.m_anPocet[W::kSeznamDeti] < 3);
    m_mapa.SetLocked(kIdPosuvnikManzelu, w.m_anPocet[W::kSeznamManzele] < 2);
    m_mapa.SetLocked(kIdPosuvnikStudii, w.m_anPocet[W::kSeznamStudia] < 2);
    // The pension box swaps two views: when it is checked, the pension amount and the credit left
    // after it show; when it is not, the plain basic credit shows instead.
    m_mapa.SetLocked(kIdDuchod, w.m_bDuchod == 0);
    m_mapa.SetLockedOrDisabled(kIdPoDuchodu, w.m_bDuchod == 0);
    m_mapa.SetLockedOrDisabled(kIdPoplatnik, w.m_bDuchod != 0);
    // A computed deduction shows only when the amount it comes from is not 0.
    const auto castkaNula = [this](int id, qint32 castka) {
        if (GetDlgItem(this, id))
            m_mapa.SetLockedOrDisabled(id, castka == 0);
    };
    // The year tests here repeat the limits of RegisterControls. Without them, a stored amount
    // could bring back a box that its rule has locked for this year.
    if (m_nRok == 2002 || m_nRok == 2003)
        castkaNula(kIdOdpocetPovodne, w.m_nDarPovod);
    castkaNula(kIdOdpocetDaru, w.m_nDar);
    if (m_nRok >= 2000)
        castkaNula(kIdOdpocetPenz, w.m_nPenzpoj);
    if (m_nRok >= 2001)
        castkaNula(kIdOdpocetKziv, w.m_nKzivpoj);
    if (m_nRok >= 2004)
        castkaNula(kIdOdpocetOdboru, w.m_nOdbory);

    // The month rows, the correction marks and the sign.
    for (std::size_t r = 0; r < 4; ++r)
        if (CUiCalendarList* m = GetMesice(kIdPlatci[r][2])) {
            m->SetMonthsAnyBit(0, 0, 12, quint32(w.m_anMesicePlatce[r]), 3);
            m->Refresh();
        }
    // Goes through all slots, including the disability rows and the mortgage; an id of 0 skips the
    // strip or the mark that a slot lacks.
    for (std::size_t i = 0; i < W::kSlotu; ++i) {
        const auto& id = kIdUlevy[i];
        if (CUiCalendarList* m = id[2] != 0 ? GetMesice(id[2]) : nullptr) {
            m->SetMonthsValue(0, 0, 12, quint32(w.m_anMesiceUlevy[i]));
            m->Refresh();
        }
        if (auto* znacka = id[3] != 0 ? qobject_cast<QLabel*>(GetDlgItem(this, id[3])) : nullptr)
            znacka->setText(w.IsUlevaZuctovani(w.m_apUleva[i]) ? QStringLiteral("✎") : QString());
    }
    // A state that is neither plus nor minus empties the label.
    if (auto* znamenko = qobject_cast<QLabel*>(GetDlgItem(this, kIdZnamenko)))
        znamenko->setText(w.m_hZnamenko == W::kBmpPlus    ? QStringLiteral("+")
                          : w.m_hZnamenko == W::kBmpMinus ? QStringLiteral("-")
                                                          : QString());

    // The scroll bars move the first row shown; the range leaves one empty row at the end.
    const std::array<int, 4> stranky{3, 3, 2, 2};
    // The page sizes are indexed by the value of Seznam, so their order has to follow that
    // enumeration.
    for (int s = 0; s < W::kSeznamu; ++s) {
        QScrollBar* posuvnik = m_posuvniky[std::size_t(s)];
        // setRange and setValue can emit valueChanged, which would call Posunout and reload the
        // form from within its own update.
        const QSignalBlocker blok(posuvnik);
        // With 5 children and 3 rows the last position is 5 - 3 + 1 = 3: it shows the entries with
        // index 3 and 4 and one empty row. With 2 children the result is 0 and the bar has nowhere
        // to go.
        posuvnik->setRange(0,
                           std::max(0, w.m_anPocet[std::size_t(s)] - stranky[std::size_t(s)] + 1));
        posuvnik->setPageStep(stranky[std::size_t(s)]);
        posuvnik->setValue(w.m_anPosun[std::size_t(s)]);
    }
}

void CUiKZuctrokFrm::Posunout(QScrollBar* posuvnik, CBoKZuctrokWiz::Seznam seznam, int stranka)
{
    CBoKZuctrokWiz& w = GetKontroler();
    // The bar moved already: its old position is the list's first row.
    const qint32 pred = w.m_anPosun[seznam];
    if (!ScrollRows(kThumbPosition, posuvnik->value(), pred, w.m_anPosun[seznam],
                    w.m_anPocet[seznam], stranka))
        return;
    // Moving the first row changes what the slots stand for, so names, months and button states
    // are all loaded again.
    LoadControls();
}

bool CUiKZuctrokFrm::ScrollRows(int kod, int pozice, int poziceBaru, qint32& prvni, qint32 pocet,
                                int stranka)
{
    // The last position leaves one empty row after the last entry.
    const qint32 mez = std::max(0, pocet - stranka + 1);
    switch (kod) {
    case kLineUp:
        if (prvni > 0)
            --prvni;
        break;
    case kLineDown:
        if (prvni < mez)
            ++prvni;
        break;
    case kPageUp:
        prvni = prvni - stranka > 0 ? prvni - stranka : 0;
        break;
    case kPageDown:
        prvni = std::min(prvni + stranka, mez);
        break;
    case kThumbPosition:
    case kThumbTrack:
        // Taken as it comes, without a limit: the position is expected from a bar whose range
        // already ends at the last allowed row.
        prvni = pozice;
        break;
    default:
        break;
    }
    // Tells whether the first row now differs from the position passed in, which is the caller's
    // sign to reload.
    return poziceBaru != prvni;
}

int CUiKZuctrokFrm::GetPristup() const
{
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    // Without an access provider the answer is 0, the value that the access checks here treat as
    // unrestricted.
    return pristup ? pristup->GetZuctovaniAccess(m_mapa.GetData().GetStroj(), m_nRok) : 0;
}

bool CUiKZuctrokFrm::IsZuctovaniJenCist(const CBoMzdaS& zuctovani)
{
    CBoKZuctrokWiz& w = GetKontroler();
    // The item is edited as the month's list would let it be: the rights to its code and a
    // computed item narrow the view's access.
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    // A read-only form decides alone, and the provider is not asked. In an editable form without a
    // provider the item can be edited.
    return w.IsReadOnly() ||
           (pristup && pristup->GetItemEditAccess(w.GetStroj(), zuctovani.odkud, zuctovani.kod,
                                                  zuctovani.cislo, zuctovani.informace) != 0);
}

void CUiKZuctrokFrm::OnZuctovani()
{
    CBoKZuctrokWiz& w = GetKontroler();
    // Both the payroll data and its current month are needed, since the settlement is an item of
    // that month.
    if (!w.GetStroj() || !w.GetStroj()->GetPracMes())
        return;
    // An existing settlement is opened like an item from a list, without delete mode and without
    // record buttons. With none, the sheet starts a new item of the settlement component.
    CBoMzdaS* s = w.GetZuctovani();
    const int vysledek =
        s ? CUiKZuctRokPsh::OtevritZeSeznamu(s, false, false, IsZuctovaniJenCist(*s), this,
                                             Kontext())
          : CUiKZuctRokPsh::OtevritNovou(CAoKZuctRokData::kKodZuctovani, this, Kontext());
    // A cancelled sheet changes nothing and needs no reload. A refused commit also returns the
    // confirming result, so the form is then reloaded as well and shows what is really stored.
    if (IsPosunNeboOkKod(vysledek))
        LoadControls();
}

void CUiKZuctrokFrm::OnSmazZuctovani()
{
    CBoKZuctrokWiz& w = GetKontroler();
    CBoMzdaS* s = w.GetZuctovani();
    if (!s)
        return;
    // Opens the same sheet in delete mode. The delete result also comes back when the removal was
    // refused, so the reload does not prove that the item is gone.
    if (CUiKZuctRokPsh::OtevritZeSeznamu(s, true, false, IsZuctovaniJenCist(*s), this, Kontext()) ==
        CUiKZuctRokPsh::kVysledekSmazat)
        LoadControls();
}

void CUiKZuctrokFrm::OnAdresa()
{
    CBoKZuctrokWiz& w = GetKontroler();
    if (!w.GetStroj())
        return;
    CUiKPracAdresaDlg dlg(*w.GetStroj(), w.m_nAdresaId, 1, Kontext(), nullptr);
    // The order matters: the dialog commits only after OK, and after a refused commit the
    // declaration keeps its former address.
    if (dlg.exec() != CUiXKontrolaDlg::kIdOk || dlg.CommitData() != 0)
        return;
    // The id is read from the dialog after its commit, and only then put into the declaration.
    w.SetAdresa(*w.GetStroj(), dlg.GetKontroler().GetAdresa().adresa_id);
    w.MarkModified();
    LoadControls();
}

void CUiKZuctrokFrm::OnZrusAdresu()
{
    GetKontroler().ClearAdresa();
    LoadControls();
}

bool CUiKZuctrokFrm::FitsRowKind(quint16 kod, quint8 pomer)
{
    // Tells which relation of a family record suits which relief. Children and spouses have two
    // each, the plain one and the ZTP/P one. Codes without a family record, such as the disability
    // ones, fit nothing.
    switch (kod) {
    case W::kKodDite:
        return pomer == CAoRodinaS::kDite || pomer == CAoRodinaS::kDiteZtpp;
    case W::kKodManzel:
        return pomer == CAoRodinaS::kManzel || pomer == CAoRodinaS::kManzelZtpp;
    case W::kKodStudium:
        return pomer == CAoRodinaS::kSkola;
    case W::kKodHypoteka:
        return pomer == CAoRodinaS::kVeritel;
    default:
        return false;
    }
}

void CUiKZuctrokFrm::EditReliefRow(quint16 kod, int slot, bool nova)
{
    CBoKZuctrokWiz& w = GetKontroler();
    CBoMzdyStroj* stroj = w.GetStroj();
    if (!stroj)
        return;
    // Null when the row is empty; the click then means adding an entry.
    const CAoProhlaseniPolozka* polozka = w.m_apUleva[std::size_t(slot)];
    const CAoRodinaS* rodina = nullptr;
    if (polozka) {
        // An entry whose number matches no family record leaves rodina null. No choice is offered
        // then, because the entry itself exists.
        const auto pos = stroj->FindPolozkaId(quint16(polozka->cislo_prisl));
        if (pos != stroj->m_rodina.end())
            rodina = &*pos;
    }
    // The second mortgage button always starts a new mortgage.
    if (nova && kod == W::kKodHypoteka) {
        // Forgetting the entry makes the code below offer the unused creditor records, as it does
        // for an empty row.
        polozka = nullptr;
        rodina = nullptr;
    }
    if (!polozka && !rodina && !stroj->m_rodina.empty()) {
        // The fitting family records that no entry of the row's kind uses yet.
        QList<quint16> kandidati;
        for (const CAoRodinaS& clen : stroj->m_rodina) {
            if (!FitsRowKind(kod, clen.pomer))
                continue;
            const bool pouzity =
                std::any_of(w.m_rok.polozky.begin(), w.m_rok.polozky.end(), [&](const auto& p) {
                    // Both the code and the number must match, so a record used for another kind
                    // of relief is still offered. The cast matches the signed number in the entry:
                    // 40000 is stored there as -25536, and without the cast the two would compare
                    // as different.
                    return p.kod == kod && p.cislo_prisl == qint16(clen.cislo_prisl);
                });
            if (!pouzity)
                kandidati.append(clen.cislo_prisl);
        }
        // With no unused record there is nothing to choose from, and the dialog below opens for a
        // new one.
        if (!kandidati.isEmpty()) {
            std::list<CAoRodinaS> zaznamy = CUiRpBaseVyberDlg::Kandidati(*stroj, kandidati);
            std::unique_ptr<CUiRpBaseVyberDlg> vyber;
            // Studies and mortgages have their own selection dialogs; children and spouses share
            // the third.
            if (kod == W::kKodStudium)
                vyber = std::make_unique<CUiRpStudVyberDlg>(*stroj, zaznamy, this);
            else if (kod == W::kKodHypoteka)
                vyber = std::make_unique<CUiRpHypoVyberDlg>(*stroj, zaznamy, this);
            else
                vyber = std::make_unique<CUiRpDetiVyberDlg>(*stroj, zaznamy, this);
            // Giving up the choice ends the whole action: no editor opens and nothing is reloaded.
            if (!vyber->ExecVyber(rodina))
                return;
        }
    }
    if (kod == W::kKodHypoteka)
        EditHypoteka(polozka, rodina);
    else
        EditRodina(polozka, rodina, kod);
    // Reached whether the dialog was confirmed or cancelled, so the form is loaded again either
    // way.
    LoadControls();
}

void CUiKZuctrokFrm::EditRodina(const CAoProhlaseniPolozka* polozka, const CAoRodinaS* rodina,
                                quint16 kod)
{
    CBoKZuctrokWiz& w = GetKontroler();
    // A new subject of the row: a child, a spouse or a school.
    const quint8 druh = rodina                 ? rodina->pomer
                        : kod == W::kKodDite   ? CAoRodinaS::kDite
                        : kod == W::kKodManzel ? CAoRodinaS::kManzel
                                               : CAoRodinaS::kSkola;
    const qint32 prijmy = w.GetMaskaPlatce(polozka);
    const bool oprava = w.IsUlevaZuctovani(polozka);
    // The entry's own months are the correction when the settlement's record holds it (or
    // for the spouse, which has no correction of its own).
    const qint32 mesice = polozka && (oprava || kod == W::kKodManzel) ? polozka->obdobi : 0;
    CUiKRodprisDlg dlg(rodina, druh, prijmy, mesice, m_nRok, oprava, Kontext(), this);
    const int vysledek = dlg.exec();
    if (vysledek == CUiXKontrolaDlg::kIdOk) {
        // The family record is saved first. If that fails, the declaration is not touched, so it
        // cannot refer to a record that was not stored.
        if (dlg.CommitData() != 0)
            return;
        const CBoKRodprisWiz& r = dlg.GetKontroler();
        // With a null polozka this call adds an entry, otherwise it updates the given one; the
        // number is taken from the dialog after its commit.
        w.UlozitUlevu(polozka, kod, qint16(r.GetCislo()), dlg.GetMaskaMesicu(), r.m_nVolba);
    } else if (vysledek == CUiKRodprisDlg::kVysledekOdstranit) {
        // Removing does not commit the dialog, so changes typed before the button was pressed are
        // not saved.
        w.OdstranitClena(polozka, kod, qint16(dlg.GetKontroler().GetCislo()));
    }
}

void CUiKZuctrokFrm::OnRadekPlatce(int radek)
{
    CBoKZuctrokWiz& w = GetKontroler();
    // The row is used as an index into the four payer places, so a number outside 0 to 3 is turned
    // away first.
    if (!w.GetStroj() || radek < 0 || radek > 3)
        return;
    const CAoDanRok* zaznam = w.m_apPlatce[std::size_t(radek)];
    // Row 0 is read-only even when the form can be edited.
    const bool jenCist = radek == 0 || w.IsReadOnly();
    int vysledek = 0;
    // The record decides the dialog, not the row: an employer's record opens the income dialog,
    // another payer's record or an empty row the payer dialog.
    if (zaznam && zaznam->cislo_platce == CAoDanRok::kPlatceZamestnavatel) {
        CUiKRzdPrijemDlg dlg(*zaznam, Kontext(), this);
        if (jenCist)
            dlg.GetKontroler().SetReadOnly(true);
        vysledek = dlg.exec();
        if (vysledek == CUiXKontrolaDlg::kIdOk && dlg.CommitData() != 0)
            return;
    } else if (!w.IsReadOnly() || zaznam) {
        // Given null for an empty row, in which case the dialog prepares a new payer for this
        // year.
        CUiKRzdPlatceDlg dlg(zaznam, m_nRok, Kontext(), this);
        if (jenCist)
            dlg.GetKontroler().SetReadOnly(true);
        vysledek = dlg.exec();
        if (vysledek == CUiXKontrolaDlg::kIdOk && dlg.CommitData() != 0)
            return;
    } else {
        // A read-only form prepares no new payer.
        return;
    }
    // A payer removed inside the dialog also changes the rows, so that result reloads the form
    // just like OK.
    if (vysledek == CUiXKontrolaDlg::kIdOk || vysledek == CUiKRzdZakladDlg::kVysledekSmazano)
        LoadControls();
}

void CUiKZuctrokFrm::EditMesice(const CAoProhlaseniPolozka* polozka, quint16 kod, qint16 cislo)
{
    // Works like EditRodina for reliefs that have no family record: only the months and the choice
    // are edited, and both are stored through UlozitUlevu.
    CBoKZuctrokWiz& w = GetKontroler();
    const qint32 prijmy = w.GetMaskaPlatce(polozka);
    const bool oprava = w.IsUlevaZuctovani(polozka);
    // The entry's own months are the correction when the settlement's record holds it (or
    // for the spouse, which has no correction of its own).
    const qint32 mesice = polozka && (oprava || kod == W::kKodManzel) ? polozka->obdobi : 0;
    const quint8 hodnota = kod == W::kKodManzel ? 3 : 1;
    CUiKSetflagDlg dlg(mesice, 0x00FFFFFF, prijmy, hodnota, oprava ? 1 : 0, Kontext(), this);
    // Cancelling leaves the entry as it was. This dialog has no commit of its own here; its values
    // are read out and stored below.
    if (dlg.exec() != CUiXKontrolaDlg::kIdOk)
        return;
    const qint32 m = dlg.GetMesice();
    const qint32 volba = dlg.GetKontroler().m_volba;
    w.UlozitUlevu(polozka, kod, cislo, m, volba);
}

void CUiKZuctrokFrm::EditInvalidita(quint16 kod)
{
    CBoKZuctrokWiz& w = GetKontroler();
    // Reverses the step made when the buttons were connected: the third button passes the first
    // code plus 2, which leads back to the third disability slot.
    const CAoProhlaseniPolozka* polozka =
        w.m_apUleva[std::size_t(W::kSlotInvalidita12 + (kod - W::kKodInvalidita12))];
    // The number 0 stands for no family member, as this relief belongs to the taxpayer.
    EditMesice(polozka, kod, 0);
    LoadControls();
}

void CUiKZuctrokFrm::EditHypoteka(const CAoProhlaseniPolozka*, const CAoRodinaS* rodina)
{
    CBoKZuctrokWiz& w = GetKontroler();
    const CAoDanRok& r = w.m_rok;
    // The amount, the months and the number of participants come from the year's record and not
    // from the entry, which is why that parameter has no name. A new mortgage therefore also opens
    // with the values of the year.
    CUiKHypotekaDlg dlg(rodina, r.hypoteka, r.pocmeshyp, r.pocucasthyp, m_nRok, Kontext(), this);
    if (dlg.exec() != CUiXKontrolaDlg::kIdOk || dlg.CommitData() != 0)
        return;
    const CBoKHypotekaWiz& h = dlg.GetKontroler();
    // Stored only after the dialog has committed, so that the number of the creditor record is the
    // saved one.
    w.UlozitHypoteku(qint16(h.GetCislo()), h.GetCastka(), h.GetPocetMesicu(),
                     h.GetPocetUcastniku());
}

// ---- printing ----

bool CUiKZuctrokFrm::OnCommand(int prikaz)
{
    // True means that the command was handled here; for other commands false lets the caller go on
    // looking.
    switch (prikaz) {
    case kCmdTiskSUkazkou:
        OnPrintWithPreview();
        return true;
    case kCmdTisk:
        OnFilePrint();
        return true;
    case kCmdUkazka:
        OnFilePrintPreview();
        return true;
    default:
        return false;
    }
}

bool CUiKZuctrokFrm::OnUpdateCommand(int prikaz, bool& povolen, bool& zaskrtnut) const
{
    // None of these commands has a check mark.
    zaskrtnut = false;
    if (prikaz == kCmdTiskSUkazkou) {
        // Print with preview is offered only when the month has a settlement item. The two
        // commands below need just the print object and report a missing item when they are used.
        povolen = m_tisk && m_tisk->MaZuctovani();
        return true;
    }
    if (prikaz == kCmdTisk || prikaz == kCmdUkazka) {
        povolen = m_tisk != nullptr;
        return true;
    }
    // For a command of someone else, povolen stays as the caller set it.
    return false;
}

void CUiKZuctrokFrm::ZpravaBezZuctovani()
{
    QMessageBox::information(this, windowTitle(),
                             QStringLiteral("Zaměstnanec nemá v měsíci položku ročního "
                                            "zúčtování daně (3013): výpočet daně se netiskne."));
}

void CUiKZuctrokFrm::OnPrintWithPreview()
{
    // Tests the same condition that enables the command. If it does not hold, nothing happens and
    // no message appears, unlike in the two methods below.
    if (m_tisk && m_tisk->MaZuctovani())
        OnFilePrintPreview();
}

void CUiKZuctrokFrm::OnFilePrint()
{
    if (!m_tisk)
        return;
    // Only a missing settlement and a failed start bring a message; other outcomes end quietly.
    switch (m_tisk->Tisk(m_nRok, this)) {
    case IZuctRokTisk::Vysledek::BezZuctovani:
        ZpravaBezZuctovani();
        break;
    case IZuctRokTisk::Vysledek::Chyba:
        QMessageBox::warning(this, windowTitle(), platform::tr(kZuctrokTiskNezahajen));
        break;
    default:
        break;
    }
    // The form is reloaded after printing whatever the outcome was, even when a message was shown.
    LoadControls();
}

void CUiKZuctrokFrm::OnFilePrintPreview()
{
    if (!m_tisk)
        return;
    if (m_tisk->Nahled(m_nRok, this) == IZuctRokTisk::Vysledek::BezZuctovani)
        ZpravaBezZuctovani();
    LoadControls();
}

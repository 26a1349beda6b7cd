/*
 * Builds and drives one dialog for a relief subject, such as a child, a spouse or a school, in
 * four variants: declaration, single month, another payer's income and annual settlement. A
 * constructor picks the template id from the subject's kind and the variant, lets the controller
 * in m_mapa take the data, and then Vytvorit makes the controls from what the controller holds.
 * RegisterControls ties those controls to the controller's fields by id, and UpdateControls sets
 * locks, rule types and pictures from the same fields. These steps repeat the same tests of kind
 * and variant, so a control added in one has to be matched in the others.
 */
#include "forms/CUiKRodprisDlg.h"

#include "common/CAoRodinaS.h"
#include "forms/CUiCalendarList.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QVBoxLayout>
#include <utility>

namespace {

// True for the child kinds and the spouse kinds. The child kinds pass rodprisDite as well, so
// where the two are treated differently rodprisDite has to be asked first.
bool rodprisOsoba(quint8 druh)
{
    return druh == CAoRodinaS::kDite || druh == CAoRodinaS::kDiteZtpp ||
           druh == CAoRodinaS::kManzel || druh == CAoRodinaS::kManzelZtpp;
}

// A spouse is false here but true in rodprisOsoba; that is how the settlement offers a child the
// choice between the result and a correction, and a spouse none.
bool rodprisDite(quint8 druh)
{
    return druh == CAoRodinaS::kDite || druh == CAoRodinaS::kDiteZtpp;
}

} // namespace

// Works on its arguments alone, because it runs in the constructors' initialisers, before the
// controller has any data. A kind that is neither a person nor a school ends at kIddJiny in every
// variant, and with that id Vytvorit makes no month rows or calendar. For example kManzel gives
// kIddMesicOsoba for kMesic but kIddJinyPlatceManzel for kZuctovani.
int CUiKRodprisDlg::Sablona(quint8 druh, qint32 varianta)
{
    if (varianta == CBoKRodprisWiz::kMesic) {
        if (rodprisOsoba(druh))
            return kIddMesicOsoba;
        return druh == CAoRodinaS::kSkola ? kIddMesicSkola : kIddJiny;
    }
    if (varianta == CBoKRodprisWiz::kZuctovani) {
        if (rodprisDite(druh))
            return kIddZuctovaniDite;
        // Children have returned already, so this is the spouse, who shares the template of
        // another payer's income; the child and the school have settlement templates of their own.
        if (rodprisOsoba(druh))
            return kIddJinyPlatceManzel;
        return druh == CAoRodinaS::kSkola ? kIddZuctovaniSkola : kIddJiny;
    }
    if (varianta == CBoKRodprisWiz::kJinyPlatce) {
        if (rodprisDite(druh))
            return kIddJinyPlatceOsoba;
        if (rodprisOsoba(druh))
            return kIddJinyPlatceManzel;
        if (druh == CAoRodinaS::kSkola)
            return kIddJinyPlatceSkola;
        return kIddJiny;
    }
    // Reached by a variant not tested above. Here a child and a spouse share one template.
    if (rodprisOsoba(druh))
        return kIddOsoba;
    if (druh == CAoRodinaS::kSkola)
        return kIddSkola;
    return kIddJiny;
}

// The other constructors delegate here, which builds the base class and the map with its
// controller. Their bodies must then call the Init method before Vytvorit, because Vytvorit
// chooses the controls by the controller's m_nVarianta and m_nDruh.
CUiKRodprisDlg::CUiKRodprisDlg(int sablona, const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(sablona, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
}

// The kind of an existing subject decides the template; `druh` counts for it only when `rodina` is
// null.
CUiKRodprisDlg::CUiKRodprisDlg(const CAoProhlaseniPolozka* polozka, const CAoRodinaS* rodina,
                               quint8 druh, const CAoObdobi& obdobi, const CBoFormKontext& kontext,
                               QWidget* parent)
    : CUiKRodprisDlg(Sablona(rodina ? rodina->pomer : druh), kontext, parent)
{
    m_mapa.GetData().InitProhlaseni(polozka, rodina, druh, obdobi);
    Vytvorit();
}

// A single month needs an existing subject, hence the reference: the kind comes from it and there
// is no fallback.
CUiKRodprisDlg::CUiKRodprisDlg(const CAoProhlaseniPolozka* polozka, const CAoRodinaS& rodina,
                               const CAoObdobi& obdobi, const CBoFormKontext& kontext,
                               QWidget* parent)
    : CUiKRodprisDlg(Sablona(rodina.pomer, CBoKRodprisWiz::kMesic), kontext, parent)
{
    m_mapa.GetData().InitMesic(polozka, rodina, obdobi);
    Vytvorit();
}

CUiKRodprisDlg::CUiKRodprisDlg(const CAoProhlaseniPolozka* polozka, const CAoRodinaS* rodina,
                               quint8 druh, qint32 platnost, quint16 rok,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CUiKRodprisDlg(Sablona(rodina ? rodina->pomer : druh, CBoKRodprisWiz::kJinyPlatce), kontext,
                     parent)
{
    m_mapa.GetData().InitJinyPlatce(polozka, rodina, druh, platnost, rok);
    Vytvorit();
}

CUiKRodprisDlg::CUiKRodprisDlg(const CAoRodinaS* rodina, quint8 druh, qint32 vysledek, qint32 maska,
                               quint16 rok, bool oprava, const CBoFormKontext& kontext,
                               QWidget* parent)
    : CUiKRodprisDlg(Sablona(rodina ? rodina->pomer : druh, CBoKRodprisWiz::kZuctovani), kontext,
                     parent)
{
    m_mapa.GetData().InitZuctovani(rodina, druh, vysledek, maska, rok, oprava);
    Vytvorit();
}

// Turns a picture code of the controller into one character, used for the settlement's result
// labels and for the texts of the month boxes. A code without a case of its own shows as the dot,
// so a new picture has to be added here to be told apart.
QString CUiKRodprisDlg::TextObrazku(int obrazek)
{
    switch (obrazek) {
    case CBoKRodprisWiz::kBmpUplatneno:
        return QStringLiteral("✓");
    case CBoKRodprisWiz::kBmpZtpp:
        return QStringLiteral("Z");
    case CBoKRodprisWiz::kBmpBezZtpp:
        return QStringLiteral("z");
    case CBoKRodprisWiz::kBmpNeplatny:
        return QStringLiteral("×");
    default:
        return QStringLiteral("·");
    }
}

// Adds the month rows from row `r` on and leaves `r` at the next free row, since it refers to the
// caller's counter. With a choice to make, three rows come first: the result's radio button, its
// twelve pictures and the correction's radio button. Each set of boxes then takes two rows, a
// caption and the boxes, so a school in the settlement uses 3 + 2 = 5 rows.
void CUiKRodprisDlg::VytvoritMesice(QGridLayout* m, int& r)
{
    const CBoKRodprisWiz& w = m_mapa.GetData();
    const bool zuctovani = w.m_nVarianta == CBoKRodprisWiz::kZuctovani;
    // The settlement of a child or a school chooses between the months from the taxable
    // incomes and a correction of them.
    const bool volba = zuctovani && (rodprisDite(w.m_nDruh) || w.m_nDruh == CAoRodinaS::kSkola);
    if (volba) {
        auto* vysledek =
            new QRadioButton(QStringLiteral("Výsledek z údajů ve zdanitelných příjmech:"), this);
        SetDlgCtrlID(vysledek, kIdVysledek);
        m->addWidget(vysledek, r++, 0, 1, 3);
        auto* obrazky = new QHBoxLayout;
        // Month i has the id kIdPrvniVysledek + i, so January is offset 0 with the tooltip 1 and
        // December offset 11 with the tooltip 12. The labels are made empty; UpdatePoMesicich
        // finds them by these ids and writes the pictures.
        for (int i = 0; i < 12; ++i) {
            auto* obrazek = new QLabel(this);
            obrazek->setAlignment(Qt::AlignCenter);
            obrazek->setMinimumWidth(24);
            obrazek->setToolTip(QString::number(i + 1));
            SetDlgCtrlID(obrazek, kIdPrvniVysledek + i);
            obrazky->addWidget(obrazek);
        }
        obrazky->addStretch();
        m->addLayout(obrazky, r++, 0, 1, 3);
        auto* oprava = new QRadioButton(QStringLiteral("Oprava úlevy na dani:"), this);
        SetDlgCtrlID(oprava, kIdOprava);
        m->addWidget(oprava, r++, 0, 1, 3);
    }
    // Makes a caption and a row of twelve boxes between a set-all and a clear-all button. The
    // relief and ZTP/P rows differ only in the caption and ids passed in, and the first box's id
    // also tells NastavitRadek which row was meant.
    const auto radek = [&](const QString& popis, int prvniId, int vseId, int nicId) {
        m->addWidget(new QLabel(popis, this), r++, 0, 1, 3);
        auto* radek = new QHBoxLayout;
        auto* vse = new QPushButton(QStringLiteral(">>"), this);
        vse->setToolTip(QStringLiteral("Označit všechny měsíce"));
        // Push buttons in a QDialog are auto-default unless told otherwise, so without this Enter
        // could tick the whole row instead of confirming the dialog.
        vse->setAutoDefault(false);
        SetDlgCtrlID(vse, vseId);
        radek->addWidget(vse);
        for (int i = 0; i < 12; ++i) {
            auto* box = new QCheckBox(QString::number(i + 1), this);
            SetDlgCtrlID(box, prvniId + i);
            radek->addWidget(box);
        }
        auto* nic = new QPushButton(QStringLiteral("<<"), this);
        nic->setToolTip(QStringLiteral("Zrušit všechny měsíce"));
        nic->setAutoDefault(false);
        SetDlgCtrlID(nic, nicId);
        radek->addWidget(nic);
        m->addLayout(radek, r++, 0, 1, 3);
        // `prvniId` is captured by value because the click comes long after this lambda has
        // returned, when a reference to its parameter would be dangling.
        connect(vse, &QPushButton::clicked, this, [this, prvniId] { NastavitRadek(prvniId, 1); });
        connect(nic, &QPushButton::clicked, this, [this, prvniId] { NastavitRadek(prvniId, 0); });
    };
    radek(volba ? QStringLiteral("Oprava daňové úlevy v měsících:")
                : QStringLiteral("Uplatnit v měsících:"),
          kIdPrvniUplatnit, kIdUplatnitVse, kIdUplatnitNic);
    if (w.IsOsoba())
        radek(QStringLiteral("Držitel průkazu ZTP/P v měsících:"), kIdPrvniZtpp, kIdZtppVse,
              kIdZtppNic);
}

// Sets all the months of one row to `hodnota`, 1 from the >> button and 0 from <<. The buttons are
// connected straight to this method, so the read-only state has to be tested here before the data
// are touched.
void CUiKRodprisDlg::NastavitRadek(int prvniId, qint32 hodnota)
{
    CBoKRodprisWiz& w = m_mapa.GetData();
    if (w.IsReadOnly())
        return;
    // An id other than kIdPrvniZtpp means the relief row. Only the controller's array is changed,
    // not the boxes, so LoadControls has to follow to bring the new values to the screen.
    w.NastavMesice(prvniId == kIdPrvniZtpp ? w.m_anZtpp : w.m_anUplatnit, hodnota);
    w.MarkModified();
    LoadControls();
}

// Lays out the dialog by the controller's variant and kind and by the template id. `r` is the
// running grid row shared by all the parts, and `smazat` is both the remove button's caption and
// the sign that there is one: it stays empty for a single month and for another payer's income.
void CUiKRodprisDlg::Vytvorit()
{
    const CBoKRodprisWiz& w = m_mapa.GetData();
    const bool zuctovani = w.m_nVarianta == CBoKRodprisWiz::kZuctovani;
    // The annual settlement sets its months one by one as another payer's income does.
    const bool jinyPlatce = w.m_nVarianta == CBoKRodprisWiz::kJinyPlatce || zuctovani;
    const bool mesic = w.m_nVarianta == CBoKRodprisWiz::kMesic;
    const int sablona = GetTemplateId();
    // The settlement's school has its own title. Otherwise the variants set by months borrow the
    // declaration's titles by kind, so kIddMesicSkola shows the text of kIddSkola, while the
    // declaration looks up the title under its own template id.
    if (sablona == kIddZuctovaniSkola)
        setWindowTitle(QStringLiteral("Zadání školy kde byl poplatník žákem nebo studentem "));
    else
        setWindowTitle(platform::tr(
            jinyPlatce || mesic ? (rodprisOsoba(w.m_nDruh) ? kIddOsoba : kIddSkola) : sablona));
    // The settlement must be tested before `jinyPlatce`, which is true for it as well; in the
    // other order it would announce that the data go to another payer's income.
    const QString prevzeti =
        zuctovani ? QStringLiteral("\nPotvrzené údaje se převezmou do ročního zúčtování daně.")
        : jinyPlatce ? QStringLiteral("\nPotvrzené údaje se převezmou do příjmu od jiného plátce.")
        : mesic ? QStringLiteral("\nPotvrzené údaje se převezmou do výpočtu daně měsíce.")
                : QStringLiteral("\nPotvrzené údaje se převezmou do aktuálního stavu "
                                 "prohlášení.");

    auto* hlavni = new QVBoxLayout(this);
    auto* pokyn = new QLabel(this);
    pokyn->setWordWrap(true);
    SetDlgCtrlID(pokyn, 8020);
    hlavni->addWidget(pokyn);
    auto* m = new QGridLayout;
    hlavni->addLayout(m);
    int r = 0;
    QString smazat;
    // Tab order follows the order the controls are made in.
    if (rodprisOsoba(w.m_nDruh) && sablona != kIddJiny) {
        pokyn->setText(
            (jinyPlatce ? QStringLiteral("Je nutno zadat příjmení, rodné číslo a měsíce, ve "
                                         "kterých se daňová úleva na dítě uplatňuje.")
                        : QStringLiteral("Je nutno zadat příjmení, rodné číslo a měsíc a rok, do "
                                         "kdy se daňová úleva na dítě uplatňuje.")) +
            prevzeti);
        PridatEdit(this, m, r++, 0, QStringLiteral("Tituly před jménem:"), kIdTitulPred, 35);
        PridatEdit(this, m, r++, 0, QStringLiteral("Příjmení:"), kIdPrijmeni, 35);
        PridatEdit(this, m, r++, 0, QStringLiteral("Jméno:"), kIdJmeno, 24);
        PridatEdit(this, m, r++, 0, QStringLiteral("Tituly za jménem:"), kIdTitulZa, 10);
        PridatEdit(this, m, r++, 0, QStringLiteral("Rodné číslo:"), kIdRodCislo, 11);
        PridatPole(this, m, r++, 0, QString(), new QCheckBox(QStringLiteral("Nemá rodné číslo")),
                   kIdBezRodCisla);
        PridatEdit(this, m, r++, 0, QStringLiteral("Narozen(a):"), kIdNarozen, 10);
        auto* pohlavi = new QComboBox;
        // The controller's sex constants are stored as the items' data, so they do not depend on
        // the order of the items.
        pohlavi->addItem(QStringLiteral("Muž"), CBoKRodprisWiz::kPohlaviMuz);
        pohlavi->addItem(QStringLiteral("Žena"), CBoKRodprisWiz::kPohlaviZena);
        PridatPole(this, m, r++, 0, QStringLiteral("  Pohlaví:"), pohlavi, kIdPohlavi);
        // Only the single month and the declaration have one relief box and one ZTP/P box, each
        // with its own pair of ids. The remaining variants get a box for each month from
        // VytvoritMesice instead.
        if (mesic) {
            PridatPole(this, m, r++, 0, QString(),
                       new QCheckBox(QStringLiteral("Uplatnit úlevu na dani")), kIdUplatnitMesic);
            PridatPole(this, m, r++, 0, QString(),
                       new QCheckBox(QStringLiteral("Je držitelem průkazu ZTP/P")), kIdZtppMesic);
        } else if (!jinyPlatce) {
            PridatPole(this, m, r++, 0, QString(),
                       new QCheckBox(QStringLiteral("Uplatnit úlevu na dani")), kIdUplatnit);
            PridatPole(this, m, r++, 0, QString(),
                       new QCheckBox(QStringLiteral("Je držitelem průkazu ZTP/P")), kIdZtpp);
            smazat = QStringLiteral("&Smazat údaje dítěte");
        }
    } else if (w.m_nDruh == CAoRodinaS::kSkola) {
        pokyn->setText((jinyPlatce
                            ? QStringLiteral("Je nutno zadat název školy a měsíce, ve kterých se "
                                             "daňová úleva uplatňuje.")
                            : QStringLiteral("Je nutno zadat název školy a měsíc a rok, do kdy se "
                                             "daňová úleva uplatňuje.")) +
                       prevzeti);
        PridatEdit(this, m, r++, 0, QStringLiteral("Název školy:"), kIdSkola, 35);
        PridatEdit(this, m, r++, 0, QStringLiteral("Adresa:"), kIdAdresa, 35);
        PridatEdit(this, m, r++, 0, QStringLiteral("Město, P S Č:"), kIdMesto, 48);
        PridatEdit(this, m, r++, 1, QString(), kIdPsc, 10);
        PridatEdit(this, m, r++, 0, QStringLiteral(" I Č:"), kIdIco, 35);
        // A school has no ZTP/P box, only the relief itself.
        if (mesic) {
            PridatPole(this, m, r++, 0, QString(),
                       new QCheckBox(QStringLiteral("Uplatnit daňovou úlevu")), kIdUplatnitMesic);
        } else if (!jinyPlatce) {
            PridatPole(this, m, r++, 0, QString(),
                       new QCheckBox(QStringLiteral("Uplatnit úlevu na dani")), kIdUplatnit);
            smazat = QStringLiteral("&Smazat údaje školy");
        }
    }
    if (jinyPlatce && sablona != kIddJiny) {
        VytvoritMesice(m, r);
        // The settlement removes no subject here: its button stays hidden.
        if (zuctovani)
            smazat = w.m_nDruh == CAoRodinaS::kSkola ? QStringLiteral("&Smazat údaje školy")
                                                     : QStringLiteral("&Smazat z tohoto příjmu");
    } else if (sablona != kIddJiny) {
        // The end of the claim is asked in the declaration only, as a single month has no end to
        // set. Both calendar lists are made in this branch alone, which is why the other methods
        // test m_hlavicka and m_mesice for null before using them.
        if (!mesic)
            PridatEdit(this, m, r++, 0, QStringLiteral("Uplatňovat do [měsíc/rok]:"), kIdKonec, 7);
        m_hlavicka = new CUiCalendarList(0, 24, this);
        SetDlgCtrlID(m_hlavicka, kIdHlavicka);
        m->addWidget(m_hlavicka, r++, 1, 1, 2);
        m_mesice = new CUiCalendarList(CUiCalendarList::kObrazkyProhlaseni, 24, this);
        SetDlgCtrlID(m_mesice, kIdMesice);
        // The list only displays the months that FillMesice writes into it; the claim is changed
        // through the other controls.
        m_mesice->setEnabled(false);
        m->addWidget(m_mesice, r++, 1, 1, 2);
    }
    auto* dole = new QHBoxLayout;
    if (!smazat.isEmpty()) {
        auto* odstranit = new QPushButton(smazat, this);
        // Keeps Enter from pressing the button that ends the dialog with the removal result.
        odstranit->setAutoDefault(false);
        SetDlgCtrlID(odstranit, kIdOdstranit);
        // The opener deletes: the button ends the dialog without any check.
        connect(odstranit, &QPushButton::clicked, this, [this] { done(kVysledekOdstranit); });
        dole->addWidget(odstranit);
    }
    dole->addStretch();
    dole->addLayout(RadekOkStorno(this));
    hlavni->addLayout(dole);
}

// Ties the controls made by Vytvorit to the controller's fields. Each variant other than the
// declaration returns early, so an id such as kIdPrijmeni, used in several variants, gets the rule
// of one of them only.
void CUiKRodprisDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKRodprisWiz& w = m_mapa.GetData();
    const quint8 druh = w.m_nDruh;
    if (w.m_nVarianta == CBoKRodprisWiz::kJinyPlatce) {
        RegisterJinyPlatce();
        return;
    }
    if (w.m_nVarianta == CBoKRodprisWiz::kZuctovani) {
        // The same condition as `volba` in VytvoritMesice, since the radio buttons exist only
        // then. Both are bound to the one m_nVolba, and the rule of the second names the first.
        if (rodprisDite(druh) || druh == CAoRodinaS::kSkola) {
            m_mapa.AddRule(kIdVysledek, 81, &w.m_nVolba);
            m_mapa.AddRule(kIdOprava, 81, &w.m_nVolba, nullptr, false, 0, kIdVysledek);
        }
        // The subject's fields and the month boxes are bound just as for another payer's income;
        // the settlement adds only its choice and the buttons around it.
        RegisterJinyPlatce();
        // The set-all and clear-all buttons, locked with their rows.
        if (druh != CAoRodinaS::kVeritel) {
            m_mapa.AddRule(kIdUplatnitVse, 85, {});
            m_mapa.AddRule(kIdUplatnitNic, 85, {});
        }
        if (rodprisOsoba(druh)) {
            m_mapa.AddRule(kIdZtppVse, 85, {});
            m_mapa.AddRule(kIdZtppNic, 85, {});
        }
        m_mapa.AddRule(kIdOdstranit, 85, {});
        return;
    }
    if (w.m_nVarianta == CBoKRodprisWiz::kMesic) {
        RegisterMesic();
        return;
    }
    // What is left is the declaration. The relief box, the ZTP/P box and the end month report to
    // the controller through OnUplatnit and OnKonec, as the claim depends on them together.
    if (rodprisDite(druh)) {
        RegisterOsoba();
        m_mapa.AddRule(kIdZtpp, 80, &w.m_bZtpp, &CBoKRodprisWiz::OnUplatnit, false, kStavDisabled);
        m_mapa.AddRule(kIdUplatnit, 80, &w.m_bUplatnit, &CBoKRodprisWiz::OnUplatnit);
        m_mapa.AddRule(kIdKonec, 15, &w.m_konec, &CBoKRodprisWiz::OnKonec, true, 0, 0, 7);
    } else if (druh == CAoRodinaS::kSkola) {
        // A school is kept in the fields of a person: its name in m_strPrijmeni, the town in
        // m_strJmeno, the address in m_strTitulPred and the I Č in m_strRodCislo. Only the postal
        // code has a field of its own, so code that reads these fields has to look at the kind
        // first.
        m_mapa.AddRule(kIdSkola, 1, &w.m_strPrijmeni, nullptr, true, 0, 0, 35);
        m_mapa.AddRule(kIdMesto, 21, &w.m_strJmeno, nullptr, false, 0, 0, 48);
        m_mapa.AddRule(kIdAdresa, 21, &w.m_strTitulPred, nullptr, false, 0, 0, 35);
        m_mapa.AddRule(kIdIco, 1, &w.m_strRodCislo, nullptr, false, 0, 0, 35);
        m_mapa.AddRule(kIdPsc, 13, &w.m_strPsc, nullptr, false, 0, 0, 10);
        m_mapa.AddRule(kIdKonec, 15, &w.m_konec, &CBoKRodprisWiz::OnKonec, true, 0, 0, 7);
        m_mapa.AddRule(kIdUplatnit, 80, &w.m_bUplatnit, &CBoKRodprisWiz::OnUplatnit);
    }
    if (rodprisDite(druh) || druh == CAoRodinaS::kSkola)
        m_mapa.AddRule(kIdOdstranit, 85, {});
    if (m_mesice)
        m_mapa.AddRule(kIdMesice, 85, {}, nullptr, false, kStavDisabled);
}

void CUiKRodprisDlg::RegisterOsoba()
{
    // The birth number's checks return only its own codes, so that the clerk can go on to the
    // names before they are checked at the confirmation.
    CBoKRodprisWiz& w = m_mapa.GetData();
    // Type 22 with length 11 is the state for a subject who has a birth number; the update methods
    // switch both when the box below is ticked. The length must stay equal to the one passed
    // there.
    m_mapa.AddRule(kIdRodCislo, 22, &w.m_strRodCislo, &CBoKRodprisWiz::OnRodneCislo, true, 0, 0,
                   11);
    m_mapa.AddRule(kIdBezRodCisla, 80, &w.m_bBezRodCisla, &CBoKRodprisWiz::OnBezRodCisla);
    m_mapa.AddRule(kIdNarozen, 11, &w.m_datumNarozeni, &CBoKRodprisWiz::OnNarozeniPohlavi, true, 0,
                   0, 10);
    m_mapa.AddRule(kIdPohlavi, 55, &w.m_nPohlavi, &CBoKRodprisWiz::OnNarozeniPohlavi, true);
    m_mapa.AddRule(kIdPrijmeni, 21, &w.m_strPrijmeni, nullptr, true, 0, 0, 35);
    m_mapa.AddRule(kIdJmeno, 21, &w.m_strJmeno, nullptr, true, 0, 0, 24);
    m_mapa.AddRule(kIdTitulPred, 1, &w.m_strTitulPred, nullptr, false, 0, 0, 35);
    m_mapa.AddRule(kIdTitulZa, 1, &w.m_strTitulZa, nullptr, false, 0, 0, 10);
}

// Binds the fields and month boxes for another payer's income and for the settlement. Here a
// spouse's fields are bound like a child's, through RegisterOsoba.
void CUiKRodprisDlg::RegisterJinyPlatce()
{
    CBoKRodprisWiz& w = m_mapa.GetData();
    const quint8 druh = w.m_nDruh;
    if (rodprisOsoba(druh)) {
        RegisterOsoba();
        // Box i is bound to element i, counted from 0, so the box labelled 3 uses m_anZtpp[2].
        // Whether a month is open is decided once, at registration, by IsMesicPlatny.
        for (int i = 0; i < 12; ++i)
            m_mapa.AddRule(kIdPrvniZtpp + i, 80, &w.m_anZtpp[i], nullptr, false,
                           w.IsMesicPlatny(i) ? 0 : kStavDisabled);
    } else if (druh == CAoRodinaS::kSkola) {
        // The school again uses the person's fields, with the same lengths as in the declaration.
        m_mapa.AddRule(kIdSkola, 1, &w.m_strPrijmeni, nullptr, true, 0, 0, 35);
        m_mapa.AddRule(kIdMesto, 21, &w.m_strJmeno, nullptr, false, 0, 0, 48);
        m_mapa.AddRule(kIdAdresa, 21, &w.m_strTitulPred, nullptr, false, 0, 0, 35);
        m_mapa.AddRule(kIdIco, 1, &w.m_strRodCislo, nullptr, false, 0, 0, 35);
        m_mapa.AddRule(kIdPsc, 13, &w.m_strPsc, nullptr, false, 0, 0, 10);
    }
    // Persons and schools share these relief boxes, so they are bound after the branches. They use
    // the array that NastavitRadek fills for the relief row.
    if (druh != CAoRodinaS::kVeritel)
        for (int i = 0; i < 12; ++i)
            m_mapa.AddRule(kIdPrvniUplatnit + i, 80, &w.m_anUplatnit[i], nullptr, false,
                           w.IsMesicPlatny(i) ? 0 : kStavDisabled);
}

void CUiKRodprisDlg::RegisterMesic()
{
    // The subject's data are shown only: the month changes whether its relief applies.
    CBoKRodprisWiz& w = m_mapa.GetData();
    const quint8 druh = w.m_nDruh;
    if (rodprisOsoba(druh)) {
        // The braced list needs pairs of one type, here an id and a pointer to a text field. The
        // check box, the date and the sex are bound to other fields with other rule types and so
        // have calls of their own.
        for (const auto& [id, pole] :
             {std::pair{kIdRodCislo, &w.m_strRodCislo}, std::pair{kIdPrijmeni, &w.m_strPrijmeni},
              std::pair{kIdJmeno, &w.m_strJmeno}, std::pair{kIdTitulPred, &w.m_strTitulPred},
              std::pair{kIdTitulZa, &w.m_strTitulZa}})
            m_mapa.AddRule(id, 1, pole, nullptr, false, kStavDisabled);
        m_mapa.AddRule(kIdBezRodCisla, 80, &w.m_bBezRodCisla, nullptr, false, kStavDisabled);
        m_mapa.AddRule(kIdNarozen, 11, &w.m_datumNarozeni, nullptr, false, kStavDisabled, 0, 10);
        m_mapa.AddRule(kIdPohlavi, 55, &w.m_nPohlavi, nullptr, false, kStavDisabled);
        // These boxes carry no disabled state, unlike the subject's data above, and are what the
        // clerk can change for the month.
        m_mapa.AddRule(kIdUplatnitMesic, 80, &w.m_bUplatnit);
        m_mapa.AddRule(kIdZtppMesic, 80, &w.m_bZtpp);
    } else if (druh == CAoRodinaS::kSkola) {
        for (const auto& [id, pole] :
             {std::pair{kIdSkola, &w.m_strPrijmeni}, std::pair{kIdMesto, &w.m_strJmeno},
              std::pair{kIdAdresa, &w.m_strTitulPred}, std::pair{kIdIco, &w.m_strRodCislo},
              std::pair{kIdPsc, &w.m_strPsc}})
            m_mapa.AddRule(id, 1, pole, nullptr, false, kStavDisabled);
        m_mapa.AddRule(kIdUplatnitMesic, 80, &w.m_bUplatnit);
    }
    if (m_mesice)
        m_mapa.AddRule(kIdMesice, 85, {}, nullptr, false, kStavDisabled);
}

// Brings locks, rule types and pictures into line with the controller's present values. Each
// switch is set in both directions on every call, as in SetLocked with !uplatnit, so that
// unticking a box undoes what ticking it did. In the declaration the remove button opens only for
// a nonzero m_nCislo with m_nMaska 0: number 3 with mask 5 stays locked.
void CUiKRodprisDlg::UpdateControls()
{
    CBoKRodprisWiz& w = m_mapa.GetData();
    const quint8 druh = w.m_nDruh;
    const bool uplatnit = w.m_bUplatnit != 0;
    if (w.m_nVarianta == CBoKRodprisWiz::kMesic) {
        // The ZTP/P state matters only to a relief that is claimed, so its box is locked while the
        // relief is unticked. A school has no such box.
        if (rodprisOsoba(druh))
            m_mapa.SetLocked(kIdZtppMesic, !uplatnit);
        if (m_mesice)
            w.FillMesice(*m_mesice);
        if (m_hlavicka)
            m_hlavicka->Refresh();
        return;
    }
    if (w.m_nVarianta == CBoKRodprisWiz::kJinyPlatce ||
        w.m_nVarianta == CBoKRodprisWiz::kZuctovani) {
        UpdatePoMesicich();
        return;
    }
    if (rodprisDite(druh)) {
        // Without a birth number it is free text, and the date and sex are entered by hand.
        const bool bez = w.m_bBezRodCisla != 0;
        // With the box ticked the number becomes type 1 with at most 10 characters, and unticked
        // it returns to type 22 with 11, the values it was registered with. The date and sex are
        // opened and closed the opposite way.
        m_mapa.SetRuleType(kIdRodCislo, bez, 1, 22);
        m_mapa.SetMaxLength(kIdRodCislo, bez, 10, 11);
        m_mapa.SetDisabled(kIdNarozen, !bez);
        m_mapa.SetDisabled(kIdPohlavi, !bez);
        m_mapa.SetLocked(kIdZtpp, !uplatnit);
        m_mapa.SetLocked(kIdKonec, !uplatnit);
    } else if (druh == CAoRodinaS::kSkola) {
        m_mapa.SetLocked(kIdKonec, !uplatnit);
    }
    // A subject claimed in some month of the declaration cannot be removed here.
    if (rodprisDite(druh) || druh == CAoRodinaS::kSkola)
        m_mapa.SetLocked(kIdOdstranit, w.m_nCislo == 0 || w.m_nMaska != 0);
    if (m_mesice)
        w.FillMesice(*m_mesice);
    if (m_hlavicka)
        m_hlavicka->Refresh();
}

// Serves another payer's income and the settlement. The locks by choice and the result pictures
// belong to the settlement, while the pictures in the month boxes are written for both.
void CUiKRodprisDlg::UpdatePoMesicich()
{
    CBoKRodprisWiz& w = m_mapa.GetData();
    const quint8 druh = w.m_nDruh;
    // Unlike in the declaration's branch of UpdateControls, a spouse is included, because
    // RegisterJinyPlatce binds the fields of any person.
    if (rodprisOsoba(druh)) {
        const bool bez = w.m_bBezRodCisla != 0;
        m_mapa.SetRuleType(kIdRodCislo, bez, 1, 22);
        m_mapa.SetMaxLength(kIdRodCislo, bez, 10, 11);
        m_mapa.SetDisabled(kIdNarozen, !bez);
        m_mapa.SetDisabled(kIdPohlavi, !bez);
    }
    if (w.m_nVarianta == CBoKRodprisWiz::kZuctovani) {
        // The months from the taxable incomes leave nothing to tick; a correction opens the
        // rows with their buttons.
        const bool vysledek = w.m_nVolba == CBoKRodprisWiz::kVolbaVysledek;
        // One row is 12 boxes and 2 buttons, 14 controls, so a child with a relief and a ZTP/P row
        // locks 2 × 14 = 28 and a school 14. This relies on the ids of the rows running on without
        // gaps from kIdUplatnitVse. A spouse has no choice to make and so no range to lock.
        if (rodprisDite(druh))
            m_mapa.SetLockedRange(GetOkno(), kIdUplatnitVse, 28, vysledek);
        else if (druh == CAoRodinaS::kSkola)
            m_mapa.SetLockedRange(GetOkno(), kIdUplatnitVse, 14, vysledek);
        m_mapa.SetLocked(kIdOdstranit, true);
        // A spouse's settlement has no result labels, and the null test passes over them.
        for (int i = 0; i < 12; ++i)
            if (auto* obrazek = qobject_cast<QLabel*>(GetDlgItem(this, kIdPrvniVysledek + i)))
                obrazek->setText(TextObrazku(w.GetObrazekVysledku(i)));
    }
    // Each month box shows its picture beside its number.
    for (int i = 0; i < 12; ++i) {
        // The text is built anew from the month number each time, so repeated updates do not pile
        // up pictures. With the picture kBmpUplatneno the third box, i = 2, reads "3 ✓".
        if (auto* box = qobject_cast<QCheckBox*>(GetDlgItem(this, kIdPrvniUplatnit + i)))
            box->setText(
                QStringLiteral("%1 %2").arg(i + 1).arg(TextObrazku(w.GetObrazekMesice(i, false))));
        // A school has no ZTP/P boxes, so the lookup has to allow for none. The flag passed to
        // GetObrazekMesice asks for the ZTP/P picture instead of the relief's.
        if (auto* box = qobject_cast<QCheckBox*>(GetDlgItem(this, kIdPrvniZtpp + i)))
            box->setText(
                QStringLiteral("%1 %2").arg(i + 1).arg(TextObrazku(w.GetObrazekMesice(i, true))));
    }
}

// The columns are set up before the base class initialises the dialog, so that the lists are ready
// when their months are filled and refreshed. Both lists are missing in the variants set month by
// month.
bool CUiKRodprisDlg::OnInitDialog()
{
    if (m_hlavicka)
        m_hlavicka->SetupColumns();
    if (m_mesice)
        m_mesice->SetupColumns();
    return CUiXKontrolaDlg::OnInitDialog();
}

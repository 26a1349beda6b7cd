/*
 * Builds the dialog that edits one absence interval and binds its controls to the data. The
 * calculation method of the absence component selects a template number, and that number then
 * decides twice: which widgets are created, and which fields of the CBoKNeprWiz object held by
 * m_mapa they are bound to. An edit reaches a field first, and the handler registered with it then
 * passes the field's value to the matching Zmen method. UpdateControls derives locks, choice lists
 * and the apportionment list from the interval again. The widget tables and the bindings must
 * therefore be changed together.
 */
#include "forms/CUiKNeprDlg.h"

#include "common/CAoObdobi.h"
#include "forms/CUiHromadneDlgBar.h"
#include "forms/CUiNeprPrumetList.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/Nepr09Spolecne.h"
#include "forms/ParametryFirmy.h"
#include "forms/SlozkaHelpId.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/COleDateTimeInline.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Calculation methods of the absence components.
enum Metoda : quint8
{
    // The values are compared with what CBoSlozkyStav::GetVypocet returns, so they must match the
    // stored component data and cannot be renumbered freely.
    kDavMinz = 61,
    kDavMinne = 62,
    kRodpMinne = 63,
    kDovMinzkpul = 64,
    kSvMinzk = 65,
    kVojcvMinzk = 66,
    kZtr06Minz = 67,
    kVojMinne = 68,
    kVojprMinne = 69,
    kNahrMinzk = 73,
    kProcnahrMinzk = 74,
    kKcMinzk = 75,
    kNeplMinzk = 76,
    kProcnahrMinne = 77,
    kKcMinne = 78,
    kNeplMinne = 79,
    kKratdMinzkpul = 139,
    kNahrPlatMinzk = 163,
    kEviddMinzk = 198,
    kRodoMinne = 199,
};

// The components whose forms differ from the rest of their method.
constexpr quint16 kKodOsetrovani = 2402;
constexpr quint16 kKodOsetrovani2 = 2404;
// Unlike the two codes above it stays on template 14053, where it alone opens the single-carer
// box.
constexpr quint16 kKodOsamely = 2406;
constexpr quint16 kKodMateřska = 2450;
constexpr quint16 kKodDoplatekZp = 2007;

constexpr int kStavE = 2; // the value -1 is an empty control and back

// Selects the widget class in VytvorPrvky, so the kind given to an id has to suit the way
// RegisterControls binds that id.
enum class NeprDlgDruh
{
    Edit,
    Combo,
    Check,
    Radio,
    Text,
};

// The caption points to a string literal, so copies of the structure stay valid. Check boxes show
// it themselves, while edits and combos get it as a label in front of them.
struct NeprDlgPrvek
{
    int id;
    NeprDlgDruh druh;
    const char16_t* popis;
};

// GetSlozkyStav returns something whose address is taken and so cannot signal absence. The time
// state is therefore tested first, and null is returned without it.
const CBoSlozkyStav* neprDlgSlozky(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? &kontext.GetSlozkyStav() : nullptr;
}

// Without a payroll state the method is 0, which matches no case in GetDialogId and so leads to
// the fallback template 14051.
quint8 metodaKodu(const CBoFormKontext& kontext, quint16 kod)
{
    const CBoSlozkyStav* s = neprDlgSlozky(kontext);
    return s ? s->GetVypocet(kod) : 0;
}

// The controls of a template above the cost objects, in window order.
std::vector<int> prvkySablony(int sablona)
{
    // The order is the layout. Controls drawn beside another one (the end date, 4079, 4063 and the
    // radio buttons) join the row created just before them, so each must directly follow its
    // partner, as 4047 follows 4048 and 4089 follows 4082.
    switch (sablona) {
    case 14053:
        return {4048, 4047, 4067, 4057, 4056, 4055, 4054, 4091, 4084, 4088, 4049,
                4059, 4073, 4078, 4079, 4082, 4089, 4081, 4090, 4085, 4053};
    case 14067:
        return {4048, 4047, 4067, 4057, 4055, 4054, 4091, 4084, 4088, 4049, 4059,
                4075, 4078, 4079, 4082, 4089, 4081, 4090, 4060, 4063, 4085, 4053};
    case 14057:
        return {4048, 4047, 4083, 4067, 4057, 4055, 4054, 4091, 4084, 4088,
                4049, 4059, 4073, 4078, 4079, 4082, 4089, 4081, 4090, 4053};
    case 14052:
        return {4048, 4047, 4057, 4059};
    case 14063:
        return {4048, 4047, 4058, 4057};
    case 14054:
        return {4048, 4047, 4067, 4052, 4058, 4044, 4057, 4050, 4078, 4079, 4092, 4053};
    case 14064:
        return {4070, 4058, 4067, 4052, 4059, 4078, 4079, 4053};
    case 14066:
        return {4048, 4047, 4067, 4052, 4076, 4058, 4057, 4078, 4079, 4053};
    case 14065:
        return {4048, 4047, 4058, 4057, 4074, 4046, 4078, 4079, 4053};
    case 14058:
        return {4048, 4047, 4067, 4052, 4058, 4057, 4078, 4079, 4053};
    case 14062:
        return {4048, 4047, 4067, 4052, 4058, 4057, 4059, 4078, 4079, 4255, 4053};
    case 14056:
        return {4048, 4047, 4067, 4052, 4058, 4057, 4228, 4053};
    case 14060:
        return {4048, 4047, 4067, 4052, 4058, 4057, 4080, 4053};
    case 14061:
        return {4048, 4047, 4058, 4057, 4059, 4078, 4079, 4053};
    case 14055:
        return {4048, 4047, 4058, 4057, 4228, 4053};
    case 14059:
        return {4048, 4047, 4058, 4057, 4080, 4053};
    // Template 14051 ends here: 4001 becomes an empty label and 4065 a check box, and VytvorPrvky
    // still appends the cost objects below them.
    default:
        return {4001, 4065};
    }
}

// In these templates control 4059 is a combo bound to m_sazba; elsewhere it is an edit bound to
// m_sazbaProcenta. The answer must agree with the use of sazbaSeznam and sazbaProcenta in
// RegisterControls.
bool maSazbuSeznam(int sablona)
{
    return sablona == 14053 || sablona == 14057 || sablona == 14067;
}

// One id can need a different widget or caption in another template, so both the template and the
// id are looked up. An id without a case becomes an empty text label.
NeprDlgPrvek popisPrvku(int sablona, int id)
{
    const bool odpracovano = maSazbuSeznam(sablona);
    switch (id) {
    case 4048:
        return {id, NeprDlgDruh::Edit, u"Datum Od/Do:"};
    case 4047:
        return {id, NeprDlgDruh::Edit, u""};
    case 4057:
        return {id, NeprDlgDruh::Edit, u"Počet dnů:"};
    case 4058:
        return {id, NeprDlgDruh::Edit, u"Pracovních:"};
    case 4067:
        // Template 14054 offers only a full or half day, so both day controls are combos there,
        // and RegisterControls binds them through buffer members instead of as edits.
        if (sablona == 14054)
            return {id, NeprDlgDruh::Combo, u"Čerpáno první den:"};
        return {id, NeprDlgDruh::Edit,
                odpracovano ? u"Odprac. první den:" : u"Neodprac. první den:"};
    case 4052:
        return {id, sablona == 14054 ? NeprDlgDruh::Combo : NeprDlgDruh::Edit, u"posl. den:"};
    case 4083:
        return {id, NeprDlgDruh::Combo, u"Týdnů:"};
    case 4049:
        return {id, NeprDlgDruh::Edit, u"Doklad:"};
    case 4076:
        return {id, NeprDlgDruh::Edit, u"Vyživované osoby:"};
    case 4054:
        return {id, NeprDlgDruh::Check, u"Navazuje na předcházející nepřítomnost"};
    case 4084:
        return {id, NeprDlgDruh::Check,
                u"Dávky navazující na dávku z roku 2003 - (vyplácené podle znění zákona před "
                u"rokem 2004)"};
    case 4088:
        return {id, NeprDlgDruh::Check,
                u"Dávky navazující na dávku z roku 2007 - (vyplácené podle znění zákona před "
                u"rokem 2008)"};
    case 4085:
        return {id, NeprDlgDruh::Check, u"Nově hlášený případ pracovní neschopnosti"};
    case 4056:
        return {id, NeprDlgDruh::Check,
                u"(OČR) - Osamělý pracovník, pečující trvale o nezletilé dítě (platí se 16 dní)"};
    case 4055:
        return {id, NeprDlgDruh::Check, u"Nemocenské dávky platí organizace"};
    case 4091:
        return {id, NeprDlgDruh::Check, u"Generuj hlášení (K)"};
    case 4092:
        return {id, NeprDlgDruh::Check, u"Vyčerpané dny nelze krátit"};
    case 4044:
        return {id, NeprDlgDruh::Check, u"Čerpat dovolenou ve svátek"};
    case 4046:
        return {id, NeprDlgDruh::Check, u"Civilní služba"};
    case 4065:
        return {id, NeprDlgDruh::Check, u"Trvale"};
    case 4059:
        if (maSazbuSeznam(sablona))
            return {id, NeprDlgDruh::Combo, u"Sazba [%]:"};
        return {id, NeprDlgDruh::Edit,
                sablona == 14061 || sablona == 14062 ? u"Proc. náhrady [%]:" : u"Sazba [%]:"};
    case 4073:
    case 4075:
    case 4074:
        return {id, NeprDlgDruh::Combo, u"Splatnost:"};
    case 4080:
        return {id, NeprDlgDruh::Combo, u"Zdravotní pojištění:"};
    case 4255:
        return {id, NeprDlgDruh::Combo, u"Doplatek do minimálního zdravotního pojištění:"};
    case 4070:
        return {id, NeprDlgDruh::Combo, u"Svátek:"};
    case 4228:
        return {id, NeprDlgDruh::Edit, u"Částka [Kč]:"};
    case 4078:
        return {id, NeprDlgDruh::Edit, u"Výdělek:"};
    case 4060:
        return {id, NeprDlgDruh::Edit, u"Prům.výď:"};
    case 4079:
    case 4063:
        return {id, NeprDlgDruh::Edit, u""};
    case 4082:
        return {id, NeprDlgDruh::Edit,
                sablona == 14053 ? u"Denní VZ (90%):" : u"Denní VZ (r.90%):"};
    case 4081:
        return {id, NeprDlgDruh::Edit, u"Denní VZ:"};
    case 4089:
    case 4090:
        return {id, NeprDlgDruh::Radio, u""};
    case 4050:
        return {id, NeprDlgDruh::Edit, u"Vyčerpat zbývá:"};
    default:
        return {id, NeprDlgDruh::Text, u""};
    }
}

// The box beside an amount that says where the amount comes from ("Platný pro toto
// čtvrtletí (1 234,56)", "Z měsíce Prosinec (...)") is wide enough for the longest of its
// texts, so that none of them is cut.
void neprDlgSirkaPuvodu(QLineEdit& pole)
{
    // Matches printf-style placeholders such as %.2f or %s. Each is replaced by a long sample
    // amount before measuring, because the raw placeholder would be narrower than the value that
    // later takes its place.
    static const QRegularExpression kHodnota(QStringLiteral("%[0-9.]*[fs]"));
    int nejsirsi = 0;
    for (const int id : {5550, 5551, 5552, 5553, 5554, 5555, 5556, 5901, 5902}) {
        QString text = platform::tr(id);
        text.replace(kHodnota, QStringLiteral("99 999,9999"));
        nejsirsi = std::max(nejsirsi, pole.fontMetrics().horizontalAdvance(text));
    }
    // The frame and the text margins of the box come on top of its text.
    constexpr int kOkraje = 16;
    // The minimum is set on the box that was measured, using its own font: a longest text of 300
    // pixels gives a box of at least 316.
    pole.setMinimumWidth(nejsirsi + kOkraje);
}

// The fixed choices of the combo boxes: (text, item data).
QList<std::pair<QString, qint32>> volbySeznamu(int id)
{
    // The number beside each text is what reaches the bound field, so the texts may be reworded
    // but the numbers are data.
    switch (id) {
    case 4067:
    case 4052:
        // The data counts half days: 2 for a full day, 1 for half of one.
        return {{QStringLiteral("Celý den"), 2}, {QStringLiteral("1/2 dne"), 1}};
    case 4073:
        return {{QStringLiteral("Nevyplatit nemocenské dávky"), 0},
                {QStringLiteral("Vyplatit nemocenské dávky"), 1}};
    case 4075:
        // Two yes/no answers share one number: the low byte is the sickness benefit and the high
        // byte the loss of earnings. Paying both is 1 + 256 = 257, the benefit alone is 1 and the
        // loss alone is 256.
        return {{QStringLiteral("Platit nemoc. dávky, platit ztrátu na výdělku"), 257},
                {QStringLiteral("Neplatit nemoc. dávky, neplatit ztrátu na výdělku"), 0},
                {QStringLiteral("Platit nemoc. dávky, neplatit ztrátu na výdělku"), 1},
                {QStringLiteral("Neplatit nemoc. dávky, platit ztrátu na výdělku"), 256}};
    case 4074:
        return {{QStringLiteral("Proplatit měsíc před nástupem"), 1},
                {QStringLiteral("Proplatit v měsíci nástupu"), 0},
                {QStringLiteral("Bylo již proplaceno"), 256}};
    // Who pays the health insurance of the unpaid time: 3 nobody, 0 a third the employee and
    // two thirds the employer, 2 all the employee, 1 all the employer.
    case 4080:
        return {{QStringLiteral("Neplatit"), 3},
                {QStringLiteral("Platit 1/3 pracovník, 2/3 organizace"), 0},
                {QStringLiteral("Platit vše pracovník (13,5%)"), 2},
                {QStringLiteral("Platit vše organizace (13,5%)"), 1}};
    case 4255:
        // The codes 1 and 2 mean the same as in 4080 and both lists feed m_volba, but 0 here means
        // not entered, not the split into thirds.
        return {{QStringLiteral("<nezadáno>"), 0},
                {QStringLiteral("Platit vše pracovník (13,5%)"), 2},
                {QStringLiteral("Platit vše organizace (13,5%)"), 1}};
    case 4083: {
        // The data is the number of weeks itself, and 0 stands for a length given in days, so the
        // choice can go to ZmenTydny without a lookup table.
        QList<std::pair<QString, qint32>> tydny{{QStringLiteral("Počet dnů"), 0}};
        for (const qint32 pocet : {14, 22, 28, 31, 37})
            tydny.append({QStringLiteral("%1 týdnů").arg(pocet), pocet});
        return tydny;
    }
    // Combos whose choices depend on the data, such as the cost objects, get nothing here and are
    // supplied from UpdateControls.
    default:
        return {};
    }
}

// Both a null and an invalid date fail this test, so a year is read only from a real date.
bool neprDlgPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

} // namespace

// The base class needs the template number before any member exists, so it is computed from
// interval.m_kod and not from m_kod.
CUiKNeprDlg::CUiKNeprDlg(CBoInterval& interval, const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(GetDialogId(interval.m_kod, kontext), parent, kontext), m_kod(interval.m_kod),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    // The interval has to be set before the controls are registered, because RegisterControls
    // reads it to decide the state of some of them.
    m_mapa.GetData().SetInterval(&interval);
    // Icons of resources 380, 381 and 379, in that order.
    QStyle* s = QApplication::style();
    // OnInitDialog refers to these icons by position: SetIcons(1, 0, 2) takes the open folder for
    // the first row, the file for the parts and the arrow for continued rows. Reordering the list
    // changes what the rows show.
    m_ikony = {s->standardIcon(QStyle::SP_FileIcon), s->standardIcon(QStyle::SP_DirOpenIcon),
               s->standardIcon(QStyle::SP_ArrowRight)};
    VytvorPrvky();
    SetNavigace(interval.m_neprit != nullptr);
    PripojitNapovedu(this, [this] { return GetSlozkaHelpId(m_kod, Kontext()); });
}

CUiKNeprDlg::~CUiKNeprDlg() = default;

// Maps the calculation method to a template. Several methods share a template, and
// RegisterControls then looks at the method or the component code again to tell them apart. A new
// template number needs entries in prvkySablony and RegisterControls as well.
int CUiKNeprDlg::GetDialogId(quint16 kod, const CBoFormKontext& kontext)
{
    switch (metodaKodu(kontext, kod)) {
    case kDavMinz:
        // With method 61, code 2402 gives 14067 with the loss-of-earnings choices, while 2406
        // gives 14053.
        return kod == kKodOsetrovani || kod == kKodOsetrovani2 ? 14067 : 14053;
    case kDavMinne:
        return kod == kKodMateřska ? 14057 : 14052;
    case kRodpMinne:
    case kRodoMinne:
        return 14063;
    case kDovMinzkpul:
    case kKratdMinzkpul:
        return 14054;
    case kSvMinzk:
        return 14064;
    case kVojcvMinzk:
        return 14066;
    // Shares the template of the two care components; RegisterControls recognises this method and
    // leaves the benefit check boxes unbound for it.
    case kZtr06Minz:
        return 14067;
    case kVojMinne:
    case kVojprMinne:
        return 14065;
    case kNahrMinzk:
        return 14058;
    case kProcnahrMinzk:
        return 14062;
    case kKcMinzk:
    case kNahrPlatMinzk:
        return 14056;
    case kNeplMinzk:
    case kEviddMinzk:
        return 14060;
    case kProcnahrMinne:
        return 14061;
    case kKcMinne:
        return 14055;
    case kNeplMinne:
        return 14059;
    default:
        return 14051;
    }
}

// Creates the widgets row by row from the template's id list. Each one carries its id, by which it
// is found later, so this has to run before controls are registered or looked up. The variable
// radek is the next free grid row.
void CUiKNeprDlg::VytvorPrvky()
{
    const int sablona = GetTemplateId();
    auto* hlavni = new QVBoxLayout(this);
    auto* mrizka = new QGridLayout;
    hlavni->addLayout(mrizka);
    int radek = 0;
    for (const int id : prvkySablony(sablona)) {
        // Only templates that list this id get the apportionment list, which is why the other
        // methods test m_pPrumet before using it.
        if (id == kIdPrumet) {
            m_pPrumet = new CUiNeprPrumetList(m_kod, Kontext(), this);
            SetDlgCtrlID(m_pPrumet, kIdPrumet);
            m_pPrumet->setMinimumHeight(110);
            mrizka->addWidget(m_pPrumet, radek++, 0, 1, 4);
            continue;
        }
        const NeprDlgPrvek p = popisPrvku(sablona, id);
        const QString popis = QString::fromUtf16(p.popis);
        QWidget* prvek = nullptr;
        switch (p.druh) {
        case NeprDlgDruh::Edit:
            prvek = new QLineEdit;
            break;
        case NeprDlgDruh::Combo: {
            auto* combo = new QComboBox;
            for (const auto& [text, data] : volbySeznamu(id))
                combo->addItem(text, data);
            prvek = combo;
            break;
        }
        case NeprDlgDruh::Check:
            prvek = new QCheckBox(popis);
            break;
        case NeprDlgDruh::Radio:
            prvek = new QRadioButton;
            break;
        case NeprDlgDruh::Text:
            prvek = new QLabel;
            break;
        }
        // The end date, the text beside an amount and the base choices share the row before.
        const bool vedle = id == kIdDo || id == 4079 || id == 4063 || p.druh == NeprDlgDruh::Radio;
        // The cast relies on popisPrvku describing both ids as edits in every template; changing
        // their kind there would make it invalid.
        if (id == 4079 || id == 4063)
            neprDlgSirkaPuvodu(*static_cast<QLineEdit*>(prvek));
        // The previous row is reused and radek stays as it is. For example, 4048 takes row 0 and
        // moves radek to 1, then 4047 goes to row 0, column 2. Such a control can never be the
        // first of a template.
        if (vedle) {
            PridatPole(this, mrizka, radek - 1, 2, QString(), prvek, id);
        } else if (p.druh == NeprDlgDruh::Check || p.druh == NeprDlgDruh::Text) {
            // These widgets have no separate label, so they take their id and parent here and span
            // all four columns.
            SetDlgCtrlID(prvek, id);
            prvek->setParent(this);
            mrizka->addWidget(prvek, radek++, 0, 1, 4);
        } else {
            PridatPole(this, mrizka, radek++, 0, popis, prvek, id);
        }
    }
    // The cost objects close every template, including the fallback one, and so are not part of
    // the id lists.
    const std::pair<int, const char16_t*> naklady[] = {{kIdZdroj, u"Zdroj:"},
                                                       {kIdStredisko, u"Středisko:"},
                                                       {kIdCinnost, u"Činnost:"},
                                                       {kIdZakazka, u"Zakázka:"}};
    for (const auto& [id, popis] : naklady) {
        auto* combo = new QComboBox;
        for (const auto& [text, data] : volbySeznamu(id))
            combo->addItem(text, data);
        PridatPole(this, mrizka, radek++, 0, QString::fromUtf16(popis), combo, id);
    }
    hlavni->addLayout(RadekOkStorno(this));
}

// An id of 0 means the dialog has no such control and skips its binding. Each handler reads the
// field that the control is bound to and passes it to the Zmen method, so dependent data is
// changed there and not in the dialog.
void CUiKNeprDlg::RegisterStredCinnZak(int zdroj, int stredisko, int cinnost, int zakazka)
{
    CBoKNeprWiz& d = m_mapa.GetData();
    if (zdroj != 0)
        m_mapa.AddZmena(zdroj, 53, &d.m_zdroj,
                        [](CBoKNeprWiz& k) { return k.ZmenZdroj(k.m_zdroj); });
    if (stredisko != 0)
        m_mapa.AddZmena(stredisko, 53, &d.m_stredisko,
                        [](CBoKNeprWiz& k) { return k.ZmenStredisko(k.m_stredisko); });
    if (cinnost != 0)
        m_mapa.AddZmena(cinnost, 53, &d.m_cinnost,
                        [](CBoKNeprWiz& k) { return k.ZmenCinnost(k.m_cinnost); });
    if (zakazka != 0)
        m_mapa.AddZmena(zakazka, 53, &d.m_zakazka,
                        [](CBoKNeprWiz& k) { return k.ZmenZakazka(k.m_zakazka); });
}

// The local lambdas each bind one group of controls, and the switch combines them per template.
// AddZmena is used for controls the user can change, AddRule without a handler for values that are
// only shown, and AddPrevod where a value passes through a buffer. The ids bound in a case should
// be among those that prvkySablony lists for that template.
void CUiKNeprDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    const int sablona = GetTemplateId();
    const quint8 metoda = metodaKodu(Kontext(), m_kod);
    CBoKNeprWiz& d = m_mapa.GetData();
    using K = CBoKNeprWiz;
    auto& m = m_mapa;
    const auto datumy = [&] {
        m.AddZmena(kIdOd, 11, &d.m_datumOd, [](K& k) { return k.ZmenDatumOd(k.m_datumOd); });
        m.AddZmena(kIdDo, 11, &d.m_datumDo, [](K& k) { return k.ZmenDatumDo(k.m_datumDo); });
    };
    const auto dny = [&] {
        m.AddZmena(kIdDny, 7, &d.m_kalendarniDny,
                   [](K& k) { return k.ZmenKalendarniDny(k.m_kalendarniDny); });
    };
    // The working days are display only: there is no handler and the control is disabled.
    const auto pracovni = [&] {
        m.AddRule(kIdPracovni, 7, &d.m_pracovniDny, nullptr, false, kStavDisabled);
    };
    // The state given here is only the starting one; UpdateControls sets the lock of this control
    // again from the interval.
    const auto prvniDen = [&](quint32 stav = 0) {
        m.AddZmena(
            kIdPrvniDen, 18, &d.m_prvniDen, [](K& k) { return k.ZmenPrvniDen(k.m_prvniDen); }, stav,
            kStavE);
    };
    const auto posledniDen = [&] {
        m.AddZmena(
            kIdPosledniDen, 18, &d.m_posledniDen,
            [](K& k) { return k.ZmenPosledniDen(k.m_posledniDen); }, 0, kStavE);
    };
    // The handler runs long after this function has returned, so it captures the field pointer and
    // the member pointer by value; a reference capture would dangle. Any non-zero field value is
    // passed on as true.
    const auto priznak = [&](int id, qint32* pole, int (K::*zmena)(bool), quint32 stav = 0) {
        m.AddZmena(
            id, 80, pole,
            [pole, zmena](K& k) {
                const qint32 hodnota = *pole;
                return (k.*zmena)(hodnota != 0);
            },
            stav);
    };
    const auto doklad = [&] {
        m.AddZmena(
            kIdDoklad, 5, &d.m_doklad, [](K& k) { return k.ZmenDoklad(k.m_doklad); }, 0, kStavE);
    };
    const auto sazbaSeznam = [&] {
        m.AddZmena(4059, 53, &d.m_sazba, [](K& k) { return k.ZmenSazba(k.m_sazba); });
    };
    const auto sazbaProcenta = [&] {
        m.AddZmena(
            4059, 10, &d.m_sazbaProcenta,
            [](K& k) { return k.ZmenSazbaProcenta(k.m_sazbaProcenta); }, 0, kStavE);
    };
    // In the benefit templates 4078 is the editable daily base. vydelekPrumer binds the same
    // control to the average as a read-only value, so a template may call only one of the two.
    const auto vydelekDavky = [&] {
        m.AddZmena(
            4078, 10, &d.m_denniZaklad, [](K& k) { return k.ZmenDenniZaklad(k.m_denniZaklad); }, 0,
            kStavE);
        m.AddRule(4079, 1, &d.m_denniZakladText, nullptr, false, kStavDisabled);
    };
    // The average is shown only; the text beside it is the benefit's or the average's.
    const auto vydelekPrumer = [&](bool textPrumeru) {
        m.AddRule(4078, 10, &d.m_prumer, nullptr, false, kStavDisabled, kStavE);
        m.AddRule(4079, 1, textPrumeru ? &d.m_prumerText : &d.m_denniZakladText, nullptr, false,
                  kStavDisabled);
    };
    // Both radio buttons work on m_volbaZakladu. The second names the first in its last argument,
    // which ties the two into one choice, while the bases beside them are only shown.
    const auto zaklady = [&] {
        m.AddRule(kIdSnizenyZaklad, 5, &d.m_redukovanyZaklad90, nullptr, false, kStavDisabled);
        m.AddRule(4081, 5, &d.m_redukovanyZaklad, nullptr, false, kStavDisabled);
        m.AddZmena(kIdVolbaSnizeny, 81, &d.m_volbaZakladu,
                   [](K& k) { return k.ZmenVolbaZakladu(k.m_volbaZakladu); });
        m.AddZmena(
            kIdVolbaPlny, 81, &d.m_volbaZakladu,
            [](K& k) { return k.ZmenVolbaZakladu(k.m_volbaZakladu); }, 0, kIdVolbaSnizeny);
    };
    // The list is bound to no field; its rows come from the Fill calls in UpdateControls and
    // OnInitDialog.
    const auto prumet = [&] { m.AddRule(kIdPrumet, 85); };
    const auto zpravaDokladu = [&] { m.SetMessageControl(kZpravaDoklad, kIdDoklad); };
    const auto platbaDavek = [&] {
        m.AddZmena(4073, 55, &d.m_volbaDavek,
                   [](K& k) { return k.ZmenVolbaDavek(k.m_volbaDavek); });
    };
    const auto platbaPar = [&] {
        m.AddZmena(4075, 54, &d.m_platbaPar, [](K& k) { return k.ZmenPlatbaPar(k.m_platbaPar); });
    };
    // Template 14067 already uses 4078 for the daily base, so the average needed for the loss of
    // earnings has its own pair of controls.
    const auto prumerZtraty = [&] {
        m.AddRule(4060, 10, &d.m_prumer, nullptr, false, kStavDisabled, kStavE);
        m.AddRule(4063, 1, &d.m_prumerText, nullptr, false, kStavDisabled);
    };
    // Controls 4080 and 4255 both write m_volba, so no template may contain both.
    const auto volba = [&](int id, quint32 stav) {
        m.AddZmena(
            id, 55, &d.m_volba, [](K& k) { return k.ZmenVolba(k.m_volba); }, stav);
    };
    // When no change is allowed the amount is bound without a handler, so that the control cannot
    // reach ZmenCastka.
    const auto castka = [&](bool zmena, quint32 stav) {
        if (zmena)
            m.AddZmena(
                4228, 5, &d.m_castka, [](K& k) { return k.ZmenCastka(k.m_castka); }, stav);
        else
            m.AddRule(4228, 5, &d.m_castka, nullptr, false, stav);
    };
    // The health-insurance choice of an unpaid absence is fixed once a past month's item is
    // open.
    const auto stavPojisteni = [&]() -> quint32 {
        const CBoInterval* i = d.GetInterval();
        const CBoCasovyStav* stav = Kontext().GetCasovyStav();
        // Turns a year and month into a running number, so that periods compare correctly over the
        // turn of a year: 12/2007 gives 24096 and 1/2008 gives 24097.
        const auto poradi = [](const CAoObdobi& o) { return int(o.rok) * 12 + int(o.mesic); };
        const bool minule = stav && poradi(stav->GetObdobiVUziti()) < poradi(stav->GetAktualni());
        // All the conditions must hold for the choice to be disabled; without a time state, an
        // interval or its m_neprit it stays editable.
        return minule && i && i->m_neprit ? kStavDisabled : 0;
    };

    switch (sablona) {
    case 14053:
    case 14067:
    case 14057: {
        // Separates the loss-of-earnings method from the care components that use the same
        // template. For it the benefit flags and the newly-reported box are not bound.
        const bool ztrata = sablona == 14067 && metoda == kZtr06Minz;
        datumy();
        prvniDen(sablona == 14053 && m_kod != kKodOsamely ? kStavLocked : 0);
        if (sablona == 14057) {
            // The combo works on m_tydnyVolba: the first handler loads it from m_tydny and the
            // second returns it through ZmenTydny. The buffer is a dialog member because the
            // handlers outlive this function.
            m.AddPrevod(
                4083, 54, &m_tydnyVolba, [this](K& k) { m_tydnyVolba = quint16(k.m_tydny); },
                [this](K& k) { return k.ZmenTydny(qint16(m_tydnyVolba)); });
        }
        dny();
        // Only the care of a child by a single worker offers the single-carer box.
        if (sablona == 14053)
            priznak(kIdOsamely, &d.m_osamely, &K::ZmenOsamely,
                    m_kod == kKodOsamely ? 0 : kStavLocked);
        if (!ztrata) {
            priznak(4055, &d.m_platiOrganizace, &K::ZmenPlatiOrganizace);
            priznak(4054, &d.m_navazuje, &K::ZmenNavazuje);
            priznak(4091, &d.m_hlaseni, &K::ZmenHlaseni);
            priznak(kIdNavazuje2003, &d.m_navazuje2003, &K::ZmenNavazuje2003);
            priznak(kIdNavazuje2007, &d.m_navazuje2007, &K::ZmenNavazuje2007);
        }
        doklad();
        sazbaSeznam();
        if (sablona == 14067)
            platbaPar();
        else
            platbaDavek();
        vydelekDavky();
        zaklady();
        if (sablona == 14067)
            prumerZtraty();
        prumet();
        zpravaDokladu();
        if (sablona != 14057 && !ztrata)
            priznak(kIdNoveHlaseny, &d.m_noveHlaseny, &K::ZmenNoveHlaseny);
        break;
    }
    case 14052:
        datumy();
        dny();
        sazbaProcenta();
        break;
    case 14063:
        datumy();
        pracovni();
        dny();
        break;
    case 14054:
        datumy();
        // Here the day is a combo, so the half-day count passes through a buffer member. The cast
        // to qint16 on the way back turns 65535 into -1, the empty value.
        m.AddPrevod(
            kIdPrvniDen, 53, &m_prvniDenVolba, [this](K& k) { m_prvniDenVolba = k.m_prvniDen; },
            [this](K& k) { return k.ZmenPrvniDen(qint16(m_prvniDenVolba)); }, 0, kStavE);
        m.AddPrevod(
            kIdPosledniDen, 53, &m_posledniDenVolba,
            [this](K& k) { m_posledniDenVolba = k.m_posledniDen; },
            [this](K& k) { return k.ZmenPosledniDen(qint16(m_posledniDenVolba)); }, 0, kStavE);
        pracovni();
        m.AddRule(4044, 80, &d.m_dovolenaVeSvatek, nullptr, false, kStavDisabled);
        dny();
        m.AddRule(4050, 10, &d.m_dovolenaZbyva, nullptr, false, kStavDisabled);
        vydelekPrumer(true);
        prumet();
        priznak(4092, &d.m_nelzeKratit, &K::ZmenNelzeKratit);
        break;
    case 14064:
        m.AddZmena(4070, 53, &d.m_svatek, [](K& k) { return k.ZmenSvatek(k.m_svatek); });
        pracovni();
        prvniDen();
        posledniDen();
        sazbaProcenta();
        vydelekPrumer(false);
        prumet();
        break;
    case 14066: {
        datumy();
        prvniDen();
        posledniDen();
        const CBoInterval* i = d.GetInterval();
        // True for months up to the end of 2007, and false also when the interval or its month is
        // missing. It is worked out once, at registration.
        const bool pred2008 = i && i->m_pracMes && i->m_pracMes->GetObdobi().rok < 2008;
        // The number of dependants is kept in m_doklad, the same field that other templates use
        // for the document number; a template must not bind both.
        m.AddZmena(
            kIdVyzivovani, 5, &d.m_doklad, [](K& k) { return k.ZmenDoklad(k.m_doklad); }, 0, kStavE,
            pred2008);
        pracovni();
        dny();
        vydelekPrumer(false);
        prumet();
        break;
    }
    case 14065:
        datumy();
        pracovni();
        dny();
        // The combo is bound straight to the data field, so the loading handler stays empty and
        // only the change handler is needed.
        m.AddPrevod(4074, 54, &d.m_vojenskyPar, {},
                    [](K& k) { return k.ZmenVojenskyPar(k.m_vojenskyPar); });
        priznak(4046, &d.m_civilniSluzba, &K::ZmenCivilniSluzba);
        vydelekPrumer(true);
        prumet();
        break;
    case 14058:
    case 14062:
        datumy();
        prvniDen();
        posledniDen();
        pracovni();
        dny();
        if (sablona == 14062)
            sazbaProcenta();
        vydelekPrumer(true);
        prumet();
        // The supplement up to the minimum insurance can be chosen only for component code 2007 (a
        // code, not a year); for the others sharing this template it starts locked.
        if (sablona == 14062)
            volba(4255, m_kod == kKodDoplatekZp ? 0 : kStavLocked);
        break;
    case 14056:
        datumy();
        prvniDen();
        posledniDen();
        pracovni();
        dny();
        // For kNahrPlatMinzk the amount is shown locked and without a handler; kKcMinzk, on the
        // same template, lets the user enter it.
        castka(metoda != kNahrPlatMinzk, metoda == kNahrPlatMinzk ? kStavLocked : 0);
        prumet();
        break;
    case 14060:
        datumy();
        prvniDen();
        posledniDen();
        pracovni();
        dny();
        // For kEviddMinzk the insurance choice is always locked; kNeplMinzk on the same template
        // follows the period rule in stavPojisteni.
        volba(4080, metoda == kEviddMinzk ? kStavLocked : stavPojisteni());
        prumet();
        break;
    case 14061:
        datumy();
        pracovni();
        dny();
        sazbaProcenta();
        vydelekPrumer(true);
        prumet();
        break;
    case 14055:
        datumy();
        pracovni();
        dny();
        castka(true, 0);
        prumet();
        break;
    case 14059:
        datumy();
        pracovni();
        dny();
        volba(4080, stavPojisteni());
        prumet();
        break;
    // The fallback template has no group of its own and only gets the cost objects bound below.
    default:
        break;
    }
    RegisterStredCinnZak(kIdZdroj, kIdStredisko, kIdCinnost, kIdZakazka);
}

// Rebuilds the rate choices as two parallel lists, texts in m_polozky and values in m_data, where
// equal positions belong together. Both are cleared first because each update fills them again.
void CUiKNeprDlg::NaplnSazby()
{
    CAoKontrolaPrvek* prvek = GetOkno()->FindPrvek(CBoKNeprWiz::kIdSazba);
    // Where the rate is an edit the cast gives null, and the method leaves without touching the
    // element.
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(this, CBoKNeprWiz::kIdSazba));
    if (!prvek || !combo)
        return;
    prvek->m_polozky.clear();
    prvek->m_data.clear();
    // The rates are whole percents: "    0 %", "  60 %"; no rate is a blank line.
    for (const qint32 sazba : m_mapa.GetData().GetNabidkaSazeb()) {
        // Rates are stored in hundredths of a percent and -1 means none: 6000 / 100 gives 60,
        // padded to four places as "  60 %". The division cuts fractions from the text only; the
        // data keeps the full value.
        prvek->m_polozky.append(sazba == -1  ? QStringLiteral(" ")
                                : sazba == 0 ? QStringLiteral("    0 %")
                                             : QStringLiteral("%1 %").arg(sazba / 100, 4));
        prvek->m_data.append(sazba);
    }
}

// Same parallel lists as in NaplnSazby; a template without the holiday control has no element to
// find and is left alone.
void CUiKNeprDlg::NaplnSvatky()
{
    CAoKontrolaPrvek* prvek = GetOkno()->FindPrvek(CBoKNeprWiz::kIdSvatek);
    if (!prvek)
        return;
    prvek->m_polozky.clear();
    prvek->m_data.clear();
    for (const CBoKNeprWiz::NabidkaSvatku& n : CBoKNeprWiz::GetNabidkaSvatku(Kontext())) {
        prvek->m_polozky.append(n.text);
        prvek->m_data.append(n.kod);
    }
}

// Brings the window in line with the current interval: first the locks, then the fonts, choice
// lists and apportionment rows. It does nothing without an interval and can be repeated, since
// everything is derived afresh.
void CUiKNeprDlg::UpdateControls()
{
    CBoKNeprWiz& d = m_mapa.GetData();
    const CBoInterval* i = d.GetInterval();
    if (!i)
        return;
    // The first day can be edited only when the interval marks it as partial and the component is
    // not the single-carer one.
    m_mapa.SetLocked(kIdPrvniDen, !(i->m_prvniDenCastecny && m_kod != kKodOsamely));
    m_mapa.SetLocked(kIdPosledniDen, !i->m_posledniDenCastecny);
    // Year 0 stands for a start date that is not valid; it lies outside both ranges below, so both
    // continuation boxes are then locked.
    const int rok = neprDlgPlatne(i->m_od) ? i->m_od.GetYear() : 0;
    // Outside its range of start years a box is locked; inside it is unlocked, and disabled if the
    // interval already follows a previous one. A start in 2005 opens the 2003 box and locks the
    // 2007 one, while a start in 2007 locks both.
    const auto navazujici = [&](int id, int od, int do_) {
        const bool vRozsahu = rok >= od && rok <= do_;
        m_mapa.SetLocked(id, !vRozsahu);
        if (vRozsahu)
            m_mapa.SetDisabled(id, i->IsNavazujePredchozi());
    };
    navazujici(kIdNavazuje2003, 2004, 2006);
    navazujici(kIdNavazuje2007, 2008, 2010);
    const bool volbaZakladu = i->JeVolbaVZ();
    m_mapa.SetLocked(kIdVolbaSnizeny, !volbaZakladu);
    m_mapa.SetLocked(kIdVolbaPlny, !volbaZakladu);
    m_mapa.SetLockedOrDisabled(kIdSnizenyZaklad, i->m_navaz2003 || i->m_navaz2007);
    const int sablona = GetTemplateId();
    // A newly reported case can be marked only if the interval allows it, and never for the
    // single-carer component.
    if (sablona == 14053 || sablona == 14067)
        m_mapa.SetLocked(kIdNoveHlaseny, m_kod == kKodOsamely || !i->IsNoveHlaseniMozne());
    // The bold font marks a ticked report or no-reduction box.
    for (const auto& [id, priznak] :
         {std::pair{4091, d.m_hlaseni}, std::pair{4092, d.m_nelzeKratit}})
        if (QWidget* prvek = GetDlgItem(this, id))
            SetControlFont(prvek, &m_prvniFont, &m_druhyFont, priznak != 0);
    NaplnSazby();
    NaplnSvatky();
    // Each of the four lists is filled with all four current cost values at hand, so a changed
    // value is taken into account in the other lists too.
    for (const int id : {kIdZdroj, kIdStredisko, kIdCinnost, kIdZakazka})
        nepr09::NaplnNaklady(Kontext(), GetOkno(), id, d.m_zdroj, d.m_stredisko, d.m_cinnost,
                             d.m_zakazka);
    // Rows need columns, which OnInitDialog inserts. An update that comes earlier skips the list,
    // and OnInitDialog fills it at its end.
    if (m_pPrumet && m_pPrumet->columnCount() > 0)
        m_pPrumet->Fill(i);
}

// The order matters: the fonts and the list's columns are prepared before the base class
// initialises the dialog, because UpdateControls uses both. The list is filled after that, and the
// base result is returned unchanged.
bool CUiKNeprDlg::OnInitDialog()
{
    // Without a payroll state there is no name to look up, and m_nazev keeps what it held.
    if (const CBoSlozkyStav* s = neprDlgSlozky(Kontext()))
        m_nazev = s->GetNazev(m_kod);
    setWindowTitle(QStringLiteral("Zadání intervalu nepřítomnosti / ") + m_nazev);
    CreateDialogFonts(this, &m_prvniFont, &m_druhyFont, 10);
    if (m_pPrumet) {
        // The first row, the parts, the continued rows.
        m_pPrumet->SetIcons(1, 0, 2);
        m_pPrumet->SetImageLists(&m_ikony, &m_ikony);
        m_pPrumet->InsertColumns();
    }
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    // The test keeps a second initialisation from attaching another bar.
    if (!m_pBar)
        m_pBar = CUiHromadneDlgBar::Pripojit(this, m_kod, Kontext());
    if (m_pPrumet)
        m_pPrumet->Fill(m_mapa.GetData().GetInterval());
    return vysledek;
}

/*
 * Builds and runs the form for one wage item, whose fields depend on how the item's component is
 * computed. The component's code gives a computation method, the method gives a template number,
 * and the template decides which controls the constructor creates. Once an item is in the
 * controller, its method decides which of these controls get rules tying them to the controller's
 * fields. UpdateControls then sets locks, colours and fonts from the current values. The layout
 * table, the method table and the rules share control numbers, so a change to one usually needs
 * the others changed too. For an item opened from a list, the dialog's result decides whether the
 * data is committed.
 */
#include "forms/CUiKMzdaDlg.h"

#include "common/CBoMzdaS.h"
#include "common/Money.h"
#include "forms/CAoKontrolaMapa.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CUiHromadneDlgBar.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/KontrolaTypy.h"
#include "forms/MrizkaPoli.h"
#include "forms/ObsluhaOkna.h"
#include "forms/ParametryFirmy.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "ui/UiServices.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>
#include <vector>

namespace {

using W = CUiKMzdaDlg;
using K = CBoKMzdaWiz;

// The line under a monthly rate.
constexpr int kTextSazbaZaMesic = 14961;
// Takes no values: used when the typed text gives no amount to price, or when a percentage is
// typed beside the tariff.
constexpr int kTextSazbaPlnyUvazek = 14962;
// Takes the month's amount alone. The text for a shortened working time takes two values in a
// fixed order, the share in per cent and then the amount.
constexpr int kTextSazbaBezKraceni = 14963;

// The list of components is asked only when the context has a time state; without one the method
// is 0.
quint8 vypocetKodu(const CBoFormKontext& kontext, quint16 kod)
{
    return kontext.GetCasovyStav() ? kontext.GetSlozkyStav().GetVypocet(kod) : 0;
}

// The method is widened to int for the comparison. An empty list gives false.
bool jeMezi(quint8 v, std::initializer_list<int> metody)
{
    for (const int m : metody)
        if (v == m)
            return true;
    return false;
}

// Overtime-like hours of group 1 with the hundreds digit 8 count against the yearly limit of
// the agreements to perform a job.
bool jeKodDohody(quint16 kod)
{
    // Code 1834 passes: 1834 / 1000 is 1, and 1834 / 100 is 18, whose last digit is 8. Code 1734
    // fails on the hundreds digit and 2834 on the group.
    return kod / 1000 == 1 && (kod / 100) % 10 == 8;
}

// What one place of a template holds.
enum class Druh
{
    // Edit, Combo and Check take both their control number and their caption from the Misto entry.
    Edit,
    Combo,
    Check,
    Popis,    // the component's description, never changed
    Tarif,    // table with the list beside it, class, grade and "from the relation"
    TarifBez, // the same without the grade
    Platnost, // first day . month - last day . month
    Rok,      // hours so far + this item = total
    Priloha,  // the button that prints the attachment
    Valuta,   // 4027 under the label 4172 that names the currency
};

// One entry of a template's layout; vytvoritPrvky turns the entries into rows from top to bottom.
// For Valuta only the caption is read, because its edit is created under kIdHodnota. The kinds
// with fixed control numbers leave both members at their defaults. The caption points to a
// literal, so copying an entry copies no text and nobody has to free it.
struct Misto
{
    Druh druh;
    int id = 0;
    const char16_t* popis = u"";
};

// Captions shared by several templates. They are UTF-16 literals because the layout code turns
// them into text with QString::fromUtf16.
constexpr const char16_t* kHodiny = u"Počet hodin [hod:min]:";
constexpr const char16_t* kNormohodiny = u"Počet normohodin [hod:min]:";
constexpr const char16_t* kCastka = u"Částka [Kč]:";
constexpr const char16_t* kMesicni = u"Měsíční sazba [Kč]:";
constexpr const char16_t* kHodinova = u"Hodinová sazba [Kč]:";
constexpr const char16_t* kSazbaProc = u"Sazba [%]:";
constexpr const char16_t* kDny = u"Počet dnů:";

// The templates whose value is the monthly rate that the month prices by its working time.
// The forms whose monthly rate is the rate of a full-time job, which a shorter working time
// cuts: a monthly amount, and the tariff and the tariff a supplement is a percentage of.
bool maSazbuUvazku(int sablona)
{
    // Decides whether the label kIdSazbaUvazku is created at all. Templates 14016 and 14030 also
    // caption their value as a monthly rate but get no such line.
    return sablona == 14015 || sablona == 14017 || sablona == 14048 || sablona == 14049;
}

// The supplement in percent of the tariff typed: its line says only that the tariff is that of
// a full-time job, the percentage being typed beside it.
bool jeProcentoTarifu(int sablona)
{
    // Chooses the wording only: the label itself exists because maSazbuUvazku accepts 14049 as
    // well.
    return sablona == 14049;
}

// A typed amount with the decimal comma and blanks between the thousands; false for a text
// that is no number.
bool castkaZTextu(const QString& text, double& castka)
{
    // Works on a copy, because the caller's text is what stands in the field.
    QString cislo = text;
    cislo.remove(QLatin1Char(' '));
    // The no-break space is a different character from the blank removed above, and formatted
    // amounts may use it between the thousands.
    cislo.remove(QChar(0x00A0));
    cislo.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // An empty text also ends with ok false. The amount is then 0.0, so callers have to test the
    // result before they use it.
    castka = cislo.toDouble(&ok);
    return ok;
}

// A share as per cent with at most two decimals and the decimal comma: 0.5 gives "50".
QString procentaPodilu(double podil)
{
    // The fixed two decimals guarantee a point in the text, and the loop below relies on it:
    // "100.00" loses its zeros only as far as "100.", so the zeros of the whole part stay.
    QString text = QString::number(podil * 100.0, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    // A point is left at the end only when both decimals were zeros. A share of 0.875 goes
    // "87.50", "87.5" and ends as "87,5"; a share of 1 ends as "100".
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Gives the fields of a template in the order they appear on the form. A dialog holds one
// template, so a control number can carry different meanings: kIdHodnota is an hourly rate in
// 14019 and a wanted net wage in 14011. registrovatVypocet has to bind the same numbers for the
// methods that lead to the template.
std::vector<Misto> mistaSablony(int sablona)
{
    const Misto hodiny{Druh::Edit, W::kIdHodiny, kHodiny};
    const Misto normohodiny{Druh::Edit, W::kIdNormohodiny, kNormohodiny};
    const Misto rok{Druh::Rok};
    const Misto tarif{Druh::Tarif};
    const Misto platnost{Druh::Platnost};
    const Misto mena{Druh::Combo, W::kIdMena, u"Měna:"};
    const Misto kurz{Druh::Edit, W::kIdKurz, u"Kurz:"};
    const Misto procento{Druh::Edit, W::kIdProcento, kSazbaProc};
    const Misto dny{Druh::Edit, W::kIdDny, kDny};
    const auto edit = [](int id, const char16_t* popis) { return Misto{Druh::Edit, id, popis}; };
    // The mark "@@@" in such a caption is replaced by the code of the chosen currency in
    // obnovitPopisMeny; a caption without the mark stays as it is.
    const auto valuta = [](const char16_t* popis) {
        return Misto{Druh::Valuta, W::kIdHodnota, popis};
    };
    switch (sablona) {
    case 14007:
        return {dny, hodiny, {Druh::Check, W::kIdAutomaticky, u"Automaticky vypočteno"}};
    case 14008:
        return {dny, edit(W::kIdCastka, u"Proplatit [Kč]:")};
    case 14009:
        return {dny, edit(W::kIdCastka, u"Vrátit [Kč]:")};
    case 14010:
        return {edit(W::kIdCastka, kCastka)};
    case 14011:
        return {edit(W::kIdHodnota, u"Požadovaná čistá mzda [Kč]:")};
    case 14012:
        return {edit(W::kIdCastka, kCastka),
                procento,
                edit(W::kIdNarokDny, u"Dny nároku:"),
                {Druh::Combo, W::kIdCtvrtleti, u"Započítat:"},
                {Druh::Check, W::kIdZaokrouhlit, u"Zaokrouhlit na 100Kč nahoru"},
                {Druh::Check, W::kIdKontrolaNaroku, u"Kontrola nároku na Další plat"}};
    case 14014:
        return {edit(W::kIdJednotky, u"Počet jednotek:"),
                edit(W::kIdHodnota, u"Sazba za jednotku [Kč]:")};
    case 14015:
        return {edit(W::kIdHodnota, kMesicni)};
    case 14016:
        return {edit(W::kIdHodnota, kMesicni), platnost};
    case 14017:
        return {edit(W::kIdHodnota, kMesicni), hodiny};
    case 14018:
        return {edit(W::kIdCastka, kCastka), normohodiny};
    case 14019:
        return {edit(W::kIdHodnota, kHodinova), hodiny, rok};
    case 14020:
        return {normohodiny, hodiny, edit(W::kIdHodnota, kHodinova)};
    case 14021:
        return {hodiny, edit(W::kIdCastka, kCastka), normohodiny};
    case 14023:
        return {edit(W::kIdSmeny, u"Počet směn:"), edit(W::kIdHodnota, u"Sazba za směnu [Kč]:")};
    case 14024:
        return {hodiny, rok};
    case 14025:
        return {edit(W::kIdCastka, kCastka), procento};
    case 14026:
        return {hodiny, procento, rok};
    case 14027:
        return {procento};
    case 14028:
        return {edit(W::kIdHodnota, kHodinova)};
    case 14029:
        return {tarif, valuta(kMesicni)};
    case 14030:
        return {tarif, valuta(kMesicni), hodiny};
    case 14031:
        return {valuta(u"Částka [@@@]:"), mena, edit(W::kIdCastka, kCastka), kurz};
    case 14032:
        // kIdCastka holds a monthly rate here, not an amount. The foreign value already occupies
        // kIdHodnota, so registrovatVypocet sends the converted rate to kIdCastka for methods of
        // the group ValutaDoSazby.
        return {valuta(u"Měsíční sazba [@@@]:"), mena, edit(W::kIdCastka, kMesicni), kurz};
    case 14042:
        return {dny};
    case 14043:
        return {edit(W::kIdHodnota, u"Minimální mzda [Kč]:"),
                edit(W::kIdProcento, u"Sazba [%] minimální mzdy:")};
    case 14044:
        // The yearly figure is the item's amount, shown in kIdHodnota. The monthly rate has a
        // control of its own, which registrovatVypocet binds as disabled.
        return {edit(W::kIdHodnota, u"Roční sazba [Kč]:"), edit(W::kIdMesicniSazba, kMesicni),
                platnost};
    case 14045:
        // Uses the same controls as 14046. The minus or plus stands in the captions, and the
        // method tells the two directions apart.
        return {edit(W::kIdHodiny, u"− Počet hodin [hod:min]:"),
                {Druh::Check, W::kIdAutomaticky, u"Vypočteno z PV"},
                edit(W::kIdNormohodiny, u"− Počet normohodin [hod:min]:"),
                edit(W::kIdCastka, u"− Částka [Kč]:")};
    case 14046:
        return {edit(W::kIdHodiny, u"+ Počet hodin [hod:min]:"),
                {Druh::Check, W::kIdAutomaticky, u"Vypočteno z PV"},
                edit(W::kIdNormohodiny, u"+ Počet normohodin [hod:min]:"),
                edit(W::kIdCastka, u"+ Částka [Kč]:")};
    case 14048:
        return {tarif, valuta(kMesicni), platnost};
    case 14049:
        return {tarif, valuta(kMesicni), platnost, procento};
    case 14050:
        return {edit(W::kIdHodnota, kCastka), hodiny, rok};
    case 14092:
        return {edit(W::kIdSmeny, u"Počet směn:"), edit(W::kIdHodiny, u"směna [hod:min]:"),
                procento};
    case 14093:
        // kIdJednotky shows the computed base here instead of a number of units; the input Zaklad
        // binds it to m_zaklad.
        return {edit(W::kIdHodnota, u"Oprava (+/-) [Kč]:"),
                edit(W::kIdJednotky, u"Vypočtený základ [Kč]:"),
                {Druh::Combo, W::kIdPlatce, u"Zdravotní pojištění:"}};
    case 14104:
        // This variant creates no grade list, so its method must be registered with
        // registrovatTarif(false).
        return {{Druh::TarifBez},
                edit(W::kIdHodnota, u"Zaručená mzda [Kč]:"),
                edit(W::kIdProcento, u"Sazba [%] zaručené mzdy:")};
    case 14106:
        return {tarif, edit(W::kIdHodnota, kHodinova), hodiny};
    case 14107:
        return {valuta(u"Požadovaná čistá mzda [@@@]:"), mena,
                edit(W::kIdCastka, u"Požadovaná čistá mzda [Kč]:"), kurz};
    case 14109:
        return {valuta(u"Hodinová sazba [@@@]:"), mena, hodiny, rok,
                edit(W::kIdCastka, kHodinova),    kurz};
    case 14114:
        return {edit(W::kIdDoklad, u"Doklad:"), {Druh::Priloha}, edit(W::kIdCastka, kCastka)};
    default:
        // A template without a case of its own still gives a usable form: the description, with
        // the cost lists and buttons that vytvoritPrvky adds to each template.
        return {{Druh::Popis}};
    }
}

QComboBox* novyCombo()
{
    auto* combo = new QComboBox;
    // The lists are created empty and filled later; this keeps room for 18 characters whatever the
    // entries turn out to be.
    combo->setMinimumContentsLength(18);
    return combo;
}

} // namespace

// Searches the rows in order and returns the first that lists the method, so a method belongs in
// one row only. A method in no row gets kIddVychozi. A new template number also needs a case in
// mistaSablony, or its form shows just the description.
int CUiKMzdaDlg::GetDialogIdVypoctu(quint8 v)
{
    struct Radek
    {
        int sablona;
        std::initializer_list<int> metody;
    };
    using V = Vypocet;
    // Built once, on the first call. The lists in the rows do not own their elements; the arrays
    // behind them live as long as this static table.
    static const Radek kTabulka[] = {
        {14007, {V::DOVPR_DNY_HOD, V::LDOV_DNY_HOD, V::SLUZ_DNY_HOD, V::PLDOV_DNY_HOD}},
        {14008, {V::DOVPR_DNY_KC}},
        {14009, {V::DOVVR_DNY_KC}},
        {14010, {V::KCS, V::KCS_PLUSMIN}},
        {14011, {V::VYSLEDEK_CISTA, V::VYSLEDEK_PRIJEM}},
        {14012, {V::KCS_CTVRTL, V::KCS_RDALSIPL}},
        {14014, {V::KCS_JED}},
        {14015, {V::KCS_MES, V::KCSNAHRN_MESODPR}},
        {14016, {V::KCS_MESINT}},
        {14017, {V::KCS_MESODHOD}},
        {14018, {V::KCS_NHOD}},
        {14019,
         {V::KCS_ODHOD, V::KCS_PRHOD, V::KCS_NADHOD, V::KCS_HOD, V::KCS_PRHOD_KL,
          V::KCS_NADHOD_KL}},
        {14020,
         {V::KCS_ODNHOD, V::KCS_PRNHOD, V::KCS_NADNHOD, V::KCS_PRNHOD_KL, V::KCS_NADNHOD_KL}},
        {14021,
         {V::KCS_ODUKOL, V::KCS_PRUKOL, V::KCS_NADUKOL, V::KCS_PRUKOL_KL, V::KCS_NADUKOL_KL}},
        {14023, {V::KCS_SMENU}},
        {14024, {V::PRHOD, V::NADHOD, V::PRHOD_KL, V::NADHOD_KL, V::RPREUKOL_HODPRES}},
        {14025, {V::PROC_KCS}},
        {14026,
         {V::PROC_ODPRUMV, V::PROC_PRUMV, V::PROC_HOD, V::POHOTNA_PROC_HOD, V::CASOV_PROC_HOD,
          V::MUKOL_PROC_HOD, V::PRPROC_PRUMV, V::POHOTMI_PROC_HOD, V::PROC_HODPLAT,
          V::PROC_NEODPRUMV, V::POHOTMI_PROC_PRUMV, V::PROC_PRES_PRUMV, V::PROC_NAD_PRUMV}},
        {14027,
         {V::PROC_PLATU, V::PROC_PRES, V::PROC_NAD, V::PROC_CAS_JED, V::PROC_CAS_REZ,
          V::PROC_UKO_JED, V::PROC_UKO_REZ, V::PROC_PRES_KL, V::PROC_NAD_KL, V::NAKLADYSCZ_PROC}},
        {14028, {V::SAZ_HOD, V::SAZ_NHOD}},
        {14029, {V::TARIF_MES, V::TARIFZA_MES, V::TARIFZV_MES}},
        {14030, {V::TARIF_ODHOD}},
        {14031, {V::VALUTA}},
        {14032, {V::VALUTA_MES}},
        {14042, {V::DOVKR_DNY}},
        {14043, {V::KCS_DOMINMZDY}},
        {14044, {V::KCS_ROKINT}},
        {14045, {V::RCASUKOL_HODMINS, V::RPREUKOL_HODMINS}},
        {14046, {V::RCASUKOL_HODPLUS, V::RPREUKOL_HODPLUS}},
        {14048, {V::TARIF_MESINT, V::TARIFZA_MESINT, V::TARIFZV_MESINT}},
        {14049, {V::TARPR_MESINT, V::TARPRZA_MESINT}},
        {14050, {V::KCS_ODDOHODA}},
        {14092, {V::PROC_SMENPRUMV}},
        {kIddDoplatekZP, {V::DANE_DOPL_POJ}},
        {14104, {V::TARIF_DOMINMZDY}},
        {14106, {V::TARIF_CASODHOD}},
        {14107, {V::VYSLVALUTA_CISTA, V::VYSLVALUTA_PRIJEM}},
        {14109, {V::VAL_PRHOD, V::VAL_NADHOD, V::VAL_PRHOD_KL, V::VAL_NADHOD_KL}},
        {14114, {V::DAVKA_JEDNORAZ}},
    };
    for (const Radek& r : kTabulka)
        if (jeMezi(v, r.metody))
            return r.sablona;
    return kIddVychozi;
}

// Works from its arguments alone, because the constructors need the template number before the
// base class can be built.
int CUiKMzdaDlg::GetDialogId(quint16 kod, const CBoFormKontext& kontext)
{
    return GetDialogIdVypoctu(vypocetKodu(kontext, kod));
}

// The common part of both constructors below: it creates the controls from the template number
// while the controller still holds no item. The constructors that delegate here load the item
// afterwards.
CUiKMzdaDlg::CUiKMzdaDlg(int sablona, const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(sablona, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    vytvoritPrvky(sablona);
}

CUiKMzdaDlg::CUiKMzdaDlg(quint16 cisloPp, quint16 kod, CBoPracMes* mesic,
                         const CBoFormKontext& kontext, QWidget* parent)
    : CUiKMzdaDlg(GetDialogId(kod, kontext), kontext, parent)
{
    m_mapa.GetData().NewItem(kod, cisloPp, mesic);
    // Read after NewItem, because the month belongs to the item. registrovatPlatnost binds both
    // month fields to this copy.
    m_mesicPlatnosti = m_mapa.GetData().GetMesicPolozky();
    SetNavigace(false);
}

// A null item is looked up as code 0, so that the template can be chosen without reading through
// the pointer.
CUiKMzdaDlg::CUiKMzdaDlg(quint16 cisloPp, CBoMzdaS* polozka, CBoPracMes* mesic,
                         const CBoFormKontext& kontext, QWidget* parent)
    : CUiKMzdaDlg(GetDialogId(polozka ? polozka->kod : 0, kontext), kontext, parent)
{
    m_mapa.GetData().LoadItem(polozka, cisloPp, mesic);
    m_mesicPlatnosti = m_mapa.GetData().GetMesicPolozky();
    SetNavigace(true);
}

// Runs the form over an existing item and commits it according to the button that closed it. The
// return value is that button even when the commit fails; the failure is reported through chyba,
// so a caller that moves on to the next item has to look at both.
int CUiKMzdaDlg::OtevritZeSeznamu(quint16 cisloPp, CBoMzdaS* polozka, CBoPracMes* mesic,
                                  bool smazat, bool jenCteni, const CBoFormKontext& kontext,
                                  QWidget* parent, int* chyba)
{
    // Cleared before the first return, so that cancelling or a missing item also leaves 0 there.
    if (chyba)
        *chyba = 0;
    if (!polozka)
        return kIdCancel;
    CUiKMzdaDlg dlg(cisloPp, polozka, mesic, kontext, parent);
    // These three settings have to come before exec: UpdateControls asks IsPriloha to decide
    // whether the attachment button is locked.
    dlg.SetPriloha(CBoSlozkyStav::IsKod2800(polozka->kod));
    dlg.GetKontroler().SetReadOnly(jenCteni);
    dlg.GetKontroler().SetDeleteMode(smazat);
    const int vysledek = dlg.exec();
    // Moving to the next or previous item saves like OK, since this dialog ends and its data would
    // be lost. The attachment button counts as saving only if the attachment is allowed for this
    // item's code.
    const bool ulozit = vysledek == kIdOk || vysledek == kIdDalsi || vysledek == kIdPredchozi ||
                        vysledek == kVysledekSmazat || (vysledek == kIdPriloha && dlg.IsPriloha());
    // A read-only form still returns its button, so that the caller can move between items without
    // anything being written.
    if (!ulozit || dlg.GetKontroler().IsReadOnly())
        return vysledek;
    // In delete mode the controller's save removes the item and computes the month again.
    if (const int kod = dlg.CommitData(); kod != 0) {
        // A refused write was shown already.
        if (kod != 14999)
            dlg.GetKontroler().ShowError(kod);
        // Set for 14999 as well: the message is skipped for that code, but the caller still learns
        // that nothing was committed.
        if (chyba)
            *chyba = kod;
    }
    return vysledek;
}

// Stacks three parts: the grid of the template's values, the grid of cost lists, and the bottom
// row of buttons. The lambdas share the counter radek by reference, so each finished row must
// advance it exactly once; otherwise two rows land on top of each other or a gap appears.
void CUiKMzdaDlg::vytvoritPrvky(int sablona)
{
    setWindowTitle(sablona == kIddDoplatekZP ? QStringLiteral("Doplatek zdravotního pojištění")
                                             : QStringLiteral("Zadání složky mzdy"));
    auto* hlavni = new QVBoxLayout(this);
    auto* hodnoty = new QGridLayout;
    hlavni->addLayout(hodnoty);
    int radek = 0;
    const auto pole = [&](const QString& popis, QWidget* prvek, int id) {
        PridatPole(this, hodnoty, radek++, 0, popis, prvek, id, 3);
    };
    // The line under the monthly rate that says it is the rate of a full-time job.
    const auto sazbaUvazku = [&] {
        // The test sits here so that both kinds of value field can call this without knowing the
        // template.
        if (!maSazbuUvazku(sablona))
            return;
        auto* uvazek = new QLabel(this);
        // Wrapping makes the needed height depend on the width; obnovitSazbuUvazku uses that to
        // enlarge the form.
        uvazek->setWordWrap(true);
        SetDlgCtrlID(uvazek, kIdSazbaUvazku);
        hodnoty->addWidget(uvazek, radek++, 1, 1, 3);
    };
    // Builds a row of edits joined by signs. The layout is returned without a parent, so the
    // caller must add it to the grid, which then takes it over; the edits and signs already belong
    // to the dialog.
    const auto radekPrvku = [&](std::initializer_list<std::pair<QString, int>> prvky) {
        // Each sign stands right before the value it joins, so that it hides with it.
        auto* r = new QHBoxLayout;
        for (const auto& [znak, id] : prvky) {
            if (!znak.isEmpty())
                r->addWidget(new QLabel(znak, this));
            auto* edit = new QLineEdit(this);
            SetDlgCtrlID(edit, id);
            r->addWidget(edit);
        }
        return r;
    };
    for (const Misto& m : mistaSablony(sablona)) {
        switch (m.druh) {
        case Druh::Edit:
            PridatEdit(this, hodnoty, radek++, 0, QString::fromUtf16(m.popis), m.id, 0, 3);
            // The line belongs directly under the rate, not at the end of the form. In 14017 the
            // rate takes row 0, this line row 1 and the hours row 2.
            if (m.id == W::kIdHodnota)
                sazbaUvazku();
            break;
        case Druh::Combo:
            pole(QString::fromUtf16(m.popis), novyCombo(), m.id);
            break;
        case Druh::Check: {
            auto* box = new QCheckBox(QString::fromUtf16(m.popis), this);
            SetDlgCtrlID(box, m.id);
            // The caption is part of the box itself, so column 0 stays empty and the box lines up
            // with the fields.
            hodnoty->addWidget(box, radek++, 1, 1, 3);
            break;
        }
        case Druh::Popis: {
            auto* popis = new QLabel(
                QStringLiteral("Zde je popis složky mzdy, dále některé upozornění na výjimky v "
                               "použití nebo způsobu zadání, týkající se konkrétní složky mzdy."),
                this);
            popis->setWordWrap(true);
            SetDlgCtrlID(popis, kIdPopis);
            hodnoty->addWidget(popis, radek++, 0, 1, 4);
            break;
        }
        case Druh::Tarif:
        case Druh::TarifBez: {
            const bool sStupnem = m.druh == Druh::Tarif;
            // The row is not advanced yet, because the category list joins the table list in the
            // same row; the next call advances it.
            PridatPole(this, hodnoty, radek, 0, QStringLiteral("Tabulka (Tabulka tříd):"),
                       novyCombo(), kIdTabulka, 2);
            PridatPole(this, hodnoty, radek++, 3, QString(), novyCombo(), kIdKategorie);
            pole(QStringLiteral("Třída (Platový tarif):"), novyCombo(), kIdTrida);
            if (sStupnem)
                pole(QStringLiteral("Stupeň:"), novyCombo(), kIdStupen);
            auto* zPomeru =
                new QCheckBox(sStupnem ? QStringLiteral("Třída - Stupeň z údajů o "
                                                        "pracovním poměru")
                                       : QStringLiteral("Třída z údajů o pracovním poměru"),
                              this);
            SetDlgCtrlID(zPomeru, kIdTridaZPomeru);
            hodnoty->addWidget(zPomeru, radek++, 1, 1, 3);
            break;
        }
        case Druh::Platnost: {
            // Caption and fields share one row, so the counter moves only when the fields are
            // added.
            hodnoty->addWidget(new QLabel(QStringLiteral("Platnost v měsíci od, do:"), this), radek,
                               0);
            hodnoty->addLayout(radekPrvku({{QString(), kIdPlatnostOd},
                                           {QStringLiteral("."), kIdMesicOd},
                                           {QStringLiteral("–"), kIdPlatnostDo},
                                           {QStringLiteral("."), kIdMesicDo}}),
                               radek++, 1, 1, 3);
            break;
        }
        case Druh::Rok: {
            // The templates with this row are listed again in RegisterControls and UpdateControls.
            // A template that gains or loses it has to change in all three places.
            hodnoty->addLayout(radekPrvku({{QString(), kIdRokBez},
                                           {QStringLiteral("+"), kIdRokPolozka},
                                           {QStringLiteral("="), kIdRokCelkem}}),
                               radek++, 1, 1, 3);
            break;
        }
        case Druh::Priloha: {
            auto* tlacitko = new QPushButton(QStringLiteral("Tisk přílohy..."), this);
            // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could
            // then press this one instead of confirming the form.
            tlacitko->setAutoDefault(false);
            SetDlgCtrlID(tlacitko, kIdPriloha);
            hodnoty->addWidget(tlacitko, radek++, 3);
            break;
        }
        case Druh::Valuta: {
            // The caption gets a row of its own and a control number, so that OnInitDialog can
            // find it and its text can change with the currency. The edit below therefore has an
            // empty caption.
            auto* popis = new QLabel(QString::fromUtf16(m.popis), this);
            SetDlgCtrlID(popis, kIdPopisMeny);
            hodnoty->addWidget(popis, radek++, 0, 1, 4);
            PridatEdit(this, hodnoty, radek++, 0, QString(), kIdHodnota, 0, 3);
            sazbaUvazku();
            break;
        }
        }
    }

    const auto oddelovac = [&] {
        auto* cara = new QFrame(this);
        cara->setFrameShape(QFrame::HLine);
        cara->setFrameShadow(QFrame::Sunken);
        hlavni->addWidget(cara);
    };
    oddelovac();
    // A separate grid, so that its columns take their widths from the four cost lists and not from
    // the value fields above.
    auto* naklady = new QGridLayout;
    hlavni->addLayout(naklady);
    PridatPole(this, naklady, 0, 0, QStringLiteral("Středisko:"), novyCombo(), kIdStred);
    PridatPole(this, naklady, 0, 2, QStringLiteral("Činnost:"), novyCombo(), kIdCinnost);
    PridatPole(this, naklady, 1, 0, QStringLiteral("Zdroj:"), novyCombo(), kIdZdroj);
    PridatPole(this, naklady, 1, 2, QStringLiteral("Zakázka:"), novyCombo(), kIdZakazka);
    oddelovac();

    auto* spodni = new QHBoxLayout;
    hlavni->addLayout(spodni);
    auto* trvale = new QCheckBox(QStringLiteral("Trvale"), this);
    SetDlgCtrlID(trvale, kIdTrvale);
    spodni->addWidget(trvale);
    spodni->addStretch();
    // The form for the health insurance supplement has no delete button at all, so code that looks
    // the button up has to expect none there.
    if (sablona != kIddDoplatekZP) {
        auto* smazat = new QPushButton(QStringLiteral("Smazat"), this);
        smazat->setAutoDefault(false);
        SetDlgCtrlID(smazat, kIdSmazat);
        // An explicit hide is needed: Qt shows child widgets together with their dialog unless
        // they were hidden beforehand.
        smazat->hide();
        spodni->addWidget(smazat);
    }
    spodni->addLayout(RadekOkStorno(this));
}

// The order matters here. The fonts and the original currency caption are prepared before the base
// class initialises the form, and the rate line is connected after the last load of the controls.
bool CUiKMzdaDlg::OnInitDialog()
{
    CBoKMzdaWiz& d = m_mapa.GetData();
    // The name comes from the list of components, which is reached only when there is a time
    // state.
    if (Kontext().GetCasovyStav())
        m_nazev = Kontext().GetSlozkyStav().GetNazev(d.m_kod);
    setWindowTitle(windowTitle() + QStringLiteral(" / ") + m_nazev);
    CreateDialogFonts(this, &m_tucne, &m_obycejne, 10);
    // Kept before the first replacement, because afterwards the label no longer contains the mark
    // "@@@" and a later change of currency would find nothing to replace.
    if (auto* popis = qobject_cast<QLabel*>(GetDlgItem(this, kIdPopisMeny)))
        m_popisMeny = popis->text();
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    // Attached once, even if the initialisation runs again.
    if (!m_pBar)
        m_pBar = CUiHromadneDlgBar::Pripojit(this, d.m_kod, Kontext());
    // Filling the tariff lists settles the class and grade, on which the states depend: the
    // states are set again from the settled values.
    LoadControls();
    // Repeated after the load, so that the caption shows the currency the controller holds now.
    obnovitPopisMeny();
    // Only templates with both the value field and the line under it are connected. textChanged
    // also reports changes made by the program, so a rate filled in from the tariff renews the
    // line too.
    if (auto* sazba = qobject_cast<QLineEdit*>(GetDlgItem(this, kIdHodnota));
        sazba && GetDlgItem(this, kIdSazbaUvazku))
        QObject::connect(sazba, &QLineEdit::textChanged, this,
                         [this] { ObsluhaOkna(this, [this] { obnovitSazbuUvazku(); }); });
    // The connection was made after the field was filled, so the first text has to be set by hand.
    obnovitSazbuUvazku();
    return vysledek;
}

// Reads the text on the screen, so that the line follows the typing before the form is confirmed.
// Templates without the label or the value field leave at the first test.
void CUiKMzdaDlg::obnovitSazbuUvazku()
{
    auto* popis = qobject_cast<QLabel*>(GetDlgItem(this, kIdSazbaUvazku));
    auto* sazba = qobject_cast<QLineEdit*>(GetDlgItem(this, kIdHodnota));
    if (!popis || !sazba)
        return;
    const CBoKMzdaWiz& d = m_mapa.GetData();
    // A text the field refuses (no number, or beyond the amounts a computation holds) gives no
    // month's amount: the field says why when the form is confirmed.
    const CAoKontrolaPravidlo* pravidlo = m_mapa.FindRule(kIdHodnota);
    CAoKontrolaPrvek napsano;
    napsano.m_text = sazba->text();
    double castka = 0.0;
    // The tests depend on their order: the rule is checked for null before its members are read,
    // and the conversion comes last because it fills castka. The branches below run only when it
    // succeeded, so they never price the starting 0.0 of an unreadable text.
    if (jeProcentoTarifu(GetTemplateId()) || !pravidlo ||
        KontrolaCheck(pravidlo->typ, pravidlo->pole, napsano, d.GetParamDDX()) != 0 ||
        !castkaZTextu(sazba->text(), castka))
        popis->setText(platform::tr(kTextSazbaPlnyUvazek));
    else if (d.IsSazbaBezKraceni())
        popis->setText(platform::formatPrintf(platform::tr(kTextSazbaBezKraceni),
                                              {FormatCastka(d.GetCastkaZaMesic(castka))}));
    else
        popis->setText(platform::formatPrintf(
            platform::tr(kTextSazbaZaMesic),
            {procentaPodilu(d.m_pomerUvazku), FormatCastka(d.GetCastkaZaMesic(castka))}));
    // The form opened for the hint of an empty rate: when the text wraps to more lines, the
    // form grows by them, so that none is cut off or covers the fields below.
    if (QLayout* rozvrzeni = layout(); rozvrzeni && rozvrzeni->hasHeightForWidth()) {
        // The new text has changed the needed height; the cached sizes are dropped and the layout
        // is worked out at once, so that the height asked for next is the current one.
        rozvrzeni->invalidate();
        rozvrzeni->activate();
        const int potreba = rozvrzeni->totalHeightForWidth(width());
        // The form only grows here. A shorter text later leaves the height as it is, so the form
        // does not jump while a rate is being typed.
        if (height() < potreba)
            resize(width(), potreba);
    }
}

void CUiKMzdaDlg::obnovitPopisMeny()
{
    auto* popis = qobject_cast<QLabel*>(GetDlgItem(this, kIdPopisMeny));
    // The stored caption is empty until OnInitDialog has read it, and a call before that must not
    // wipe the label.
    if (!popis || m_popisMeny.isEmpty())
        return;
    // replace changes the text in place, so it works on a copy and the stored caption keeps its
    // mark. "Částka [@@@]:" with the currency EUR shows "Částka [EUR]:", and a later change starts
    // again from the mark.
    QString text = m_popisMeny;
    popis->setText(text.replace(QStringLiteral("@@@"), m_mapa.GetData().m_menaKod));
}

// Colours the hours before this item and the total separately, so the total can be red while the
// earlier hours are not: with a limit of 300, 280 before and 30 in this item, only the total of
// 310 passes it.
void CUiKMzdaDlg::obnovitBarvy()
{
    const CBoKMzdaWiz& d = m_mapa.GetData();
    // The year's hours in red once they pass a limit there is.
    const auto barva = [this](int id, bool pres) {
        QWidget* prvek = GetDlgItem(this, id);
        // Templates without the year's row have no such controls.
        if (!prvek)
            return;
        QPalette paleta = prvek->palette();
        // The normal colours are taken from the dialog, not from the field, whose palette may
        // still be red from the previous update.
        const QPalette vychozi = palette();
        paleta.setColor(QPalette::Text, pres ? QColor(255, 0, 0) : vychozi.color(QPalette::Text));
        paleta.setColor(QPalette::Base,
                        pres ? vychozi.color(QPalette::Button) : vychozi.color(QPalette::Base));
        prvek->setPalette(paleta);
    };
    // A limit of 0 means that there is none. Reaching the limit exactly is still normal: 300 of
    // 300 keeps its colour, 301 turns red.
    barva(kIdRokBez, d.m_rokLimit != 0 && d.m_rokBez > d.m_rokLimit);
    barva(kIdRokCelkem, d.m_rokLimit != 0 && d.m_rokCelkem > d.m_rokLimit);
}

void CUiKMzdaDlg::obnovitPismoTrvale()
{
    SetControlFont(GetDlgItem(this, kIdTrvale), &m_tucne, &m_obycejne,
                   m_mapa.GetData().m_trvale != 0);
}

// The flag has to agree with the layout: true where the template has Druh::Tarif, false for
// Druh::TarifBez, which has no grade control to bind.
void CUiKMzdaDlg::registrovatTarif(bool sStupnem)
{
    CBoKMzdaWiz& d = m_mapa.GetData();
    m_mapa.AddRule(kIdTabulka, 55, &d.m_tabulka, &K::OnTabulka, false, 0, 1);
    // The category has no handler and is disabled; it is shown beside the table and cannot be
    // chosen.
    m_mapa.AddRule(kIdKategorie, 54, &d.m_kategorieKod, nullptr, false, kStavDisabled, 1);
    m_mapa.AddRule(kIdTrida, 54, &d.m_trida, &K::OnTrida, false, 0, 1);
    if (sStupnem)
        m_mapa.AddRule(kIdStupen, 55, &d.m_stupen, &K::OnStupen, false, 0, 1);
    m_mapa.AddRule(kIdTridaZPomeru, 80, &d.m_tridaZPomeru, &K::OnTridaZPomeru, false, 0, 1);
}

void CUiKMzdaDlg::registrovatPlatnost()
{
    CBoKMzdaWiz& d = m_mapa.GetData();
    m_mapa.AddRule(kIdPlatnostOd, 8, &d.m_platnostOd, &K::OnPlatnost, false, 0, 1);
    m_mapa.AddRule(kIdPlatnostDo, 8, &d.m_platnostDo, &K::OnPlatnost, false, 0, 1);
    // Both month fields are bound to the same value and disabled, so only the days can be typed
    // and the validity stays within the item's month.
    m_mapa.AddRule(kIdMesicOd, 24, &m_mesicPlatnosti, nullptr, false, kStavDisabled, 1);
    m_mapa.AddRule(kIdMesicDo, 24, &m_mesicPlatnosti, nullptr, false, kStavDisabled, 1);
}

void CUiKMzdaDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKMzdaWiz& d = m_mapa.GetData();
    const int sablona = GetTemplateId();
    // These are the templates whose layout contains the year's row. Its three values are shown,
    // not typed, and so have no handler.
    if (sablona == 14019 || sablona == 14024 || sablona == 14026 || sablona == 14050 ||
        sablona == 14109) {
        m_mapa.AddRule(kIdRokBez, 19, &d.m_rokBez, nullptr, false, kStavDisabled);
        m_mapa.AddRule(kIdRokPolozka, 19, &d.m_rokPolozka, nullptr, false, kStavDisabled);
        m_mapa.AddRule(kIdRokCelkem, 19, &d.m_rokCelkem, nullptr, false, kStavDisabled);
    }
    // The method is read from the controller, so the item must be loaded before the controls are
    // registered.
    registrovatVypocet(d.GetVypocet());
    m_mapa.AddRule(kIdTrvale, 80, &d.m_trvale, &K::OnPlain);
    m_mapa.AddRule(kIdZdroj, 53, &d.m_cisloZdroj, &K::OnBezZnamenka);
    m_mapa.AddRule(kIdStred, 53, &d.m_cisloStred);
    m_mapa.AddRule(kIdCinnost, 53, &d.m_cisloCinnost);
    m_mapa.AddRule(kIdZakazka, 53, &d.m_cisloZakazka, &K::OnBezZnamenka);
}

// Turns the method's list of inputs into rules. Each lambda ties one kind of input to its field
// and handler, and the loop calls them in the order of the list. The flags worked out before the
// loop settle what the list does not say: which control shows the amount or rate, whether it can
// be typed, and which rule the hours get.
void CUiKMzdaDlg::registrovatVypocet(quint8 v)
{
    CBoKMzdaWiz& d = m_mapa.GetData();
    auto& m = m_mapa;
    // The control is a parameter because the same amount appears under different numbers: in
    // kIdCastka for KCS on 14010, in kIdHodnota for KCS_MES on 14015.
    const auto castka = [&](int id, quint32 stav = 0) {
        m.AddRule(id, 10, &d.m_castka, &K::OnCastka, false, stav, 1);
    };
    const auto sazba = [&](int id, quint32 stav = 0) {
        m.AddRule(id, 10, &d.m_sazbaKc, &K::OnSazba, false, stav, 1);
    };
    // Hours that count in the year's row have no length of their own; the others take six
    // characters. Both show zero as a time.
    const auto hodinyRok = [&] {
        m.AddRule(kIdHodiny, 19, &d.m_hodiny, &K::OnHodiny, false, 0, 3);
    };
    const auto hodiny = [&](quint32 stav = 0) {
        m.AddRule(kIdHodiny, 19, &d.m_hodiny, &K::OnHodiny, false, stav, 3, 6);
    };
    const auto normohodiny = [&] {
        m.AddRule(kIdNormohodiny, 19, &d.m_normohodiny, &K::OnNormohodiny);
    };
    const auto procento = [&] {
        m.AddRule(kIdProcento, 10, &d.m_procento, &K::OnProcento, false, 0, 1);
    };
    const auto dny = [&] { m.AddRule(kIdDny, 27, &d.m_dny, &K::OnDny, false, 0, 1); };
    // The handler is a parameter because ticking the box has to do different work depending on
    // whether the method also takes days.
    const auto automaticky = [&](CBoKontrolaMapa<K, CAoKontrolaData>::Callback callback,
                                 quint32 stav = 0) {
        m.AddRule(kIdAutomaticky, 80, &d.m_automaticky, callback, false, stav, 1);
    };
    const auto jednotky = [&] {
        m.AddRule(kIdJednotky, 10, &d.m_jednotky, &K::OnJednotky, false, 0, 1);
    };
    const auto smeny = [&] { m.AddRule(kIdSmeny, 10, &d.m_smeny, &K::OnSmeny, false, 0, 1); };
    const auto je = [v](std::initializer_list<int> metody) { return jeMezi(v, metody); };

    // The method's inputs in the order the form shows them; each input has its control, and
    // where the amount and the rate show, and whether they are the program's, depends on
    // the method.
    using V = Vypocet;
    using S = VypocetSkupina;
    const VypocetPopis& popis = GetVypocetPopis(v);
    // Methods whose form shows the amount in the general value field. The list has to match the
    // templates in mistaSablony; a method missing here would bind its amount to kIdCastka, which
    // its template may not have.
    const bool castkaVHodnote =
        popis.Is(S::Tarifni) ||
        je({V::KCS_MES, V::KCSNAHRN_MESODPR, V::VYSLEDEK_CISTA, V::VYSLEDEK_PRIJEM, V::KCS_MESINT,
            V::KCS_MESODHOD, V::KCS_ODDOHODA, V::KCS_DOMINMZDY, V::DANE_DOPL_POJ, V::KCS_ROKINT,
            V::TARIF_DOMINMZDY});
    // Amounts that are worked out, from the tariff, the currency or a minimum; their fields are
    // registered as disabled.
    const bool castkaProgramu = popis.Is(S::Tarifni) || popis.Is(S::ValutaDoCastky) ||
                                je({V::KCS_DOMINMZDY, V::TARIF_DOMINMZDY});
    const bool sazbaProgramu =
        popis.Is(S::Tarifni) || popis.Is(S::ValutaDoSazby) || v == V::KCS_ROKINT;
    // The rate gives way when kIdHodnota is taken: by the foreign value for ValutaDoSazby, by the
    // yearly amount for KCS_ROKINT. Other methods show it in kIdHodnota.
    const int sazbaPole = popis.Is(S::ValutaDoSazby) ? kIdCastka
                          : v == V::KCS_ROKINT       ? kIdMesicniSazba
                                                     : kIdHodnota;
    // Hours that count against a yearly limit.
    const bool hodinyRocni = popis.Is(S::LimitPrescasu) ||
                             je({V::POHOTNA_PROC_HOD, V::POHOTMI_PROC_HOD, V::KCS_ODDOHODA}) ||
                             (v == V::KCS_HOD && jeKodDohody(d.m_kod));
    // Set in the loop when the method takes days and read after it, so the automatic box must be
    // registered last.
    bool zeDnu = false;

    // The guaranteed-wage top-up shows its tariff without the grade, though it takes none.
    if (v == V::TARIF_DOMINMZDY)
        registrovatTarif(false);
    const std::vector<quint32> vstupy = popis.GetVstupy();
    for (std::size_t i = 0; i < vstupy.size(); ++i) {
        switch (vstupy[i]) {
        case VypocetVstup::Castka:
            castka(castkaVHodnote ? kIdHodnota : kIdCastka, castkaProgramu ? kStavDisabled : 0);
            break;
        case VypocetVstup::Sazba:
            sazba(sazbaPole, sazbaProgramu ? kStavDisabled : 0);
            break;
        case VypocetVstup::ValutaCastka:
            // The foreign value takes kIdHodnota, which is why the converted amount or rate is
            // sent to another control.
            m.AddRule(kIdHodnota, 10, &d.m_valutaCastka, &K::OnValutaCastka, false, 0, 1);
            break;
        case VypocetVstup::Mena:
            m.AddRule(kIdMena, 54, &d.m_mena, &K::OnMena, false, 0, 1);
            // The exchange rate comes along with the currency: it has no handler and cannot be
            // typed.
            m.AddRule(kIdKurz, 10, &d.m_kurz, nullptr, false, kStavDisabled, 1);
            break;
        case VypocetVstup::Hodiny:
            if (hodinyRocni)
                hodinyRok();
            else
                hodiny();
            break;
        case VypocetVstup::Normohodiny:
            normohodiny();
            break;
        case VypocetVstup::Procento:
            procento();
            break;
        case VypocetVstup::Dny:
            dny();
            zeDnu = true;
            break;
        case VypocetVstup::Smeny:
            smeny();
            break;
        case VypocetVstup::Jednotky:
            jednotky();
            break;
        case VypocetVstup::Doklad:
            // The document belongs to the input, but the print button exists only in template
            // 14114. Its rule carries no field, as a button holds no value.
            m.AddRule(kIdDoklad, 5, &d.m_doklad, &K::OnDoklad, false, 0, 1);
            if (GetTemplateId() == 14114)
                m.AddRule(kIdPriloha, 85, {}, nullptr, false, 0, 1);
            break;
        case VypocetVstup::Tarif:
            registrovatTarif(true);
            // The grade of the percentage tariffs comes with the relation.
            if (je({V::TARPR_MESINT, V::TARPRZA_MESINT}))
                m.SetLocked(kIdStupen, true);
            break;
        case VypocetVstup::Platnost:
            registrovatPlatnost();
            break;
        case VypocetVstup::Ctvrtleti:
            // One input brings four controls of template 14012. The days of entitlement are
            // disabled, being a result and not something to type.
            m.AddRule(kIdCtvrtleti, 55, &d.m_ctvrtleti, &K::OnCtvrtleti);
            m.AddRule(kIdZaokrouhlit, 80, &d.m_zaokrouhlit, nullptr, false, 0, 1);
            m.AddRule(kIdKontrolaNaroku, 80, &d.m_kontrolaNaroku, nullptr, false, 0, 1);
            m.AddRule(kIdNarokDny, 5, &d.m_narokDny, nullptr, false, kStavDisabled, 1);
            break;
        case VypocetVstup::Zaklad: {
            m.AddRule(kIdJednotky, 10, &d.m_zaklad, &K::OnZaklad, false, kStavLocked, 1);
            // Who pays is settled once the item exists in a past month.
            CBoCasovyStav* stav = Kontext().GetCasovyStav();
            // A year of 0 means that there is no past period, and a missing time state counts the
            // same. A new item can still choose the payer in a past period.
            const bool minule = stav && stav->GetMinuleObdobi().GetRok() != 0;
            m.AddRule(kIdPlatce, 55, &d.m_platce, nullptr, false,
                      minule && !d.m_novy ? kStavDisabled : 0);
            break;
        }
        default:
            break;
        }
        // Hours the program works out follow the first input, shown only.
        if (i == 0 && popis.Is(S::HodinyOdvozene))
            hodiny(kStavLocked);
    }
    // With days among the inputs the box uses OnAutomaticky, otherwise the plain handler.
    // SLUZ_DNY_HOD shares template 14007 and so has the box too, but shows it locked and without a
    // handler.
    if (popis.Is(S::Automaticky))
        automaticky(zeDnu ? &K::OnAutomaticky : &K::OnPlain);
    else if (v == V::SLUZ_DNY_HOD)
        automaticky(nullptr, kStavLocked);
}

// Sets the states again from the controller's current values, so it can run after any change. The
// tariff part runs for each template, also for those that have no tariff controls.
void CUiKMzdaDlg::UpdateControls()
{
    obnovitPopisMeny();
    CBoKMzdaWiz& d = m_mapa.GetData();
    auto& m = m_mapa;
    using V = Vypocet;
    const quint8 v = d.GetVypocet();
    const int sablona = GetTemplateId();
    const auto je = [v](std::initializer_list<int> metody) { return jeMezi(v, metody); };

    if (v == V::DAVKA_JEDNORAZ && sablona == 14114) {
        // The attachment is printed from 2009 on, and only where the opener allows it.
        const bool tisk = Kontext().GetObdobi().GetRok() >= 2009 && IsPriloha();
        m.SetLocked(kIdPriloha, !tisk);
    }
    if (je({V::KCS_DOMINMZDY, V::TARIF_DOMINMZDY}))
        m.SetLockedOrDisabled(kIdHodnota, d.m_novy);
    // For these two methods the days and hours are shown but not typed. The other methods of
    // template 14007 keep the states given at registration.
    if (je({V::LDOV_DNY_HOD, V::PLDOV_DNY_HOD})) {
        m.SetLockedOrDisabled(kIdAutomaticky, true);
        m.SetLockedOrDisabled(kIdTrvale, true);
        m.SetDisabled(kIdDny, true);
        m.SetDisabled(kIdHodiny, true);
    }
    if (sablona == 14019 || sablona == 14024 || sablona == 14026 || sablona == 14050 ||
        sablona == 14109) {
        // Both conditions are needed: the kind of the relation has to be one of the two and the
        // agreement flag has to be set.
        const bool dohoda = (d.m_uvazekDruh == 50 || d.m_uvazekDruh == 3) && d.m_dohoda;
        // Whether the year's hours matter to the method. The overtime and standby methods listed
        // want them regardless of the relation; KCS_ODDOHODA, and KCS_HOD with an agreement code,
        // want them only when the relation is an agreement.
        const bool chce =
            je({V::PRHOD, V::KCS_PRHOD, V::PRHOD_KL, V::KCS_PRHOD_KL, V::VAL_PRHOD,
                V::VAL_PRHOD_KL}) ||
            (dohoda && (v == V::KCS_ODDOHODA || (v == V::KCS_HOD && jeKodDohody(d.m_kod)))) ||
            je({V::POHOTNA_PROC_HOD, V::POHOTMI_PROC_HOD, V::POHOTMI_PROC_PRUMV});
        m.SetLockedOrDisabled(kIdRokBez, !chce);
        m.SetLockedOrDisabled(kIdRokPolozka, !chce);
        // PRPROC_PRUMV is an exception for the total alone; the two values that make it up follow
        // the general rule.
        m.SetLockedOrDisabled(kIdRokCelkem, !(chce || v == V::PRPROC_PRUMV));
    }
    if (sablona == 14012) {
        // KCS_RDALSIPL shares this template with KCS_CTVRTL; the rounding, the entitled days and
        // the entitlement check are left to KCS_RDALSIPL.
        m.SetLocked(kIdZaokrouhlit, v == V::KCS_CTVRTL);
        m.SetLockedOrDisabled(kIdNarokDny, v == V::KCS_CTVRTL);
        m.SetLocked(kIdKontrolaNaroku, v == V::KCS_CTVRTL);
    }
    constexpr quint8 kBezTabulky = 7;
    // When class and grade come from the relation, the table, class and grade cannot be chosen
    // here.
    const bool zPomeru = d.m_tridaZPomeru != 0;
    m.SetDisabled(kIdTabulka, zPomeru);
    m.SetDisabled(kIdKategorie, true);
    // The lists open one after another. With an ordinary table and class 0 the class can be chosen
    // but the grade cannot; once a class is chosen, the grade opens too. With kBezTabulky both
    // stay closed.
    m.SetDisabled(kIdTrida, d.m_tabulka == kBezTabulky || zPomeru);
    // The percentage tariffs are left out, because registrovatVypocet has locked their grade and
    // this rule must not decide it again.
    if (!je({V::TARPR_MESINT, V::TARPRZA_MESINT}))
        m.SetDisabled(kIdStupen, d.m_tabulka == kBezTabulky || d.m_trida == 0 || zPomeru);
    if (IsVypocet(v, VypocetSkupina::Tarifni))
        m.SetDisabled(kIdHodnota, zPomeru);
    // The test compares numbers, so it depends on the order of the values in Vypocet: a method
    // numbered between these two would get the same rule. With the automatic box ticked the amount
    // is worked out and cannot be typed.
    if (v >= V::RCASUKOL_HODPLUS && v <= V::RPREUKOL_HODMINS)
        m.SetDisabled(kIdCastka, d.m_automaticky != 0);
    // Colours and font depend on values, not on the locks set above, so they are renewed at the
    // end of each update.
    obnovitBarvy();
    obnovitPismoTrvale();
}

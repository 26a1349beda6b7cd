/*
 * Turns a view id into everything the program shows for it: window, title, toolbar, next step and
 * menu entry. Two constant tables describe the views; the Register methods hand their rows to the
 * application state, and CreateView goes from the id to its registration, from there to the class
 * name, and by that name to a factory in one static hash. Registration must therefore come before
 * a window is asked for, while titles and menus read the tables directly. Many factories read the
 * application state's mode, pending object, parameter or record locator while they run, so the
 * state has to be set before the window is built.
 */
#include "app/CAoZulRegData.h"
#include "app/CUiAppStav.h"
#include "app/CUiAppStavListHost.h"
#include "app/CUiKUzivatelDlg.h"
#include "app/CUiSeznamySestavaDoc.h"
#include "app/CUiSeznamyStavDoc.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40DocKonfigSl.h"
#include "app/CZulpasHlaseniZPViewHost.h"
#include "app/CZulpasItem.h"
#include "app/CZulpasPracovViewHost.h"
#include "app/CZulpasPraxeViewHost.h"
#include "app/CZulpasSestavViewHost.h"
#include "app/CZulpasSeznamHost.h"
#include "app/CZulpasSeznamyVolby.h"
#include "app/CZulpasUkazateleHost.h"
#include "app/ImportSouboru.h"
#include "app/ParamSeznamyOkna.h"
#include "app/UsestavaFrmOkno.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPracPrepocet.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CUiKFirDataFrm.h"
#include "forms/CUiKFirKonfFrm.h"
#include "forms/CUiKFirParaFrm.h"
#include "forms/CUiKFirPrepFrm.h"
#include "forms/CUiKFiripamFrm.h"
#include "forms/CUiKFirisopFrm.h"
#include "forms/CUiKFirispvFrm.h"
#include "forms/CUiKFirisrpFrm.h"
#include "forms/CUiKFirnastFrm.h"
#include "forms/CUiKFirstatFrm.h"
#include "forms/CUiKFirudajFrm.h"
#include "forms/CUiKFiruzpsFrm.h"
#include "forms/CUiKNavestiUzivFrm.h"
#include "forms/CUiKOrgFrm.h"
#include "forms/CUiKPersonFrm.h"
#include "forms/CUiKPmediaFrm.h"
#include "forms/CUiKPracovFrm.h"
#include "forms/CUiKPrijemciFrm.h"
#include "forms/CUiKProhlaseniFrm.h"
#include "forms/CUiKPrumvydFrm.h"
#include "forms/CUiKSkupinySlView.h"
#include "forms/CUiKSmediaFrm.h"
#include "forms/CUiKSocpojFrm.h"
#include "forms/CUiKUSestSloupecPsh.h"
#include "forms/CUiKUmediaFrm.h"
#include "forms/CUiKUzivcisFrm.h"
#include "forms/CUiKXPDovolFrm.h"
#include "forms/CUiKXPPlatFrm.h"
#include "forms/CUiKXPomerFrm.h"
#include "forms/CUiKXPuvazFrm.h"
#include "forms/CUiKZapvydFrm.h"
#include "forms/CUiKZdravpojFrm.h"
#include "forms/CUiKZpvyplFrm.h"
#include "forms/CUiKZuctrokFrm.h"
#include "forms/CUiKonfMsgView.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/StringTable.h"
#include "views/CUiCSSZPojView.h"
#include "views/CUiPopisSlView.h"
#include "views/CUiPracNepView.h"
#include "views/CUiPreplatView.h"
#include "views/CUiPrumVydView.h"
#include "views/CUiSeznKonfView.h"
#include "views/CUiSeznStavView.h"
#include "views/CUiSeznUkaView.h"
#include "views/CUiVAnalyzView.h"
#include "views/CUiVHlaseniZPView.h"
#include "views/CUiVPracovView.h"
#include "views/CUiVPraxeView.h"
#include "views/CUiVyplListekFixView.h"
#include "views/CUiVyplListekView.h"
#include "views/NavestiUzivSoubor.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

namespace {
// A list of the employee's own records over a host of its own that lives as long as the list
// and hands it the list's commands.
template <class Seznam, class... Argumenty>
Seznam* pohledySeznamZaznamu(const CBoFormKontext& kontext, QWidget* parent, Argumenty... argumenty)
{
    // The list's constructor takes the host, so the host is made first and learns of the list
    // afterwards. It is bound to a reference to the open document, so a document must be open when
    // this runs; VytvoritPracNepView returns before coming here when there is none.
    auto* host = new CZulpasPraxeViewHost(*GetZulpasDoc());
    // Extra arguments go between the host and the context: the practice list receives the
    // relation's number there, and the absence and registration lists pass nothing.
    auto* seznam = new Seznam(host, argumenty..., kontext, parent);
    // The raw pointer to the list may be captured because the host, and this callback with it,
    // goes away together with the list.
    host->SetPrikazy([seznam](int prikaz) { return seznam->OnCommand(prikaz); });
    // The host has no Qt parent, so this connection is what frees it. The signal comes after the
    // list's own destructor has run, so code in that destructor can still reach the host. Deleting
    // the host earlier would leave the list holding a dangling pointer.
    QObject::connect(seznam, &QObject::destroyed, [host] { delete host; });
    return seznam;
}

// The absence records list prints the claim of a record through the document's item reports,
// which live as long as the list.
QWidget* VytvoritPracNepView(const CBoFormKontext& kontext, QWidget* parent)
{
    // Null travels back through CreateView as "no window". The check has to stand before
    // pohledySeznamZaznamu and the report object, since both bind to the document by reference.
    CZulpas40Doc* doc = GetZulpasDoc();
    if (!doc)
        return nullptr;
    // The report object needs the list in its constructor and the list needs the report object to
    // print, so the two are joined in two steps: build the list, build the report on it, then hand
    // it over with SetSestava. It gets its own destroyed handler because the template's handler
    // frees only the host.
    auto* seznam = pohledySeznamZaznamu<CUiPracNepView>(kontext, parent);
    auto* sestava = new CUiSeznamySestavaDoc(*doc, seznam);
    seznam->SetSestava(sestava);
    QObject::connect(seznam, &QObject::destroyed, [sestava] { delete sestava; });
    // The lock is asked for again at each call and finds the document anew, so it follows the
    // document's present state and not the one at the time the list was opened. Without a document
    // the answer is false, which leaves the list unlocked.
    seznam->SetZamek([] {
        const CZulpas40Doc* d = GetZulpasDoc();
        return d && d->IsHromadneAktivni();
    });
    return seznam;
}

// A medium's form as its view opens it: the data set's archive folder, the settings file the
// import wizard names for "<< Import struktury", a new medium with its kind (payment format,
// collecting kind or accounting system) as the pending object or a stored one by the view's
// locator, and after a save the new medium's id in the locators of the view and its list.
template <class Formular> Formular* otevritMedium(const CBoFormKontext& kontext, QWidget* parent)
{
    // Shared by the payment, collecting and accounting media forms. The template needs the same
    // set of methods from each form class and returns the concrete type, so the callers can go on
    // to wire what only their own form has, such as the filters or the layout list.
    auto* view = new Formular(kontext, parent);
    if (CZulpas40Doc* doc = GetZulpasDoc(); doc && doc->GetRegData())
        view->SetArchivSlozka(doc->GetRegData()->GetDatabaseArchiv());
    // The chooser's parent is looked up when the user asks for a file, not now: window() then
    // gives the top-level window the form has by that time been placed in.
    view->SetVyberSouboru([view] { return ZvolitSouborImportu(view->window()); });
    CUiAppStav& stav = GetAppStav();
    // In new mode the pending object is the medium's kind, and a missing one counts as kind 0. In
    // any other mode the pending object is left alone and the id comes from the active view's
    // locator, so the opener must have set that locator before the form is built.
    if (stav.IsNewMode())
        view->OtevritNovy(quint16(stav.TakePendingObject().value_or(0)));
    else
        view->OtevritMedium(GetZulpasItem().GetLookForItem(stav.GetActiveView()).m_nId);
    // Once a new medium is saved the view leaves new mode; otherwise building the form again would
    // start another empty medium. With both locators set to, say, id 12, the list can find the new
    // row and a rebuilt form takes the other branch above and opens medium 12. The callback's
    // second argument is not used.
    view->SetPoUlozeni([](qint32 id, bool) {
        CUiAppStav& s = GetAppStav();
        if (s.IsNewMode())
            s.SetViewMode(3);
        GetZulpasItem().SetLookForId(s.GetPreviousView(), id);
        GetZulpasItem().SetLookForId(s.GetActiveView(), id);
    });
    return view;
}

} // namespace

// The views of the program: each id is the command that shows it; the group is the view
// group it belongs to (0: its own), the title's string id where the texts have one, the
// window class, the title, and the menu it is offered in.
namespace {

// The enumerators double as indexes into the menu list that GetMenu builds: kMenuPracovnik is 1
// and kMenuSestavy is 5, matching a list of six. Reordering them, or adding one, means changing
// the size of that list and its titles as well.
enum PohledyMenu
{
    // Value 0 is the position of the "&Soubor" menu in GetMenu, so a row with this value must be
    // skipped there and not appended, or it would turn up among the file commands.
    kMenuZadne,
    kMenuPracovnik,
    kMenuMesic,
    kMenuKonfigurace,
    kMenuCiselniky,
    kMenuSestavy
};

// One row of the view tables, filled by position, so the order of the fields matters to each row.
// The rows are constants with static storage, which lets PohledyNajdi return plain pointers to
// them. The last field may be left out and is then null.
struct PohledyZaznam
{
    // Has to be unique over both tables: PohledyNajdi returns the first match, so a repeated id
    // would hide the later row's title. GetMenu uses the same number as the command of the view's
    // menu entry.
    int viewId;
    int groupId;
    // With 0 the title comes from the row itself. Otherwise GetViewTitle prefers the string's
    // text, except for 5228, which eight list views share and which would give them all the same
    // title.
    int stringId;
    // Key into the factory hash, not only a label. Several rows may name the same class and then
    // share one factory. The name is converted as Latin-1, so it should stay plain ASCII, and it
    // must match the key used in PohledyOkna letter for letter.
    const char* viewClass;
    // UTF-8 text whose "&" marks the menu's access key. GetMenu keeps the mark and GetViewTitle
    // removes it, so "&Statistické údaje" is shown as "Statistické údaje" in a window title.
    const char* title;
    // Chooses the menu that lists the view. A view with kMenuZadne is still registered and can
    // still be opened by its id; it merely has no entry of its own.
    PohledyMenu menu;
    // The menu's own shorter text, where it differs from the view's title.
    const char* menuTitle = nullptr;
};

// The group bears the id of the relation's basic form. That form's own row has group 0, while the
// holiday, earnings, practice and the relation's monthly views name the group explicitly.
constexpr int kPohledySkupinaPomer = 44139;
// The relation's working time and its pay form one group, shown by 44224.
constexpr int kPohledySkupinaUvazek = 44136;

// Employee, relation, monthly, report and pay-slip views.
const PohledyZaznam kPohledyPracovnik[] = {
    {44082, 0, 0, "CUiKPracovFrm", "&Osobní (základní) údaje", kMenuPracovnik},
    {44138, 0, 0, "CUiKPersonFrm", "Personální údaje", kMenuPracovnik, "Person. údaje"},
    {44087, 0, 0, "CUiKZpvyplFrm", "Způsob výplaty", kMenuPracovnik},
    {44143, 0, 0, "CUiKZdravpojFrm", "Zdravotní a sociální pojištění", kMenuPracovnik},
    {44086, 0, 0, "CUiKSocpojFrm", "Sociální pojištění", kMenuPracovnik},
    // The employee's registrations for the social security administration: his data, not a
    // report (the premium overview is a report of "Formuláře, hlášení").
    {44190, 0, 0, "CUiCSSZPojView", "ČSSZ údaje", kMenuPracovnik},
    {44191, 0, 0, "CUiCSSZOzpView", "OZP údaje", kMenuPracovnik},
    {44142, 0, 0, "CUiKProhlaseniFrm", "Prohlášení o nezdanitelných částkách", kMenuPracovnik},
    {44144, 0, 44144, "CUiKZuctrokFrm", "Zúčtování daně", kMenuPracovnik},
    {44139, 0, 0, "CUiKXPomerFrm", "Pracovní poměr", kMenuPracovnik},
    {44485, kPohledySkupinaUvazek, 0, "CUiKXPPlatFrm", "Platové náležitosti", kMenuPracovnik},
    {44136, kPohledySkupinaUvazek, 0, "CUiKXPuvazFrm", "Úvazky", kMenuPracovnik},
    {44484, kPohledySkupinaPomer, 0, "CUiKXPDovolFrm", "Poměr - dovolená", kMenuPracovnik},
    {44088, kPohledySkupinaPomer, 4581, "CUiKPrumvydFrm", "Průměrné výdělky", kMenuPracovnik},
    {44089, kPohledySkupinaPomer, 0, "CUiKZapvydFrm", "Započitatelné výdělky", kMenuPracovnik},
    {44471, kPohledySkupinaPomer, 4582, "CUiVPraxeView", "Praxe", kMenuPracovnik},
    {44132, 0, 0, "CUiVPracovView", "Výběr pracovníků ke zpracování", kMenuPracovnik},
    // The same list under its second id, which the commands of the list's columns show; no menu
    // offers it: ended relations are listed through the pre-selection's inactive relations.
    {44182, 0, 0, "CUiVPracovView", "Výběr pracovníků ke zpracování", kMenuZadne},
    {44140, kPohledySkupinaPomer, 0, "CUiSeznamyView", "Mzdy", kMenuMesic},
    {44141, kPohledySkupinaPomer, 0, "CUiSeznamyView", "Náhrady a dávky", kMenuMesic},
    {44133, 0, 4564, "CUiSeznamyView", "Daň a pojištění", kMenuMesic},
    {44134, 0, 0, "CUiSeznamyView", "Zálohy a srážky", kMenuMesic},
    {44510, 0, 0, "CUiSeznamyView", "Slevy na pojistném", kMenuMesic},
    {44085, kPohledySkupinaPomer, 0, "CUiPrumVydView", "Průměry a výdělky - seznam", kMenuMesic},
    {44135, 0, 0, "CUiVyplListekView", "Výplatní lístek", kMenuMesic},
    {44137, 0, 0, "CUiVyplListekFixView", "Výplatní lístek - pevný formát", kMenuMesic},
    {44192, 0, 0, "CUiPracNepView", "Nepřítomnosti pracovníka", kMenuMesic},
    {44183, 0, 0, "CUiVHlaseniZPView", "Hlášení o změnách ZP", kMenuMesic},
    {44131, 0, 0, "CUiSeznUkaView", "Uživatelské ukazatele - hodnoty", kMenuMesic},
    {44128, 0, 0, "CUiPreplatView", "Přeplatky daně", kMenuMesic},
    {44145, 0, 0, "CUiVSestavView", "Sestavy - Formuláře, hlášení", kMenuSestavy},
    {44146, 0, 0, "CUiVSestavView", "Sestavy - Měsíční přehledy", kMenuSestavy},
    {44147, 0, 0, "CUiVSestavView", "Sestavy - Roční sestavy", kMenuSestavy},
    {44148, 0, 0, "CUiVSestavView", "Sestavy - Uživatelské přehledy", kMenuSestavy},
    {44149, 0, 0, "CUiVSestavView", "Sestavy - Platební média", kMenuSestavy},
    {44152, 0, 0, "CUiVSestavView", "Sestavy - Uživatelské dotazy", kMenuSestavy},
    // The external designer's and the word processor's reports, named by what they are.
    {44185, 0, 0, "CUiVSestavView", "Sestavy - Návrhář sestav", kMenuSestavy},
    {44474, 0, 0, "CUiVSestavView", "Sestavy - Textový editor", kMenuSestavy},
    // The same categories reached from the employee screens.
    {44181, 0, 0, "CUiVSestavView", "Sestavy - Formuláře, hlášení", kMenuZadne},
    {44180, 0, 0, "CUiVSestavView", "Sestavy - Měsíční přehledy", kMenuZadne},
    {44178, 0, 0, "CUiVSestavView", "Sestavy - Roční sestavy", kMenuZadne},
    {44179, 0, 0, "CUiVSestavView", "Sestavy - Uživatelské přehledy", kMenuZadne},
    {44476, 0, 0, "CUiVAnalyzView", "Výběr neaktivních pracovníků k odstranění", kMenuSestavy,
     "Analýzy"},
    {44116, 0, 0, "CUiPolFiltrView", "Filtr uživatelského návěští", kMenuSestavy},
    {44151, 0, 0, "CUiPolFiltrView", "Filtr položek uživatelské sestavy", kMenuSestavy},
    {44090, 0, 0, "CUiKUsestavaFrm", "Uživatelská sestava", kMenuZadne},
    // The sheets of the form valid to 2008 and of the 2009 form, one window class for both.
    {44187, 0, 0, "CUiEldpListekView04", "Evidenční listy důchodového pojištění", kMenuSestavy},
    {44489, 0, 0, "CUiEldpListekView", "Evidenční listy - dávky", kMenuSestavy},
    {44188, 0, 0, "CUiVSestavEldpView", "Přehled evidenčních listů v dávkách", kMenuSestavy},
    {44189, 0, 0, "CUiVSestavEldpView", "ELDP - Přehled dávek", kMenuSestavy},
};

// Configuration and code-list views.
const PohledyZaznam kPohledyKonfigurace[] = {
    {44154, 0, 0, "CUiKFirDataFrm", "&Identifikace firmy", kMenuKonfigurace},
    {44167, 0, 0, "CUiKFirudajFrm", "&Nastavení firmy", kMenuKonfigurace},
    {44466, 0, 0, "CUiKFirParaFrm", "Parametry &roční", kMenuKonfigurace},
    {44168, 0, 0, "CUiKFirKonfFrm", "Parametry &firmy", kMenuKonfigurace},
    {44164, 0, 0, "CUiKFirstatFrm", "&Statistické údaje", kMenuKonfigurace},
    {44177, 0, 0, "CUiKFiruzpsFrm", "&Podíl občanů OZP", kMenuKonfigurace},
    {44470, 0, 0, "CUiKFirPrepFrm", "Přepočty", kMenuKonfigurace},
    {44107, 0, 0, "CUiKFirnastFrm", "Nastavení", kMenuKonfigurace},
    {44109, 0, 0, "CUiKFirispvFrm", "Nastavení pro ISPV", kMenuKonfigurace},
    {44110, 0, 0, "CUiKFirisrpFrm", "Nastavení pro ISROPO", kMenuKonfigurace},
    {44111, 0, 0, "CUiKFiripamFrm", "Nastavení pro školy", kMenuKonfigurace},
    {44186, 0, 0, "CUiKFirisopFrm", "Nastavení pro ISP", kMenuKonfigurace},
    {44155, 0, 0, "CUiKOrgFin1Frm", "Finanční úřad", kMenuKonfigurace},
    {44163, 0, 0, "CUiKOrgSoc1Frm", "Správa soc. zabezpečení", kMenuKonfigurace},
    {44172, 0, 0, "CUiKOrgZdr1Frm", "Zdravotní pojišťovna", kMenuKonfigurace},
    {44093, 0, 0, "CUiKOrgPoj1Frm", "Pojišťovna zákonného pojištění", kMenuKonfigurace},
    {44094, 0, 0, "CUiKOrgSpr1Frm", "Úřad pro platby OZP", kMenuKonfigurace},
    {44103, 0, 5228, "CUiKonfigSlView", "&Složky mzdy", kMenuKonfigurace},
    {44104, 0, 5228, "CUiKonfigSlView", "&Složky náhrady a dávky", kMenuKonfigurace},
    {44105, 0, 5228, "CUiKonfigSlView", "&Složky daň a pojištění", kMenuKonfigurace},
    {44106, 0, 5228, "CUiKonfigSlView", "&Složky zálohy a srážky", kMenuKonfigurace},
    {44506, 0, 5228, "CUiKon104SlView", "&P 1-04 mzdy", kMenuKonfigurace},
    {44507, 0, 5228, "CUiKon104SlView", "&P 1-04 náhrady a dávky", kMenuKonfigurace},
    {44508, 0, 5228, "CUiKon104SlView", "&P 1-04 daň a pojištění", kMenuKonfigurace},
    {44509, 0, 5228, "CUiKon104SlView", "&P 1-04 zálohy a srážky", kMenuKonfigurace},
    {44100, 0, 5234, "CUiKNavestiUzivFrm", "Uživatelské návěští", kMenuKonfigurace,
     "Uživatelské návěští - formulář"},
    // One user code list, opened from the overview of the lists (44176).
    {44101, 0, 5205, "CUiKUzivcisFrm", "Uživatelský číselník", kMenuZadne},
    {44095, 0, 0, "CUiKPrijemciFrm", "Příjemci plateb - formulář", kMenuKonfigurace},
    {44096, 0, 0, "CUiKPrijemciFrm", "Banky - formulář", kMenuKonfigurace},
    {44194, 0, 0, "CUiKonfMsgView", "Události", kMenuKonfigurace},
    {44098, 0, 5203, "CUiKPmediaFrm", "Platební médium", kMenuKonfigurace},
    {44097, 0, 5226, "CUiKSmediaFrm", "Sběrné médium", kMenuKonfigurace, "Sběrná média - formulář"},
    {44099, 0, 0, "CUiKUmediaFrm", "Účetní médium", kMenuKonfigurace, "Účetní média - formulář"},
    {44113, 0, 5231, "CUiFiltrPMediaView", "Filtry - Transakce", kMenuKonfigurace},
    {44114, 0, 5232, "CUiFiltrSMediaView", "Filtry - Sběrné účty", kMenuKonfigurace},
    {44467, 0, 0, "CUiSeznStavView", "Parametry &měsíční", kMenuKonfigurace},
    {44130, 0, 5237, "CUiSeznUkaView", "Uživatelské ukazatele", kMenuKonfigurace},
    // Each entry names the groups its list shows: 44161 the wages, 44162 the compensations
    // and benefits, 44160 the tax and insurance (with the sixth group).
    {44161, 0, 0, "CUiPopisSlView", "Složky mzdy", kMenuKonfigurace},
    {44162, 0, 0, "CUiPopisSlView", "Složky náhrady a dávky", kMenuKonfigurace},
    {44160, 0, 0, "CUiPopisSlView", "Složky daň a pojištění", kMenuKonfigurace},
    {44165, 0, 0, "CUiPopisSlView", "Složky zálohy a srážky", kMenuKonfigurace},
    // A liability's per-unit settings: opened from the liabilities with "Platby - útvary".
    {44108, 0, 0, "CUiSeznKonfView", "Platby za útvary", kMenuZadne},
    {44115, 0, 0, "CUiSeznKonfView", "Uživatelská návěští", kMenuCiselniky},
    {44153, 0, 0, "CUiSeznKonfView", "Banky", kMenuCiselniky},
    {44156, 0, 0, "CUiSeznKonfView", "Účty", kMenuCiselniky},
    {44157, 0, 0, "CUiSeznKonfView", "Závazky", kMenuCiselniky},
    {44158, 0, 0, "CUiSeznKonfView", "Příjemci plateb", kMenuCiselniky},
    {44159, 0, 0, "CUiSeznKonfView", "Sběrné účty", kMenuCiselniky},
    {44166, 0, 0, "CUiSeznKonfView", "Platební média", kMenuCiselniky},
    {44169, 0, 0, "CUiSeznKonfView", "Účetní jednotky", kMenuCiselniky},
    {44170, 0, 0, "CUiSeznKonfView", "Útvary", kMenuCiselniky},
    {44171, 0, 0, "CUiSeznKonfView", "Uživatelé", kMenuCiselniky},
    {44173, 0, 0, "CUiSeznKonfView", "Divize", kMenuCiselniky},
    {44176, 0, 0, "CUiSeznKonfView", "Uživatelské číselníky", kMenuCiselniky},
    {44184, 0, 0, "CUiSeznKonfView", "Účetní médium", kMenuCiselniky},
    {44112, 0, 5229, "CUiPTarifyView", "Tarifní platy (odst.1)", kMenuCiselniky},
    {44117, 0, 5229, "CUiPTarifyView", "Tarifní platy (odst.3; +25%)", kMenuCiselniky},
    {44118, 0, 5229, "CUiPTarifyView", "Tarifní platy (odst.2;  +8%)", kMenuCiselniky},
    {44119, 0, 5229, "CUiPTarifyView", "Tarifní platy (odst.2; +10%)", kMenuCiselniky},
    {44120, 0, 5229, "CUiPTarifyView", "Tarifní platy (odst.2; +14%)", kMenuCiselniky},
    {44121, 0, 5229, "CUiPTarifyView", "Tarifní platy (odst.3; +17%)", kMenuCiselniky},
    {44122, 0, 5229, "CUiPTarifyView", "Tarifní platy (odst.4; +40%)", kMenuCiselniky},
    {44123, 0, 5229, "CUiPTarifyView", "NV 564/2006 (§5 odst.1)", kMenuCiselniky},
    {44124, 0, 5229, "CUiPTarifyView", "NV 564/2006 (§5 odst.2)", kMenuCiselniky},
    {44125, 0, 5229, "CUiPTarifyView", "NV 564/2006 (§5 odst.3)", kMenuCiselniky},
    {44504, 0, 5229, "CUiPTarifyView", "NV 564/2006 (§5 odst.3)", kMenuCiselniky},
    {44126, 0, 5229, "CUiPTarifyView", "NV 565/2006 (§5 odst.1)", kMenuCiselniky},
    {44503, 0, 5229, "CUiPTarifyView", "NV 565/2006 (§5 odst.2)", kMenuCiselniky},
    {44127, 0, 5229, "CUiPTarifyView", "NV 566/2006 (§2)", kMenuCiselniky},
    {44174, 0, 5220, "CUiPValutyView", "Valuty", kMenuCiselniky},
    {44175, 0, 5202, "CUiPValutyView", "Země", kMenuCiselniky},
    {44129, 0, 5221, "CUiSRozpocetView", "Rozpočty", kMenuCiselniky},
    {44102, 0, 5225, "CUiVetnePolozkyView", "Větné položky - list", kMenuCiselniky},
};

// The views of the open employee (CZulpas40Doc::IsPohledPracovnika): his forms and pages,
// his month's lists and pay slips, his absences, his health-insurer reports and his indicator
// values.
constexpr int kPohledyOtevrenehoPracovnika[] = {
    44082, 44138, 44087, 44143, 44086, 44142, 44144, 44139, 44485, 44136, 44484, 44088, 44089,
    44471, 44140, 44141, 44133, 44134, 44510, 44085, 44135, 44137, 44192, 44183, 44131};

// The guided sequences: each view followed by the next one.
const std::pair<int, int> kPohledyKrokyPracovnik[] = {
    {44082, 44087}, {44087, 44143}, {44143, 44086}, {44086, 44142}, {44142, 44139},
    {44139, 44484}, {44484, 44136}, {44136, 44485}, {44485, 44088}, {44088, 44089}};
// The pairs form a chain from 44154 to 44164. The last view is no pair's first member, and this is
// how the sequence ends: GetNextStepView finds no entry and returns 0. Both sequences go into the
// same map, so a view may have a successor in only one of them; a second entry would replace the
// first.
const std::pair<int, int> kPohledyKrokyFirma[] = {{44154, 44167}, {44167, 44466}, {44466, 44155},
                                                  {44155, 44163}, {44163, 44172}, {44172, 44093},
                                                  {44093, 44094}, {44094, 44164}};

// The host of the wage-component list, holding the document's expanded groups it reads.
class PopisSlHost : public CUiAppStavListHost
{
public:
    // Only a reference to the document is kept inside m_rozbaleni, so the document has to outlive
    // the host and the list that owns the host.
    explicit PopisSlHost(CZulpas40Doc& doc) : m_rozbaleni(doc) {}
    // Read-only access, used for the wage-component list, which asks what is expanded but is given
    // no way to change it through this interface.
    const IKonfigSlVyber& GetRozbaleni() const { return m_rozbaleni; }
    // Writable access to the same object, used for the statistics group lists, which also select
    // the indicator and toggle categories.
    IKonfigSlVyber& GetVyber() { return m_rozbaleni; }

private:
    // Lists get a reference to this member in their constructor. Keeping it by value in the host
    // ties its life to the host, and the host is a child of the list, so it is destroyed only
    // after the list's own destructor has run.
    CZulpas40DocKonfigSl m_rozbaleni;
};

// The image index of an icon resource in the open document's image lists, for the rows of a
// view's list (-1 without a document).
int ObrazekDokumentu(int resourceId)
{
    // A plain function and not a capturing lambda, so the same one can be handed to both insurance
    // forms. The document is looked up at each call, which means no form holds a pointer to it for
    // the sake of its icons.
    const CZulpas40Doc* doc = GetZulpasDoc();
    return doc ? doc->GetImageIndex(resourceId) : -1;
}

// The windows of the views that are built: class name and the window's constructor.
QHash<QString, CZulpas40Doc::ViewFactory> PohledyOkna()
{
    // The hash is keyed by the class names of the view tables. The factories keep no window and
    // read the state afresh when called, so each can run many times, once for each window opened.
    // A class named in a table but missing here leaves its views registered yet unavailable:
    // IsViewAvailable answers false and CreateView returns null.
    QHash<QString, CZulpas40Doc::ViewFactory> okna;
    // The simplest kind of factory, used for forms that need nothing but the context and a parent.
    // The new widget belongs to the parent by Qt's ownership; with a null parent the caller owns
    // it.
    okna.insert(QStringLiteral("CUiKFirDataFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKFirDataFrm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKFirudajFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKFirudajFrm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKFirParaFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKFirParaFrm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKFirKonfFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKFirKonfFrm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKPmediaFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    // The template has already opened the medium by the time this returns. Only
                    // what the payment medium has beyond the others is wired here.
                    auto* view = otevritMedium<CUiKPmediaFrm>(kontext, parent);
                    // The medium's filters: the list takes the medium's id when the page may be
                    // left.
                    view->SetOtevritFiltry([](qint32 id) {
                        // The state is asked first because a refusal must leave no trace: if the
                        // id were stored before the check, it would stay pending and be picked up
                        // by some view opened later. When leaving is allowed, the id has to be
                        // pending before OpenForm, so that it is there when the new view is built.
                        CUiAppStav& s = GetAppStav();
                        if (!s.CanLeaveView())
                            return;
                        s.SetPendingObject(id);
                        s.OpenForm(44113);
                    });
                    return view;
                });
    okna.insert(
        QStringLiteral("CUiKPrijemciFrm"),
        [](const CBoFormKontext& kontext, QWidget* parent) -> QWidget* {
            // Two values decide the form: the organisation's id, where 0 means a new one, and its
            // kind, which is sought in turn in the pending object, in the view's identity and in
            // the stored record.
            CUiAppStav& stav = GetAppStav();
            // The organisation's kind comes as the pending object (the banks' view edits banks
            // alone); a stored organisation is found by the view's locator and, shown again
            // without a kind, keeps its own.
            constexpr int kPohledBanky = 44096;
            constexpr quint8 kDruhBanky = 5;
            // The locator is consulted only outside new mode. In new mode it may still name the
            // organisation shown last, which must not be opened in place of an empty form.
            const qint32 org =
                stav.IsNewMode() ? 0 : GetZulpasItem().GetLookForItem(stav.GetActiveView()).m_nId;
            // Only the low byte of the pending object is the kind, so 0x0105 gives 5. No pending
            // object gives 0, meaning "not known yet". It is taken for the banks' view too,
            // although the next step overrides it there, so that it does not stay pending.
            quint8 druh = quint8(stav.TakePendingObject().value_or(0) & 0xFF);
            if (stav.GetActiveView() == kPohledBanky)
                druh = kDruhBanky;
            // The record is read only when the kind is still 0, the organisation is a stored one
            // and there is a data source. A kind from the pending object or from the banks' view
            // therefore costs no read. For a new organisation without a kind nothing can be looked
            // up, the kind stays 0, and the check below ends with no window.
            if (CDaoZulpasDataPrihlaseni* data = kontext.GetData<CDaoZulpasDataPrihlaseni>();
                druh == 0 && org != 0 && data) {
                CAoOrganizace ulozena;
                data->LoadOrganizace(kontext.GetFirmaId(), org, &ulozena);
                druh = ulozena.druh;
            }
            // Without a kind the view has no form to show.
            if (CUiKPrijemciFrm::GetDialogId(druh) == 0)
                return nullptr;
            // The kind chooses the form's layout and the id its content. An id of 0 arrives here
            // only with a kind that came from the pending object or from the banks' view.
            return new CUiKPrijemciFrm(druh, org, kontext, parent);
        });
    okna.insert(QStringLiteral("CUiKSmediaFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    auto* view = otevritMedium<CUiKSmediaFrm>(kontext, parent);
                    // The layout list (44286 opens view 44102) and the filters (44244 opens 44114).
                    view->SetOtevritSeznam([](int prikaz, qint32 id) {
                        // Both commands of the collecting medium share this callback and differ
                        // only in the view they open. The comparison singles out the filters, so
                        // any other command number leads to the layout list 44102. The order is
                        // the same as for the payment medium: permission to leave, pending id,
                        // then the view.
                        CUiAppStav& s = GetAppStav();
                        if (!s.CanLeaveView())
                            return;
                        s.SetPendingObject(id);
                        s.OpenForm(prikaz == CUiKSmediaFrm::kCmdFiltry ? 44114 : 44102);
                    });
                    // The document is found when the command is given and not captured when the
                    // form is built; with none open, the export and the import below simply do
                    // nothing.
                    view->SetExportCS([](const QString& ucet) {
                        if (CZulpas40Doc* doc = GetZulpasDoc())
                            doc->ExportBankSpojCS(ucet);
                    });
                    view->SetImportCS([] {
                        if (CZulpas40Doc* doc = GetZulpasDoc())
                            doc->ImportBankSpojCS();
                    });
                    return view;
                });
    okna.insert(QStringLiteral("CUiKUmediaFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    auto* view = otevritMedium<CUiKUmediaFrm>(kontext, parent);
                    return view;
                });
    // The list number is the id of the view's record locator.
    okna.insert(QStringLiteral("CUiKUzivcisFrm"), [](const CBoFormKontext& kontext,
                                                     QWidget* parent) {
        // The locator is read under the form's own command and not under the active view, so
        // whoever opens the form must store the list number there. The number is narrowed to eight
        // bits: 12 stays 12, but 256 would become 0, so list numbers must lie within 0 to 255.
        return new CUiKUzivcisFrm(
            quint8(GetZulpasItem().GetLookForItem(CUiKUzivcisFrm::kCmd).m_nId), kontext, parent);
    });
    okna.insert(QStringLiteral("CUiKFiruzpsFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKFiruzpsFrm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKFirPrepFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKFirPrepFrm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKOrgFin1Frm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKOrgFin1Frm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKOrgSoc1Frm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKOrgSoc1Frm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKOrgZdr1Frm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKOrgZdr1Frm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKOrgPoj1Frm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKOrgPoj1Frm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKOrgSpr1Frm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKOrgSpr1Frm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKFirnastFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKFirnastFrm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKFiripamFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKFiripamFrm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKFirisopFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKFirisopFrm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKFirispvFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKFirispvFrm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKFirisrpFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKFirisrpFrm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKFirstatFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKFirstatFrm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKPracovFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKPracovFrm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKXPomerFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    // The relation's forms take their view group from the application state at the
                    // moment they are built, so the group must already be in the state when the
                    // view is created.
                    return new CUiKXPomerFrm(kontext, parent, SkupinaPohleduZeStavu(GetAppStav()));
                });
    okna.insert(
        QStringLiteral("CUiKXPDovolFrm"), [](const CBoFormKontext& kontext, QWidget* parent) {
            auto* okno = new CUiKXPDovolFrm(kontext, parent, SkupinaPohleduZeStavu(GetAppStav()));
            // The view parameter has no fixed meaning; each factory decides how to read it. Here,
            // and for the earnings and practice views, it is the relation's number, while the tax
            // settlement form takes it as a year.
            okno->SetCisloPomeru(quint16(GetAppStav().GetViewParam()));
            return okno;
        });
    okna.insert(QStringLiteral("CUiKXPPlatFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKXPPlatFrm(kontext, parent, SkupinaPohleduZeStavu(GetAppStav()));
                });
    okna.insert(QStringLiteral("CUiKXPuvazFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKXPuvazFrm(kontext, parent, SkupinaPohleduZeStavu(GetAppStav()));
                });
    okna.insert(QStringLiteral("CUiKZpvyplFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKZpvyplFrm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKProhlaseniFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKProhlaseniFrm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKZuctrokFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    // The view's parameter is the settlement year; without one, the year in
                    // progress.
                    const qint16 rok = GetAppStav().GetViewParam();
                    // The limit tells a year from an empty or unrelated parameter: 2008 opens the
                    // settlement of 2008, while 0 or 3 falls back to the year of the context. The
                    // value is widened to an unsigned year only after the test, so a negative
                    // parameter also ends in the fallback.
                    return new CUiKZuctrokFrm(rok > 1990 ? quint16(rok) : kontext.GetRokZuctovani(),
                                              kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKSocpojFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    auto* okno = new CUiKSocpojFrm(kontext, parent);
                    // The form gets a function and not the image lists themselves, so an icon is
                    // looked up in the document that is open when the form asks for it.
                    okno->SetObrazky(ObrazekDokumentu);
                    return okno;
                });
    okna.insert(QStringLiteral("CUiKZdravpojFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    auto* okno = new CUiKZdravpojFrm(kontext, parent);
                    okno->SetObrazky(ObrazekDokumentu);
                    return okno;
                });
    okna.insert(QStringLiteral("CUiKPersonFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return new CUiKPersonFrm(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiKNavestiUzivFrm"), [](const CBoFormKontext& kontext,
                                                         QWidget* parent) {
        auto* okno = new CUiKNavestiUzivFrm(kontext, parent);
        // A label comes back from its filter list as the pending object, and is opened for
        // editing by the locator of the view.
        CUiAppStav& stav = GetAppStav();
        // A pending label takes precedence over the locator, and the locator counts only in edit
        // mode. In another mode with nothing pending no label is set, and the form starts as its
        // constructor left it. Both sources are narrowed to 16 bits, the width of a label code.
        if (const std::optional<qint32> kod = stav.TakePendingObject())
            okno->SetNavesti(qint16(*kod));
        else if (stav.IsEditMode())
            okno->SetNavesti(qint16(GetZulpasItem().GetLookForItem(stav.GetActiveView()).m_nId));
        // A label stored as new is the one the label views find again (the record locator of
        // the label command): a pending object would go to whatever view opened next.
        okno->GetKontroler().SetNoveNavesti(
            [](qint16 kod) { GetZulpasItem().SetLookForId(CUiKNavestiUzivFrm::kCmd, kod); });
        // The label is recorded in two places for two different readers: the pending object is for
        // the filter list about to open, and the locator keeps the label findable when the form is
        // later opened for editing. Neither is touched when the page may not be left.
        okno->SetFiltry([](qint16 kod) {
            CUiAppStav& s = GetAppStav();
            if (!s.CanLeaveView())
                return;
            GetZulpasItem().SetLookForId(CUiKNavestiUzivFrm::kCmd, kod);
            s.SetPendingObject(kod);
            s.OpenForm(44116);
        });
        // The label's file goes to and comes from the data set's archive folder.
        QString archiv;
        // The folder is fixed when the form opens and copied into the export callback, so that
        // callback needs no document later. With no document or no registration data the string
        // stays empty.
        if (CZulpas40Doc* doc = GetZulpasDoc(); doc && doc->GetRegData())
            archiv = doc->GetRegData()->GetDatabaseArchiv();
        // The context arrives as a reference but is captured by copy in both callbacks: they run
        // long after the factory has returned, when the caller's object may be gone. The form
        // pointer can be captured as it is, because the form itself holds the callbacks.
        okno->SetSoubory(
            [okno, archiv, kontext](qint16 kod) {
                ExportovatNavestiUziv(okno->window(), kontext, archiv, kod,
                                      NavestiSouborJmeno::Nazev);
            },
            [okno, kontext](qint16 kod) -> std::optional<qint16> {
                // An empty path means no file was chosen. The callback then returns no value,
                // which is different from returning code 0, and nothing is imported or remembered.
                const QString cesta = ZvolitSouborImportu(okno->window());
                if (cesta.isEmpty())
                    return std::nullopt;
                // The import returns a label code or nothing. Only a real code other than 0 moves
                // the locator; with nothing imported, the locator keeps naming the label it named
                // before.
                const std::optional<qint16> posledni =
                    ImportovatNavestiFormulare(okno->window(), kontext, cesta, kod);
                // The label lists find the label the form now shows.
                if (posledni && *posledni != 0)
                    GetZulpasItem().SetLookForId(CUiKNavestiUzivFrm::kCmd, *posledni);
                // The result is passed on unchanged, so the form can tell "no label" from a code
                // and show the label in question.
                return posledni;
            });
        return okno;
    });
    okna.insert(QStringLiteral("CUiKZapvydFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    auto* okno = new CUiKZapvydFrm(kontext, parent);
                    // The number is set right after construction and before the widget is
                    // returned, so whoever receives the form gets it with its relation already
                    // chosen.
                    okno->SetCisloPomeru(quint16(GetAppStav().GetViewParam()));
                    return okno;
                });
    okna.insert(QStringLiteral("CUiKPrumvydFrm"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    auto* okno = new CUiKPrumvydFrm(kontext, parent);
                    okno->SetCisloPomeru(quint16(GetAppStav().GetViewParam()));
                    return okno;
                });
    // These builders are functions with the factory's signature and are stored directly. For this
    // block the class name is the only link between a row of the view tables and its window.
    okna.insert(QStringLiteral("CUiPTarifyView"), VytvoritTarifyView);
    okna.insert(QStringLiteral("CUiPValutyView"), VytvoritValutyView);
    okna.insert(QStringLiteral("CUiSRozpocetView"), VytvoritRozpocetView);
    okna.insert(QStringLiteral("CUiVetnePolozkyView"), VytvoritVetnePolozkyView);
    okna.insert(QStringLiteral("CUiFiltrPMediaView"), VytvoritFiltrPMediaView);
    okna.insert(QStringLiteral("CUiFiltrSMediaView"), VytvoritFiltrSMediaView);
    okna.insert(QStringLiteral("CUiPolFiltrView"), VytvoritPolFiltrView);
    okna.insert(QStringLiteral("CUiKUsestavaFrm"), VytvoritUsestavaFrm);
    okna.insert(QStringLiteral("CUiSeznamyView"),
                [](const CBoFormKontext& /*kontext: the document hands its own*/,
                   QWidget* parent) -> QWidget* {
                    // This view is built on the document itself, so without one there is no window
                    // and null goes back to the caller. The same holds for the average-earnings
                    // view and the pay slip.
                    CZulpas40Doc* doc = CZulpas40Doc::GetDoc();
                    return doc ? new CUiSeznamyViewDoc(*doc, parent) : nullptr;
                });
    okna.insert(QStringLiteral("CUiPrumVydView"),
                [](const CBoFormKontext& /*kontext: the document hands its own*/,
                   QWidget* parent) -> QWidget* {
                    CZulpas40Doc* doc = CZulpas40Doc::GetDoc();
                    return doc ? new CUiPrumVydViewDoc(*doc, parent) : nullptr;
                });
    okna.insert(QStringLiteral("CUiSeznKonfView"), [](const CBoFormKontext& kontext,
                                                      QWidget* parent) {
        // One class serves many code lists, from banks to accounting media. The host has to exist
        // before the list, whose constructor takes it, and therefore cannot be given its parent at
        // once; setParent afterwards hands it to the list, which then deletes it as a child.
        auto* host = new CUiAppStavListHost;
        auto* seznam = new CUiSeznKonfView(host, kontext, parent);
        host->setParent(seznam);
        // Commands reaching the host are passed to the list's own handler, and its result goes
        // back to the host. The list pointer stays valid for as long as the callback can run,
        // since the host is the list's child.
        host->SetPrikazy([seznam](int prikaz) { return seznam->OnCommand(prikaz); });
        if (CZulpas40Doc* doc = GetZulpasDoc(); doc && doc->GetRegData())
            seznam->SetArchivSlozka(doc->GetRegData()->GetDatabaseArchiv());
        // The callback's argument is ignored: the chooser is given only the window to stand over,
        // found at the moment of the call.
        seznam->SetVyberSouboru(
            [seznam](const QString&) { return ZvolitSouborImportu(seznam->window()); });
        // An optional pending value is used instead of a special number so that 0 can still be
        // passed on as a value. It is stored before the form opens, because the form's factory
        // takes it while it is being built. For example, form 44095 with pending 5 and id 0 opens
        // in new mode and its factory reads kind 5; an id other than 0 opens that stored record
        // for editing.
        seznam->SetOtevritFormular([](int formular, std::optional<qint32> pending, qint32 id) {
            if (pending)
                GetAppStav().SetPendingObject(*pending);
            if (id != 0)
                GetAppStav().OpenEditForm(formular, id);
            else
                GetAppStav().OpenNewForm(formular);
        });
        // The id travels twice: as the pending object for the list about to open, and as an
        // argument of OpenReturnList. The pending object has to be set first, since the list may
        // be built during that call.
        seznam->SetOtevritSeznam([](int viewId, qint32 id) {
            GetAppStav().SetPendingObject(id);
            GetAppStav().OpenReturnList(viewId, id);
        });
        // Opened in return mode, the per-unit payments show the payment code of the locator.
        if (GetAppStav().IsReturnMode())
            seznam->SetZapamatovaneId(
                GetZulpasItem().GetLookForItem(GetAppStav().GetActiveView()).m_nId);
        // Runs the user dialog for the list and returns its closing code. The data source and the
        // period state are taken from the list's context at each call, and if either is missing
        // the result is 0 without a dialog being shown.
        seznam->SetDialogUzivatele([seznam](qint32 id, quint8 prava) {
            CDaoZulpasDataPrihlaseni* data = seznam->Kontext().GetData<CDaoZulpasDataPrihlaseni>();
            CBoCasovyStav* stav = seznam->Kontext().GetCasovyStav();
            if (!data || !stav)
                return 0;
            // An id other than 0 opens that stored user. With 0 the dialog is built from the
            // rights passed in, so prava matters only for a new user and is ignored for a stored
            // one.
            std::unique_ptr<CUiKUzivatelDlg> dlg =
                id != 0 ? std::make_unique<CUiKUzivatelDlg>(*data, *stav, id, seznam->Kontext(),
                                                            seznam->window())
                        : std::make_unique<CUiKUzivatelDlg>(*data, *stav, prava, seznam->Kontext(),
                                                            seznam->window());
            // Moving to the neighbouring user makes sense only within the stored ones, so it is
            // switched off while a new user is being entered.
            dlg->SetNavigace(id != 0);
            const int vysledek = dlg->exec();
            // Next and previous commit just as OK does, so moving on does not lose what was typed;
            // any other code drops the changes. The commit must come before the function returns,
            // because the dialog with its data is destroyed there. The code itself is returned, so
            // the list can tell which button was used.
            if (vysledek == CUiXKontrolaDlg::kIdOk || vysledek == CUiXKontrolaDlg::kIdDalsi ||
                vysledek == CUiXKontrolaDlg::kIdPredchozi)
                dlg->CommitData();
            return vysledek;
        });
        return seznam;
    });
    okna.insert(QStringLiteral("CUiPopisSlView"),
                [](const CBoFormKontext& kontext, QWidget* parent) -> QWidget* {
                    // The return type is spelled out because one path returns nullptr and another
                    // a list pointer; a lambda cannot deduce a common type from the two.
                    CZulpas40Doc* doc = GetZulpasDoc();
                    if (!doc)
                        return nullptr;
                    // The host plays two parts: it carries the list's commands and owns the object
                    // through which the list reads what is expanded. That is why it appears twice
                    // among the list's arguments below, once as a reference to that object and
                    // once as itself.
                    auto* host = new PopisSlHost(*doc);
                    auto* seznam = new CUiPopisSlView(host->GetRozbaleni(), host, kontext, parent);
                    host->setParent(seznam);
                    host->SetPrikazy([seznam](int prikaz) { return seznam->OnCommand(prikaz); });
                    // Access depends on the component's code and not only on the view. The delete
                    // command asks for the right to delete, and any other command is judged by the
                    // right to edit. The state is read on each call, so a change of rights shows
                    // at once.
                    seznam->SetPristup([](int prikaz, quint16 kod) {
                        return prikaz == CZulpasList::kCmdDelete
                                   ? GetAppStav().GetKodDeleteAccess(kod, false)
                                   : GetAppStav().GetKodEditAccess(kod, false);
                    });
                    return seznam;
                });
    // The statistics group lists: the indicator and the category filter are the document's.
    const auto skupinySl = [](auto vytvorit) {
        // Takes a small builder and returns a complete factory around it, so the document check,
        // the host and the command wiring are written once for both list classes. The builder is
        // captured by copy because the returned factory is stored in the static hash and outlives
        // everything local to this function.
        return [vytvorit](const CBoFormKontext& kontext, QWidget* parent) -> QWidget* {
            CZulpas40Doc* doc = GetZulpasDoc();
            if (!doc)
                return nullptr;
            auto* host = new PopisSlHost(*doc);
            // The common base class is enough for the wiring that follows. This is also why the
            // builders below declare the base pointer as their return type, although each creates
            // a different class.
            CUiKSkupinySlView* seznam = vytvorit(host, kontext, parent);
            host->setParent(seznam);
            host->SetPrikazy([seznam](int prikaz) { return seznam->OnCommand(prikaz); });
            // The masks change only with full access to the list.
            seznam->SetZapis([] { return GetAppStav().GetViewAccess() == 0; });
            return seznam;
        };
    };
    okna.insert(QStringLiteral("CUiKonfigSlView"),
                skupinySl([](PopisSlHost* host, const CBoFormKontext& kontext,
                             QWidget* parent) -> CUiKSkupinySlView* {
                    // The builder gets a host that already exists and passes on its writable
                    // selection: choosing an indicator or a category in the list goes through it
                    // to the document.
                    return new CUiKonfigSlView(host->GetVyber(), host, kontext, parent);
                }));
    okna.insert(QStringLiteral("CUiKon104SlView"),
                skupinySl([](PopisSlHost* host, const CBoFormKontext& kontext,
                             QWidget* parent) -> CUiKSkupinySlView* {
                    return new CUiKon104SlView(host->GetVyber(), host, kontext, parent);
                }));
    okna.insert(QStringLiteral("CUiSeznStavView"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    auto* host = new CUiAppStavListHost;
                    auto* seznam = new CUiSeznStavView(host, kontext, parent);
                    host->setParent(seznam);
                    host->SetPrikazy([seznam](int prikaz) { return seznam->OnCommand(prikaz); });
                    // A changed month recomputes every employee from that month on.
                    seznam->SetPrepocet([](const CAoObdobi& obdobi) {
                        // The firm's id comes from the document's own context at the time of the
                        // change, not from the context the factory was given. With no document
                        // open, the changed month starts no recomputation.
                        if (CZulpas40Doc* doc = GetZulpasDoc()) {
                            CAoPracPrepObdobi zmena(obdobi, 1);
                            doc->ComputePracovniciZmena(doc->GetKontext().GetFirmaId(), zmena);
                        }
                    });
                    return seznam;
                });
    // The indicator definitions (44130) and values (44131); a definition is inserted and edited
    // in the user-report column sheet.
    okna.insert(
        QStringLiteral("CUiSeznUkaView"),
        [](const CBoFormKontext& kontext, QWidget* parent) -> QWidget* {
            CZulpas40Doc* doc = GetZulpasDoc();
            if (!doc)
                return nullptr;
            // This view has two helpers with different owners. The first carries the list's
            // commands and becomes the list's child; the second connects the list with the
            // document, gets no parent and is deleted by the handler connected at the end of the
            // factory.
            auto* host = new CUiAppStavListHost;
            auto* dokument = new CZulpasUkazateleHost(*doc);
            auto* seznam = new CUiSeznUkaView(host, *dokument, kontext, parent);
            host->setParent(seznam);
            host->SetPrikazy([seznam](int prikaz) { return seznam->OnCommand(prikaz); });
            // The list received its document helper in the constructor and the helper learns of
            // the list only now, so neither can use the other fully before this point.
            dokument->SetView(seznam);
            // The indicators' definition files are written to and looked for in the archive.
            if (doc->GetRegData())
                seznam->SetArchivSlozka(doc->GetRegData()->GetDatabaseArchiv());
            // Shows the property sheet for one indicator and reports how it ended. The sheet gets
            // a pointer to the caller's set of columns, so what it commits lands in the caller's
            // vector and not in a copy.
            seznam->SetVlastnosti(
                [seznam](const CUiSeznUkaView::Zadani& zadani, CBoVector<CAoUSestSloupec>& sada) {
                    const quint8 typ = static_cast<quint8>(zadani.druh);
                    // Key 0 stands for a new indicator, for which the constructor without a key is
                    // chosen. With any other key the sheet is opened on that existing definition;
                    // position, title, page, mode and parameter are the same in both cases.
                    std::unique_ptr<CUiKUSestSloupecPsh> sheet =
                        zadani.klic == 0
                            ? std::make_unique<CUiKUSestSloupecPsh>(
                                  &sada, typ, zadani.pozice, zadani.nadpis, seznam, zadani.strana,
                                  zadani.rezim, zadani.parametr, seznam->Kontext())
                            : std::make_unique<CUiKUSestSloupecPsh>(
                                  &sada, typ, zadani.klic, zadani.pozice, zadani.nadpis, seznam,
                                  zadani.strana, zadani.rezim, zadani.parametr, seznam->Kontext());
                    // Only the closing code is filled in on every path. After a cancelled sheet
                    // the order, page and id keep their default values, so the caller has to look
                    // at the code first.
                    CUiSeznUkaView::Vysledek vysledek;
                    vysledek.kod = sheet->exec();
                    // Next and previous count as acceptance, the same as OK, so a definition is
                    // stored before the user moves to its neighbour.
                    if (vysledek.kod == CUiSeznUkaView::kIdOk ||
                        vysledek.kod == CUiSeznUkaView::kIdDalsi ||
                        vysledek.kod == CUiSeznUkaView::kIdPredchozi) {
                        // The commit has to precede the reading of the order number, because the
                        // number wanted is the one the definition was written at. An indicator
                        // written at order 7 returns 7 both as its order and as its id.
                        sheet->CommitData();
                        vysledek.poradi = sheet->GetPoradi();
                        // The counterpart of zadani.strana: the page open when the sheet closed is
                        // returned, and the caller can pass it in again for the next indicator.
                        vysledek.strana = sheet->GetActiveIndex();
                        // The indicator's own number is the order number it was written at.
                        vysledek.id = sheet->GetPoradi();
                    }
                    return vysledek;
                });
            // The list holds a reference to this helper, so it may go only once the list's own
            // destructor has run. It is not a child of the list, and without this connection it
            // would never be freed.
            QObject::connect(seznam, &QObject::destroyed, [dokument] { delete dokument; });
            return seznam;
        });
    // The employee selection: its host lives as long as the list.
    okna.insert(QStringLiteral("CUiVPracovView"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    // This host is bound to the open document, so a document has to be there when
                    // the selection is built. It is given the list itself through SetView and not
                    // a command callback, unlike the simpler hosts.
                    auto* host = new CZulpasPracovViewHost(*GetZulpasDoc());
                    auto* seznam = new CUiVPracovView(host, kontext, parent);
                    host->SetView(seznam);
                    QObject::connect(seznam, &QObject::destroyed, [host] { delete host; });
                    return seznam;
                });
    // The practice of the relation the view group holds.
    okna.insert(QStringLiteral("CUiVPraxeView"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    // The relation's number is read from the state once, when the list opens. The
                    // list stays with that relation even if the view parameter changes later.
                    return pohledySeznamZaznamu<CUiVPraxeView>(
                        kontext, parent, quint16(GetAppStav().GetViewParam()));
                });
    // The employee's registrations for the social security administration.
    okna.insert(QStringLiteral("CUiPracNepView"), VytvoritPracNepView);
    okna.insert(QStringLiteral("CUiCSSZPojView"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return pohledySeznamZaznamu<CUiCSSZPojView>(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiCSSZOzpView"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    return pohledySeznamZaznamu<CUiCSSZOzpView>(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiVHlaseniZPView"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    // Wired like the employee selection: the host first, then the list that takes
                    // it, then the list handed back to the host, and finally the deletion tied to
                    // the list's end.
                    auto* host = new CZulpasHlaseniZPViewHost(*GetZulpasDoc());
                    auto* seznam = new CUiVHlaseniZPView(host, kontext, parent);
                    host->SetView(seznam);
                    QObject::connect(seznam, &QObject::destroyed, [host] { delete host; });
                    return seznam;
                });
    okna.insert(QStringLiteral("CUiPreplatView"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    // A general list host bound to the document, which is enough where the view
                    // needs no more than its commands forwarded. The list of inactive employees
                    // below uses the same one in the same way.
                    auto* host = new CZulpasSeznamHost(*GetZulpasDoc());
                    auto* seznam = new CUiPreplatView(host, kontext, parent);
                    host->SetPrikazy([seznam](int prikaz) { return seznam->OnCommand(prikaz); });
                    QObject::connect(seznam, &QObject::destroyed, [host] { delete host; });
                    return seznam;
                });
    okna.insert(QStringLiteral("CUiVyplListekView"),
                [](const CBoFormKontext& /*kontext: the document hands its own*/,
                   QWidget* parent) -> QWidget* {
                    // The explicit return type is needed for the nullptr path, and the factory's
                    // context is ignored because the view takes the document and its context from
                    // there.
                    CZulpas40Doc* doc = CZulpas40Doc::GetDoc();
                    if (!doc)
                        return nullptr;
                    auto* listek = new CUiVyplListekViewDoc(*doc, parent);
                    // Whether bitmaps are printed is decided once, when the pay slip opens.
                    // Without registration data the answer is false, and the test for it comes
                    // first so that nothing is read through a null pointer.
                    listek->SetBitmapy(doc->GetRegData() && doc->GetRegData()->IsTisknoutBitmapy());
                    // The font, in contrast to the bitmaps, is supplied by a callback that asks
                    // the document each time. A choice made in the view menu can thus reach a pay
                    // slip that is already open; with no document the answer is 0.
                    listek->SetVolbaFontu([] {
                        const CZulpas40Doc* d = CZulpas40Doc::GetDoc();
                        return d ? d->GetVyplListFont() : qint16(0);
                    });
                    return listek;
                });
    okna.insert(QStringLiteral("CUiVyplListekFixView"),
                [](const CBoFormKontext& kontext, QWidget* parent) -> QWidget* {
                    // The fixed-format pay slip works from the context alone, so unlike the one
                    // above it needs no document check and no wiring.
                    return new CUiVyplListekFixView(kontext, parent);
                });
    okna.insert(QStringLiteral("CUiVSestavView"), VytvoritSestavView);
    okna.insert(QStringLiteral("CUiVSestavEldpView"), VytvoritSestavEldpView);
    okna.insert(QStringLiteral("CUiEldpListekView"), VytvoritEldpListekView);
    okna.insert(QStringLiteral("CUiEldpListekView04"), VytvoritEldpListekView);
    // The event messages: new ones are stamped with the logged-in user; the commands follow the
    // rights of the view.
    okna.insert(
        QStringLiteral("CUiKonfMsgView"), [](const CBoFormKontext& kontext, QWidget* parent) {
            // The host is owned by the list through setParent, as with the other configuration
            // lists. The user's id is read from the context while the list is built, so the list
            // keeps that user for as long as it exists.
            auto* host = new CUiAppStavListHost;
            auto* seznam = new CUiKonfMsgView(host, kontext.GetUzivatel().GetId(), kontext, parent);
            host->setParent(seznam);
            host->SetPrikazy([seznam](int prikaz) { return seznam->OnCommand(prikaz); });
            // Three rights for three commands: inserting needs the right to the view itself,
            // editing and deleting the rights to the list's rows. Deleting is the remaining case,
            // so any command other than insert and edit is judged by the right to delete.
            seznam->SetPristup([](int prikaz) {
                const CUiAppStav& stav = GetAppStav();
                if (prikaz == CZulpasList::kCmdInsert)
                    return stav.GetViewAccess();
                return prikaz == CZulpasList::kCmdEdit ? stav.GetListEditAccess()
                                                       : stav.GetListDeleteAccess();
            });
            return seznam;
        });
    okna.insert(QStringLiteral("CUiVAnalyzView"),
                [](const CBoFormKontext& kontext, QWidget* parent) {
                    // The same arrangement as for the tax overpayments: the host outlives the
                    // list's destructor and is deleted by the list's destroyed signal.
                    auto* host = new CZulpasSeznamHost(*GetZulpasDoc());
                    auto* seznam = new CUiVAnalyzView(host, kontext, parent);
                    host->SetPrikazy([seznam](int prikaz) { return seznam->OnCommand(prikaz); });
                    QObject::connect(seznam, &QObject::destroyed, [host] { delete host; });
                    return seznam;
                });
    return okna;
}

// Builds the hash at the first call and returns the same one ever after. It is shared by the whole
// program and not kept per document, so a factory changed through RegisterViewFactory holds for
// each document, and a const method such as CreateView can reach it without holding it as a
// member.
QHash<QString, CZulpas40Doc::ViewFactory>& PohledyFactories()
{
    static QHash<QString, CZulpas40Doc::ViewFactory> factories = PohledyOkna();
    return factories;
}

// Searches the employee table first and the configuration table second, and returns null for an
// unknown id. The result points into the constant tables, so it stays valid and must not be freed.
// The tables are short enough for a plain scan.
const PohledyZaznam* PohledyNajdi(int viewId)
{
    for (const PohledyZaznam& z : kPohledyPracovnik)
        if (z.viewId == viewId)
            return &z;
    for (const PohledyZaznam& z : kPohledyKonfigurace)
        if (z.viewId == viewId)
            return &z;
    return nullptr;
}

// The literals hold Czech letters in UTF-8; reading them as Latin-1, as is done with the class
// names, would garble them.
QString PohledyText(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Enters the employee, monthly and report views into the application state and then adds the
// commands that open a pair of views from one group. Until this has run, CreateView and
// IsViewAvailable do not find these ids, although GetViewTitle and GetMenu already list them.
void CZulpas40Doc::RegisterViewClasses()
{
    for (const PohledyZaznam& z : kPohledyPracovnik)
        m_appStav.RegisterView(z.viewId, z.stringId, QLatin1String(z.viewClass), z.groupId);
    // The relation's basic data with its holiday, and its working time with its pay.
    m_appStav.RegisterGroupCommand(44223, kPohledySkupinaPomer, 44139, 44484);
    // The first view named is also the one whose id the group bears. Both rows carry this group in
    // the table; the command only names which two of the group's views belong to it.
    m_appStav.RegisterGroupCommand(44224, kPohledySkupinaUvazek, 44136, 44485);
    // "Údaje o praxi..." of the pay form asks for the relation's practice records by their
    // command, which shows the one practice view whatever the group's flags.
    m_appStav.RegisterGroupCommand(CUiKXPPlatFrm::kCmdPraxe, kPohledySkupinaPomer, 44471, 44471);
}

// The same registration for the configuration and code-list table, kept apart so that it can run
// separately. These views have no group commands, since each row in that table has group 0.
void CZulpas40Doc::RegisterKonfigViewClasses()
{
    for (const PohledyZaznam& z : kPohledyKonfigurace)
        m_appStav.RegisterView(z.viewId, z.stringId, QLatin1String(z.viewClass), z.groupId);
}

// Assigns the toolbars of the employee and report views and enters the employee's guided sequence.
// In a list of commands a 0 stands for a gap between buttons. The lists hold only what a view has
// at all times; the buttons for moving through a sequence are added by GetViewToolbar while a
// sequence is running.
void CZulpas40Doc::RegisterViews()
{
    RegisterToolbar(44082, {44247, 44020, 0, 44018, 0, 44473, 0, 44281});
    RegisterToolbar(44138, {44020, 0, 44018, 0, 44473});
    // The relation pages switch the forms of their group, each command marked while its form
    // is shown, and fill the employee documents with their relation's texts.
    for (const int pomer : {44139, 44484})
        RegisterToolbar(pomer,
                        {CUiKXPomerFrm::kCmdZaklUdaje, CUiKXPomerFrm::kCmdDovolena, 0, 44473});
    // Both forms of the group carry the same two switching commands, so the user can go back the
    // way he came. Leaving them out of one bar would make the switch one-way.
    RegisterToolbar(44136, {CUiKXPuvazFrm::kCmdUvazek, CUiKXPuvazFrm::kCmdPlat});
    RegisterToolbar(44485, {CUiKXPuvazFrm::kCmdUvazek, CUiKXPuvazFrm::kCmdPlat, 0, 44473});
    RegisterToolbar(44476, {44477, 0, 44478, 44479, 0, 44480});
    // The settlement form prints its computation sheet.
    RegisterToolbar(44144, {44519, 0, 57609, 57607});
    RegisterToolbar(44187, {57609, 57607, 0, 44369});
    RegisterToolbar(44489, {57609, 57607, 0, 44369});
    RegisterToolbar(44188, {57609, 57607, 0, 44022});
    RegisterToolbar(44189, {57609, 57607, 0, 44022});
    // The employee's monthly lists: insert, edit and delete of their items.
    for (const int seznam : {44140, 44134, 44510})
        RegisterToolbar(seznam, {44023, 44024, 0, 44022});
    // The absence list also previews and prints a benefit's claim attachment, the tax list
    // the annual settlement's computation sheet.
    RegisterToolbar(44141, {44023, 44024, 0, 44022, 0, 44519, 0, 57609, 57607});
    RegisterToolbar(44133, {44023, 44024, 0, 44022, 0, 44519, 0, 57609, 57607});
    // The absence records list previews and prints the claim of the record last opened.
    RegisterToolbar(44192, {44023, 44024, 0, 44022, 0, 57609, 57607});
    RegisterToolbar(44190, {44023, 44024, 0, 44022});
    RegisterToolbar(44191, {44023, 44024, 0, 44022});
    RegisterToolbar(44471, {44023, 44024, 0, 44022});
    // The report screens create, preview, print and export the marked reports.
    for (const int sestavy :
         {44145, 44146, 44147, 44148, 44149, 44152, 44185, 44474, 44178, 44179, 44180, 44181})
        RegisterToolbar(sestavy, {44254, 44276, 0, 57609, 57607, 0, 44266});
    // The pay slip inserts an item by its code, previews and prints itself, and fills the
    // employee documents.
    RegisterToolbar(44135, {44023, 0, 57609, 57607, 0, 44473});
    // The average-earnings list chooses the span of its summary column from its bar.
    RegisterToolbar(CUiPrumVydView::kView, {CUiPrumVydView::kCmdSumarni});
    // The fixed-grid pay slip previews and prints itself.
    RegisterToolbar(44137, {57609, 57607});
    // The collecting medium's own bar: its filter rules and its record layout.
    RegisterToolbar(44097, {44244, 44286, 0, kPrikazNastrojeCS});
    // The payment medium's own bar: saving it where it stands, then its filters, without which
    // no payment reaches the medium.
    RegisterToolbar(44098, {kPrikazUlozZmeny, 0, 44243});
    // Only the order of the views is stored. The employee pages get their continue and cancel
    // buttons later, from GetViewToolbar, because the same pages are also opened outside the
    // sequence.
    for (const auto& [od, kam] : kPohledyKrokyPracovnik)
        m_dalsiKrok.insert(od, kam);
}

// The counterpart of RegisterViews for the configuration: toolbars for its lists and forms, and
// then the firm's guided sequence. Unlike the employee's, the firm's step views get the sequence's
// buttons as their registered bar.
void CZulpas40Doc::RegisterKonfigurace()
{
    RegisterToolbar(44113, {44023, 44024, 0, 44022});
    // The user indicators' definitions recompute the firm's stored values.
    RegisterToolbar(44130, {CUiSeznUkaView::kCmdPrepocet});
    // The event messages: new, edit and delete, as their context menu offers them.
    RegisterToolbar(44194, {44023, 44024, 0, 44022});
    // The units, the users and the payment media: a new one is added from the bar, not only
    // with the Insert key.
    for (const int seznam : {44170, 44171, 44166})
        RegisterToolbar(seznam, {44023, 44024, 0, 44022});
    // The component lists and the P 1-04 lists share one base class, and with it the commands for
    // the categories, the group change and the indicators, so one bar fits all eight.
    for (int skupiny : {44103, 44104, 44105, 44106, 44506, 44507, 44508, 44509})
        RegisterToolbar(skupiny, {44024, 0, CUiKSkupinySlView::kCmdKategorie,
                                  CUiKSkupinySlView::kCmdSkupinaHromadne,
                                  CUiKSkupinySlView::kCmdIndikatory});
    RegisterToolbar(CUiKNavestiUzivFrm::kCmd, {CUiKNavestiUzivFrm::kCmdFiltry});
    // The label filter and the report filter offer the same commands. Their bars end with 44245,
    // the command that the employee menu calls "Návrat", and the user report's form below closes
    // its bar with it as well.
    RegisterToolbar(44116, {44359, 44360, 44361, 0, 44024, 0, 44022, 0, 44245});
    RegisterToolbar(44151, {44359, 44360, 44361, 0, 44024, 0, 44022, 0, 44245});
    RegisterToolbar(44090, {44283, 0, 44245});
    RegisterToolbar(44114, {44023, 44024, 0, 44022});
    // A view in the middle of the chain is visited twice with the same bar: 44167 is the second
    // member of the first pair and the first member of the next one. Registering both members is
    // needed all the same, since 44154 occurs only as a first member and 44164 only as a second.
    for (const auto& [od, kam] : kPohledyKrokyFirma) {
        m_dalsiKrok.insert(od, kam);
        // The step views carry the sequence's own commands.
        RegisterToolbar(od, {44019, 0, 44018});
        RegisterToolbar(kam, {44019, 0, 44018});
    }
}

// Returns the registered bar, or an empty one for a view without any. In step mode the missing
// sequence buttons are added to a local copy, so the stored bar never changes. For 44136 with an
// employee open the result is 44019, gap, save, gap, the two switching commands, gap, 44018.
QList<int> CZulpas40Doc::GetViewToolbar(int viewId) const
{
    // value() yields a copy and, for an unknown id, an empty list, so no entry is created and the
    // edits below do not reach m_toolbary.
    QList<int> tlacitka = m_toolbary.value(viewId);
    if (!m_appStav.IsStepMode())
        return tlacitka;
    // An employee's sequence can be saved from its pages once the relation is there.
    if (!tlacitka.contains(kPrikazUlozZmeny) && m_stav->GetMzdyStrojRef().IsOtevren())
        tlacitka = QList<int>{kPrikazUlozZmeny, 0} + tlacitka;
    // Added after the save button and also at the front, so "Pokračovat" ends up leftmost. The
    // test for presence prevents doubling: the firm's step views have 44019 registered and are
    // left as they are.
    if (!tlacitka.contains(44019))
        tlacitka = QList<int>{44019, 0} + tlacitka;
    // "Storno" goes to the end. The employee's first page, 44082, already has it in the middle of
    // its registered bar, so for that page nothing is appended.
    if (!tlacitka.contains(44018))
        tlacitka << 0 << 44018;
    return tlacitka;
}

// Gives the view that follows in a guided sequence, or 0 when there is none. Thus 44139 leads to
// 44484 and that to 44136, while 44089 and 44164, the ends of the two sequences, give 0, as does a
// view outside them.
int CZulpas40Doc::GetNextStepView(int viewId) const
{
    return m_dalsiKrok.value(viewId, 0);
}

// Replaces the factory of a window class, or adds one for a class that had none. The change
// applies to windows created from now on, in each document, because the hash is shared; windows
// already open stay as they are.
void CZulpas40Doc::RegisterViewFactory(const QString& viewClass, ViewFactory factory)
{
    // An empty function means "remove". Storing it instead would make IsViewAvailable answer true
    // for a view that cannot be built, and calling it in CreateView would throw.
    if (!factory) {
        PohledyFactories().remove(viewClass);
        return;
    }
    PohledyFactories().insert(viewClass, std::move(factory));
}

// Answers from a fixed list of ids and not from the employee table, since that table also holds
// views that do not show the open employee, such as the selection 44132 or the report screens. A
// new view of the open employee therefore has to be added to both.
bool CZulpas40Doc::IsPohledPracovnika(int viewId)
{
    return std::find(std::begin(kPohledyOtevrenehoPracovnika),
                     std::end(kPohledyOtevrenehoPracovnika),
                     viewId) != std::end(kPohledyOtevrenehoPracovnika);
}

// True when the id is registered and its class has a factory. This does not promise a window: a
// factory may still return null, for example without an open document or for an organisation
// without a kind.
bool CZulpas40Doc::IsViewAvailable(int viewId) const
{
    const CUiAppStav::Registrace* registrace = m_appStav.FindRegistrace(viewId);
    return registrace && PohledyFactories().contains(registrace->viewClass);
}

// Builds the window of a view. Null comes back in three cases: the id is not registered, its class
// has no factory, or the factory itself declines, so the caller has to check the result. The
// factory runs with the document's context and reads the application state, which must already
// describe the view being opened.
QWidget* CZulpas40Doc::CreateView(int viewId, QWidget* parent) const
{
    const CUiAppStav::Registrace* registrace = m_appStav.FindRegistrace(viewId);
    if (!registrace)
        return nullptr;
    // constFind looks the class up without inserting anything, whereas operator[] would add an
    // empty factory for an unknown class, and IsViewAvailable would then report that class as
    // available.
    const auto it = PohledyFactories().constFind(registrace->viewClass);
    return it == PohledyFactories().constEnd() ? nullptr : (*it)(GetKontext(), parent);
}

// Prefers the text of the row's string and falls back on the title in the table. An id found in
// neither table gives an empty title.
QString CZulpas40Doc::GetViewTitle(int viewId) const
{
    const PohledyZaznam* z = PohledyNajdi(viewId);
    if (!z)
        return {};
    // 5228 is left out because it belongs to eight lists with different contents: with it, "Složky
    // mzdy" and "P 1-04 mzdy" would carry the same title. For these the table's own title is used.
    if (z->stringId != 0 && z->stringId != 5228) {
        const QString text = platform::tr(z->stringId);
        // A string may have several lines, of which the first is the title: "A\nB" gives "A". An
        // empty text counts as missing and leads to the table's title below.
        if (!text.isEmpty())
            return text.section(u'\n', 0, 0);
    }
    // The title is shared with the menu, so the access-key mark has to go: "&Identifikace firmy"
    // becomes "Identifikace firmy".
    return PohledyText(z->title).remove(u'&');
}

// Puts the whole menu bar together from the two view tables and the commands written out here. It
// reads neither the registrations nor the rights, so what is shown does not depend on the order of
// the Register calls. While it works, the menus are addressed by PohledyMenu; the two menus
// outside that enumeration are inserted last.
QList<CZulpasMenu> CZulpas40Doc::GetMenu() const
{
    // Makes an entry for a command: no submenu, and false in the field that is true for the
    // entries of views.
    const auto prikaz = [](int id, const char* text) {
        return CZulpasMenuPolozka{id, PohledyText(text), false, {}};
    };
    // An entry left at its defaults serves as the separator. It has no submenu, so inside a
    // submenu the code writes out an entry with id 0 and the submenu's name instead.
    const CZulpasMenuPolozka oddelovac{};
    // Six menus are created at once so that the enumerators can be used as indexes straight away.
    // Position 0, which belongs to kMenuZadne, is used for the file menu.
    QList<CZulpasMenu> menu(6);
    menu[0].nazev = QStringLiteral("&Soubor");
    menu[0].polozky = {prikaz(44285, "Nová firma"),
                       prikaz(44019, "&Pokračovat"),
                       prikaz(44018, "&Storno"),
                       oddelovac,
                       prikaz(kPrikazArchivace, "&Archivace..."),
                       prikaz(kPrikazObnova, "O&bnovení dat z archivu..."),
                       prikaz(kPrikazImportFirmy, "Import dat firmy..."),
                       prikaz(kPrikazExportFirmy, "Export dat firmy..."),
                       prikaz(kPrikazExportPracovniku, "&Export pracovníků"),
                       oddelovac,
                       prikaz(kPrikazHesloUzivatele, "&Heslo uživatele"),
                       oddelovac,
                       prikaz(57665, "&Konec")};
    menu[kMenuPracovnik].nazev = QStringLiteral("&Pracovník");
    menu[kMenuMesic].nazev = QStringLiteral("&Měsíc");
    menu[kMenuKonfigurace].nazev = QStringLiteral("&Konfigurace");
    menu[kMenuCiselniky].nazev = QStringLiteral("Čí&selníky");
    menu[kMenuSestavy].nazev = QStringLiteral("S&estavy");
    // Appends a view to the menu named in its row, with the shorter menu text where there is one:
    // 44138 is offered as "Person. údaje" but opens under the title "Personální údaje". Rows
    // without a menu must be skipped, since their index 0 is the file menu.
    const auto pridat = [&](const PohledyZaznam& z) {
        if (z.menu != kMenuZadne)
            menu[z.menu].polozky.append(
                {z.viewId, PohledyText(z.menuTitle ? z.menuTitle : z.title), true, {}});
    };
    // The order of rows in the table is the order of entries in each menu, so moving a row moves
    // its entry. Both tables go through the same function, and each row chooses its own menu.
    for (const PohledyZaznam& z : kPohledyPracovnik)
        pridat(z);
    for (const PohledyZaznam& z : kPohledyKonfigurace)
        pridat(z);
    // These four go in front of the views already appended. They are inserted at 0, 1, 2 and 3 in
    // that order; changing the sequence of the calls would change the places where they end up.
    menu[kMenuPracovnik].polozky.insert(0, prikaz(44245, "Návrat"));
    menu[kMenuPracovnik].polozky.insert(1, oddelovac);
    menu[kMenuPracovnik].polozky.insert(2, prikaz(kPrikazNovyPracovnik, "Nový pracovník"));
    menu[kMenuPracovnik].polozky.insert(3, prikaz(kPrikazNovyPomer, "Nový pr&acovní poměr"));
    // Appended after the views, which puts the two deletions behind a separator. The commands
    // added to this menu further down follow them, so the order of these statements is the order
    // on the screen.
    menu[kMenuPracovnik].polozky << oddelovac << prikaz(44249, "Z&rušení pracovníka")
                                 << prikaz(44282, "Zr&ušení prac. poměru");
    // The groups and blocks of the wage-component lists shown expanded, a switch each.
    const QString nastaveniSlozek = QStringLiteral("Nastavení složek");
    menu[kMenuKonfigurace].polozky << oddelovac;
    // A 0 among the ids marks a separator within the submenu. For the others the command's number
    // is also the number of its text, so an id added here needs a string under the same number.
    // Entries with the same submenu name belong to one submenu.
    for (const int skupina : {44334, 44335, 44336, 44337, 44338, 44339, 44340, 44341, 44342, 44343,
                              44344, 0,     44345, 44346, 44347, 44348, 44349, 44350, 44351, 44352,
                              44353, 44354, 44532, 0,     44355, 44356, 44357, 44358})
        menu[kMenuKonfigurace].polozky.append(
            {skupina, skupina ? platform::tr(skupina) : QString(), false, nastaveniSlozek});
    // A new wage-component definition of a chosen kind, offered while a component list is shown.
    const QString noveSlozky = QStringLiteral("Nové složky");
    // Both ends of the range are included, and each number in it is a command and a string id at
    // once, so the range must have no holes.
    for (int nova = CUiPopisSlView::kPrvniNova; nova <= CUiPopisSlView::kPosledniNova; ++nova)
        menu[kMenuKonfigurace].polozky.append({nova, platform::tr(nova), false, noveSlozky});
    menu[kMenuCiselniky].polozky << oddelovac << prikaz(44242, "Platby - útvary")
                                 << prikaz(44250, "&Import dat ze souboru")
                                 << prikaz(44251, "&Import dat z dávky")
                                 << prikaz(44252, "Export údajů do souboru")
                                 << prikaz(44399, "Export všech číselníků");
    menu[kMenuPracovnik].polozky << oddelovac << prikaz(44248, "&Načtení pracovníka")
                                 << prikaz(kPrikazPredvyber, "Před&výběr pracovníků...")
                                 << prikaz(44481, "Změna počítaného období")
                                 << prikaz(44487, "Nastavení - Nárok na &dovolenou")
                                 // Shown beside the holiday setting, always greyed.
                                 << prikaz(44488, "Nastavení - &Průměrný výdělek")
                                 << prikaz(44253, "&Sloupec výpisu")
                                 << prikaz(44533, "&Aktualizace sloupců výpisu");
    menu[kMenuMesic].polozky << oddelovac << prikaz(44035, "Hromadně")
                             << prikaz(44041, "Výplata &zálohy...")
                             << prikaz(44042, "Výplata &vyúčtování...")
                             << prikaz(44281, "&Předání...") << oddelovac
                             << prikaz(kPrikazZrusitSlozky,
                                       "Zrušení slo&žek v seznamech pracovníka");
    // The commands of the report screens, offered while one is shown.
    const QString zObdobim = QStringLiteral("Vytvoření s volbou období");
    const QString zalohy = QStringLiteral("Výplata záloh");
    const QString cast1 = QStringLiteral("Výplata 1. část");
    const QString cast2 = QStringLiteral("Výplata 2. část");
    // Like prikaz, but with the name of a submenu. The same text may occur in several of them:
    // "Vytvoření dle &výběru" is 44267, 44270 and 44273 in the three payment submenus, and only
    // the id tells them apart.
    const auto vPodmenu = [](int id, const char* text, const QString& podmenu) {
        return CZulpasMenuPolozka{id, PohledyText(text), false, podmenu};
    };
    menu[kMenuSestavy].polozky
        << oddelovac << prikaz(44254, "Vytvoření &sestavy")
        << prikaz(44276, "Vytvoření sestavy za celou firmu")
        << prikaz(44255, "Vytvoření dle &konfigurace") << prikaz(44256, "V&ytvoření sestavy &pro :")
        << prikaz(44257, "Vytvoření sestavy pro výběr p&racovníků")
        << prikaz(44261, "Vytvoření sestavy za org.jednotky")
        << vPodmenu(44258, "Vytvoření &sestavy", zObdobim)
        << vPodmenu(44277, "Vytvoření sestavy za celou firmu", zObdobim)
        << vPodmenu(44259, "Vytvoření sestavy &pro :", zObdobim)
        << vPodmenu(44260, "Vytvoření sestavy pro výběr p&racovníků", zObdobim)
        << vPodmenu(44262, "Vytvoření sestavy za org.jednotky", zObdobim)
        << vPodmenu(44267, "Vytvoření dle &výběru", zalohy)
        << vPodmenu(44268, "Vytvoření dle &konfigurace", zalohy)
        << vPodmenu(44269, "&Export...", zalohy) << vPodmenu(44270, "Vytvoření dle &výběru", cast1)
        << vPodmenu(44271, "Vytvoření dle &konfigurace", cast1)
        << vPodmenu(44272, "&Export...", cast1) << vPodmenu(44273, "Vytvoření dle &výběru", cast2)
        << vPodmenu(44274, "Vytvoření dle &konfigurace", cast2)
        << vPodmenu(44275, "&Export...", cast2) << oddelovac
        << prikaz(44036, "Zobrazení stránek formuláře před tiskem")
        << prikaz(44037, "Tisk vybraných sestav do formuláře") << oddelovac
        << prikaz(44263, "&Export...") << prikaz(44264, "Export na &tiskárnu")
        << prikaz(44265, "Export do souboru &XML") << prikaz(44486, "Export do souboru X&LS")
        << prikaz(44266, "Export do souboru &PDF") << prikaz(44482, "Export do databáze...")
        << oddelovac << prikaz(44531, "Nezobrazovat ve výběru sestav")
        << prikaz(44368, "Nastavení &parametrů") << prikaz(44278, "Vytvoření &nové uživ. sestavy")
        << prikaz(44280, "&Oprava definice uživ. sestavy")
        << prikaz(44279, "&Zrušení definice uživ. sestavy");
    // Built on its own and inserted only later, because it has no place in PohledyMenu.
    CZulpasMenu obdobi;
    obdobi.nazev = QStringLiteral("&Období");
    obdobi.polozky << prikaz(44441, "Návrat do &Minulosti");
    obdobi.polozky << oddelovac;
    // The archive years: string 5936 + i with the year, for the years the data reach.
    for (int i = 1; i <= 10; ++i)
        obdobi.polozky.append({44053 + i, QString(), false, {}});
    // The years of the pages kept per year (statistics, quota, annual parameters): shown while
    // such a page is, with the year each entry stands for.
    obdobi.polozky << oddelovac << prikaz(kPrikazHistorie, "Návrat do přítomnosti");
    // The ids run from kPrikazHistorie + 1 up to kPrikazHistorie + kPrikazHistorieLet; the base
    // number itself is the return to the present, added just before. The texts are left empty here
    // because the year each entry stands for changes.
    for (int i = 1; i <= kPrikazHistorieLet; ++i)
        obdobi.polozky.append({kPrikazHistorie + i, QString(), false, {}});
    // Inserting at 3 moves the configuration, code-list and report menus one place to the right,
    // after which their enumerators no longer match their positions. Anything that uses
    // menu[kMenu...] for them must therefore stand above this line.
    menu.insert(3, obdobi);
    // The options of the monthly lists, a submenu per list.
    CZulpasMenu zobrazit;
    zobrazit.nazev = QStringLiteral("&Zobrazit");
    // Each monthly list gets a submenu under its own name. Command ids are computed from the
    // list's first id, so the ids of a list's display modes must follow one another, from
    // prvniRezim for mode 0 up to mode kRezimUzivKod inclusive.
    for (const CZulpasSeznamyVolby::Seznam& s : CZulpasSeznamyVolby::kSeznamy) {
        const QString podmenu = QString::fromUtf8(s.nazev);
        for (int rezim = 0; rezim <= CZulpasSeznamyVolby::kRezimUzivKod; ++rezim)
            zobrazit.polozky.append(
                {s.prvniRezim + rezim, CZulpasSeznamyVolby::GetTextRezimu(rezim), false, podmenu});
        // A list without a query command ends here with its display modes alone; the separators,
        // the query and the columns are added only for the others.
        if (s.dotaz == 0)
            continue;
        zobrazit.polozky.append({0, QString(), false, podmenu});
        zobrazit.polozky.append({s.dotaz, CZulpasSeznamyVolby::GetTextDotazu(), false, podmenu});
        zobrazit.polozky.append({0, QString(), false, podmenu});
        // The three column commands are numbered from prvniSloupec: with a first id of 100 they
        // would be 100, 101 and 102. The text depends on the position and not on the list, so all
        // lists offer the same wording.
        for (int poradi = 0; poradi < 3; ++poradi)
            zobrazit.polozky.append({s.prvniSloupec + poradi,
                                     CZulpasSeznamyVolby::GetTextSloupce(poradi), false, podmenu});
    }
    // The groups and the span of the average-earnings list.
    const QString prumery = platform::tr(4581);
    // As above, a 0 in the array gives a separator inside the submenu. The test before tr() keeps
    // 0 from being looked up as a string.
    for (const int prikazPrumeru : CUiPrumVydView::kPrikazyZobrazeni)
        zobrazit.polozky.append({prikazPrumeru,
                                 prikazPrumeru ? platform::tr(prikazPrumeru) : QString(), false,
                                 prumery});
    // The pay slip's face on the screen.
    zobrazit.polozky.append(oddelovac);
    // The index counts from 0 and kPocetPrikazu is a count, so the last command is kPrvniPrikaz +
    // kPocetPrikazu - 1. GetText expects the command's number and not the index, which is why the
    // sum is formed first.
    for (int i = 0; i < CZulpasVyplListFont::kPocetPrikazu; ++i) {
        const int prikazFontu = CZulpasVyplListFont::kPrvniPrikaz + i;
        zobrazit.polozky.append(
            {prikazFontu, CZulpasVyplListFont::GetText(prikazFontu), false, {}});
    }
    // Goes right after the period menu, so the period menu must already be at 3. The finished bar
    // reads: file, employee, month, period, view, configuration, code lists, reports.
    menu.insert(4, zobrazit);
    return menu;
}

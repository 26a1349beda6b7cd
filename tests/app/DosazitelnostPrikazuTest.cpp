// Every view, menu entry and bar button of the running program reaches something: each view of
// the document's table has its window, each button a view's bar names has its command, and each
// entry of the main menu is offered, not greyed, in at least one of the program's views (its
// first row chosen, the first employee open). The entries that the README's "What the program
// does not do yet" names as not built are the only exceptions; the table below quotes the
// README's text of each, which the README must still hold, and an exception that is reached
// after all is reported, so that the table and the README shrink with the program.

#include "UrednikTest.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Main.h"
#include "support/TestData.h"
#include "support/UsazeniUdalosti.h"
#include "ui/CZulpasList.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QShortcut>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace dosazitelnost {

// What the README names as not built: the command and the README's own words for it.
struct Nepostaveno
{
    int prikaz;
    const char* vReadme;
};
// None at present: each command the README named has been built. A command added here needs
// the README's words for it, and the walk fails once it becomes reachable.
constexpr std::array<Nepostaveno, 0> kNepostavene{};

QString readmeNepostavene()
{
    QFile soubor(QDir(testDataFolder()).filePath(QStringLiteral("../../README.md")));
    if (!soubor.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(soubor.readAll());
    const qsizetype od = text.indexOf(QStringLiteral("## What the program does not do yet"));
    return od < 0 ? QString() : text.mid(od).simplified();
}

// Entries offered only in a state that the walk below does not make, each with that state:
// they are greyed here for a reason of the moment, not always.
struct JinyStav
{
    int od;
    int po;
    const char* stav;
};
constexpr JinyStav kJinyStav[] = {
    {44019, 44019, "a guided sequence runs"},
    {44441, 44441, "a month before the current one holds data"},
    {44054, 44063, "the data reach back into the year"},
    {44308, 44332, "a page kept per year is shown, for a year the data reach"},
    {44095, 44096, "an organisation was opened from its list"},
    {44281, 44281, "a clerk kept to his own units has an employee open"},
    // A report row of a report screen, of a report that has data, a period choice or an export.
    {44258, 44262, "a report of the kind is chosen"},
    {44263, 44265, "a report that exports is chosen"},
    {44269, 44277, "a report of the pay-out parts or of the firm is chosen"},
    {44279, 44280, "a user report is chosen"},
    {44482, 44482, "a report of the data-warehouse feed is chosen"},
    {44486, 44486, "a report that exports is chosen"},
};

// Entries whose description keeps them greyed in every state: the walk expects them greyed
// everywhere and fails once one is offered.
constexpr int kVzdySede[] = {44488};

bool jeVzdySedy(int prikaz)
{
    return std::find(std::begin(kVzdySede), std::end(kVzdySede), prikaz) != std::end(kVzdySede);
}

bool jeVJinemStavu(int prikaz)
{
    for (const JinyStav& j : kJinyStav)
        if (prikaz >= j.od && prikaz <= j.po)
            return true;
    return false;
}

bool jeVyjimka(int prikaz)
{
    for (const Nepostaveno& n : kNepostavene)
        if (n.prikaz == prikaz)
            return true;
    return false;
}

void akceMenu(QMenu* menu, QList<QAction*>& akce)
{
    for (QAction* a : menu->actions()) {
        if (a->menu())
            akceMenu(a->menu(), akce);
        else if (!a->isSeparator() && a->data().toInt() != 0)
            akce << a;
    }
}

class DosazitelnostTest : public UrednikTest
{
protected:
    CZulpas40Doc& doc() const { return *m_instance->GetDocument(); }

    // The views of the table that have a window, but not the sequences' pages of a new record.
    QList<int> pohledy() const
    {
        QList<int> ids;
        for (const CUiAppStav::Registrace& r : GetAppStav().GetRegistrace())
            if (doc().IsViewAvailable(r.viewId) && !ids.contains(r.viewId))
                ids << r.viewId;
        return ids;
    }
};

// The README still names each exception in its own words.
TEST_F(DosazitelnostTest, TheExceptionsAreTheReadmesEntries)
{
    const QString readme = readmeNepostavene();
    ASSERT_FALSE(readme.isEmpty());
    for (const Nepostaveno& n : kNepostavene)
        EXPECT_TRUE(readme.contains(QString::fromUtf8(n.vReadme).simplified())) << n.vReadme;
}

// Each view of the document's table has a window, and each button of a view's bar an action.
TEST_F(DosazitelnostTest, EveryViewHasItsWindowAndEveryButtonItsCommand)
{
    QStringList bezOkna;
    QStringList bezAkce;
    for (const CUiAppStav::Registrace& r : GetAppStav().GetRegistrace()) {
        if (!doc().IsViewAvailable(r.viewId) && !jeVyjimka(r.viewId))
            bezOkna << QStringLiteral("%1 %2").arg(r.viewId).arg(r.viewClass);
        for (const int prikaz : doc().GetViewToolbar(r.viewId))
            if (prikaz != 0 && !okno()->FindAction(prikaz) && !jeVyjimka(prikaz))
                bezAkce << QStringLiteral("%1 on %2").arg(prikaz).arg(r.viewId);
    }
    bezAkce.removeDuplicates();
    EXPECT_TRUE(bezOkna.isEmpty()) << bezOkna.join(u'\n').toStdString();
    EXPECT_TRUE(bezAkce.isEmpty()) << bezAkce.join(u'\n').toStdString();
}

// Each menu entry is enabled in some view of the program, with the first employee open and
// the first row of a list chosen (and marked); none is greyed everywhere, but those offered only
// in a state named above.
TEST_F(DosazitelnostTest, EveryMenuEntryIsOfferedSomewhere)
{
    okno()->resize(1366, 900);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    QList<QAction*> akce;
    for (QAction* a : okno()->menuBar()->actions())
        if (a->menu())
            akceMenu(a->menu(), akce);
    ASSERT_FALSE(akce.isEmpty());
    QSet<int> nabidnute;
    const auto zaznamenat = [&] {
        okno()->UpdateCommandStates();
        for (QAction* a : akce)
            if (a->isEnabled() && a->isVisible())
                nabidnute.insert(a->data().toInt());
    };
    zaznamenat();
    // The views that other views open are reached from them; here each is shown by itself.
    m_ruce->odpoved = [](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w); d && !qobject_cast<QMessageBox*>(w)) {
            d->reject();
            return true;
        }
        return false;
    };
    int ukazano = 0;
    for (const int pohled : pohledy()) {
        SCOPED_TRACE(pohled);
        if (!GetAppStav().CanLeaveView())
            break;
        ++ukazano;
        GetAppStav().OpenForm(pohled);
        UsaditUdalosti();
        // The first row chosen, and marked where the rows carry marks.
        if (auto* seznam = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
            seznam && seznam->topLevelItemCount() > 0) {
            QTreeWidgetItem* prvni = seznam->topLevelItem(0);
            seznam->setCurrentItem(prvni);
            if (prvni->flags() & Qt::ItemIsUserCheckable)
                prvni->setCheckState(0, Qt::Checked);
        }
        zaznamenat();
    }
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(ukazano, pohledy().size());
    QStringList sede;
    QStringList dosazene;
    QStringList vzdySedeNabidnute;
    for (QAction* a : akce) {
        const int prikaz = a->data().toInt();
        if (jeVzdySedy(prikaz)) {
            if (nabidnute.contains(prikaz))
                vzdySedeNabidnute << QString::number(prikaz);
            continue;
        }
        if (jeVyjimka(prikaz)) {
            if (nabidnute.contains(prikaz))
                dosazene << QString::number(prikaz);
            continue;
        }
        if (!nabidnute.contains(prikaz) && !jeVJinemStavu(prikaz))
            sede << QStringLiteral("%1 %2").arg(prikaz).arg(a->text());
    }
    sede.removeDuplicates();
    EXPECT_TRUE(sede.isEmpty()) << sede.join(u'\n').toStdString();
    EXPECT_TRUE(dosazene.isEmpty())
        << "no longer an exception: " << dosazene.join(u' ').toStdString();
    EXPECT_TRUE(vzdySedeNabidnute.isEmpty())
        << "offered though always greyed: " << vzdySedeNabidnute.join(u' ').toStdString();
}

// Every command a Part of the program's description offers from a menu, a bar, a key, a context
// menu or the insert menu of a list, with its text and where it stands (the view for all but the
// main menu, where `pohled` is 0). A command that nothing offers in the running program fails
// the walk below, whatever entries exist. The entries a form or dialog offers inside itself (its
// buttons' menus) have their window tests; left out here as well are the commands whose
// descriptions let them do nothing ("Zobrazení historie" 44021, the undo 57643) and the
// framework's direct print 57608, which only a command line asks for.
enum class Kde
{
    Nabidka, // the main menu, a submenu included
    Lista,   // the bar of the view, a drop-down of its buttons included
    Klavesa, // a key of the view
    Kontext, // the context menu of the view
    Vlozeni  // the menu Insert opens in the view
};

struct PrikazCasti
{
    int od;
    int po;
    const char* text;
    Kde kde;
    int pohled;
    const char* klavesa = nullptr;
};

constexpr PrikazCasti kPrikazyCasti[] = {
    // The main menu: the views and commands the menus name.
    {44018, 44018, "&Storno", Kde::Nabidka, 0},
    {44019, 44019, "&Pokračovat", Kde::Nabidka, 0},
    {44020, 44020, "Ulož změny", Kde::Lista, 44082},
    {44022, 44022, "Zrušení", Kde::Lista, 44190},
    {44023, 44023, "Vložení", Kde::Lista, 44190},
    {44024, 44024, "Oprava", Kde::Lista, 44190},
    {44035, 44035, "Hromadně", Kde::Nabidka, 0},
    {44036, 44036, "Zobrazení stránek formuláře před tiskem", Kde::Nabidka, 0},
    {44037, 44037, "Tisk vybraných sestav do formuláře", Kde::Nabidka, 0},
    {44082, 44082, "Osobní (základní) údaje", Kde::Nabidka, 0},
    {44085, 44085, "Průměrné výdělky", Kde::Nabidka, 0},
    {44086, 44086, "Sociální pojištění", Kde::Nabidka, 0},
    {44087, 44087, "Způsob výplaty", Kde::Nabidka, 0},
    {44088, 44088, "Průměrné výdělky", Kde::Nabidka, 0},
    {44089, 44089, "Započitatelné výdělky", Kde::Nabidka, 0},
    {44093, 44093, "Pojišťovna zákonného pojištění", Kde::Nabidka, 0},
    {44094, 44094, "Úřad pro platby OZP", Kde::Nabidka, 0},
    {44095, 44095, "Příjemci plateb - formulář", Kde::Nabidka, 0},
    {44096, 44096, "Banky - formulář", Kde::Nabidka, 0},
    {44097, 44097, "Sběrná média - formulář", Kde::Nabidka, 0},
    {44098, 44098, "Platební médium", Kde::Nabidka, 0},
    {44099, 44099, "Účetní média - formulář", Kde::Nabidka, 0},
    {44100, 44100, "Uživatelské návěští - formulář", Kde::Nabidka, 0},
    {44107, 44107, "Nastavení", Kde::Nabidka, 0},
    {44109, 44109, "Nastavení pro ISPV", Kde::Nabidka, 0},
    {44110, 44110, "Nastavení pro ISROPO", Kde::Nabidka, 0},
    {44111, 44111, "Nastavení pro školy", Kde::Nabidka, 0},
    {44112, 44112, "Tarifní platy (odst.1)", Kde::Nabidka, 0},
    {44113, 44113, "Filtry - Transakce", Kde::Nabidka, 0},
    {44114, 44114, "Filtry - Sběrné účty", Kde::Nabidka, 0},
    {44115, 44115, "Uživatelská návěští", Kde::Nabidka, 0},
    {44116, 44116, "Filtr uživatelského návěští", Kde::Nabidka, 0},
    {44117, 44117, "Tarifní platy (odst.3; +25%)", Kde::Nabidka, 0},
    {44118, 44118, "Tarifní platy (odst.2;  +8%)", Kde::Nabidka, 0},
    {44119, 44119, "Tarifní platy (odst.2; +10%)", Kde::Nabidka, 0},
    {44120, 44120, "Tarifní platy (odst.2; +14%)", Kde::Nabidka, 0},
    {44121, 44121, "Tarifní platy (odst.3; +17%)", Kde::Nabidka, 0},
    {44122, 44122, "Tarifní platy (odst.4; +40%)", Kde::Nabidka, 0},
    {44123, 44123, "NV 564/2006 (§5 odst.1)", Kde::Nabidka, 0},
    {44124, 44124, "NV 564/2006 (§5 odst.2)", Kde::Nabidka, 0},
    {44125, 44125, "NV 564/2006 (§5 odst.3)", Kde::Nabidka, 0},
    {44126, 44126, "NV 565/2006 (§5 odst.1)", Kde::Nabidka, 0},
    {44127, 44127, "NV 566/2006 (§2)", Kde::Nabidka, 0},
    {44129, 44129, "Rozpočty", Kde::Nabidka, 0},
    {44130, 44130, "Uživatelské ukazatele", Kde::Nabidka, 0},
    {44131, 44131, "Uživatelské ukazatele - hodnoty", Kde::Nabidka, 0},
    {44132, 44132, "Výběr pracovníků ke zpracování", Kde::Nabidka, 0},
    {44133, 44133, "Daň a pojištění", Kde::Nabidka, 0},
    {44134, 44134, "Zálohy a srážky", Kde::Nabidka, 0},
    {44135, 44135, "Výplatní lístek", Kde::Nabidka, 0},
    {44136, 44136, "Úvazky", Kde::Nabidka, 0},
    {44138, 44138, "Personální údaje", Kde::Nabidka, 0},
    {44139, 44139, "Pracovní poměr", Kde::Nabidka, 0},
    {44140, 44140, "Mzdy", Kde::Nabidka, 0},
    {44141, 44141, "Náhrady a dávky", Kde::Nabidka, 0},
    {44142, 44142, "Zobrazí prohlášení poplatníka daně", Kde::Nabidka, 0},
    {44143, 44143, "Zdravotní a sociální pojištění", Kde::Nabidka, 0},
    {44144, 44144, "Prohlášení pro zúčtování daně", Kde::Nabidka, 0},
    {44145, 44145, "Sestavy - Formuláře, hlášení", Kde::Nabidka, 0},
    {44147, 44147, "Výběr sestav (Roční sestavy)", Kde::Nabidka, 0},
    {44148, 44148, "Sestavy - Uživatelské přehledy", Kde::Nabidka, 0},
    {44152, 44152, "Sestavy - Uživatelské dotazy", Kde::Nabidka, 0},
    {44153, 44153, "Banky", Kde::Nabidka, 0},
    {44154, 44154, "&Identifikace firmy", Kde::Nabidka, 0},
    {44155, 44155, "Finanční úřad", Kde::Nabidka, 0},
    {44156, 44156, "Účty", Kde::Nabidka, 0},
    {44157, 44157, "Závazky", Kde::Nabidka, 0},
    {44158, 44158, "Příjemci plateb", Kde::Nabidka, 0},
    {44159, 44159, "Sběrné účty", Kde::Nabidka, 0},
    {44160, 44160, "Složky daň a pojištění", Kde::Nabidka, 0},
    {44161, 44161, "Složky mzdy", Kde::Nabidka, 0},
    {44162, 44162, "Složky náhrady a dávky", Kde::Nabidka, 0},
    {44163, 44163, "Správa soc. zabezpečení", Kde::Nabidka, 0},
    {44164, 44164, "Statistické údaje", Kde::Nabidka, 0},
    {44165, 44165, "Složky zálohy a srážky", Kde::Nabidka, 0},
    {44166, 44166, "Transakce", Kde::Nabidka, 0},
    {44167, 44167, "&Nastavení firmy", Kde::Nabidka, 0},
    {44168, 44168, "Parametry firmy", Kde::Nabidka, 0},
    {44169, 44169, "Zdroje,Střed.,Činn.,Zakázky", Kde::Nabidka, 0},
    {44170, 44170, "Útvary", Kde::Nabidka, 0},
    {44171, 44171, "Uživatelé", Kde::Nabidka, 0},
    {44172, 44172, "Zdravotní pojišťovna", Kde::Nabidka, 0},
    {44173, 44173, "Divize", Kde::Nabidka, 0},
    {44174, 44174, "Valuty", Kde::Nabidka, 0},
    {44175, 44175, "Země", Kde::Nabidka, 0},
    {44176, 44176, "Uživatelské číselníky", Kde::Nabidka, 0},
    {44177, 44177, "Podíl občanů OZP", Kde::Nabidka, 0},
    {44184, 44184, "Účetní médium", Kde::Nabidka, 0},
    {44185, 44185, "Sestavy - Crystal Reports", Kde::Nabidka, 0},
    {44186, 44186, "Nastavení pro ISP", Kde::Nabidka, 0},
    {44187, 44187, "Zobrazí roční evidenční list", Kde::Nabidka, 0},
    {44190, 44190, "Zobrazí formulář pro zadání údajů pro ČSSZ", Kde::Nabidka, 0},
    {44191, 44191, "Zobrazí formulář pro zadání údajů pro OZP", Kde::Nabidka, 0},
    {44192, 44192, "Zobrazí formulář pro zadání údajů pro Nemoci", Kde::Nabidka, 0},
    {44194, 44194, "Události", Kde::Nabidka, 0},
    {44240, 44240, "Nastavení pro statistiky", Kde::Lista, 44103},
    {44241, 44241, "Nastavit skupinu hromadně", Kde::Lista, 44103},
    {44243, 44243, "Transakce - Filtry", Kde::Lista, 44098},
    {44244, 44244, "Sběrné účty - Filtry", Kde::Lista, 44097},
    {44245, 44245, "Návrat", Kde::Nabidka, 0},
    {44246, 44246, "Nový pracovník", Kde::Nabidka, 0},
    {44247, 44247, "&Nový poměr", Kde::Nabidka, 0},
    {44248, 44248, "&Načtení pracovníka", Kde::Nabidka, 0},
    {44249, 44249, "Z&rušení pracovníka", Kde::Nabidka, 0},
    {44250, 44250, "&Import dat ze souboru", Kde::Nabidka, 0},
    {44251, 44251, "Import dat z dávky", Kde::Nabidka, 0},
    {44252, 44252, "Export údajů do souboru", Kde::Nabidka, 0},
    {44253, 44253, "&Sloupec výpisu", Kde::Nabidka, 0},
    {44254, 44254, "Vytvoření &sestavy", Kde::Nabidka, 0},
    {44255, 44255, "Vytvoření dle &konfigurace", Kde::Nabidka, 0},
    {44256, 44256, "V&ytvoření sestavy &pro :", Kde::Nabidka, 0},
    {44257, 44257, "Vytvoření sestavy pro výběr p&racovníků", Kde::Nabidka, 0},
    {44258, 44258, "Vytvoření &sestavy", Kde::Nabidka, 0},
    {44259, 44259, "Vytvoření sestavy &pro :", Kde::Nabidka, 0},
    {44260, 44260, "Vytvoření sestavy pro výběr pracovníků", Kde::Nabidka, 0},
    {44261, 44261, "Vytvoření sestavy za org.jednotky", Kde::Nabidka, 0},
    {44262, 44262, "Vytvoření sestavy za org.jednotky", Kde::Nabidka, 0},
    {44263, 44263, "&Export...", Kde::Nabidka, 0},
    {44264, 44264, "Export na &tiskárnu", Kde::Nabidka, 0},
    {44265, 44265, "Export do souboru &XML", Kde::Nabidka, 0},
    {44266, 44266, "Export do souboru &PDF", Kde::Nabidka, 0},
    {44267, 44267, "Vytvoření dle &výběru", Kde::Nabidka, 0},
    {44268, 44268, "Vytvoření dle &konfigurace", Kde::Nabidka, 0},
    {44269, 44269, "&Export...", Kde::Nabidka, 0},
    {44270, 44270, "Vytvoření dle &výběru", Kde::Nabidka, 0},
    {44271, 44271, "Vytvoření dle &konfigurace", Kde::Nabidka, 0},
    {44272, 44272, "&Export...", Kde::Nabidka, 0},
    {44273, 44273, "Vytvoření dle &výběru", Kde::Nabidka, 0},
    {44274, 44274, "Vytvoření dle &konfigurace", Kde::Nabidka, 0},
    {44275, 44275, "&Export...", Kde::Nabidka, 0},
    {44276, 44276, "Vytvoření sestavy za celou firmu", Kde::Nabidka, 0},
    {44277, 44277, "Vytvoření sestavy za celou firmu", Kde::Nabidka, 0},
    {44280, 44280, "&Oprava definice uživ. sestavy", Kde::Nabidka, 0},
    {44281, 44281, "&Předání...", Kde::Nabidka, 0},
    {44282, 44282, "Zr&ušení prac. poměru", Kde::Nabidka, 0},
    {44283, 44283, "Filtr položek uživatelské sestavy", Kde::Lista, 44090},
    {44284, 44284, "&Konfigurace složek", Kde::Lista, 44103},
    {44286, 44286, "Definice věty", Kde::Lista, 44097},
    {44287, 44287, "Import dat firmy do souboru", Kde::Nabidka, 0},
    {44288, 44288, "Export dat firmy do souboru", Kde::Nabidka, 0},
    {44297, 44297, "Česká spořitelna - nástroje", Kde::Lista, 44097},
    {44298, 44298, "Česká spořitelna - export", Kde::Lista, 44097},
    {44299, 44299, "Česká spořitelna - import", Kde::Lista, 44097},
    {44303, 44303, "Uživatelské návěští - Filtry", Kde::Lista, 44100},
    {44308, 44308, "Návrat do přítomnosti", Kde::Nabidka, 0},
    {44359, 44359, "Výběr položek podle kódu", Kde::Lista, 44116},
    {44360, 44360, "Výběr položek podle zápočtu", Kde::Lista, 44116},
    {44361, 44361, "Výběr položek podle filtrů jiného návěští", Kde::Lista, 44116},
    {44368, 44368, "Nastavení parametrů", Kde::Nabidka, 0},
    {44369, 44369, "Vytvoření", Kde::Lista, 44187},
    {44399, 44399, "Export všech číselníků", Kde::Nabidka, 0},
    {44441, 44441, "Návrat do Minulosti", Kde::Nabidka, 0},
    {44466, 44466, "Parametry &roční", Kde::Nabidka, 0},
    {44467, 44467, "Parametry měsíční", Kde::Nabidka, 0},
    {44469, 44469, "&Export pracovníků", Kde::Nabidka, 0},
    {44470, 44470, "Přepočty", Kde::Nabidka, 0},
    {44473, 44473, "Tisk dokumentů", Kde::Lista, 44082},
    {44476, 44476, "Výběr neaktivních pracovníků k odstranění", Kde::Nabidka, 0},
    {44477, 44477, "Analýza neaktivních pracovníků k odstranění", Kde::Lista, 44476},
    {44478, 44478, "Označení všech neaktivních pracovníků k odstranění", Kde::Lista, 44476},
    {44479, 44479, "Zrušení označení všech neaktivních pracovníků k odstranění", Kde::Lista, 44476},
    {44480, 44480, "Trvalé odstranění/smazání všech označených pracovníků", Kde::Lista, 44476},
    {44481, 44481, "Změna počítaného období", Kde::Nabidka, 0},
    {44482, 44482, "Export do databáze...", Kde::Nabidka, 0},
    {44484, 44484, "Poměr - dovolená", Kde::Nabidka, 0},
    {44485, 44485, "Platové náležitosti", Kde::Nabidka, 0},
    {44486, 44486, "Export do souboru X&LS", Kde::Nabidka, 0},
    {44487, 44487, "Nastavení - Nárok na &dovolenou", Kde::Nabidka, 0},
    {44488, 44488, "Nastavení - &Průměrný výdělek", Kde::Nabidka, 0},
    {44489, 44489, "Zobrazí roční evidenční list", Kde::Nabidka, 0},
    {44503, 44503, "NV 565/2006 (§5 odst.2)", Kde::Nabidka, 0},
    {44504, 44504, "NV 564/2006 (§5 odst.3)", Kde::Nabidka, 0},
    {44510, 44510, "Slevy na pojistném", Kde::Nabidka, 0},
    {44519, 44519, "&Tisk sestavy s ukázkou", Kde::Lista, 44144},
    {44533, 44533, "&Aktualizace sloupců výpisu", Kde::Nabidka, 0},
    {57607, 57607, "Tisk vybraných sestav", Kde::Lista, 44144},
    {57609, 57609, "Zobrazení stránek před tiskem", Kde::Lista, 44144},
    {44054, 44063, "Archiv Rok %04.4i", Kde::Nabidka, 0},
    {44309, 44332, "(the years of the past)", Kde::Nabidka, 0},
    {44064, 44066, "<Ins> Složka - menu / kód / uživ.kód (Daň a pojištění)", Kde::Nabidka, 0},
    {44067, 44069, "<Ins> Složka - menu / kód / uživ.kód (Zálohy a srážky)", Kde::Nabidka, 0},
    {44070, 44072, "<Ins> Složka - menu / kód / uživ.kód (Mzdy)", Kde::Nabidka, 0},
    {44073, 44075, "<Ins> Složka - menu / kód / uživ.kód (SlozkaLIns)", Kde::Nabidka, 0},
    {44076, 44078, "<Ins> Složka - menu / kód / uživ.kód (Náhrady a dávky)", Kde::Nabidka, 0},
    {44511, 44513, "<Ins> Složka - menu / kód / uživ.kód (Slevy na pojistném)", Kde::Nabidka, 0},
    {44443, 44446, "Mazání s dotazem", Kde::Nabidka, 0},
    {44514, 44514, "Mazání s dotazem", Kde::Nabidka, 0},
    // The wage-component lists: "Nové složky" and "Nastavení složek".
    {44200, 44216, "Nové složky", Kde::Nabidka, 0},
    {44334, 44358, "Nastavení složek", Kde::Nabidka, 0},
    {44532, 44532, "Náhrady z OON", Kde::Nabidka, 0},
    // The statistics group lists: the categories of their part, the indicators and the group
    // commands under their buttons.
    {44334, 44344, "Složky mzdy ... Mimomzdové prostředky", Kde::Lista, 44103},
    {44346, 44354, "Náhrady krátkodobé ... Nemocenské dávky jednorázové", Kde::Lista, 44104},
    {44532, 44532, "Náhrady z OON", Kde::Lista, 44104},
    {44355, 44355, "Daně a pojištění", Kde::Lista, 44105},
    {44358, 44358, "Další údaje", Kde::Lista, 44105},
    {44356, 44357, "Zálohy, Srážky", Kde::Lista, 44106},
    {57001, 57032, "(the 32 indicators)", Kde::Lista, 44103},
    {44390, 44391, "Nastavit skupinu, Zrušit skupinu", Kde::Lista, 44103},
    // The average-earnings list: its groups and span, the span also under its bar's button.
    {44290, 44294, "Průměrný výdělek ... Údaje OZP", Kde::Nabidka, 0},
    {44396, 44396, "Přepínače", Kde::Nabidka, 0},
    {44397, 44397, "Zobrazit vše", Kde::Nabidka, 0},
    {44392, 44395, "Rok, Pololetí, Čtvrtletí, 12 měsíců", Kde::Nabidka, 0},
    {44295, 44295, "Sumární hodnoty", Kde::Lista, 44085},
    {44392, 44395, "Rok, Pololetí, Čtvrtletí, 12 měsíců", Kde::Lista, 44085},
    // The keys of the pay slip.
    {44023, 44023, "Vložení", Kde::Klavesa, 44135, "Ins"},
    {44023, 44023, "Vložení", Kde::Klavesa, 44135, "Ctrl+Q"},
    {44519, 44519, "Tisk sestavy s ukázkou", Kde::Klavesa, 44135, "Ctrl+P"},
    {44026, 44026, "page down", Kde::Klavesa, 44135, "PgDown"},
    {44027, 44027, "page up", Kde::Klavesa, 44135, "PgUp"},
    {44005, 44005, "", Kde::Klavesa, 44135, "F2"},
    {44006, 44006, "", Kde::Klavesa, 44135, "F3"},
    {44007, 44007, "", Kde::Klavesa, 44135, "F4"},
    {44008, 44008, "", Kde::Klavesa, 44135, "F5"},
    {44009, 44009, "", Kde::Klavesa, 44135, "F6"},
    {44010, 44010, "", Kde::Klavesa, 44135, "F7"},
    {44011, 44011, "", Kde::Klavesa, 44135, "F8"},
    {44012, 44012, "", Kde::Klavesa, 44135, "F9"},
    {44013, 44013, "", Kde::Klavesa, 44135, "F11"},
    {44014, 44014, "", Kde::Klavesa, 44135, "F12"},
    {44033, 44033, "", Kde::Klavesa, 44135, "Alt+PgDown"},
    {44034, 44034, "", Kde::Klavesa, 44135, "Alt+PgUp"},
    {44035, 44035, "Hromadně", Kde::Klavesa, 44135, "Ctrl+F10"},
    {44032, 44032, "", Kde::Klavesa, 44135, "Alt+Right"},
    {44015, 44015, "", Kde::Klavesa, 44135, "Ctrl+PgDown"},
    {44016, 44016, "", Kde::Klavesa, 44135, "Ctrl+PgUp"},
    {44017, 44017, "", Kde::Klavesa, 44135, "Ctrl+Right"},
    {44441, 44441, "Návrat do Minulosti", Kde::Klavesa, 44135, "Ctrl+Tab"},
    {44442, 44442, "", Kde::Klavesa, 44135, "Ctrl+Shift+Tab"},
    // The context menus of the parameter lists.
    {44300, 44301, "Zobrazí sumární / detailní stav rozpočtu", Kde::Kontext, 44129},
    {44407, 44409, "Export kurzů valut, Import kurzů valut, Import změn relací,kurzů,koeficientů",
     Kde::Kontext, 44174},
    {44409, 44411, "Import změn relací,kurzů,koeficientů, Import / Export platových koeficientů",
     Kde::Kontext, 44175},
    {44421, 44423, "Položka úvodní / běžné / závěrečné věty", Kde::Kontext, 44102},
    {44439, 44439, "Přednastavené hodnoty", Kde::Kontext, 44102},
    {57634, 57635, "Kopírovat, Vyjmout", Kde::Kontext, 44102},
    {57637, 57637, "Vložit", Kde::Kontext, 44102},
    // The kinds a configuration list asks for on Insert.
    {44362, 44363, "Nový účet: Účet Dal, Účet Má - dáti", Kde::Vlozeni, 44156},
    {44364, 44367, "Nová účetní jednotka: Zdroj, Středisko, Činnost, Zakázka", Kde::Vlozeni, 44169},
    {44401, 44406, "Nový uživatel: Personální ... Vedoucí", Kde::Vlozeni, 44171},
    {44412, 44420, "Zdravotní pojišťovna ... Životní pojišťovna", Kde::Vlozeni, 44158},
    {44428, 44434, "Nové plateb. médium: ČNB (KPC soubor) ... ČNB (PLA soubor - formát FS2)",
     Kde::Vlozeni, 44166},
    {44435, 44438, "Nové médium: Médium pro Českou spořitelnu ... vnitropodnikovou banku",
     Kde::Vlozeni, 44159},
    {44424, 44427, "Nové úč. médium: SAP R/3, GORDIC, TWIST Inspire, NOTIA System2", Kde::Vlozeni,
     44184},
};

void akceNabidky(const QMenu* menu, QSet<int>& prikazy)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (const int prikaz = a->data().toInt())
            prikazy.insert(prikaz);
        if (a->menu())
            akceNabidky(a->menu(), prikazy);
    }
}

// The clerk's hands answer the popup menus too: what a view offers is read from the menus it
// opens.
class NabidkaCastiTest : public UrednikTest
{
protected:
    NabidkaCastiTest() : UrednikTest({.popupy = true}) {}

    CZulpas40Doc& doc() const { return *m_instance->GetDocument(); }

    // The commands of the popup menu that `otevrit` opens, read and then closed with Esc.
    QSet<int> zPopupu(const std::function<void()>& otevrit)
    {
        QSet<int> prikazy;
        bool otevreno = false;
        const std::function<bool(QWidget*)> jinak = m_ruce->odpoved;
        m_ruce->odpoved = [&](QWidget* w) {
            auto* menu = qobject_cast<QMenu*>(w);
            if (!menu)
                return jinak && jinak(w);
            otevreno = true;
            akceNabidky(menu, prikazy);
            m_ruce->pozdeji([menu = QPointer<QMenu>(menu)] {
                if (menu)
                    QTest::keyClick(menu, Qt::Key_Escape);
            });
            return true;
        };
        otevrit();
        vyckat([&] { return otevreno && !QApplication::activePopupWidget(); }, 2000);
        m_ruce->odpoved = jinak;
        return prikazy;
    }

    // What the view shown offers in the places of `kde`.
    QSet<int> nabidnuto(Kde kde, const QKeySequence& klavesa)
    {
        QSet<int> prikazy;
        QWidget* pohled = okno()->GetViewWidget();
        if (!pohled)
            return prikazy;
        auto* seznam = qobject_cast<QAbstractScrollArea*>(pohled);
        QWidget* plocha = seznam ? seznam->viewport() : pohled;
        switch (kde) {
        case Kde::Lista: {
            auto* lista = okno()->findChild<QToolBar*>(QStringLiteral("pohled"));
            if (!lista || !lista->isVisible())
                break;
            for (QAction* a : lista->actions()) {
                if (a->isSeparator() || !a->isVisible())
                    continue;
                prikazy.insert(a->data().toInt());
                if (!a->menu())
                    continue;
                // A greyed drop-down (its condition does not hold here) is read as it stands.
                if (QWidget* tlacitko = lista->widgetForAction(a); tlacitko && a->isEnabled())
                    prikazy |= zPopupu([tlacitko] { QTest::mouseClick(tlacitko, Qt::LeftButton); });
                else
                    akceNabidky(a->menu(), prikazy);
            }
            break;
        }
        case Kde::Klavesa:
            for (const QShortcut* zkratka : pohled->findChildren<QShortcut*>())
                if (zkratka->isEnabled() && zkratka->key() == klavesa)
                    prikazy.insert(1);
            break;
        case Kde::Kontext:
            prikazy = zPopupu([plocha] {
                const QPoint bod(10, 10);
                QContextMenuEvent udalost(QContextMenuEvent::Mouse, bod, plocha->mapToGlobal(bod));
                QApplication::sendEvent(plocha, &udalost);
            });
            break;
        case Kde::Vlozeni:
            prikazy = zPopupu([pohled] {
                pohled->setFocus();
                QTest::keyClick(pohled, Qt::Key_Insert);
            });
            break;
        case Kde::Nabidka:
            break;
        }
        return prikazy;
    }
};

// Each command of the table is offered where it says, in the program started on the firm of
// three with the first employee open: the main menu's entries from the menu bar, the others in
// their view shown from its menu command, through its bar, keys, context menu or Insert.
TEST_F(NabidkaCastiTest, EveryCommandOfThePartsIsOfferedWhereThePartSays)
{
    okno()->resize(1366, 900);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    QSet<int> vNabidce;
    for (QAction* a : okno()->menuBar()->actions())
        if (a->menu())
            akceNabidky(a->menu(), vNabidce);
    ASSERT_FALSE(vNabidce.isEmpty());
    // A dialog a view opens on its way is closed with Storno.
    m_ruce->odpoved = [](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w); d && !qobject_cast<QMessageBox*>(w)) {
            d->reject();
            return true;
        }
        return false;
    };
    QStringList chybi;
    for (const PrikazCasti& p : kPrikazyCasti) {
        SCOPED_TRACE(p.od);
        QSet<int> nabidka = vNabidce;
        if (p.kde != Kde::Nabidka) {
            if (GetAppStav().GetActiveView() != p.pohled) {
                ASSERT_TRUE(GetAppStav().CanLeaveView());
                GetAppStav().OpenForm(p.pohled);
                UsaditUdalosti();
            }
            ASSERT_EQ(GetAppStav().GetActiveView(), p.pohled);
            QApplication::setActiveWindow(okno());
            nabidka = nabidnuto(p.kde, QKeySequence(QString::fromUtf8(p.klavesa ? p.klavesa : "")));
        }
        for (int prikaz = p.od; prikaz <= p.po; ++prikaz)
            if (!nabidka.contains(p.kde == Kde::Klavesa ? 1 : prikaz))
                chybi << QStringLiteral("%1 \"%2\" %3 %4 %5")
                             .arg(prikaz)
                             .arg(QString::fromUtf8(p.text))
                             .arg(int(p.kde))
                             .arg(p.pohled)
                             .arg(QString::fromUtf8(p.klavesa ? p.klavesa : ""));
    }
    m_ruce->odpoved = nullptr;
    EXPECT_TRUE(chybi.isEmpty()) << "offered nowhere:\n" << chybi.join(u'\n').toStdString();
}

// The media forms stand in the menu under their menu texts, apart from the lists of the same
// media: the accounting media list (44184) and its form (44099) are not both "Účetní médium".
TEST_F(DosazitelnostTest, TheMediaFormsStandInTheMenuUnderTheirOwnTexts)
{
    const std::pair<int, QString> texty[] = {{44097, QStringLiteral("Sběrná média - formulář")},
                                             {44099, QStringLiteral("Účetní média - formulář")},
                                             {44184, QStringLiteral("Účetní médium")}};
    for (const auto& [prikaz, text] : texty) {
        const QAction* akce = okno()->FindAction(prikaz);
        ASSERT_NE(akce, nullptr) << prikaz;
        EXPECT_EQ(akce->text().remove(u'&'), text) << prikaz;
    }
}

} // namespace dosazitelnost

// The View-menu options of the monthly lists: chosen in the running program's "Zobrazit"
// menu, read by the lists, kept in the user's Settings and read back at the next start.

#include "app/CZulpasSeznamyVolby.h"

#include "TriPracovniciFixture.h"
#include "UrednikTest.h"
#include "app/CZulpas40Main.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"
#include "support/UsazeniUdalosti.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

const QString kVolbyKlic = QStringLiteral("Software\\Zulpas\\Settings");

using SeznamyVolbyTest = TriPracovniciTest;

QAction* volbaVMenu(QMenu* menu, const QString& podmenu, int prikaz)
{
    for (QAction* polozka : menu->actions())
        if (polozka->menu() && polozka->text() == podmenu)
            for (QAction* akce : polozka->menu()->actions())
                if (akce->data().toInt() == prikaz)
                    return akce;
    return nullptr;
}

QStringList nadpisy(const QTreeWidget* seznam)
{
    QStringList texty;
    for (int i = 0; i < seznam->headerItem()->columnCount(); ++i)
        texty << seznam->headerItem()->text(i);
    return texty;
}

using MenuOknaTest = UrednikTest;

} // namespace

// The cost-object columns of the wage list: the clerk picks "Zobrazit &středisko" and
// "Zobrazit &zakázku" in the View menu's "Mzdy" submenu with the mouse while the wage list is
// shown. The list gets "Středisko" and then "Zakázka" after "Oprava", both entries show
// checked and "Zobrazit či&nnost" not; the absence list keeps its columns. Picking
// "Zobrazit &středisko" again takes its column away.
TEST_F(MenuOknaTest, TheViewMenuAddsTheCostObjectColumnsOfTheList)
{
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    CUiSeznamyView* nahrady = ukazat(44141);
    ASSERT_NE(nahrady, nullptr);
    const QStringList nahradyPred = nadpisy(nahrady);
    CUiSeznamyView* mzdy = ukazat(44140);
    ASSERT_NE(mzdy, nullptr);
    const QStringList pred = nadpisy(mzdy);
    ASSERT_FALSE(pred.isEmpty());
    EXPECT_EQ(pred.last(), QStringLiteral("Oprava"));

    ASSERT_NO_FATAL_FAILURE(zvolit(44570));
    ASSERT_NO_FATAL_FAILURE(zvolit(44572));
    UsaditUdalosti();
    mzdy = dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget());
    ASSERT_NE(mzdy, nullptr);
    EXPECT_EQ(nadpisy(mzdy),
              (pred + QStringList{QStringLiteral("Středisko"), QStringLiteral("Zakázka")}));
    okno()->UpdateCommandStates();
    EXPECT_EQ(okno()->FindAction(44570)->text(), QStringLiteral("Zobrazit &středisko"));
    EXPECT_TRUE(okno()->FindAction(44570)->isChecked());
    EXPECT_FALSE(okno()->FindAction(44571)->isChecked());
    EXPECT_TRUE(okno()->FindAction(44572)->isChecked());
    EXPECT_EQ(doc().GetSeznamyVolby().GetSloupce(44140), 1 | 4);
    EXPECT_EQ(doc().GetSeznamyVolby().GetSloupce(44141), 0);

    nahrady = ukazat(44141);
    ASSERT_NE(nahrady, nullptr);
    EXPECT_EQ(nadpisy(nahrady), nahradyPred);

    ASSERT_NE(ukazat(44140), nullptr);
    ASSERT_NO_FATAL_FAILURE(zvolit(44570));
    UsaditUdalosti();
    mzdy = dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget());
    ASSERT_NE(mzdy, nullptr);
    EXPECT_EQ(nadpisy(mzdy), pred + QStringList{QStringLiteral("Zakázka")});
}

// The menu entries of the master record and of the personal data tell in the status bar what
// they open while the clerk walks the menu "&Pracovník" to them with the arrow keys.
TEST_F(MenuOknaTest, TheEmployeesFormEntriesShowTheirPromptsInTheStatusBar)
{
    const std::pair<int, const char*> vyzvy[] = {
        {44082, "Zobrazí Osobní (základní) údaje"},
        {44138, "Zobrazí formulář pro zadání personálních údajů"}};
    // The employee's forms are offered once an employee is open.
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    okno()->UpdateCommandStates();
    for (const auto& [prikaz, vyzva] : vyzvy) {
        SCOPED_TRACE(prikaz);
        QAction* akce = okno()->FindAction(prikaz);
        ASSERT_NE(akce, nullptr);
        // The menu of the menu bar that holds the entry.
        QMenuBar* lista = okno()->menuBar();
        QMenu* menu = nullptr;
        for (QObject* o : akce->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o);
                m && m->menuAction()->associatedObjects().contains(lista))
                menu = m;
        ASSERT_NE(menu, nullptr);
        QTest::mouseClick(lista, Qt::LeftButton, {},
                          lista->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
        for (int i = 0; i < menu->actions().size() && menu->activeAction() != akce; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        ASSERT_EQ(menu->activeAction(), akce);
        EXPECT_EQ(okno()->statusBar()->currentMessage(), QString::fromUtf8(vyzva));
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000));
    }
}

// Without stored values every list inserts by a typed code and asks before a removal. In the
// "Mzdy" submenu the clerk chooses "<Ins> Složka - uživ.kód" and turns "Mazání s dotazem" off:
// the wage list's options change (the absences' stay), the entries show it, and the user's
// Settings hold SlozkaMIns = 2 and SlozkaMDel = 0, which a new start reads back.
TEST_F(SeznamyVolbyTest, TheWageListsOptionsAreChosenInTheViewMenuAndKept)
{
    CZulpas40Main* okno = m_instance->GetMainWindow();
    const CZulpasSeznamyVolby& volby = doc().GetSeznamyVolby();
    EXPECT_EQ(volby.GetRezim(44140), CZulpasSeznamyVolby::kRezimKod);
    EXPECT_TRUE(volby.IsDotaz(44140));
    QMenu* zobrazit = okno->FindMenu(QStringLiteral("&Zobrazit"));
    ASSERT_NE(zobrazit, nullptr);
    okno->UpdateCommandStates();
    QAction* uzivKod = volbaVMenu(zobrazit, QStringLiteral("Mzdy"), 44072);
    QAction* kod = volbaVMenu(zobrazit, QStringLiteral("Mzdy"), 44071);
    QAction* dotaz = volbaVMenu(zobrazit, QStringLiteral("Mzdy"), 44443);
    ASSERT_NE(uzivKod, nullptr);
    ASSERT_NE(kod, nullptr);
    ASSERT_NE(dotaz, nullptr);
    EXPECT_EQ(uzivKod->text(), "<Ins> Složka - uživ.kód");
    EXPECT_TRUE(kod->isChecked());
    EXPECT_TRUE(dotaz->isChecked());

    uzivKod->trigger();
    dotaz->trigger();
    EXPECT_EQ(volby.GetRezim(44140), CZulpasSeznamyVolby::kRezimUzivKod);
    EXPECT_FALSE(volby.IsDotaz(44140));
    EXPECT_EQ(volby.GetRezim(44141), CZulpasSeznamyVolby::kRezimKod);
    EXPECT_TRUE(volby.IsDotaz(44141));
    EXPECT_TRUE(uzivKod->isChecked());
    EXPECT_FALSE(kod->isChecked());
    EXPECT_FALSE(dotaz->isChecked());

    const QString klic = CZulpas40Doc::GetProfileKey() + QStringLiteral("\\Settings");
    platform::SettingsStore profil(platform::SettingsScope::User);
    EXPECT_EQ(profil.readDword(klic, QStringLiteral("SlozkaMIns"), 9), 2u);
    EXPECT_EQ(profil.readDword(klic, QStringLiteral("SlozkaMDel"), 9), 0u);
    CZulpasSeznamyVolby znovu;
    znovu.Load(profil, klic);
    EXPECT_EQ(znovu.GetRezim(44140), CZulpasSeznamyVolby::kRezimUzivKod);
    EXPECT_FALSE(znovu.IsDotaz(44140));
}

// A stored insert mode outside 0 to 2 keeps the default; the option commands of each list are
// told apart from other commands.
TEST(SeznamyVolbyStoreTest, AnUnknownStoredModeKeepsTheDefault)
{
    TempFolder slozka;
    platform::SettingsStore store(platform::SettingsScope::User, slozka.path());
    ASSERT_TRUE(store.setDword(kVolbyKlic, QStringLiteral("SlozkaDIns"), 7));
    ASSERT_TRUE(store.setDword(kVolbyKlic, QStringLiteral("SlozkaZIns"), 0));
    CZulpasSeznamyVolby volby;
    volby.Load(store, kVolbyKlic);
    EXPECT_EQ(volby.GetRezim(44133), CZulpasSeznamyVolby::kRezimKod);
    EXPECT_EQ(volby.GetRezim(44510), CZulpasSeznamyVolby::kRezimMenu);
    EXPECT_TRUE(volby.IsChecked(44511));
    for (const int prikaz : {44064, 44066, 44069, 44078, 44446, 44514, 44570, 44584})
        EXPECT_TRUE(CZulpasSeznamyVolby::IsPrikaz(prikaz)) << prikaz;
    for (const int prikaz : {44063, 44079, 44442, 44447, 44510, 44515, 44035, 44569, 44585})
        EXPECT_FALSE(CZulpasSeznamyVolby::IsPrikaz(prikaz)) << prikaz;
}

/*
 * Drives the two component lists, CUiKon104SlView and CUiKonfigSlView, through real clicks and key
 * presses and then checks the masks stored in POPIS_SLOZKA_H. Enter on a row leaves the list as a
 * command to SkupinyHost, whose route function hands it back to the list, so each test decides how
 * strictly a command is gated on its way. SetUp clears both statistics masks first, because the
 * tests compare whole column values and count non-zero rows over the whole table. A test shows its
 * list and calls OnInitialUpdate() before it looks up or clicks a row.
 */
#include "forms/CUiKSkupinySlView.h"

#include "NastavFirmaFixture.h"
#include "forms/CBoKonfigSlStav.h"
#include "ui/CZulpasListHost.h"
#include "ui/ListView.h"

#include <QHeaderView>
#include <QTest>
#include <functional>

namespace {

// The UI state as the lists see it: the shown command and the command routing, which sends
// "Oprava" (Enter on a row) back to the list as the main window does.
class SkupinyHost : public CZulpasListHost
{
public:
    int GetActiveView() const override { return view; }
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int, int) const override { return -1; }
    void ExecuteCommand(int commandId) override
    {
        // A test that sets no route leaves the function empty, and calling an empty std::function
        // throws, so such commands are dropped here.
        if (route)
            route(commandId);
    }

    int view = 44506;
    // The lambdas stored here capture a list local to the test body, while the host lives as long
    // as the fixture: commands may be routed only while that list exists.
    std::function<void(int)> route;
};

class SkupinySlViewTest : public NastavFirmaTest
{
protected:
    void SetUp() override
    {
        NastavFirmaTest::SetUp();
        // Bit 8 is OR-ed in so that the other bits of informace survive.
        Exec("UPDATE POPIS_SLOZKA_H SET informace = informace | 8, infstat104 = 0, infstatist = 0");
        nactiKatalog();
    }

    static void klikni(CZulpasList& list, qint64 data)
    {
        // A negative row means the data is not listed. The assertions leave only this helper, so a
        // failed lookup is reported but the test body goes on.
        const int radek = list.FindRowByData(data);
        ASSERT_GE(radek, 0) << data;
        QTreeWidgetItem* item = list.topLevelItem(radek);
        // The item has to be scrolled into view first: the rectangle of a row outside the viewport
        // lies outside it too, and the click would miss.
        list.scrollToItem(item);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
        ASSERT_EQ(list.GetSelectedRow(), radek);
    }

    CBoKonfigSlStav stav;
    SkupinyHost host;
};

TEST_F(SkupinySlViewTest, EnterOnAComponentTogglesItsP104MarkAndStoresIt)
{
    CUiKon104SlView list(stav, &host, CBoFormKontext(casovyStav));
    host.route = [&list](int prikaz) {
        // This route asks IsOpravaEnabled() before acting, so Enter on the group row 71000 ends
        // here without reaching OnOprava().
        if (prikaz == CUiKSkupinySlView::kCmdOprava && list.IsOpravaEnabled())
            list.OnOprava();
    };
    list.resize(1000, 500);
    list.show();
    list.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    EXPECT_EQ(list.columnCount(), 10);
    EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("Název -> Platový tarif"));
    EXPECT_EQ(list.headerItem()->text(0), QStringLiteral("Složka"));
    EXPECT_EQ(list.GetRowData(0), 71000);
    EXPECT_EQ(list.header()->sectionResizeMode(1), QHeaderView::Interactive);
    EXPECT_EQ(list.header()->sectionResizeMode(2), QHeaderView::Fixed);

    // Enter on a group row does nothing: "Oprava" is disabled there.
    klikni(list, 71000);
    EXPECT_FALSE(list.IsOpravaEnabled());
    EXPECT_TRUE(list.IsSkupinaEnabled());
    QTest::keyClick(&list, Qt::Key_Return);

    klikni(list, 1200);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(sloupec("infstat104", 1200), 0x20);
    EXPECT_EQ(sloupec("infstatist", 1200), 0);
    const int radek = list.FindRowByData(1200);
    EXPECT_EQ(list.topLevelItem(radek)->text(2), QStringLiteral("u"));
    EXPECT_EQ(list.GetSelectedRow(), radek);
    snimek(&list, QStringLiteral("zulpas-kon104sl.png"));
    // The edited row is still selected, so a second Enter needs no new click and takes the mark
    // from 0x20 back to 0.
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(sloupec("infstat104", 1200), 0);
}

TEST_F(SkupinySlViewTest, AnIndicatorAndAGroupSetReachTheStatisticsList)
{
    CUiKonfigSlView list(stav, &host, CBoFormKontext(casovyStav));
    host.view = 44103;
    list.resize(1000, 500);
    list.show();
    list.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // The indicator is chosen before the group command, which marks the components with the bit of
    // the indicator current at that moment.
    list.OnIndikator(57030);
    EXPECT_TRUE(list.IsIndikatorChecked(57030));
    EXPECT_FALSE(list.IsIndikatorChecked(57006));
    EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("Název -> Zúčtovaná základní mzda"));

    klikni(list, 81200);
    list.OnNastavitSkupinu();
    // Bit 29: 536870912 in every listed component of 1200 to 1299, nothing elsewhere.
    const qint32 vSkupine = Pocet("POPIS_SLOZKA_H", "psloz_kod BETWEEN 1200 AND 1299");
    EXPECT_GT(vSkupine, 0);
    // This count has no code range, so a mark written outside 1200 to 1299 would lift it above
    // vSkupine.
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", "infstatist = 536870912"), vSkupine);
    EXPECT_EQ(list.topLevelItem(list.FindRowByData(1200))->text(3).left(1), QStringLiteral("u"));
    list.OnZrusitSkupinu();
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", "infstatist <> 0"), 0);
}

// A user who may only read the list changes no mask: "Oprava" and the group commands are greyed
// and, sent all the same (Enter, a routed command), write nothing; the indicator can still be
// chosen, since it changes no data.
TEST_F(SkupinySlViewTest, AReaderChangesNoMask)
{
    CUiKon104SlView list(stav, &host, CBoFormKontext(casovyStav));
    list.SetZapis([] { return false; });
    // Unlike the first test, the route passes commands on ungated, so the refusal has to come from
    // the list itself.
    host.route = [&list](int prikaz) { list.OnCommand(prikaz); };
    list.resize(1000, 500);
    list.show();
    list.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    klikni(list, 1200);
    EXPECT_EQ(list.GetCommandState(CUiKSkupinySlView::kCmdOprava), 0);
    QTest::keyClick(&list, Qt::Key_Return);
    // OnCommand() returns true although nothing is written: the command counts as handled even
    // when the right to write is lacking.
    EXPECT_TRUE(list.OnCommand(CUiKSkupinySlView::kCmdOprava));
    EXPECT_EQ(sloupec("infstat104", 1200), 0);

    klikni(list, 81200);
    EXPECT_EQ(list.GetCommandState(CUiKSkupinySlView::kCmdNastavitSkupinu), 0);
    EXPECT_TRUE(list.OnCommand(CUiKSkupinySlView::kCmdNastavitSkupinu));
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", "infstat104 <> 0"), 0);

    EXPECT_TRUE(list.OnCommand(57030));
    EXPECT_TRUE(list.IsIndikatorChecked(57030));
    EXPECT_EQ(list.GetCommandState(CUiKSkupinySlView::kCmdIndikatory), 1);
}

} // namespace

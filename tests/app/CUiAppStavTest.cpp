/*
 * Checks the application state object, CUiAppStav, and the per-view locators of CZulpasItem. A
 * fixture registers a handful of views and gives the state a fake document, whose answers decide
 * whether a view may be left and what access applies. Each change of view is recorded twice, by
 * the document and by a hook, so tests can compare the order of events as well as the final state.
 * The locator item and one of the state objects are global and outlive a single test, while the
 * column widths make a round trip through a settings store in a temporary folder.
 */
#include "app/CUiAppStav.h"

#include "app/CZulpasItem.h"
#include "app/IAppStavDokument.h"
#include "forms/IKontrolaPristup.h"
#include "platform/COleDateTimeInline.h"
#include "platform/SettingsStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A document that answers from its members and records what it was told.
class CUiAppStavTestDokument : public IAppStavDokument
{
public:
    // Asked before the shown view is left; answering false keeps that view on screen. The call is
    // counted even when it refuses, so a test can also prove that nobody asked.
    bool SaveActiveView() override
    {
        ++m_dotazu;
        return m_lzeOpustit;
    }
    char GetStepCode() const override { return m_krok; }
    void NotifyViewChanged(int viewId) override { m_zmeny.append(viewId); }
    // A view without an entry gets 0, full access, so a test lists only the restricted ones: 1 is
    // read-only and still shown, 3 is denied.
    int GetViewAccess(int viewId) const override { return m_pristupy.value(viewId, 0); }
    // The answer depends on the code, so a caller that got 3 for 1000 must have passed the code on
    // rather than returned a default 0.
    int GetInsertAccess(quint16 kod, bool) const override { return kod == 1000 ? 3 : 0; }
    int GetPomerInsertAccess(qint16 pomer, CBoMzdyStroj*, quint16, bool) const override
    {
        return pomer == 2 ? 3 : 0;
    }
    int GetEditAccess(qint16, CBoMzdyStroj*, quint8, quint16, quint8, quint32,
                      bool pane) const override
    {
        // Tells whether the last argument arrived: a dropped or swapped flag would yield 1 instead
        // of 3.
        return pane ? 3 : 1;
    }
    int GetDeleteAccess(qint16, CBoMzdyStroj*, quint8, quint16, quint8, quint32,
                        bool) const override
    {
        return 3;
    }
    int GetKodEditAccess(quint16, bool flag) const override { return flag ? 1 : 0; }
    int GetKodDeleteAccess(quint16, bool) const override { return 3; }
    int GetListEditAccess() const override { return 1; }
    int GetListDeleteAccess() const override { return 3; }

    bool m_lzeOpustit = true;
    int m_dotazu = 0;
    char m_krok = 'P';
    QHash<int, int> m_pristupy;
    QList<int> m_zmeny;
};

// Gives every test freshly registered views: 44139 is both a view and the group of 44484 and
// 44088, while 44082 and 44140 stand alone.
class CUiAppStavTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        stav.SetDokument(&dokument);
        stav.SetViewChangedHook([this](int viewId) { zobrazeno.append(viewId); });
        stav.RegisterView(44082, 0, u"CUiKPracovFrm"_qs);
        stav.RegisterView(44139, 0, u"CUiKXPomerFrm"_qs);
        stav.RegisterView(44484, 0, u"CUiKXPDovolFrm"_qs, 44139);
        stav.RegisterView(44088, 0, u"CUiKPrumvydFrm"_qs, 44139);
        stav.RegisterView(44140, 0, u"CUiSeznamyView"_qs);
    }

    // Declared before stav and therefore destroyed after it, so the pointer given to SetDokument
    // stays valid for as long as stav lives.
    CUiAppStavTestDokument dokument;
    CUiAppStav stav;
    QList<int> zobrazeno;
};

TEST_F(CUiAppStavTest, SwitchingResolvesViewsAndGroups)
{
    EXPECT_EQ(stav.GetActiveView(), 0);
    EXPECT_TRUE(stav.SwitchView(0, 44082));
    EXPECT_EQ(stav.GetActiveView(), 44082);
    EXPECT_EQ(dokument.m_dotazu, 0); // no view was shown yet: nothing to leave

    EXPECT_TRUE(stav.SwitchView(0, 44088));
    EXPECT_EQ(stav.GetActiveGroup(), 44139);
    // Only leaving 44082 asked the document; the very first switch had nothing to leave.
    EXPECT_EQ(dokument.m_dotazu, 1);
    // The group shows the view last shown in it.
    EXPECT_TRUE(stav.SwitchView(0, 44082));
    EXPECT_TRUE(stav.SwitchView(1, 44139));
    EXPECT_EQ(stav.GetActiveView(), 44088);
    // The last entry is 44088, not the requested 44139: listeners are told the view the group
    // resolved to.
    EXPECT_EQ(zobrazeno, (QList<int>{44082, 44088, 44082, 44088}));
    EXPECT_EQ(dokument.m_zmeny, zobrazeno);

    // An id that was never registered is refused and the shown view stays.
    EXPECT_FALSE(stav.SwitchView(0, 12345));
    EXPECT_EQ(stav.GetActiveView(), 44088);
    EXPECT_NE(stav.FindViewEntry(44139, 44484), nullptr);
    // A view is found only under its own group; 44484 belongs to 44139, so looking under 44082
    // gives null.
    EXPECT_EQ(stav.FindViewEntry(44082, 44484), nullptr);
}

// A group of two forms is shown by its command; its display flags choose the form: the second
// only when its bit is set without the first's.
TEST_F(CUiAppStavTest, AGroupCommandShowsTheFormItsFlagsChoose)
{
    stav.RegisterGroupCommand(44223, 44139, 44139, 44484);
    EXPECT_TRUE(stav.SwitchView(0, 44223));
    EXPECT_EQ(stav.GetActiveView(), 44139); // no flags kept yet
    const struct
    {
        qint16 priznaky;
        int pohled;
    } pripady[] = {{0x22, 44484}, {0x21, 44139}, {0x23, 44139}, {0x02, 44484}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.priznaky);
        stav.SetViewParam(44139, p.priznaky);
        // Succeeds also when the chosen form is already shown, as with 0x23 right after 0x21.
        EXPECT_TRUE(stav.SwitchView(0, 44223));
        // The flags win over the group's memory of its last shown view: 0x21 leads back to 44139
        // although 44484 was shown just before.
        EXPECT_EQ(stav.GetActiveView(), p.pohled);
    }
    EXPECT_TRUE(stav.IsGroupCommand(44223));
    EXPECT_FALSE(stav.IsGroupCommand(44139));
}

TEST_F(CUiAppStavTest, AViewThatMayNotBeLeftStaysShown)
{
    stav.SwitchView(0, 44082);
    dokument.m_lzeOpustit = false;
    EXPECT_FALSE(stav.SwitchView(0, 44140));
    EXPECT_FALSE(stav.OpenNewForm(44139));
    EXPECT_EQ(stav.GetActiveView(), 44082);
    // Mode and previous view must be untouched by the refused OpenNewForm, so a refusal may not
    // leave the state half changed.
    EXPECT_EQ(stav.GetViewMode(), CUiAppStav::kModeBrowse);
    EXPECT_EQ(stav.GetPreviousView(), 0);
}

TEST_F(CUiAppStavTest, AViewTheRightsDenyIsNotShownWhoeverAsks)
{
    stav.SwitchView(0, 44082);
    dokument.m_pristupy.insert(44140, 3);
    dokument.m_pristupy.insert(44139, 1); // read-only is shown
    EXPECT_FALSE(stav.SwitchView(0, 44140));
    EXPECT_FALSE(stav.OpenForm(44140));
    // The denial holds for every way of opening, and the edit mode must not stick after it.
    EXPECT_FALSE(stav.OpenEditForm(44140, 5));
    EXPECT_EQ(stav.GetActiveView(), 44082);
    EXPECT_EQ(stav.GetPreviousView(), 0);
    EXPECT_EQ(stav.GetViewMode(), CUiAppStav::kModeBrowse);
    EXPECT_TRUE(stav.OpenForm(44139));
    EXPECT_EQ(stav.GetActiveView(), 44139);
}

TEST_F(CUiAppStavTest, FormsOpenInTheirModeAndReturnBack)
{
    stav.SwitchView(0, 44140);
    EXPECT_TRUE(stav.OpenEditForm(44082, 77));
    EXPECT_TRUE(stav.IsEditMode());
    // The record id travels to the form through the global locator item, under the id of the view
    // being opened. SetUp does not reset that item, so the value outlives this test.
    EXPECT_EQ(GetZulpasItem().GetLookForItem(44082).m_nId, 77);
    EXPECT_EQ(stav.GetPreviousView(), 44140);
    EXPECT_TRUE(stav.OpenNewForm(44139));
    EXPECT_TRUE(stav.IsNewMode());
    EXPECT_TRUE(stav.GoBack());
    EXPECT_EQ(stav.GetActiveView(), 44082);
    EXPECT_TRUE(stav.GoBack());
    EXPECT_EQ(stav.GetActiveView(), 44140);
    // Two forms were opened over 44140, so two returns use up the history and a third has nowhere
    // to go.
    EXPECT_FALSE(stav.GoBack());

    EXPECT_TRUE(stav.OpenReturnList(44140, 5));
    EXPECT_TRUE(stav.IsReturnMode());
    EXPECT_EQ(stav.GetPreviousView(), 0);
    EXPECT_EQ(GetZulpasItem().GetLookForItem(44140).m_nId, 5);
}

TEST_F(CUiAppStavTest, ParametersPendingObjectAndStepCode)
{
    stav.SwitchView(0, 44484);
    EXPECT_EQ(stav.GetViewParam(), 0);
    qint16 param = 0;
    // The false result separates "nothing kept" from a kept value of 0, which GetViewParam alone
    // cannot do.
    EXPECT_FALSE(stav.GetGroupParam(44139, param));
    stav.SetViewParam(44139, 2);
    // 44484 has no parameter of its own yet, so it reads the one kept for its group, 44139.
    EXPECT_EQ(stav.GetViewParam(), 2);
    stav.SetViewParamOf(44484, 2010);
    // Once set, the view's own parameter takes precedence over the group's 2.
    EXPECT_EQ(stav.GetViewParam(), 2010);
    stav.SetViewPomer(44484, 3);
    EXPECT_EQ(stav.FindRegistrace(44484)->pomer, 3);
    // The relation recorded is the parameter of every view of its group; the group's own
    // parameter, the display marks of the relation forms, stays as it was.
    EXPECT_EQ(stav.GetViewParam(), 3);
    EXPECT_TRUE(stav.GetGroupParam(44139, param));
    EXPECT_EQ(param, 2);

    EXPECT_FALSE(stav.TakePendingObject().has_value());
    stav.SetPendingObject(42);
    // Taking empties the slot, so 42 is handed out once. An empty optional compares unequal to 42,
    // so no separate check for a value is needed.
    EXPECT_EQ(stav.TakePendingObject(), 42);
    EXPECT_FALSE(stav.TakePendingObject().has_value());

    EXPECT_EQ(stav.ReadStepCode(), 'P');
    EXPECT_FALSE(stav.IsNewRecordStep());
    dokument.m_krok = 'd';
    stav.ReadStepCode();
    EXPECT_TRUE(stav.IsNewRecordStep());
    // Decided from the id alone: 44510 is not registered here.
    EXPECT_TRUE(CUiAppStav::IsMonthListView(44510));
    EXPECT_FALSE(CUiAppStav::IsMonthListView(44082));
}

TEST_F(CUiAppStavTest, AccessIsTheDocumentsAnswerAndFullWithoutOne)
{
    dokument.m_pristupy.insert(44082, 1);
    stav.SwitchView(0, 44082);
    EXPECT_EQ(stav.GetViewAccess(), 1);
    EXPECT_EQ(stav.GetActiveViewAccess(), 1);
    EXPECT_EQ(stav.GetInsertAccess(1000, false), 3);
    EXPECT_EQ(stav.GetPomerInsertAccess(2, nullptr, 1000, false), 3);
    EXPECT_EQ(stav.GetEditAccess(1, nullptr, 0, 1000, 0, 0, true), 3);
    EXPECT_EQ(stav.GetDeleteAccess(1, nullptr, 0, 1000, 0, 0, false), 3);
    EXPECT_EQ(stav.GetKodEditAccess(1000, true), 1);
    EXPECT_EQ(stav.GetKodDeleteAccess(1000, false), 3);
    EXPECT_EQ(stav.GetListEditAccess(), 1);
    EXPECT_EQ(stav.GetListDeleteAccess(), 3);

    CUiAppStav bezDokumentu;
    // Without a document the answer is 0, meaning unrestricted, even for a view this object never
    // registered.
    EXPECT_EQ(bezDokumentu.GetViewAccess(44082), 0);
    EXPECT_EQ(bezDokumentu.GetListDeleteAccess(), 0);
}

TEST_F(CUiAppStavTest, TheGlobalStateAnswersTheFormsAccess)
{
    CUiAppStav& global = GetAppStav();
    EXPECT_EQ(GetKontrolaPristup(), &global);
    global.SetDokument(&dokument);
    global.RegisterView(44082, 0, u"CUiKPracovFrm"_qs);
    global.SwitchView(0, 44082);
    // The rights change while the view is shown (a denied view is not switched to at all).
    dokument.m_pristupy.insert(44082, 3);
    // The access was 0 when the view was switched to, so getting 3 now shows that it is asked
    // afresh and not remembered from the switch.
    EXPECT_EQ(GetKontrolaPristup()->GetActiveViewAccess(), 3);
    // The global state outlives the fixture, so the document must be detached before it is
    // destroyed. The checks above are EXPECTs, which let the test run on to this line when they
    // fail.
    global.SetDokument(nullptr);
}

TEST_F(CUiAppStavTest, WaitCursorIsCounted)
{
    QList<bool> kurzor;
    stav.SetCursorHook([&](bool busy) { kurzor.append(busy); });
    stav.RestoreWaitCursor();
    stav.BeginWaitCursor();
    stav.BeginWaitCursor();
    stav.RestoreWaitCursor();
    stav.EndWaitCursor();
    // Two begins less one end leave 1, so neither RestoreWaitCursor call changed the count.
    EXPECT_EQ(stav.GetWaitCursorCount(), 1);
    stav.EndWaitCursor();
    stav.EndWaitCursor();
    // The surplus end does not take the count below zero, and the hook hears only one false.
    EXPECT_EQ(stav.GetWaitCursorCount(), 0);
    EXPECT_EQ(kurzor, (QList<bool>{true, true, false}));
}

TEST_F(CUiAppStavTest, ColumnWidthsAndVersion)
{
    const int sirky[] = {10, 20, 30};
    stav.SaveColumnWidths(44140, 3, sirky);
    EXPECT_EQ(stav.GetColumnWidths(44140), (QList<int>{10, 20, 30}));
    stav.SaveColumnWidthsSwapped(44133, 3, sirky);
    // Only the first two widths trade places: 10, 20, 30 is kept as 20, 10, 30.
    EXPECT_EQ(stav.GetColumnWidths(44133), (QList<int>{20, 10, 30}));
    EXPECT_EQ(CUiAppStav::GetVerze(), 400);
}

// The widths go to the profile's section as the count and thirty widths, and come back from
// there: what a clerk dragged in one session is there in the next.
TEST_F(CUiAppStavTest, ColumnWidthsAreKeptInTheProfileAsCountAndThirtyWidths)
{
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString sekce = QStringLiteral("Zulpas\\Settings");
    QList<int> siroka;
    // Widths 10 to 320, two more than the thirty the profile can hold.
    for (int i = 1; i <= 32; ++i)
        siroka.append(i * 10);
    {
        platform::SettingsStore profil(platform::SettingsScope::User, slozka.path());
        stav.SaveColumnWidths(44140, siroka);
        const int tri[] = {120, 80, 200};
        stav.SaveColumnWidths(44133, 3, tri);
        stav.StoreColumnWidths(profil, sekce);
        // Another list's widths as an older session left them, by hand.
        profil.setText(sekce, QStringLiteral("SeznColumn_44082"),
                       QStringLiteral("2,55,66,77,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                                      "0,0,0"));
        // Another setting in the same section, which loading the widths has to get past.
        profil.setText(sekce, QStringLiteral("AppWindPos"), QStringLiteral("1,2,3"));
        // The store opened later on the same folder reads what was written here, so a failed write
        // ends the test at once.
        ASSERT_TRUE(profil.flush());
        EXPECT_EQ(profil.readText(sekce, QStringLiteral("SeznColumn_44133")),
                  QStringLiteral("3,120,80,200,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                                 "0,0"));
        // A list of 32 columns keeps its first 30.
        const QStringList casti =
            profil.readText(sekce, QStringLiteral("SeznColumn_44140")).split(u',');
        // The count plus thirty widths. An ASSERT, because front() and back() below need a list
        // that is not empty.
        ASSERT_EQ(casti.size(), 31);
        // The stored count is cut along with the widths: 30, not 32, and the last width kept is 30
        // * 10 = 300.
        EXPECT_EQ(casti.front(), QStringLiteral("30"));
        EXPECT_EQ(casti.back(), QStringLiteral("300"));
    }
    platform::SettingsStore profil(platform::SettingsScope::User, slozka.path());
    // A fresh state object, so whatever it returns came from the profile and not from memory.
    CUiAppStav dalsi;
    dalsi.LoadColumnWidths(profil, sekce);
    EXPECT_EQ(dalsi.GetColumnWidths(44133), (QList<int>{120, 80, 200}));
    EXPECT_EQ(dalsi.GetColumnWidths(44140), siroka.mid(0, 30));
    // Only the count's widths are meaningful.
    EXPECT_EQ(dalsi.GetColumnWidths(44082), (QList<int>{55, 66}));
    EXPECT_TRUE(dalsi.GetColumnWidths(1).isEmpty());
}

TEST(CZulpasItemTest, LocatorKeysPerView)
{
    CZulpasItem item;
    EXPECT_TRUE(item.GetLookForItem(1).IsEmpty());
    EXPECT_EQ(item.GetLookForItem(1).m_nPuvod, CZulpasLookForItem::kBezPuvodu);

    item.SetLookForText(1, u"Novák"_qs, 9);
    EXPECT_EQ(item.GetLookForItem(1).m_text, u"Novák"_qs);
    item.SetLookForId(1, 4);
    // Setting an id replaces the whole locator; the text of the earlier search must not survive
    // beside it.
    EXPECT_TRUE(item.GetLookForItem(1).m_text.isEmpty());
    EXPECT_EQ(item.GetLookForItem(1).m_nId, 4);

    COleDateTime od;
    od.SetDate(2009, 3, 1);
    item.SetLookForKey2(2, 3, 1000, 1, 2, &od);
    const CZulpasLookForItem& klic = item.GetLookForItem(2);
    EXPECT_EQ(klic.m_nKlic2, 3);
    EXPECT_EQ(klic.m_nKod, 1000);
    EXPECT_EQ(klic.m_nPoradi, 2);
    EXPECT_EQ(klic.m_datumOd.GetMonth(), 3);
    // The end date was left out of the call and so reads as null, not as some default day.
    EXPECT_EQ(klic.m_datumDo.GetStatus(), COleDateTime::null);
    item.SetLookForKey(2, 0, 1, 2);
    EXPECT_EQ(item.GetLookForItem(2).m_nPuvod, CZulpasLookForItem::kBezPuvodu);
    EXPECT_EQ(item.GetLookForItem(2).m_nPoradi, 0);
    // The shorter key clears what the longer one left for the same view: the 3 here and the order
    // 2 above both return to 0.
    EXPECT_EQ(item.GetLookForItem(2).m_nKlic2, 0);
    EXPECT_EQ(&GetZulpasItem(), &GetZulpasItem());
}

} // namespace

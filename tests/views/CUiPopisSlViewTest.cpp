/*
 * Checks the outline of wage components at two levels: the rows and texts that CBoPopisSlSeznam
 * produces, and the CUiPopisSlView widget driven by simulated mouse and key events. The fixture
 * first stores three definitions, and the tests then compare rows, captions and table contents
 * around an action. Windows opened by the view are modal and hold up the test, so the answer to
 * them is queued on a timer before the click or key that opens them. The expansion state is one
 * fixture object, handed to both the row list and the view.
 */
#include "views/CUiPopisSlView.h"

#include "forms/CBoKSlozPopis1Wiz.h"
#include "forms/CBoKonfigSlStav.h"
#include "forms/CUiKSlozPopisPsh.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/SlozPopisFixture.h"
#include "ui/CZulpasListHost.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"
#include "views/CBoPopisSlSeznam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <functional>

namespace {

using S = CBoPopisSlSeznam;

// Passes the commands it receives back to the list; those that arrive before otevrit() has set the
// pointer are dropped.
class PopisHost : public CZulpasListHost
{
public:
    int GetActiveView() const override { return 0; }
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int, int) const override { return -1; }
    void ExecuteCommand(int commandId) override
    {
        if (list)
            list->OnCommand(commandId);
    }
    CUiPopisSlView* list = nullptr;
};

class PopisSlTest : public SlozPopisTest
{
protected:
    void SetUp() override
    {
        SlozPopisTest::SetUp();
        plat = novaSlozka(1, 0, QStringLiteral("Plat"), kMetodaCele);
        naturalni = novaSlozka(1, 1, QStringLiteral("Byt"), kMetodaCele);
        nahrada = novaSlozka(2, 1, QStringLiteral("Náhrada"), kMetodaCele);
        // Zero counts as a failed creation. A fatal failure in SetUp makes gtest skip the test
        // body, so the tests can rely on three usable codes.
        ASSERT_NE(plat, 0);
        ASSERT_NE(naturalni, 0);
        ASSERT_NE(nahrada, 0);
    }

    std::vector<S::Radek> radky(int viewId = 0)
    {
        // Builds a new list on each call, so a toggle of rozbaleni made between two calls shows in
        // the next result.
        return S(rozbaleni, CBoFormKontext(casovyStav)).GetRadky(viewId);
    }

    // The stored definitions, as a text that any write changes.
    QString definice()
    {
        // Sorted by code, so that two snapshots of unchanged definitions compare equal.
        return Value(QStringLiteral("SELECT group_concat(psloz_kod || ':' || informace || ':' || "
                                    "infstatist || ':' || infsumace || ':' || danzapocet, ',') "
                                    "FROM (SELECT * FROM POPIS_SLOZKA_H ORDER BY psloz_kod)"))
            .toString();
    }

    CBoKonfigSlStav rozbaleni;
    quint16 plat = 0, naturalni = 0, nahrada = 0;
};

TEST_F(PopisSlTest, TheOutlineListsExpandedGroupsAndBlocks)
{
    // Initially every group is expanded: blocks with definitions get their row (groups 1 and
    // 2 only), every definition its own.
    const std::vector<S::Radek> vse = radky();
    // The second number tells the kind and state of the row: 417 and 414 are an open group and
    // block, 416 and 413 closed ones, 415 a definition. Group 2 has no row 82000, because its one
    // definition lies in block 82100.
    const std::vector<S::Radek> ocekavane = {
        {71000, 417}, {81000, 414},   {plat, 415},  {81100, 414}, {naturalni, 415}, {72000, 417},
        {82100, 414}, {nahrada, 415}, {73000, 417}, {74000, 417}, {75000, 417},     {76000, 417}};
    EXPECT_EQ(vse, ocekavane);
    // 44161 lists group 1 only; 44160 groups 3 and 6.
    EXPECT_EQ(radky(44161).size(), 5u);
    EXPECT_EQ(radky(44160), (std::vector<S::Radek>{{73000, 417}, {76000, 417}}));

    // Group 1 collapsed with its first block open: only that block's components.
    rozbaleni.ToggleKategorie(44334);
    // Closing group 1 with 44334 also closed both its blocks; this reopens 81000 alone. The group
    // row shows 417 again as soon as one block is open, while 81100 stays at 413.
    rozbaleni.ToggleKategorie(44335);
    EXPECT_EQ(radky(44161),
              (std::vector<S::Radek>{{71000, 417}, {81000, 414}, {plat, 415}, {81100, 413}}));
    // Cancels the previous toggle, which leaves the effect of 44334 alone: the block rows stay
    // listed, but no definitions under them.
    rozbaleni.ToggleKategorie(44335);
    EXPECT_EQ(radky(44161), (std::vector<S::Radek>{{71000, 416}, {81000, 413}, {81100, 413}}));

    // Made while both blocks of group 1 are closed: the texts of "Plat" must be available although
    // its row is not listed.
    S seznam(rozbaleni, CBoFormKontext(casovyStav));
    EXPECT_EQ(seznam.GetText(71000, 1), "Mzdové složky");
    EXPECT_EQ(seznam.GetText(71000, 0), "");
    EXPECT_EQ(seznam.GetText(82100, 1), "Náhrady dlouhodobé");
    EXPECT_EQ(seznam.GetText(plat, 0), QStringLiteral("%1").arg(plat, 4, 10, QChar(u'0')));
    EXPECT_EQ(seznam.GetText(plat, 1), "Plat");
    EXPECT_TRUE(seznam.GetText(plat, 15).contains(QStringLiteral(" : ")));
}

TEST(PopisSlPoradiTest, TheRowBeforeTheSoughtRecordFollowsTheOutline)
{
    // Asks whether row r stands before the sought record l. A header precedes its own content:
    // 81000 comes before 1040, and 1140 does not come before 81100. Against the sought group
    // 72000, the group row 71000 gives true, while 1040 and 81000 give false.
    struct Pripad
    {
        qint64 r, l;
        bool pred;
    };
    // Blocks: 1040 is block 10, 81100 block 11 (1100), 81000 block 10.
    const Pripad pripady[] = {{1040, 1041, true},    {1041, 1040, false},  {71000, 1040, true},
                              {81000, 1040, true},   {81100, 1040, false}, {71000, 72000, true},
                              {72000, 71000, false}, {1040, 72000, false}, {81000, 72000, false},
                              {1040, 81100, true},   {1140, 81100, false}, {71000, 81100, true},
                              {81000, 81100, true},  {81100, 81000, false}};
    for (const Pripad& p : pripady)
        EXPECT_EQ(S::IsPred(p.r, p.l), p.pred) << p.r << " " << p.l;
    // In these cases a definition is shaded when its first two digits have an even sum: 1140 (1+1)
    // and 4040 (4+0) are, 1040 and 3040 are not.
    EXPECT_TRUE(S::IsStinovany(71000));
    EXPECT_TRUE(S::IsStinovany(1140));
    EXPECT_FALSE(S::IsStinovany(1040));
    EXPECT_TRUE(S::IsStinovany(4040));
    EXPECT_FALSE(S::IsStinovany(3040));
}

class PopisSlViewTest : public PopisSlTest
{
protected:
    void otevrit()
    {
        host.list = &view;
        view.resize(1000, 400);
        view.show();
        view.OnInitialUpdate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    void dvojklik(qint64 data)
    {
        // A code without a row gives index -1 and so a null item, which the next check catches.
        // The single click selects the row first. The row must lie inside the viewport, as nothing
        // scrolls to it.
        QTreeWidgetItem* polozka = view.topLevelItem(view.FindRowByData(data));
        ASSERT_NE(polozka, nullptr);
        const QPoint bod = view.visualItemRect(polozka).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, bod);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, bod);
    }

    // Clicks the button of the next modal window, keeping its caption or text.
    void stisknout(int id)
    {
        // Must be called before the action that opens the window: the timer fires inside the
        // window's own event loop. For a message box the id is a StandardButton value, for other
        // windows a control id.
        QTimer::singleShot(0, [this, id] {
            QWidget* okno = QApplication::activeModalWidget();
            ASSERT_NE(okno, nullptr);
            if (auto* box = qobject_cast<QMessageBox*>(okno)) {
                texty << box->text();
                box->button(QMessageBox::StandardButton(id))->click();
                return;
            }
            texty << okno->windowTitle();
            QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(okno, id)), Qt::LeftButton);
        });
    }

    // Declared before the view, which keeps its address, so it is destroyed after it. Both are
    // constructed before SetUp stores the definitions; the rows are loaded later, in otevrit().
    PopisHost host;
    CUiPopisSlView view{rozbaleni, &host, CBoFormKontext(casovyStav)};
    QStringList texty;
};

TEST_F(PopisSlViewTest, AGroupSheetConfirmedWithNothingTickedWritesNothing)
{
    otevrit();
    ASSERT_EQ(view.topLevelItemCount(), 12);
    EXPECT_EQ(view.headerItem()->text(0), "Složka");
    const QString pred = definice();
    stisknout(1);
    dvojklik(72000);
    EXPECT_EQ(texty, QStringList{"Konfigurace složek"});
    EXPECT_EQ(definice(), pred);
    EXPECT_EQ(view.topLevelItemCount(), 12);
    // The picture is only saved, not compared. mkpath also succeeds when the folder is left from
    // an earlier run.
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(view.grab().save(slozka + QStringLiteral("/zulpas-popis-slozek.png")));
}

// A user who may only look at the definitions opens "Plat", types a new name and moves on with
// the "next" record button to the row below, then leaves that sheet with "Storno": he stepped
// through the list and wrote nothing.
TEST_F(PopisSlViewTest, AViewerStepsOnWithTheRecordButtonsAndWritesNothing)
{
    view.SetPristup([](int, quint16) { return 1; });
    otevrit();
    const QString pred = definice();
    // Hides the fixture's member of the same name. Names are stored in POPIS_SLOZKA_T, which
    // definice() does not read, so a saved "Prepsano" would show up only here.
    const auto texty = [this] {
        return Value(QStringLiteral("SELECT group_concat(psloz_kod || ':' || nazev || ':' || "
                                    "zkratka, ',') FROM (SELECT * FROM POPIS_SLOZKA_T ORDER BY "
                                    "psloz_kod)"))
            .toString();
    };
    const QString textyPred = texty();
    const int radek = view.FindRowByData(plat);
    ASSERT_GE(radek, 0);
    ASSERT_LT(radek + 1, view.topLevelItemCount());
    // With the fixture's rows, "Plat" is at index 2 and the row below is the block header 81100,
    // so the step leads to a block and not to another definition.
    const qint64 dalsi = view.GetRowData(radek + 1);
    QList<qint64> otevrene;
    // The sheet that opens after the first one, for the row below.
    std::function<void()> druhy;
    druhy = [&] {
        auto* okno = dynamic_cast<CUiKSlozPopisPsh*>(QApplication::activeModalWidget());
        // The first sheet may still be active, or the selection not yet moved, so this polls every
        // 10 ms until a sheet is open with a row other than "Plat" selected.
        if (!okno || view.GetRowData(view.GetSelectedRow()) == plat) {
            QTimer::singleShot(10, druhy);
            return;
        }
        otevrene << view.GetRowData(view.GetSelectedRow());
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(okno, 2)), Qt::LeftButton);
    };
    QTimer::singleShot(0, [&] {
        auto* sheet = dynamic_cast<CUiKSlozPopisPsh*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        otevrene << view.GetRowData(view.GetSelectedRow());
        auto* nazev = qobject_cast<QLineEdit*>(
            GetDlgItem(&sheet->GetStranka1(), CBoKSlozPopis1Wiz::kIdNazev));
        ASSERT_NE(nazev, nullptr);
        nazev->setFocus();
        nazev->selectAll();
        QTest::keyClicks(nazev, QStringLiteral("Prepsano"));
        // Started before the click on "next", so the second sheet is answered even if that click
        // returns only after it has closed.
        QTimer::singleShot(10, druhy);
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(sheet, CUiXKontrolaDlg::kIdDalsi)),
                          Qt::LeftButton);
    });
    dvojklik(plat);
    EXPECT_EQ(otevrene, (QList<qint64>{plat, dalsi}));
    EXPECT_EQ(definice(), pred);
    EXPECT_EQ(texty(), textyPred);
}

TEST_F(PopisSlViewTest, DeleteAsksAndRemovesAnUnusedComponent)
{
    // The deletion below is tested for a code ending in 40 or more: 1040 passes, 1030 would stop
    // the test here.
    ASSERT_GE(plat % 100, 40);
    otevrit();
    view.setCurrentItem(view.topLevelItem(view.FindRowByData(plat)));
    EXPECT_TRUE(view.IsCommandEnabled(CZulpasList::kCmdDelete));
    // Group rows are not deleted.
    view.setCurrentItem(view.topLevelItem(0));
    EXPECT_FALSE(view.IsCommandEnabled(CZulpasList::kCmdDelete));

    // The group row made current above cannot be deleted, so "Plat" has to be selected again
    // before the key is pressed.
    view.setCurrentItem(view.topLevelItem(view.FindRowByData(plat)));
    stisknout(QMessageBox::Cancel);
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(texty.last(), "Opravdu si přejete záznam/položku smazat?");
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", QStringLiteral("psloz_kod = %1").arg(plat)), 1);

    stisknout(QMessageBox::Ok);
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", QStringLiteral("psloz_kod = %1").arg(plat)), 0);
    EXPECT_EQ(view.FindRowByData(plat), -1);
    // Two rows fewer than the initial twelve: "Plat" was the only definition in block 81000, so
    // the block's header goes with it.
    EXPECT_EQ(view.topLevelItemCount(), 10);
}

} // namespace

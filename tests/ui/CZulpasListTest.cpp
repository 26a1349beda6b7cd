/*
 * Tests the list widget behind the agenda views against a host and a list kept in memory. A
 * refresh builds the columns if there are too few, fills the rows and then selects the row that
 * the host's locator points to. The host also supplies saved column widths and collects the
 * commands that keys and double clicks send out. The remaining cases cover moving columns,
 * shading, fonts and the message boxes that turn a result code into an answer.
 */
#include "ui/CZulpasList.h"

#include "ui/CZulpasListHost.h"
#include "ui/ListView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// Shared by the host's active view, the locators, the saved widths and BuildColumns; a different
// number in one of them would leave the list without columns, locator or widths.
constexpr int kZulpasListView = 44167;

class ZulpasListTestLocator : public CZulpasListLocator
{
public:
    qint32 GetLookForId() const override { return id; }
    qint32 id = 0;
};

// The UI state as the list sees it: locators per view, saved widths, the routed commands.
class ZulpasListTestHost : public CZulpasListHost
{
public:
    int GetActiveView() const override { return activeView; }
    const CZulpasListLocator* GetLookForItem(int viewId) const override
    {
        const auto found = locators.find(viewId);
        // Null tells the list that the view has no locator. The pointer leads into the map, whose
        // entries stay in place when others are added.
        return found != locators.end() ? &found->second : nullptr;
    }
    int GetColumnWidth(int viewId, int column) const override
    {
        const auto found = widths.find({viewId, column});
        // -1 means that no width was saved, and the column keeps the one from BuildColumns.
        return found != widths.end() ? found->second : -1;
    }
    void ExecuteCommand(int commandId) override { commands.push_back(commandId); }

    int activeView = kZulpasListView;
    std::map<int, ZulpasListTestLocator> locators;
    std::map<std::pair<int, int>, int> widths;
    std::vector<int> commands;
};

struct ZulpasListTestRow
{
    qint64 id;
    QString name;
};

// An agenda list over rows kept in memory; column 1 cannot be sized by the user.
class ZulpasListTestList : public CZulpasList
{
public:
    explicit ZulpasListTestList(CZulpasListHost* host)
        : CZulpasList(host, nullptr, CBoFormKontext{})
    {
    }

    std::vector<ZulpasListTestRow> rows;
    int builds = 0;
    int lastFilledView = 0;

    using CZulpasList::IsRowShaded;

protected:
    bool IsColumnResizable(int column) const override { return column != 1; }
    void BuildColumns(int viewId) override
    {
        // Counted before the view is checked, so the tests see each request for columns, even one
        // for another view.
        ++builds;
        if (viewId != kZulpasListView)
            return;
        static constexpr std::array widths{60, 120, 80};
        // Runs parallel to the widths: entry i of both arrays describes column i, so a new column
        // needs an entry in each and a higher count below.
        static constexpr std::array formats{kColFmtRight, kColFmtLeft, kColFmtCenter};
        InsertColumns(viewId, 3, 3101, widths, formats);
    }
    void FillRows(int viewId) override
    {
        lastFilledView = viewId;
        int index = 0;
        for (const ZulpasListTestRow& row : rows) {
            // The record id travels with the first cell's call and becomes the row's data. The
            // call for column 1 passes none. Column 2 is left empty, which the shading test relies
            // on.
            SetListItem(this, index, 0, QString::number(row.id), row.id);
            SetListItem(this, index, 1, row.name);
            ++index;
        }
    }
};

class ZulpasListTest : public ::testing::Test
{
protected:
    ZulpasListTest()
    {
        list.rows = {{10, QStringLiteral("Mzdy")},
                     {20, QStringLiteral("Daně")},
                     {30, QStringLiteral("Pojištění")},
                     {40, QStringLiteral("Zálohy")}};
    }

    // The first call creates the view's locator. A test that never calls this runs with no locator
    // at all.
    void najit(qint32 id) { host.locators[kZulpasListView].id = id; }

    // Declared before the list, which is given its address and so must be destroyed first.
    ZulpasListTestHost host;
    ZulpasListTestList list{&host};
};

TEST_F(ZulpasListTest, RefreshSelectsTheLocatorRowElseTheLastRowBeforeIt)
{
    najit(30);
    list.OnInitialUpdate();
    ASSERT_EQ(list.topLevelItemCount(), 4);
    EXPECT_EQ(list.GetSelectedRow(), 2);
    EXPECT_EQ(list.lastFilledView, kZulpasListView);

    // The record was deleted: the nearest row before it is taken.
    list.rows.erase(list.rows.begin() + 2);
    // The locator still asks for 30, but the rows are now 10, 20 and 40, so the choice falls on 20
    // in row 1.
    list.OnUpdate();
    EXPECT_EQ(list.GetSelectedRow(), 1);
    EXPECT_EQ(list.GetRowData(1), 20);

    // The locator moves to a new record (e.g. one just inserted) and the refresh finds it.
    list.rows.push_back({35, QStringLiteral("Srážky")});
    najit(35);
    list.OnUpdate();
    EXPECT_EQ(list.GetSelectedRow(), 3);

    // The ids now stand in the order 10, 20, 40, 35. For 0 and 5 no row comes before, so the first
    // is taken; 25 gives row 1 with id 20. For 99 the answer is row 3 with id 35, although 40 in
    // row 2 is closer: the position in the list decides, not the distance.
    const struct
    {
        qint32 id;
        int row;
    } cases[] = {{0, 0}, {5, 0}, {99, 3}, {25, 1}, {10, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        najit(c.id);
        list.OnUpdate();
        EXPECT_EQ(list.GetSelectedRow(), c.row);
        // The old selection must go when the new row is taken, otherwise rows would pile up as
        // selected.
        EXPECT_EQ(list.selectedItems().size(), 1);
    }
}

TEST_F(ZulpasListTest, ViewWithoutLocatorSelectsTheFirstRowAndEmptyListNone)
{
    list.OnInitialUpdate();
    EXPECT_EQ(list.GetSelectedRow(), 0);
    list.rows.clear();
    list.OnUpdate();
    // With no rows there is nothing to fall back on, and -1 stands for no selection.
    EXPECT_EQ(list.GetSelectedRow(), -1);
}

TEST_F(ZulpasListTest, ColumnsAreBuiltOnceWithSavedWidthsWinning)
{
    // Saved for column 1 alone: it gets 222 in place of its built-in 120, while column 0 keeps 60.
    host.widths[{kZulpasListView, 1}] = 222;
    list.OnInitialUpdate();
    list.OnUpdate();
    // One build after two refreshes: a refresh that finds the columns in place refills the rows
    // and leaves the header alone.
    EXPECT_EQ(list.builds, 1);
    ASSERT_EQ(list.columnCount(), 3);
    EXPECT_EQ(list.headerItem()->text(0), QStringLiteral("Text"));
    EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("Číslo"));
    EXPECT_EQ(list.header()->sectionSize(0), 60);
    EXPECT_EQ(list.header()->sectionSize(1), 222);
    // The mask drops the vertical flags, which would otherwise make the comparison fail.
    EXPECT_EQ(list.topLevelItem(0)->textAlignment(0) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Column 1 is not the user's to size.
    EXPECT_EQ(list.header()->sectionResizeMode(1), QHeaderView::Fixed);
    EXPECT_EQ(list.header()->sectionResizeMode(2), QHeaderView::Interactive);

    // A list with fewer than two columns builds them again at the next refresh.
    list.DeleteAllColumns();
    EXPECT_EQ(list.columnCount(), 0);
    list.OnUpdate();
    EXPECT_EQ(list.builds, 2);
    EXPECT_EQ(list.columnCount(), 3);
}

TEST_F(ZulpasListTest, AddedColumnsAndMovingAColumnFirstKeepTheRowsData)
{
    list.OnInitialUpdate();
    // Returns the index of the new column: three exist, so the new ones become 3 and 4.
    EXPECT_EQ(list.AddColumn(QStringLiteral("Oprava"), 70, kColFmtRight, 210), 3);
    // Text id 0 gives a column with an empty heading.
    EXPECT_EQ(list.AddColumnById(kZulpasListView, 0, 90, kColFmtRight), 4);
    EXPECT_EQ(list.headerItem()->text(4), QString());
    EXPECT_EQ(list.header()->sectionSize(3), 70);

    // Column 1 goes to the front and the old column 0 moves to 1. Heading, width and cell texts
    // move together, so 120 and 60 change places.
    list.MoveColumnFirst(kZulpasListView, 1, 0);
    EXPECT_EQ(list.headerItem()->text(0), QStringLiteral("Číslo"));
    EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("Text"));
    EXPECT_EQ(list.header()->sectionSize(0), 120);
    EXPECT_EQ(list.header()->sectionSize(1), 60);
    EXPECT_EQ(list.topLevelItem(2)->text(0), QStringLiteral("Pojištění"));
    EXPECT_EQ(list.topLevelItem(2)->text(1), QStringLiteral("30"));
    // The record id belongs to the row, not to a column.
    EXPECT_EQ(list.GetRowData(2), 30);
    EXPECT_EQ(list.FindRowByData(30), 2);
    // An id that is not in the list gives -1 and not the nearest row, unlike the selection after a
    // refresh.
    EXPECT_EQ(list.FindRowByData(31), -1);
}

TEST_F(ZulpasListTest, KeysAndDoubleClickRouteTheListCommands)
{
    list.OnInitialUpdate();
    list.show();
    QTest::keyClick(&list, Qt::Key_Insert);
    QTest::keyClick(&list, Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(&list, Qt::Key_Return);
    QTest::keyClick(&list, Qt::Key_Delete);
    const QRect row = list.visualItemRect(list.topLevelItem(1));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row.center());
    // In the order of the actions above: Insert and Ctrl+Q share 44023, Return and the double
    // click share 44024, and Delete sends 44022.
    const std::vector<int> expected{44023, 44023, 44024, 44022, 44024};
    EXPECT_EQ(host.commands, expected);
}

TEST_F(ZulpasListTest, RowShadingAndColumnFonts)
{
    // The shade follows the row index, odd rows being shaded; the second argument is the record's
    // id.
    EXPECT_FALSE(list.IsRowShaded(0, 10));
    EXPECT_TRUE(list.IsRowShaded(1, 20));
    // Drawn: the odd rows in the shade, the others in the window colour (row 0 is selected).
    list.resize(400, 200);
    list.OnInitialUpdate();
    list.show();
    // The viewport is grabbed, not the whole widget, so that the item rectangles and section
    // positions used below match the image without an offset for the header.
    const QImage image = list.viewport()->grab().toImage();
    const auto cell = [&](int row) {
        const QRect rect = list.visualItemRect(list.topLevelItem(row));
        // Samples column 2, which has no text, so the pixel is plain background. The column starts
        // at 60 + 120 = 180 and is 80 wide, so x = 210 lies well inside it.
        return image.pixelColor(list.header()->sectionViewportPosition(2) + 30, rect.center().y());
    };
    EXPECT_EQ(cell(1), QColor(222, 235, 214));
    EXPECT_EQ(cell(3), QColor(222, 235, 214));
    EXPECT_EQ(cell(2), list.palette().color(QPalette::Base));
    // The format number picks the font: 210 gives the symbol font at 10 points, and 8 gives a bold
    // one at 8 points.
    const QFont symbol = CZulpasList::MakeColumnFont(210);
    EXPECT_EQ(symbol.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(symbol.pointSize(), 10);
    const QFont bold = CZulpasList::MakeColumnFont(8);
    EXPECT_TRUE(bold.bold());
    EXPECT_EQ(bold.pointSize(), 8);
}

// Answers the next message box with the button and records its text.
void zulpasListAnswer(QMessageBox::StandardButton answer, QString* text)
{
    // Fires once and does not wait for a box to appear, so it has to be armed directly before the
    // call that opens one. The lambda returns nothing, as ASSERT_NE requires.
    QTimer::singleShot(0, qApp, [answer, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *text = box->text();
        box->button(answer)->click();
    });
}

TEST_F(ZulpasListTest, ReportResultAsksWarningsAndShowsErrors)
{
    // No answer is armed for these two codes: both must come back as 0 without opening a box, or
    // the test would hang.
    EXPECT_EQ(list.ReportResult(0), 0);
    EXPECT_EQ(list.ReportResult(14999), 0);

    QString text;
    zulpasListAnswer(QMessageBox::No, &text);
    // Answering No returns the code itself, so the caller sees that the clerk declined. The name
    // passed in appears between the angle brackets of the text.
    EXPECT_EQ(list.ReportResult(10203, QStringLiteral("Prémie")), 10203);
    EXPECT_EQ(text, QStringLiteral("Uživatelské návěští s názvem <<Prémie>> již "
                                   "existuje!\nChcete jeho definici přepsat?"));
    zulpasListAnswer(QMessageBox::Yes, &text);
    // Yes turns a warning into 0, and the caller can carry on as if nothing had been reported.
    EXPECT_EQ(list.ReportResult(14998), 0);
    zulpasListAnswer(QMessageBox::Ok, &text);
    // An error offers no choice: it is shown, confirmed with OK, and its code comes back
    // unchanged.
    EXPECT_EQ(list.ReportResult(15283), 15283);
    EXPECT_EQ(text, QStringLiteral("Není zadána obec!"));
}

} // namespace

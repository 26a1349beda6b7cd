/*
 * Checks the adapter through which data code writes rows into a tree widget used as a table. The
 * same operations are run on the widget and on a list without widgets, and both must return the
 * same results and end with the same texts, data and images. Further tests cover a missing widget,
 * one with no columns, and a real fill from currency data.
 */
#include "ui/CTreeWidgetRows.h"

#include "common/CAoObdobi.h"
#include "common/CListRows.h"
#include "payroll/core/CBoValutyStav.h"
#include "ui/ListView.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// One list operation with the result both kinds of list must give.
struct Step
{
    bool update;
    int row;
    int subItem;
    const char* text;
    qint64 itemData;
    int image;
    // An insertion at sub-item 0 gives the row it landed on; setting a sub-item or updating gives
    // 1 when done and 0 when the cell does not exist. A negative row gives -1.
    int expected;
};

// The image index a row of the widget carries; -1 when it has none.
int imageOf(const QTreeWidget& list, int row)
{
    // An unset role yields an invalid variant, which must be told apart from the valid image index
    // 0.
    const QVariant image = list.topLevelItem(row)->data(0, kListImageRole);
    return image.isValid() ? image.toInt() : -1;
}

QStringList rowTexts(const QTreeWidget& list, int row)
{
    QStringList texts;
    for (int column = 0; column < list.columnCount(); ++column)
        texts.append(list.topLevelItem(row)->text(column));
    return texts;
}

} // namespace

// A data service fills the widget and the headless list alike, so a test of a fill without
// widgets tells what the user sees.
TEST(CTreeWidgetRowsTest, TheWidgetTakesTheSameRowsAsTheHeadlessList)
{
    // The order matters, as each step works on the rows left by the earlier ones. B goes to row 0,
    // A pushes it to row 1, and C asked for at row 9 is appended as row 2. Sub-item 3 lies outside
    // the three columns and row 5 does not exist. After the updates the rows read Z, then B with
    // b3, then C with c2.
    const Step steps[] = {
        {false, 0, 0, "B", 20, 1, 0},   {false, 0, 0, "A", 10, 2, 0}, {false, 9, 0, "C", 30, -1, 2},
        {false, 1, 2, "b3", 0, -1, 1},  {false, 1, 3, "x", 0, -1, 0}, {false, 5, 1, "x", 0, -1, 0},
        {false, -1, 0, "x", 0, -1, -1}, {true, 0, 0, "Z", 0, 4, 1},   {true, 3, 0, "x", 0, -1, 0},
        {true, 2, 1, "c2", 0, -1, 1},
    };
    QTreeWidget widget;
    widget.setColumnCount(3);
    CTreeWidgetRows rows(&widget);
    CListRows headless(3);
    for (const Step& step : steps) {
        SCOPED_TRACE(
            QStringLiteral("row %1 sub-item %2").arg(step.row).arg(step.subItem).toStdString());
        const QString text = QString::fromUtf8(step.text);
        if (step.update) {
            EXPECT_EQ(
                UpdateListItem(&rows, step.row, step.subItem, text, step.itemData, step.image),
                step.expected);
            EXPECT_EQ(
                UpdateListItem(&headless, step.row, step.subItem, text, step.itemData, step.image),
                step.expected);
        } else {
            EXPECT_EQ(SetListItem(&rows, step.row, step.subItem, text, step.itemData, step.image),
                      step.expected);
            EXPECT_EQ(
                SetListItem(&headless, step.row, step.subItem, text, step.itemData, step.image),
                step.expected);
        }
    }
    // The row counts must match before the loop, which uses the headless count to index the
    // widget's rows.
    ASSERT_EQ(rows.RowCount(), headless.RowCount());
    for (int row = 0; row < headless.RowCount(); ++row) {
        EXPECT_EQ(rowTexts(widget, row), headless.Rows()[row].texts);
        EXPECT_EQ(GetListItemData(&widget, row), headless.ItemData(row));
        EXPECT_EQ(imageOf(widget, row), headless.Image(row));
    }
    EXPECT_EQ(widget.topLevelItem(0)->text(0), QStringLiteral("Z"));

    rows.Clear();
    EXPECT_EQ(widget.topLevelItemCount(), 0);
}

TEST(CTreeWidgetRowsTest, AMissingListOrOneWithoutColumnsTakesNoRows)
{
    CTreeWidgetRows missing(nullptr);
    // A null widget refuses the row with -1, counts as empty and can still be cleared.
    EXPECT_EQ(SetListItem(&missing, 0, 0, QStringLiteral("A")), -1);
    EXPECT_EQ(missing.RowCount(), 0);
    missing.Clear();

    QTreeWidget bezSloupcu;
    // A row needs at least one column to hold its text, so the insertion is refused just as for a
    // missing widget.
    bezSloupcu.setColumnCount(0);
    CTreeWidgetRows rows(&bezSloupcu);
    EXPECT_EQ(SetListItem(&rows, 0, 0, QStringLiteral("A")), -1);
}

TEST(CTreeWidgetRowsTest, APeriodStateFillsTheProgramsList)
{
    CBoValutyStav stav;
    stav.AddValuta(1, "EUR", "euro", false);
    stav.SetValutaMes(1, 1003, 0, 26465000, false);
    QTreeWidget list;
    // Starting from no columns leaves exactly the four inserted below.
    list.setColumnCount(0);
    for (int column = 0; column < 4; ++column)
        InsertListColumn(&list, column, -1, QStringLiteral("Sloupec"));
    CTreeWidgetRows rows(&list);
    // The 4 passed here is the image index, as the last check shows, not the number of columns.
    // The rate 26465000 appears with six decimals as 26,465000.
    ASSERT_EQ(stav.FillKurzyList(&rows, 4, CAoObdobi(3, 2010)), 1);
    EXPECT_EQ(rowTexts(list, 0), QStringList({"EUR", "euro", "26,465000", "1"}));
    EXPECT_EQ(GetListItemData(&list, 0), 1);
    EXPECT_EQ(imageOf(list, 0), 4);
}

/*
 * Checks how SetListItem and UpdateListItem write into a CListRows and what they return. Column 0
 * inserts a row and yields its index, or -1 when refused, while a higher column fills a cell of an
 * existing row and yields 1 or 0. Rows are therefore made through column 0 first and then read
 * back through the list's accessors.
 */
#include "common/CListRows.h"

#include <gtest/gtest.h>

TEST(CListRowsTest, RowsAreInsertedAtTheirPlaceAndCellsSetInExistingRows)
{
    CListRows list(3);
    EXPECT_EQ(SetListItem(&list, 0, 0, QStringLiteral("B"), 20, 1), 0);
    EXPECT_EQ(SetListItem(&list, 0, 0, QStringLiteral("A"), 10, 2), 0); // before B
    EXPECT_EQ(SetListItem(&list, 9, 0, QStringLiteral("C"), 30), 2);    // at most at the end
    // Inserting A at 0 pushed B down to row 1, so this cell lands beside B. The 1 means that the
    // cell was set; it is not a row index.
    EXPECT_EQ(SetListItem(&list, 1, 2, QStringLiteral("b3")), 1);
    EXPECT_EQ(SetListItem(&list, 1, 3, QStringLiteral("no column")), 0);
    EXPECT_EQ(SetListItem(&list, 5, 1, QStringLiteral("no row")), 0);
    EXPECT_EQ(SetListItem(&list, -1, 0, QStringLiteral("bad")), -1);

    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_EQ(list.Rows()[1].texts, (QStringList{"B", "", "b3"}));
    EXPECT_EQ(list.ItemData(0), 10);
    EXPECT_EQ(list.Image(0), 2);
    EXPECT_EQ(list.Image(2), -1); // none given
    EXPECT_EQ(list.ItemData(7), 0);
    EXPECT_EQ(list.Text(7, 0), QString());
}

TEST(CListRowsTest, UpdatesKeepWhatIsNotGiven)
{
    CListRows list(2);
    SetListItem(&list, 0, 0, QStringLiteral("A"), 10, 2);
    // An absent text, data 0 and image -1 each mean "not given", so an update cannot set the data
    // back to 0.
    EXPECT_EQ(UpdateListItem(&list, 0, 0, std::nullopt, 0, -1), 1);
    EXPECT_EQ(list.Text(0, 0), QStringLiteral("A"));
    EXPECT_EQ(list.ItemData(0), 10);
    EXPECT_EQ(list.Image(0), 2);
    EXPECT_EQ(UpdateListItem(&list, 0, 0, QStringLiteral("Z"), 11, 3), 1);
    EXPECT_EQ(list.Text(0, 0), QStringLiteral("Z"));
    EXPECT_EQ(list.ItemData(0), 11);
    EXPECT_EQ(list.Image(0), 3);
    EXPECT_EQ(UpdateListItem(&list, 1, 0, QStringLiteral("no row")), 0);

    list.Clear();
    EXPECT_EQ(list.RowCount(), 0);
}

TEST(CListRowsTest, AListWithoutColumnsOrWithoutSinkTakesNoRows)
{
    CListRows bezSloupcu(0);
    EXPECT_EQ(SetListItem(&bezSloupcu, 0, 0, QStringLiteral("A")), -1);
    EXPECT_EQ(bezSloupcu.RowCount(), 0);

    EXPECT_EQ(SetListItem(nullptr, 0, 0, QStringLiteral("A")), -1);
    EXPECT_EQ(SetListItem(nullptr, 0, 1, QStringLiteral("A")), 0);
    EXPECT_EQ(UpdateListItem(nullptr, 0, 0, QStringLiteral("A")), 0);
}

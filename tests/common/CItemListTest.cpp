/*
 * Checks an in-memory list that stands in for a combo or list box, filled through free functions
 * that take a pointer to it and report how many items they added.
 */
#include "common/CItemList.h"

#include <gtest/gtest.h>

TEST(CItemListTest, ItemsKeepTheirCodesAsTheControlsWord)
{
    CItemList items;
    EXPECT_EQ(AddComboItemTextWord(&items, QStringLiteral("word"), 0xFFFF), 1);
    EXPECT_EQ(AddComboItemTextLong(&items, QStringLiteral("long"), -1), 1);
    EXPECT_EQ(AddListItemText(&items, QStringLiteral("list"), 7), 1);
    ASSERT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Code(0), 0xFFFFu);     // zero-extended
    EXPECT_EQ(items.Code(1), 0xFFFFFFFFu); // bit pattern
    EXPECT_EQ(items.Text(2), QStringLiteral("list"));
    EXPECT_EQ(items.Find(7), 2);
    EXPECT_EQ(items.Find(8), -1);
    // An index outside the list gives an empty text or code 0 and does not fail. Since 0 can also
    // be a real code, check the index against Count first.
    EXPECT_EQ(items.Text(3), QString());
    EXPECT_EQ(items.Code(-1), 0u);

    ComboResetContent(&items);
    EXPECT_EQ(items.Count(), 0);
}

TEST(CItemListTest, WithoutSinkNothingIsAdded)
{
    // Each adding function reports 0 when it gets no list, so a caller can tell that nothing was
    // stored.
    EXPECT_EQ(AddComboItemTextWord(nullptr, QStringLiteral("a"), 1), 0);
    EXPECT_EQ(AddComboItemTextLong(nullptr, QStringLiteral("a"), 1), 0);
    EXPECT_EQ(AddComboItemIdWord(nullptr, 1, 1), 0);
    EXPECT_EQ(AddListItemText(nullptr, QStringLiteral("a"), 1), 0);
    ComboResetContent(nullptr); // no effect, no crash
}

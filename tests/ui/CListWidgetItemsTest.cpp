/*
 * Checks the same kind of item adapter over a list widget that sorts itself, from adding and
 * reading back to clearing and a missing widget.
 */
#include "ui/CListWidgetItems.h"

#include "ui/ComboItems.h"

#include <QListWidget>
#include <gtest/gtest.h>

TEST(CListWidgetItemsTest, ASortedListBoxPlacesItemsByText)
{
    QListWidget list;
    list.setSortingEnabled(true);
    CListWidgetItems items(&list);
    EXPECT_EQ(AddListItemText(&items, QStringLiteral("Brno"), 2), 1);
    // Added second but sorted first, so its code must move with it: row 0 reads -1 as 0xFFFFFFFF.
    EXPECT_EQ(AddListItemText(&items, QStringLiteral("Aš"), -1), 1);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("Aš"));
    EXPECT_EQ(GetListItemWord(&list, 0), 0xFFFFFFFFu);
    EXPECT_EQ(GetListItemWord(&list, 1), 2u);

    ComboResetContent(&items);
    EXPECT_EQ(list.count(), 0);

    CListWidgetItems missing(nullptr);
    EXPECT_EQ(missing.AddItem(QStringLiteral("x"), 1), 0);
    missing.ResetContent();
}

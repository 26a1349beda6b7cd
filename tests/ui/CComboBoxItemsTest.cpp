/*
 * Checks the adapter that lets code working with a general item list fill a combo box. Items go in
 * through the adapter or its helper functions, and their texts and codes are read back from the
 * widget itself, including codes at the edge of their type and an adapter with no widget.
 */
#include "ui/CComboBoxItems.h"

#include "payroll/core/CBoValutyStav.h"
#include "ui/ComboItems.h"

#include <QComboBox>
#include <gtest/gtest.h>

TEST(CComboBoxItemsTest, ItemsGetTheirCodesAsItemData)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("stale"));
    CComboBoxItems items(&combo);
    ComboResetContent(&items);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(AddComboItemTextWord(&items, QStringLiteral("word"), 0xFFFF), 1);
    EXPECT_EQ(AddComboItemTextLong(&items, QStringLiteral("long"), -2), 1);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("long"));
    EXPECT_EQ(GetComboItemWord(&combo, 0), 0xFFFFu);
    // The code -2 is read back as unsigned 32 bits, giving 0xFFFFFFFE, while the signed search
    // below still finds it.
    EXPECT_EQ(GetComboItemWord(&combo, 1), 0xFFFFFFFEu);
    EXPECT_EQ(FindComboItemDataLong(&combo, -2), 1);

    CComboBoxItems missing(nullptr);
    // Without a widget an added item is reported as 0, and a reset has no effect.
    EXPECT_EQ(missing.AddItem(QStringLiteral("x"), 1), 0);
    missing.ResetContent();
}

TEST(CComboBoxItemsTest, APeriodStateFillsTheCombo)
{
    CBoValutyStav stav;
    stav.AddValuta(2, "USD", "Dolar", false);
    stav.AddValuta(5, "EUR", "euro", false);
    QComboBox combo;
    CComboBoxItems items(&combo);
    EXPECT_EQ(stav.FillValutaCombo(&items), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("USD (Dolar)"));
    EXPECT_EQ(FindComboItemDataShort(&combo, 5), 1);
}

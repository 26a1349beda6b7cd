/*
 * Checks small helpers for truth values, list positions, amounts and the ordering of composite
 * keys; the comparison functions must be strict orderings, since a map relies on one of them here.
 */
#include "common/Utility.h"

#include <gtest/gtest.h>
#include <list>
#include <map>

TEST(UtilityTest, TruthValuesAndSelection)
{
    EXPECT_TRUE(ToBool(-1));
    EXPECT_FALSE(ToBool(0));
    EXPECT_EQ(ToBoolInt(-5), 1);
    EXPECT_EQ(ToBoolInt(0), 0);
    EXPECT_EQ(ToBoolUInt(7u), 1u);
    // Only the low eight bits count: 256 is 0x100 and gives 0, 257 gives 1.
    EXPECT_EQ(ToBoolChar(256), 0);
    EXPECT_EQ(ToBoolChar(257), 1);
    EXPECT_EQ(SelectInt(2, 10, 20), 10);
    EXPECT_EQ(SelectInt(0, 10, 20), 20);
    EXPECT_EQ(SelectByte(1, 3, 4), 3);
    EXPECT_EQ(SelectByte(0, 3, 4), 4);
}

TEST(UtilityTest, ValidListPositions)
{
    std::list<int> list = {1, 2};
    using Position = std::optional<std::list<int>::const_iterator>;
    EXPECT_FALSE(IsValidIter(list, Position()));
    EXPECT_FALSE(IsValidIter(list, Position(list.cend())));
    EXPECT_TRUE(IsValidIter(list, Position(list.cbegin())));
}

TEST(UtilityTest, SubtractsCrownsAndHundredthsWithoutCarry)
{
    // Each part is subtracted by itself: 10 - 3 = 7 and 20 - 50 = -30, not 6 and 70.
    EXPECT_EQ(SubCastkaKcHal({10, 20}, {3, 50}), KcHal(7, -30));
    EXPECT_EQ(SubCastkaKcHal({0, 0}, {3, 50}), KcHal(-3, -50));
}

TEST(UtilityTest, OrdersCompositeKeys)
{
    // The comparator is a function pointer, so it must be passed in; a default-constructed map
    // would hold a null one.
    std::map<TrojiceShort, int, decltype(&IsTrojiceShortLess)> shorts(&IsTrojiceShortLess);
    shorts[{1, 2, 3}] = 1;
    shorts[{1, 2, -3}] = 2;
    shorts[{-1, 9, 9}] = 3;
    shorts[{1, 1, 9}] = 4;
    shorts[{1, 2, 3}] = 5; // the same key
    std::vector<int> order;
    for (const auto& entry : shorts)
        order.push_back(entry.second);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 2, 5}));

    EXPECT_TRUE(IsTrojiceLongLess({1, 2, 3}, {1, 3, 0}));
    EXPECT_FALSE(IsTrojiceLongLess({1, 3, 0}, {1, 2, 3}));
    EXPECT_FALSE(IsTrojiceLongLess({1, 2, 3}, {1, 2, 3}));
    // These values need more than 16 bits; cut to a signed 16-bit number they would become 31072
    // and -31072 and change order.
    EXPECT_TRUE(IsTrojiceLongLess({-100000, 0, 0}, {100000, 0, 0}));

    EXPECT_TRUE(IsCisloTextLess({1, QStringLiteral("z")}, {2, QStringLiteral("a")}));
    // With equal numbers the text decides by character code, so Z comes before a.
    EXPECT_TRUE(IsCisloTextLess({1, QStringLiteral("Z")}, {1, QStringLiteral("a")}));
    EXPECT_FALSE(IsCisloTextLess({1, QStringLiteral("a")}, {1, QStringLiteral("a")}));
    EXPECT_TRUE(IsCisloTextLess({1, QStringLiteral("ab")}, {1, QStringLiteral("abc")}));
}

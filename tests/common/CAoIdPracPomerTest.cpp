/*
 * Pins down two ways to compare keys made of an id, two further numbers and a sequence. The
 * operators give an order fit for map keys, while the Match methods are looser, with zero as a
 * wildcard, and so cannot replace them. A sort key adds a row pointer that plays no part in
 * equality.
 */
#include "common/CAoIdPracPomer.h"

#include <gtest/gtest.h>
#include <map>

TEST(CAoIdPracPomerTest, ComparisonsIgnoreTheSequence)
{
    EXPECT_EQ(CAoIdPracPomer(7, 2, 1, 0), CAoIdPracPomer(7, 2, 1, 3));
    EXPECT_FALSE(CAoIdPracPomer(7, 2, 1) == CAoIdPracPomer(7, 2, 0));
    EXPECT_LT(CAoIdPracPomer(-7, 9), CAoIdPracPomer(3, 0)); // the id compares signed
    EXPECT_LT(CAoIdPracPomer(7, 1, 5), CAoIdPracPomer(7, 2, 0));
    EXPECT_LT(CAoIdPracPomer(7, 2, 0), CAoIdPracPomer(7, 2, 1));
    EXPECT_GT(CAoIdPracPomer(7, 2, 1), CAoIdPracPomer(7, 2, 0));
    EXPECT_FALSE(CAoIdPracPomer(7, 2, 1, 0) < CAoIdPracPomer(7, 2, 1, 9));

    // Keys that differ only in the sequence are one map entry.
    std::map<CAoIdPracPomer, int> rows;
    rows[CAoIdPracPomer(5, 1, 1, 0)] = 1;
    rows[CAoIdPracPomer(5, 1, 1, 4)] = 2;
    EXPECT_EQ(rows.size(), 1u);
}

TEST(CAoIdPracPomerTest, Matching)
{
    // The sign of the id is dropped, so 7 and -7 agree, and 0 in the second number matches any
    // value, from either side.
    EXPECT_TRUE(CAoIdPracPomer(7, 2).MatchPomer(CAoIdPracPomer(-7, 0)));
    EXPECT_TRUE(CAoIdPracPomer(-7, 0).MatchPomer(CAoIdPracPomer(7, 2)));
    EXPECT_TRUE(CAoIdPracPomer(7, 2).MatchPomer(CAoIdPracPomer(7, 2)));
    EXPECT_FALSE(CAoIdPracPomer(7, 2).MatchPomer(CAoIdPracPomer(7, 3)));
    EXPECT_FALSE(CAoIdPracPomer(7, 2).MatchPomer(CAoIdPracPomer(8, 2)));
    // The lowest 32-bit value has no positive counterpart, so matching by magnitude has to cope
    // with it as well.
    EXPECT_TRUE(CAoIdPracPomer(-2147483647 - 1, 0).MatchPomer(CAoIdPracPomer(-2147483647 - 1, 1)));

    EXPECT_TRUE(CAoIdPracPomer(7, 2, 1).MatchPomerDruh(CAoIdPracPomer(-7, 2, 0)));
    EXPECT_TRUE(CAoIdPracPomer(7, 2, 1).MatchPomerDruh(CAoIdPracPomer(7, 0, 1)));
    EXPECT_FALSE(CAoIdPracPomer(7, 2, 1).MatchPomerDruh(CAoIdPracPomer(7, 2, 2)));
}

TEST(CAoIdPracPomerTest, SortKeyCarriesItsRow)
{
    const CAoIdPracPomerSort alone(12);
    EXPECT_EQ(alone, CAoIdPracPomer(12, 0, 0, 0));
    EXPECT_EQ(alone.GetRadek(), nullptr);

    // A made-up address suffices because the test only compares the pointer and never reads
    // through it.
    auto* row = reinterpret_cast<CAoDatabaseCache*>(0x1000);
    CAoIdPracPomerSort entry(CAoIdPracPomer(-12, 2, 1, 1), row);
    CAoIdPracPomerSort copy = alone;
    copy = entry;
    EXPECT_EQ(copy.GetRadek(), row);
    EXPECT_EQ(copy.GetPoradi(), 1);
    EXPECT_EQ(copy, CAoIdPracPomer(-12, 2, 1));
}

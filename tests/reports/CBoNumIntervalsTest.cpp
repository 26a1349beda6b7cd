/*
 * Checks how page-range text becomes a list of inclusive number pairs and how that list answers
 * membership and bound queries. A table drives the parsing checks, comparing both the result code
 * and the stored pairs. The remaining tests query parsed, reversed and empty lists, and show that
 * the list accumulates over calls until cleared.
 */
#include "reports/CBoNumIntervals.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using Intervals = std::vector<std::pair<quint32, quint32>>;

struct ParseCase
{
    const char* text;
    int result;
    // Compared on errors too: "2,0" keeps {2, 2} because the zero is met after 2 is stored, while
    // "2,x" keeps nothing, so a bad character must be caught before any pair is added.
    Intervals intervals;
};

// Errors: 15531 a character other than digits, ",", "-" and blanks; 15532 a zero page, a
// range without exactly two numbers. Intervals parsed before an error stay.
const ParseCase kParseCases[] = {
    {"", 0, {}},
    {"1,3-5", 0, {{1, 1}, {3, 5}}},
    {"2 - 4", 0, {{2, 4}}},
    {"1,,3,", 0, {{1, 1}, {3, 3}}},
    {",,,", 0, {}},
    {"1--3", 0, {{1, 3}}},
    {"5-3", 0, {{5, 3}}},
    {"0", 15532, {}},
    {"3-0", 15532, {}},
    {"-3", 15532, {}},
    {"1-2-3", 15532, {}},
    {"2,0", 15532, {{2, 2}}},
    {"1;2", 15531, {}},
    {"2,x", 15531, {}},
    {"1a", 15531, {}},
    {"4294967296", 15532, {}},
};

TEST(CBoNumIntervalsTest, ParsesPageTextsIntoIntervals)
{
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.text);
        // A fresh object for each row, since parsing appends and earlier pairs would spoil the
        // comparison.
        CBoNumIntervals intervals;
        EXPECT_EQ(intervals.Parse(QString::fromUtf8(c.text)), c.result);
        EXPECT_EQ(intervals.Intervals(), c.intervals);
    }
}

TEST(CBoNumIntervalsTest, ContainsAndBoundsFollowTheIntervals)
{
    CBoNumIntervals intervals;
    ASSERT_EQ(intervals.Parse(QStringLiteral("1,3-5")), 0);
    EXPECT_TRUE(intervals.Contains(4));
    EXPECT_TRUE(intervals.Contains(1));
    EXPECT_FALSE(intervals.Contains(2));
    EXPECT_FALSE(intervals.Contains(6));
    EXPECT_EQ(intervals.GetMin(1), 1u);
    // The argument is a fallback for an empty list, not a limit: 10 is passed, yet 5 returns.
    EXPECT_EQ(intervals.GetMax(10), 5u);

    // A range typed backwards matches nothing but still names its bounds.
    CBoNumIntervals backwards;
    ASSERT_EQ(backwards.Parse(QStringLiteral("5-3")), 0);
    for (quint32 page = 0; page < 10; ++page)
        EXPECT_FALSE(backwards.Contains(page)) << page;
    // The minimum can exceed the maximum here, 5 against 3.
    EXPECT_EQ(backwards.GetMin(1), 5u);
    EXPECT_EQ(backwards.GetMax(9), 3u);

    CBoNumIntervals empty;
    EXPECT_EQ(empty.GetMin(1), 1u);
    EXPECT_EQ(empty.GetMax(7), 7u);
    EXPECT_FALSE(empty.Contains(0));
    EXPECT_FALSE(empty.Contains(1));
}

TEST(CBoNumIntervalsTest, ParsingAddsToTheListUntilCleared)
{
    CBoNumIntervals intervals;
    ASSERT_EQ(intervals.Parse(QStringLiteral("2")), 0);
    ASSERT_EQ(intervals.Parse(QStringLiteral("7-8")), 0);
    EXPECT_EQ(intervals.Intervals(), (Intervals{{2, 2}, {7, 8}}));
    intervals.Clear();
    EXPECT_TRUE(intervals.Intervals().empty());
    EXPECT_FALSE(intervals.Contains(2));
}

} // namespace

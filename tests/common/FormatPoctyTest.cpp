/*
 * Checks the texts made from counts of days, half days, years and minutes, where the Czech word
 * follows the number and the number is padded to a width.
 */
#include "common/FormatPocty.h"

#include "common/CAoParamDDX.h"

#include <gtest/gtest.h>

TEST(FormatPoctyTest, DaysWithTheirWord)
{
    struct Case
    {
        qint32 dny;
        const char16_t* expected;
    };
    // The number fills three places and grows beyond them when it must, as 1234 does. The word
    // goes by the size without the sign: 1, then 2 to 4, then the rest with 0, so 22 takes the
    // same word as 5. A minus stands before the padding.
    const Case cases[] = {
        {1, u"  1 den"},     {2, u"  2 dny"},    {4, u"  4 dny"},
        {0, u"  0 dnů"},     {5, u"  5 dnů"},    {22, u" 22 dnů"},
        {1234, u"1234 dnů"}, {-3, u"-   3 dny"}, {-1, u"-   1 den"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.dny);
        EXPECT_EQ(FormatDny(item.dny), QString::fromUtf16(item.expected));
    }
}

TEST(FormatPoctyTest, YearsAndHalfDays)
{
    EXPECT_EQ(FormatRokyDny(0, 2), u"  2 dny");
    EXPECT_EQ(FormatRokyDny(1, 1), u"1 rok   1 den");
    EXPECT_EQ(FormatRokyDny(3, 5), u"3 roky   5 dnů");
    EXPECT_EQ(FormatRokyDny(5, 0), u"5 let   0 dnů");

    // The argument counts halves: 5 is 2,5 days, while an even 4 is 2 whole days and takes the
    // padded form.
    EXPECT_EQ(FormatPulDny(5), u"2,5 dne");
    EXPECT_EQ(FormatPulDny(1), u"0,5 dne");
    EXPECT_EQ(FormatPulDny(-5), u"- 2,5 dne");
    EXPECT_EQ(FormatPulDny(4), u"  2 dny");
    EXPECT_EQ(FormatPulDny(21), u"10,5 dne");
}

TEST(FormatPoctyTest, Minutes)
{
    EXPECT_EQ(FormatMinuty(90), u"1:30");
    EXPECT_EQ(FormatMinuty(5), u"0:05");
    EXPECT_EQ(FormatMinuty(6000), u"100:00");

    const CAoParamDDX hodinyMinuty;
    const CAoParamDDX desetinne(0, 0);
    // 450 minutes are exactly 7,50 hours. 440 would be 7,333…, which two decimals can't hold, so
    // the text falls back to 7:20.
    EXPECT_EQ(FormatMinutyHodiny(450, hodinyMinuty, false, 0), u"7:30");
    EXPECT_EQ(FormatMinutyHodiny(450, desetinne, false, 0), u"7,50");
    EXPECT_EQ(FormatMinutyHodiny(440, desetinne, false, 0), u"7:20");
    EXPECT_EQ(FormatMinutyHodiny(0, hodinyMinuty, true, 0), u"");
    EXPECT_EQ(FormatMinutyHodiny(0, hodinyMinuty, true, -1), u"0:00");
}

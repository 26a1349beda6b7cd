#include "common/CheckSums.h"

#include <gtest/gtest.h>

TEST(CheckSumsTest, PowersOfTwoModulo11)
{
    struct Case
    {
        const char16_t* digits;
        int count;
        int expected;
    };
    const Case cases[] = {
        {u"19", 2, 0},          // 9 x 1 + 1 x 2 = 11
        {u"2000145399", 10, 0}, // a valid base number of a Czech account
        {u"2000145398", 10, 10},
        {u"0000000123", 10, 0}, // 3 x 1 + 2 x 2 + 1 x 4 = 11
        {u"19xx", 2, 0},        // only the first count characters are read
        {u"1", 2, -1},          // too short
        {u"1a", 2, -1},         // not a digit
        // Beyond ten digits the weights repeat: the 11th digit from the end weighs 1 again.
        {u"10000000001", 11, 2},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.digits).toStdString());
        EXPECT_EQ(CheckSumMocniny2(QString::fromUtf16(item.digits), item.count), item.expected);
    }
}

TEST(CheckSumsTest, Weights137)
{
    struct Case
    {
        const char16_t* digits;
        int count;
        int expected;
    };
    const Case cases[] = {
        {u"1", 1, 1},
        {u"10", 2, 7},  // the second digit from the end weighs 7
        {u"100", 3, 3}, // the third weighs 3
        {u"1000", 4, 1},
        {u"1000000000", 10, 1}, // from the left of a ten-digit field: 1, 3, 7, ...
        {u"0100000000", 10, 3},
        {u"0010000000", 10, 7},
        {u"39", 2, 0}, // 3 x 7 + 9 x 1 = 30: a valid symbol
        {u"x", 1, -1},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.digits).toStdString());
        EXPECT_EQ(CheckSum137(QString::fromUtf16(item.digits), item.count), item.expected);
    }
}

TEST(CheckSumsTest, RemovePomlckuTrojcisli)
{
    QString text = QStringLiteral("12345-678");
    EXPECT_EQ(RemovePomlckuTrojcisli(text), 8);
    EXPECT_EQ(text, u"12345678");
    text = QStringLiteral("-678");
    EXPECT_EQ(RemovePomlckuTrojcisli(text), 3);
    EXPECT_EQ(text, u"678");
    text = QStringLiteral("19-2000");
    EXPECT_EQ(RemovePomlckuTrojcisli(text), 7);
    EXPECT_EQ(text, u"19-2000");
    text = QStringLiteral("-12");
    EXPECT_EQ(RemovePomlckuTrojcisli(text), 3);
}

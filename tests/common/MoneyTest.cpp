/*
 * Checks the rounding of money and the texts made from it. Amounts come in several integer scales:
 * whole crowns, hundredths of a crown and currency values in ten-thousandths, so 12 345 crowns are
 * 1234500 in the second and 123450000 in the third. Rounding is symmetric around zero, which is
 * why many cases come in pairs with opposite signs. A caller must know the scale of both argument
 * and result, as the types don't tell them apart.
 */
#include "common/Money.h"

#include <gtest/gtest.h>
#include <utility>

TEST(MoneyTest, RoundsDoubles)
{
    struct Case
    {
        double x;
        qint32 round, ceilAbs;
    };
    // Halves go away from zero, so -2.5 gives -3 and not -2. CeilAbs moves any fraction away from
    // zero, so -0.4 gives -1 where plain rounding gives 0.
    const Case cases[] = {
        {2.5, 3, 3},     {-2.5, -3, -3}, {-0.4, 0, -1},  {0.4, 0, 1}, {3.01, 3, 4},
        {-3.01, -3, -4}, {3.0, 3, 3},    {-3.0, -3, -3}, {0.0, 0, 0}, {2.4999, 2, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToInt(c.x), c.round) << c.x;
        EXPECT_EQ(RoundToLong(c.x), c.round) << c.x;
        EXPECT_EQ(RoundToInt64(c.x), c.round) << c.x;
        EXPECT_EQ(CeilAbs(c.x), c.ceilAbs) << c.x;
    }
    // These results don't fit into 32 bits, so a narrower step on the way would show.
    EXPECT_EQ(RoundToInt64(123456789012.5), 123456789013LL);
    EXPECT_EQ(RoundToInt64(-123456789012.5), -123456789013LL);

    // From here the arguments are hundredths: 250 is 2.50 crowns and rounds to 3, 249 rounds to 2.
    EXPECT_EQ(RoundKoruny(250), 3);
    EXPECT_EQ(RoundKoruny(-250), -3);
    EXPECT_EQ(RoundKoruny(249), 2);
    EXPECT_EQ(CeilKoruny(1), 1);
    EXPECT_EQ(CeilKoruny(-1), -1);
    EXPECT_EQ(CeilKoruny(100), 1);
    EXPECT_EQ(CeilStovky(1), 1);
    EXPECT_EQ(CeilStovky(0), 0);
    // 1234567 hundredths are 12 345.67 crowns, or 123.4567 hundreds, which goes up to 124.
    EXPECT_EQ(CeilStovky(1234567), 124);
    EXPECT_EQ(CeilStovky(-1234567), -124);
}

TEST(MoneyTest, RoundsTypedNumbersByTheirDigits)
{
    // 1.005 and 0.145 lie just below their digits as doubles (1.00499999999999989…), so a
    // rounding of x * 100 gives one hundredth less than the digits say.
    const std::pair<double, qint32> cases[] = {{1.005, 101},   {-1.005, -101}, {0.145, 15},
                                               {33.999, 3400}, {52.5, 5250},   {0.004, 0},
                                               {0.0, 0},       {100.0, 10000}};
    for (const auto& [x, setiny] : cases)
        EXPECT_EQ(RoundTypedHundredths(x), setiny) << x;
}

TEST(MoneyTest, RoundsIntegers)
{
    // The hundredths are dropped towards zero but the scale stays: -1.99 crowns becomes -100, not
    // -1 and not -200.
    EXPECT_EQ(TruncKoruny(-199), -100);
    EXPECT_EQ(TruncKoruny(199), 100);
    const qint64 ceilCases[][2] = {{0, 0},     {1, 100},   {-1, -100},
                                   {100, 100}, {101, 200}, {-199, -200}};
    for (const auto& c : ceilCases) {
        EXPECT_EQ(CeilKorunyHal(c[0]), c[1]) << c[0];
        EXPECT_EQ(CeilKorunyHal32(static_cast<qint32>(c[0])), c[1]) << c[0];
        // This variant returns whole crowns, so the expected hundredths are divided by 100.
        EXPECT_EQ(CeilKorunyInt64(c[0]), c[1] / 100) << c[0];
    }
    // The last multiple of 100 within 32 bits is already whole and must come back unchanged; the
    // next one up would overflow.
    EXPECT_EQ(CeilKorunyHal32(2147483600), 2147483600);
    EXPECT_EQ(TruncKorunyHalInt64(-12345), -12300);

    // Currency arguments have four decimals. -12345 is -1.2345 crowns, cut to -123 hundredths.
    EXPECT_EQ(TruncCurrencyHal(-12345), -123);
    EXPECT_EQ(TruncCurrencyKoruny(-123456789), -123450000);
    // 12 345.0001 crowns go up to 12 346, still in ten-thousandths. The variants further down give
    // the same amount as 12346 crowns or 1234600 hundredths.
    EXPECT_EQ(CeilCurrencyKoruny(123450001), 123460000);
    EXPECT_EQ(CeilCurrencyKoruny(-1), -10000);
    EXPECT_EQ(CeilCurrencyKorunyInt64(123450001), 12346);
    EXPECT_EQ(TruncCurrencyKorunyHal(123459999), 1234500);
    EXPECT_EQ(CeilCurrencyKorunyHal(123450001), 1234600);
    EXPECT_EQ(CeilCurrencyKorunyHal(-123450001), -1234600);
}

TEST(MoneyTest, AmountTexts)
{
    struct Case
    {
        QString actual;
        const char* expected;
    };
    // Thousands are parted by a blank and decimals by a comma. FormatCastkaHal leaves out decimals
    // that are zero, FormatCastkaHal2 keeps them. For -50 the crowns are 0, so the minus can't
    // come from them. The smallest 32-bit value is included because its positive counterpart
    // doesn't fit into 32 bits. With two arguments the hundredths may exceed a crown: 5 and 250
    // make 7,50. FormatCastkaKcHalBezMezer rounds to whole crowns, halves away from zero.
    const Case cases[] = {
        {FormatCastka(-1234567), "-1 234 567"},
        {FormatCastka(0), "0"},
        {FormatCastka(999), "999"},
        {FormatCastka(1000), "1 000"},
        {FormatCastkaBezNuly(0), ""},
        {FormatCastkaBezNuly(-5), "-5"},
        {FormatCastkaHal(1234567), "12 345,67"},
        {FormatCastkaHal(123450), "1 234,50"},
        {FormatCastkaHal(123400), "1 234"},
        {FormatCastkaHal(-150), "-1,50"},
        {FormatCastkaHal(-50), "-0,50"},
        {FormatCastkaHal(5), "0,05"},
        {FormatCastkaHal(100), "1"},
        {FormatCastkaHal(0), "0"},
        {FormatCastkaHal(-2147483647 - 1), "-21 474 836,48"},
        {FormatCastkaHal2(0), "0,00"},
        {FormatCastkaHal2(-100000), "-1 000,00"},
        {FormatCastkaKcHal(5, 250), "7,50"},
        {FormatCastkaKcHal(-5, -250), "-7,50"},
        {FormatCastkaKcHal2(1234, 5), "1 234,05"},
        {FormatCastkaKcHalBezMezer(1234, 56), "1235"},
        {FormatCastkaKcHalBezMezer(1234, 49), "1234"},
        {FormatCastkaKcHalBezMezer(1234, 50), "1235"},
        {FormatCastkaKcHalBezMezer(-1234, -50), "-1235"},
        {FormatCastkaKcHalBezMezer(123456, 0), "123456"},
        {FormatCastkaHalInt64(123456789012), "1 234 567 890,12"},
        {FormatCastkaHalInt64(100), "1"},
        {FormatCastkaHal2Int64(100), "1,00"},
        {FormatCastkaCurrency(10000), "1,0000"},
        {FormatCastkaCurrency(123456789), "12 345,6789"},
        {FormatCastkaTisiciny(1234), "1,234"},
        {FormatCastkaTisiciny(-1), "-0,001"},
        {FormatDouble6(-1.5), "-1,500000"},
        {FormatDouble2(12345.678), "12345,68"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, QString::fromUtf8(c.expected));
}

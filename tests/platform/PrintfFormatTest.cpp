/*
 * Checks formatPrintf against fixed texts: C conversions with a decimal comma, arguments whose
 * type differs from the conversion or that are absent, and widths and precisions far past any
 * sensible size. Arguments carry their own type, so a mismatch is converted rather than misread.
 */
#include "platform/PrintfFormat.h"

#include <gtest/gtest.h>

using platform::formatPrintf;

TEST(PrintfFormatTest, FormatsLikeTheCzechCLibrary)
{
    struct Case
    {
        QString result;
        QString expected;
    };
    // The last rows hold the lenient cases: 2.9 under %d is cut to 2, a number under %s is written
    // out, and absent arguments count as 0 or as empty text. %u takes -1 as 32 bits, giving
    // 4294967295, while %I64d keeps all 64.
    const Case cases[] = {
        {formatPrintf(u"%2.0f.%2.0f.%4.0f", {5.0, 3.0, 2009.0}), QStringLiteral(" 5. 3.2009")},
        {formatPrintf(u"%02.0f.%02.0f.", {5.0, 3.0}), QStringLiteral("05.03.")},
        {formatPrintf(u"%6.2f", {7.5}), QStringLiteral("  7,50")},
        {formatPrintf(u"%.6f", {-1.5}), QStringLiteral("-1,500000")},
        {formatPrintf(u"%3.0f", {-0.0}), QStringLiteral(" -0")},
        {formatPrintf(u"%4.4i%s%2.2i", {qint64(2009), QStringLiteral("-"), qint64(3)}),
         QStringLiteral("2009-03")},
        {formatPrintf(u"%3li|%-5d|%+d|%05d", {qint64(5), qint64(42), qint64(5), qint64(-42)}),
         QStringLiteral("  5|42   |+5|-0042")},
        {formatPrintf(u"%u %x %X %o", {qint64(-1), qint64(255), qint64(255), qint64(8)}),
         QStringLiteral("4294967295 ff FF 10")},
        {formatPrintf(u"%I64d", {qint64(1234567890123)}), QStringLiteral("1234567890123")},
        {formatPrintf(u"%*d|%.3s|%c",
                      {qint64(4), qint64(7), QStringLiteral("abcdef"), qint64('x')}),
         QStringLiteral("   7|abc|x")},
        {formatPrintf(u"%g %g %e", {0.0001, 1234567.0, 12345.678}),
         QStringLiteral("0,0001 1,23457e+06 1,234568e+04")},
        {formatPrintf(u"%d%% %s", {2.9, qint64(12)}), QStringLiteral("2% 12")},
        {formatPrintf(u"%d|%s|%f", {}), QStringLiteral("0||0,000000")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected);
}

TEST(PrintfFormatTest, HugeWidthsAndPrecisionsAreCutToTheLimit)
{
    // Has to equal the limit that formatPrintf applies to both width and precision.
    constexpr qsizetype kLimit = 4096;
    // A precision past the range of int: the count neither overflows nor loses its digits.
    const QString fraction = formatPrintf(u"%-8.77777777777777773f", {1.5});
    // The 4096 decimals are the 5 and 4095 zeros; the width 8 adds nothing to so long a text.
    EXPECT_EQ(fraction, QStringLiteral("1,5") + QString(kLimit - 1, u'0'));
    // A width of 81 million characters costs 4096.
    const QString padded = formatPrintf(u"%-81111111.3f|", {2.0});
    // "2,000" takes five places of the width, and the minus flag puts the 4091 blanks after it.
    EXPECT_EQ(padded, QStringLiteral("2,000") + QString(kLimit - 5, u' ') + u'|');
    // The largest value in fixed notation with the longest precision fits.
    const QString largest = formatPrintf(u"%.9999f", {1.0e308});
    // 309 digits before the comma, the comma itself and 4096 decimals.
    EXPECT_EQ(largest.size(), 309 + 1 + kLimit);
    EXPECT_TRUE(largest.startsWith(u"1000000000000000010979"));
    // Counts given as arguments are cut the same way, also below zero.
    EXPECT_EQ(formatPrintf(u"%*d", {qint64(1) << 40, qint64(7)}).size(), kLimit);
    // Narrowed to 32 bits this width would wrap to 5 and pad with four blanks; no padding is
    // expected.
    EXPECT_EQ(formatPrintf(u"%*d|", {-(qint64(1) << 32) + 5, qint64(7)}), QStringLiteral("7|"));
    EXPECT_EQ(formatPrintf(u"%.99999d", {qint64(3)}), QString(kLimit - 1, u'0') + u'3');
}

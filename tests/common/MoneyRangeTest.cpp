#include "common/CZulpasException.h"
#include "common/Money.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

// A real value that has no 32-bit (or 64-bit) amount is refused, never cut or wrapped.
TEST(MoneyRangeTest, RealValuesOutsideTheAmountRangeAreRefused)
{
    EXPECT_EQ(RoundToInt(2147483646.6), 2147483647);
    EXPECT_EQ(RoundToInt(-2147483647.6), -2147483647 - 1);
    EXPECT_THROW(RoundToInt(2147483647.5), CZulpasException);
    EXPECT_THROW(RoundToInt(3e9), CZulpasException);
    EXPECT_THROW(RoundToInt(-3e9), CZulpasException);
    EXPECT_THROW(RoundToInt(std::nan("")), CZulpasException);
    EXPECT_THROW(RoundKoruny(1e12), CZulpasException);
    EXPECT_THROW(CeilAbs(5e9), CZulpasException);
    EXPECT_THROW(CeilAbs(-5e9), CZulpasException);
    EXPECT_EQ(RoundToInt64(5e9), 5000000000LL);
    EXPECT_THROW(RoundToInt64(1e19), CZulpasException);
    // 64-bit currency values narrowed to 32-bit hundredths.
    EXPECT_EQ(TruncCurrencyKorunyHal(123456789), 1234500);
    EXPECT_THROW(TruncCurrencyKorunyHal(qint64(1) << 50), CZulpasException);
    EXPECT_THROW(CeilCurrencyKorunyHal(-(qint64(1) << 50)), CZulpasException);
    EXPECT_THROW(CeilKorunyHal32(std::numeric_limits<qint32>::max()), CZulpasException);
}

TEST(MoneyRangeTest, SumsAreFormattedWithoutCutting)
{
    // The wages of 10,000 employees: more than 2^31 crowns.
    const qint64 soucet = qint64(10000) * 300000;
    EXPECT_EQ(FormatCastka(soucet), QStringLiteral("3 000 000 000"));
    EXPECT_EQ(FormatCastkaBezNuly(-soucet), QStringLiteral("-3 000 000 000"));
}

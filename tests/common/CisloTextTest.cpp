/*
 * Checks small text helpers: numbers to text, the last part of a path in upper case, and dates as
 * sortable keys.
 */
#include "common/CisloText.h"

#include "platform/COleDateTime.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

TEST(CisloTextTest, TwoTextsInOneExpressionKeepTheirOwnValues)
{
    // Both results are alive at once here, so a buffer shared between calls would make the two
    // numbers equal.
    EXPECT_EQ(QStringLiteral("12 -7"), IntToText(12) + u' ' + IntToText(-7));
    EXPECT_EQ(QStringLiteral("-2147483648"), IntToText(INT_MIN));
    EXPECT_EQ(QStringLiteral("4000000000 0"), LongToText(4000000000L) + u' ' + LongToText(0));
}

TEST(CisloTextTest, NameOfAPathAfterEitherSeparatorInUpperCase)
{
    struct Pripad
    {
        const char* cesta;
        const char* nazev;
    };
    // The last separator of either kind counts, even when both are mixed in one path. A path that
    // ends with a separator has an empty name.
    const Pripad pripady[] = {
        {"data_demo", "DATA_DEMO"},
        {"C:\\Zulpas\\Data\\firma1", "FIRMA1"},
        {"/home/mzdy/.local/share/Zukomar/Účetní", "ÚČETNÍ"},
        {"/data/a\\b/c\\dat", "DAT"},
        {"C:\\Zulpas\\", ""},
        {"/var/", ""},
        {"", ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.cesta);
        EXPECT_EQ(QString::fromUtf8(p.nazev), GetNazevSouboru(QString::fromUtf8(p.cesta)));
    }
}

} // namespace

namespace {

TEST(CisloTextTest, DateKeysAlignMonthAndDay)
{
    // One-digit months and days are padded with a blank, which sorts before any digit. Without it
    // "2010.3" would come after "2010.10".
    EXPECT_EQ(QStringLiteral("2010. 3. 5"), FormatDatumKlic(COleDateTime(2010, 3, 5, 0, 0, 0)));
    EXPECT_EQ(QStringLiteral("2009.12.31"), FormatDatumKlic(COleDateTime(2009, 12, 31, 0, 0, 0)));
    COleDateTime prazdne;
    prazdne.SetStatus(COleDateTime::null);
    EXPECT_TRUE(FormatDatumKlic(prazdne).isEmpty());
    // As keys they sort by date.
    EXPECT_LT(FormatDatumKlic(COleDateTime(2010, 3, 5, 0, 0, 0)),
              FormatDatumKlic(COleDateTime(2010, 10, 1, 0, 0, 0)));
}

} // namespace

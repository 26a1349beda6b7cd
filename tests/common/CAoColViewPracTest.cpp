/*
 * Checks that a column definition packs its display settings into one 32-bit word and that a later
 * Set rebuilds it in full.
 */
#include "common/CAoColViewPrac.h"

#include <gtest/gtest.h>

TEST(CAoColViewPracTest, DisplayWordIsPackedFromFormatAlignmentAndComponent)
{
    CAoColViewPrac sloupec(QStringLiteral("Hrubá"), 7, 0xFF, 0xFF, 0xFFFF, 1, 2, 3);
    EXPECT_EQ(sloupec.GetZobrazeni(), 0xFFFFFFFFu);
    sloupec.Set(QStringLiteral("Tarif"), 12, 3, 1, 1000, 0, 0, 0);
    // 1000 * 65536 + 1 * 256 + 3: component in the high word, alignment in the second byte, format
    // in the lowest.
    EXPECT_EQ(sloupec.GetZobrazeni(), 65536259u) << "nothing of the previous word survives";
    EXPECT_EQ(sloupec.GetFormat(), 3);
    EXPECT_EQ(sloupec.GetZarovnani(), 1);
    EXPECT_EQ(sloupec.GetSlozka(), 1000);
    sloupec.Set(QString(), 0, 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(sloupec.IsDefinovan());
    EXPECT_EQ(sloupec.GetZobrazeni(), 0u);
    EXPECT_TRUE(sloupec.GetNadpis().isEmpty());
}

#include "reports/stores/CAoGrpRadek.h"

#include <gtest/gtest.h>

TEST(CAoGrpRadekTest, AColumnStartsFromItsAmountAndTakesAGivenValue)
{
    CAoGrpRadek radek;
    radek.cisla[2] = 1500;
    // An empty variant: the column shows its added-up amount.
    radek.SetHodnota(2, QVariant());
    EXPECT_EQ(radek.hodnoty.at(2).toInt(), 1500);
    // A column without amount starts from 0; a given value replaces it.
    radek.SetHodnota(3, QVariant());
    EXPECT_EQ(radek.hodnoty.at(3).toInt(), 0);
    radek.SetHodnota(3, QVariant(QStringLiteral("text")));
    EXPECT_EQ(radek.hodnoty.at(3).toString(), QStringLiteral("text"));
    // Once set, a later amount does not come back.
    radek.cisla[3] = 99;
    radek.SetHodnota(3, QVariant());
    EXPECT_EQ(radek.hodnoty.at(3).toString(), QStringLiteral("text"));
}

TEST(CAoSoucet3Test, AddTakesTheKeysAndAddsTheAmounts)
{
    CAoSoucet3 soucet{1, 2, 100, 200, 300};
    soucet.Add(CAoSoucet3{5, 6, 10, -20, 30});
    EXPECT_EQ(soucet.klic1, 5);
    EXPECT_EQ(soucet.klic2, 6);
    EXPECT_EQ(soucet.castka1, 110);
    EXPECT_EQ(soucet.castka2, 180);
    EXPECT_EQ(soucet.castka3, 330);
}

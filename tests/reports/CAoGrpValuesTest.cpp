/*
 * Checks that texts are kept by column position, -1 included, that a later text replaces the
 * earlier one, and that Clear empties both positions set.
 */
#include "reports/stores/CDBSestavyUzivSest.h"

#include <gtest/gtest.h>

TEST(CAoGrpValues, TextsByColumnPosition)
{
    CDBSestavyUzivSest::CAoGrpValues hodnoty;
    EXPECT_TRUE(hodnoty.GetValue(3).isEmpty());
    hodnoty.SetValue(3, QStringLiteral("Praha"));
    hodnoty.SetValue(3, QStringLiteral("Brno"));
    hodnoty.SetValue(-1, QStringLiteral("Celkem"));
    EXPECT_EQ(hodnoty.GetValue(3), QStringLiteral("Brno"));
    EXPECT_EQ(hodnoty.GetValue(-1), QStringLiteral("Celkem"));
    // Position 4 was not set, so it reads as empty.
    EXPECT_TRUE(hodnoty.GetValue(4).isEmpty());
    hodnoty.Clear();
    EXPECT_TRUE(hodnoty.GetValue(3).isEmpty());
    EXPECT_TRUE(hodnoty.GetValue(-1).isEmpty());
}

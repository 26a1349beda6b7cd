/*
 * Checks flags packed two bits to a month into one integer, January lowest, and the numbering of
 * an item from the one before it.
 */
#include "common/MesicniPriznaky.h"

#include "common/CAoProhlaseniPolozka.h"

#include <gtest/gtest.h>

namespace {

TEST(MesicniPriznakyTest, RangesCombinationAndRuns)
{
    // Month m starts at bit 2 * (m - 1). Value 2 in months 3 to 5 is 0x20 + 0x80 + 0x200 = 0x2A0.
    EXPECT_EQ(SetMesicniPriznaky(0, 3, 5, 2), 0x2A0);
    EXPECT_EQ(SetMesicniPriznaky(0x2A0, 5, 3, 1), 0x2A0) << "first month after the last";
    // Twelve months fill the low 24 bits; the bits above them belong to something else and must be
    // kept.
    EXPECT_EQ(SetMesicniPriznaky(0x3 << 24, 1, 12, 3), (0x3 << 24) | 0xFFFFFF);

    // The larger value of a month wins. Joining the bits instead would turn 1 with 2 into 3.
    const struct
    {
        int a, b, vysledek;
    } kombinace[] = {{1, 2, 2}, {1, 0, 1}, {2, 3, 3}, {0, 3, 3}, {1, 1, 1}, {0, 0, 0}};
    for (const auto& k : kombinace) {
        SCOPED_TRACE(testing::Message() << k.a << " with " << k.b);
        EXPECT_EQ(CombineMesicniPriznaky(SetMesicniPriznaky(0, 6, 6, k.a),
                                         SetMesicniPriznaky(0, 6, 6, k.b)),
                  SetMesicniPriznaky(0, 6, 6, k.vysledek));
    }

    // Month 3 holds 1 on one side and 2 on the other: any nonzero pair counts, even without a
    // shared bit.
    EXPECT_TRUE(HasCommonMonth(SetMesicniPriznaky(0, 1, 3, 1), SetMesicniPriznaky(0, 3, 4, 2)));
    EXPECT_FALSE(HasCommonMonth(SetMesicniPriznaky(0, 1, 2, 1), SetMesicniPriznaky(0, 3, 4, 2)));

    const qint32 ledenAzDuben = SetMesicniPriznaky(0, 1, 4, 1);
    EXPECT_EQ(LastMonthWithBits(ledenAzDuben, 1, 1), 4);
    // Month 5 has no flag, so the answer is the month before it.
    EXPECT_EQ(LastMonthWithBits(ledenAzDuben, 5, 1), 4);
    EXPECT_EQ(LastMonthWithBits(SetMesicniPriznaky(0, 1, 12, 3), 2, 2), 12);
    // No month has bit 2, which gives 0.
    EXPECT_EQ(LastMonthWithBits(ledenAzDuben, 1, 2), 0);
}

TEST(MesicniPriznakyTest, ItemNumberFromItsPredecessor)
{
    CAoProhlaseniPolozka predchozi{2, 3, 0, 0};
    CAoProhlaseniPolozka stejnyKod{2, 0, 0, 0};
    // An item still at number 0 takes the predecessor's number plus one when the first fields
    // agree, otherwise 1. A number already set, such as 7, is kept.
    stejnyKod.NumberFrom(&predchozi);
    EXPECT_EQ(stejnyKod.cislo, 4);
    CAoProhlaseniPolozka jinyKod{4, 0, 0, 0};
    jinyKod.NumberFrom(&predchozi);
    EXPECT_EQ(jinyKod.cislo, 1);
    CAoProhlaseniPolozka cislovana{2, 7, 0, 0};
    cislovana.NumberFrom(&predchozi);
    EXPECT_EQ(cislovana.cislo, 7);
}

} // namespace

/*
 * Pins down the static statistics functions of CBoSlozkyStav with fixed tables, so no object,
 * configuration or database is needed. The first test ties a category index to its text number and
 * its mask bit, the second merges one such bit into an existing mask, and the third reads the
 * ready-made masks that four getters derive from a component code. The masks are compared as whole
 * values, so one stray bit fails a row.
 */
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

TEST(CBoSlozkyStavStatistika, CategoryTextsAndBits)
{
    EXPECT_EQ(CBoSlozkyStav::GetStatKategorieText(0), 4559);
    EXPECT_EQ(CBoSlozkyStav::GetStatKategorieBit(0), 0x20000000u);
    EXPECT_EQ(CBoSlozkyStav::GetStatKategorieText(20), 4561);
    EXPECT_EQ(CBoSlozkyStav::GetStatKategorieBit(20), 0x80000000u);
    EXPECT_EQ(CBoSlozkyStav::GetStatKategorieText(31), 4554);
    EXPECT_EQ(CBoSlozkyStav::GetStatKategorieBit(31), 0x1000000u);
    // Index 3 and the out-of-range index 40 share text 4530, so the text number does not reveal a
    // bad index. The zero bit does.
    EXPECT_EQ(CBoSlozkyStav::GetStatKategorieText(3), 4530);
    EXPECT_EQ(CBoSlozkyStav::GetStatKategorieText(40), 4530);
    EXPECT_EQ(CBoSlozkyStav::GetStatKategorieBit(40), 0u);
    EXPECT_EQ(CBoSlozkyStav::GetStatKategorieBit(-1), 0u);
    // Every bit of the mask belongs to exactly one category.
    quint32 vse = 0;
    for (int i = 0; i < 32; ++i) {
        // The overlap is tested before the bit is merged, otherwise a category would collide with
        // itself. The final comparison then shows that no bit was left out.
        EXPECT_EQ(vse & CBoSlozkyStav::GetStatKategorieBit(i), 0u) << i;
        vse |= CBoSlozkyStav::GetStatKategorieBit(i);
    }
    EXPECT_EQ(vse, 0xFFFFFFFFu);
}

TEST(CBoSlozkyStavStatistika, AddingDisplacesTheOthersOfItsGroup)
{
    // In the first row 0x2 pushes out 0x1, while 0x20 and 0x20000000 stay, giving 0x20000022.
    // Likewise 0x4000000 replaces 0x400000, but 0x1000000 joins it.
    const struct
    {
        quint32 maska, bit, vysledek;
    } cases[] = {
        {0x20000021, 0x2, 0x20000022},     {0x400000, 0x4000000, 0x4000000},
        {0x400000, 0x1000000, 0x1400000},  {0x80000000, 0x1, 0x1},
        {0x20002000, 0x20000, 0x20022000}, {0, 0x20, 0x20},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CBoSlozkyStav::PridejStatKategorii(c.maska, c.bit), c.vysledek)
            << std::hex << c.maska << " + " << c.bit;
}

TEST(CBoSlozkyStavStatistika, DefaultMasksOfTheFourRecalculations)
{
    // Neighbouring codes mark where a default changes: from 1414 to 1415 the first mask drops from
    // 0x20000060 to 0x20000000. Codes 999, 3000 and 5099 expect zero from all four getters.
    const struct
    {
        qint32 kod;
        quint32 pamid, ropo, isp, p104;
    } cases[] = {
        {999, 0, 0, 0, 0},
        {1000, 0x20000020, 0x20000020, 0x20000020, 0x20000020},
        {1004, 0x20000020, 0x20000020, 0, 0},
        {1015, 0x20002000, 0x20002000, 0x20000008, 0x20000008},
        {1017, 0x20800000, 0x20800000, 0x800000, 0x800000},
        {1023, 0x20000000, 0x20002000, 0x2000, 0x802000},
        {1300, 0x20000060, 0x20000040, 0, 0},
        {1414, 0x20000060, 0x20000040, 0, 0},
        {1415, 0x20000000, 0x20000000, 0, 0},
        {1514, 0x2, 0x2, 0x10802000, 0x10802000},
        {1516, 0x8000000, 0x2000, 0x18000000, 0x18000000},
        {1520, 0x2000, 0x2000, 0x2000, 0x10},
        {1601, 0x2002000, 0x2002000, 0x10002000, 0x10002000},
        {1609, 0x1000, 0x1000, 0x10002000, 0x10002000},
        {1713, 0x8000, 0x8000, 0x80008000, 0x80008000},
        {1815, 0x1000000, 0x1000000, 0, 0},
        {2004, 0x400000, 0x400000, 0x20000, 0x20000},
        {2007, 0x200000, 0x200000, 0x200000, 0x200000},
        {2030, 0x400000, 0, 0, 0},
        {2603, 0x400000, 0x400000, 0, 0},
        {2900, 0x1000000, 0x1000000, 0x1000000, 0x1000000},
        {2901, 0x1000000, 0x400000, 0, 0},
        {2910, 0x5000000, 0x1000000, 0x1000000, 0x1000000},
        {2913, 0x1000000, 0x400000, 0, 0},
        {2999, 0x1000000, 0x400000, 0, 0},
        {3000, 0, 0, 0, 0},
        {5099, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(CBoSlozkyStav::GetDefaultStatPAMID(c.kod), c.pamid);
        EXPECT_EQ(CBoSlozkyStav::GetDefaultStatROPO(c.kod), c.ropo);
        EXPECT_EQ(CBoSlozkyStav::GetDefaultStatISP(c.kod), c.isp);
        EXPECT_EQ(CBoSlozkyStav::GetDefaultStatP104(c.kod), c.p104);
    }
}

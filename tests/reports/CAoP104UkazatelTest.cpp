/*
 * Checks how monthly values become one figure and how amounts in numbered slots are totalled.
 * PridejUkazatel gathers the values of a key in one map entry, then PrumerUkazatelu works out the
 * figure by the entry's mode; SectiSlotyUkazatelu totals the slots separately.
 */
#include "reports/CAoP104Ukazatel.h"

#include <gtest/gtest.h>

namespace {

TEST(CAoP104UkazatelTest, SlotsOutsideOneToSixteenAreIgnored)
{
    CAoP104Sloty sloty;
    sloty.Pridej(0, 100);
    sloty.Pridej(17, 100);
    EXPECT_EQ(0, sloty.pouzito);
    for (const qint32 s : sloty.sloty)
        EXPECT_EQ(0, s);
    sloty.Pridej(16, 100);
    sloty.Pridej(1, 7);
    // A mark, not a count: it stays 1 after two accepted amounts. Slot n lies at index n - 1.
    EXPECT_EQ(1, sloty.pouzito);
    EXPECT_EQ(100, sloty.sloty[15]);
    EXPECT_EQ(7, sloty.sloty[0]);
}

// Values 300, 300 and 0 in January to March (codes 1001 to 1003) given through the holder.
qint32 p104Figure(qint32 rezim, qint32 pocetMesicu)
{
    P104Ukazatele ukazatele;
    CBoP104Data::PridejUkazatel(ukazatele, 5, CAoP104Ukazatel(1001, 300, rezim));
    CBoP104Data::PridejUkazatel(ukazatele, 5, CAoP104Ukazatel(1002, 300, rezim));
    CBoP104Data::PridejUkazatel(ukazatele, 5, CAoP104Ukazatel(1003, 0, rezim));
    CBoP104Data::PrumerUkazatelu(ukazatele, pocetMesicu);
    return ukazatele.at(5).GetHodnota();
}

TEST(CAoP104UkazatelTest, FigureByMode)
{
    EXPECT_EQ(200, p104Figure(0, 3));
    EXPECT_EQ(200, p104Figure(1, 3));
    // Mode 1 divides by the month count passed in: 600 / 5 = 120. Mode 2 keeps the sum of 600.
    EXPECT_EQ(120, p104Figure(1, 5));
    EXPECT_EQ(600, p104Figure(2, 3));
    EXPECT_EQ(0, p104Figure(3, 3));
}

TEST(CAoP104UkazatelTest, ValuesOfOneMonthCountAsOneMonthAndRoundHalfAway)
{
    P104Ukazatele ukazatele;
    // 100 and 101 in January, 0 in February: (201 + 0) / 2 = 100.5 → 101.
    CBoP104Data::PridejUkazatel(ukazatele, 1, CAoP104Ukazatel(1001, 100, 0));
    CBoP104Data::PridejUkazatel(ukazatele, 1, CAoP104Ukazatel(1001, 101, 0));
    CBoP104Data::PridejUkazatel(ukazatele, 1, CAoP104Ukazatel(1002, 0, 0));
    // A negative figure rounds away from zero: -5 / 2 = -2.5 → -3.
    CBoP104Data::PridejUkazatel(ukazatele, 2, CAoP104Ukazatel(1001, -5, 1));
    CBoP104Data::PrumerUkazatelu(ukazatele, 2);
    // Three values under two month codes leave two months, so 201 is halved, not divided by three.
    EXPECT_EQ(2u, ukazatele.at(1).GetMesice().size());
    EXPECT_EQ(101, ukazatele.at(1).GetHodnota());
    EXPECT_EQ(-3, ukazatele.at(2).GetHodnota());
}

TEST(CAoP104UkazatelTest, SlotTotalsDivideByTheMarkOfUsedRecordsOnly)
{
    CAoP104Ukazatel ukazatel(1001, 0, 0);
    ukazatel.PridejSlot(1, 3, 1000);
    ukazatel.PridejSlot(1, 3, 501);
    ukazatel.PridejSlot(2, 3, 9);
    ukazatel.PridejSlot(2, 16, 4);
    // A record that never took a value (slot 0 ignored) adds nothing.
    ukazatel.PridejSlot(3, 0, 777);
    // The map holds a copy, so the slots must be filled before this line.
    P104Ukazatele ukazatele{{7, ukazatel}};
    CBoP104Data::SectiSlotyUkazatelu(ukazatele);
    const auto& soucty = ukazatele.at(7).GetSoucty();
    // Record 1 took two amounts in slot 3, yet its 1501 is divided by 1.
    EXPECT_EQ(1501 + 9, soucty[2]);
    EXPECT_EQ(4, soucty[15]);
    EXPECT_EQ(0, soucty[0]);
}

} // namespace

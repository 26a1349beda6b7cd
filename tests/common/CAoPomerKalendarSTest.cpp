/*
 * Checks that the calendar zeroes the minutes beyond its cycle and its month, though the arrays
 * passed in are filled to the end.
 */
#include "common/CAoPomerKalendarS.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

namespace {

TEST(CAoPomerKalendarSTest, ValuesBeyondTheCycleAndTheMonthAreZero)
{
    quint16 cyklus[28];
    quint16 dny[31];
    std::fill(std::begin(cyklus), std::end(cyklus), quint16(60));
    std::fill(std::begin(dny), std::end(dny), quint16(30));
    // A cycle of 7 keeps indices 0 to 6, and leap February 2008 keeps 0 to 28.
    const CAoPomerKalendarS kalendar(false, 7, cyklus, 0, 1, CAoObdobi(2, 2008), dny, 0, 1);
    EXPECT_EQ(kalendar.delkames, 29);
    EXPECT_EQ(kalendar.minsmena[6], 60);
    EXPECT_EQ(kalendar.minsmena[7], 0);
    EXPECT_EQ(kalendar.minden[28], 30);
    EXPECT_EQ(kalendar.minden[29], 0);
}

} // namespace

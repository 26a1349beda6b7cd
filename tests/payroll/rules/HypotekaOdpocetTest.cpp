#include "payroll/rules/HypotekaOdpocet.h"

#include <gtest/gtest.h>

namespace {

// Worked by hand: 20 000 Kč over 12 months and 2 participants is 833,33 a month, 833 rounded,
// 800 in whole hundreds; 600 000 Kč with one participant would be 50 000 a month, held to the
// limit 25 000; without participants the interest itself, 18 750 Kč, gives 18 700, and
// 30 000 Kč the limit; from 2006 there is no limit, so nothing; months outside 1 to 12 give 0.
TEST(HypotekaOdpocetTest, TheMonthlyDeductionFollowsTheLimitAndTheParticipants)
{
    const struct
    {
        qint32 uroky;
        int mesice;
        int ucastnici;
        int rok;
        qint32 odpocet;
    } pripady[] = {
        {2000000, 12, 2, 2005, 800},  {60000000, 12, 1, 2005, 25000}, {1875000, 0, 0, 2004, 18700},
        {3000000, 0, 0, 2004, 25000}, {2000000, 12, 2, 2006, 0},      {2000000, 13, 1, 2005, 0},
        {2000000, 0, 1, 2005, 0},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(GetHypotekaMesicniOdpocet(p.uroky, p.mesice, p.ucastnici, p.rok), p.odpocet)
            << p.uroky << " " << p.mesice << " " << p.ucastnici << " " << p.rok;
}

} // namespace

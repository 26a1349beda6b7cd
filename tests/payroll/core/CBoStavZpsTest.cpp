#include "payroll/core/CBoStavZps.h"

#include <gtest/gtest.h>

namespace {

CAoStavZpsSum::Hodnoty souhrn()
{
    CAoStavZpsSum::Hodnoty h;
    h.meszacat = 1;
    h.meskonec = 12;
    h.mzda1az3q_pm = 2301900;
    h.rplatbakc_kc = 150000;
    h.pocetboda_bod = 250;
    return h;
}

CAoStavZpsSum::Hodnoty doba()
{
    CAoStavZpsSum::Hodnoty h;
    h.meszacat = 1;
    h.meskonec = 6;
    h.fpracdhod_fpd = 4000;
    h.pocetprac_fpd = 300;
    h.hodiny.odprachod_ph = 120000;
    return h;
}

} // namespace

// The rows of STAV_OZP come in the database's order: a year's row per working time may come
// before or after the year's summary, and the year ends up the same.
TEST(CBoStavZpsTest, LoadedRowsGiveTheSameYearInEitherOrder)
{
    for (const bool souhrnPrvni : {true, false}) {
        SCOPED_TRACE(souhrnPrvni);
        CBoStavZps stav;
        if (souhrnPrvni)
            stav.NacistRadek(false, 2009, 0, souhrn());
        stav.NacistRadek(false, 2009, 4000, doba());
        if (!souhrnPrvni)
            stav.NacistRadek(false, 2009, 0, souhrn());

        const CAoStavZpsSum* rok = stav.Find(2009);
        ASSERT_NE(rok, nullptr);
        EXPECT_EQ(rok->mzda1az3q_pm, 2301900);
        EXPECT_EQ(rok->rplatbakc_kc, 150000);
        EXPECT_EQ(rok->pocetboda_bod, 250);
        ASSERT_EQ(rok->items.GetCount(), 1u);
        const CAoStavZpsSPD* polozka = rok->items.Find(4000);
        ASSERT_NE(polozka, nullptr);
        EXPECT_EQ(polozka->meskonec, 6);
        EXPECT_EQ(polozka->pocetprac_fpd, 300);
        EXPECT_EQ(polozka->hodiny.odprachod_ph, 120000);
    }
}

/*
 * Checks CAoPomerDovS, a monthly row of leave figures addressed by the codes 50 to 64: reading a
 * value by its code, formatting it, and finding its name and unit. Day counts are kept in half
 * days, so 4 is shown as 2,00.
 */
#include "common/CAoPomerDovS.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>

TEST(CAoPomerDovSRadkyTest, ReturnedDaysComeBeforeTheReduction)
{
    // Field order: ... paid out (60), returned (62), reduction (61).
    const CAoPomerDovS r(1003, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 4, 2, 12, 7);
    EXPECT_EQ(r.vracevmes, 4);
    EXPECT_EQ(r.kracvmes, 2);
    EXPECT_EQ(r.GetHodnota(62), 4);
    EXPECT_EQ(r.GetHodnota(61), 2);
    EXPECT_EQ(r.FormatHodnota(62), QStringLiteral("2,00"));
    EXPECT_EQ(r.FormatHodnota(61), QStringLiteral("1,00"));
    for (int kod = 50; kod <= 60; ++kod)
        EXPECT_EQ(r.GetHodnota(kod), kod) << kod;
    EXPECT_EQ(r.GetHodnota(63), 12);
    EXPECT_EQ(r.GetHodnota(64), 7);
    EXPECT_EQ(r.GetHodnota(49), 0);
    EXPECT_EQ(r.GetHodnota(65), 0);

    CAoPomerDovS praxe(1003);
    praxe.plat_praxe = 60000; // unsigned
    EXPECT_EQ(praxe.GetHodnota(63), 60000);

    CAoPomerDovS kopie(1004);
    // SetVse takes over the values but leaves the row's own key, 1004.
    kopie.SetVse(r);
    EXPECT_EQ(kopie.mesic, 1004);
    EXPECT_EQ(kopie.GetHodnota(61), 2);

    CAoPomerDovS bezKlice;
    EXPECT_TRUE(bezKlice.IsPred(1012));
    // SetKlicPo fills in the following key just for a row that has none; 905 below stays as it is.
    bezKlice.SetKlicPo(0);
    EXPECT_EQ(bezKlice.mesic, 1);
    CAoPomerDovS klic(905);
    klic.SetKlicPo(912);
    EXPECT_EQ(klic.mesic, 905);
}

TEST(CAoPomerDovSRadkyTest, TextsByCode)
{
    struct Pripad
    {
        int kod;
        qint32 hodnota;
        const char* text;
    };
    // Halves are shown with their sign, -3 as -1,50. A zero day count is still printed, while
    // codes 63 and 64 print nothing for zero, as do codes outside 50 to 64.
    const Pripad pripady[] = {
        {50, 21, "10,50"},  {59, 0, "0,00"}, {60, -3, "-1,50"}, {62, 4, "2,00"},
        {63, 12, "12/  0"}, {63, 0, ""},     {64, 7, "St: 07"}, {64, 0, ""},
        {49, 4, ""},        {65, 4, ""},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(CAoPomerDovS::FormatKodu(p.kod, p.hodnota), QString::fromUtf8(p.text)) << p.kod;

    EXPECT_EQ(CAoPomerDovS::NazevKodu(56), 5509);
    EXPECT_EQ(CAoPomerDovS::NazevKodu(62), 5511);
    EXPECT_EQ(CAoPomerDovS::KodZNazvu(5503), 61);
    // 5510 names code 49 of CAoPomerSumS, so this row does not know it and answers 0.
    EXPECT_EQ(CAoPomerDovS::KodZNazvu(5510), 0);
    EXPECT_EQ(CAoPomerDovS::JednotkaKodu(50), QString::fromUtf8("Počet dnů např. 10,50"));
}

// Every indicator the view lists shows its name; a name id without a text would leave the
// row blank.
TEST(CAoPomerDovSRadkyTest, EveryIndicatorHasItsName)
{
    for (int kod = 50; kod <= 64; ++kod) {
        const int id = CAoPomerDovS::NazevKodu(kod);
        // A code may have no name id at all; 0 is skipped rather than looked up.
        if (id != 0) {
            EXPECT_FALSE(platform::tr(id).isEmpty()) << kod;
        }
    }
    EXPECT_EQ(platform::tr(CAoPomerDovS::NazevKodu(62)), QString::fromUtf8("Dny vrácené dovolené"));
}

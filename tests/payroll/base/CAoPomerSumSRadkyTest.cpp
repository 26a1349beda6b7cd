/*
 * Checks CAoPomerSumS, a monthly row with the codes 30 to 49, and CAoPomerSumSuma, which adds such
 * rows up. Code 49 is not stored as a number: it is counted from two bit masks, one for whole and
 * one for half days, and can be limited to a range of days. Counts of days in halves and times in
 * minutes get their decimals when they are formatted.
 */
#include "common/CAoPomerSumS.h"
#include "common/CAoPomerSumSuma.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>

TEST(CAoPomerSumSRadkyTest, ValuesByCodeInFieldOrder)
{
    // Key first, then codes 30 to 48 in order, each holding its own code so that a swapped field
    // is seen. The two zeros at the end are the day masks.
    const CAoPomerSumS r(1003, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46,
                         47, 48, 0, 0);
    for (int kod = 30; kod <= 48; ++kod)
        EXPECT_EQ(r.GetHodnota(kod), kod) << kod;
    EXPECT_EQ(r.GetHodnota(29), 0);
    EXPECT_EQ(r.GetHodnota(50), 0);

    // Bytes read unsigned, minutes signed.
    CAoPomerSumS z(1003);
    z.rokd_davkynem = 200;
    z.rokh_pohotnap = -30;
    EXPECT_EQ(z.GetHodnota(36), 200);
    EXPECT_EQ(z.GetHodnota(33), -30);

    CAoPomerSumS kopie(1005);
    kopie.SetVse(r);
    EXPECT_EQ(kopie.mesic, 1005);
    EXPECT_EQ(kopie.GetHodnota(44), 44);
    // Comparison includes the key, so equal values under 1005 and 1003 are different rows.
    EXPECT_FALSE(kopie == r);

    CAoPomerSumS bezKlice;
    EXPECT_TRUE(bezKlice.IsPred(901));
    EXPECT_FALSE(CAoPomerSumS(901).IsPred(0));
    bezKlice.SetKlicPo(912);
    EXPECT_EQ(bezKlice.mesic, 1001);
    EXPECT_TRUE(bezKlice.IsVRozsahu(2010, 1, 3));
    EXPECT_FALSE(bezKlice.IsVRozsahu(2009, 1, 12));
}

TEST(CAoPomerSumSRadkyTest, MasksCountHalfDays)
{
    CAoPomerSumS r(1003);
    // Bit 0 is day 1. A whole day counts as two halves and a half day as one, so code 49 is 2 + 2
    // + 1 = 5, and days 2 to 3 alone give 2 + 1 = 3.
    r.mzvd_kratitnh = 0b011; // days 1 and 2 whole
    r.mzvp_kratitnh = 0b100; // day 3 half
    EXPECT_EQ(r.GetHodnota(49), 5);
    EXPECT_EQ(r.GetDnyKraceniNh(2, 3), 3);
    EXPECT_EQ(r.GetDnyKraceniNhKodu(49, 2, 3), 3);
    // Counting within a range of days makes sense just for the masks, so another code gives 0.
    EXPECT_EQ(r.GetDnyKraceniNhKodu(48, 2, 3), 0);
    EXPECT_EQ(r.GetMasky(49), std::make_pair(qint32(3), qint32(4)));
    EXPECT_EQ(r.GetMasky(37), std::make_pair(qint32(0), qint32(0)));
    EXPECT_EQ(r.FormatHodnota(49), QStringLiteral("2,50"));
    // FormatHodnota also accepts 5510, the name id of code 49, and gives the same text.
    EXPECT_EQ(r.FormatHodnota(5510), QStringLiteral("2,50"));
    EXPECT_EQ(CAoPomerSumS::FormatMaskyKodu(5509, 3, 4), QString());

    // Day 31 is bit 30; the month counts days 1 to 31, the mask text all 32 bits.
    CAoPomerSumS konec(1003);
    konec.mzvd_kratitnh = 0x40000000;
    EXPECT_EQ(konec.GetDnyKraceniNhMesic(), 2);
    EXPECT_EQ(konec.GetDnyKraceniNh(1, 30), 0);
    konec.mzvd_kratitnh = qint32(0x80000000u);
    EXPECT_EQ(konec.GetDnyKraceniNhMesic(), 0);
    EXPECT_EQ(konec.FormatHodnota(5510), QStringLiteral("1,00"));
}

TEST(CAoPomerSumSRadkyTest, TextsByCode)
{
    struct Pripad
    {
        int kod;
        qint32 hodnota;
        const char* text;
    };
    // The divisor depends on the code: 60 for times, where 100 is cut to 1,66, and 2 for half
    // days, where 21 is 10,50. Code 36 is printed whole, and codes outside the row give an empty
    // text.
    const Pripad pripady[] = {
        {40, 0, "0"},    {31, 45, "0,75"}, {33, 60, "1,00"}, {30, 100, "1,66"}, {37, 21, "10,50"},
        {42, 4, "2,00"}, {36, 12, "12"},   {47, 90, "1,50"}, {29, 5, ""},       {50, 5, ""},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(CAoPomerSumS::FormatKodu(p.kod, p.hodnota), QString::fromUtf8(p.text)) << p.kod;

    EXPECT_EQ(CAoPomerSumS::NazevKodu(45), 5504);
    EXPECT_EQ(CAoPomerSumS::NazevKodu(49), 5510);
    EXPECT_EQ(CAoPomerSumS::NazevKodu(50), 0);
    EXPECT_EQ(CAoPomerSumS::KodZNazvu(5508), 42);
    EXPECT_EQ(CAoPomerSumS::KodZNazvu(5514), 0);
    EXPECT_EQ(CAoPomerSumS::JednotkaKodu(37), QString::fromUtf8("Počet dnů např. 10,50"));
    EXPECT_TRUE(CAoPomerSumS::JednotkaKodu(29).isEmpty());
}

TEST(CAoPomerSumSRadkyTest, SumAddsSignedMinutesAndMaskDays)
{
    CAoPomerSumS a(1001), b(1002);
    a.rokh_pohotnap = -30;
    b.rokh_pohotnap = 90;
    a.rokd_davkynem = 200;
    b.rokd_davkynem = 100;
    a.mzvd_kratitnh = 0b1;
    b.mzvp_kratitnh = 0b110;

    CAoPomerSumSuma suma;
    suma.Pricti(a);
    const CAoPomerSumSuma obe = suma.Secti(b);
    EXPECT_EQ(suma.GetHodnota(33), -30); // Secti leaves the sum as it was
    EXPECT_EQ(obe.GetHodnota(33), 60);
    EXPECT_EQ(obe.FormatHodnota(33), QStringLiteral("1,00"));
    // 300 no longer fits the byte the rows keep it in, so the sum needs a wider field.
    EXPECT_EQ(obe.GetHodnota(36), 300);
    // Day 1 whole in the first row is 2, days 2 and 3 half in the second are 1 + 1. Each row is
    // counted before adding; joining the masks would lose days marked in both months.
    EXPECT_EQ(obe.GetHodnota(49), 4);
    EXPECT_EQ(obe.GetHodnota(29), 0);

    // Only days 2 to 31 of the first row count for code 49.
    CAoPomerSumSuma dny;
    dny.PrictiDny(a, 2, 31);
    // The first row has just day 1 marked, which is outside 2 to 31. Of the second row's two half
    // days, the range 3 to 3 takes one.
    EXPECT_EQ(dny.GetHodnota(49), 0);
    EXPECT_EQ(dny.SectiDny(b, 3, 3).GetHodnota(49), 1);
    dny.Clear();
    EXPECT_EQ(dny, CAoPomerSumSuma());
}

// Every indicator the view lists shows its name; a name id without a text would leave the
// row blank.
TEST(CAoPomerSumSRadkyTest, EveryIndicatorHasItsName)
{
    // Runs beyond both ends of 30 to 49, so a name id returned for a neighbouring code would need
    // a text as well.
    for (int kod = 0; kod <= 60; ++kod) {
        const int id = CAoPomerSumS::NazevKodu(kod);
        if (id != 0) {
            EXPECT_FALSE(platform::tr(id).isEmpty()) << kod;
        }
    }
    EXPECT_EQ(platform::tr(CAoPomerSumS::NazevKodu(37)),
              QString::fromUtf8("Dny krácení zvýšení náhrady ZŽN"));
    EXPECT_EQ(platform::tr(CAoPomerSumS::NazevKodu(49)),
              QString::fromUtf8("Dny krácení zvýšení náhrady ZŽN (běžný rok)"));
}

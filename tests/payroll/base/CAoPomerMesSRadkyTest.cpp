/*
 * Checks CAoPomerMesS, a monthly row whose values are addressed by the codes 1 to 29, and
 * CAoPomerMesSuma, which adds such rows up. The month key is the two-digit year times 100 plus the
 * month, so 903 is March 2009. Most codes are summed plainly, but the earnings in 13 and the last
 * day in 14 follow rules of their own, so the sum depends on the order in which months are added.
 */
#include "common/CAoObdobi.h"
#include "common/CAoPomerMesS.h"
#include "common/CAoPomerMesSuma.h"

#include <gtest/gtest.h>

namespace {

// Gives each field its own code as its value, so two swapped fields show up at once. The
// exceptions are 13, stored in ten-thousandths as 130000, and 14, set to 0 for no last day.
CAoPomerMesS radkyRadek(quint16 klic)
{
    return CAoPomerMesS(klic, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 130000, 0, 15, 16, 17, 18, 19,
                        20, 21, 22, 23, 24, 25, 26, 27, 28, 29);
}

} // namespace

TEST(CAoPomerMesSRadkyTest, KeysOrderAndRanges)
{
    CAoPomerMesS bezKlice;
    // Rows are ordered from the latest month back: 1012 stands before 901. A row without a key
    // stands before any keyed one, and nothing stands before key 0.
    EXPECT_TRUE(bezKlice.IsPred(901));
    EXPECT_TRUE(bezKlice.IsPred(1012));
    EXPECT_FALSE(bezKlice.IsPred(0));
    EXPECT_FALSE(CAoPomerMesS(901).IsPred(0));
    EXPECT_TRUE(CAoPomerMesS(1012).IsPred(901));
    EXPECT_FALSE(CAoPomerMesS(901).IsPred(1012));

    CAoPomerMesS r(912);
    r.SetKlicPo(912);
    EXPECT_EQ(r.mesic, 912);
    bezKlice.SetKlicPo(912);
    // The key after December 2009 is January 2010: 912 is followed by 1001, not 913. A row that
    // already has a key, like r above, keeps it.
    EXPECT_EQ(bezKlice.mesic, 1001);
    CAoPomerMesS prvni;
    prvni.SetKlicPo(0);
    EXPECT_EQ(prvni.mesic, 1);
    CAoPomerMesS dalsi;
    dalsi.SetKlicPo(905);
    EXPECT_EQ(dalsi.mesic, 906);

    const CAoPomerMesS brezen(903);
    EXPECT_TRUE(brezen.IsVRozsahu(901, 903));
    EXPECT_FALSE(brezen.IsVRozsahu(904, 912));
    EXPECT_TRUE(brezen.IsVRozsahu(CAoObdobi(1, 2009), CAoObdobi(6, 2009)));
    EXPECT_TRUE(brezen.IsVRozsahu(2009, 3, 3));
    EXPECT_FALSE(brezen.IsVRozsahu(2010, 1, 12));
    EXPECT_TRUE(brezen.IsVCtvrtleti(2009, 1));
    EXPECT_FALSE(brezen.IsVCtvrtleti(2009, 2));
    // The last argument matches the remainder of the month divided by 3: March gives 0, so it is
    // the last month of the quarter, and April gives 1.
    EXPECT_TRUE(brezen.IsMesicCtvrtleti(2009, 1, 0));
    EXPECT_FALSE(brezen.IsMesicCtvrtleti(2009, 1, 1));
    EXPECT_TRUE(CAoPomerMesS(1004).IsMesicCtvrtleti(2010, 2, 1));
}

TEST(CAoPomerMesSRadkyTest, ValuesByCodeAndGroupSetters)
{
    const CAoPomerMesS r = radkyRadek(903);
    for (int kod = 1; kod <= 29; ++kod) {
        if (kod == 13)
            EXPECT_EQ(r.GetHodnota(kod), 13);
        else if (kod == 14)
            EXPECT_EQ(r.GetHodnota(kod), 0);
        else
            EXPECT_EQ(r.GetHodnota(kod), kod) << kod;
    }
    EXPECT_EQ(r.GetHodnota(0), 0);
    EXPECT_EQ(r.GetHodnota(30), 0);
    EXPECT_EQ(r.GetHodnota64(13), 130000);
    // The 64-bit reading serves the earnings in code 13; code 12 gives 0 here although the row
    // holds 12.
    EXPECT_EQ(r.GetHodnota64(12), 0);

    CAoPomerMesS m(903);
    m.SetMatZaklad(-5, 0);
    // The whole part is rounded down, not towards zero: -5 ten-thousandths become -1, and 12345678
    // becomes 1234.
    EXPECT_EQ(m.GetHodnota(13), -1);
    m.SetMatZaklad(12345678, 3);
    EXPECT_EQ(m.GetHodnota(13), 1234);
    EXPECT_EQ(m.GetHodnota(14), 3);

    // The signed 16-bit minutes are widened with their sign.
    m.prum_rozhodhod = -90;
    EXPECT_EQ(m.GetHodnota(22), -90);

    CAoPomerMesS cil(905);
    // SetPlusQ fills codes 26 to 29. SetBezPlusQ then copies the rest and must leave those four
    // alone, whereas SetVse overwrites them too. Neither copy touches the key 905.
    cil.SetPlusQ(1, 2, 3, 4);
    cil.SetBezPlusQ(r);
    EXPECT_EQ(cil.mesic, 905);
    EXPECT_EQ(cil.GetHodnota(25), 25);
    EXPECT_EQ(cil.GetHodnota(26), 1);
    EXPECT_EQ(cil.GetHodnota(29), 4);
    cil.SetVse(r);
    EXPECT_EQ(cil.GetHodnota(29), 29);
    EXPECT_EQ(cil.mesic, 905);
}

TEST(CAoPomerMesSRadkyTest, NamesUnitsAndTexts)
{
    EXPECT_EQ(CAoPomerMesS::NazevKodu(1), 5514);
    EXPECT_EQ(CAoPomerMesS::NazevKodu(10), 5460);
    EXPECT_EQ(CAoPomerMesS::NazevKodu(15), 0);
    EXPECT_EQ(CAoPomerMesS::NazevKodu(29), 5478);
    EXPECT_EQ(CAoPomerMesS::NazevKodu(30), 0);
    EXPECT_EQ(CAoPomerMesS::KodZNazvu(5471), 22);
    EXPECT_EQ(CAoPomerMesS::KodZNazvu(5522), 9);
    // Code 15 has the name id 0, so a reverse search for 0 must not find it.
    EXPECT_EQ(CAoPomerMesS::KodZNazvu(0), 0);
    EXPECT_EQ(CAoPomerMesS::KodZNazvu(5523), 0);
    EXPECT_EQ(CAoPomerMesS::JednotkaKodu(1), QStringLiteral("Částka v Kč"));
    EXPECT_EQ(CAoPomerMesS::JednotkaKodu(20), QStringLiteral("Počet hodin (např. 10,50)"));
    EXPECT_EQ(CAoPomerMesS::JednotkaKodu(14), QStringLiteral("Počet celých dnů"));
    EXPECT_TRUE(CAoPomerMesS::JednotkaKodu(15).isEmpty());
    EXPECT_TRUE(CAoPomerMesS::JednotkaKodu(30).isEmpty());

    EXPECT_EQ(CAoPomerMesS::FormatKodu(21, 30), QStringLiteral("0,50"));
    EXPECT_EQ(CAoPomerMesS::FormatKodu(20, 90), QStringLiteral("1,50"));
    // Minutes become hours with two decimals that are cut, not rounded: 100 minutes are 1 hour and
    // 40/60, shown as 1,66.
    EXPECT_EQ(CAoPomerMesS::FormatKodu(22, 100), QStringLiteral("1,66"));
    // Less than an hour of negative minutes keeps its sign.
    EXPECT_EQ(CAoPomerMesS::FormatKodu(22, -30), QStringLiteral("-0,50"));
    EXPECT_EQ(CAoPomerMesS::FormatKodu(22, -90), QStringLiteral("-1,50"));
    EXPECT_EQ(CAoPomerMesS::FormatKodu(19, 0), QStringLiteral("0"));
    // No last day is shown as nothing, while a zero in code 19 above is printed.
    EXPECT_TRUE(CAoPomerMesS::FormatKodu(14, 0).isEmpty());
    EXPECT_EQ(CAoPomerMesS::FormatKodu(14, 28), QStringLiteral("28"));
    EXPECT_TRUE(CAoPomerMesS::FormatKodu(15, 7).isEmpty());
    EXPECT_EQ(CAoPomerMesS::FormatKodu(23, 1234567), QStringLiteral("1 234 567"));
    EXPECT_TRUE(CAoPomerMesS::FormatKodu(30, 5).isEmpty());
    EXPECT_EQ(CAoPomerMesS::FormatHodnota64Kodu(13, 12345678), QStringLiteral("1 234,5678"));
    EXPECT_TRUE(CAoPomerMesS::FormatHodnota64Kodu(13, 0).isEmpty());
    EXPECT_EQ(radkyRadek(903).FormatHodnota(13), QStringLiteral("13,0000"));
}

TEST(CAoPomerMesSRadkyTest, SumAddsRowsKeepsTheLatestEarningsAndTheLastDayDate)
{
    CAoPomerMesSuma suma;
    CAoPomerMesS leden = radkyRadek(901);
    leden.SetMatZaklad(500000, 20);
    CAoPomerMesS unor = radkyRadek(902);
    unor.SetMatZaklad(0, 0);
    suma.Pricti(leden);
    // Secti must return the total without changing the sum it is called on, while Pricti changes
    // it. The copy taken here proves the first, and the comparison after the next Pricti proves
    // that both add alike.
    const CAoPomerMesSuma pred = suma;
    const CAoPomerMesSuma po = suma.Secti(unor);
    EXPECT_EQ(suma, pred);
    suma.Pricti(unor);
    EXPECT_EQ(suma, po);

    // Both rows hold the code as the value, so a summed field has to be twice its code.
    for (int kod : {1, 9, 10, 11, 12, 15, 19, 20, 22, 23, 29})
        EXPECT_EQ(suma.GetHodnota(kod), 2 * kod) << kod;
    // February had no earnings and no last day: January's stay.
    EXPECT_EQ(suma.GetHodnota64(13), 500000);
    EXPECT_EQ(suma.GetHodnota(13), 50);
    // The sum turns the day into a date by means of the row's key: day 20 of 901 is kept as
    // 20090120.
    EXPECT_EQ(suma.GetHodnota(14), 20090120);
    EXPECT_EQ(suma.FormatHodnota(14), QStringLiteral("20. 1.2009"));

    // A later positive month replaces the earnings.
    CAoPomerMesS brezen(903);
    brezen.SetMatZaklad(70000, 0);
    suma.Pricti(brezen);
    // Replaced, not added: the total would be 570000.
    EXPECT_EQ(suma.GetHodnota64(13), 70000);

    // Day 31 of February is no date: the field becomes 0 and its text empty.
    CAoPomerMesS spatny(902);
    spatny.SetMatZaklad(0, 31);
    suma.Pricti(spatny);
    EXPECT_EQ(suma.GetHodnota(14), 0);
    EXPECT_TRUE(suma.FormatHodnota(14).isEmpty());
    EXPECT_EQ(suma.GetHodnota(30), 0);
    EXPECT_TRUE(CAoPomerMesSuma::FormatSumaKodu(14, -1).isEmpty());
    EXPECT_EQ(CAoPomerMesSuma::FormatSumaKodu(21, 30), QStringLiteral("0,50"));

    suma.Clear();
    EXPECT_EQ(suma, CAoPomerMesSuma());
}

/*
 * Checks the rules by which single absence items are ordered, counted, joined and marked, and how
 * items tied to a period compare. Two helpers build dates in 2010 and items within March; the
 * tests then set further fields directly and read the methods back. Each test makes its own items,
 * so none depends on another. Within a test the order matters, since several change one item step
 * by step and check it after each change.
 */
#include "common/CAoObdobi.h"
#include "common/CBoNeprNavazS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/VypocetCisla.h"

#include <gtest/gtest.h>

namespace {

COleDateTime neprDen(int den, int mesic = 3)
{
    return InitDatum(2010, quint16(mesic), quint16(den));
}

// The minute defaults of -1 mean no partial day and equal those of a new item; 0 is a given value
// and not the same.
CBoNeprS neprDnyPolozka(quint16 kod, int od, int do_, qint16 minzac = -1, qint16 minkon = -1)
{
    CBoNeprS n;
    n.kod = kod;
    n.zacatek = neprDen(od);
    n.konec = neprDen(do_);
    n.minzac = minzac;
    n.minkon = minkon;
    return n;
}

} // namespace

TEST(NeprDnyTest, DefaultsAndCountableEarnings)
{
    CBoNeprS a;
    EXPECT_EQ(a.sazba, -1);
    EXPECT_EQ(a.minzac, -1);
    EXPECT_EQ(a.minkon, -1);
    EXPECT_EQ(a.zapvyd, -1);
    EXPECT_EQ(a.zapdes, 65535);
    EXPECT_EQ(a.doklad_cislo, -1);
    EXPECT_TRUE(a.IsEqualAll(CBoNeprS()));
    // A negative amount is stored as -1 and 0, which differs from the untouched pair of -1 and
    // 65535.
    a.SetZapVydelek(-5);
    EXPECT_EQ(a.zapvyd, -1);
    EXPECT_EQ(a.zapdes, 0);
    // The amount is split at 10000: 123456789 gives 12345 in zapvyd and the remainder 6789 in
    // zapdes.
    a.SetZapVydelek(123456789);
    EXPECT_EQ(a.zapvyd, 12345);
    EXPECT_EQ(a.zapdes, 6789);
}

TEST(NeprDnyTest, FirstDayCompensationFollowsTheBenefitOfTheSameDay)
{
    // Both start on 3 March. By the last day 2030 would come first, the 5th against the 20th, but
    // it has to follow the benefit.
    const CBoNeprS nahrada = neprDnyPolozka(2030, 3, 5);
    const CBoNeprS nemoc = neprDnyPolozka(2300, 3, 20);
    EXPECT_FALSE(nemoc.IsAfterDatum(nahrada));
    EXPECT_TRUE(nahrada.IsAfterDatum(nemoc));
    // Other codes go by the last day.
    const CBoNeprS jina = neprDnyPolozka(2010, 3, 5);
    EXPECT_TRUE(nemoc.IsAfterDatum(jina));
    // An empty first day is the earliest, an empty last day the latest.
    CBoNeprS bez = neprDnyPolozka(2010, 3, 5);
    bez.zacatek = InitDatumNull();
    EXPECT_TRUE(jina.IsAfterDatum(bez));
    bez = neprDnyPolozka(2010, 3, 5);
    bez.konec = InitDatumNull();
    EXPECT_TRUE(bez.IsAfterDatum(jina));
}

TEST(NeprDnyTest, MinutesOfADay)
{
    // When first and last day are the same, the minutes of the first day win: 240, not 120 or a
    // sum.
    const CBoNeprS jeden = neprDnyPolozka(2600, 3, 3, 240, 120);
    EXPECT_EQ(jeden.GetMinutyDne(neprDen(3), 480, 1), 240);
    const CBoNeprS tri = neprDnyPolozka(2600, 3, 5, 100, -1);
    EXPECT_EQ(tri.GetMinutyDne(neprDen(4), 480, 1), 480);
    EXPECT_EQ(tri.GetMinutyDne(neprDen(5), 480, 1), 480);
    EXPECT_EQ(tri.GetMinutyDne(neprDen(3), 480, 1), 100);
    EXPECT_EQ(tri.GetMinutyDne(neprDen(6), 480, 1), 0);
    // Below 2400 the method decides; from 2400 the codes 2407, 2502 and 2503 are left out.
    const CBoNeprS mala = neprDnyPolozka(2300, 3, 5);
    EXPECT_EQ(mala.GetMinutyDne(neprDen(4), 480, Vypocet::INT_ZTR06_MINZ), 0);
    EXPECT_EQ(mala.GetMinutyDne(neprDen(4), 480, 1), 480);
    EXPECT_EQ(neprDnyPolozka(2407, 3, 5).GetMinutyDne(neprDen(4), 480, 1), 0);
}

TEST(NeprDnyTest, WholeDays)
{
    CBoNeprS n = neprDnyPolozka(2600, 3, 7, 0, 60);
    // The day count sits in the upper 16 bits of pocjed. A partial last day takes one off: 5 gives
    // 4.
    n.pocjed = 5 << 16;
    EXPECT_EQ(n.GetCeleDny(), 4);
    // A negative count moves towards zero, -5 to -4. The casts through unsigned types avoid
    // shifting a negative number.
    n.pocjed = qint32(quint32(quint16(-5)) << 16);
    EXPECT_EQ(n.GetCeleDny(), -4);
    n.minkon = 0;
    n.pocjed = 5 << 16;
    EXPECT_EQ(n.GetCeleDny(), 5);
    EXPECT_EQ(n.GetKalDny(), 5);
    // With this bit the first day drops out: five calendar days count as four and the real start
    // is 4 March.
    n.infoauto = 0x0002;
    EXPECT_EQ(n.GetPocetDnu(), 4);
    EXPECT_EQ(n.GetSkutecnyZacatek(), neprDen(4));
}

TEST(NeprDnyTest, ContinuityAndMerge)
{
    CBoNeprS a = neprDnyPolozka(2300, 1, 10);
    a.cislo_obj = 7;
    a.prac_dny = 6;
    CBoNeprS b = neprDnyPolozka(2310, 11, 20);
    b.cislo_obj = 7;
    b.prac_dny = 8;
    EXPECT_TRUE(a.IsPokracovani(b));
    b.predkal_dny = 3;
    EXPECT_FALSE(a.IsPokracovani(b));
    b.predkal_dny = 0;
    // Marked as not continuing: merged only within the same case and month.
    b.informace = 0x0002;
    EXPECT_TRUE(a.IsPokracovani(b));
    b.cislo_obj = 8;
    EXPECT_FALSE(a.IsPokracovani(b));
    CBoNeprS c = neprDnyPolozka(2310, 12, 20);
    EXPECT_FALSE(a.IsPokracovani(c));

    // Prodluz does not ask IsPokracovani itself: b was refused just above and is still merged. The
    // end, code, case number and mark come from b, while the working days add up, 6 + 8 = 14.
    a.Prodluz(b);
    EXPECT_EQ(a.konec, neprDen(20));
    EXPECT_EQ(a.kod, 2310);
    EXPECT_EQ(a.prac_dny, 14);
    EXPECT_EQ(a.cislo_obj, 8);
    EXPECT_EQ(a.informace & 0x0002, 0x0002);

    CBoNeprS d = neprDnyPolozka(2300, 21, 25);
    d.sazba = a.sazba;
    EXPECT_TRUE(d.IsNavazujeNa(a));
    // A partial first day breaks the link even though the dates still adjoin.
    d.minzac = 60;
    EXPECT_FALSE(d.IsNavazujeNa(a));
}

TEST(NeprDnyTest, LawMarkersForcedByYear)
{
    const struct
    {
        int rok;
        quint16 kod;
        quint16 informace;
        bool p1000, p1400;
    } pripady[] = {
        {2003, 2400, 0, true, false},  {2006, 2400, 0, false, true},
        {2009, 2400, 0, false, false}, {2009, 2400, 0x2000, true, false},
        {2003, 2300, 0, false, false},
    };
    // The year decides for code 2400, but 0x2000 forces the first marker even in 2009; code 2300
    // gets none in 2003.
    for (const auto& p : pripady) {
        CBoNeprS n;
        n.kod = p.kod;
        n.informace = p.informace;
        n.zacatek = InitDatum(quint16(p.rok), 5, 1);
        EXPECT_EQ(n.IsPriznak1000(), p.p1000) << p.rok << " " << p.kod;
        EXPECT_EQ(n.IsPriznak1400(), p.p1400) << p.rok << " " << p.kod;
    }
}

TEST(NeprDnyTest, DaysInMonthAndPaidDays)
{
    CBoNeprS n;
    n.zacatek = InitDatum(2010, 2, 25);
    n.konec = neprDen(3);
    quint32 maska = 0;
    // The result is the length of the whole item, four days in February and three in March, while
    // the mask covers March alone, with bit 0 for the 1st.
    EXPECT_EQ(n.GetDnyVMesici(CAoObdobi(3, 2010), maska), 7);
    EXPECT_EQ(maska, 0x7u);
    n.pocdal = 0x1234;
    n.SetDnyProplacene(3);
    // Three paid days are stored as 6 in the upper half, and the lower half must stay untouched.
    EXPECT_EQ(n.pocdal, (6 << 16) | 0x1234);
}

TEST(NeprDnyTest, ContinuingItemsCompareWithThePeriod)
{
    CBoNeprNavazS a(neprDnyPolozka(2300, 1, 10), 1003);
    CBoNeprNavazS b = a;
    EXPECT_TRUE(a.IsShodne(b));
    // Only mesic differs now, so it alone makes the items unequal and puts b after a.
    b.mesic = 1004;
    EXPECT_FALSE(a.IsShodne(b));
    EXPECT_TRUE(b.IsAfterDatum(a));
    EXPECT_FALSE(a.IsAfterDatum(b));
}

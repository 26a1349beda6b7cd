/*
 * Checks how taken, paid and cut leave days are spread over several pools of leave. Spocti works
 * from one year's row, the rows of other years, the month counters and extra days; the cerp fields
 * show what a pool gave and the zb fields what is left. This year's pool is drawn from last, and
 * days without cover make its rest negative. The helpers that move days between counters are
 * tested by themselves.
 */
#include "common/CAoDovZustatek.h"

#include "common/CAoMesCitace.h"

#include <gtest/gtest.h>

namespace {

CAoPomerDovRok DovZustatekRadek(quint16 rok, qint16 letuvaz)
{
    CAoPomerDovRok r(rok);
    r.letuvaz = letuvaz;
    return r;
}

} // namespace

TEST(CAoDovZustatekTest, EachPoolShowsWhatItCovered)
{
    const CAoPomerDovRoky radky;
    CAoPomerDovRok r = DovZustatekRadek(2010, 20);
    r.dletuvaz = 5;
    r.l_lonsuznana = 3;
    r.vycerpzuctov = 10;
    CAoDovZustatek z;
    z.Spocti(r, radky, CAoMesCitace(), 0);
    // 10 days taken: 5 + 3 from the first two pools, none from last year and 2 from this year's
    // 20.
    EXPECT_EQ(z.cerpDodat, 5);
    EXPECT_EQ(z.cerpUznana, 3);
    EXPECT_EQ(z.cerpLoni, 0);
    EXPECT_EQ(z.cerpLetos, 2);
    EXPECT_EQ(z.zbLetos, 18);
    EXPECT_EQ(z.zbDodat, 0);
    EXPECT_EQ(z.zbUznana, 0);
    // The working values are spent.
    EXPECT_EQ(z.cerpano, 0);
    EXPECT_EQ(z.proplaceno, 0);
    EXPECT_EQ(z.kraceno, 0);
}

TEST(CAoDovZustatekTest, CountersAndExtraDaysAddToTheAccountedDays)
{
    const CAoPomerDovRoky radky;
    CAoPomerDovRok r = DovZustatekRadek(2010, 20);
    r.vycerpzuctov = 2;
    r.kraczuctov = 1;
    CAoMesCitace c;
    c.vycerppocmes = 3;
    c.proplpocmes = 4;
    c.kracpocmes = 1;
    CAoDovZustatek z;
    z.Spocti(r, radky, c, 5);
    // Cut 2 first, then 2 + 3 + 5 taken, then 4 paid out: 20 − 2 − 10 − 4.
    EXPECT_EQ(z.kracLetos, 2);
    EXPECT_EQ(z.cerpLetos, 10);
    EXPECT_EQ(z.proplLetos, 4);
    EXPECT_EQ(z.zbLetos, 4);
}

TEST(CAoDovZustatekTest, NegativePaymentIsAReturnAndOverdrawingGoesBelowZero)
{
    const CAoPomerDovRoky radky;
    CAoPomerDovRok r = DovZustatekRadek(2010, 20);
    r.proplzuctov = -2;
    CAoDovZustatek z;
    z.Spocti(r, radky, CAoMesCitace(), 0);
    EXPECT_EQ(z.vraceno, 2);
    EXPECT_EQ(z.zbLetos, 22);

    r.proplzuctov = 0;
    r.vycerpzuctov = 25;
    z.Spocti(r, radky, CAoMesCitace(), 0);
    // The pool covers 20 of the 25 days; the other 5 show up as the negative rest.
    EXPECT_EQ(z.cerpLetos, 20);
    EXPECT_EQ(z.zbLetos, -5);
}

TEST(CAoDovZustatekTest, PreviousYearsRemainderFromAnOpenRowElseTheStoredFigure)
{
    CAoPomerDovRoky radky;
    CAoPomerDovRok loni = DovZustatekRadek(2009, 20);
    loni.vycerpzuctov = 12; // 8 left in 2009
    radky.try_emplace(2009, loni);
    CAoPomerDovRok r = DovZustatekRadek(2010, 20);
    r.lonska = 3;
    r.vycerpzuctov = 10;
    CAoDovZustatek z;
    // The 2009 row is open, so its rest of 8 counts and the stored 3 is ignored; the 10 taken are
    // 8 + 2.
    z.Spocti(r, radky, CAoMesCitace(), 0);
    EXPECT_EQ(z.cerpLoni, 8);
    EXPECT_EQ(z.cerpLetos, 2);
    EXPECT_EQ(z.zbLoni, 0);

    // Once closed, the row gives way to the stored 3: the 10 taken are 3 + 7.
    radky.at(2009).uzavreno = 1;
    z.Spocti(r, radky, CAoMesCitace(), 0);
    EXPECT_EQ(z.cerpLoni, 3);
    EXPECT_EQ(z.cerpLetos, 7);
    EXPECT_EQ(z.zbLetos, 13);
}

TEST(CAoDovZustatekTest, DayHelpers)
{
    struct Pripad
    {
        qint16 potreba, zasoba, odebrano, novaPotreba, novaZasoba;
    };
    // Taking stops at the smaller of need and supply. A negative supply gives nothing and is reset
    // to 0; a negative need takes nothing and is kept.
    const Pripad pripady[] = {
        {5, 20, 5, 0, 15},
        {25, 20, 20, 5, 0},
        {5, -3, 0, 5, 0},
        {-2, 10, 0, -2, 10},
    };
    for (const Pripad& p : pripady) {
        qint16 potreba = p.potreba;
        qint16 zasoba = p.zasoba;
        EXPECT_EQ(CerpejDny(potreba, zasoba), p.odebrano) << p.potreba << " " << p.zasoba;
        EXPECT_EQ(potreba, p.novaPotreba);
        EXPECT_EQ(zasoba, p.novaZasoba);
    }

    // 4 days charged: 3 to the second counter, the 1 left over to the first.
    qint16 prvni = 5;
    qint16 druhy = 3;
    OdectiDny(prvni, druhy, 4);
    EXPECT_EQ(prvni, 4);
    EXPECT_EQ(druhy, 0);
    prvni = 1;
    druhy = 0;
    // 6 days against 1 + 0: the counter stops at 0 instead of going to -5.
    OdectiDny(prvni, druhy, 6);
    EXPECT_EQ(prvni, 0);

    qint16 cil = 3;
    qint16 zdroj = 5;
    // The source is subtracted from the target, 3 - 5, and then emptied.
    PrevedDny(cil, zdroj);
    EXPECT_EQ(cil, -2);
    EXPECT_EQ(zdroj, 0);
}

TEST(CAoDovZustatekTest, OverdrawnPoolIsSpentToNothingBeforeItIsDrawnFrom)
{
    // More cut for absences than this year's leave: the pool starts at −5, but a pool the
    // balance draws from does not stay below zero; only days no pool covers overdraw it.
    const CAoPomerDovRoky radky;
    CAoPomerDovRok r = DovZustatekRadek(2010, 10);
    r.kracnep = 15;
    CAoDovZustatek z;
    z.Spocti(r, radky, CAoMesCitace(), 0);
    EXPECT_EQ(z.zbLetos, 0);
    r.vycerpzuctov = 3;
    z.Spocti(r, radky, CAoMesCitace(), 0);
    // The result is -3 and not -8, because the -5 was reset to 0 before the 3 days were charged.
    EXPECT_EQ(z.zbLetos, -3);
}

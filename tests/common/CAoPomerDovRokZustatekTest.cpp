#include "common/CAoMesCitace.h"
#include "common/CAoPomerDovRok.h"

#include <gtest/gtest.h>

namespace {

CAoPomerDovRok ZustatekRadek(quint16 rok, qint16 letuvaz)
{
    CAoPomerDovRok r(rok);
    r.letuvaz = letuvaz;
    r.dvanact = 12;
    return r;
}

} // namespace

TEST(CAoPomerDovRokZustatekTest, TakenDaysAreCoveredPoolByPool)
{
    const CAoMesCitace nic;
    CAoPomerDovRoky radky;
    CAoPomerDovRok r = ZustatekRadek(2009, 20);
    r.vycerpzuctov = 5;
    EXPECT_EQ(r.GetZustatekLetos(radky, nic, 0), 15);

    // Additional 5, recognised 3, this year 20, 10 taken: 5 + 3 from the first two pools, 2
    // from this year.
    r.dletuvaz = 5;
    r.l_lonsuznana = 3;
    r.vycerpzuctov = 10;
    EXPECT_EQ(r.GetZustatekDodatkovy(radky, nic, 0), 0);
    EXPECT_EQ(r.GetZustatekUznany(radky, nic, 0), 0);
    EXPECT_EQ(r.GetZustatekLetos(radky, nic, 0), 18);
    EXPECT_EQ(r.GetZustatekCelkem(radky, nic, 0), 18);

    // More taken than every pool holds goes below zero on this year's remainder.
    CAoPomerDovRok prebytek = ZustatekRadek(2009, 20);
    prebytek.vycerpzuctov = 25;
    EXPECT_EQ(prebytek.GetZustatekLetos(radky, nic, 0), -5);

    // The month counters and the further count are taken too.
    CAoMesCitace citace;
    citace.vycerppocmes = 4;
    EXPECT_EQ(ZustatekRadek(2009, 20).GetZustatekLetos(radky, citace, 2), 14);
}

TEST(CAoPomerDovRokZustatekTest, NegativePaymentIsAReturnAndReductionComesFirst)
{
    const CAoPomerDovRoky radky;
    const CAoMesCitace nic;
    CAoPomerDovRok r = ZustatekRadek(2009, 20);
    r.proplzuctov = -2;
    EXPECT_EQ(r.GetZustatekLetos(radky, nic, 0), 22);

    CAoPomerDovRok krac = ZustatekRadek(2009, 20);
    krac.kraczuctov = 3;
    krac.lonska = 4;
    krac.proplzuctov = 6;
    // Paid out from last year's 4 first, the other 2 and the reduction 3 from this year.
    EXPECT_EQ(krac.GetZustatekLonsky(radky, nic, 0), 0);
    EXPECT_EQ(krac.GetZustatekLetos(radky, nic, 0), 15);
    EXPECT_EQ(krac.GetZustatekBezDod(radky, nic, 0), 15);
}

TEST(CAoPomerDovRokZustatekTest, LastYearsLeaveComesFromAnOpenRowOfTheYearBefore)
{
    CAoPomerDovRoky radky;
    CAoPomerDovRok loni = ZustatekRadek(2008, 40);
    loni.vycerpzuctov = 30;
    radky.emplace(2008, loni);
    CAoPomerDovRok letos = ZustatekRadek(2009, 40);
    letos.lonska = 7;
    radky.emplace(2009, letos);
    const CAoMesCitace nic;
    EXPECT_EQ(letos.GetLonska(radky, nic, 0), 10);

    // The previous-year counters of the month count for last year's row.
    CAoMesCitace citace;
    citace.l_vycerppocmes = 4;
    citace.vycerppocmes = 9;
    EXPECT_EQ(letos.GetLonska(radky, citace, 0), 6);

    radky.at(2008).uzavreno = 1;
    EXPECT_EQ(letos.GetLonska(radky, citace, 0), 7);
    radky.erase(2008);
    EXPECT_EQ(letos.GetLonska(radky, citace, 0), 7);
}

TEST(CAoPomerDovRokZustatekTest, LeaveOfTheYearBeforeLastIsLimitedByTheRowTwoYearsBack)
{
    const CAoMesCitace nic;
    CAoPomerDovRoky radky;
    CAoPomerDovRok letos = ZustatekRadek(2010, 40);
    radky.emplace(2010, letos);
    EXPECT_EQ(letos.GetPrevodPredloni(radky, nic, 0), 0); // no row of last year

    CAoPomerDovRok loni = ZustatekRadek(2009, 40);
    loni.lonska = 120; // carried into 2009, nothing of it used
    radky.emplace(2009, loni);
    EXPECT_EQ(letos.GetPrevodPredloni(radky, nic, 0), 100); // no row two years back

    CAoPomerDovRok predloni = ZustatekRadek(2008, 50);
    predloni.uzavreno = 1; // keeps 2009's stored lonska in use
    predloni.letzakl = 40;
    radky.emplace(2008, predloni);
    EXPECT_EQ(letos.GetPrevodPredloni(radky, nic, 0), 10);

    radky.at(2008).letzakl = 60; // the limit is negative
    EXPECT_EQ(letos.GetPrevodPredloni(radky, nic, 0), 0);

    // An overdrawn remainder carried into 2009 is spent to nothing by the balance, which
    // draws from no negative pool; nothing is left to carry.
    radky.at(2009).lonska = -3;
    EXPECT_EQ(letos.GetPrevodPredloni(radky, nic, 0), 0);
}

TEST(CAoPomerDovRokZustatekTest, AbsencesThatDoNotReduceGiveBackPartOfTheReduction)
{
    const CAoPomerDovRoky radky;
    const CAoMesCitace nic;
    CAoPomerDovRok r = ZustatekRadek(2009, 40);
    r.kracnep = 6;
    r.nekrnep = 36;
    r.vycerpzuctov = 38;
    // This year holds 34 after the reduction; of the 4 days beyond it, 2 lie beyond the
    // not-reducing absences, so 2 of the reduction are given back and 2 stay uncovered.
    EXPECT_EQ(r.GetZustatekStav(radky, nic, 0), 2);
    EXPECT_EQ(r.GetZustatekLetos(radky, nic, 0), -2);
    EXPECT_EQ(r.GetNekrNep(radky, nic, 0), 2);
    EXPECT_EQ(r.GetKracNepZbytek(radky, nic, 0), 4);

    CAoPomerDovRok malo = r;
    malo.vycerpzuctov = 4; // within this year's remainder: nothing given back
    EXPECT_EQ(malo.GetZustatekStav(radky, nic, 0), 0);
    EXPECT_EQ(malo.GetNekrNep(radky, nic, 0), 32);
    EXPECT_EQ(malo.GetKracNepZbytek(radky, nic, 0), 0);
}

TEST(CAoPomerDovRokZustatekTest, SumsWrapInSixteenBits)
{
    const CAoPomerDovRoky radky;
    const CAoMesCitace nic;
    CAoPomerDovRok r(2009);
    r.letuvaz = 32000;
    r.jina = 1000;
    EXPECT_EQ(r.GetNarokLetos(radky, nic, 0), qint16(-32536));
}

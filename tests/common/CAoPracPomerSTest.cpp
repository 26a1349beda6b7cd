#include "common/CAoPracPomerS.h"

#include "common/CAoObdobi.h"

#include <gtest/gtest.h>

namespace {

TEST(CAoPracPomerSTest, KindCodeFollowsTheTableOfTheMonth)
{
    CAoPracPomerS pomer(1);
    pomer.druh = 53;
    pomer.druh07 = 7;
    EXPECT_EQ(pomer.GetDruhKod(CAoObdobi(12, 2008)), 3);
    EXPECT_EQ(pomer.GetDruhKod(CAoObdobi(1, 2009)), 7);
    EXPECT_EQ(pomer.GetDruhKod(CAoObdobi()), 3);
}

TEST(CAoPracPomerSTest, OwnFieldsDecideWhetherTheRowChanged)
{
    CAoPracPomerS a(1);
    a.AddMesRadek(CAoPomerMesS{});
    CAoPracPomerS b(1);
    EXPECT_TRUE(a.IsStejnyZaznam(b));
    b.prackon = InitDatum(2009, 3, 31);
    EXPECT_FALSE(a.IsStejnyZaznam(b));
    // An empty date and an invalid one are the same.
    b.prackon.SetStatus(COleDateTime::invalid);
    EXPECT_TRUE(a.IsStejnyZaznam(b));
}

TEST(CAoPracPomerSTest, PracticePeriodsAreNumberedAndKeptOnce)
{
    CAoPracPomerS pomer(1);
    CAoPomerPraxS praxe;
    EXPECT_EQ(pomer.AddPraxe(praxe).cislo, 1);
    EXPECT_EQ(pomer.AddPraxe(praxe).cislo, 2);
    praxe.cislo = 1;
    praxe.delka_dny = 5;
    EXPECT_EQ(pomer.AddPraxe(praxe).delka_dny, 0);
    EXPECT_EQ(pomer.praxe.size(), 2u);
}

} // namespace

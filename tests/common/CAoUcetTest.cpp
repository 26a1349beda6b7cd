#include "common/CAoUcet.h"

#include <gtest/gtest.h>

namespace {

CAoUcet ucetTestu(const QString& skup, const QString& synt, const QString& anal,
                  const QString& nazev)
{
    CAoUcet ucet;
    ucet.ucet_skup = skup;
    ucet.ucet_synt = synt;
    ucet.ucet_anal = anal;
    ucet.text0 = nazev;
    return ucet;
}

} // namespace

TEST(CAoUcetTexty, AccountAndNameTexts)
{
    const CAoUcet plny = ucetTestu("52", "521", "100", "Mzdy");
    EXPECT_EQ(plny.FormatUcet(), "52-521 / 100");
    EXPECT_EQ(plny.FormatUcetNazev(), "52-521 / 100   [ Mzdy ] ");
    EXPECT_EQ(plny.FormatNazevUcet(), " [ Mzdy ]   52-521 / 100");
    const CAoUcet holy = ucetTestu("", "521", "", "");
    EXPECT_EQ(holy.FormatUcet(), "521");
    EXPECT_EQ(holy.FormatUcetNazev(), "521");
    EXPECT_EQ(holy.FormatNazevUcet(), holy.FormatUcet());
}

TEST(CAoUcetTexty, FlagOfTheInfoByteChosenByTheRecords)
{
    CAoUcet ucet;
    ucet.ucet_inf1 = 0x80;
    ucet.ucet_inf2 = 0x00;
    ucet.ucet_inf3 = 0x80;
    const CAoUcetniZaznam druh0{0, 0, {}};
    const CAoUcetniZaznam druh2{2, 0, {}};
    const CAoUcetniZaznam druh5{5, 0, {}};
    const CAoUcetniZaznam druh7{7, 0, {}};
    // Only mode 3 looks at the records.
    ucet.ucet_infor = 1;
    EXPECT_FALSE(ucet.IsInfPriznak(&druh0, nullptr));
    ucet.ucet_infor = 3;
    EXPECT_FALSE(ucet.IsInfPriznak(nullptr, &druh0));
    EXPECT_TRUE(ucet.IsInfPriznak(&druh0, nullptr));
    EXPECT_FALSE(ucet.IsInfPriznak(&druh2, nullptr));
    EXPECT_TRUE(ucet.IsInfPriznak(&druh5, nullptr));
    EXPECT_FALSE(ucet.IsInfPriznak(&druh7, nullptr));
    // With both records info 3 decides.
    EXPECT_TRUE(ucet.IsInfPriznak(&druh2, &druh7));
    ucet.ucet_inf3 = 0x7F;
    EXPECT_FALSE(ucet.IsInfPriznak(&druh0, &druh0));
}

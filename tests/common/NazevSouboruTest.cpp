#include "common/NazevSouboru.h"

#include <gtest/gtest.h>

// What is replaced and what is refused, once for every file the program names from outside
// text: a medium's settings file and an export are named alike.
TEST(NazevSouboruTest, ReplacesWhatWouldLeaveTheFolderAndRefusesNothingLeft)
{
    const std::pair<const char*, const char*> pripady[] = {
        {"BANKA", "BANKA"},
        {"A/B", "A_B"},
        {"C:\\WIN\\A", "C__WIN_A"},
        {"a*b?c\"d<e>f|g", "a_b_c_d_e_f_g"},
        {"tab\there", "tab_here"},
        // Blanks at the ends go before the dots are looked at.
        {"  .skryty ", "_skryty"},
        {"..", "__"},
        {" . ", "_"},
        {"x..y", "x..y"},
        {"Výplatní listiny", "Výplatní listiny"},
        // Nothing left: refused.
        {"", ""},
        {"   ", ""},
    };
    for (const auto& [nazev, cisty] : pripady)
        EXPECT_EQ(NazevSouboru::Cisty(QString::fromUtf8(nazev)), QString::fromUtf8(cisty)) << nazev;
}

TEST(NazevSouboruTest, AFileGoesIntoItsFolderOrNowhere)
{
    EXPECT_EQ(NazevSouboru::VeSlozce("/a/", "A/B", ".TXT"), "/a/A_B.TXT");
    EXPECT_EQ(NazevSouboru::VeSlozce("/a", "../b", ".PDF"), "/a/_._b.PDF");
    EXPECT_EQ(NazevSouboru::VeSlozce("/a", " ", ".TXT"), "");
    EXPECT_EQ(NazevSouboru::VeSlozce("", "BANKA", ".TXT"), "");
}

#include "common/CAoDanRok.h"

#include <gtest/gtest.h>

namespace {

TEST(CAoDanRokTest, ItemsAreNumberedWithinTheirCode)
{
    CAoDanRok rok;
    CAoProhlaseniPolozka polozka;
    polozka.kod = 2;
    EXPECT_EQ(rok.AddPolozka(polozka).cislo, 1);
    EXPECT_EQ(rok.AddPolozka(polozka).cislo, 2);
    polozka.kod = 1;
    EXPECT_EQ(rok.AddPolozka(polozka).cislo, 1);
    polozka.kod = 2;
    polozka.cislo = 2;
    polozka.cislo_prisl = 9;
    EXPECT_EQ(rok.AddPolozka(polozka).cislo_prisl, 0);
    ASSERT_EQ(rok.polozky.size(), 3u);
    EXPECT_EQ(rok.polozky.front().kod, 1);
}

} // namespace

/*
 * Checks how table type, grade and number are packed into 16-bit codes and how table numbers are
 * read out of a name.
 */
#include "payroll/base/TarifKody.h"

#include <gtest/gtest.h>

TEST(TarifKodyTest, PackedTariffCodes)
{
    const quint16 kod = MakeKodTarifu(3, 7, 12);
    // Type 3 takes the top four bits, grade 12 (0xC) the next four and number 7 the low byte.
    EXPECT_EQ(kod, 0x3C07);
    EXPECT_EQ(GetKodTypu(kod), 3);
    EXPECT_EQ(GetKodStupne(kod), 12);
    EXPECT_EQ(GetKodCisla(kod), 7);
    EXPECT_EQ(GetKodBezSkupiny(kod), MakeTridaId(7, 3));

    const quint16 tridaId = MakeTridaId(7, 3);
    EXPECT_EQ(tridaId, 0x0307);
    EXPECT_EQ(GetTridaTyp(tridaId), 3);
    EXPECT_EQ(GetTridaCislo(tridaId), 7);
    EXPECT_EQ(MakeKodZTridy(tridaId, 5), 0x3507);
    // Only grades 1 to 15 survive packing: grade 16 is stored as 0.
    EXPECT_EQ(GetKodStupne(MakeKodZTridy(tridaId, 16)), 0);
    EXPECT_EQ(GetKodCisla(MakeKodZTridy(tridaId, 16)), 7);
}

TEST(TarifKodyTest, TableNumberInTheName)
{
    struct Case
    {
        QString nazev;
        quint8 zaMezerou, zaPlus;
    };
    // Zero is skipped in favour of a later number, and 300 wraps to 44 in eight bits. A number at
    // the very start counts for both parsers, so "2+3" gives 2 twice.
    const Case cases[] = {
        {"Tabulka 7+10", 7, 10}, {"Tabulka", 0, 0},  {"", 0, 0},         {"T 0 a 12", 12, 0},
        {"2+3", 2, 2},           {"Tab 300", 44, 0}, {"Tab x5 6", 6, 0}, {"Platy +  9 +", 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev.toStdString());
        EXPECT_EQ(ParseCisloZaMezerou(c.nazev), c.zaMezerou);
        EXPECT_EQ(ParseCisloZaPlus(c.nazev), c.zaPlus);
    }
}

/*
 * Checks small lookups that sort dialog codes, months and country codes into groups, with the
 * values at the edges of each group among the inputs.
 */
#include "common/Lookups.h"

#include "common/CAoObdobi.h"

#include <gtest/gtest.h>

TEST(LookupsTest, NavigationCodes)
{
    // The four arrays are read by the same index. The groups widen step by step: 900 and 901 are
    // moves, the second group adds 1, the third adds 902.
    const int codes[] = {0, 1, 2, 900, 901, 902, 903};
    const bool posun[] = {false, false, false, true, true, false, false};
    const bool posunOk[] = {false, true, false, true, true, false, false};
    const bool posunOkTisk[] = {false, true, false, true, true, true, false};
    for (size_t i = 0; i < std::size(codes); ++i) {
        EXPECT_EQ(IsPosunKod(codes[i]), posun[i]) << codes[i];
        EXPECT_EQ(IsPosunNeboOkKod(codes[i]), posunOk[i]) << codes[i];
        EXPECT_EQ(IsPosunOkNeboTiskKod(codes[i]), posunOkTisk[i]) << codes[i];
    }
}

TEST(LookupsTest, QuartersOfMonths)
{
    // The index is the month, with 0 and 13 as no months. April (4) gives 2 in both arrays, being
    // the first month of quarter 2; May gives 2 and then 0.
    const int cisla[] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 0};
    const int zacatky[] = {0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 4, 0, 0, 0};
    for (int mesic = 0; mesic <= 13; ++mesic) {
        EXPECT_EQ(GetCisloCtvrtleti(mesic), cisla[mesic]) << mesic;
        EXPECT_EQ(GetCtvrtletiZacatek(mesic), zacatky[mesic]) << mesic;
    }
    // 256 + 5 is 261, whose low byte is 5, so it counts as May.
    EXPECT_EQ(GetCisloCtvrtleti(256 + 5), 2); // only the low byte counts
}

TEST(LookupsTest, MemberStatesOfTheEuropeanUnion)
{
    struct Case
    {
        const char* text;
        int month, year;
        bool member;
    };
    // The code is the part before the semicolon and must match whole and in upper case: CZE, cz
    // and an empty code are refused. Membership depends on the month too, so RO changes between
    // 12/2006 and 1/2007. UK and GB are both accepted.
    const Case cases[] = {
        {"RO;Rumunsko", 12, 2006, false},
        {"RO;Rumunsko", 1, 2007, true},
        {"BG", 1, 2007, true},
        {"UK", 1, 2009, true},
        {"GB;Velká Británie", 1, 1995, true},
        {"NO", 1, 2009, false},
        {"CZ;Česko", 1, 2009, true},
        {"cz", 1, 2009, false},
        {"CZE", 1, 2009, false},
        {"", 1, 2009, false},
        {";CZ", 1, 2009, false},
    };
    for (const Case& c : cases) {
        const CAoObdobi obdobi(static_cast<quint8>(c.month), static_cast<quint16>(c.year));
        EXPECT_EQ(IsStatEU(QString::fromUtf8(c.text), obdobi), c.member) << c.text << " " << c.year;
    }
}

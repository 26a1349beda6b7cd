/*
 * Checks three helpers for item keys: comparing sort keys made of several texts, searching a list
 * of wages with wildcards, and packing a short text into three 32-bit words and back.
 */
#include "payroll/base/KlicePolozek.h"

#include "common/CBoMzdaS.h"
#include "common/Language.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <vector>

namespace {

// FindMzda accepts a list of this local struct, so these three fields are all it needs from an
// item.
struct Mzda
{
    quint8 odkud;
    quint16 kod;
    quint8 cislo;
};

} // namespace

TEST(KlicePolozekTest, SortKeysCompareWithoutCase)
{
    // The locale must be set first, since the order of "ch" and "č" checked below depends on Czech
    // collation.
    SetCzechLocale();
    EXPECT_EQ(CompareKlicNoCase({"Praha"}, {"praha"}), 0);
    // When the shared parts are equal, the key with fewer parts sorts first.
    EXPECT_EQ(CompareKlicNoCase({"Praha"}, {"Praha", "Brno"}), -1);
    EXPECT_EQ(CompareKlicNoCase({"Praha", "Brno"}, {"praha"}), 1);
    EXPECT_LT(CompareKlicNoCase({"Brno"}, {"Praha"}), 0);
    EXPECT_LT(CompareKlicNoCase({"Dolar"}, {"euro"}), 0);
    EXPECT_GT(CompareKlicNoCase({"Praha", "Zlín"}, {"praha", "brno"}), 0);
    // Czech collation: "ch" follows "h", "č" follows "c".
    EXPECT_LT(CompareKlicNoCase({"hrad"}, {"chata"}), 0);
    EXPECT_LT(CompareKlicNoCase({"cukr"}, {"čaj"}), 0);
    EXPECT_EQ(CompareKlicNoCase({}, {}), 0);
}

TEST(KlicePolozekTest, FindMzdaWithWildcards)
{
    std::vector<Mzda> seznam = {{0, 1000, 1}, {0, 1000, 2}, {3, 1000, 1}, {0, 2000, 1}};
    // 100 acts as the wildcard for odkud, and 0 for kod and cislo. The first match in list order
    // is returned as a pointer into the list itself.
    EXPECT_EQ(FindMzda(seznam, 100, 0, 0), &seznam[0]);
    EXPECT_EQ(FindMzda(seznam, 100, 2000, 0), &seznam[3]);
    EXPECT_EQ(FindMzda(seznam, 3, 1000, 1), &seznam[2]);
    EXPECT_EQ(FindMzda(seznam, 100, 1000, 2), &seznam[1]);
    EXPECT_EQ(FindMzda(seznam, 3, 0, 0), &seznam[2]);
    EXPECT_EQ(FindMzda(seznam, 0, 1000, 3), nullptr);
    EXPECT_EQ(FindMzda(seznam, 100, 3000, 0), nullptr);
    const std::vector<Mzda> konstantni = seznam;
    EXPECT_EQ(FindMzda(konstantni, 0, 0, 2), &konstantni[1]);
}

TEST(KlicePolozekTest, TextsOfTenCharactersPackIntoThreeWords)
{
    quint32 w1 = 1, w2 = 1, w3 = 1;
    PackText10("ABCDEFGHIJKL", w1, w2, w3);
    EXPECT_EQ(w1, 0x44434241u); // bytes in memory order
    EXPECT_EQ(w2, 0x48474645u);
    EXPECT_EQ(w3, 0x00004A49u);
    EXPECT_EQ(UnpackText10(w1, w2, w3), "ABCDEFGHIJ");
    // Bytes above the tenth are not part of the text.
    EXPECT_EQ(UnpackText10(w1, w2, w3 | 0xFFFF0000u), "ABCDEFGHIJ");

    PackText10("Abc", w1, w2, w3);
    // The words still held the longer text, so packing must write zeros into the unused ones;
    // otherwise the old tail would come back on unpacking.
    EXPECT_EQ(w2, 0u);
    EXPECT_EQ(w3, 0u);
    EXPECT_EQ(UnpackText10(w1, w2, w3), "Abc");

    PackText10("Žďár", w1, w2, w3);
    EXPECT_EQ(UnpackText10(w1, w2, w3), "Žďár");
    PackText10("", w1, w2, w3);
    EXPECT_EQ(UnpackText10(w1, w2, w3), "");
}

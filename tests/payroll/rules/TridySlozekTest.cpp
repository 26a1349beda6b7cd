/*
 * Checks how component codes are sorted into classes by their digits, and how the computation
 * method stored in the catalogue refines that. The first tests use the code alone; the last one
 * fills a catalogue and asks through it. Several predicates overlap on purpose, so a changed class
 * limit can show up in more than one test.
 */
#include "payroll/rules/TridySlozek.h"

#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

TEST(TridySlozekTest, CodeArithmetic)
{
    // The thousands form the group: 10250 splits into 10 and 250. The subgroup split drops the
    // group, so 2407 gives 4 and 7.
    EXPECT_EQ(SplitKodSkupina(10250), std::make_pair(quint16(10), quint16(250)));
    EXPECT_EQ(SplitKodPodskupina(2407), std::make_pair(quint16(4), quint16(7)));
    EXPECT_EQ(MakeKodTrida(2, 3), 23);
    // The middle argument is the mode: 0 asks for equality, 1 accepts kinds from the limit upward,
    // 2 accepts without comparing, and 3 refuses even an equal kind.
    EXPECT_TRUE(MatchDruhFiltr(5, 0, 5));
    EXPECT_FALSE(MatchDruhFiltr(6, 0, 5));
    // As a signed byte 200 would be -56 and fall below the limit of 100.
    EXPECT_TRUE(MatchDruhFiltr(200, 1, 100)); // unsigned bytes
    EXPECT_FALSE(MatchDruhFiltr(99, 1, 100));
    EXPECT_TRUE(MatchDruhFiltr(0, 2, 77));
    EXPECT_FALSE(MatchDruhFiltr(5, 3, 5));
}

TEST(TridySlozekTest, ClassTestsOnlyInGroupTwo)
{
    struct Case
    {
        quint16 kod;
        // The flags stand in the order of the assertions below, so a new one has to be added at
        // the same place in both.
        bool davky, d24, d23, nahrady, soc, socBez23, vyrovnani, prekazky, rodic, vyrDavek,
            nepritomnost;
    };
    // Codes 1300 and 3300 share their hundreds digit with class 23 but belong to other groups, so
    // each test must be false for them.
    const Case cases[] = {
        {2010, false, false, false, true, false, false, false, true, false, false, true},
        {2150, false, false, false, true, false, false, false, true, false, false, true},
        {2300, true, false, true, false, true, false, false, false, true, false, true},
        {2407, true, true, false, false, true, true, false, false, true, false, true},
        {2501, false, false, false, false, true, true, false, false, true, false, true},
        {2605, false, false, false, true, false, false, true, false, false, false, false},
        {2801, false, false, false, false, true, true, false, false, false, true, false},
        {2904, false, false, false, true, false, false, false, false, false, false, false},
        {1300, false, false, false, false, false, false, false, false, false, false, false},
        {3300, false, false, false, false, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(IsTridaDavky(c.kod), c.davky);
        EXPECT_EQ(IsTridaDavky24(c.kod), c.d24);
        EXPECT_EQ(IsTridaDavky23(c.kod), c.d23);
        EXPECT_EQ(IsTridaNahrady(c.kod), c.nahrady);
        EXPECT_EQ(IsTridaDavkySoc(c.kod), c.soc);
        EXPECT_EQ(IsTridaDavkySocBez23(c.kod), c.socBez23);
        EXPECT_EQ(IsTridaVyrovnani(c.kod), c.vyrovnani);
        EXPECT_EQ(IsTridaPrekazky(c.kod), c.prekazky);
        EXPECT_EQ(IsTridaDavkyRodic(c.kod), c.rodic);
        EXPECT_EQ(IsTridaVyrovnaniDavek(c.kod), c.vyrDavek);
        EXPECT_EQ(IsTridaNepritomnost(c.kod), c.nepritomnost);
        // Two predicates answer the same question here and have to agree on every row.
        EXPECT_EQ(IsKodNepritomnost(c.kod), c.nepritomnost);
    }
    EXPECT_TRUE(IsSkupinaNepr(2));
    EXPECT_FALSE(IsSkupinaNepr(3));
}

// Class 29 is divided by the rest of the code: 2904 is an own absence, 2910 an other one. Codes
// 1500 and 1600 show that the hundreds digit counts only within group 2.
TEST(TridySlozekTest, OwnAndOtherAbsences)
{
    EXPECT_TRUE(IsKodNeprVlastni(2900));
    EXPECT_TRUE(IsKodNeprVlastni(2904));
    EXPECT_FALSE(IsKodNeprVlastni(2910));
    EXPECT_TRUE(IsKodNeprVlastni(2550));
    EXPECT_FALSE(IsKodNeprVlastni(1500));
    EXPECT_TRUE(IsKodNeprOstatni(2600));
    EXPECT_TRUE(IsKodNeprOstatni(2910));
    EXPECT_FALSE(IsKodNeprOstatni(1600));
    EXPECT_TRUE(IsKodNeprOstatniNeboVyrovnani(2801));
    EXPECT_FALSE(IsKodNeprOstatniNeboVyrovnani(2300));
}

TEST(TridySlozekTest, KindCountsIntoInsurance)
{
    // The exclusions are narrow: 2031 and 2033 are out while their neighbours 2029 and 2034 count,
    // and 1100 is out while 1250 counts. Codes 999 and 7000 show that a code outside the listed
    // groups counts.
    const std::pair<quint16, bool> cases[] = {
        {1000, true},  {1100, false}, {1900, false}, {1250, true}, {2031, false}, {2033, false},
        {2029, true},  {2034, true},  {2010, true},  {2150, true}, {2600, true},  {2950, true},
        {2300, false}, {3008, false}, {6000, false}, {7000, true}, {999, true},
    };
    for (auto [kod, ocekavano] : cases)
        EXPECT_EQ(IsDruhZapocetPoj(kod), ocekavano) << kod;
}

TEST(TridySlozekTest, MethodTestsThroughCatalogue)
{
    CBoSlozkyStav slozky;
    // Stores a definition with only the method set, since the method is what these predicates look
    // up by code.
    auto definuj = [&](quint16 kod, quint8 vypocet) {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        slozky.SetPopis(kod, popis);
    };
    definuj(2300, Vypocet::INT_KAR07_MINZK);
    definuj(2301, Vypocet::INT_NES07_MINZK);
    definuj(2302, Vypocet::INT_ZTR07_MINZK);
    definuj(2003, Vypocet::INT_ZTR06_MINZ);
    definuj(2407, Vypocet::INT_DAV_MINNE);
    // Has the same method as 2407, yet only 2407 passes IsVypocetDavkaMinne, so that test depends
    // on the code as well.
    definuj(2406, Vypocet::INT_DAV_MINNE);
    definuj(2005, Vypocet::INT_DOV_MINZKPUL);
    definuj(2006, Vypocet::INT_KRATD_MINZKPUL);
    definuj(2404, Vypocet::INT_MAT07_MINZK);
    definuj(3013, Vypocet::INT_KAR07_MINZK);
    definuj(2410, Vypocet::INT_NES07_MINZK);
    definuj(2411, Vypocet::INT_NUR07_MINZK);

    EXPECT_TRUE(IsVypocetDavka07(slozky, 2300));
    // Code 2301 differs from 2300 only in its method and is refused here, so class 23 alone is not
    // enough.
    EXPECT_FALSE(IsVypocetDavka07(slozky, 2301));
    EXPECT_TRUE(IsVypocetNepr07(slozky, 2301));
    EXPECT_TRUE(IsVypocetZtrata(slozky, 2302));
    EXPECT_TRUE(IsVypocetZtrata(slozky, 2003));
    EXPECT_TRUE(IsVypocetZtrata06(slozky, 2003));
    EXPECT_FALSE(IsVypocetZtrata06(slozky, 2302));
    EXPECT_TRUE(IsVypocetZtrata07(slozky, 2302));
    EXPECT_TRUE(IsVypocetKarantena07(slozky, 2300));
    EXPECT_TRUE(IsVypocetDavkaMinne(slozky, 2407));
    EXPECT_FALSE(IsVypocetDavkaMinne(slozky, 2406));
    EXPECT_TRUE(IsVypocetNeschopnost07(slozky, 2410));
    EXPECT_TRUE(IsVypocetNur07(slozky, 2411));
    // Class 23, or incapacity, or loss of earnings of 2007.
    EXPECT_TRUE(IsKodNahradaNeschopnost(slozky, 2300));
    // Code 2410 lies outside class 23 and qualifies through its incapacity method; 2003 has
    // neither the class nor a 2007 method.
    EXPECT_TRUE(IsKodNahradaNeschopnost(slozky, 2410));
    EXPECT_TRUE(IsKodNahradaNeschopnost(slozky, 2302));
    EXPECT_FALSE(IsKodNahradaNeschopnost(slozky, 2003));
    EXPECT_TRUE(IsVypocetDovolenaPul(slozky, 2005));
    EXPECT_TRUE(IsVypocetDovolenaPul(slozky, 2006));
    EXPECT_FALSE(IsVypocetDovolenaPul(slozky, 2003));
    // Quarantine (193) counts for the annual settlement only as code 3013.
    EXPECT_FALSE(IsVypocetRocniZuct(slozky, 2300));
    // Carries the same method as 2300, so the code alone decides between them.
    EXPECT_TRUE(IsVypocetRocniZuct(slozky, 3013));
    EXPECT_TRUE(IsVypocetRocniZuct(slozky, 2404));
    EXPECT_TRUE(IsVypocetRocniZuct(slozky, 2410));
}

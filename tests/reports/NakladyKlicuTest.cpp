// Cost keys, the split of amounts over them and the completion of keys from defaults. Every
// expected figure is worked out by hand in the comment beside it.
#include "reports/naklady/CAoDistribuceNakladu.h"
#include "reports/naklady/keyNaklady.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

const keyNaklady kBez;
const keyNaklady kK1{1, 0, 0, 0};
const keyNaklady kK2{2, 0, 0, 0};
const keyNaklady kK3{3, 0, 0, 0};

CAoDistribuceNakladu NeomezenaZ(const std::vector<std::pair<keyNaklady, qint32>>& podily)
{
    CAoDistribuceNakladu d;
    for (const auto& [klic, podil] : podily)
        d.AddShare(klic, kBez, kBez, kBez, podil);
    return d;
}

} // namespace

TEST(KlicNakladuTest, CompletionTakesEachPartFromTheFirstDefaultThatHasIt)
{
    struct Pripad
    {
        const char* nazev;
        keyNaklady klic, d1, d2, d3, ocekavany;
    };
    const Pripad pripady[] = {
        // Part 1 from d1 (3), part 2 kept (7), part 3 from d2 (4), part 4 from d3 (6).
        {"parts from three defaults",
         {0, 7, 0, 0},
         {3, 9, 0, 0},
         {5, 0, 4, 0},
         {0, 0, 8, 6},
         {3, 7, 4, 6}},
        // The first fill brings -1 into part 1; the later fills are skipped.
        {"excluded by the first default",
         {0, 0, 0, 0},
         {-1, 0, 0, 0},
         {5, 6, 7, 8},
         {},
         {-1, 0, 0, 0}},
        // Within one fill all four parts are taken over before the -1 takes effect.
        {"one fill takes all parts", {0, 0, 0, 0}, {-1, 2, 0, 0}, {}, {}, {-1, 2, 0, 0}},
        {"an excluded key stays", {-1, 2, 3, 4}, {5, 6, 7, 8}, {9, 9, 9, 9}, {}, {-1, 2, 3, 4}},
        {"no default changes nothing", {0, 5, 0, 0}, {}, {}, {}, {0, 5, 0, 0}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(MergeKeyNaklady(p.klic, p.d1, p.d2, p.d3), p.ocekavany);
    }
}

TEST(KlicNakladuTest, KeysAreOrderedPartByPartAsSignedNumbers)
{
    EXPECT_LT(keyNaklady(-1, 9, 9, 9), keyNaklady(0, 0, 0, 0));
    EXPECT_LT(keyNaklady(1, 2, 3, 4), keyNaklady(1, 2, 3, 5));
    EXPECT_LT(keyNaklady(1, -5, 0, 0), keyNaklady(1, 0, 0, 0));
    EXPECT_TRUE(keyNaklady().IsPrazdny());
    EXPECT_TRUE(keyNaklady(-1, 0, 0, 0).IsVyloucen());
}

TEST(UrovneSkupinTest, TheLevelsChooseTheDimensionsOfTheKey)
{
    // Funding source 11, cost centre 22, activity 33, job order 44.
    struct Pripad
    {
        const char* nazev;
        qint32 pocet, k1, k2, k3, k4;
        keyNaklady ocekavany;
    };
    const Pripad pripady[] = {
        {"no level builds the empty key", 0, 102, 103, 104, 105, {0, 0, 0, 0}},
        {"four levels in their order", 4, 105, 104, 103, 102, {44, 33, 22, 11}},
        {"a count over four builds four parts", 5, 102, 103, 104, 105, {11, 22, 33, 44}},
        {"two levels leave parts 3 and 4 empty", 2, 103, 104, 105, 102, {22, 33, 0, 0}},
        {"the same level twice", 2, 102, 102, 0, 0, {11, 11, 0, 0}},
        // Departments, divisions and countries only caption their levels.
        {"captions only", 3, 100, 101, 106, 0, {0, 0, 0, 0}},
        {"the overview's default of cost centres", 1, 103, 0, 0, 0, {22, 0, 0, 0}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CAoUrovneSkupin urovne;
        urovne.Set(p.pocet, p.k1, p.k2, p.k3, p.k4);
        EXPECT_EQ(urovne.BuildKey(11, 22, 33, 44), p.ocekavany);
        EXPECT_EQ(urovne.BuildKeyFromKey({11, 22, 33, 44}), p.ocekavany);
    }
}

TEST(UrovneSkupinTest, PositionsOutsideTwoToFourGiveTheFirstLevel)
{
    CAoUrovneSkupin urovne;
    urovne.Set(4, 102, 103, 104, 105);
    EXPECT_EQ(urovne.GetLevel(0), 102);
    EXPECT_EQ(urovne.GetLevel(1), 102);
    EXPECT_EQ(urovne.GetLevel(3), 104);
    EXPECT_EQ(urovne.GetLevel(5), 102);
    EXPECT_EQ(urovne.SelectAtLevelFromKey(1, {11, 22, 33, 44}), 22);
    EXPECT_EQ(CAoUrovneSkupin::SelectByCode(999, 1, 2, 3, 4), 0);
    urovne.SetDefault(1, 104);
    EXPECT_EQ(urovne.GetLevel(2), 0);
    EXPECT_EQ(CAoUrovneSkupin::GetCaptionId(104), 9756u);
    EXPECT_EQ(CAoUrovneSkupin::GetCaptionId(7), 9751u);
    urovne.Clear();
    EXPECT_EQ(urovne.GetPocet(), 0);
}

TEST(DistribuceNakladuTest, TheRoundingDifferenceGoesToTheLargestRemainders)
{
    struct Pripad
    {
        const char* nazev;
        std::vector<std::pair<keyNaklady, qint32>> podily; // in the order added
        qint32 castka;
        std::vector<std::pair<keyNaklady, qint32>> casti; // parts in key order
    };
    const Pripad pripady[] = {
        // 333.33 each: parts 333, remainders 33, one crown short: the first of the order list.
        {"1000 over three",
         {{kK1, 1}, {kK2, 1}, {kK3, 1}},
         1000,
         {{kK1, 334}, {kK2, 333}, {kK3, 333}}},
        // -333 each, remainders -33, one crown over: the newest key first.
        {"-1000 over three",
         {{kK1, 1}, {kK2, 1}, {kK3, 1}},
         -1000,
         {{kK1, -333}, {kK2, -333}, {kK3, -334}}},
        // 2.5 rounds to 3 twice (remainders -50), one crown over: K2 is the newer.
        {"5 over two", {{kK1, 1}, {kK2, 1}}, 5, {{kK1, 3}, {kK2, 2}}},
        // 150 and -50 add up to 100 at once.
        {"shares of both signs", {{kK1, 3}, {kK2, -1}}, 100, {{kK1, 150}, {kK2, -50}}},
        // The order list, not the key order, settles the tie: K3 was added first.
        {"order of adding", {{kK3, 1}, {kK1, 1}, {kK2, 1}}, 10, {{kK1, 3}, {kK2, 3}, {kK3, 4}}},
        // 1.5 and 2.5 round to 2 and 3 (remainders -50 each), 6 exact: one over; of the two
        // candidates the smaller part (K1's 2) goes first: 1, 3, 6.
        {"smaller part first",
         {{kK1, 15}, {kK2, 25}, {kK3, 60}},
         10,
         {{kK1, 1}, {kK2, 3}, {kK3, 6}}},
        // 14.29 each (remainders 29): 98, two short: K1 and K2 get 15.
        {"two crowns short",
         {{kK1, 1},
          {kK2, 1},
          {kK3, 1},
          {{4, 0, 0, 0}, 1},
          {{5, 0, 0, 0}, 1},
          {{6, 0, 0, 0}, 1},
          {{7, 0, 0, 0}, 1}},
         100,
         {{kK1, 15},
          {kK2, 15},
          {kK3, 14},
          {{4, 0, 0, 0}, 14},
          {{5, 0, 0, 0}, 14},
          {{6, 0, 0, 0}, 14},
          {{7, 0, 0, 0}, 14}}},
        {"an amount of 0", {{kK1, 1}, {kK2, 1}}, 0, {{kK1, 0}, {kK2, 0}}},
        // Shares that add up to 0 have no proportion: the first key takes the amount whole.
        {"shares adding up to 0", {{kK2, 1}, {kK1, -1}}, 100, {{kK1, 0}, {kK2, 100}}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const CAoDistribuceNakladu d = NeomezenaZ(p.podily);
        CAoRozdeleni vysledek;
        d.Distribute(vysledek, p.castka);
        std::vector<std::pair<keyNaklady, qint32>> casti;
        for (const auto& [klic, cast] : vysledek)
            casti.emplace_back(klic, cast.cast);
        EXPECT_EQ(casti, p.casti);
    }
}

TEST(DistribuceNakladuTest, RemaindersAreKeptInHundredthsAndAddUpOverTwoSplits)
{
    const CAoDistribuceNakladu d = NeomezenaZ({{kK1, 1}, {kK2, 1}, {kK3, 1}});
    CAoRozdeleni vysledek;
    d.Distribute(vysledek, 1000);
    EXPECT_EQ(vysledek[kK1].zbytek, 33); // 33333 - 33300, the pass leaves it
    EXPECT_EQ(vysledek[kK3].zbytek, 33);
    // Second split: 333 each again, remainders 66, parts 667, 666, 666, one short. The sort
    // keys (50 - 66, part, k) put K2 (-16, 666, 1) before K1 (-16, 667, 0).
    d.Distribute(vysledek, 1000);
    EXPECT_EQ(vysledek[kK1].cast, 667);
    EXPECT_EQ(vysledek[kK2].cast, 667);
    EXPECT_EQ(vysledek[kK3].cast, 666);
    EXPECT_EQ(vysledek[kK2].zbytek, 66);

    // 1 over 300 keys: every part 0 with remainder 0, nobody takes the crown.
    CAoDistribuceNakladu mnoho;
    for (qint32 i = 1; i <= 300; ++i)
        mnoho.AddShare({i, 0, 0, 0}, kBez, kBez, kBez, 1);
    CAoRozdeleni drobne;
    mnoho.Distribute(drobne, 1);
    qint32 soucet = 0;
    for (const auto& [klic, cast] : drobne) {
        soucet += cast.cast;
        EXPECT_EQ(cast.zbytek, 0);
    }
    EXPECT_EQ(drobne.size(), 300u);
    EXPECT_EQ(soucet, 0);

    // No shares: the result stays as it was.
    CAoRozdeleni nic;
    CAoDistribuceNakladu().Distribute(nic, 500);
    EXPECT_TRUE(nic.empty());
}

TEST(DistribuceNakladuTest, ALimitedDistributionCapsItsSharesAtTheLimit)
{
    CAoDistribuceNakladu d(false, 10000);
    d.AddShare(kK1, kBez, kBez, kBez, 6000);
    d.AddShare(kK2, kBez, kBez, kBez, 5000); // room 4000
    d.AddShare(kK3, kBez, kBez, kBez, 100);  // room 0: dropped
    d.AddShare(kK1, kBez, kBez, kBez, -500); // negative: ignored
    EXPECT_EQ(d.GetPodily().at(kK1).cast, 6000);
    EXPECT_EQ(d.GetPodily().at(kK2).cast, 4000);
    EXPECT_EQ(d.GetPodily().count(kK3), 0u);
    EXPECT_EQ(d.GetPoradi(), (std::vector<keyNaklady>{kK1, kK2}));
    EXPECT_EQ(d.GetObracenePoradi(), (std::vector<keyNaklady>{kK2, kK1}));

    // A share of the empty key completed from the default takes the rest of 100 %.
    CAoDistribuceNakladu zaposlednim(false, 10000);
    const keyNaklady vychozi{9, 8, 0, 0};
    zaposlednim.AddShare({0, 3, 0, 0}, vychozi, kBez, kBez, 2500);
    zaposlednim.AddShare(kBez, vychozi, kBez, kBez, 10000);
    EXPECT_EQ(zaposlednim.GetPodily().at(keyNaklady(9, 3, 0, 0)).cast, 2500);
    EXPECT_EQ(zaposlednim.GetPodily().at(vychozi).cast, 7500);

    // Unlimited: a negative share lowers the key's share, the key stays in the lists.
    CAoDistribuceNakladu volna;
    volna.AddShare(kK1, kBez, kBez, kBez, 5);
    volna.AddShare(kK1, kBez, kBez, kBez, -5);
    EXPECT_EQ(volna.GetPodily().at(kK1).cast, 0);
    EXPECT_EQ(volna.GetPoradi().size(), 1u);
}

TEST(DistribuceNakladuTest, AddRozdeleniAddsAllThreeValues)
{
    CAoRozdeleni a{{kK1, {5, 10, 1}}};
    CAoRozdeleni b{{kK1, {2, -3, 0}}, {kK2, {7, 0, 0}}};
    CAoRozdeleni cil{{kK2, {1, 1, 1}}};
    AddRozdeleni(cil, a, b);
    EXPECT_EQ(cil[kK1].cast, 7);
    EXPECT_EQ(cil[kK1].zbytek, 7);
    EXPECT_EQ(cil[kK1].oprava, 1);
    EXPECT_EQ(cil[kK2].cast, 8);
}

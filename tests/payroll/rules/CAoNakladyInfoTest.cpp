/*
 * Checks how an amount is split among cost keys by percentage shares, how the shares are gathered
 * from wage items, and how two sets of shares are combined. Shares are in hundredths of a percent,
 * so 10000 is the whole. Rozpocitej works on shares already present, writes two amounts into each
 * entry and returns what was left over; resetting clears the amounts but keeps the shares for
 * another split.
 */
#include "payroll/rules/CAoNakladyInfo.h"

#include "common/CBoMzdaS.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr quint16 kNakladyAlokace = 1500;
constexpr quint16 kNakladyMzda = 1000;

// The rate serves as the share, and the key becomes {1, stred, 0, 0}, so items with the same
// centre fall into one entry.
CBoMzdaS NakladyPolozka(quint16 kod, quint8 odkud, qint32 sazba, qint32 stred)
{
    CBoMzdaS m;
    m.SetKod(kod);
    m.SetOdkud(odkud);
    m.SetSazba(sazba);
    m.SetCislaNakladu(1, stred, 0, 0);
    return m;
}

// The two codes differ in their calculation kind, which is what makes an item count as an
// allocation or not.
CBoSlozkyStav NakladySlozky()
{
    CBoSlozkyStav slozky;
    CAoPopisSlozka popis;
    popis.vypocet = Vypocet::NAKLADYSCZ_PROC;
    slozky.SetPopis(kNakladyAlokace, popis);
    popis.vypocet = Vypocet::KCS_MES;
    slozky.SetPopis(kNakladyMzda, popis);
    return slozky;
}

// The centres are numbered from 1, so keys are distinct and the map keeps the order of podily.
// Equal keys would be summed into one entry.
CAoNakladyInfo NakladyPodily(const std::vector<qint32>& podily)
{
    CAoNakladyInfo info;
    qint32 stred = 0;
    for (qint32 podil : podily)
        info.PridejInfo({}, {0, ++stred, 0, 0}, podil, 0, 0);
    return info;
}

} // namespace

TEST(CAoNakladyInfoTest, SplittingByShares)
{
    struct Case
    {
        const char* nazev;
        std::vector<qint32> podily;
        qint32 castka;
        std::vector<qint32> dily;
        qint32 zbytek;
    };
    // In the first case 33.34 % of 1000 rounds to 333, but the entry that reaches 100 % takes the
    // rest, 334. Half of 999 rounds up to 500 and leaves 499.
    const Case cases[] = {
        {"thirds take the rounding at 100 %", {3333, 3333, 3334}, 1000, {333, 333, 334}, 0},
        {"half of an odd amount", {5000}, 999, {500}, 499},
        {"negative amount", {6000, 4000}, -1000, {-600, -400}, 0},
        {"shares beyond 100 % are cut back", {6000, 6000}, 1000, {600, 400}, 0},
        {"shares beyond 100 % leave later entries empty",
         {6000, 6000, 1000},
         1000,
         {600, 400, 0},
         0},
        {"no entries", {}, 1000, {}, 1000},
        {"zero amount", {3000, 7000}, 0, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        CAoNakladyInfo info = NakladyPodily(c.podily);
        // The second amount is the negated first, so rounding must be symmetrical: -999 at 50 %
        // gives -500 and leaves -499.
        const auto [zbytek1, zbytek2] = info.Rozpocitej(c.castka, -c.castka);
        EXPECT_EQ(zbytek1, c.zbytek) << c.nazev;
        EXPECT_EQ(zbytek2, -c.zbytek) << c.nazev;
        std::vector<qint32> dily1, dily2, podily;
        for (const auto& [klic, polozka] : info.GetPolozky()) {
            dily1.push_back(polozka.castka1);
            dily2.push_back(-polozka.castka2);
            podily.push_back(polozka.podil);
        }
        EXPECT_EQ(dily1, c.dily) << c.nazev;
        EXPECT_EQ(dily2, c.dily) << c.nazev;
        // Cutting back applies to the split alone; a stored share of 6000 stays 6000.
        EXPECT_EQ(podily, c.podily) << c.nazev;
    }
}

TEST(CAoNakladyInfoTest, AllocationsComeFromSplitItemsOfOriginZero)
{
    const CBoSlozkyStav slozky = NakladySlozky();
    const std::list<CBoMzdaS> mzdy = {
        NakladyPolozka(kNakladyAlokace, 0, 2500, 7), NakladyPolozka(kNakladyAlokace, 0, 2500, 7),
        NakladyPolozka(kNakladyAlokace, 0, 1000, -3), NakladyPolozka(kNakladyAlokace, 2, 4000, 7),
        NakladyPolozka(kNakladyMzda, 0, 9000, 8)};
    CAoNakladyInfo info;
    info.SetPomer(mzdy, slozky, 11, 12, 13, 14);
    // The two items of 2500 for centre 7 add up to 5000. The item of origin 2 and the one with
    // another calculation kind are passed over.
    ASSERT_EQ(info.GetPolozky().size(), 2u);
    // Keys compare as signed numbers: the centre -3 comes first.
    EXPECT_EQ(info.GetPolozky().begin()->first, (CAoNakladyInfo::Klic{1, -3, 0, 0}));
    EXPECT_EQ(info.GetPolozky().begin()->second.podil, 1000);
    EXPECT_EQ(info.GetPolozky().at({1, 7, 0, 0}).podil, 5000);
    EXPECT_EQ(info.zdroj, 11);
    EXPECT_EQ(info.zakazka, 14);

    // The shares make 60 %, so this leaves 400 over and gives the reset something to clear.
    info.Rozpocitej(1000, 0);
    info.ResetCastky();
    EXPECT_EQ(info.zdroj, 0);
    EXPECT_EQ(info.GetZbytek1(), 0);
    EXPECT_EQ(info.GetPolozky().at({1, 7, 0, 0}).castka1, 0);
    EXPECT_EQ(info.GetPolozky().at({1, 7, 0, 0}).podil, 5000);

    info.SetAlokace(nullptr, slozky);
    EXPECT_TRUE(info.GetPolozky().empty());
    info.SetAlokace(&mzdy, slozky);
    EXPECT_EQ(info.GetPolozky().size(), 2u);
}

TEST(CAoNakladyInfoTest, MergingAddsEntriesByKey)
{
    CAoNakladyInfo a = NakladyPodily({4000, 6000});
    a.zdroj = 5;
    CAoNakladyInfo b;
    b.PridejInfo({}, {9, 9, 9, 9}, 100, 0, 0);
    // The entry {9, 9, 9, 9} is replaced, not merged, and zdroj is not taken over from a.
    b.SetZInfo(a);
    EXPECT_EQ(b.GetPolozky().size(), 2u);
    EXPECT_EQ(b.zdroj, 0);
    b.PridejInfo(a.GetPolozky(), {0, 2, 0, 0}, 0, 500, 0); // a zero share adds no key
    EXPECT_EQ(b.GetPolozky().at({0, 1, 0, 0}).podil, 8000);
    EXPECT_EQ(b.GetPolozky().at({0, 2, 0, 0}).podil, 12000);
    EXPECT_EQ(b.GetPolozky().at({0, 2, 0, 0}).castka1, 0);
    // Passing the object's own entries doubles them, 8000 to 16000, while the new key is added
    // once. Sums are not capped at 10000.
    b.PridejInfo(b.GetPolozky(), {0, 3, 0, 0}, 10, 20, 30);
    EXPECT_EQ(b.GetPolozky().at({0, 1, 0, 0}).podil, 16000);
    EXPECT_EQ(b.GetPolozky().at({0, 3, 0, 0}).castka2, 30);
}

// The amount tables by cost key, the split of levies by booked costs, the rounding corrections
// of per-key premiums and the table set of the financial overview. Figures worked by hand.
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/naklady/CAoPrehVyuctTabulky.h"
#include "reports/naklady/CAoTabKodu.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

const keyNaklady kPrazdny;
const keyNaklady kA{1, 0, 0, 0};
const keyNaklady kB{2, 0, 0, 0};
const keyNaklady kC{3, 0, 0, 0};
const keyNaklady kVyloucen{-1, 2, 3, 4};
const CAoObdobi kBrezen09{3, 2009};
const CAoObdobi kBrezen08{3, 2008};
constexpr qint32 kPolozka = 7;
constexpr quint16 kZaklad = 100;
constexpr quint16 kPojistne = 101;

// A booked base and premium of one key in a month.
void ZauctujPojistne(CAoTabKodu& t, const CAoObdobi& mesic, const keyNaklady& klic, qint32 zaklad,
                     qint32 pojistne)
{
    t.Add(mesic, kPolozka, kZaklad, klic, zaklad, false);
    t.Add(mesic, kPolozka, kPojistne, klic, pojistne, false);
}

qint32 NaKlici(const CAoTabKodu& t, const keyNaklady& klic, quint16 kod,
               const CAoObdobi& mesic = kBrezen09)
{
    const auto it = t.GetPodleKlicu().find(klic);
    if (it == t.GetPodleKlicu().end())
        return 0;
    const auto v = it->second.find(MakeObdobiPolozka(mesic, kPolozka));
    return v == it->second.end() ? 0 : v->second.Get(kod);
}

std::map<keyNaklady, qint32> Casti(const CAoRozdeleni& r)
{
    std::map<keyNaklady, qint32> casti;
    for (const auto& [klic, c] : r)
        casti[klic] = c.cast;
    return casti;
}

} // namespace

// A run over 101 social-security offices (family base 10000): the offices 0 to 99 keep the
// keys 10000 + 100 x number + line (the last, 99, up to 10000 + 9 900 + 99 = 19 999); the
// 101st gets no number, so none of its lines takes 20000, the health insurers' first key.
// A known office keeps its number after the family is full.
TEST(TabKoduTest, AnOrganisationFamilyStopsAtItsHundredthOrganisation)
{
    CAoCislovani spravy;
    for (qint32 i = 0; i < 100; ++i)
        ASSERT_EQ(spravy.Register(5000 + i), i);
    EXPECT_EQ(spravy.Register(5100), -1);
    EXPECT_EQ(spravy.Register(5099), 99);
    EXPECT_EQ(spravy.GetPocet(), 100);
    EXPECT_EQ(spravy.GetCisla().count(5100), 0u);
    qint32 nejvyssi = 0;
    for (const auto& [urad, cislo] : spravy.GetCisla())
        nejvyssi = std::max(nejvyssi, 10000 + 100 * cislo + 99);
    EXPECT_EQ(nejvyssi, 19999);
}

TEST(TabKoduTest, ZeroAmountsAndExcludedKeysEnterOnlyWhereTheyAreKept)
{
    CAoPrehVyuctKontext kontext;
    CAoTabKodu t(&kontext, 10000);
    t.Add(kBrezen09, kPolozka, 5, kVyloucen, 300, false);
    EXPECT_TRUE(t.GetCelkem().empty());
    EXPECT_TRUE(t.GetPodleKlicu().empty());

    t.Add(kBrezen09, kPolozka, 5, kA, 0, false);
    EXPECT_TRUE(t.GetCelkem().empty());
    EXPECT_TRUE(t.GetPodleKlicu().empty());
    EXPECT_EQ(kontext.cislovaniKlicu.GetPocet(), 0);

    t.Add(kBrezen09, kPolozka, 5, kA, 0, true);
    ASSERT_EQ(t.GetCelkem().size(), 1u);
    EXPECT_TRUE(t.GetCelkem().begin()->second.Has(5));
    EXPECT_EQ(kontext.cislovaniKlicu.GetPocet(), 1);
    EXPECT_TRUE(NaKlici(t, kA, 5) == 0 && t.GetPodleKlicu().at(kA).size() == 1u);

    // The item table registers the key of a zero amount but neither the item nor the entry.
    CAoTabPolozek p(&kontext);
    p.AddByKey(kBrezen09, 42, kB, 0, false);
    EXPECT_EQ(kontext.cislovaniKlicu.Register(kB), 1);
    EXPECT_EQ(kontext.polozky.count(42), 0u);
    EXPECT_TRUE(p.GetPodleKlicu().at(kB).empty());
    p.AddByKey(kBrezen09, 42, kB, 15, false);
    EXPECT_EQ(kontext.polozky.count(42), 1u);

    // The cost accumulator keeps the key of a zero amount without a code.
    CAoNakladyKodu n(&kontext);
    n.AddCode(9, kC, 0, false);
    EXPECT_TRUE(n.GetNaklady().at(kC).GetMapa().empty());
    n.AddCode(9, kVyloucen, 50, false);
    EXPECT_EQ(n.GetNaklady().count(kVyloucen), 0u);
}

TEST(TabKoduTest, CodeListsSubtractUnderNegativeCodesAndSumsReadBack)
{
    CAoPrehVyuctKontext kontext;
    CAoTabKodu t(&kontext, 10000);
    const CAoRozdeleni casti{{kA, {40, 0, 0}}, {kB, {60, 0, 0}}};
    const CAoSeznamKodu kody{1, -6, 0};
    t.AddPartsCodes(kBrezen09, kPolozka, &kody, casti, false);
    EXPECT_EQ(NaKlici(t, kA, 1), 40);
    EXPECT_EQ(NaKlici(t, kA, 6), -40);
    EXPECT_EQ(NaKlici(t, kB, 0), -60); // a code 0 subtracts under 0
    EXPECT_EQ(t.SumByKeys(kBrezen09, kPolozka, 1), 100);
    EXPECT_EQ(t.SumTotal(kBrezen09, kPolozka, 6), -100);
    EXPECT_EQ(t.SumItemByKeys(kPolozka, 1), 100);
    EXPECT_EQ(t.SumItemTotal(kPolozka, 6), -100);
    EXPECT_EQ(t.SumByKeys(kBrezen08, kPolozka, 1), 0);
    EXPECT_EQ(t.SumTotal(kBrezen09, 99, 1), 0);
    t.AddPartsCodes(kBrezen09, kPolozka, nullptr, casti, false);
    EXPECT_EQ(t.SumTotal(kBrezen09, kPolozka, 1), 100);
}

TEST(TabKoduTest, KeyedAddingCompletesSetKeysAndSplitsTheEmptyKey)
{
    CAoPrehVyuctKontext kontext;
    CAoTabKodu t(&kontext, 10000);
    const keyNaklady vychozi{5, 6, 7, 8};
    CAoDistribuceNakladu rozdeleni(false, 10000);
    rozdeleni.AddShare(kA, kPrazdny, kPrazdny, kPrazdny, 7500);
    rozdeleni.AddShare(kB, kPrazdny, kPrazdny, kPrazdny, 2500);

    // A set key is completed from the defaults and booked whole: (0, 3, 0, 0) -> (5, 3, 7, 8).
    t.AddWithKey(kBrezen09, kPolozka, 200, 1, {0, 3, 0, 0}, vychozi, kPrazdny, kPrazdny, &rozdeleni,
                 true, false);
    EXPECT_EQ(NaKlici(t, {5, 3, 7, 8}, 1), 200);
    // The empty key with the split flag: 1000 as 750 and 250.
    t.AddWithKey(kBrezen09, kPolozka, 1000, 2, kPrazdny, vychozi, kPrazdny, kPrazdny, &rozdeleni,
                 true, false);
    EXPECT_EQ(NaKlici(t, kA, 2), 750);
    EXPECT_EQ(NaKlici(t, kB, 2), 250);
    // Without the flag the empty key is completed from the defaults like any other.
    t.AddWithKey(kBrezen09, kPolozka, 30, 3, kPrazdny, vychozi, kPrazdny, kPrazdny, &rozdeleni,
                 false, false);
    EXPECT_EQ(NaKlici(t, vychozi, 3), 30);
    // Under a code list: +/- as in the parts.
    t.AddWithKeyCodes(kBrezen09, kPolozka, 100, {4, -5}, kPrazdny, vychozi, kPrazdny, kPrazdny,
                      &rozdeleni, true, false);
    EXPECT_EQ(NaKlici(t, kA, 4), 75);
    EXPECT_EQ(NaKlici(t, kB, 5), -25);

    // A table without a context books a completed key nowhere, but a split needs none.
    CAoTabKodu bez(nullptr, 10000);
    bez.AddWithKey(kBrezen09, kPolozka, 200, 1, kA, vychozi, kPrazdny, kPrazdny, nullptr, true,
                   false);
    EXPECT_TRUE(bez.GetCelkem().empty());
    bez.AddWithKey(kBrezen09, kPolozka, 100, 1, kPrazdny, vychozi, kPrazdny, kPrazdny, &rozdeleni,
                   true, false);
    EXPECT_EQ(bez.SumTotal(kBrezen09, kPolozka, 1), 100);

    // The key numbering counts the keys in the order they came: (5,3,7,8), A, B, defaults.
    EXPECT_EQ(kontext.cislovaniKlicu.Register({5, 3, 7, 8}), 0);
    EXPECT_EQ(kontext.cislovaniKlicu.Register(kB), 2);
    EXPECT_EQ(kontext.cislovaniKlicu.Register(vychozi), 3);
}

TEST(NakladyKoduTest, LeviesFollowTheCostsBookedPerKey)
{
    CBoSlozkyStav slozky;
    CAoPopisSlozka distribuuje;
    distribuuje.informace = 0x10;
    slozky.SetPopis(3016, distribuuje);
    slozky.SetPopis(3100, CAoPopisSlozka());

    CAoPrehVyuctKontext kontext;
    CAoNakladyKodu naklady(&kontext, &slozky);
    naklady.AddCode(kZaklad, kA, 3000, false);
    naklady.AddCode(kZaklad, kB, 1000, false);

    CAoDistribuceNakladu nahradni(false, 10000);
    nahradni.AddShare(kC, kPrazdny, kPrazdny, kPrazdny, 10000);
    CAoDistribuceNakladu procenta(true, 10000);
    procenta.AddShare(kA, kPrazdny, kPrazdny, kPrazdny, 1000);
    procenta.AddShare(kB, kPrazdny, kPrazdny, kPrazdny, 9000);
    const CAoDistribuceNakladu bezProcent(false, 10000);

    struct Pripad
    {
        const char* nazev;
        quint16 slozka, kodZakladu;
        const CAoDistribuceNakladu* primarni;
        bool potlaceno;
        std::map<keyNaklady, qint32> casti;
    };
    const Pripad pripady[] = {
        // By the booked costs 3000 : 1000: 100 as 75 and 25.
        {"booked costs", 3100, kZaklad, &bezProcent, false, {{kA, 75}, {kB, 25}}},
        // No cost of the base code on any key: the fallback takes the whole amount.
        {"no booked base", 3100, 999, &bezProcent, false, {{kC, 100}}},
        // Fixed percentages for a component that distributes (6006 stands for 3016): 10 : 90.
        {"fixed percentages", 6006, kZaklad, &procenta, false, {{kA, 10}, {kB, 90}}},
        {"component that does not distribute", 3100, kZaklad, &procenta, false, {{kC, 100}}},
        {"component without a definition", 4444, kZaklad, &procenta, false, {{kC, 100}}},
        {"overview suppresses the distribution", 3016, kZaklad, &procenta, true, {{kC, 100}}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        kontext.bezDistribuceNakladu = p.potlaceno;
        CAoRozdeleni vysledek;
        naklady.DistributeByCosts(p.slozka, vysledek, p.kodZakladu, 100, *p.primarni, nahradni);
        EXPECT_EQ(Casti(vysledek), p.casti);
    }

    // Booked +500 and -500: shares that add up to 0 put the amount on the first key.
    CAoNakladyKodu protichudne(&kontext, &slozky);
    protichudne.AddCode(kZaklad, kA, 500, false);
    protichudne.AddCode(kZaklad, kB, -500, false);
    CAoRozdeleni vysledek;
    protichudne.DistributeByCosts(3100, vysledek, kZaklad, 80, bezProcent, nahradni);
    EXPECT_EQ(Casti(vysledek), (std::map<keyNaklady, qint32>{{kA, 80}, {kB, 0}}));
}

TEST(NakladyKoduTest, TheHealthPremiumSplitsByThreeDerivedShares)
{
    // Per key: S1 = 13.5 % of B rounded up in magnitude, S2 = (S1 / 3 - 4.5 % D + 9 % C)
    // rounded the same way, S3 = S1 - S2.
    //   A: B = 10000, C = D = 0:  S1 = 1350, S2 = 450, S3 = 900.
    //   B: B = 101:                S1 = 13.635 -> 14, S2 = 4.67 -> 5, S3 = 9.
    //   C: B = 10000, C = 1000:    S1 = 1350, S2 = 450 + 90 = 540, S3 = 810.
    // Amounts equal to the sums of the shares come out as the shares themselves.
    const quint16 kodB = 1, kodC = 2, kodD = 3;
    CAoNakladyKodu naklady;
    naklady.AddCode(kodB, kA, 10000, false);
    naklady.AddCode(kodB, kB, 101, false);
    naklady.AddCode(kodB, kC, 10000, false);
    naklady.AddCode(kodC, kC, 1000, false);
    CAoDistribuceNakladu nahradni(false, 10000);
    nahradni.AddShare(kA, kPrazdny, kPrazdny, kPrazdny, 10000);
    const CAoDistribuceNakladu bezProcent(false, 10000);

    CAoRozdeleni r1, r2, r3;
    naklady.DistributeHealth3(0, r1, r2, r3, kodB, kodC, kodD, 1350 + 14 + 1350, 450 + 5 + 540,
                              900 + 9 + 810, kBrezen09, bezProcent, nahradni);
    EXPECT_EQ(Casti(r1), (std::map<keyNaklady, qint32>{{kA, 1350}, {kB, 14}, {kC, 1350}}));
    EXPECT_EQ(Casti(r2), (std::map<keyNaklady, qint32>{{kA, 450}, {kB, 5}, {kC, 540}}));
    EXPECT_EQ(Casti(r3), (std::map<keyNaklady, qint32>{{kA, 900}, {kB, 9}, {kC, 810}}));

    // B = -101 gives -14, -5, -9; beside A's 1350, 450, 900 the totals are 1336, 445, 891.
    CAoNakladyKodu zaporne;
    zaporne.AddCode(kodB, kA, 10000, false);
    zaporne.AddCode(kodB, kB, -101, false);
    CAoRozdeleni z1, z2, z3;
    zaporne.DistributeHealth3(0, z1, z2, z3, kodB, kodC, kodD, 1336, 445, 891, kBrezen09,
                              bezProcent, nahradni);
    EXPECT_EQ(Casti(z1), (std::map<keyNaklady, qint32>{{kA, 1350}, {kB, -14}}));
    EXPECT_EQ(Casti(z2), (std::map<keyNaklady, qint32>{{kA, 450}, {kB, -5}}));
    EXPECT_EQ(Casti(z3), (std::map<keyNaklady, qint32>{{kA, 900}, {kB, -9}}));

    // Nothing booked: all three go to the fallback.
    CAoRozdeleni f1, f2, f3;
    CAoNakladyKodu().DistributeHealth3(0, f1, f2, f3, kodB, kodC, kodD, 10, 20, 30, kBrezen09,
                                       bezProcent, nahradni);
    EXPECT_EQ(Casti(f2), (std::map<keyNaklady, qint32>{{kA, 20}}));
}

TEST(KorekceZaokrouhleniTest, TheEmployeesPremiumIsReachedFromTheLargestRemainders)
{
    // Bases 3333, 3333, 3334 at 25 % (2009): exact 833.25, 833.25, 833.50; booked 833, 833, 834;
    // remainders 25, 25, -50; booked sum 2500.
    struct Pripad
    {
        const char* nazev;
        qint32 pojistne;
        qint32 rozdil;
        std::array<qint32, 3> opravy; // per key A, B, C under code 25
    };
    const Pripad pripady[] = {
        {"the booked sum is right", 2500, 0, {0, 0, 0}},
        // One short: the keys with remainder 25, the first in key order.
        {"one crown short", 2501, 1, {1, 0, 0}},
        {"two crowns short", 2502, 2, {1, 1, 0}},
        // One over: the only key above its exact premium (remainder -50).
        {"one crown over", 2499, -1, {0, 0, -1}},
        // Two over: C gives a crown twice, the visit starts again from the first.
        {"two crowns over", 2498, -2, {0, 0, -2}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CAoPrehVyuctKontext kontext;
        CAoTabKodu t(&kontext, 10000);
        CAoTabKodu druha(&kontext, 30000);
        ZauctujPojistne(t, kBrezen09, kA, 3333, 833);
        ZauctujPojistne(t, kBrezen09, kB, 3333, 833);
        ZauctujPojistne(t, kBrezen09, kC, 3334, 834);
        EXPECT_EQ(t.CorrectSocial(kBrezen09, kPolozka, kZaklad, kPojistne, p.pojistne, &druha),
                  p.rozdil);
        const keyNaklady klice[] = {kA, kB, kC};
        for (size_t i = 0; i < 3; ++i) {
            for (quint16 kod : {25, 27, 33})
                EXPECT_EQ(NaKlici(t, klice[i], kod), p.opravy[i]) << kod;
            for (quint16 kod : {1, 6, 12, 13})
                EXPECT_EQ(NaKlici(druha, klice[i], kod), p.opravy[i]) << kod;
        }
        EXPECT_EQ(t.SumTotal(kBrezen09, kPolozka, 25), p.rozdil);
    }
}

TEST(KorekceZaokrouhleniTest, RatesRemaindersAndTheHalf)
{
    CAoPrehVyuctKontext kontext;
    CAoTabKodu t(&kontext, 10000);
    // 2008 at 26 %: 1000 -> 260.00 exactly, remainder 0; 2009 at 25 %: 1000 -> 250.00.
    ZauctujPojistne(t, kBrezen08, kA, 1000, 260);
    ZauctujPojistne(t, kBrezen09, kA, 1000, 250);
    // Pension 21.5 % in any year: 1000 -> 215.00 against 216 booked: remainder -100.
    ZauctujPojistne(t, kBrezen09, kB, 1000, 216);
    // A key with a base and no premium takes no part.
    t.Add(kBrezen09, kPolozka, kZaklad, kC, 500, false);
    CAoRozdeleni r08, r09, rd;
    EXPECT_EQ(t.RemaindersSocial(r08, kBrezen08, kPolozka, kZaklad, kPojistne), 260);
    EXPECT_EQ(r08.at(kA).zbytek, 0);
    EXPECT_EQ(t.RemaindersSocial(r09, kBrezen09, kPolozka, kZaklad, kPojistne), 250 + 216);
    EXPECT_EQ(r09.at(kA).zbytek, 0);
    EXPECT_EQ(r09.count(kC), 0u);
    EXPECT_EQ(t.RemaindersPension(rd, kBrezen09, kPolozka, kZaklad, kPojistne), 250 + 216);
    EXPECT_EQ(rd.at(kB).zbytek, 21500 - 21600);

    // Every remainder 0 and a difference of 3: nothing is booked, the 3 still returned.
    CAoTabKodu nuly(&kontext, 10000);
    ZauctujPojistne(nuly, kBrezen09, kA, 1000, 250);
    EXPECT_EQ(nuly.CorrectAtRate(kBrezen09, kPolozka, kZaklad, kPojistne, 40, 253, 2500), 3);
    EXPECT_EQ(nuly.SumTotal(kBrezen09, kPolozka, 40), 0);

    // The half: bases 101 and 101 with 50 booked each (exact 50.50, remainders 50); the
    // employee's 101 gives +1 to A under code 40 and -1 under 12 and 13.
    CAoTabKodu pul(&kontext, 10000);
    ZauctujPojistne(pul, kBrezen09, kA, 101, 50);
    ZauctujPojistne(pul, kBrezen09, kB, 101, 50);
    CAoRozdeleni sber;
    EXPECT_EQ(pul.CorrectHalf(kBrezen09, kPolozka, kZaklad, kPojistne, 40, 101, &sber), 1);
    EXPECT_EQ(NaKlici(pul, kA, 40), 1);
    EXPECT_EQ(NaKlici(pul, kA, 12), -1);
    EXPECT_EQ(NaKlici(pul, kA, 13), -1);
    EXPECT_EQ(NaKlici(pul, kB, 40), 0);
    EXPECT_EQ(sber.size(), 2u);
    EXPECT_EQ(sber[kA].oprava, 1);
    EXPECT_EQ(sber[kB].oprava, 0);

    // Bases 101 and 101 at 25 % with 25 booked each (remainders 25): 51 gives A +1.
    CAoTabKodu ctvrt(&kontext, 10000);
    ZauctujPojistne(ctvrt, kBrezen09, kA, 101, 25);
    ZauctujPojistne(ctvrt, kBrezen09, kB, 101, 25);
    EXPECT_EQ(ctvrt.CorrectAtRate(kBrezen09, kPolozka, kZaklad, kPojistne, 33, 51, 2500), 1);
    EXPECT_EQ(NaKlici(ctvrt, kA, 33), 1);
    EXPECT_EQ(NaKlici(ctvrt, kB, 33), 0);
}

TEST(PrehVyuctTabulkyTest, TheSetKeepsOneEmployeesAmountsInItsTables)
{
    CAoPrehVyuctKontext kontext;
    CAoPrehVyuctTabulky sada;
    EXPECT_EQ(sada.Tabulka(6).GetZakladKodu(), 20000);
    sada.Reset(&kontext);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(sada.Tabulka(i).GetContext(), &kontext);
        EXPECT_EQ(sada.Tabulka(i).GetZakladKodu(), CAoPrehVyuctTabulky::kZakladyKodu[i - 1]);
    }

    // An excluded key: nothing in the item table, but the item is recorded.
    sada.AddItem(sada.Polozky(), kBrezen09, 55, kVyloucen, 5, false);
    EXPECT_TRUE(sada.Polozky().GetCelkem().empty());
    EXPECT_TRUE(sada.Polozky().GetPodleKlicu().empty());
    EXPECT_EQ(kontext.polozky.count(55), 1u);

    CAoDistribuceNakladu rozdeleni(false, 10000);
    rozdeleni.AddShare(kA, kPrazdny, kPrazdny, kPrazdny, 5000);
    rozdeleni.AddShare(kB, kPrazdny, kPrazdny, kPrazdny, 5000);
    sada.AddItemWithKeyForItems({7, 3}, 11, kPrazdny, kPrazdny, kPrazdny, kPrazdny, &rozdeleni,
                                true, kBrezen09);
    // 11 over two halves: 5.5 each rounds to 6 (remainders -50), one over: B, the newer, 5.
    const auto& podleKlicu = sada.Polozky().GetPodleKlicu();
    EXPECT_EQ(podleKlicu.at(kA).at(MakeObdobiPolozka(kBrezen09, 3)), 6);
    EXPECT_EQ(podleKlicu.at(kB).at(MakeObdobiPolozka(kBrezen09, 7)), 5);
    EXPECT_EQ(sada.Polozky().GetCelkem().at(MakeObdobiPolozka(kBrezen09, 7)), 11);

    // Split by booked costs into table 3; an amount of 0 books nothing.
    CAoNakladyKodu naklady(&kontext);
    naklady.AddCode(kZaklad, kA, 200, false);
    naklady.AddCode(kZaklad, kC, 600, false);
    sada.AddSplit(3, kBrezen09, kPolozka, 3100, naklady, kZaklad, 0, 10, rozdeleni, rozdeleni);
    EXPECT_TRUE(sada.Tabulka(3).GetCelkem().empty());
    sada.AddSplit(3, kBrezen09, kPolozka, 3100, naklady, kZaklad, 400, 10, rozdeleni, rozdeleni);
    EXPECT_EQ(NaKlici(sada.Tabulka(3), kA, 10), 100);
    EXPECT_EQ(NaKlici(sada.Tabulka(3), kC, 10), 300);
    sada.AddSplitCodes(kBrezen09, kPolozka, 3100, naklady, kZaklad, 80, {2, -3}, rozdeleni,
                       rozdeleni);
    EXPECT_EQ(NaKlici(sada.Tabulka(4), kC, 2), 60);
    EXPECT_EQ(NaKlici(sada.Tabulka(4), kC, 3), -60);
    sada.AddSplitHealth3(kBrezen09, kPolozka, 0, naklady, kZaklad, 108, 1, rozdeleni, rozdeleni, 0,
                         0, 36, 2, 72, 3);
    // Shares 27 : 81 (13.5 % of 200 and 600); thirds 9 : 27 and the rest 18 : 54.
    EXPECT_EQ(NaKlici(sada.Tabulka(6), kA, 1), 27);
    EXPECT_EQ(NaKlici(sada.Tabulka(6), kC, 2), 27);
    EXPECT_EQ(NaKlici(sada.Tabulka(6), kC, 3), 54);

    sada.Reset(nullptr);
    EXPECT_TRUE(sada.Polozky().GetCelkem().empty());
    EXPECT_TRUE(sada.Tabulka(3).GetCelkem().empty());
    EXPECT_EQ(sada.Tabulka(3).GetContext(), nullptr);
    EXPECT_THROW(
        sada.AddSplit(8, kBrezen09, kPolozka, 0, naklady, kZaklad, 1, 1, rozdeleni, rozdeleni),
        std::out_of_range);
}

TEST(PrehVyuctTabulkyTest, RowRecordsSetTheirUnusedValuesToZero)
{
    const CAoPrehVyuctRadek radek(1000, 1099, 5, 6, 7, 10, 28100);
    EXPECT_EQ(radek.kodOd, 1000);
    EXPECT_EQ(radek.kodDo, 1099);
    EXPECT_EQ(radek.hodnoty, (std::array<qint32, 6>{5, 6, 0, 0, 0, 7}));
    EXPECT_EQ(radek.format, 10);
    EXPECT_EQ(radek.popis, 28100);
    const CAoPrehVyuctPopis popis(30010);
    EXPECT_EQ(popis.format1, 0);
    EXPECT_TRUE(popis.text.isEmpty());
}

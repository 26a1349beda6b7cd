#include "common/CBoMzdaS.h"

#include "common/CZulpasException.h"

#include <gtest/gtest.h>
#include <list>
#include <tuple>
#include <vector>

namespace {

CBoMzdaS polozka(quint8 odkud, quint16 kod, quint8 cislo, qint32 hodnota = 0)
{
    return CBoMzdaS(hodnota, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, odkud, kod, cislo);
}

using Klic = std::tuple<int, int, int>;

std::vector<Klic> klice(const std::list<CBoMzdaS>& seznam)
{
    std::vector<Klic> result;
    for (const CBoMzdaS& p : seznam)
        result.emplace_back(p.odkud, p.kod, p.cislo);
    return result;
}

TEST(CBoMzdaSTest, ListOrderPutsUnnumberedItemsAfterTheNumberedOnes)
{
    std::list<CBoMzdaS> seznam;
    for (const Klic& k : {Klic{1, 1000, 1}, Klic{0, 1000, 0}, Klic{0, 1000, 2}, Klic{0, 1000, 1},
                          Klic{0, 1100, 1}}) {
        const auto [o, k2, c] = k;
        const CBoMzdaS p = polozka(quint8(o), quint16(k2), quint8(c));
        // Placed by the order alone: the first element that sorts after it.
        auto misto = seznam.begin();
        while (misto != seznam.end() && !misto->IsAfter(p))
            ++misto;
        seznam.insert(misto, p);
    }
    EXPECT_EQ(
        klice(seznam),
        (std::vector<Klic>{{0, 1000, 1}, {0, 1000, 2}, {0, 1000, 0}, {0, 1100, 1}, {1, 1000, 1}}));
}

TEST(CBoMzdaSTest, InsertionNumbersAfterThePredecessorOfTheSameCode)
{
    std::list<CBoMzdaS> seznam;
    EXPECT_EQ(InsertMzda(seznam, polozka(0, 1000, 0))->cislo, 1);
    EXPECT_EQ(InsertMzda(seznam, polozka(0, 1000, 0))->cislo, 2);
    // An item that is there already is not added twice.
    const auto existujici = InsertMzda(seznam, polozka(0, 1000, 2, 77));
    EXPECT_EQ(existujici->hodnota, 0);
    EXPECT_EQ(seznam.size(), 2u);
    InsertMzda(seznam, polozka(0, 1000, 3));
    // Another code behind 1000/3 starts at 1.
    EXPECT_EQ(InsertMzda(seznam, polozka(0, 2000, 0))->cislo, 1);
    // The first element is compared too.
    EXPECT_EQ(InsertMzda(seznam, polozka(0, 1000, 1, 8))->hodnota, 0);
    EXPECT_EQ(seznam.size(), 4u);
}

TEST(CBoMzdaSTest, EqualityByKeyAndByEveryField)
{
    CBoMzdaS a = polozka(0, 1000, 1, 5);
    CBoMzdaS b = a;
    EXPECT_TRUE(a.IsEqualAll(b));
    b.cislo_zakazka = 4000000000u;
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_FALSE(a.IsEqualAll(b));
}

TEST(CBoMzdaSTest, CodesNoItemMayHaveAreRefused)
{
    for (quint16 kod : {quint16(999), quint16(7000), quint16(9999)})
        EXPECT_THROW(polozka(0, kod, 1), CZulpasException) << kod;
    EXPECT_NO_THROW(polozka(0, 6999, 1));
    EXPECT_NO_THROW(polozka(0, 10000, 1));
}

} // namespace

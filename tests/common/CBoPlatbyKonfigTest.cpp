#include "common/CBoPlatbyKonfig.h"

#include <gtest/gtest.h>
#include <vector>

TEST(CBoPlatbyKonfigTest, EntriesAreReplacedAndUnitsOrderedByCodeThenUnit)
{
    CBoPlatbyKonfig konfig;
    CAoPlatbaKonfig platba;
    platba.platba_zpusob = 2;
    konfig.SetPlatbaFirmy(3000, platba);
    platba.platba_zpusob = 3;
    konfig.SetPlatbaFirmy(3000, platba);
    ASSERT_NE(konfig.FindPlatbaFirmy(3000), nullptr);
    EXPECT_EQ(konfig.FindPlatbaFirmy(3000)->platba_zpusob, 3);
    EXPECT_EQ(konfig.FindPlatbaFirmy(3001), nullptr);

    for (const auto& [kod, utvar] : std::vector<std::pair<quint16, qint32>>{
             {10002, 1}, {3000, 8}, {3000, -1}, {3500, 2}, {3000, 8}})
        konfig.SetPlatbaUtvaru(kod, utvar, platba);
    std::vector<std::pair<quint16, qint32>> poradi;
    for (const auto& [key, entry] : konfig.GetPlatbyUtvaru())
        poradi.emplace_back(key.GetHodnota(), key.GetCislo());
    EXPECT_EQ(poradi, (std::vector<std::pair<quint16, qint32>>{
                          {3000, -1}, {3000, 8}, {3500, 2}, {10002, 1}}));
    EXPECT_NE(konfig.FindPlatbaUtvaru(3500, 2), nullptr);
    EXPECT_EQ(konfig.FindPlatbaUtvaru(3500, 8), nullptr);

    konfig.Clear();
    EXPECT_TRUE(konfig.GetPlatbyFirmy().empty());
    EXPECT_TRUE(konfig.GetPlatbyUtvaru().empty());
}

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

namespace {

// The firm pays the advance tax (3000) from another account (bank connection 7, priority 3,
// due 2 days after the pay day, payee 500, cost centre 21); the main account is connection 1.
CBoPlatbyKonfig firmaSJinymUctem()
{
    CBoPlatbyKonfig k;
    CAoPlatbaKonfig f;
    f.platba_zpusob = 2;
    f.bspoj_id = 7;
    f.splat_dny = 2;
    f.platba_priorita = 3;
    f.org_id = 500;
    f.ustav = QStringLiteral("0800");
    f.ucet = QStringLiteral("12345");
    f.ucetni_str = 21;
    k.SetPlatbaFirmy(3000, f);
    return k;
}

CAoPlatbaKonfig podleFirmy()
{
    CAoPlatbaKonfig u;
    u.platba_zpusob = CBoPlatbyKonfig::kPodleFirmy;
    u.splat_dny = CBoPlatbyKonfig::kPodleFirmy;
    u.platba_priorita = CBoPlatbyKonfig::kPodleFirmy;
    return u;
}

} // namespace

TEST(CBoPlatbyKonfigTest, TheFirmsEntryAndItsDefaults)
{
    const CBoPlatbyKonfig k = firmaSJinymUctem();
    EXPECT_EQ(k.GetBankSpojFirmy(3000, 1), 7);
    EXPECT_EQ(k.GetOrgFirmy(3000, 99), 500);
    EXPECT_EQ(k.GetZpusobFirmy(3000), 2);
    EXPECT_EQ(k.GetSplatDnyFirmy(3000), 2);
    EXPECT_EQ(k.GetPrioritaFirmy(3000), 3);
    EXPECT_EQ(k.GetUcetFirmy(3000), QStringLiteral("12345"));
    EXPECT_EQ(k.GetUcetniStrFirmy(3000), 21);
    // A code without an entry: method 1, zeros, empty texts and the defaults passed in.
    EXPECT_EQ(k.GetZpusobFirmy(3200), 1);
    EXPECT_EQ(k.GetPrioritaFirmy(3200), 0);
    EXPECT_EQ(k.GetSplatDnyFirmy(3200), 0);
    EXPECT_EQ(k.GetBankSpojFirmy(3200, 1), 1);
    EXPECT_EQ(k.GetOrgFirmy(3200, 99), 99);
    EXPECT_EQ(k.GetUstavFirmy(3200), QString());
}

TEST(CBoPlatbyKonfigTest, AUnitDefersToTheFirmWhereItsEntrySaysSo)
{
    CBoPlatbyKonfig k = firmaSJinymUctem();
    // Unit 4 as created: every look-up gives the firm's values.
    k.SetPlatbaUtvaru(3000, 4, podleFirmy());
    EXPECT_EQ(k.GetZpusobUtvaru(3000, 4), 2);
    EXPECT_EQ(k.GetSplatDnyUtvaru(3000, 4), 2);
    EXPECT_EQ(k.GetPrioritaUtvaru(3000, 4), 3);
    EXPECT_EQ(k.GetBankSpojUtvaru(3000, 4, 1), 7);
    EXPECT_EQ(k.GetOrgUtvaru(3000, 4, 99), 500);
    EXPECT_EQ(k.GetUcetUtvaru(3000, 4), QStringLiteral("12345"));
    EXPECT_EQ(k.GetUcetniStrUtvaru(3000, 4), 21);
    // A unit without an entry is the firm too.
    EXPECT_EQ(k.GetBankSpojUtvaru(3000, 5, 1), 7);

    // Unit 6 pays from the main account although the firm uses another one: the default
    // connection and no texts. Its own due days of -100 are an ordinary value; its cost
    // centre is its own.
    CAoPlatbaKonfig hlavni = podleFirmy();
    hlavni.platba_zpusob = 1;
    hlavni.splat_dny = -100;
    hlavni.ucetni_str = 33;
    k.SetPlatbaUtvaru(3000, 6, hlavni);
    EXPECT_EQ(k.GetBankSpojUtvaru(3000, 6, 1), 1);
    EXPECT_EQ(k.GetUcetUtvaru(3000, 6), QString());
    EXPECT_EQ(k.GetZpusobUtvaru(3000, 6), 1);
    EXPECT_EQ(k.GetSplatDnyUtvaru(3000, 6), -100);
    EXPECT_EQ(k.GetPrioritaUtvaru(3000, 6), 3);
    EXPECT_EQ(k.GetUcetniStrUtvaru(3000, 6), 33);
    // Not paid at all (3): the default connection; callers read the method and skip.
    CAoPlatbaKonfig neplatit = podleFirmy();
    neplatit.platba_zpusob = 3;
    k.SetPlatbaUtvaru(3000, 8, neplatit);
    EXPECT_EQ(k.GetBankSpojUtvaru(3000, 8, 1), 1);
    EXPECT_EQ(k.GetZpusobUtvaru(3000, 8), 3);
}

TEST(CBoPlatbyKonfigTest, PaymentsByPayeeTakeTheLowestUnitWithThatPayee)
{
    CBoPlatbyKonfig k = firmaSJinymUctem();
    for (const auto& [utvar, priorita] : {std::pair{9, 5}, std::pair{3, 11}}) {
        CAoPlatbaKonfig u = podleFirmy();
        u.org_id = 700;
        u.platba_priorita = quint16(priorita);
        k.SetPlatbaUtvaru(3000, utvar, u);
    }
    const CAoTLong<quint16> klic = k.FindUtvarPrijemce(3000, 700);
    EXPECT_EQ(klic.GetHodnota(), 3000);
    EXPECT_EQ(klic.GetCislo(), 3);
    EXPECT_EQ(k.GetPrioritaPrijemce(3000, 700), 11);
    EXPECT_EQ(k.GetOrgPrijemce(3000, 700, 99), 700);
    EXPECT_EQ(k.GetSplatDnyPrijemce(3000, 700), 2);
    // No unit has payee 800: the firm decides.
    EXPECT_EQ(k.FindUtvarPrijemce(3000, 800).GetHodnota(), 0);
    EXPECT_EQ(k.GetPrioritaPrijemce(3000, 800), 3);
    EXPECT_EQ(k.GetBankSpojPrijemce(3000, 800, 1), 7);
    // The taxes' payees per unit, the tax office as the default.
    EXPECT_EQ(k.GetOrgZalohoveDane(3, 42), 700);
    EXPECT_EQ(k.GetOrgSrazkoveDane(3, 42), 42);
}

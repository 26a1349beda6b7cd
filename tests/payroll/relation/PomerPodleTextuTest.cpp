#include "payroll/relation/PomerPodleTextu.h"

#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// A relation of the tables from 2009: kind 1 is an employment relation, 7 an agreement.
CAoPracPomerS pomerTextu(quint16 cislo, const QString& oznaceni, qint32 od, qint32 do_,
                         quint8 druh09 = 1)
{
    CAoPracPomerS pomer(cislo);
    pomer.ppomer_cislo = oznaceni;
    pomer.praczac = InitDatumFromInt(od);
    pomer.prackon = InitDatumFromInt(do_);
    pomer.druh07 = druh09;
    pomer.druh = druh09 == 7 ? 3 : 0;
    return pomer;
}

class PomerPodleTextuTest : public testing::Test
{
protected:
    // The look-up's result and position, -1 for the end position.
    std::pair<int, qsizetype> najdi(const QString& text)
    {
        qsizetype pozice = 99;
        const int vysledek = FindPomerPodleTextu(pomery, hledani, text, pozice);
        return {vysledek, pozice == qsizetype(pomery.size()) ? -1 : pozice};
    }

    std::vector<CAoPracPomerS> pomery;
    CAoHledaniPomeru hledani{CAoObdobi(3, 2009), 0, {}};
};

using PomerVysledek = std::pair<int, qsizetype>;

} // namespace

TEST_F(PomerPodleTextuTest, NumberAndIdentifierForms)
{
    pomery = {pomerTextu(1, "A1", 20080101, 0), pomerTextu(2, "B2", 20080101, 0),
              pomerTextu(3, "C3", 20090101, 0, 7)};
    EXPECT_EQ(najdi(":2"), PomerVysledek(1, 1));
    EXPECT_EQ(najdi(":3"), PomerVysledek(1, 2));
    EXPECT_EQ(najdi(":9"), PomerVysledek(0, -1)); // no fallback for the number form
    EXPECT_EQ(najdi("B2"), PomerVysledek(1, 1));
    EXPECT_EQ(najdi("C3"), PomerVysledek(1, 2));
    EXPECT_EQ(najdi("X"), PomerVysledek(0, -1));
    // The number form takes precedence over an identifier that reads the same.
    pomery[0].ppomer_cislo = ":2";
    EXPECT_EQ(najdi(":2"), PomerVysledek(1, 1));
}

TEST_F(PomerPodleTextuTest, NoExplicitRelation)
{
    pomery = {pomerTextu(1, "A1", 20080101, 0)};
    EXPECT_EQ(najdi("$"), PomerVysledek(1, 0));

    pomery.push_back(pomerTextu(2, "B2", 20080101, 0));
    EXPECT_EQ(najdi("$"), PomerVysledek(0, -1)); // two relations active in the period

    // Only one active in the period.
    pomery[0].prackon = InitDatumFromInt(20090215);
    EXPECT_EQ(najdi("$"), PomerVysledek(1, 1));
    // A relation whose identifier has "$" is not offered.
    pomery[1].ppomer_cislo = "B$";
    EXPECT_EQ(najdi("$"), PomerVysledek(0, -1));
}

TEST_F(PomerPodleTextuTest, EngineStatePrefersARelationWithoutWorkingTimeItem)
{
    pomery = {pomerTextu(1, "A1", 20080101, 0), pomerTextu(2, "B2", 20080101, 0),
              pomerTextu(3, "C3", 20080101, 0)};
    std::set<quint16> sPolozkou = {1, 2, 3};
    hledani.sPolozkouUvazku = [&](const CAoPracPomerS& pomer) {
        return sPolozkou.count(pomer.cislo_pp) > 0;
    };
    EXPECT_EQ(najdi("$"), PomerVysledek(0, -1));
    hledani.stavStroje = 9;
    EXPECT_EQ(najdi("$"), PomerVysledek(1, 2)); // every month has an item: the last one
    sPolozkou.erase(2);
    EXPECT_EQ(najdi("$"), PomerVysledek(1, 1));
    hledani.stavStroje = 10;
    EXPECT_EQ(najdi("$"), PomerVysledek(1, 1));
    // An identifier that names no relation is not helped by the engine state.
    EXPECT_EQ(najdi("X"), PomerVysledek(0, -1));
}

TEST_F(PomerPodleTextuTest, DateForm)
{
    pomery = {pomerTextu(1, "A1", 20070101, 20081231), pomerTextu(2, "B2", 20080601, 0),
              pomerTextu(3, "C3", 20090301, 20091231), pomerTextu(4, "D4", 20090101, 0, 7),
              pomerTextu(5, "E5", 20100101, 0)};
    // Two non-agreement relations overlap 2009: the later in the list wins.
    EXPECT_EQ(najdi("/20090101-20091231"), PomerVysledek(1, 2));
    EXPECT_EQ(najdi("/20080101-20081231"), PomerVysledek(1, 1));
    // Open relations overlap later years too; the agreement D4 is never found by dates.
    EXPECT_EQ(najdi("/20110101-20111231"), PomerVysledek(1, 4));
    // Dates before every relation: the fallbacks of "$" apply, two relations are active.
    EXPECT_EQ(najdi("/19900101-19901231"), PomerVysledek(0, -1));
    // Empty parts are open.
    EXPECT_EQ(najdi("/20091201         "), PomerVysledek(1, 4));

    // With one relation, an agreement is refused in the date form.
    pomery = {pomerTextu(4, "D4", 20090101, 0, 7)};
    EXPECT_EQ(najdi("/19900101-19901231"), PomerVysledek(0, -1));
    EXPECT_EQ(najdi("$"), PomerVysledek(1, 0));
    pomery = {pomerTextu(1, "A1", 20090101, 0)};
    EXPECT_EQ(najdi("/19900101-19901231"), PomerVysledek(1, 0));
}

TEST(PomerProImportTest, NoExplicitRelationWithOneRelation)
{
    const CAoObdobi obdobi(3, 2009);
    const COleDateTime datum = InitDatum(2009, 3, 1);
    std::vector<CAoPracPomerS> pomery = {pomerTextu(258, "A", 20090201, 0)};
    qsizetype pozice = 5;
    std::vector<quint8> cisla;
    EXPECT_EQ(FindPomerProImport(pomery, obdobi, false, "$", datum, 1, pozice, cisla), 1);
    EXPECT_EQ(pozice, 1);
    EXPECT_EQ(cisla, std::vector<quint8>{2}); // the low byte of 258

    EXPECT_EQ(FindPomerProImport(pomery, obdobi, true, "$", datum, 1, pozice, cisla), 0);
    EXPECT_EQ(pozice, 0);

    pomery[0].praczac = datum;
    EXPECT_EQ(FindPomerProImport(pomery, obdobi, false, "$", datum, 7, pozice, cisla), 1);
    EXPECT_EQ(FindPomerProImport(pomery, obdobi, false, "$", datum, 1, pozice, cisla), 0);
    EXPECT_EQ(pozice, 0);

    // Ended before the date: resolved, without a position.
    pomery[0].praczac = InitDatum(2008, 1, 1);
    pomery[0].prackon = InitDatum(2009, 2, 28);
    EXPECT_EQ(FindPomerProImport(pomery, obdobi, false, "$", datum, 1, pozice, cisla), 0);
    EXPECT_EQ(pozice, 1);
}

TEST(PomerProImportTest, NoExplicitRelationWithSeveral)
{
    const CAoObdobi obdobi(3, 2009);
    const std::vector<CAoPracPomerS> pomery = {pomerTextu(1, "A", 20090301, 0, 7),
                                               pomerTextu(2, "B", 20090301, 0),
                                               pomerTextu(3, "C", 20090301, 0)};
    qsizetype pozice = 0;
    std::vector<quint8> cisla;
    EXPECT_EQ(
        FindPomerProImport(pomery, obdobi, true, "$", InitDatum(2009, 3, 1), 1, pozice, cisla), 0);
    EXPECT_EQ(pozice, 1);
    EXPECT_EQ(cisla, (std::vector<quint8>{1, 2}));

    cisla.clear();
    EXPECT_EQ(
        FindPomerProImport(pomery, obdobi, true, "$", InitDatum(2009, 3, 2), 1, pozice, cisla), 1);
    EXPECT_EQ(pozice, 3);
    EXPECT_EQ(cisla, (std::vector<quint8>{1, 2, 3}));
}

TEST(PomerProImportTest, NumberIdentifierAndDateForms)
{
    const CAoObdobi obdobi(3, 2009);
    const COleDateTime datum = InitDatum(2009, 3, 1);
    const std::vector<CAoPracPomerS> pomery = {pomerTextu(1, "A", 20080101, 0, 7),
                                               pomerTextu(2, "B", 20080101, 20081231),
                                               pomerTextu(3, "C", 20090101, 0)};
    qsizetype pozice = 0;
    std::vector<quint8> cisla;
    EXPECT_EQ(FindPomerProImport(pomery, obdobi, false, ":3", datum, 1, pozice, cisla), 0);
    EXPECT_EQ(pozice, 2);
    EXPECT_EQ(cisla, (std::vector<quint8>{1, 2, 3}));
    EXPECT_EQ(FindPomerProImport(pomery, obdobi, false, ":4", datum, 1, pozice, cisla), 1);
    EXPECT_EQ(pozice, 3);
    EXPECT_EQ(FindPomerProImport(pomery, obdobi, false, "A", datum, 1, pozice, cisla), 0);
    EXPECT_EQ(pozice, 0);

    // The first relation that is not an agreement decides alone, and the answer stays 1.
    cisla.clear();
    EXPECT_EQ(
        FindPomerProImport(pomery, obdobi, false, "/20080601-20080630", datum, 1, pozice, cisla),
        1);
    EXPECT_EQ(pozice, 1);
    EXPECT_EQ(cisla, std::vector<quint8>{2});
    EXPECT_EQ(
        FindPomerProImport(pomery, obdobi, false, "/20090601-20090630", datum, 1, pozice, cisla),
        1);
    EXPECT_EQ(pozice, 3);
}

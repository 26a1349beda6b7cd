/*
 * These tests check that a selection key of number, kind, start and end sorts in a map in the
 * order a list shows. The start decides first, then the end, then the kind.
 */
#include "common/CAoPomerVyber.h"

#include "common/DatumInline.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace {

TEST(CAoPomerVyberTest, KeysOrderByStartEndKindAndNumber)
{
    const COleDateTime leden = InitDatum(2009, 1, 1);
    const COleDateTime brezen = InitDatum(2009, 3, 31);
    std::map<CAoPomerVyber, QString> pomery;
    pomery.emplace(CAoPomerVyber(1, 53, leden, InitDatumNull()), "otevřený");
    pomery.emplace(CAoPomerVyber(2, 7, leden, brezen), "druh 7");
    pomery.emplace(CAoPomerVyber(3, 3, leden, brezen), "druh 3");
    pomery.emplace(CAoPomerVyber(4, 0, InitDatumNull(), brezen), "bez začátku");
    QStringList poradi;
    for (const auto& [klic, text] : pomery)
        poradi << text;
    // An empty start sorts first but an empty end sorts last, as still open. The numbers 1 to 4
    // run against this order, so they cannot be what decides.
    EXPECT_EQ(poradi, (QStringList{"bez začátku", "druh 3", "druh 7", "otevřený"}));

    // The kind is kept as stored; the item copies key and text.
    const CAoPomerVyberPolozka polozka(pomery.rbegin()->first, pomery.rbegin()->second);
    EXPECT_EQ(polozka.klic.cisloPp, 1);
    EXPECT_EQ(polozka.klic.druh, 53);
    EXPECT_TRUE(IsDatumEqual(polozka.klic.datumOd, leden));
    EXPECT_EQ(polozka.klic.datumDo.GetStatus(), COleDateTime::null);
    EXPECT_EQ(polozka.text, QStringLiteral("otevřený"));
}

} // namespace

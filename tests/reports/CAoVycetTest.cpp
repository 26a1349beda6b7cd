#include "reports/CAoVycet.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// "pieces\ndenomination\namount" of the denominations that were used.
QStringList pouzite(const CAoVycet& vycet)
{
    QStringList radky;
    vycet.GetRadky(radky);
    QStringList vysledek;
    for (const QString& r : radky)
        if (!r.startsWith(QLatin1String("0\n")))
            vysledek.append(r);
    return vysledek;
}

TEST(CAoVycetTest, AmountsAreSplitLargestDenominationFirst)
{
    struct Pripad
    {
        qint32 maximum;
        bool cizi;
        std::optional<QString> mena;
        std::vector<qint32> castky;
        QStringList kusy;
    };
    const std::vector<Pripad> pripady = {
        // 5000+2000+1000+500+200+100+50+20+10+5+2+1 = 8 888.
        {0,
         false,
         std::nullopt,
         {8888},
         {"1\n5000\n5000", "1\n2000\n2000", "1\n1000\n1000", "1\n500\n500", "1\n200\n200",
          "1\n100\n100", "1\n50\n50", "1\n20\n20", "1\n10\n10", "1\n5\n5", "1\n2\n2", "1\n1\n1"}},
        // Nothing above 1000: 8 x 1000 and 888 as before.
        {1000,
         false,
         std::nullopt,
         {8888},
         {"8\n1000\n8000", "1\n500\n500", "1\n200\n200", "1\n100\n100", "1\n50\n50", "1\n20\n20",
          "1\n10\n10", "1\n5\n5", "1\n2\n2", "1\n1\n1"}},
        // Each payee's amount on its own: 3 = 2 + 1 twice, not 5 + 1.
        {0, false, std::nullopt, {3, 3}, {"2\n2\n4", "2\n1\n2"}},
        // A negative amount truncates toward zero: -8 = -5 - 2 - 1.
        {0, false, std::nullopt, {-8}, {"-1\n5\n-5", "-1\n2\n-2", "-1\n1\n-1"}},
        // Euro up to 200; pounds up to 50; a foreign list without a code up to 100.
        {0, true, QStringLiteral("EUR"), {250}, {"1\n200\n200", "1\n50\n50"}},
        {0, true, QStringLiteral("GBP"), {120}, {"2\n50\n100", "1\n20\n20"}},
        {0, true, std::nullopt, {350}, {"3\n100\n300", "1\n50\n50"}},
        // Another code, an empty one too, takes the crown set.
        {0, true, QString(), {7000}, {"1\n5000\n5000", "1\n2000\n2000"}},
    };
    for (const Pripad& p : pripady) {
        CAoVycet vycet(p.maximum, p.cizi, p.mena);
        qint32 soucet = 0;
        for (const qint32 c : p.castky) {
            vycet.AddCastka(c);
            soucet += c;
        }
        EXPECT_EQ(pouzite(vycet), p.kusy) << p.castky.front();
        EXPECT_EQ(vycet.GetSoucet(), soucet);
    }
}

TEST(CAoVycetTest, TheTableListsEveryDenominationAndClearsToZero)
{
    CAoVycet vycet(0, false, std::nullopt);
    // 8 = 5 + 2 + 1.
    vycet.AddCastka(8);
    QStringList radky;
    vycet.GetRadky(radky);
    ASSERT_EQ(radky.size(), 12);
    EXPECT_EQ(radky.front(), QStringLiteral("0\n5000\n0"));
    EXPECT_EQ(radky.back(), QStringLiteral("1\n1\n1"));
    vycet.Clear();
    EXPECT_EQ(vycet.GetSoucet(), 0);
    EXPECT_TRUE(pouzite(vycet).isEmpty());
}

} // namespace

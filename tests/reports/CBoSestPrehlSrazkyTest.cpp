// The deductions overview printed from the payments of a deductions run over a firm whose March
// 2010 the program computed and stored (VyplatniceFixture), read back from the PDF.
//
// The payments, in crowns: Černý's regular advance 5 000 (4000) and extraordinary advance
// 1 000 (4002), both in cash; the payouts (5099) of Adámková 15 850 and of Černý 9 850 (15 850
// less both advances), in cash. All have no way of payment: one way, three groups, together
// 4 payments and 31 700.

#include "reports/CBoSestPrehlSrazky.h"

#include "PdfStrany.h"
#include "PrvkyStrany.h"
#include "VyplatniceFixture.h"
#include "reports/CBoSestavyTovarna.h"

#include <gtest/gtest.h>

namespace {

// The overview of March 2010 in the given variant.
CAoSestParam parametryPrehleduSrazek(int varianta)
{
    CAoSestParam p;
    p.druh = 9;
    p.tisknout = varianta << 16;
    p.obdobiOd = CAoObdobi(3, 2010);
    p.obdobiDo = p.obdobiOd;
    return p;
}

class CBoSestPrehlSrazkyTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        datumyVyplat();
        zamestnanec({"Černý", "Petr", "103", 20000, 0, false, 5000, 0, 1000});
        zamestnanec({"Adámková", "Eva", "101", 20000, 0});
        spustitSrazky(QStringLiteral("\n25\n1\n"));
    }

    static CAoSestParam param(int varianta) { return parametryPrehleduSrazek(varianta); }
};

using prvky::textNa;

TEST_F(CBoSestPrehlSrazkyTest, TheGroupsOfAWayEndWithTheRecapitulationOfTheirCodes)
{
    CBoSestavyTovarna tovarna = CBoSestavyTovarna::Vychozi();
    RegisterSestavyPrehlSrazek(tovarna, &m_sestavy);
    for (const auto& [varianta, trida] :
         std::vector<std::pair<int, const char*>>{{0, "CBoSestSrazStand"},
                                                  {1, "CBoSestSrazZaklUdaje"},
                                                  {2, "CBoSestSrazPodrobUdaje"},
                                                  {3, "CBoSestSrazKomplet"},
                                                  {5, "CBoSestSrazStand"}}) {
        const auto s = tovarna.CreateSestava(9, param(varianta));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(tovarna.VyberTridu(9, param(varianta)), QString::fromLatin1(trida));
        EXPECT_NE(dynamic_cast<CBoSestPrehlSrazky*>(s.get()), nullptr) << trida;
    }

    CBoSestSrazStand s(9, &m_sestavy, param(0));
    ASSERT_EQ(s.PreparePages(1), 1);
    // Lines: the advance 4000 (header 0, item 2, footer 3), 4002 (5, 7, 8), the payouts (10,
    // 12 and 13, 14), the recapitulation (header 16, codes on 18 to 20, total on 21).
    const std::vector<CAoSestPrvek>& l = s.Definice().GetStrana(0).Prvky();
    std::vector<std::pair<int, int>> druhy;
    for (const CAoSestPrvek& p : l)
        druhy.emplace_back(p.Kind(), -p.Y());
    EXPECT_EQ(druhy, (std::vector<std::pair<int, int>>{{-1, 0},
                                                       {-3, 2},
                                                       {-2, 3},
                                                       {-1, 5},
                                                       {-3, 7},
                                                       {-2, 8},
                                                       {-1, 10},
                                                       {-3, 12},
                                                       {-2, 14},
                                                       {-4, 16},
                                                       {-6, 18},
                                                       {-6, 19},
                                                       {-6, 20},
                                                       {-5, 21}}));
    EXPECT_EQ(textNa(l, -3, 0, -12), QStringLiteral("3\n4"));
    EXPECT_EQ(textNa(l, -2, 0, -14).section(u'\n', 2), QStringLiteral("2\n25 700,00\n"));
    EXPECT_EQ(textNa(l, -5, 0, -21), QStringLiteral("4\n31 700,00\n"));

    prvky::Nakreslit(s, 1);
    const std::vector<CAoSestPrvek>& d = s.GetVykreslena().Prvky();
    // The payouts by department and name: Adámková first, her amount under 1075, in 9 points.
    EXPECT_EQ(textNa(d, -1, 200, -600), QStringLiteral("Adámková Eva"));
    EXPECT_EQ(textNa(d, -2, 1075, -600), QStringLiteral("15 850,00"));
    EXPECT_EQ(textNa(d, -1, 200, -650), QStringLiteral("Černý Petr"));
    EXPECT_EQ(textNa(d, -2, 1075, -650), QStringLiteral("9 850,00"));
    EXPECT_EQ(textNa(d, -2, 1075, -1050), QStringLiteral("31 700,00"));

    const QStringList strany = dukaz::PdfStrany(s, 1);
    for (const char* text :
         {"nezadán způsob převodu", "Útvar", "Pracovník", "Osobní číslo", "Částka Kč",
          "Adámková Eva", "15 850,00", "9 850,00", "25 700,00", "5 000,00", "1 000,00",
          "Rekapitulace položek k úhradě - nezadán způsob převodu", "Druh položek", "Počet",
          "Položky celkem:", "31 700,00"})
        EXPECT_TRUE(strany[0].contains(dukaz::bez(text))) << text << "\n"
                                                          << strany[0].toStdString();
}

TEST_F(CBoSestPrehlSrazkyTest, TheBasicVariantShowsThePreviousMonthAndTheChange)
{
    // No earlier month was paid: the previous amount 0 and the change equal to the amount.
    CBoSestSrazZaklUdaje s(9, &m_sestavy, param(1));
    ASSERT_EQ(s.PreparePages(1), 1);
    prvky::Nakreslit(s, 1);
    const std::vector<CAoSestPrvek>& d = s.GetVykreslena().Prvky();
    EXPECT_EQ(textNa(d, -2, 1375, -600), QStringLiteral("0"));
    EXPECT_EQ(textNa(d, -2, 1650, -600), QStringLiteral("15 850,00"));
    EXPECT_EQ(textNa(d, -1, 590, -600), QString()); // no personal-number column
    const QStringList strany = dukaz::PdfStrany(s, 1);
    for (const char* text : {"Zbývá Kč", "Minule Kč", "Změna", "15 850,00"})
        EXPECT_TRUE(strany[0].contains(dukaz::bez(text))) << text << "\n"
                                                          << strany[0].toStdString();
}

} // namespace

namespace {

TEST_F(CBoSestPrehlSrazkyTest, EachCurrencyOfAWayHasItsOwnRecapitulation)
{
    // Adámková's payout paid in euros: the crowns' recapitulation keeps 15 850 (Černý's 5 000,
    // 1 000 and 9 850), the euros' one Adámková's 15 850 alone, each named by its currency.
    sql(QStringLiteral("UPDATE ZSEST_PLATBY_CR SET mena='EUR' WHERE uplne_jmeno LIKE 'Ad%'"));
    CBoSestSrazStand s(9, &m_sestavy, param(0));
    ASSERT_EQ(s.PreparePages(1), 2);
    const auto celkem = [&](int strana) {
        for (const CAoSestPrvek& p : s.Definice().GetStrana(std::size_t(strana)).Prvky())
            if (p.Kind() == -5)
                return p.Text();
        return QString();
    };
    const auto zahlavi = [&](int strana) {
        for (const CAoSestPrvek& p : s.Definice().GetStrana(std::size_t(strana)).Prvky())
            if (p.Kind() == -4)
                return p.Text();
        return QString();
    };
    EXPECT_EQ(celkem(0), QStringLiteral("3\n15 850,00\n"));
    EXPECT_EQ(zahlavi(0), QStringLiteral("nezadán způsob převodu (CZK)"));
    EXPECT_EQ(celkem(1), QStringLiteral("1\n15 850,00\n"));
    EXPECT_EQ(zahlavi(1), QStringLiteral("nezadán způsob převodu (EUR)"));
}

} // namespace

namespace {

// The same month with Adámková's payout to her bank account (as she chose in her payout item).
class CBoSestPrehlSrazkyZpusobyTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        datumyVyplat();
        zamestnanec({"Černý", "Petr", "103", 20000, 0, false, 5000, 0, 1000});
        naUcet(zamestnanec({"Adámková", "Eva", "101", 20000, 0}), QStringLiteral("77"));
        spustitSrazky(QStringLiteral("\n25\n1\n"));
    }
};

// The cash way keeps Černý's advances 5 000 and 1 000 and his payout 9 850 (3 items, 15 850)
// on page 1, the bank way starts page 2 with her 15 850 alone. The report's pages run from its
// first to its second, so the print lays out and numbers both.
TEST_F(CBoSestPrehlSrazkyZpusobyTest, EachWayStartsItsOwnPageAndTheReportCountsThemAll)
{
    CBoSestSrazStand s(9, &m_sestavy, parametryPrehleduSrazek(0));
    ASSERT_EQ(s.PreparePages(3), 2);
    EXPECT_EQ(s.PrvniStrana(), 3);
    EXPECT_EQ(s.PosledniStrana(), 4);
    const QStringList strany = dukaz::PdfStrany(s, 2);
    ASSERT_EQ(strany.size(), 2);
    for (const char* text :
         {"nezadán způsob převodu", "Černý Petr 103 5 000,00", "Položky celkem: 3 15 850,00"})
        EXPECT_TRUE(strany[0].contains(dukaz::bez(text))) << text << "\n"
                                                          << strany[0].toStdString();
    for (const char* text :
         {"- na bankovní účet", "Adámková Eva 101 15 850,00 19-2000145399 0800 77",
          "Položky celkem: 1 15 850,00"})
        EXPECT_TRUE(strany[1].contains(dukaz::bez(text))) << text << "\n"
                                                          << strany[1].toStdString();
    EXPECT_FALSE(strany[0].contains(QStringLiteral("Adamkova"))) << strany[0].toStdString();
}

} // namespace

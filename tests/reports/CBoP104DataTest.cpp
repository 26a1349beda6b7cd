// The accumulator of the P1-04 statistics: how month values combine into the figure of a row,
// the corrections of the sub-totals and the rows written to the two work tables.

#include "reports/CBoP104Data.h"

#include "SestavyFirmyFixture.h"
#include "common/CAoObdobi.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyP104.h"

#include <gtest/gtest.h>

namespace {

std::size_t p104Sloupec(quint16 kod)
{
    const auto& k = CAoP104Radek::Kody();
    return std::size_t(std::find(k.begin(), k.end(), kod) - k.begin());
}

// The written figures of group 0 over January to March 2010.
struct P104Vysledek
{
    std::vector<CAoP104Radek> radky;
    std::vector<CAoP104TarRadek> tarify;
    qint32 operator()(quint16 kod) const { return radky.at(0).hodnoty.at(p104Sloupec(kod)); }
};

P104Vysledek p104Vyhodnotit(const CBoP104Data& d)
{
    P104Vysledek v;
    d.Vyhodnotit(
        CAoObdobi(1, 2010), CAoObdobi(3, 2010), [](qint32) { return QString(); }, v.radky,
        v.tarify);
    return v;
}

} // namespace

// Kind 0 averages over the months with a value, kind 1 over the report's three months, kind 2
// sums; a row keeps the kind of its first value, and a zero amount still makes its month count.
TEST(CBoP104DataTest, TheMonthsCombineByTheKindOfTheFirstValue)
{
    struct Pripad
    {
        quint16 radek;
        qint32 druh;
        std::vector<std::pair<quint16, qint64>> hodnoty;
        qint32 vysledek;
    };
    const Pripad pripady[] = {
        // 2 + 3 in January and February: 5 / 2 = 2.5 rounds to 3; over three months 1.67 to 2.
        {501, 0, {{1001, 2}, {1002, 3}}, 3},
        {502, 1, {{1001, 2}, {1002, 3}}, 2},
        {503, 2, {{1001, 2}, {1002, 3}, {1003, 4}}, 9},
        // -5 over two months: -2.5 away from zero to -3.
        {505, 0, {{1001, -2}, {1002, -3}}, -3},
        // 0 in January and 6 in February: 6 / 2 = 3, not 6.
        {507, 0, {{1001, 0}, {1002, 6}}, 3},
        // Two values of one month count as one month: (100 + 101) / 1.
        {509, 0, {{1001, 100}, {1001, 101}}, 201},
    };
    CBoP104Data d;
    for (const Pripad& p : pripady)
        for (const auto& [mesic, hodnota] : p.hodnoty)
            d.AddHodnota(0, p.radek, CAoP104Hodnota(mesic, hodnota, p.druh));
    // A later value of another kind is summed under the first kind: 10 + 20 summed = 30.
    d.AddHodnota(0, 511, CAoP104Hodnota(1001, 10, 2));
    d.AddHodnota(0, 511, CAoP104Hodnota(1002, 20, 0));
    const P104Vysledek v = p104Vyhodnotit(d);
    for (const Pripad& p : pripady)
        EXPECT_EQ(v(p.radek), p.vysledek) << p.radek;
    EXPECT_EQ(v(511), 30);
    CAoP104Hodnota jina(1001, 7, 3);
    jina.mesice[1001] = 7;
    EXPECT_EQ(CBoP104Data::Vysledek(jina, 3), 0);
}

// The sub-totals are made to add up: 319's parts 4, 4, 1, 0 of 10 put the 1 on the first of
// the two greatest; 103 becomes 302 + 319 whatever was added to it, and 102's remainder goes
// to 105 unless 104 is greater; 504's parts and 501's parts likewise.
TEST(CBoP104DataTest, TheSubTotalsAreMadeToAddUp)
{
    std::array<qint32, CAoP104Radek::kPocetHodnot> h{};
    const auto nastav = [&](quint16 kod, qint32 v) { h[p104Sloupec(kod)] = v; };
    const auto je = [&](quint16 kod) { return h[p104Sloupec(kod)]; };
    nastav(319, 10);
    for (const auto& [kod, v] : {std::pair<quint16, qint32>{330, 4}, {332, 4}, {334, 1}, {338, 0}})
        nastav(kod, v);
    nastav(302, 5);
    nastav(313, 2);
    nastav(315, 2);
    nastav(103, 999);
    nastav(102, 17);
    nastav(104, 1);
    nastav(105, 1);
    nastav(501, 9);
    nastav(504, 3);
    nastav(506, 3);
    nastav(512, 4);
    CBoP104Data::OpravitSoucty(h);
    EXPECT_EQ(je(330), 5);
    EXPECT_EQ(je(332), 4);
    // 302 = 5 against 2 + 2: the 1 goes to 313, the first of the equal greatest.
    EXPECT_EQ(je(313), 3);
    EXPECT_EQ(je(103), 15);
    // 17 - 15 - 1 - 1 = 0: nothing moves.
    EXPECT_EQ(je(104), 1);
    EXPECT_EQ(je(105), 1);
    // 501 = 9 against 3 + 4: the 2 goes to 512, the greater.
    EXPECT_EQ(je(504), 3);
    EXPECT_EQ(je(512), 6);

    std::array<qint32, CAoP104Radek::kPocetHodnot> g{};
    g[p104Sloupec(102)] = 10;
    g[p104Sloupec(302)] = 4;
    g[p104Sloupec(313)] = 4;
    g[p104Sloupec(319)] = 2;
    g[p104Sloupec(330)] = 2;
    g[p104Sloupec(104)] = 1;
    g[p104Sloupec(105)] = 1;
    CBoP104Data::OpravitSoucty(g);
    // 10 - 6 - 1 - 1 = 2 onto 105, since 104 is not greater.
    EXPECT_EQ(g[p104Sloupec(105)], 3);
    EXPECT_EQ(g[p104Sloupec(104)], 1);
}

// Tariff amounts per grade are summed over the employees; grades 0 and 17 leave the row with
// sixteen zeros, and a zero amount makes no row.
TEST(CBoP104DataTest, TariffGradesSumOverTheEmployees)
{
    CBoP104Data d;
    d.AddTarifStupen(405, 1, 3, 800);
    d.AddTarifStupen(405, 2, 3, 1000);
    d.AddTarifStupen(405, 2, 16, 500);
    d.AddTarifStupen(410, 1, 0, 700);
    d.AddTarifStupen(410, 1, 17, 700);
    d.AddTarifStupen(420, 1, 5, 0);
    d.AddHodnota(0, 102, CAoP104Hodnota(1001, 1, 1));
    const P104Vysledek v = p104Vyhodnotit(d);
    ASSERT_EQ(v.tarify.size(), 2u);
    EXPECT_EQ(v.tarify[0].radek, 405);
    EXPECT_EQ(v.tarify[0].stupne[2], 1800);
    EXPECT_EQ(v.tarify[0].stupne[15], 500);
    EXPECT_EQ(v.tarify[1].radek, 410);
    EXPECT_EQ(v.tarify[1].stupne, (std::array<qint32, 16>{}));
}

namespace {

class CBoP104DataZapisTest : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    CDBSestavy m_sestavy;
};

} // namespace

// Two facility kinds and a tariff row written to the work tables in place of an earlier run's;
// a kind whose figures are all 0 gets no row but the tariff rows are written all the same.
TEST_F(CBoP104DataZapisTest, TheRunsRowsReplaceTheEarlierOnes)
{
    {
        CBoP104Data d;
        d.AddHodnota(9, 102, CAoP104Hodnota(1001, 5, 1));
        d.WriteData(CAoObdobi(1, 2010), CAoObdobi(1, 2010), m_sestavy);
    }
    CBoP104Data d;
    d.AddHodnota(2, 107, CAoP104Hodnota(1001, 1500000, 2));
    d.AddHodnota(2, 107, CAoP104Hodnota(1002, 1500000, 2));
    d.AddHodnota(1, 102, CAoP104Hodnota(1001, 3000, 1));
    d.AddHodnota(3, 107, CAoP104Hodnota(1001, 0, 2));
    d.AddTarifStupen(417 + 9, 1, 5, 1000);
    d.WriteData(CAoObdobi(1, 2010), CAoObdobi(3, 2010), m_sestavy);
    std::vector<CAoP104Radek> radky;
    std::vector<CAoP104TarRadek> tarify;
    CDBSestavyP104(m_sestavy).ReadP104(radky, tarify);
    ASSERT_EQ(radky.size(), 2u);
    EXPECT_EQ(radky[0].druh_zar, 1);
    // 3 000 over three months: 1 000; its remainder beyond 302 + 319 = 0 goes to 105.
    EXPECT_EQ(radky[0].hodnoty[p104Sloupec(102)], 1000);
    EXPECT_EQ(radky[0].hodnoty[p104Sloupec(105)], 1000);
    EXPECT_EQ(radky[1].druh_zar, 2);
    EXPECT_EQ(radky[1].hodnoty[p104Sloupec(107)], 3000000);
    ASSERT_EQ(tarify.size(), 1u);
    EXPECT_EQ(tarify[0].radek, 426);
    EXPECT_EQ(tarify[0].stupne[4], 1000);
}

// A figure beyond what a column holds is refused, never wrapped.
TEST(CBoP104DataTest, AFigureBeyondThirtyTwoBitsIsRefused)
{
    CBoP104Data d;
    d.AddHodnota(0, 107, CAoP104Hodnota(1001, 2'000'000'000, 2));
    d.AddHodnota(0, 107, CAoP104Hodnota(1002, 2'000'000'000, 2));
    std::vector<CAoP104Radek> radky;
    std::vector<CAoP104TarRadek> tarify;
    EXPECT_ANY_THROW(d.Vyhodnotit(
        CAoObdobi(1, 2010), CAoObdobi(3, 2010), [](qint32) { return QString(); }, radky, tarify));
}

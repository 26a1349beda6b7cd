// The recapitulation's collected table: keys, the row-code sums of the groups and the firm
// total, placing rows into the order, rule lines and the averaged head counts.

#include "reports/CBoRekapData.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoSestParam.h"

#include <gtest/gtest.h>

namespace {

using Klic = CBoRekapData::keySkupina;

CAoZdrojParam rekapBeh(quint16 kodLst, int mesicOd, int mesicDo)
{
    CAoZdrojParam beh;
    beh.id = kodLst;
    beh.obdobi_od = CAoObdobi(quint8(mesicOd), 2010);
    beh.obdobi_do = CAoObdobi(quint8(mesicDo), 2010);
    return beh;
}

TEST(CBoRekapDataKlic, KeysMergeFromLowerLevelsAndOrderById)
{
    // (0,5,0,0) over (7,0,0,0) over (9,9,9,9) gives (7,5,9,9).
    EXPECT_EQ(CBoRekapData::Sloucit(Klic(0, 5, 0, 0), Klic(7), Klic(9, 9, 9, 9)), Klic(7, 5, 9, 9));
    // A first id of -1 takes nothing, also when it came from the level below.
    EXPECT_EQ(CBoRekapData::Sloucit(Klic(-1), Klic(1, 2, 3, 4), Klic(5, 5, 5, 5)), Klic(-1));
    EXPECT_EQ(CBoRekapData::Sloucit(Klic(), Klic(-1, 2, 0, 0), Klic(3, 3, 3, 3)),
              Klic(-1, 2, 0, 0));
    EXPECT_LT(Klic(0, 0, 0, 1), Klic(0, 0, 1, 0));
    EXPECT_LT(Klic(-1), Klic());
    EXPECT_EQ(Klic(3, 0, -2, 4).FormatKlic(), QStringLiteral("3\n0\n-2\n4\n"));
}

// A caption of the combined kinds is one part per grouping level: line 0 all parts joined,
// each ended by a line feed, a line n the n-th part alone. Without a data service every id
// reads as not given.
TEST(CBoRekapDataKlic, CaptionsOfCombinedLevelsJoinTheirParts)
{
    EXPECT_EQ(CBoRekapData::JoinTexty({}), QString());
    EXPECT_EQ(CBoRekapData::JoinTexty({QStringLiteral("Dílna")}), QStringLiteral("Dílna\n"));
    EXPECT_EQ(CBoRekapData::JoinTexty({QStringLiteral("A"), QString(), QStringLiteral("C")}),
              QStringLiteral("A\n\nC\n"));

    CBoRekapData data(rekapBeh(56, 3, 3), nullptr);
    data.m_vecUrovne = {100, 102};
    const Klic klic(1, 2, 3, 4);
    const QString nezadano = QString::fromUtf8("<nezadáno>");
    EXPECT_EQ(data.TextSloupce(nullptr, 56, klic, 0), nezadano + u'\n' + nezadano + u'\n');
    EXPECT_EQ(data.TextSloupce(nullptr, 56, klic, 2), nezadano);
    EXPECT_EQ(data.TextSloupce(nullptr, 56, klic, 3), QString());
    data.m_vecUrovne.clear();
    EXPECT_EQ(data.TextSloupce(nullptr, 56, klic, 0), QString());
}

TEST(CBoRekapDataParametry, LinesSixToEightOfTheFirstTextWithTheirDefaults)
{
    const struct
    {
        const char* text;
        qint32 varianta, oddelit, tarif;
    } pripady[] = {
        {"", 0, 1, 0},
        {"0\n0\n0\n6\n0\n0\n1", 1, 1, 0},
        {"0\n0\n0\n6\n0\n0\n0\n0\n1", 0, 0, 1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        CAoSestParam definice;
        definice.lst_param = QString::fromLatin1(p.text);
        const CBoRekapData data(rekapBeh(5, 3, 3), &definice);
        EXPECT_EQ(data.m_nVarianta, p.varianta);
        EXPECT_EQ(data.m_bOddelitPlaty, p.oddelit);
        EXPECT_EQ(data.m_bTarifniPlat, p.tarif);
        EXPECT_EQ(data.m_setKody, (std::set<qint32>{11, 12, 30157, 30158}));
    }
}

TEST(CBoRekapDataSlozky, ZeroForcedAndEmptyKeysFollowTheirRules)
{
    CBoRekapData data(rekapBeh(5, 3, 3), nullptr);
    // Zero, not forced: nothing at all.
    data.AddSlozka(Klic(4), 1000, 0, false);
    EXPECT_FALSE(data.JeKodPouzit(1000));
    EXPECT_TRUE(data.m_celkem.m_mapSumy.empty());
    // Forced zero: the row is present with 0 in the firm total, no group.
    data.AddSlozka(Klic(4), 30156, 0, true);
    EXPECT_TRUE(data.JeKodPouzit(30156));
    EXPECT_EQ(data.m_celkem.m_mapSumy.count(30156), 1u);
    EXPECT_TRUE(data.m_setSkupiny.empty());
    // The empty key adds to the firm total only while it forms no group.
    data.AddSlozka(Klic(), 1000, 700, false);
    EXPECT_EQ(data.m_celkem.GetSuma(1000), 700);
    EXPECT_TRUE(data.m_setSkupiny.empty());
    data.m_bPrazdnaSkupina = 1;
    data.AddSlozka(Klic(), 1000, 50, false);
    EXPECT_EQ(data.GetCastka(Klic(), 1000), 50);
    EXPECT_EQ(data.m_setSkupiny.count(Klic()), 1u);
    // A key of -1 forms its group but stays out of the firm total.
    data.AddSlozka(Klic(-1, 4, 0, 0), 1000, 100, false);
    EXPECT_EQ(data.GetCastka(Klic(-1, 4, 0, 0), 1000), 100);
    EXPECT_EQ(data.m_celkem.GetSuma(1000), 750);
}

TEST(CBoRekapDataSlozky, PairedAndDependentAmountsNeedTheirCompanion)
{
    CBoRekapData data(rekapBeh(5, 3, 3), nullptr);
    data.AddSlozkaZavisla(Klic(4), 30133, 500, 0, false);
    EXPECT_FALSE(data.JeKodPouzit(30133));
    EXPECT_TRUE(data.m_celkem.m_mapSumy.empty());
    data.AddSlozkaZavisla(Klic(4), 30133, 0, 3, false);
    EXPECT_TRUE(data.JeKodPouzit(30133));
    EXPECT_EQ(data.m_celkem.m_mapSumy.count(30133), 1u);
    EXPECT_TRUE(data.m_mapSkupiny.empty());
    data.AddSlozkaDvojice(Klic(4), 30134, 0, 7, false);
    EXPECT_TRUE(data.JeKodPouzit(30134));
    EXPECT_EQ(data.m_celkem.GetSuma(30134), 0);
    EXPECT_TRUE(data.m_mapSkupiny.empty());
    // Once the group exists a companion alone gives it an entry 0.
    data.AddSlozka(Klic(4), 1000, 10, false);
    data.AddSlozkaZavisla(Klic(4), 30135, 0, 2, false);
    EXPECT_EQ(data.m_mapSkupiny.at(Klic(4)).m_mapSumy.count(30135), 1u);
}

// A triple places the month row, the queued past-months rows, the past row and the combined
// row when both parts have data; a range queues the past-months row of a component.
TEST(CBoRekapDataPoradi, TriplesAndPastMonthRows)
{
    CBoRekapData data(rekapBeh(5, 3, 3), nullptr);
    for (const qint32 kod : {1000, 51000, 8100, 9100, 10100})
        data.AddSlozka(Klic(1), kod, 1, false);
    data.ZaradRozsah(1000, 1099);
    data.ZaradTrojici(7100, false);
    EXPECT_EQ(data.m_vecPoradi, (std::vector<qint32>{1000, 8100, 51000, 9100, 10100}));
    EXPECT_EQ(data.m_nRadku, 5);
    // A forced row without data is placed; a code not used is not.
    data.ZaradRadek(30156, true);
    data.ZaradRadek(30155);
    EXPECT_EQ(data.m_vecPoradi.back(), 30156);
}

TEST(CBoRekapDataVyska, RuleLinesByCodeAndOrder)
{
    CBoRekapData data(rekapBeh(5, 3, 3), nullptr);
    data.m_vecPoradi = {8802, 30150, 30153};
    const struct
    {
        qint32 kod;
        quint16 rok;
        quint8 vyska;
    } pripady[] = {
        {12, 2010, 2},    {5099, 2010, 3},  {30163, 2010, 0}, {30156, 2010, 3}, {30151, 2010, 0},
        {30154, 2010, 0}, {30174, 2010, 2}, {8802, 2010, 3},  {10802, 2010, 1}, {7805, 2010, 3},
        {11517, 2008, 1}, {11517, 2009, 0}, {11518, 2009, 1}, {36110, 2010, 0}, {36000, 2010, 3},
        {19000, 2010, 3}, {31044, 2010, 3}, {33044, 2010, 1}, {1000, 2010, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.kod);
        EXPECT_EQ(data.VyskaRadku(p.kod, p.rok), p.vyska);
    }
    // 8802 takes a rule above only when its combined row follows.
    data.m_vecPoradi.push_back(10802);
    EXPECT_EQ(data.VyskaRadku(8802, 2010), 2);
}

// The annual kinds average the head counts over the months: 92 over three months is 31; the
// monthly kinds keep the sum. Equal with-corrections rows are dropped everywhere.
TEST(CBoRekapDataPocty, AnnualKindsAverageHeadCounts)
{
    for (const quint16 kodLst : {52, 51}) {
        CBoRekapData data(rekapBeh(kodLst, 1, 3), nullptr);
        data.AddSlozka(Klic(2), 30126, 92, false);
        data.AddSlozka(Klic(2), 30129, 92, false);
        data.AddSlozka(Klic(3), 30128, 3, false);
        data.AddSlozka(Klic(3), 30131, 9, false);
        data.PrumerujPocty();
        data.VyradShodneOpravy();
        EXPECT_EQ(data.GetCastka(Klic(2), 30126), kodLst == 52 ? 31 : 92);
        EXPECT_FALSE(data.JeKodPouzit(30129));
        EXPECT_EQ(data.m_celkem.m_mapSumy.count(30129), 0u);
        // 3 and 9 (1 and 3 averaged) differ in group 3, so the row stays.
        EXPECT_TRUE(data.JeKodPouzit(30131));
    }
}

} // namespace

namespace {

// Which values of the tax record a tax item adds to (the values not listed stay 0).
TEST(CAoDanHodnotyTest, EachItemAddsToTheValuesOfItsCodeAndSubKind)
{
    const struct
    {
        quint16 kod;
        bool minuly;
        quint16 druh;
        std::vector<int> hodnoty;
    } pripady[] = {
        {3008, false, 0, {11, 13, 15, 18, 20, 21, 23, 25, 26, 33, 35, 36, 37, 38}},
        {3008, true, 0, {11, 13, 15, 19, 20, 21, 24, 25, 26, 34, 35, 36, 37, 38}},
        {3010, false, 10, {17, 18, 20, 21, 23, 25, 26, 33, 35, 36, 37, 38}},
        {3010, false, 1, {31, 33, 35, 36, 37, 38}},
        {3010, false, 12, {29, 23, 25, 26, 33, 35, 36, 37, 38}},
        {3010, false, 3, {}},
        {3011, false, 1, {41, 43, 45, 46, 47, 48}},
        {3012, true, 0, {42, 44, 45, 46, 47, 48}},
        {3013, false, 1, {27, 23, 25, 26, 33, 35, 36, 37, 38}},
        {35225, false, 0, {1, 38}},
        {35225, false, 100, {21, 26, 36, 38}},
        {35225, false, 200, {1, 21, 26, 36, 38}},
        {35246, false, 0, {10, 46, 48}},
        {3016, false, 0, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.kod << "/" << p.druh << (p.minuly ? " past" : ""));
        CAoDanHodnoty zaznam;
        zaznam.AddPolozka(p.kod, 7, p.minuly, p.druh);
        for (int n = 1; n <= 48; ++n) {
            const bool ma = std::find(p.hodnoty.begin(), p.hodnoty.end(), n) != p.hodnoty.end();
            EXPECT_EQ(zaznam.Hodnota(n), ma ? 7 : 0) << "value " << n;
        }
    }
}

} // namespace

namespace {

// Two groups with sickness bases of 10 001 each in 2009: 25 % rounded up gives each 2 501, the
// firm's 20 002 gives 5 001; the group named by line 4, without data of its own, takes the
// differences: -1 in the employer's and the total premium, -1 in the employer's sickness part
// (2.3 %: 231 + 231 against 461) and state-employment-policy part (1.2 %: 121 + 121 against
// 241), +1 in the employer's pension part (2 149 + 2 149 against 4 299).
TEST(CBoRekapDataSocPoj, TheRemainderGroupTakesTheRoundingDifferences)
{
    using H = CAoSocPojHodnoty;
    CAoSestParam definice;
    definice.lst_param = QStringLiteral("0\n0\n0\n6\n9");
    CBoRekapData data(rekapBeh(5, 3, 3), &definice);
    const CAoObdobi brezen(3, 2009);
    for (const qint32 skupina : {1, 2})
        data.AddSocPojNemoc(brezen, false, Klic(skupina), Klic(), Klic(), 7,
                            {10001, 10001, 651, 0, 0});
    data.DorovnejSocPoj();
    const CAoTLong<quint16> klic(GetObdobiKod(brezen), 7);
    const H& a = data.m_mapSkupiny.at(Klic(1)).m_mapSocPoj.at(klic);
    const H& firma = data.m_celkem.m_mapSocPoj.at(klic);
    EXPECT_EQ(a.nemocMesic[H::kZamestnavatel], 2501);
    EXPECT_EQ(a.nemocMesic[H::kCelkem], 2501 + 651);
    EXPECT_EQ(firma.nemocMesic[H::kZamestnavatel], 5001);
    ASSERT_EQ(data.m_setSkupiny.count(Klic(9)), 1u);
    const H& zbytek = data.m_mapSkupiny.at(Klic(9)).m_mapSocPoj.at(klic);
    EXPECT_EQ(zbytek.nemocMesic[H::kZamestnavatel], -1);
    EXPECT_EQ(zbytek.nemocMesic[H::kCelkem], -1);
    EXPECT_EQ(zbytek.rozpis1[H::kZamNemoc], -1);
    EXPECT_EQ(zbytek.rozpis1[H::kZamSpz], -1);
    EXPECT_EQ(zbytek.rozpis1[H::kZamDuchod], 1);
    EXPECT_EQ(zbytek.nemocMesic[H::kZaklad], 0);
}

// The records take their values as the accumulators state: the 2008 split of the employee's
// premium, half the compensation away from zero, the discount block.
TEST(CBoRekapDataSocPoj, AccumulatorsFillTheirBlocks)
{
    using H = CAoSocPojHodnoty;
    CBoRekapData data(rekapBeh(5, 3, 3), nullptr);
    const CAoObdobi rok2008(3, 2008);
    data.AddSocPojNemoc(rok2008, false, Klic(1), Klic(), Klic(), 7, {0, 10000, 800, 0, 0});
    data.AddSocPojNahrady(rok2008, Klic(1), Klic(), Klic(), 7, {0, 3, 0});
    data.AddSocPojNahrady(rok2008, Klic(1), Klic(), Klic(), 9, {0, -3, 0});
    data.AddSocPojSlevy(rok2008, Klic(1), Klic(), Klic(), 7, {1, 2, 3, 4, 5, 6});
    data.AddSocPojNemoc(rok2008, false, Klic(1), Klic(), Klic(), 8, {0, 0, 0, 0, 0});
    const H& r =
        data.m_mapSkupiny.at(Klic(1)).m_mapSocPoj.at(CAoTLong<quint16>(GetObdobiKod(rok2008), 7));
    EXPECT_EQ(r.rozpis1[H::kPracNemoc], 110);
    EXPECT_EQ(r.rozpis1[H::kPracDuchod], 650);
    EXPECT_EQ(r.rozpis1[H::kPracSpz], 40);
    // 2 for 3 and -2 for -3.
    EXPECT_EQ(r.nahrada, 3);
    EXPECT_EQ(r.puleNahrady, 2);
    EXPECT_EQ(r.zakladBezPuleNahrady, -2);
    EXPECT_EQ(data.m_mapSkupiny.at(Klic(1))
                  .m_mapSocPoj.at(CAoTLong<quint16>(GetObdobiKod(rok2008), 9))
                  .puleNahrady,
              -2);
    EXPECT_EQ(std::vector<qint32>({r.slevaSuma, r.mimoradnaSlevaSuma, r.vracenaSleva1,
                                   r.vracenaSleva2, r.slevaPrepinac, r.slevaPocet}),
              std::vector<qint32>({1, 2, 5, 6, 3, 4}));
    // All zeros are dropped: no record for office 8.
    EXPECT_EQ(data.m_setSocPoj.count(8), 0u);
}

} // namespace

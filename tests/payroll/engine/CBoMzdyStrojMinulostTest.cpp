#include "../PayrollTestSupport.h"
#include "CelyMesicFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoProgress.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/rules/RozdilPolozek.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// The progress window as the walks drive it.
class MinulostH4Progress : public CDaoProgress
{
public:
    void Create(int, const QString&) override {}
    void SetMessage(const QString& text) override { zpravy << text; }
    void SetRange(int low, int high) override
    {
        rozsah = high - low;
        krokPredRozsahem = krok;
    }
    void SetStep(int velikost) override { krok = velikost; }
    void StepIt() override { ++kroky; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

    QStringList zpravy;
    int rozsah = -1;
    int kroky = 0;
    int krok = 0; // none set
    int krokPredRozsahem = 0;
};

// Employee 7 with relation 1 since January 2008; data from January 2008, current month June
// 2009. Stored items: March 2009 wage 1000 (100) and item 3040, April 2009 wage 1000 (200).
class MinulostH4Test : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        m_stav->ResetBezFirmy();
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 6, 2009, 0, 0, 0, 0, 0, 0);
        mzda(903, 1000, 100);
        mzda(904, 1000, 200);
        sql(QStringLiteral("INSERT INTO DAN (firma_id, pracovnik_id, mesic, odkud, kod, cislo, "
                           "hodnota) VALUES (0, 7, 903, 0, 3040, 1, 55)"));
        stroj.m_otevren = true;
        stroj.m_pracovnikId = 7;
        CAoPracPomerS& pomer = stroj.m_pomery.emplace_back(1);
        pomer.praczac = InitDatum(2008, 1, 1);
        stroj.m_mesic.SetObdobi(CAoObdobi(6, 2009));
        stroj.m_mesic.AddPomerMes(&pomer);
    }

    void mzda(quint16 mesic, quint16 kod, qint32 hodnota)
    {
        sql(QStringLiteral("INSERT INTO MZDA (firma_id, pracovnik_id, mesic, cislo_pp, odkud, kod, "
                           "cislo, hodnota) VALUES (0, 7, %1, 1, 0, %2, 1, %3)")
                .arg(mesic)
                .arg(kod)
                .arg(hodnota));
    }

    static const CBoMzdaS* najdi(const std::list<CBoMzdaS>& seznam, quint8 odkud, quint16 kod)
    {
        for (const CBoMzdaS& p : seznam)
            if (p.odkud == odkud && p.kod == kod)
                return &p;
        return nullptr;
    }

    CBoMzdyStroj stroj;
};

TEST_F(MinulostH4Test, AMonthIsReadOnceWithTheMonthsAfterIt)
{
    CBoPracMes mesic;
    EXPECT_FALSE(stroj.LoadPracMes(mesic, CAoObdobi(6, 2009))); // the current period
    EXPECT_FALSE(stroj.LoadPracMes(mesic, CAoObdobi(7, 2009)));
    EXPECT_FALSE(stroj.LoadPracMes(mesic, CAoObdobi(12, 2007))); // before the data
    EXPECT_TRUE(stroj.m_cache.empty());

    ASSERT_TRUE(stroj.LoadPracMes(mesic, CAoObdobi(3, 2009)));
    EXPECT_TRUE(mesic.GetObdobi().IsEqual(CAoObdobi(3, 2009)));
    ASSERT_EQ(mesic.m_pomery.size(), 1u);
    EXPECT_EQ(mesic.m_pomery.front().GetPomer(), &stroj.m_pomery.front());
    ASSERT_NE(najdi(mesic.m_pomery.front().m_mzdy, 0, 1000), nullptr);
    EXPECT_EQ(najdi(mesic.m_pomery.front().m_mzdy, 0, 1000)->hodnota, 100);
    ASSERT_NE(mesic.FindPolozka(0, 3040, 1), nullptr);
    // March to May are in the cache.
    std::vector<quint16> klice;
    for (const auto& [klic, m] : stroj.m_cache)
        klice.push_back(klic);
    EXPECT_EQ(klice, (std::vector<quint16>{903, 904, 905}));

    // Served from the cache afterwards, whatever the data set holds now.
    sql(QStringLiteral("DELETE FROM MZDA"));
    ASSERT_TRUE(stroj.LoadPracMes(mesic, CAoObdobi(4, 2009)));
    EXPECT_EQ(najdi(mesic.m_pomery.front().m_mzdy, 0, 1000)->hodnota, 200);
    EXPECT_NE(stroj.FindCacheMes(CAoObdobi(5, 2009)), nullptr);
    EXPECT_EQ(stroj.FindCacheMes(CAoObdobi(2, 2009)), nullptr);
}

TEST_F(MinulostH4Test, WithoutRelationsNothingIsCached)
{
    stroj.m_mesic.m_pomery.clear();
    stroj.m_pomery.clear();
    CBoPracMes mesic;
    EXPECT_FALSE(stroj.LoadPracMes(mesic, CAoObdobi(3, 2009)));
    EXPECT_TRUE(stroj.m_cache.empty());
}

TEST_F(MinulostH4Test, ANewEmployeeHasRelationMonthsWithoutStoredItems)
{
    stroj.m_pracovnikId = -1;
    CBoPracMes mesic;
    ASSERT_TRUE(stroj.LoadPracMes(mesic, CAoObdobi(3, 2009)));
    ASSERT_EQ(mesic.m_pomery.size(), 1u);
    EXPECT_TRUE(mesic.m_pomery.front().m_mzdy.empty());
    EXPECT_TRUE(mesic.m_dane.empty());
}

TEST_F(MinulostH4Test, PastPeriodMonths)
{
    m_stav->SelectMinuleObdobi(CAoObdobi(4, 2009));
    stroj.SetMinuleObdobi(CAoObdobi(4, 2009), true, 1);
    EXPECT_TRUE(stroj.m_historie1.GetObdobi().IsEqual(CAoObdobi(4, 2009)));
    EXPECT_TRUE(stroj.m_minulyMesic.GetObdobi().IsEqual(CAoObdobi(4, 2009)));
    ASSERT_EQ(stroj.GetPracMes(), &stroj.m_minulyMesic);
    EXPECT_EQ(najdi(stroj.GetPracMes()->m_pomery.front().m_mzdy, 0, 1000)->hodnota, 200);
    EXPECT_EQ(najdi(stroj.GetPracMes(true)->m_pomery.front().m_mzdy, 0, 1000)->hodnota, 200);

    CBoPracMes cil, druhy;
    EXPECT_TRUE(stroj.GetMinulyMesSouhrn(cil, druhy, CAoObdobi(3, 2009)));
    EXPECT_NE(druhy.FindPolozka(0, 3040, 1), nullptr);
    EXPECT_FALSE(stroj.GetMinulyMesSouhrn(cil, druhy, CAoObdobi(6, 2009)));
}

TEST_F(MinulostH4Test, ChangesOfThePastCarriedAsCorrectionItems)
{
    m_stav->SelectMinuleObdobi(CAoObdobi(4, 2009));
    stroj.SetMinuleObdobi(CAoObdobi(4, 2009), true, 1);
    CBoPomerMes& minuly = stroj.m_minulyMesic.m_pomery.front();
    CBoMzdaS& mzda = *minuly.FindPolozka(0, 1000, 1);
    const CBoMzdaS puvodni = mzda;
    mzda.hodnota = 250;
    CBoMzdaS nova;
    nova.kod = 1100;
    nova.hodnota = 10;
    minuly.AddPolozka(nova);
    CBoMzdaS dan;
    dan.kod = 3050;
    dan.hodnota = 7;
    stroj.m_minulyMesic.InsertPolozka(dan);
    // An old correction from April is replaced; one from March stays.
    CBoMzdaS stara;
    stara.kod = 1200;
    stara.odkud = 4;
    stroj.m_mesic.m_pomery.front().AddPolozka(stara);
    stara.odkud = 3;
    stroj.m_mesic.m_pomery.front().AddPolozka(stara);

    // The carry clears the past months: the changed item is compared as it was.
    const CBoMzdaS zmenena = mzda;
    m_stav->ResetObdobi();
    stroj.PrenesZmenyMinulosti(true);

    const auto& mzdy = stroj.m_mesic.m_pomery.front().m_mzdy;
    const CBoMzdaS* rozdil = najdi(mzdy, 4, 1000);
    ASSERT_NE(rozdil, nullptr);
    EXPECT_EQ(rozdil->hodnota, 50); // 250 - 200
    EXPECT_TRUE(rozdil->IsEqualAll([&] {
        CBoMzdaS r = RozdilPolozek(zmenena, puvodni, 0);
        r.odkud = 4;
        r.informace |= 0x0001; // a difference to add to the item
        return r;
    }()));
    ASSERT_NE(najdi(mzdy, 4, 1100), nullptr);
    EXPECT_EQ(najdi(mzdy, 4, 1100)->hodnota, 10);
    EXPECT_EQ(najdi(mzdy, 4, 1100)->informace & 0x0001, 0x0001); // a new item adds as well
    EXPECT_EQ(najdi(mzdy, 4, 1200), nullptr);
    EXPECT_NE(najdi(mzdy, 3, 1200), nullptr);
    ASSERT_NE(najdi(stroj.m_mesic.m_dane, 4, 3050), nullptr);
    // May was recomputed from its own data and changed nothing.
    EXPECT_EQ(najdi(mzdy, 5, 1000), nullptr);
    // May and the current month were computed; the past months are cleared.
    EXPECT_EQ(stroj.m_minulyMesic.GetObdobi().rok, 2009); // period stays, contents go
    EXPECT_TRUE(stroj.m_minulyMesic.m_pomery.empty());
}

TEST_F(MinulostH4Test, ARemovedItemIsReversed)
{
    m_stav->SelectMinuleObdobi(CAoObdobi(3, 2009));
    stroj.SetMinuleObdobi(CAoObdobi(3, 2009), true, 1);
    auto& mzdy = stroj.m_minulyMesic.m_pomery.front().m_mzdy;
    const CBoMzdaS puvodni = mzdy.front();
    mzdy.clear();
    stroj.PrenesZmenyMinulosti(false);
    const CBoMzdaS* zaporna = najdi(stroj.m_mesic.m_pomery.front().m_mzdy, 3, 1000);
    ASSERT_NE(zaporna, nullptr);
    EXPECT_EQ(zaporna->hodnota, -100);
    EXPECT_EQ(ZapornaPolozka(puvodni, 0).hodnota, -100);
    // A reversal does not add: folded into March it removes the wage item.
    EXPECT_EQ(zaporna->informace & 0x0001, 0);
}

TEST_F(MinulostH4Test, NoCarryWhenReadOnly)
{
    m_stav->SelectMinuleObdobi(CAoObdobi(4, 2009));
    stroj.SetMinuleObdobi(CAoObdobi(4, 2009), true, 1);
    stroj.m_minulyMesic.m_pomery.front().m_mzdy.clear();
    stroj.m_jenProCteni = true;
    stroj.PrenesZmenyMinulosti(true);
    EXPECT_TRUE(stroj.m_mesic.m_pomery.front().m_mzdy.empty());
    EXPECT_FALSE(stroj.m_minulyMesic.m_pomery.empty());
}

TEST_F(MinulostH4Test, RecalculationFromTheTwelveMonthWindow)
{
    m_stav->SelectMinuleObdobi(CAoObdobi(3, 2009));
    MinulostH4Progress progress;
    stroj.PrepocetOd12(&progress, false);
    // July 2008 to May 2009 and the current month.
    EXPECT_EQ(progress.rozsah, 12);
    EXPECT_EQ(progress.kroky, 12);
    ASSERT_EQ(progress.zpravy.size(), 12);
    EXPECT_EQ(progress.zpravy.front(), CAoObdobi(7, 2008).FormatNazevMesice(1, 1));
    EXPECT_EQ(progress.zpravy.back(), CAoObdobi(6, 2009).FormatNazevMesice(1, 1));
    // The past period in use is selected again.
    EXPECT_TRUE(m_stav->GetMinuleObdobi().IsEqual(CAoObdobi(3, 2009)));
    EXPECT_TRUE(stroj.m_historie1.GetObdobi().IsEqual(CAoObdobi(3, 2009)));
}

TEST_F(MinulostH4Test, WalksWithoutAWindowRestoreThePeriod)
{
    stroj.PrepocetMinulost(nullptr, false);
    EXPECT_EQ(m_stav->GetMinuleObdobi().rok, 0);

    stroj.PrepocetObdobi(CAoObdobi(5, 2009), false, true);
    EXPECT_EQ(m_stav->GetMinuleObdobi().rok, 0);

    // Nothing is open: nothing happens.
    stroj.m_otevren = false;
    stroj.PrepocetOd12(nullptr, false);
}

} // namespace

namespace {

// The engine over a saved employee of June 2009 (one relation since 2005, 20 000 Kč a month,
// eight hours a day), whose past months have no items of their own.
using OzpPrepocetTest = CelyMesicFixture;

} // namespace

// The range's relation-month passes rebuild each month's statistics row with the month's fund,
// eight hours times its working days: March 2009 22 days (10 560 min), April 21 (the firm's
// calendar holds Easter Monday the 13th; 10 080), May 19 (the 1st and 8th; 9 120), then the
// current June 22 (10 560). The period returns to the one asked for.
TEST_F(OzpPrepocetTest, TheStatisticsRowsAreRebuiltOverARangeAndThePeriodReturns)
{
    for (const COleDateTime& svatek :
         {InitDatum(2009, 4, 13), InitDatum(2009, 5, 1), InitDatum(2009, 5, 8)})
        CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(svatek, 0);
    CBoMzdyStroj& s = spocitej(6, 2009, 20000);
    CAoPracPomerS& pomer = s.m_pomery.front();
    // Computing June wrote June's row.
    EXPECT_EQ(ozpFondy(pomer), (std::vector<std::pair<quint16, qint32>>{{906, 10560}}));
    pomer.ozpRadky.clear();
    MinulostH4Progress progress;
    s.PrepocetOzp(&progress, CAoObdobi(3, 2009), CAoObdobi(5, 2009), CAoObdobi(6, 2009));
    EXPECT_EQ(ozpFondy(pomer), (std::vector<std::pair<quint16, qint32>>{
                                   {903, 10560}, {904, 10080}, {905, 9120}, {906, 10560}}));
    EXPECT_EQ(progress.rozsah, 3);
    // A step of one a month, set before the range: the bar reaches its end with the last
    // month, whatever step the window had.
    EXPECT_EQ(progress.krokPredRozsahem, 1);
    EXPECT_EQ(progress.kroky, 4);
    ASSERT_EQ(progress.zpravy.size(), 4);
    EXPECT_EQ(progress.zpravy.last(), CAoObdobi(6, 2009).FormatNazevMesice());
    EXPECT_EQ(m_stav->GetMinuleObdobi(), CAoObdobi());

    // Months before the data (they begin in January 2008) are not available: no row is
    // rebuilt and no period changes.
    pomer.ozpRadky.clear();
    s.PrepocetOzp(nullptr, CAoObdobi(1, 2007), CAoObdobi(12, 2007), CAoObdobi(6, 2009));
    EXPECT_TRUE(pomer.ozpRadky.empty());
    // An invalid first period stands for the return period: May 2009 alone, then June.
    s.PrepocetOzp(nullptr, CAoObdobi(0, 2009), CAoObdobi(5, 2009), CAoObdobi(5, 2009));
    EXPECT_EQ(ozpFondy(pomer),
              (std::vector<std::pair<quint16, qint32>>{{905, 9120}, {906, 10560}}));
    EXPECT_EQ(m_stav->GetMinuleObdobi(), CAoObdobi(5, 2009));
    m_stav->ResetObdobi();
}

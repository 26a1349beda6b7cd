// What a month takes over from the month before it: relation month by relation month in
// memory, and through the engine from the stored months when it reads the current month.

#include "../PayrollTestSupport.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"

#include <gtest/gtest.h>

namespace {

CBoMzdaS souhrnyPrumer(qint32 hodnota, quint16 informace = 0)
{
    CBoMzdaS p;
    p.kod = 6002;
    p.cislo = 1;
    p.hodnota = hodnota;
    p.informace = informace;
    return p;
}

class SouhrnyNavazaniTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        m_stav->ResetBezFirmy();
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 6, 2009, 0, 0, 0, 0, 0, 0);
        m_pomery[0].praczac = m_pomery[1].praczac = m_pomery[2].praczac = InitDatum(2008, 1, 1);
        for (int i = 0; i < 2; ++i)
            m_predchozi.AddPomerMes(&m_pomery[i]);
        for (CAoPracPomerS& p : m_pomery)
            m_mesic.AddPomerMes(&p);
        m_predchozi.FindPomer(1)->AddPolozka(souhrnyPrumer(15000));
        // An average marked 0x0200 is not carried.
        m_predchozi.FindPomer(2)->AddPolozka(souhrnyPrumer(17000, 0x0200));
    }

    CAoPracPomerS m_pomery[3] = {CAoPracPomerS(1), CAoPracPomerS(2), CAoPracPomerS(3)};
    CBoPracMes m_predchozi{CAoObdobi(5, 2009)};
    CBoPracMes m_mesic{CAoObdobi(6, 2009)};
};

} // namespace

TEST_F(SouhrnyNavazaniTest, EveryRelationMonthTakesOverFromItsOwnRelation)
{
    m_mesic.NavazatPredchozi(&m_predchozi, 0);
    ASSERT_TRUE(m_mesic.FindPomer(1)->m_pMzda6002Pred.has_value());
    EXPECT_EQ(m_mesic.FindPomer(1)->m_pMzda6002Pred->hodnota, 15000);
    EXPECT_FALSE(m_mesic.FindPomer(2)->m_pMzda6002Pred.has_value());
    EXPECT_FALSE(m_mesic.FindPomer(3)->m_pMzda6002Pred.has_value());

    // Without a previous month everything carried goes.
    m_mesic.NavazatPredchozi(nullptr, 0);
    EXPECT_FALSE(m_mesic.FindPomer(1)->m_pMzda6002Pred.has_value());
}

TEST_F(SouhrnyNavazaniTest, ThePartialTakeOverLeavesTheAverageAlone)
{
    m_mesic.FindPomer(3)->m_pMzda6002Pred = souhrnyPrumer(1);
    m_mesic.NavazatPredchoziCast(&m_predchozi, 0);
    EXPECT_FALSE(m_mesic.FindPomer(1)->m_pMzda6002Pred.has_value());
    ASSERT_TRUE(m_mesic.FindPomer(3)->m_pMzda6002Pred.has_value());
    EXPECT_EQ(m_mesic.FindPomer(3)->m_pMzda6002Pred->hodnota, 1);
}

namespace {

// Employee 7 with relation 1 since January 2008; data from January 2008, current month June
// 2009. Stored averages: April 2009 111,00 and May 2009 222,00.
class SouhrnyPredchoziDbTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        m_stav->ResetBezFirmy();
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 6, 2009, 0, 0, 0, 0, 0, 0);
        prumer(904, 11100);
        prumer(905, 22200);
        stroj.m_otevren = true;
        stroj.m_pracovnikId = 7;
        CAoPracPomerS& pomer = stroj.m_pomery.emplace_back(1);
        pomer.praczac = InitDatum(2008, 1, 1);
        stroj.m_mesic.SetObdobi(CAoObdobi(6, 2009));
        stroj.m_mesic.AddPomerMes(&pomer);
    }

    void prumer(quint16 mesic, qint32 hodnota)
    {
        sql(QStringLiteral("INSERT INTO MZDA (firma_id, pracovnik_id, mesic, cislo_pp, odkud, kod, "
                           "cislo, hodnota) VALUES (0, 7, %1, 1, 0, 6002, 1, %2)")
                .arg(mesic)
                .arg(hodnota));
    }

    const CBoPomerMes& pomerMes() const { return stroj.m_mesic.m_pomery.front(); }

    CBoMzdyStroj stroj;
};

} // namespace

TEST_F(SouhrnyPredchoziDbTest, TheMonthTakesOverFromTheStoredMonthBeforeIt)
{
    for (bool zHistorie : {false, true}) {
        stroj.m_cache.clear();
        stroj.NastavPredchozi(stroj.m_mesic, zHistorie, 0);
        ASSERT_TRUE(pomerMes().m_pMzda6002Pred.has_value()) << zHistorie;
        EXPECT_EQ(pomerMes().m_pMzda6002Pred->hodnota, 22200) << zHistorie;
        // May and the month before it were read.
        EXPECT_NE(stroj.FindCacheMes(CAoObdobi(4, 2009)), nullptr);
        EXPECT_EQ(stroj.FindCacheMes(CAoObdobi(3, 2009)), nullptr);
    }
}

// A month further back, taken over in place, still leaves in the cache every month that building
// it would read: the month before it and each month from there to the current one.
TEST_F(SouhrnyPredchoziDbTest, AnEarlierMonthReadsTheMonthsItsBuildingWouldRead)
{
    CBoPracMes brezen(CAoObdobi(3, 2009));
    brezen.AddPomerMes(&stroj.m_pomery.front());
    stroj.NastavPredchozi(brezen, true, 0);
    for (quint8 mesic = 1; mesic <= 5; ++mesic)
        EXPECT_NE(stroj.FindCacheMes(CAoObdobi(mesic, 2009)), nullptr) << int(mesic);
    EXPECT_EQ(stroj.m_cache.size(), 5u);
}

TEST_F(SouhrnyPredchoziDbTest, ReadingTheCurrentMonthTakesOverToo)
{
    ASSERT_TRUE(stroj.LoadMes(stroj.m_mesic));
    ASSERT_TRUE(pomerMes().m_pMzda6002Pred.has_value());
    EXPECT_EQ(pomerMes().m_pMzda6002Pred->hodnota, 22200);
}

// The month before the kept data is no past month: what was carried goes.
TEST_F(SouhrnyPredchoziDbTest, NoPastMonthBeforeTheData)
{
    stroj.m_mesic.SetObdobi(CAoObdobi(1, 2008));
    stroj.m_mesic.m_pomery.front().m_pMzda6002Pred = souhrnyPrumer(5);
    stroj.NastavPredchozi(stroj.m_mesic, true, 0);
    EXPECT_FALSE(pomerMes().m_pMzda6002Pred.has_value());
    EXPECT_TRUE(stroj.m_cache.empty());
}

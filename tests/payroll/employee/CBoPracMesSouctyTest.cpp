#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <array>
#include <gtest/gtest.h>

namespace {

CBoMzdaS souctyPolozka(quint8 odkud, quint16 kod, qint32 hodnota, qint32 sazba = 0,
                       qint32 pocjed = 0, qint32 pocdal = 0, quint16 informace = 0)
{
    return CBoMzdaS(hodnota, sazba, pocjed, pocdal, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, odkud,
                    kod, 0);
}

CBoSrazkaS souctySrazka(quint8 odkud, quint16 kod, qint32 hodnota, qint32 sazba, qint32 pocjed,
                        quint8 zpusob)
{
    CBoSrazkaS srazka(souctyPolozka(odkud, kod, hodnota, sazba, pocjed));
    srazka.zpusob = zpusob;
    return srazka;
}

void souctyDefinuj(CBoSlozkyStav& slozky, quint16 kod, quint8 vypocet, quint8 danzapocet,
                   quint16 informace)
{
    CAoPopisSlozka popis;
    popis.vypocet = vypocet;
    popis.danzapocet = danzapocet;
    popis.informace = informace;
    slozky.SetPopis(kod, popis);
}

// March 2009: relation 1 (begun in January) with wage, absence, computed and insurance items,
// relation 2 beginning in May (not yet begun: nothing of it counts), the employee's tax items,
// advances of two origins and deductions of several methods. The expected values are worked
// out by hand in the tests.
class CBoPracMesSouctyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        souctyDefinuj(m_slozky, 1000, 1, 0x40, 0);
        souctyDefinuj(m_slozky, 1100, 1, 0, 0);
        souctyDefinuj(m_slozky, 1115, 1, 0, 0);
        souctyDefinuj(m_slozky, 1900, 1, 0, 0);
        souctyDefinuj(m_slozky, 1950, 1, 0x40, 0x4000);
        souctyDefinuj(m_slozky, 2607, 1, 0x40, 0);
        souctyDefinuj(m_slozky, 2800, 1, 0, 0);
        souctyDefinuj(m_slozky, 2300, 1, 0, 0);
        souctyDefinuj(m_slozky, 2100, 190, 0x40, 0);
        souctyDefinuj(m_slozky, 5000, 91, 0x40, 0);
        souctyDefinuj(m_slozky, 5001, 91, 0x40, 0);
        souctyDefinuj(m_slozky, 5002, 98, 0x40, 0);
        souctyDefinuj(m_slozky, 5003, 91, 0x40, 0);
        souctyDefinuj(m_slozky, 5099, 90, 0x40, 0);

        m_pomery[0].praczac = InitDatum(2009, 1, 1);
        m_pomery[0].druh07 = 1;
        m_pomery[1].praczac = InitDatum(2009, 5, 1);
        m_pomery[1].druh07 = 1;
        m_mesic.AddPomerMes(&m_pomery[0]);
        m_mesic.AddPomerMes(&m_pomery[1]);

        for (const CBoMzdaS& p : {souctyPolozka(0, 1000, 3000000), souctyPolozka(2, 1000, 100000),
                                  souctyPolozka(0, 1100, 50000), souctyPolozka(0, 1115, 8000),
                                  souctyPolozka(0, 1900, 20000), souctyPolozka(0, 1950, 10000),
                                  souctyPolozka(0, 2607, 40000), souctyPolozka(0, 2800, 15000),
                                  souctyPolozka(0, 3016, 195000), souctyPolozka(0, 3025, 135000),
                                  souctyPolozka(2, 3016, 5000)})
            m_mesic.AddMzdaPomer(1, p);
        m_mesic.AddNeprit(1, CBoNeprS(souctyPolozka(0, 2300, 25000)));
        m_mesic.AddNeprit(1, CBoNeprS(souctyPolozka(0, 2100, 12000)));
        m_mesic.AddMzdaPomer(2, souctyPolozka(0, 1000, 999999));
        m_mesic.AddMzdaPomer(2, souctyPolozka(0, 3016, 77777));

        m_mesic.InsertPolozka(souctyPolozka(0, 3008, 300000));
        m_mesic.InsertPolozka(souctyPolozka(0, 3013, 10000, 0, 0, 4000, 0x0004));
        m_mesic.InsertPolozka(souctyPolozka(0, 3076, -50000));
        m_mesic.InsertPolozka(souctyPolozka(2, 3009, 7000));
        m_mesic.AddSrazka(CBoSrazkaS(souctyPolozka(0, 4000, 500000)));
        m_mesic.AddSrazka(CBoSrazkaS(souctyPolozka(3, 4001, 100000)));
        // A refund, a refund paid to a bank account (never negative), a negative rate per
        // units, the pay-out and a carried-over refund kept at its value.
        m_mesic.AddSrazka(souctySrazka(0, 5000, 0, -50000, 0, 0));
        m_mesic.AddSrazka(souctySrazka(0, 5001, 0, -30000, 0, 3));
        m_mesic.AddSrazka(souctySrazka(0, 5002, 0, -250, 150, 0));
        m_mesic.AddSrazka(souctySrazka(0, 5099, 123, 0, 0, 0));
        m_mesic.AddSrazka(souctySrazka(1, 5003, -6000, 0, 0, 0));
    }

    CBoSlozkyStav m_slozky;
    std::array<CAoPracPomerS, 2> m_pomery{CAoPracPomerS(1), CAoPracPomerS(2)};
    CBoPracMes m_mesic{CAoObdobi(3, 2009)};
};

TEST_F(CBoPracMesSouctyTest, RelationMonthSplitsItsItemsIntoGroups)
{
    std::array<qint64, 8> t{};
    const qint64 hruba =
        m_mesic.m_pomery.front().RozdelPrijmy(m_slozky, 0, t, m_mesic.GetObdobi(), false);
    // Everything but the in-kind 1100 and 1115, the correction included.
    EXPECT_EQ(hruba, 3222000);
    const std::array<qint64, 8> ocekavane{3000000, 10000, 40000, 52000,
                                          112000,  20000, 58000, 20000};
    EXPECT_EQ(t, ocekavane);

    m_mesic.m_pomery.front().RozdelPrijmy(m_slozky, 0, t, m_mesic.GetObdobi(), true);
    EXPECT_EQ(t[0], 3100000);
}

// The settlement 2607 and the compensation of method 190 are compensations unless the
// relation is paid by the law on judges (6) or on constitutional officials (10), whose code
// the relation's pay-law code list item carries in its low byte (list kind 11 above it); the
// relation's kind code has no say.
TEST_F(CBoPracMesSouctyTest, CompensationsFollowThePayLawCodeNotTheRelationKind)
{
    struct Pripad
    {
        quint16 plzak;
        quint8 druh07;
        qint64 mzdy;
        qint64 nahrady;
        qint64 nepenezni;
    };
    // 2607 (40 000) and 2100 (12 000) are 52 000 of compensation; as wages they join the
    // 3 000 000 of 1000 and leave in the non-wage sum (112 000) only 1900, 2800 and 2300
    // (20 000 + 15 000 + 25 000).
    const Pripad pripady[] = {
        {0, 6, 3000000, 52000, 112000},
        {0, 10, 3000000, 52000, 112000},
        {11 * 256 + 6, 1, 3052000, 0, 60000},
        {11 * 256 + 10, 1, 3052000, 0, 60000},
        {11 * 256 + 7, 1, 3000000, 52000, 112000},
    };
    for (const Pripad& p : pripady) {
        m_pomery[0].plzak_kod = p.plzak;
        m_pomery[0].druh07 = p.druh07;
        std::array<qint64, 8> t{};
        m_mesic.m_pomery.front().RozdelPrijmy(m_slozky, 0, t, m_mesic.GetObdobi(), false);
        EXPECT_EQ(t[0], p.mzdy) << p.plzak << " " << int(p.druh07);
        EXPECT_EQ(t[3], p.nahrady) << p.plzak << " " << int(p.druh07);
        EXPECT_EQ(t[4], p.nepenezni) << p.plzak << " " << int(p.druh07);
    }
}

TEST_F(CBoPracMesSouctyTest, MonthTotalsOfOwnItems)
{
    CBoMesicSoucty s;
    EXPECT_EQ(m_mesic.ComputeMesicSoucty(m_slozky, 0, s, false), 2076004);
    EXPECT_EQ(s.hruba, 3000000);
    EXPECT_EQ(s.cista, 2420000);
    EXPECT_EQ(s.proSrazky, 2430004);
    EXPECT_EQ(s.davky, 40000);
    EXPECT_EQ(s.nahrady, 52000);
    EXPECT_EQ(s.nepenezni, 2532000);
    EXPECT_EQ(s.bezDane, 20000);
    EXPECT_EQ(s.naturalni, 58000);
    EXPECT_EQ(s.nepenezniBezX, 20000);
}

TEST_F(CBoPracMesSouctyTest, CarriedOverItemsCountInPartialSumsOnRequest)
{
    CBoMesicSoucty s;
    // The result is the same: a carried-over tax item lowers it either way.
    EXPECT_EQ(m_mesic.ComputeMesicSoucty(m_slozky, 0, s, true), 2076004);
    EXPECT_EQ(s.hruba, 3100000);
    EXPECT_EQ(s.cista, 2508000);
    EXPECT_EQ(s.proSrazky, 2518004);
}

TEST_F(CBoPracMesSouctyTest, ExcludedRelationLeavesOnlyTheEmployeeItems)
{
    m_pomery[0].zapoc_mesice = 0x0080;
    CBoMesicSoucty s;
    EXPECT_EQ(m_mesic.ComputeMesicSoucty(m_slozky, 1, s, false), -810996);
    EXPECT_EQ(s.hruba, 0);
    EXPECT_EQ(s.proSrazky, -304000 + 56004);
    // Kind 2 does not look at flag 0x0080.
    EXPECT_EQ(m_mesic.ComputeMesicSoucty(m_slozky, 2, s, false), 2076004);
}

TEST_F(CBoPracMesSouctyTest, RefundRaisesResultUnlessPaidOut)
{
    CBoMesicSoucty s;
    const qint64 sVratkou = m_mesic.ComputeMesicSoucty(m_slozky, 0, s, false);
    m_mesic.m_srazky.front().zpusob = 2;
    CBoMesicSoucty bez;
    EXPECT_EQ(m_mesic.ComputeMesicSoucty(m_slozky, 0, bez, false), sVratkou - 50000);
    EXPECT_EQ(bez.proSrazky, s.proSrazky - 50000);
    EXPECT_EQ(bez.cista, s.cista);
}

TEST_F(CBoPracMesSouctyTest, GetMesicSouctyHandsOutTheChosenValues)
{
    qint64 hruba = -1;
    qint64 proSrazky = -1;
    qint64 naturalni = -1;
    EXPECT_EQ(m_mesic.GetMesicSoucty(m_slozky, 0, &hruba, nullptr, &proSrazky, nullptr, nullptr,
                                     nullptr, &naturalni, nullptr, false),
              2076004);
    EXPECT_EQ(hruba, 3000000);
    EXPECT_EQ(proSrazky, 2430004);
    EXPECT_EQ(naturalni, 58000);
}

TEST_F(CBoPracMesSouctyTest, DeductionSumTakesPositiveValuesOfEveryOrigin)
{
    m_mesic.AddSrazka(souctySrazka(4, 5010, 900, 0, 0, 0));
    EXPECT_EQ(m_mesic.GetSrazkySoucet(), 123 + 900);
}

// A foster parent's relation: its reward 1120 and premiums come back into the totals, by the
// rules of the year.
struct SouctyPestounCase
{
    quint16 rok;
    qint64 vysledek;
    qint64 proSrazky;
    qint64 cista;
};

class CBoPracMesSouctyPestounTest : public ::testing::TestWithParam<SouctyPestounCase>
{
};

TEST_P(CBoPracMesSouctyPestounTest, RewardAndPremiumsReturn)
{
    const SouctyPestounCase& c = GetParam();
    CBoSlozkyStav slozky;
    souctyDefinuj(slozky, 1120, 1, 0x40, 0);
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2007, 1, 1);
    pomer.plzak_kod = 0x0B07;
    CBoPracMes mesic{CAoObdobi(3, c.rok)};
    mesic.AddPomerMes(&pomer);
    mesic.AddMzdaPomer(1, souctyPolozka(0, 1120, 400000));
    mesic.AddMzdaPomer(1, souctyPolozka(0, 3016, 30000));
    mesic.AddMzdaPomer(1, souctyPolozka(4, 3016, 2000));
    // In 2008 the premiums are the employee's own items.
    mesic.InsertPolozka(souctyPolozka(0, 3016, 25000));

    CBoMesicSoucty s;
    EXPECT_EQ(mesic.ComputeMesicSoucty(slozky, 0, s, false), c.vysledek);
    EXPECT_EQ(s.proSrazky, c.proSrazky);
    EXPECT_EQ(s.cista, c.cista);
    EXPECT_EQ(s.naturalni, 400000);
    EXPECT_EQ(s.hruba, 0);
}

// 2007: premiums 30000 out and back; 2008: the employee's 25000 out and back; 2009: 32000 of
// every origin out and back, while only the own 30000 lowers the net.
INSTANTIATE_TEST_SUITE_P(Roky, CBoPracMesSouctyPestounTest,
                         ::testing::Values(SouctyPestounCase{2007, 0, 370000, 370000},
                                           SouctyPestounCase{2008, 0, 375000, 375000},
                                           SouctyPestounCase{2009, 0, 370000, 370000}));

} // namespace

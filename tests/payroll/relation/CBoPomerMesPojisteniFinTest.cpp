#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

CBoMzdaS pojFinPolozka(quint16 kod, qint32 hodnota, qint32 sazba = 0, quint16 informace = 0,
                       quint8 odkud = 0)
{
    return CBoMzdaS(hodnota, sazba, 0, 0, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, odkud, kod, 0);
}

class CBoPomerMesPojisteniFinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        slozka(1200, 58);  // additional premium: `sazba` / 100
        slozka(2300, 76);  // unpaid leave: `sazba`
        slozka(2400, 190); // sickness of 2009: never in the overview
        slozka(1000, 0);
        m_mesic.AddPomerMes(&m_pomer);
        pomer().AddPolozka(pojFinPolozka(6008, 0));
    }
    void slozka(quint16 kod, quint8 vypocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        m_slozky.SetPopis(kod, popis);
    }
    CBoPomerMes& pomer() { return *m_mesic.FindPomer(1); }

    CBoSlozkyStav m_slozky;
    CAoPracPomerS m_pomer{1};
    CBoPracMes m_mesic{CAoObdobi(3, 2009)};
    const CAoObdobi m_obdobi{3, 2009};
};

} // namespace

TEST_F(CBoPomerMesPojisteniFinTest, HealthPartsByFlagGroup)
{
    const CBoMzdaS a = pojFinPolozka(1200, 0, 12345, 0x0400);
    const CBoMzdaS b = pojFinPolozka(2300, 0, 700, 0x0010);
    const CBoMzdaS obe = pojFinPolozka(2300, 0, 700, 0x0410);
    EXPECT_EQ(pomer().GetPolozkaZdrPojOrgA(m_obdobi, 0, a, m_slozky), 123);
    EXPECT_EQ(pomer().GetPolozkaZdrPojOrgB(m_obdobi, 0, a, m_slozky), 0);
    EXPECT_EQ(pomer().GetPolozkaZdrPojOrgB(m_obdobi, 0, b, m_slozky), 700);
    EXPECT_EQ(pomer().GetPolozkaZdrPojOrgA(m_obdobi, 0, obe, m_slozky), 0);
    EXPECT_EQ(pomer().GetPolozkaZdrPojOrgB(m_obdobi, 0, obe, m_slozky), 0);
    // Another method counts in neither group; an item of another origin neither.
    EXPECT_EQ(
        pomer().GetPolozkaZdrPojOrgA(m_obdobi, 0, pojFinPolozka(1000, 5, 5, 0x0400), m_slozky), 0);
    EXPECT_EQ(pomer().GetPolozkaZdrPojOrgA(m_obdobi, 2, a, m_slozky), 0);
    // An absence of a later month does not count in this one.
    CBoNeprS pozdejsi(pojFinPolozka(2300, 0, 700, 0x0010));
    pozdejsi.zacatek = InitDatum(2009, 4, 2);
    EXPECT_EQ(pomer().GetPolozkaZdrPojOrgB(m_obdobi, 0, pozdejsi, m_slozky), 0);
    pozdejsi.zacatek = InitDatum(2009, 3, 2);
    EXPECT_EQ(m_mesic.GetPolozkaZdrPojOrgB(m_obdobi, 0, pozdejsi, m_slozky), 700);
}

TEST_F(CBoPomerMesPojisteniFinTest, FinancialSumLeavesOutCompensationsAndUnpaidSubGroups)
{
    pomer().AddPolozka(pojFinPolozka(1000, 100));
    pomer().AddPolozka(pojFinPolozka(1100, 1000)); // in kind: sub-group 1 of wages
    pomer().AddPolozka(pojFinPolozka(2621, 2000));
    pomer().AddNeprit(CBoNeprS(pojFinPolozka(2400, 4000)));
    pomer().AddNeprit(CBoNeprS(pojFinPolozka(2010, 10)));
    pomer().AddNeprit(CBoNeprS(pojFinPolozka(2200, 8000))); // sub-group 2 of absences
    pomer().AddPolozka(pojFinPolozka(3016, 1));
    pomer().AddPolozka(pojFinPolozka(3700, 16000));
    EXPECT_EQ(pomer().SumaHodnotFin(m_slozky), 111);
    EXPECT_EQ(m_mesic.SumaHodnotFin(m_slozky), 111);
    EXPECT_EQ(CBoPracMes(CAoObdobi(3, 2009)).SumaHodnotFin(m_slozky), 0);
}

TEST_F(CBoPomerMesPojisteniFinTest, ProportionalAmountByAgreedTime)
{
    EXPECT_EQ(pomer().GetPomernaCastka(100000, 10, 0), 0); // no working time: no division
    CBoMzdaS cas = pojFinPolozka(6001, 9000, 20);
    cas.cislo = 1;
    pomer().AddPolozka(cas);
    EXPECT_EQ(pomer().GetPomernaCastka(100000, 10), 500);
    EXPECT_EQ(pomer().GetPomernaCastka(100050, 1), 50); // 50.025 Kč
    EXPECT_EQ(pomer().GetPomernaCastka(-1000, 1), -1);  // -0.5 Kč away from zero
}

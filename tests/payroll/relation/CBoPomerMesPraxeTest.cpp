/*
 * Checks how previous employment becomes credited practice, returned as one number (years times
 * 512 plus days) and, under a flag, stored in the relation. The first fixture calls
 * ComputeDelkaPraxe directly with a stub code list, so the education code alone decides the
 * reduction. The second goes through GetDelkaPraxeMesice, which needs an open month holding the
 * relation.
 */
#include "../PayrollTestSupport.h"
#include "common/CAoDataCache.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/relation/PomerPlatovyStupen.h"

#include <gtest/gtest.h>

namespace {

// The firm's education code list: item 7 is a secondary education with short name "D".
class PraxeCiselnik : public CAoDataCache
{
public:
    QString GetUzivCiselnikText(qint32) const override { return {}; }
    QString GetUzivCiselnikCast(qint32, int) const override { return {}; }
    QString GetUzivCiselnikZkratka(qint32 id) const override
    {
        // Any other id gives an empty short name, so the tests pass 8 for an education without a
        // reduction.
        return id == 7 ? QStringLiteral("D") : QString();
    }
    const CAoOrganAdresa* GetOrganAdresa(qint32) const override { return nullptr; }
};

class PomerMesPraxeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        pomer.platova_trida = 6;
        // No computation here yields 9 years or 9 days, so a kept value can be told from a
        // rewritten one.
        pomer.praxe_roku = 9;
        pomer.praxe_dnu = 9;
        // 800 days of previous employment (1 January 2001 to 11 March 2003).
        CAoPomerPraxS praxe;
        praxe.praxe_zac = InitDatum(2001, 1, 1);
        // Both end days count: 365 + 365 + 70 (31 + 28 + 11) = 800.
        praxe.praxe_kon = InitDatum(2003, 3, 11);
        pomer.AddPraxe(praxe);
    }

    CAoPracPomerS pomer{1};
    // Keeps a pointer to pomer, so pomer must be declared first.
    CBoPomerMes mesic{&pomer};
    PraxeCiselnik ciselnik;
    CBoTTarifStav tarify;
    const CAoObdobi brezen{3, 2009};
};

TEST_F(PomerMesPraxeTest, YearsNotCreditedForEducationAreTakenOff)
{
    pomer.zapoc_trvale = 0x1000;
    // Class 6 with education "D": two years are not credited; 800 - 730 = 70 days.
    EXPECT_EQ(mesic.ComputeDelkaPraxe(brezen, false, ciselnik, 7, tarify), 70);
    EXPECT_EQ(pomer.praxe_roku, 0);
    EXPECT_EQ(pomer.praxe_dnu, 70);
    EXPECT_EQ(pomer.praxe.front().kratit_vzdel, 2);
    // The reduction is recorded apart in kratit_vzdel; the period's own length stays whole.
    EXPECT_EQ(pomer.praxe.front().delka_dny, 800);
    // Without a reduction: 2 years of 365 days and 70 days.
    EXPECT_EQ(mesic.ComputeDelkaPraxe(brezen, false, ciselnik, 8, tarify), 2 * 512 + 70);
    EXPECT_EQ(pomer.praxe_roku, 2);
}

TEST_F(PomerMesPraxeTest, StoredPracticeStaysWithoutTheFlagAndPastMonthsGiveNothing)
{
    EXPECT_EQ(mesic.ComputeDelkaPraxe(brezen, false, ciselnik, 7, tarify), 70);
    // The flag 0x1000 governs only the write-back: the result above is 70 either way.
    EXPECT_EQ(pomer.praxe_roku, 9);
    EXPECT_EQ(pomer.praxe_dnu, 9);
    EXPECT_EQ(mesic.ComputeDelkaPraxe(brezen, true, ciselnik, 7, tarify), 0);
    CBoPomerMes bezPomeru(nullptr);
    EXPECT_EQ(bezPomeru.ComputeDelkaPraxe(brezen, false, ciselnik, 7, tarify), 0);
}

TEST_F(PomerMesPraxeTest, WithoutPreviousEmploymentNothingIsCredited)
{
    // The stored 9 years and 9 days go: no period of previous employment credits any.
    pomer.praxe.clear();
    // With the flag set, even a zero result overwrites the stored practice.
    pomer.zapoc_trvale = 0x1000;
    EXPECT_EQ(mesic.ComputeDelkaPraxe(brezen, false, ciselnik, 8, tarify), 0);
    EXPECT_EQ(pomer.praxe_roku, 0);
    EXPECT_EQ(pomer.praxe_dnu, 0);
}

} // namespace

namespace {

class PomerMesPraxeStrojTest : public PeriodStateTest
{
};

TEST_F(PomerMesPraxeStrojTest, PracticeOfTheProcessedMonthComesFromTheOpenEmployeesMonth)
{
    m_stav->SetFirma(1, 0);
    CBoMzdyStroj stroj;
    CAoPracPomerS& pomer = stroj.m_pomery.emplace_back(quint16(2));
    pomer.zapoc_trvale = 0x1000;
    CAoPomerPraxS praxe;
    praxe.praxe_zac = InitDatum(2001, 1, 1);
    praxe.praxe_kon = InitDatum(2003, 3, 11);
    pomer.AddPraxe(praxe);
    // No relation month yet: nothing is computed.
    EXPECT_EQ(GetDelkaPraxeMesice(stroj, pomer), 0);
    stroj.m_mesic.SetObdobi(CAoObdobi(3, 2009));
    // The month gets the address of the element in m_pomery, so the results show through the same
    // reference.
    stroj.m_mesic.AddPomerMes(&pomer);
    EXPECT_EQ(GetDelkaPraxeMesice(stroj, pomer), 2 * 512 + 70);
    EXPECT_EQ(pomer.praxe_roku, 2);
    EXPECT_EQ(pomer.praxe_dnu, 70);
}

} // namespace

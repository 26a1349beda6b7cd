/*
 * Runs a whole pass over March 2009 with the steps of the program's engine and checks that it
 * leaves the tax and insurance items behind. The configuration and the wage component go into the
 * period state, the bases of earlier months into rows of the relation, and the results are read
 * from the month's items.
 */
#include "../PayrollTestSupport.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

class DanPojisteniStavTest : public PeriodStateTest
{
};

} // namespace

TEST_F(DanPojisteniStavTest, PassEndsWithTheTaxStepOverThePeriodState)
{
    m_stav->SetKonfigObdobi(1, 2009, 1, 2009, 3, 2009, 0, 0, 0, 0, 0, 0);
    CAoPopisSlozka mzda;
    mzda.danzapocet = 0x01 | 0x08 | 0x10;
    m_stav->GetSlozkyStav().SetPopis(1000, mzda);

    CAoPracPomerS pomer(1);
    // Starts before 2009, so the relation covers both earlier months whose rows follow.
    pomer.praczac = InitDatum(2008, 1, 1);
    // January and February used 1 130 000 Kč of the 2009 maximum of 1 130 640 Kč.
    for (quint8 m : {quint8(1), quint8(2)}) {
        CAoPomerMesS radek;
        radek.mesic = MakeObdobiKod(m, 2009);
        radek.spoj_odvodzakl = 565000;
        pomer.AddMesRadek(radek);
    }
    CBoPracMes mesic(CAoObdobi(3, 2009));
    mesic.AddPomerMes(&pomer);
    CAoPojPPInfo info;
    info.cisloPp = 1;
    info.kod1 = 1;
    info.kod2 = 1;
    info.kod3 = 1;
    // The participation records point to the relation month, so it has to be in the month before
    // they are made.
    mesic.m_ucastSoc.push_back({info, mesic.FindPomer(1)});
    mesic.m_ucastZdr.push_back({info, mesic.FindPomer(1)});
    mesic.FindPomer(1)->AddPolozka(
        CBoMzdaS(20000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 0));

    // The pass runs the engine's own steps; the tax step reads the period state.
    CBoMzdyStrojKroky kroky(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef());
    CBoPozadavekPruchodu pozadavek;
    mesic.ComputePruchod(kroky, pozadavek);

    // 640 Kč left under the maximum: 25 % = 160.00; health 1 800.00; 20 000 + 160 + 1 800 =
    // 21 960 -> 22 000, 15 % = 3 300.
    const CBoMzdaS* p3005 = mesic.FindPolozka(0, 3005, 0);
    ASSERT_NE(p3005, nullptr);
    EXPECT_EQ(p3005->pocjed, 640);
    // `sazba` is in hundredths of a crown, so 160.00 Kč is 16000, while `hodnota` of 3008 below is
    // in whole crowns.
    EXPECT_EQ(p3005->sazba, 16000);
    const CBoMzdaS* p3008 = mesic.FindPolozka(0, 3008, 0);
    ASSERT_NE(p3008, nullptr);
    EXPECT_EQ(p3008->hodnota, 3300);
}

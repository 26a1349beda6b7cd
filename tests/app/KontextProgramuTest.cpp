// The program's form context, which the program's windows take where the window that opens them
// hands none: it is the context of the period state the program made its own, whichever other
// period states the code builds beside it.

#include "../payroll/core/FirmaBrezen2009.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "support/StavProgramu.h"

namespace {

using KontextProgramuTest = FirmaBrezen2009Test;

} // namespace

TEST_F(KontextProgramuTest, IsTheContextOfThePeriodStateTheProgramHolds)
{
    // A second period state, without a data set, that the test makes the program's.
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::GetCasovyStav(), &jiny);
    const CBoFormKontext programu = CBoFormKontext::Programu();
    EXPECT_EQ(programu.GetCasovyStav(), &jiny);
    EXPECT_EQ(programu.GetData(), nullptr);
    EXPECT_EQ(programu.GetFirmaId(), 0);
}

TEST_F(KontextProgramuTest, ConstructedPeriodStatesLeaveTheProgramsAsItWas)
{
    ASSERT_EQ(CBoCasovyStav::GetCasovyStav(), m_stav.get());
    ASSERT_EQ(CBoMzdyStroj::GetMzdyStroj(), &m_stav->GetMzdyStrojRef());
    {
        CBoCasovyStav prvni(nullptr);
        CBoCasovyStav druhy(nullptr);
        EXPECT_EQ(CBoCasovyStav::GetCasovyStav(), m_stav.get());
        EXPECT_EQ(CBoCasovyStav::GetFirmaId(), 1);
        EXPECT_EQ(CBoFormKontext::Programu().GetCasovyStav(), m_stav.get());
        // The engines they make are theirs, not the program's.
        EXPECT_EQ(CBoMzdyStroj::GetMzdyStroj(), &m_stav->GetMzdyStrojRef());
    }
    // Their end leaves it too.
    EXPECT_EQ(CBoCasovyStav::GetCasovyStav(), m_stav.get());
    EXPECT_EQ(CBoFormKontext::Programu().GetObdobi(), CAoObdobi(3, 2009));
    EXPECT_EQ(CBoMzdyStroj::GetMzdyStroj(), &m_stav->GetMzdyStrojRef());
}

TEST(KontextProgramuBezStavu, NoPeriodStateNoContext)
{
    ASSERT_EQ(CBoCasovyStav::GetCasovyStav(), nullptr);
    const CBoFormKontext programu = CBoFormKontext::Programu();
    EXPECT_EQ(programu.GetCasovyStav(), nullptr);
    EXPECT_EQ(programu.GetData(), nullptr);
    EXPECT_EQ(CBoFormKontext().GetCasovyStav(), nullptr);
}

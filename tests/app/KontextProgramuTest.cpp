// The program's period state, which the document makes its own and whose context it hands to
// every window: the other period states the code builds beside it (a test's, another data
// set's) leave it and its engine as they were.

#include "../payroll/core/FirmaBrezen2009.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "support/StavProgramu.h"

namespace {

using KontextProgramuTest = FirmaBrezen2009Test;

} // namespace

TEST_F(KontextProgramuTest, TheContextOfAStateWithoutADataSetHasNoDataAndNoFirm)
{
    // A second period state, without a data set, that the test makes the program's.
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    const CBoFormKontext kontext(jiny);
    EXPECT_EQ(kontext.GetCasovyStav(), &jiny);
    EXPECT_EQ(kontext.GetData(), nullptr);
    EXPECT_EQ(kontext.GetFirmaId(), 0);
}

TEST_F(KontextProgramuTest, ConstructedPeriodStatesLeaveTheProgramsAsItWas)
{
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), m_stav.get());
    ASSERT_EQ(CBoMzdyStroj::GetMzdyStroj(), &m_stav->GetMzdyStrojRef());
    {
        CBoCasovyStav prvni(nullptr);
        CBoCasovyStav druhy(nullptr);
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav(), m_stav.get());
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 1);
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(3, 2009));
        // The engines they make are theirs, not the program's.
        EXPECT_EQ(CBoMzdyStroj::GetMzdyStroj(), &m_stav->GetMzdyStrojRef());
    }
    // Their end leaves it too.
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav(), m_stav.get());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(3, 2009));
    EXPECT_EQ(CBoMzdyStroj::GetMzdyStroj(), &m_stav->GetMzdyStrojRef());
}

TEST(KontextProgramuBezStavu, NoPeriodStateNoContext)
{
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), nullptr);
    const CBoFormKontext prazdny;
    EXPECT_EQ(prazdny.GetCasovyStav(), nullptr);
    EXPECT_EQ(prazdny.GetData(), nullptr);
}

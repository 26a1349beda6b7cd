// The forms' context: it answers from the period state it was built from, whichever period
// state the program holds, and follows that state when the clerk moves between periods.

#include "payroll/core/CBoFormKontext.h"

#include "FirmaBrezen2009.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "support/StavProgramu.h"

namespace {

CAoObdobi Mesic(quint8 mesic, quint16 rok)
{
    return CAoObdobi(mesic, rok);
}

using FormKontextTest = FirmaBrezen2009Test;

} // namespace

TEST_F(FormKontextTest, AnswersFromItsPeriodStateWhileTheProgramHoldsAnother)
{
    const CBoFormKontext kontext(*m_stav);
    // A second period state, without a data set, that the test makes the program's.
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);

    EXPECT_EQ(kontext.GetCasovyStav(), m_stav.get());
    EXPECT_EQ(kontext.GetData(), &DataCelek(m_data));
    EXPECT_EQ(&kontext.GetMzdyStroj(), &m_stav->GetMzdyStrojRef());
    EXPECT_EQ(&kontext.GetUzivatel(), &m_stav->GetUzivatelRef());
    EXPECT_EQ(&kontext.GetSlozkyStav(), &m_stav->GetSlozkyStavRef());
    EXPECT_EQ(kontext.GetFirmaId(), 1);
    EXPECT_EQ(kontext.GetObdobi(), Mesic(3, 2009));
    EXPECT_EQ(kontext.GetMesic().GetFirmaId(), 1);
    EXPECT_EQ(kontext.GetMesic().GetData(), &DataCelek(m_data));
}

TEST_F(FormKontextTest, FollowsTheClerkBetweenPeriods)
{
    const CBoFormKontext kontext(*m_stav);
    m_stav->SelectMinuleObdobi(Mesic(2, 2008));
    EXPECT_EQ(kontext.GetObdobi(), Mesic(2, 2008));
    EXPECT_EQ(kontext.GetRok(), 2008);
    EXPECT_EQ(kontext.GetAktualniObdobi(), Mesic(3, 2009));
    // Thirteen months back: looked at, not changed.
    EXPECT_EQ(kontext.GetMesic().GetObdobi(), Mesic(2, 2008));
    EXPECT_TRUE(kontext.GetMesic().IsJenProCteni());
    // The annual settlement worked on in January to March is the year before's.
    EXPECT_EQ(kontext.GetRokZuctovani(), 2007);
    m_stav->SelectMinuleObdobi(Mesic(4, 2008));
    EXPECT_EQ(kontext.GetRokZuctovani(), 2008);

    m_stav->ResetObdobi();
    EXPECT_EQ(kontext.GetObdobi(), Mesic(3, 2009));
    EXPECT_FALSE(kontext.GetMesic().IsJenProCteni());
    EXPECT_EQ(kontext.GetRokZuctovani(), 2008);
}

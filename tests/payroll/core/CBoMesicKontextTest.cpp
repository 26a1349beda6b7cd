// The month context: the clerk's month follows the period state's selection, a job's month and
// the months derived from it keep their own periods and read-only rule.

#include "payroll/core/CBoMesicKontext.h"

#include "FirmaBrezen2009.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

CAoObdobi P(quint8 mesic, quint16 rok)
{
    return CAoObdobi(mesic, rok);
}

class MesicKontextTest : public FirmaBrezen2009Test
{
protected:
    const CBoMesicKontext& kontextStroje() { return m_stav->GetMzdyStrojRef().GetKontext(); }
};

} // namespace

TEST_F(MesicKontextTest, TheClerksMonthFollowsTheSelection)
{
    EXPECT_EQ(kontextStroje().GetObdobi(), P(3, 2009));
    EXPECT_FALSE(kontextStroje().IsMinuleObdobi());
    // Two years back is read-only.
    m_stav->SelectMinuleObdobi(P(2, 2008));
    EXPECT_EQ(kontextStroje().GetObdobi(), P(2, 2008));
    EXPECT_EQ(kontextStroje().GetAktualniObdobi(), P(3, 2009));
    EXPECT_TRUE(kontextStroje().IsJenProCteni());
    m_stav->ResetObdobi();
    EXPECT_EQ(kontextStroje().GetObdobi(), P(3, 2009));
    EXPECT_FALSE(kontextStroje().IsJenProCteni());
}

TEST_F(MesicKontextTest, AJobComputesTheCurrentMonthAndLeavesTheSelection)
{
    m_stav->SelectMinuleObdobi(P(2, 2008));
    {
        CBoMzdyStroj::KontextUlohy uloha(*m_stav);
        EXPECT_EQ(kontextStroje().GetObdobi(), P(3, 2009));
        EXPECT_FALSE(kontextStroje().IsMinuleObdobi());
        // The read-only rule of the current month, not the selected one's.
        EXPECT_FALSE(kontextStroje().IsJenProCteni());
        // The catalogue picks its values by the job's month.
        EXPECT_EQ(kontextStroje().GetObdobiVUziti(), P(3, 2009));
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), P(2, 2008));
    }
    EXPECT_EQ(kontextStroje().GetObdobi(), P(2, 2008));
    EXPECT_EQ(m_stav->GetMinuleObdobi(), P(2, 2008));
}

TEST_F(MesicKontextTest, DerivedMonthsCountTheirWindowFromTheirOwnCurrentPeriod)
{
    const CBoMesicKontext duben = CBoMesicKontext::Aktualni(*m_stav).ProAktualni(P(4, 2009));
    EXPECT_EQ(duben.GetObdobi(), P(4, 2009));
    // Twelve months ending with April 2009 begin in May 2008.
    EXPECT_EQ(duben.GetObdobiOd12(), P(5, 2008));
    // April 2008 is 12 months back from April: read-only; from March it is 11: not.
    struct Pripad
    {
        CAoObdobi minule;
        bool zDubna;
        bool zBrezna;
    };
    const CBoMesicKontext brezen = CBoMesicKontext::Aktualni(*m_stav);
    for (const Pripad& p : {Pripad{P(4, 2008), true, false}, Pripad{P(5, 2008), false, false},
                            Pripad{P(3, 2008), true, true}}) {
        SCOPED_TRACE(p.minule.mesic);
        EXPECT_EQ(duben.ProMinule(p.minule).IsJenProCteni(), p.zDubna);
        EXPECT_EQ(brezen.ProMinule(p.minule).IsJenProCteni(), p.zBrezna);
        EXPECT_EQ(duben.ProMinule(p.minule).GetObdobi(), p.minule);
    }
    // March 2009 can be looked at from April, not from March itself; nothing before the data.
    EXPECT_TRUE(duben.IsObdobiDostupne(P(3, 2009)));
    EXPECT_FALSE(brezen.IsObdobiDostupne(P(3, 2009)));
    EXPECT_FALSE(duben.IsObdobiDostupne(P(2, 2007)));
    EXPECT_TRUE(duben.IsObdobiDostupne(P(3, 2007)));
}

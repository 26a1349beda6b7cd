// A relation's start moved back into a closed month: the firm works in March 2010 with January
// and February closed, and Adam Absolon has a second relation from 1 March (a forty-hour week).
// The clerk moves its start to 1 February in the relation form and saves him; February, seen
// again as a past period, then has the relation with its working time.

#include "UzavreneMesiceFixture.h"
#include "common/CBoMzdaS.h"
#include "forms/CBoKXPomerWiz.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/COleDateTime.h"

#include <gtest/gtest.h>

namespace {

class PomerZacatekZpetTest : public UzavreneMesiceFixture
{
protected:
    PomerZacatekZpetTest() : UzavreneMesiceFixture(2010, 2) {}

    void SetUp() override
    {
        UzavreneMesiceFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The second relation entered as the relation and working-time forms store it.
        CBoMzdyStroj& s = stroj();
        ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
        ASSERT_NO_FATAL_FAILURE(pridatPomer(s, COleDateTime(2010, 3, 1, 0, 0, 0)));
        ASSERT_NO_FATAL_FAILURE(tydenCtyricetHodin(s, 2));
        s.GetVarovani().clear();
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    // Relation 2 begins on 1 February, as the clerk moves its start in the relation form.
    void posunoutNaUnor(CBoMzdyStroj& s)
    {
        CBoKXPomerWiz pomer(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        ASSERT_EQ(pomer.LoadPomer(s, s.GetPomer(2)), 0);
        pomer.m_zacatek = COleDateTime(2010, 2, 1, 0, 0, 0);
        pomer.m_zpracovaniOd = COleDateTime(2010, 2, 1, 0, 0, 0);
        ASSERT_EQ(pomer.Validate(0), 0);
        ASSERT_EQ(pomer.Save(0), 0);
    }

    // The relation's month of the past period `obdobi` as the clerk sees it selected, null
    // when the month has none.
    const CBoPomerMes* minulyPomer(const CAoObdobi& obdobi, quint16 cislo)
    {
        CBoCasovyStav::ProgramovyStav()->SelectMinuleObdobi(obdobi);
        const CBoPracMes* mesic = stroj().GetPracMes();
        return mesic && mesic->GetObdobi() == obdobi ? mesic->FindPomer(cislo) : nullptr;
    }

    // The department number of Absolon's own item 6100 of the selected past period.
    qint32 utvarMinulosti()
    {
        const CBoPracMes* mesic = stroj().GetPracMes();
        const auto utvar = stroj().GetZarazeniPolozky(*mesic, 1).utvar;
        return utvar ? utvar->sazba : -1;
    }
};

} // namespace

// Relation 2 has no working time in February before. Moved to begin on 1 February and saved,
// February (opened again) has the relation's item 6000 of March, the forty-hour week as its
// working-time form stored it, with its calendar laid over February; January, before the new
// start, gets nothing; Absolon's own department of February stays as stored.
TEST_F(PomerZacatekZpetTest, AStartMovedBackFillsTheRelationsPastMonths)
{
    CBoMzdyStroj& s = stroj();
    CBoCasovyStav& stav = *CBoCasovyStav::ProgramovyStav();
    const CAoObdobi leden(1, 2010);
    const CAoObdobi unor(2, 2010);
    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
    const CBoPomerMes* brezen = s.m_mesic.FindPomer(2);
    ASSERT_NE(brezen, nullptr);
    ASSERT_NE(brezen->FindPolozka6000(), nullptr);
    const CBoMzdaS uvazek = *brezen->FindPolozka6000();
    ASSERT_FALSE(brezen->m_kalendare.empty());
    const CBoPomerMes* pred = minulyPomer(unor, 2);
    ASSERT_NE(pred, nullptr);
    ASSERT_EQ(pred->FindPolozka6000(), nullptr);
    const qint32 utvar = utvarMinulosti();
    ASSERT_GT(utvar, 0);
    stav.ResetObdobi();

    ASSERT_NO_FATAL_FAILURE(posunoutNaUnor(s));
    s.GetVarovani().clear();
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();

    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
    const CBoPomerMes* unorPomer = minulyPomer(unor, 2);
    ASSERT_NE(unorPomer, nullptr);
    ASSERT_NE(unorPomer->FindPolozka6000(), nullptr);
    EXPECT_EQ(unorPomer->FindPolozka6000()->hodnota, uvazek.hodnota);
    EXPECT_EQ(unorPomer->FindPolozka6000()->pocjed, uvazek.pocjed);
    ASSERT_FALSE(unorPomer->m_kalendare.empty());
    for (const auto& kalendar : unorPomer->m_kalendare)
        EXPECT_EQ(kalendar.obdobi, unor);
    EXPECT_EQ(utvarMinulosti(), utvar);
    const CBoPomerMes* ledenPomer = minulyPomer(leden, 2);
    EXPECT_TRUE(ledenPomer == nullptr || ledenPomer->FindPolozka6000() == nullptr);
    stav.ResetObdobi();
}

// The clerk has February selected as the past period when he moves the start: February stays
// the month shown, with both relations and relation 2's working time now there.
TEST_F(PomerZacatekZpetTest, AStartMovedBackInASelectedPastPeriodKeepsThatPeriodShown)
{
    CBoMzdyStroj& s = stroj();
    CBoCasovyStav& stav = *CBoCasovyStav::ProgramovyStav();
    const CAoObdobi unor(2, 2010);
    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
    stav.SelectMinuleObdobi(unor);
    ASSERT_EQ(s.GetPracMes()->GetObdobi(), unor);
    ASSERT_EQ(s.GetPracMes()->m_pomery.size(), 2u);

    ASSERT_NO_FATAL_FAILURE(posunoutNaUnor(s));

    const CBoPracMes* shown = s.GetPracMes();
    ASSERT_EQ(shown->GetObdobi(), unor);
    EXPECT_EQ(shown->m_pomery.size(), 2u);
    const CBoPomerMes* unorPomer = shown->FindPomer(2);
    ASSERT_NE(unorPomer, nullptr);
    EXPECT_NE(unorPomer->FindPolozka6000(), nullptr);
    EXPECT_EQ(s.GetPomer(2)->praczac, COleDateTime(2010, 2, 1, 0, 0, 0));
    stav.ResetObdobi();
}

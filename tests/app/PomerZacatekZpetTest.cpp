// A relation's start moved back into a closed month: the firm works in March 2010 with January
// and February closed, and Adam Absolon has a second relation from 1 March (a forty-hour week).
// The clerk moves its start to 1 February in the relation form; the months the engine keeps of
// the past then have the relation with its working time from February on.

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

    // The relation's month in the kept past month, null when the month has none.
    const CBoPomerMes* minulyPomer(const CAoObdobi& obdobi, quint16 cislo)
    {
        const CBoPracMes* mesic = stroj().NactiCacheMes(obdobi);
        return mesic ? mesic->FindPomer(cislo) : nullptr;
    }
};

} // namespace

// Opened in March, his January and February are kept as read; relation 2 has no working time
// there. Moved to begin on 1 February, February gets the relation's item 6000 of March (the
// forty-hour week, as its working-time form stored it) and its calendar; January, before the
// new start, gets nothing; Absolon's own department of February stays as stored.
TEST_F(PomerZacatekZpetTest, AStartMovedBackFillsTheRelationsKeptPastMonths)
{
    CBoMzdyStroj& s = stroj();
    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
    const CAoObdobi leden(1, 2010);
    const CAoObdobi unor(2, 2010);
    const CBoPomerMes* brezen = s.m_mesic.FindPomer(2);
    ASSERT_NE(brezen, nullptr);
    ASSERT_NE(brezen->FindPolozka6000(), nullptr);
    const CBoMzdaS uvazek = *brezen->FindPolozka6000();
    const std::size_t kalendare = brezen->m_kalendare.size();
    ASSERT_GT(kalendare, 0u);
    for (const CAoObdobi& obdobi : {leden, unor}) {
        const CBoPomerMes* pm = minulyPomer(obdobi, 2);
        EXPECT_TRUE(pm == nullptr || pm->FindPolozka6000() == nullptr) << obdobi.mesic;
    }
    const CBoPracMes* unorMesic = s.NactiCacheMes(unor);
    ASSERT_NE(unorMesic, nullptr);
    const auto utvarUnora = s.GetZarazeniPolozky(*unorMesic, 1).utvar;
    ASSERT_TRUE(utvarUnora.has_value());

    CBoKXPomerWiz pomer(nullptr, 0, {});
    ASSERT_EQ(pomer.LoadPomer(s, s.GetPomer(2)), 0);
    pomer.m_zacatek = COleDateTime(2010, 2, 1, 0, 0, 0);
    pomer.m_zpracovaniOd = COleDateTime(2010, 2, 1, 0, 0, 0);
    ASSERT_EQ(pomer.Validate(0), 0);
    ASSERT_EQ(pomer.Save(0), 0);

    const CBoPomerMes* unorPomer = minulyPomer(unor, 2);
    ASSERT_NE(unorPomer, nullptr);
    ASSERT_NE(unorPomer->FindPolozka6000(), nullptr);
    EXPECT_EQ(unorPomer->FindPolozka6000()->hodnota, uvazek.hodnota);
    EXPECT_EQ(unorPomer->FindPolozka6000()->pocjed, uvazek.pocjed);
    EXPECT_EQ(unorPomer->m_kalendare.size(), kalendare);
    for (const auto& kalendar : unorPomer->m_kalendare)
        EXPECT_EQ(kalendar.obdobi, unor);
    const CBoPomerMes* ledenPomer = minulyPomer(leden, 2);
    EXPECT_TRUE(ledenPomer == nullptr || ledenPomer->FindPolozka6000() == nullptr);
    const auto utvarPo = s.GetZarazeniPolozky(*s.NactiCacheMes(unor), 1).utvar;
    ASSERT_TRUE(utvarPo.has_value());
    EXPECT_EQ(utvarPo->pocjed, utvarUnora->pocjed);
}

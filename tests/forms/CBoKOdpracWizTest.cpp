// The working-time fund and hours controller on an employee saved through the payroll engine:
// only a relation whose working-time item is in the manual fund mode gets its time summary
// written, and the month is computed again with it.

#include "forms/CBoKOdpracWiz.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

namespace {

class CBoKOdpracWizTest : public CelyMesicFixture
{
protected:
    // March 2009, one relation; `rucne` puts its working-time item into mode 50.
    CBoMzdyStroj& mesic(bool rucne)
    {
        return spocitej(3, 2009, {Pomer{}}, [rucne](CBoMzdyStroj& s) {
            // The working-time and time-summary components as a firm's catalogue has them.
            definuj(6000, 0, 0, CAoObdobi(3, 2009));
            definuj(6001, 0, 0, CAoObdobi(3, 2009));
            CBoMzdaS* uvazek = s.m_mesic.FindPomer(1)->FindPolozka(0, 6000, 1);
            if (rucne)
                uvazek->pocjed |= qint32(CBoKOdpracWiz::kRezimRucne) << 8;
        });
    }

    static CBoMzdaS* souhrn(CBoMzdyStroj& s)
    {
        return s.GetPracMes()->FindPomer(1)->FindPolozka(0, 6001, 1);
    }

    static void nacti(CBoKOdpracWiz& wiz, CBoMzdyStroj& s, quint16 pomer = 1)
    {
        CBoPomerMes* mes = s.GetPracMes()->FindPomer(1);
        wiz.LoadFromItems(mes->FindPolozka(0, 6000, 1), mes->FindPolozka(0, 6001, 1), pomer,
                          nullptr);
    }

    // 168:00 of fund in 21 days, 20 days and 160:00 worked (days in half days).
    static void zadej(CBoKOdpracWiz& wiz)
    {
        wiz.m_fondMinuty = 168 * 60;
        wiz.m_fondDny = 42;
        wiz.m_odpracDny = 40;
        wiz.m_odpracMinuty = 160 * 60;
        wiz.m_zadaneMinuty = 160 * 60;
    }
};

TEST_F(CBoKOdpracWizTest, ManualModeWritesTheTimeSummaryAndKeepsItAfterReopening)
{
    CBoMzdyStroj& s = mesic(true);
    CBoKOdpracWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    nacti(wiz, s);
    EXPECT_EQ(wiz.m_rezim, 50);
    zadej(wiz);
    ASSERT_EQ(wiz.Validate(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);

    // 168 h x 60 = 10080 minutes; days 20 and 21 doubled: 40 x 65536 + 42 = 2621482.
    const auto overit = [](const CBoMzdaS* p) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->sazba, 10080);
        EXPECT_EQ(p->cislo_stred, 10080);
        EXPECT_EQ(p->pocdal, 2621482);
        EXPECT_EQ(p->cislo_zdroj, 9600u);
    };
    overit(souhrn(s));

    s.SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(s.SavePracovnik());
    const qint32 id = s.GetPracovnikId();
    s.ClosePracovnik();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    overit(souhrn(s));
}

TEST_F(CBoKOdpracWizTest, OtherModesStoreNothing)
{
    CBoMzdyStroj& s = mesic(false);
    CBoKOdpracWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    nacti(wiz, s);
    EXPECT_NE(wiz.m_rezim, 50);
    const CBoMzdaS* pred = souhrn(s);
    const qint32 sazbaPred = pred ? pred->sazba : -1;
    zadej(wiz);
    wiz.m_fondMinuty = 1;
    EXPECT_EQ(wiz.Validate(0), 0);
    EXPECT_EQ(wiz.Save(0), 0);
    const CBoMzdaS* po = souhrn(s);
    EXPECT_EQ(po ? po->sazba : -1, sazbaPred);

    // After InitNew the mode is not the manual one either.
    CBoKOdpracWiz novy(nullptr, 0, ParamKontextu(*m_stav));
    novy.InitNew(1, 0);
    zadej(novy);
    EXPECT_EQ(novy.Save(0), 0);
    const CBoMzdaS* po2 = souhrn(s);
    EXPECT_EQ(po2 ? po2->sazba : -1, sazbaPred);
}

TEST_F(CBoKOdpracWizTest, ManualModeWithoutSummaryAddsAPermanentItem)
{
    CBoMzdyStroj& s = mesic(true);
    if (CBoMzdaS* p = souhrn(s))
        s.GetPracMes()->FindPomer(1)->RemoveMzda(*p);
    ASSERT_EQ(souhrn(s), nullptr);
    CBoKOdpracWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    nacti(wiz, s);
    zadej(wiz);
    ASSERT_EQ(wiz.Save(0), 0);
    const CBoMzdaS* p = souhrn(s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->odkud, 0);
    EXPECT_EQ(p->cislo_obj, 0);
    EXPECT_EQ(p->informace & 0x80, 0x80);
    EXPECT_EQ(p->sazba, 10080);
}

TEST_F(CBoKOdpracWizTest, Errors)
{
    CBoMzdyStroj& s = mesic(false);
    CBoKOdpracWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    nacti(wiz, s, 7);
    // A relation the employee does not have, even outside the manual mode.
    EXPECT_EQ(wiz.Save(0), 15490);
    wiz.m_kodUvazek = 0;
    EXPECT_EQ(wiz.Validate(0), 15484);
    wiz.SetReadOnly(true);
    EXPECT_EQ(wiz.Validate(0), 0);
    EXPECT_EQ(wiz.Save(0), 0);
}

} // namespace

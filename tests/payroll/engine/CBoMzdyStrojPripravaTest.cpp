#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoStavDefault.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

// Relations 1 and 2 of the open employee; the month (February 2009) has a month of each, the
// first with an item 6000.
class PripravaH4Test : public testing::Test
{
protected:
    void SetUp() override
    {
        stroj.m_pomery.emplace_back(1);
        stroj.m_pomery.emplace_back(2);
        mesic.SetObdobi(CAoObdobi(2, 2009));
        for (CAoPracPomerS& pomer : stroj.m_pomery)
            mesic.AddPomerMes(&pomer);
        CBoMzdaS uvazek;
        uvazek.kod = 6000;
        uvazek.hodnota = 480;
        uvazek.sazba = 240;
        mesic.FindPomer(1)->AddPolozka(uvazek);
    }

    CBoMzdaS& uvazek1() { return *mesic.FindPomerUvazek(1); }
    CAoPracPomerS& pomer1() { return stroj.m_pomery.front(); }

    CBoMzdyStroj stroj;
    CBoPracMes mesic;
};

TEST_F(PripravaH4Test, ParticipationFlagsCopiedIntoItem6000)
{
    // Kept bits of W: 0x0001, 0x0080, 0x0200, 0x0400, 0x0800, 0x8000; of V: 0x0040 and the
    // high byte.
    uvazek1().informace = 0x8E81 | 0x007C | 0x7100;
    uvazek1().infoauto = 0xAB40 | 0x00BF;
    uvazek1().pocdal = qint32(0xFF000000u);
    pomer1().zapoc_mesice = 0x0004 | 0x0010 | 0x0040 | 0x0200 | 0x1000;
    pomer1().zapoc_mucast = 0x0005;
    pomer1().proc_mm = 2500;
    pomer1().tarzv_kod = 0x1234;
    stroj.PripravPriznakyPomeru(mesic, false);

    // Not a taxpayer (0x0004 set): W 0x0010 clear; social, sickness, health and minimum base
    // clear in Z: set; Z 0x0010 gives W 0x0040; type bits 1 and 4.
    EXPECT_EQ(uvazek1().informace,
              0x8E81 | 0x0002 | 0x0004 | 0x0100 | 0x0008 | 0x0020 | 0x0040 | 0x1000 | 0x4000);
    // V: foreign social (0x40 without 0x01), 0x0200 -> 0x0008, 0x1000 -> 0x0080.
    EXPECT_EQ(uvazek1().infoauto, 0xAB40 | 0x0001 | 0x0008 | 0x0080);
    EXPECT_EQ(quint32(uvazek1().pocdal), 2500u | (0x34u << 16));
    // The relation without item 6000 is left alone.
    EXPECT_EQ(mesic.FindPomerUvazek(2), nullptr);
}

TEST_F(PripravaH4Test, SkipFlagChangesNothing)
{
    uvazek1().informace = 0x1234;
    pomer1().zapoc_mesice = 0x00FF;
    stroj.PripravPriznakyPomeru(mesic, true);
    EXPECT_EQ(uvazek1().informace, 0x1234);
}

TEST_F(PripravaH4Test, FlagOverridesForOneRelationOrAll)
{
    uvazek1().informace = 0x0001 | 0x0040;
    uvazek1().infoauto = 0x00BF;
    uvazek1().pocdal = qint32(0x00560000u | 0x1111);
    CBoMzdyStroj::PriznakyUcasti p{};
    p = {true, false, true, true, false, true, false, true, false, false, true, true};
    stroj.SetPriznakyPomeru(pomer1(), mesic, p, 777);
    EXPECT_EQ(uvazek1().informace, 0x0001 | 0x0002 | 0x0010 | 0x0100 | 0x0020); // yes: 0x40 clear
    EXPECT_EQ(uvazek1().infoauto, 0x0080 | 0x0001 | 0x0004 | 0x0020);
    EXPECT_EQ(quint32(uvazek1().pocdal), 0x00560000u | 777u);
    // No by the twelfth value sets 0x0040.
    p[11] = false;
    stroj.SetPriznakyPomeruVse(mesic, p, 1);
    EXPECT_TRUE(uvazek1().informace & 0x0040);

    stroj.SetTypUcasti(pomer1(), mesic, false, true, false);
    EXPECT_EQ(uvazek1().informace & 0x7000, 0x2000);
    stroj.SetTypUcastiVse(mesic, true, false, true);
    EXPECT_EQ(uvazek1().informace & 0x7000, 0x5000);
    stroj.SetPriznak80(pomer1(), mesic, false);
    EXPECT_FALSE(uvazek1().infoauto & 0x0080);
    stroj.SetPriznak80Vse(mesic, true);
    EXPECT_TRUE(uvazek1().infoauto & 0x0080);
    EXPECT_EQ(mesic.FindPomerUvazek(2), nullptr);
}

TEST_F(PripravaH4Test, DefaultWeekdayCalendar)
{
    // Kind 0: Monday to Friday with the relation's daily time; 1 February 2009 is a Sunday.
    stroj.PripravPomeryMes(mesic, true);
    const CBoPomerMes& pomer = *mesic.FindPomer(1);
    ASSERT_EQ(pomer.m_kalendare.size(), 1u);
    const CAoPomerKalendarS& k = pomer.m_kalendare.front();
    EXPECT_EQ(k.delkatur, 7);
    EXPECT_EQ(k.minden[0], 0);    // Sunday 1st
    EXPECT_EQ(k.minden[1], 240);  // Monday 2nd
    EXPECT_EQ(k.minden[6], 0);    // Saturday 7th
    EXPECT_EQ(k.minden[26], 240); // Friday 27th
    EXPECT_EQ(k.minden[27], 0);   // Saturday 28th
    EXPECT_EQ(k.minden[28], 0);   // no 29th in February 2009
    EXPECT_EQ(k.minsmena[1], 240);
    EXPECT_EQ(k.minsmena[0], 0);
    // The relation without item 6000 gets none.
    EXPECT_TRUE(mesic.FindPomer(2)->m_kalendare.empty());

    // A calendar once there is kept.
    mesic.FindPomerUvazek(1)->sazba = 100;
    stroj.PripravPomeryMes(mesic, true);
    EXPECT_EQ(pomer.m_kalendare.front().minden[1], 240);
}

TEST_F(PripravaH4Test, NoDefaultCalendarForOtherKindsOrBeforeTheStart)
{
    uvazek1().pocjed = 2 << 16;
    stroj.PripravPomeryMes(mesic, true);
    EXPECT_TRUE(mesic.FindPomer(1)->m_kalendare.empty());

    uvazek1().pocjed = 1 << 16;
    pomer1().praczac = InitDatum(2009, 3, 1);
    stroj.PripravPomeryMes(mesic, true);
    EXPECT_TRUE(mesic.FindPomer(1)->m_kalendare.empty());
    stroj.PripravPomeryMes(mesic, false);
    EXPECT_EQ(mesic.FindPomer(1)->m_kalendare.size(), 1u);
}

TEST_F(PripravaH4Test, WorkingTimeAccessors)
{
    uvazek1().pocjed = qint32((2u << 16) | (5u << 8) | 9u);
    CBoPracMes::UvazekPomeru u;
    EXPECT_EQ(mesic.GetPomerUvazekPomeru(pomer1(), u), &uvazek1());
    EXPECT_EQ(u.druh, 2);
    EXPECT_EQ(u.bajt2, 5);
    EXPECT_EQ(u.bajt3, 9);
    EXPECT_EQ(u.hodnota, 480);
    EXPECT_EQ(u.sazba, 240);
    EXPECT_EQ(mesic.GetPomerUvazekItem(2, u), nullptr);
    EXPECT_EQ(mesic.FindPomerUvazekPomeru(stroj.m_pomery.back()), nullptr);

    // A kind-2 schedule without its own time: the shift calendar's week / 5.
    uvazek1().sazba = 0;
    const quint16 cyklus[7] = {0, 500, 500, 500, 500, 500, 0};
    const quint16 dny[31] = {};
    mesic.FindPomer(1)->AddUvazek(
        CAoPomerKalendarS(false, 7, cyklus, 0, 1, mesic.GetObdobi(), dny, 0, 1));
    mesic.GetPomerUvazekItem(1, u);
    EXPECT_EQ(u.sazba, 500);

    struct Case
    {
        qint32 stanPdoba;
        quint8 druh;
        qint32 hodnota;
        qint32 denni;
    };
    const Case cases[] = {
        {450, 0, 480, 450}, // the relation's own
        {-1, 0, 420, 420},  // the item's standard day
        {-1, 0, 0, 480},    // 0 becomes 480
        {-1, 40, 420, 300}, // proportional kinds: the firm's default
        {-2, 0, 420, 300},  // the firm's default
        {0, 0, 420, 480},   // nothing chosen
    };
    for (const Case& c : cases) {
        pomer1().stan_pdoba = c.stanPdoba;
        uvazek1().pocjed = c.druh << 16;
        uvazek1().hodnota = c.hodnota;
        EXPECT_EQ(mesic.GetPomerDenniUvazek(pomer1(), 300), c.denni) << c.stanPdoba;
        EXPECT_EQ(mesic.GetPomerTydenniUvazek(pomer1(), 300), 5 * c.denni);
    }
    CAoPracPomerS cizi(9);
    EXPECT_EQ(mesic.GetPomerDenniUvazek(cizi), -2);
    EXPECT_EQ(mesic.GetPomerTydenniUvazek(cizi), -2);
}

TEST(PripravaH4StavTest, FirmDefaultOfTheYear)
{
    StavProgramu stav(nullptr);
    stav.GetStavDefault().SetPracDoby(false, 2009, 2400, 450, 0);
    CBoMzdyStroj stroj;
    stroj.m_pomery.emplace_back(1);
    CBoPracMes mesic(CAoObdobi(5, 2009));
    mesic.AddPomerMes(&stroj.m_pomery.front());
    stroj.m_pomery.front().stan_pdoba = -2;
    EXPECT_EQ(mesic.GetPomerDenniUvazek(stroj.m_pomery.front()), 450);
    mesic.SetObdobi(CAoObdobi(5, 2010));
    EXPECT_EQ(mesic.GetPomerDenniUvazek(stroj.m_pomery.front()), 480);
}

} // namespace

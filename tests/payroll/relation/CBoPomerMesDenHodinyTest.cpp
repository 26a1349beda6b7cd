/*
 * Checks how GetDenHodiny splits one day of a relation month into agreed time, plan, holiday,
 * obstacles and sickness. A test adjusts the month m_mes or its relation record, then asks for a
 * day through den(), which returns the six figures together with the result flag. m_mes holds a
 * pointer to m_pomer, so a changed date or kind in the record takes effect at the next call
 * without rebuilding the month.
 */
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

// Builds an absence that starts and ends on the same day of March 2010. The amount defaults to
// 100; the method 74 case passes 0 instead, because the missing amount is what it tests.
CBoNeprS denHodinyNeprit(quint16 kod, int den, quint16 informace = 0, qint32 hodnota = 100,
                         qint32 sazba = 0, quint8 cislo = 0)
{
    CBoNeprS n(
        CBoMzdaS(hodnota, sazba, 0, 0, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, 0, kod, cislo));
    n.zacatek = InitDatum(2010, 3, quint16(den));
    n.konec = n.zacatek;
    return n;
}

// The relation month of March 2010 with a shift calendar of 480 minutes on weekdays (1 March
// is a Monday); 2 March is taken for a public holiday.
class CBoPomerMesDenHodinyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pomer.praczac = InitDatum(2009, 1, 1);
        CAoPomerKalendarS k;
        k.kod = 1;
        for (int d = 1; d <= 31; ++d)
            k.minden[std::size_t(d - 1)] =
                GetDenTydne(InitDatum(2010, 3, quint16(d))) <= 5 ? 480 : 0;
        m_mes.AddUvazek(k);
        // Codes 2004 and 2300 share method 1, yet one must come out as an obstacle and the other
        // as sickness, so the method alone does not settle the kind.
        for (auto [kod, vypocet] : {std::pair{2100, 64},
                                    {2004, 1},
                                    {2300, 1},
                                    {2407, 62},
                                    {2220, 74},
                                    {2221, 73},
                                    {2222, 76}}) {
            CAoPopisSlozka popis;
            popis.vypocet = quint8(vypocet);
            m_slozky.SetPopis(quint16(kod), popis);
        }
    }

    struct Den
    {
        bool vysledek;
        // No test expects -7, so a figure that GetDenHodiny leaves unwritten fails the comparison
        // instead of passing as 0.
        qint32 uvazek = -7, plan = -7, dovolena = -7, prekazky = -7, nemoc = -7, celkem = -7;
    };

    Den den(int d, bool vsechny = false)
    {
        Den v{};
        v.vysledek =
            m_mes.GetDenHodiny(CAoObdobi(3, 2010), InitDatum(2010, 3, quint16(d)), v.uvazek, v.plan,
                               v.dovolena, v.prekazky, v.nemoc, v.celkem, vsechny, m_slozky,
                               [](const COleDateTime& x) { return x == InitDatum(2010, 3, 2); });
        return v;
    }

    CAoPracPomerS m_pomer{1};
    CBoPomerMes m_mes{&m_pomer};
    CBoSlozkyStav m_slozky;
};

} // namespace

TEST_F(CBoPomerMesDenHodinyTest, AbsencesByKind)
{
    m_mes.AddNeprit(denHodinyNeprit(2100, 3));                    // holiday
    m_mes.AddNeprit(denHodinyNeprit(2004, 4));                    // obstacle by code
    m_mes.AddNeprit(denHodinyNeprit(2300, 5));                    // sickness
    m_mes.AddNeprit(denHodinyNeprit(2300, 8, 0x0004, 100, 0, 2)); // marked: other
    m_mes.AddNeprit(denHodinyNeprit(2407, 9));                    // none
    m_mes.AddNeprit(denHodinyNeprit(2220, 10, 0, 0));             // method 74 without amount: other
    m_mes.AddNeprit(denHodinyNeprit(2221, 11));                   // method 73: obstacle
    m_mes.AddNeprit(denHodinyNeprit(2222, 12));                   // method 76: other
    struct Pripad
    {
        int den;
        qint32 dovolena, prekazky, nemoc;
    } const pripady[] = {
        {3, 480, 0, 0}, {4, 0, 480, 0}, {5, 0, 0, 480},  {8, 0, 0, 0},
        {9, 0, 0, 0},   {10, 0, 0, 0},  {11, 0, 480, 0}, {12, 0, 0, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.den);
        const Den v = den(p.den);
        EXPECT_TRUE(v.vysledek);
        EXPECT_EQ(v.uvazek, 480);
        EXPECT_EQ(v.plan, 480);
        EXPECT_EQ(v.dovolena, p.dovolena);
        EXPECT_EQ(v.prekazky, p.prekazky);
        EXPECT_EQ(v.nemoc, p.nemoc);
        // The total stays at 480 even where holiday, obstacles and sickness are all 0, as on days
        // 8, 9, 10 and 12.
        EXPECT_EQ(v.celkem, 480);
    }
    // A day without planned time or absences.
    const Den sobota = den(6);
    EXPECT_FALSE(sobota.vysledek);
    EXPECT_EQ(sobota.celkem, 0);
}

TEST_F(CBoPomerMesDenHodinyTest, PublicHolidayAndSpecialSchedule)
{
    EXPECT_EQ(den(2).plan, 0);
    EXPECT_FALSE(den(2).vysledek);
    // Individual schedule (kind 2) with flag 0x01: the plan stays.
    m_mes.AddPolozka(
        CBoMzdaS(480, 0, (2 << 16) | 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6000, 1));
    EXPECT_EQ(den(2).plan, 480);
    EXPECT_TRUE(den(2).vysledek);
}

TEST_F(CBoPomerMesDenHodinyTest, NoFiguresOutsideTheRelationOrForAnAgreement)
{
    m_pomer.prackon = InitDatum(2010, 3, 10);
    const Den po = den(11);
    EXPECT_FALSE(po.vysledek);
    EXPECT_EQ(po.plan, 0);
    EXPECT_EQ(po.celkem, 0);
    // The end date is inclusive: with an end on 10 March, day 10 still has figures and day 11 has
    // none.
    EXPECT_TRUE(den(10).vysledek);

    m_pomer.prackon = InitDatumNull();
    m_pomer.druh = 3; // agreement on work activity
    EXPECT_FALSE(den(3).vysledek);
    // The kind goes back to 1 so that the 0x04 flag alone accounts for the refusal.
    m_pomer.druh = 1;
    m_pomer.zapoc_trvale = 0x04;
    EXPECT_FALSE(den(3).vysledek);
}

TEST_F(CBoPomerMesDenHodinyTest, DailyWorkingTimeAndOrigins)
{
    m_pomer.stan_pdoba = 420;
    EXPECT_EQ(den(3).uvazek, 420);
    m_pomer.stan_pdoba = -1;
    // With -1 in the record, the agreed time comes from the amount of item 6000, here 450; the
    // positive 420 above was used directly.
    m_mes.AddPolozka(CBoMzdaS(450, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6000, 1));
    EXPECT_EQ(den(3).uvazek, 450);

    CBoNeprS oprava = denHodinyNeprit(2100, 3);
    oprava.odkud = 2;
    m_mes.AddNeprit(oprava);
    EXPECT_EQ(den(3).dovolena, 0);
    // Origin 2 counts only when all origins are requested. The holiday then takes the 480 planned
    // minutes of the calendar, not the 450 of item 6000.
    EXPECT_EQ(den(3, true).dovolena, 480);
}

#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>
#include <list>

namespace {

// March 2010 begins on a Monday: 23 working days of 480 minutes.
CAoPomerKalendarS potvrzeniKalendar()
{
    CAoPomerKalendarS k;
    k.odkud = 0;
    k.kod = 1;
    k.obdobi = CAoObdobi(3, 2010);
    for (int d = 1; d <= 31; ++d) {
        const int tyden = GetDenTydne(InitDatum(2010, 3, quint16(d)));
        k.minden[std::size_t(d - 1)] = tyden <= 5 ? 480 : 0;
    }
    return k;
}

CBoNeprS potvrzeniNeprit(quint16 kod, int od, int do_, qint16 minzac = -1, qint16 minkon = -1,
                         quint8 cislo = 0)
{
    CBoNeprS n(CBoMzdaS(100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kod, cislo));
    n.zacatek = InitDatum(2010, 3, quint16(od));
    n.konec = InitDatum(2010, 3, quint16(do_));
    n.minzac = minzac;
    n.minkon = minkon;
    return n;
}

class CBoPracMesPotvrzeniTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        definuj(2100, 64);  // holiday
        definuj(2010, 76);  // excused leave without pay
        definuj(2450, 194); // maternity
        definuj(2011, 79);  // unexcused absence
        definuj(2600, 1);   // a code of no reason
        definuj(2207, 190); // sickness compensation: not counted
        definuj(2407, 62);
    }

    void definuj(quint16 kod, quint8 vypocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        m_slozky.SetPopis(kod, popis);
    }

    CBoPomerMes& pomer(const COleDateTime& od, const COleDateTime& do_ = InitDatumNull())
    {
        CAoPracPomerS& p = m_pomery.emplace_back(quint16(m_pomery.size() + 1));
        p.praczac = od;
        p.prackon = do_;
        CBoPomerMes& pm = m_mesic.AddPomerMes(&p);
        pm.AddUvazek(potvrzeniKalendar());
        return pm;
    }

    void ocekavat(int odprac, int d1, int d2, int d3, int d4)
    {
        EXPECT_EQ(m_mesic.GetDnyOdpracPotvrzeni(m_slozky), odprac);
        EXPECT_EQ(m_mesic.GetDnyNeodpracPotvrzeni(m_slozky, 1), d1);
        EXPECT_EQ(m_mesic.GetDnyNeodpracPotvrzeni(m_slozky, 2), d2);
        EXPECT_EQ(m_mesic.GetDnyNeodpracPotvrzeni(m_slozky, 3), d3);
        EXPECT_EQ(m_mesic.GetDnyNeodpracPotvrzeni(m_slozky, 4), d4);
    }

    CBoSlozkyStav m_slozky;
    std::list<CAoPracPomerS> m_pomery;
    CBoPracMes m_mesic{CAoObdobi(3, 2010)};
};

} // namespace

TEST_F(CBoPracMesPotvrzeniTest, NoRelationInTheMonth)
{
    ocekavat(0, 0, 0, 0, 0);
    pomer(InitDatum(2010, 4, 1));
    ocekavat(0, 0, 0, 0, 0);
}

TEST_F(CBoPracMesPotvrzeniTest, FullMonthWithoutAbsences)
{
    pomer(InitDatum(2009, 1, 1));
    ocekavat(23, 0, 0, 0, 0);
}

// A day is not worked only when its absences exceed its plan; its reason is the kind with the
// most minutes. 2 March: 300 min holiday and 300 min leave without pay, the tie goes to the
// holiday. 3 March: a holiday equal to the plan is still worked. 4 March: maternity and an
// hour unexcused; 5 March: unexcused and an hour of no reason; 8 March: only absences of no
// reason (not worked, no kind). 9 March: sickness compensation and 2407 do not count, so the
// full-day holiday alone leaves the day worked.
TEST_F(CBoPracMesPotvrzeniTest, DaysByPrevailingReason)
{
    CBoPomerMes& pm = pomer(InitDatum(2009, 1, 1));
    pm.AddNeprit(potvrzeniNeprit(2100, 2, 2, 300, -1, 1));
    pm.AddNeprit(potvrzeniNeprit(2010, 2, 2, 300, -1, 1));
    pm.AddNeprit(potvrzeniNeprit(2100, 3, 3, 480, -1, 2));
    pm.AddNeprit(potvrzeniNeprit(2450, 4, 4));
    pm.AddNeprit(potvrzeniNeprit(2011, 4, 4, 60, -1, 1));
    pm.AddNeprit(potvrzeniNeprit(2011, 5, 5, -1, -1, 2));
    pm.AddNeprit(potvrzeniNeprit(2600, 5, 5, 60, -1, 1));
    pm.AddNeprit(potvrzeniNeprit(2600, 8, 8, -1, -1, 2));
    pm.AddNeprit(potvrzeniNeprit(2600, 8, 8, 60, -1, 3));
    pm.AddNeprit(potvrzeniNeprit(2207, 9, 9));
    pm.AddNeprit(potvrzeniNeprit(2407, 9, 9));
    pm.AddNeprit(potvrzeniNeprit(2100, 9, 9, -1, -1, 3));
    ocekavat(23 - 4, 1, 1, 0, 1);
}

// A holiday from Friday 12 to Tuesday 16 March takes the working days in between whole and
// 240 minutes of its last day; an hour of unexcused absence on Monday 15 exceeds that day's
// plan, and the holiday prevails.
TEST_F(CBoPracMesPotvrzeniTest, AbsenceOverSeveralDays)
{
    CBoPomerMes& pm = pomer(InitDatum(2009, 1, 1));
    pm.AddNeprit(potvrzeniNeprit(2100, 12, 16, -1, 240));
    pm.AddNeprit(potvrzeniNeprit(2011, 15, 15, 60, -1));
    ocekavat(22, 0, 1, 0, 0);
    CBoPomerMes::DenMinuty minuty;
    pm.GetDenMinuty(m_slozky, CAoObdobi(3, 2010), 16, minuty);
    EXPECT_EQ(minuty.nepritomnost, 240);
    pm.GetDenMinuty(m_slozky, CAoObdobi(3, 2010), 13, minuty);
    EXPECT_EQ(minuty.nepritomnost, 0);
    EXPECT_EQ(minuty.kalendar, 0);
}

// One relation ends on the 10th and another begins on the 11th: each plans only its own days,
// the days are judged on their sums over the whole month.
TEST_F(CBoPracMesPotvrzeniTest, TwoRelationsOneAfterTheOther)
{
    CBoPomerMes& prvni = pomer(InitDatum(2009, 1, 1), InitDatum(2010, 3, 10));
    pomer(InitDatum(2010, 3, 11));
    EXPECT_EQ(prvni.GetDnyOdpracPotvrzeni(m_slozky, CAoObdobi(3, 2010)), 8);
    ocekavat(23, 0, 0, 0, 0);
    // On the 15th the second relation's absences exceed its plan.
    m_mesic.m_pomery.back().AddNeprit(potvrzeniNeprit(2011, 15, 15, -1, -1, 1));
    m_mesic.m_pomery.back().AddNeprit(potvrzeniNeprit(2011, 15, 15, 60, -1, 2));
    ocekavat(22, 0, 0, 0, 1);
}

// One relation beginning on the 15th: its own count over its own days.
TEST_F(CBoPracMesPotvrzeniTest, RelationBeginningInTheMonth)
{
    pomer(InitDatum(2010, 3, 15));
    ocekavat(13, 0, 0, 0, 0);
}

#include "../PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>
#include <list>

namespace {

// March 2010 begins on a Monday: 23 working days of 480 minutes, a 7-day cycle from Monday 1st.
CAoPomerKalendarS potvrzeniKalendar()
{
    CAoPomerKalendarS k;
    k.odkud = 0;
    k.kod = 1;
    k.obdobi = CAoObdobi(3, 2010);
    k.delkatur = 7;
    k.zactur = 1;
    k.delkames = 31;
    for (int d = 0; d < 5; ++d)
        k.minsmena[std::size_t(d)] = 480;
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

// The catalogue is the period state's: the relation months take their context from the run,
// as the month the report source is handed does.
class CBoPracMesPotvrzeniTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2010);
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
        slozky().SetPopis(kod, popis);
    }

    CBoPomerMes& pomer(const COleDateTime& od, const COleDateTime& do_ = InitDatumNull())
    {
        CAoPracPomerS& p = m_pomery.emplace_back(quint16(m_pomery.size() + 1));
        p.praczac = od;
        p.prackon = do_;
        CBoPomerMes& pm = m_mesic.AddPomerMes(&p);
        // Item 6000: a fixed week of 480 minutes a day.
        CBoMzdaS uvazek;
        uvazek.kod = 6000;
        uvazek.hodnota = 480;
        uvazek.sazba = 480;
        pm.AddPolozka(uvazek);
        pm.AddUvazek(potvrzeniKalendar());
        return pm;
    }

    void ocekavat(int odprac, int d1, int d2, int d3, int d4)
    {
        EXPECT_EQ(m_mesic.GetDnyOdpracPotvrzeni(slozky()), odprac);
        EXPECT_EQ(m_mesic.GetDnyNeodpracPotvrzeni(slozky(), 1), d1);
        EXPECT_EQ(m_mesic.GetDnyNeodpracPotvrzeni(slozky(), 2), d2);
        EXPECT_EQ(m_mesic.GetDnyNeodpracPotvrzeni(slozky(), 3), d3);
        EXPECT_EQ(m_mesic.GetDnyNeodpracPotvrzeni(slozky(), 4), d4);
    }

    static CBoSlozkyStav& slozky() { return CBoCasovyStav::ProgramovyStav()->GetSlozkyStav(); }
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

// The plan of a day is what its absences leave of the calendar's 480 minutes; a holiday given
// in minutes is a half day of 240. 2 March: half a day of holiday and 240 minutes of leave
// without pay leave no plan; the tie of 240 and 240 goes to the holiday. 3 March: a half-day
// holiday equals the 240 minutes it leaves, so the day is worked. 4 March: maternity and an
// hour unexcused; 5 March: unexcused and an hour of no reason; 8 March: only absences of no
// reason (not worked, no kind). 9 March: sickness compensation and 2407 neither count nor take
// the plan: worked. 10 March: a whole day of holiday is a day of holiday, not worked.
// Not worked: 2, 4, 5, 8 and 10 March, so 23 - 5 = 18 worked; kind 1 once, kind 2 on the 2nd
// and the 10th, kind 4 once.
TEST_F(CBoPracMesPotvrzeniTest, DaysByPrevailingReason)
{
    CBoPomerMes& pm = pomer(InitDatum(2009, 1, 1));
    pm.AddNeprit(potvrzeniNeprit(2100, 2, 2, 240, -1, 1));
    pm.AddNeprit(potvrzeniNeprit(2010, 2, 2, 240, -1, 1));
    pm.AddNeprit(potvrzeniNeprit(2100, 3, 3, 240, -1, 2));
    pm.AddNeprit(potvrzeniNeprit(2450, 4, 4));
    pm.AddNeprit(potvrzeniNeprit(2011, 4, 4, 60, -1, 1));
    pm.AddNeprit(potvrzeniNeprit(2011, 5, 5, -1, -1, 2));
    pm.AddNeprit(potvrzeniNeprit(2600, 5, 5, 60, -1, 1));
    pm.AddNeprit(potvrzeniNeprit(2600, 8, 8, -1, -1, 2));
    pm.AddNeprit(potvrzeniNeprit(2600, 8, 8, 60, -1, 3));
    pm.AddNeprit(potvrzeniNeprit(2207, 9, 9));
    pm.AddNeprit(potvrzeniNeprit(2407, 9, 9));
    pm.AddNeprit(potvrzeniNeprit(2100, 10, 10, -1, -1, 3));
    ocekavat(18, 1, 2, 0, 1);
    CBoPomerMes::DenMinuty minuty;
    pm.GetDenMinuty(slozky(), CAoObdobi(3, 2010), 3, minuty);
    EXPECT_EQ(minuty.planovano, 240);
    EXPECT_EQ(minuty.nepritomnost, 240);
    EXPECT_EQ(minuty.kalendar, 480);
}

// A holiday from Friday 12 to Tuesday 16 March takes the working days 12 and 15 whole and half
// of its last day; an hour of unexcused absence on Monday 15 changes nothing, the holiday
// prevails. Tuesday's 240 minutes of holiday leave 240 of its plan: worked. 23 - 2 = 21.
TEST_F(CBoPracMesPotvrzeniTest, AbsenceOverSeveralDays)
{
    CBoPomerMes& pm = pomer(InitDatum(2009, 1, 1));
    pm.AddNeprit(potvrzeniNeprit(2100, 12, 16, -1, 240));
    pm.AddNeprit(potvrzeniNeprit(2011, 15, 15, 60, -1));
    ocekavat(21, 0, 2, 0, 0);
    CBoPomerMes::DenMinuty minuty;
    pm.GetDenMinuty(slozky(), CAoObdobi(3, 2010), 16, minuty);
    EXPECT_EQ(minuty.nepritomnost, 240);
    EXPECT_EQ(minuty.planovano, 240);
    pm.GetDenMinuty(slozky(), CAoObdobi(3, 2010), 15, minuty);
    EXPECT_EQ(minuty.planovano, 0);
    EXPECT_EQ(minuty.nepritomnost, 480 + 60);
    pm.GetDenMinuty(slozky(), CAoObdobi(3, 2010), 13, minuty);
    EXPECT_EQ(minuty.nepritomnost, 0);
    EXPECT_EQ(minuty.kalendar, 0);
}

// One relation ends on the 10th and another begins on the 11th: each plans only its own days,
// the days are judged on their sums over the whole month.
TEST_F(CBoPracMesPotvrzeniTest, TwoRelationsOneAfterTheOther)
{
    CBoPomerMes& prvni = pomer(InitDatum(2009, 1, 1), InitDatum(2010, 3, 10));
    pomer(InitDatum(2010, 3, 11));
    EXPECT_EQ(prvni.GetDnyOdpracPotvrzeni(slozky(), CAoObdobi(3, 2010)), 8);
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

// The older-rules benefit-rate schedule and the split of an interval into parts.

#include "payroll/absence/CBoIntervalRozpis.h"

#include "../PayrollTestSupport.h"
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoPomerMes.h"

#include <gtest/gtest.h>

namespace {

using namespace IntervalStaryRozpis;

// Takes the day before the month, the reverse of InitDatum, so swapped arguments are easy to write
// and the compiler accepts them.
COleDateTime rozpisD(int den, int mesic, int rok = 2008)
{
    return InitDatum(rok, mesic, den);
}

// The interval of the code from `od` for `dny` days, cut at the end of its first month.
Interval rozpisInterval(quint16 kod, const COleDateTime& od, int dny, quint8 metoda = 61)
{
    Interval i;
    i.kod = kod;
    i.metoda = metoda;
    i.od = od;
    // The end is inclusive, hence the minus one: 40 days from 10 March end on 18 April, 22 days in
    // March and 18 in April.
    i.do_ = PlusDny(od, dny - 1);
    i.mesicDo = (i.do_.GetMonth() == od.GetMonth() && i.do_.GetYear() == od.GetYear())
                    ? i.do_
                    : InitDatum(od.GetYear(), od.GetMonth(), GetPocetDnuMesiceDatumu(od));
    // Null starts mean no preceding run; a test that wants one assigns predchozi or lets
    // NajdiPredchozi fill it.
    i.predchozi.od = InitDatumNull();
    i.predchozi2.od = InitDatumNull();
    return i;
}

// The dates have no year. rozpisOcekavej adds a single one for all parts, so a split across New
// Year can't be described with this type.
struct RozpisCast
{
    int odDen, odMes, doDen, doMes;
    qint32 sazba;
    quint16 priznaky;
};

void rozpisOcekavej(const std::vector<Usek>& casti, const std::vector<RozpisCast>& ocekavane,
                    const char* nazev, int rok = 2008)
{
    // The sizes must agree before the loop indexes ocekavane by a position in casti. A failed
    // ASSERT leaves only this helper, so the caller goes on to its next case.
    ASSERT_EQ(casti.size(), ocekavane.size()) << nazev;
    for (std::size_t k = 0; k < casti.size(); ++k) {
        const RozpisCast& o = ocekavane[k];
        EXPECT_TRUE(IsDatumEqual(casti[k].od, InitDatum(rok, o.odMes, o.odDen)))
            << nazev << " part " << k << " from " << FormatDatum(casti[k].od).toStdString();
        EXPECT_TRUE(IsDatumEqual(casti[k].do_, InitDatum(rok, o.doMes, o.doDen)))
            << nazev << " part " << k << " to " << FormatDatum(casti[k].do_).toStdString();
        EXPECT_EQ(casti[k].sazba, o.sazba) << nazev << " part " << k;
        EXPECT_EQ(casti[k].priznaky, o.priznaky) << nazev << " part " << k;
    }
}

TEST(IntervalStaryRozpisTest, SplitTables)
{
    struct Pripad
    {
        const char* nazev;
        Interval interval;
        std::vector<RozpisCast> casti;
    };
    // The 6000 step of sickness covers days 4 to 30, which is 27 days. The preceding run of 5 to 9
    // March has used 5 of them, so 22 are left, 10 to 31 March, and 6600 starts on 1 April.
    Interval pokracuje = rozpisInterval(2400, rozpisD(10, 3), 30);
    pokracuje.predchozi = Usek::ZNepr([] {
        CBoNeprS n;
        n.kod = 2400;
        n.zacatek = rozpisD(5, 3);
        n.konec = rozpisD(9, 3);
        n.sazba = 6000;
        n.informace = 0x0800;
        return n;
    }());
    Interval cizi = pokracuje;
    cizi.predchozi.sazba = 5500; // matches no step
    // The matching run at 6000 stays in place and only the flag is set, so the full schedule
    // expected for this case shows that the flag outweighs the run.
    Interval nenavazuje = pokracuje;
    nenavazuje.nenavazuje = 1;
    // Twenty days reach past the paid step: a lone carer gets 16 days at 6000, 3 to 18 March,
    // while the case without the flag gets 9, 3 to 11 March.
    Interval osamely = rozpisInterval(2406, rozpisD(3, 3), 20);
    osamely.osamely = 1;
    Interval vyjimka = rozpisInterval(2400, rozpisD(10, 8), 5);
    vyjimka.plzakKod = 0x0105; // low byte 5
    Interval zadana = rozpisInterval(2400, rozpisD(10, 3), 5);
    zadana.sazbaZadana = 1;
    zadana.sazba = 4000;
    // Day 14 is 23 March. The part is split there although the rate stays 6900, because the flags
    // lose 0x0800 and go from 0x1C00 to 0x1400.
    Interval z2007 = rozpisInterval(2400, rozpisD(10, 3), 20);
    z2007.navaz2007 = 1;
    // A part ends where a step changes or where the first month ends, so two neighbouring rows may
    // have the same rate. Later month ends make no cut: 28 July to 26 August is one part. In the
    // first two cases 6600 starts on day 31, 9 April and 28 July, although the start on 28 June
    // has only two days at 0 instead of three.
    const Pripad pripady[] = {
        {"sickness from 10 March 2008, 40 days",
         rozpisInterval(2400, rozpisD(10, 3), 40),
         {{10, 3, 12, 3, 0, 0x0800},
          {13, 3, 31, 3, 6000, 0x0800},
          {1, 4, 8, 4, 6000, 0x0800},
          {9, 4, 18, 4, 6600, 0x0800}}},
        {"sickness from 28 June 2008, 60 days",
         rozpisInterval(2400, rozpisD(28, 6), 60),
         {{28, 6, 29, 6, 0, 0x0800},
          {30, 6, 30, 6, 6000, 0x0800},
          {1, 7, 27, 7, 6000, 0x0800},
          {28, 7, 26, 8, 6600, 0x0800}}},
        {"sickness from 10 June 2008",
         rozpisInterval(2400, rozpisD(10, 6), 5),
         {{10, 6, 12, 6, 0, 0x0800}, {13, 6, 14, 6, 6000, 0x0800}}},
        {"sickness from 30 June 2008",
         rozpisInterval(2400, rozpisD(30, 6), 2),
         {{30, 6, 30, 6, 6000, 0x0800}, {1, 7, 1, 7, 6000, 0x0800}}},
        {"sickness from 5 July 2008",
         rozpisInterval(2400, rozpisD(5, 7), 3),
         {{5, 7, 7, 7, 6000, 0x0800}}},
        {"sickness from 5 September 2008",
         rozpisInterval(2400, rozpisD(5, 9), 5),
         {{5, 9, 7, 9, 2500, 0x0800}, {8, 9, 9, 9, 6000, 0x0800}}},
        {"exempt relation in August 2008",
         vyjimka,
         {{10, 8, 12, 8, 0, 0x0800}, {13, 8, 14, 8, 6000, 0x0800}}},
        {"continuing 5 days at 6000",
         pokracuje,
         {{10, 3, 31, 3, 6000, 0x0800}, {1, 4, 8, 4, 6600, 0x0800}}},
        {"preceding run of another rate",
         cizi,
         {{10, 3, 12, 3, 0, 0x0800}, {13, 3, 31, 3, 6000, 0x0800}, {1, 4, 8, 4, 6000, 0x0800}}},
        {"not a continuation",
         nenavazuje,
         {{10, 3, 12, 3, 0, 0x0800}, {13, 3, 31, 3, 6000, 0x0800}, {1, 4, 8, 4, 6000, 0x0800}}},
        {"care of a lone carer", osamely, {{3, 3, 18, 3, 6000, 0x0800}, {19, 3, 22, 3, 0, 0x0800}}},
        {"care, not alone",
         rozpisInterval(2406, rozpisD(3, 3), 12),
         {{3, 3, 11, 3, 6000, 0x0800}, {12, 3, 14, 3, 0, 0x0800}}},
        {"military service (method 68), 20 days",
         rozpisInterval(2100, rozpisD(3, 3), 20, 68),
         {{3, 3, 16, 3, 10000, 0}, {17, 3, 22, 3, 0, 0}}},
        {"method 69",
         rozpisInterval(2101, rozpisD(3, 3), 10, 69),
         {{3, 3, 9, 3, 10000, 0}, {10, 3, 12, 3, 0, 0}}},
        {"given rate", zadana, {{10, 3, 14, 3, 4000, 0}}},
        {"follows 2007",
         z2007,
         {{10, 3, 12, 3, 2500, 0x1C00},
          {13, 3, 23, 3, 6900, 0x1C00},
          {24, 3, 29, 3, 6900, 0x1400}}},
        {"maternity",
         rozpisInterval(2450, rozpisD(20, 3), 15),
         {{20, 3, 31, 3, 6900, 0}, {1, 4, 3, 4, 6900, 0}}},
    };
    for (const Pripad& p : pripady)
        rozpisOcekavej(Rozloz(p.interval), p.casti, p.nazev);
}

TEST(IntervalStaryRozpisTest, ScheduleResultAndOwnRate)
{
    std::vector<Sazba> sazby;
    // For this code NaplnSazby returns 0 but still leaves one step. Its rate of -1 means that the
    // step has none, and Rozloz then puts in the 1234 given here.
    Interval jine = rozpisInterval(2000, rozpisD(3, 3), 5, 1);
    jine.sazba = 1234;
    EXPECT_EQ(NaplnSazby(jine, sazby), 0);
    ASSERT_EQ(sazby.size(), 1u);
    EXPECT_EQ(sazby[0].sazba, -1);
    // A part of a step without its own rate takes the interval's.
    rozpisOcekavej(Rozloz(jine), {{3, 3, 7, 3, 1234, 0}}, "own rate");
    EXPECT_EQ(NaplnSazby(rozpisInterval(2450, rozpisD(3, 3), 5), sazby), 1);
    EXPECT_EQ(NaplnSazby(rozpisInterval(2406, rozpisD(3, 3), 5), sazby), 2);
    // An interval starting after its month has no first-month cut.
    Interval pozdejsi = rozpisInterval(2100, rozpisD(25, 3), 20, 68);
    // rozpisInterval has set 31 March, so the cut has to be taken back. The 14 days at 10000 then
    // run over the month end as one part, 25 March to 7 April.
    pozdejsi.mesicDo = InitDatumNull();
    rozpisOcekavej(Rozloz(pozdejsi), {{25, 3, 7, 4, 10000, 0}, {8, 4, 13, 4, 0, 0}}, "no month");
}

// The marker depends on the start: 0x1400 for December 2007, nothing for January 2008. A null
// start isn't treated as unmarked but gives 0x1000.
TEST(IntervalStaryRozpisTest, RunSummaryOfAnItemCarriesTheLawMarker)
{
    CBoNeprS n;
    n.kod = 2400;
    n.zacatek = rozpisD(12, 12, 2007);
    n.konec = rozpisD(20, 12, 2007);
    EXPECT_EQ(Usek::ZNepr(n).priznaky, 0x1400);
    n.zacatek = rozpisD(3, 1, 2008);
    EXPECT_EQ(Usek::ZNepr(n).priznaky, 0);
    n.zacatek = InitDatumNull();
    EXPECT_EQ(Usek::ZNepr(n).priznaky, 0x1000);
}

// Callback that tells the searches the method of a code; 2400 and 2401, the codes used in the test
// below, both get 61.
quint8 rozpisMetoda(quint16 kod)
{
    return kod == 2100 ? 68 : 61;
}

TEST(IntervalStaryRozpisTest, PrecedingRunMustEndTheDayBefore)
{
    CBoPomerMes pm;
    CBoNeprS n;
    n.kod = 2401;
    n.zacatek = rozpisD(3, 3);
    n.konec = rozpisD(8, 3);
    n.sazba = 6000;
    n.informace = 0x0800;
    n.cislo_obj = 1;
    pm.m_neprit.push_back(n);
    const CAoObdobi brezen(3, 2008);

    // The item ends on 8 March, so the 9th is free, and one free day is enough to break the run.
    Interval i = rozpisInterval(2400, rozpisD(10, 3), 10);
    NajdiPredchozi(i, pm, brezen, 2, rozpisMetoda);
    EXPECT_FALSE(i.predchozi.IsPlatny()); // ends two days before

    i = rozpisInterval(2400, rozpisD(9, 3), 10);
    NajdiPredchozi(i, pm, brezen, 2, rozpisMetoda);
    ASSERT_TRUE(i.predchozi.IsPlatny()); // 2401 is of the same case kind
    EXPECT_EQ(i.predchozi.dny, 6);
    EXPECT_TRUE(IsNavazuje(i));

    // A partial first day never looks for a preceding run.
    i = rozpisInterval(2400, rozpisD(9, 3), 10);
    // The same interval found its run just above, so minOd alone makes the difference. It is
    // rebuilt first because the found run would otherwise still be in it.
    i.minOd = 120;
    NajdiPredchozi(i, pm, brezen, 2, rozpisMetoda);
    EXPECT_FALSE(i.predchozi.IsPlatny());

    // The following run starts the day after the end.
    i = rozpisInterval(2400, rozpisD(1, 3), 2);
    NajdiNasledujici(i, pm, 2, rozpisMetoda);
    ASSERT_TRUE(i.nasledujici.IsPlatny());
    EXPECT_TRUE(IsDatumEqual(i.nasledujici.do_, rozpisD(8, 3)));
    // A 2006 start marks the interval as following the 2004 to 2007 rules.
    i = rozpisInterval(2400, rozpisD(9, 3, 2006), 10);
    // The only item in pm lies in 2008, so the mark can't come from a run found here.
    NajdiPredchozi(i, pm, CAoObdobi(3, 2006), 2, rozpisMetoda);
    EXPECT_EQ(i.navaz2007, 1);
    EXPECT_EQ(i.navaz2003, 0);
}

class RozpisCastecneTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        // The override replaces the base set-up, which therefore has to be called explicitly.
        PeriodStateTest::SetUp();
        m_pomer.praczac = InitDatum(2000, 1, 1);
        m_pm.SetPomer(&m_pomer);
        CBoMzdaS uvazek;
        uvazek.kod = 6000;
        uvazek.sazba = 480;
        m_pm.AddPolozka(uvazek);
    }
    // m_pm is given the address of m_pomer. Being declared first, m_pomer is destroyed after m_pm,
    // so keep this order.
    CAoPracPomerS m_pomer{1};
    CBoPomerMes m_pm;
    CAoObdobi m_brezen{3, 2008};
};

TEST_F(RozpisCastecneTest, PartialDaysAndTheFirstMonth)
{
    // 3 March 2008 is a Monday, 8 March a Saturday.
    struct Pripad
    {
        const char* nazev;
        quint16 kod;
        quint8 metoda;
        int od, doDen, doMes;
        qint32 prvni, posledni;
    };
    // Compensation keeps its partial last day only in the row ending on Wednesday 5 March, not on
    // Saturday or in April. Codes 2400 and 2406 keep just the first day, and only under method 61.
    const Pripad pripady[] = {
        {"compensation within the month", 2000, 1, 3, 5, 3, 1, 1},
        {"compensation ending on Saturday", 2000, 1, 3, 8, 3, 1, 0},
        {"compensation into the next month", 2000, 1, 3, 5, 4, 1, 0},
        {"sickness of method 61", 2400, 61, 3, 5, 3, 1, 0},
        {"sickness of another method", 2400, 62, 3, 5, 3, 0, 0},
        {"care of method 61", 2406, 61, 3, 5, 3, 1, 0},
        {"another absence", 2500, 61, 3, 5, 3, 0, 0},
    };
    for (const Pripad& p : pripady) {
        Interval i = rozpisInterval(p.kod, rozpisD(p.od, 3), 1, p.metoda);
        i.do_ = rozpisD(p.doDen, p.doMes);
        // Both minutes are set in each case, so a refused partial day must come back as -1 and not
        // keep its 100 or 200.
        i.minOd = 100;
        i.minDo = 200;
        NaplnCastecneDny(i, m_pm, m_brezen);
        EXPECT_EQ(i.prvniCastecny, p.prvni) << p.nazev;
        EXPECT_EQ(i.posledniCastecny, p.posledni) << p.nazev;
        EXPECT_EQ(i.minOd, p.prvni ? 100 : -1) << p.nazev;
        EXPECT_EQ(i.minDo, p.posledni ? 200 : -1) << p.nazev;
    }
    Interval i = rozpisInterval(2400, rozpisD(24, 3), 20);
    NaplnMesic(i, m_pm, m_brezen);
    EXPECT_TRUE(IsDatumEqual(i.mesicOd, rozpisD(24, 3)));
    EXPECT_TRUE(IsDatumEqual(i.mesicDo, rozpisD(31, 3)));
    EXPECT_EQ(i.mesicDny, 6); // Monday 24 to Monday 31 March
    // This interval starts after the month asked for. rozpisInterval has set mesicDo to 6 April,
    // so NaplnMesic must clear it and not just leave it alone.
    i = rozpisInterval(2400, rozpisD(2, 4), 5);
    NaplnMesic(i, m_pm, m_brezen);
    EXPECT_NE(i.mesicDo.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(i.mesicDny, 0);
}

} // namespace

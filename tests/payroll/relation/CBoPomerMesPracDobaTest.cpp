#include "../PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/absence/CBoNeprFiltr.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"

#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// March 2010 begins on a Monday (23 weekdays), April 2010 on a Thursday (22 weekdays).
const CAoObdobi kPracDobaBrezen(3, 2010);
const CAoObdobi kPracDobaDuben(4, 2010);

COleDateTime pdBrezen(int den)
{
    return InitDatum(2010, 3, quint16(den));
}

// A calendar of 480 minutes on the weekdays of the month (a 7-day cycle from Monday).
CAoPomerKalendarS pdKalendar(const CAoObdobi& obdobi, quint16 minuty = 480)
{
    CAoPomerKalendarS k;
    k.odkud = 0;
    k.kod = 1;
    k.obdobi = obdobi;
    k.delkatur = 7;
    for (int d = 0; d < 5; ++d)
        k.minsmena[std::size_t(d)] = minuty;
    const int dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    for (int d = 1; d <= dnu; ++d) {
        const COleDateTime datum = InitDatum(obdobi.GetRok(), obdobi.GetMesic(), quint16(d));
        k.minden[std::size_t(d - 1)] = GetDenTydne(datum) <= 5 ? minuty : 0;
    }
    int pondeli = 1;
    while (GetDenTydne(InitDatum(obdobi.GetRok(), obdobi.GetMesic(), quint16(pondeli))) != 1)
        ++pondeli;
    k.zactur = quint8(pondeli);
    k.delkames = quint8(dnu);
    return k;
}

CBoNeprS pdNeprit(quint16 kod, int od, int do_, qint16 minzac = -1, qint16 minkon = -1)
{
    CBoNeprS n;
    n.kod = kod;
    n.zacatek = pdBrezen(od);
    n.konec = pdBrezen(do_);
    n.minzac = minzac;
    n.minkon = minkon;
    return n;
}

class PracDobaPomerTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = kPracDobaBrezen;
        definuj(2000, 64);               // leave
        definuj(2001, 73);               // holiday compensation
        definuj(2600, 1);                // an absence of no class
        definuj(2065, 65);               // a compensation counted every day under law 5
        definuj(2400, 61, 0x20 | 0x04);  // sickness
        definuj(2406, 61, 0x20);         // care of a family member
        definuj(2450, 194, 0x08 | 0x20); // maternity
        definuj(2010, 76);               // excused without pay
        definuj(2011, 79);               // unexcused
        definuj(2143, 143);              // business trip days
        m_pomer.praczac = InitDatum(2009, 1, 1);
        m_pomer.druh07 = 1; // an employment relation
    }

    void definuj(quint16 kod, quint8 vypocet, quint32 sumace = 0)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        popis.infsumace = sumace;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, popis);
    }

    // Item 6000 with the kind, the regime and agreed minutes and the options byte.
    void uvazek(quint8 rozvrh, qint32 rezim, qint32 dohodnuto, quint8 volby = 0,
                quint8 odmenovani = 0)
    {
        CBoMzdaS p;
        p.kod = 6000;
        p.hodnota = rezim;
        p.sazba = dohodnuto;
        p.pocjed = qint32((quint32(rozvrh) << 16) | (quint32(odmenovani) << 8) | volby);
        m_mes.AddPolozka(p);
    }

    CAoPracPomerS m_pomer{1};
    CBoPomerMes m_mes{&m_pomer};
};

} // namespace

// ---- item 6000 and the minutes of a day ----

TEST(PracDobaPoPaTest, TheWeekdaysOfAMonthAreItsMondaysToFridays)
{
    // By hand: March 2010 23 (from a Monday), February 2009 20, February 2000 21 (29 days from a
    // Tuesday), May 2010 21 (from a Saturday); no month, no days.
    EXPECT_EQ(CBoPomerMes::GetPocetDnuPoPa(kPracDobaBrezen), 23);
    EXPECT_EQ(CBoPomerMes::GetPocetDnuPoPa(CAoObdobi(2, 2009)), 20);
    EXPECT_EQ(CBoPomerMes::GetPocetDnuPoPa(CAoObdobi(2, 2000)), 21);
    EXPECT_EQ(CBoPomerMes::GetPocetDnuPoPa(CAoObdobi(5, 2010)), 21);
    EXPECT_EQ(CBoPomerMes::GetPocetDnuPoPa(CAoObdobi(13, 2010)), 0);
    EXPECT_EQ(CBoPomerMes::GetPocetDnuPoPa(CAoObdobi(1, 99)), 0);
    // Every month of years across leap and century years, against Qt's own calendar.
    for (const int rok : {100, 1899, 1900, 2000, 2009, 2010, 2011, 2012, 2100, 9999})
        for (int mesic = 1; mesic <= 12; ++mesic) {
            int ocekavano = 0;
            for (QDate den(rok, mesic, 1); den.month() == mesic; den = den.addDays(1))
                ocekavano += den.dayOfWeek() <= 5 ? 1 : 0;
            EXPECT_EQ(CBoPomerMes::GetPocetDnuPoPa(CAoObdobi(quint8(mesic), quint16(rok))),
                      ocekavano)
                << mesic << "/" << rok;
        }
}

TEST_F(PracDobaPomerTest, WithoutItem6000NothingIsAgreed)
{
    EXPECT_EQ(m_mes.GetPomerUvazku(), 1.0);
    EXPECT_EQ(m_mes.GetRezimDenne(), 0);
    EXPECT_EQ(m_mes.GetUvazekDenne(), 0);
    EXPECT_EQ(m_mes.GetHodinyDne(pdBrezen(3), 2000), 0);
    EXPECT_EQ(m_mes.GetHodinyDne(pdBrezen(6), 2000), 0);
    quint8 rozvrh = 9;
    EXPECT_EQ(m_mes.GetUvazek(&rozvrh), nullptr);
    EXPECT_EQ(rozvrh, 0);
}

TEST_F(PracDobaPomerTest, IndividualWeekTakesItsAgreedMinutesFromTheCalendar)
{
    uvazek(2, 480, 0);
    EXPECT_EQ(m_mes.GetUvazekDenne(), 0);
    m_mes.AddUvazek(pdKalendar(kPracDobaBrezen));
    EXPECT_EQ(m_mes.GetUvazekDenne(), 480);
    EXPECT_EQ(m_mes.GetUvazekTydne(), 2400);
    // The cycle sum over five regime days: a full week.
    EXPECT_DOUBLE_EQ(m_mes.GetPomerUvazku(), 1.0);
}

TEST_F(PracDobaPomerTest, PartTimeRatio)
{
    struct Pripad
    {
        qint32 rezim, dohodnuto;
        double pomer, pomer4;
    };
    for (const Pripad& p : {Pripad{480, 240, 0.5, 0.5}, Pripad{0, 240, 1.0, 1.0},
                            Pripad{450, 300, 300.0 / 450.0, 0.6666}}) {
        m_mes.m_polozky.clear();
        uvazek(1, p.rezim, p.dohodnuto);
        EXPECT_DOUBLE_EQ(m_mes.GetPomerUvazku(), p.pomer) << p.rezim << "/" << p.dohodnuto;
        EXPECT_DOUBLE_EQ(m_mes.GetPomerUvazku4(), p.pomer4) << p.rezim << "/" << p.dohodnuto;
    }
    // Other kinds work full time.
    m_mes.m_polozky.clear();
    uvazek(0, 480, 240);
    EXPECT_DOUBLE_EQ(m_mes.GetPomerUvazku(), 1.0);
}

TEST_F(PracDobaPomerTest, SetDailyWorkingTime)
{
    // The firm's working time of the year, not its weekly regime.
    CAoStavDefault::Hodnoty firma;
    firma.pracdoba = 450;
    firma.pracden = 470;
    CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetRow(false, 2010, firma);
    uvazek(40, 9600, 4800);
    struct Pripad
    {
        qint32 stan, ocekavano;
    };
    for (const Pripad& p : {Pripad{0, 480}, Pripad{420, 420}, Pripad{-2, 450}, Pripad{-1, 450}}) {
        m_pomer.stan_pdoba = p.stan;
        EXPECT_EQ(m_mes.GetStanPracDobaDenne(kPracDobaBrezen), p.ocekavano) << p.stan;
    }
    m_mes.m_polozky.clear();
    uvazek(0, 465, 240);
    m_pomer.stan_pdoba = -1;
    EXPECT_EQ(m_mes.GetStanPracDobaDenne(kPracDobaBrezen), 465);
    EXPECT_EQ(m_mes.GetStanPracDobaTydne(kPracDobaBrezen), 465 * 5);
    // A year without the firm's row falls back to 480.
    m_pomer.stan_pdoba = -2;
    EXPECT_EQ(m_mes.GetStanPracDobaDenne(CAoObdobi(3, 2011)), 480);
}

TEST_F(PracDobaPomerTest, EveryDayRuleOnASaturday)
{
    uvazek(0, 480, 400);
    m_pomer.plzak_kod = 5;
    EXPECT_EQ(m_mes.GetHodinyDne(pdBrezen(6), 2065), 400);
    EXPECT_EQ(m_mes.GetHodinyDne(pdBrezen(6), 2600), 0);
    m_pomer.plzak_kod = 4;
    EXPECT_EQ(m_mes.GetHodinyDne(pdBrezen(6), 2065), 0);
    EXPECT_EQ(m_mes.GetHodinyDne(pdBrezen(5), 2065), 400);
}

TEST_F(PracDobaPomerTest, CalendarMinutesContinueTheCycleAfterItsMonth)
{
    uvazek(10, 480, 480);
    CAoPomerKalendarS k = pdKalendar(kPracDobaBrezen);
    k.minsmena = {};
    k.minsmena[0] = 600; // Monday of the cycle
    k.minsmena[1] = 300; // Tuesday
    m_mes.AddUvazek(k);
    // March's own stored minutes, then the cycle: Mondays 5 and 12 April get 600, Tuesdays 300.
    EXPECT_EQ(m_mes.GetHodinyDne(pdBrezen(2), 2000), 480);
    EXPECT_EQ(m_mes.GetHodinyDne(InitDatum(2010, 4, 5), 2000), 600);
    EXPECT_EQ(m_mes.GetHodinyDne(InitDatum(2010, 4, 12), 2000), 600);
    EXPECT_EQ(m_mes.GetHodinyDne(InitDatum(2010, 4, 6), 2000), 300);
    EXPECT_EQ(m_mes.GetHodinyDne(InitDatum(2010, 4, 7), 2000), 0);
    EXPECT_EQ(m_mes.GetHodinyDne(InitDatum(2010, 2, 1), 2000), 0);
}

// The months after the calendar's own take each day's place in the cycle: a four-day cycle that
// begins on 1 March (480 minutes on its first day) works on the days 31 + 30 + d ≡ 0 (mod 4)
// after 1 March. April: 30 + d ≡ 0 gives 2, 6, …, 30, eight days; May: 61 + d - 1 ≡ 0 gives
// 4, 8, …, 28, seven. The days from the 29th on are counted as the others.
TEST_F(PracDobaPomerTest, TheDaysOfALaterMonthFollowTheCycle)
{
    uvazek(10, 480, 480);
    CAoPomerKalendarS k = pdKalendar(kPracDobaBrezen);
    k.delkatur = 4;
    k.zactur = 1;
    k.minsmena = {};
    k.minsmena[0] = 480;
    m_mes.AddUvazek(k);
    for (const auto& [obdobi, dnu] :
         {std::pair{CAoObdobi(4, 2010), 8}, {CAoObdobi(5, 2010), 7}, {CAoObdobi(2, 2010), 0}}) {
        EXPECT_EQ(m_mes.GetDnyOdpracDovolena(obdobi, true), dnu) << obdobi.GetMesic();
        EXPECT_EQ(m_mes.GetDnyKratitDovolenou(obdobi, true), 0) << obdobi.GetMesic();
    }
    // The per-day funds follow the same cycle: April's days 2, 6, …, 30 have 480 minutes;
    // February, before the calendar, has none.
    const CAoObdobi duben(4, 2010);
    CBoPomerMes::FondDny dny{};
    qint32 celkem = 5;
    EXPECT_EQ(m_mes.GetFondKalendareDny(duben, celkem, dny), 8);
    EXPECT_EQ(celkem, 5 + 8 * 480);
    for (int d = 1; d <= 31; ++d)
        EXPECT_EQ(dny[std::size_t(d - 1)], d <= 30 && d % 4 == 2 ? 480 : 0) << d;
    dny = {};
    EXPECT_EQ(m_mes.GetFondRezimuDny(duben, celkem, dny), 8);
    EXPECT_EQ(celkem, 8 * 480);
    EXPECT_EQ(dny[29], 480);
    EXPECT_EQ(dny[28], 0);
    dny = {};
    EXPECT_EQ(m_mes.GetFondRezimuDny(CAoObdobi(2, 2010), celkem, dny), 0);
    EXPECT_EQ(celkem, 0);
}

// ---- working days and funds ----

TEST_F(PracDobaPomerTest, MonthFundsByKind)
{
    struct Pripad
    {
        quint8 rozvrh;
        bool kalendar;
        qint32 rezimMinut, rezimDnu, uvazekMinut, uvazekDnu;
    };
    // April 2010: 22 weekdays.
    for (const Pripad& p :
         {Pripad{0, false, 10560, 22, 5280, 22}, Pripad{11, false, 0, 0, 0, 0},
          Pripad{11, true, 10560, 22, 10560, 22}, Pripad{10, true, 10560, 22, 10560, 22},
          Pripad{40, false, 480, 0, 240, 0}}) {
        m_mes.m_polozky.clear();
        m_mes.m_kalendare.clear();
        uvazek(p.rozvrh, 480, 240);
        if (p.kalendar)
            m_mes.AddUvazek(pdKalendar(kPracDobaDuben));
        qint32 dny = -1;
        EXPECT_EQ(m_mes.GetFondRezimu(kPracDobaDuben, &dny), p.rezimMinut) << int(p.rozvrh);
        EXPECT_EQ(dny, p.rezimDnu) << int(p.rozvrh);
        EXPECT_EQ(m_mes.GetFondUvazku(kPracDobaDuben, &dny), p.uvazekMinut) << int(p.rozvrh);
        EXPECT_EQ(dny, p.uvazekDnu) << int(p.rozvrh);
    }
    EXPECT_EQ(CBoPomerMes::GetFondPoPa(kPracDobaDuben, 480), 10560);
}

TEST_F(PracDobaPomerTest, FundsWithoutRegimeComeFromTheTimeSummary)
{
    uvazek(50, 0, 0);
    CBoMzdaS souhrn;
    souhrn.kod = 6001;
    souhrn.cislo = 1;
    souhrn.hodnota = 5000;
    souhrn.sazba = 4000;
    souhrn.pocdal = (41 << 16) | 17;
    m_mes.AddPolozka(souhrn);
    qint32 dny = 0;
    EXPECT_EQ(m_mes.GetFondRezimu(kPracDobaBrezen, &dny), 5000);
    EXPECT_EQ(dny, 21); // 41 half-days rounded up
    EXPECT_EQ(m_mes.GetFondUvazku(kPracDobaBrezen, &dny), 4000);
    EXPECT_EQ(dny, 8);
    EXPECT_EQ(m_mes.GetFondVPomeru(kPracDobaBrezen), 4000);
}

TEST_F(PracDobaPomerTest, WorkingDaysFollowTheRelationAndThePublicHolidays)
{
    uvazek(0, 480, 480);
    m_pomer.prackon = pdBrezen(10);
    m_mes.AddUvazek(pdKalendar(kPracDobaBrezen));
    EXPECT_TRUE(m_mes.IsPracDen(pdBrezen(10), 2600));
    EXPECT_FALSE(m_mes.IsPracDen(pdBrezen(11), 2600));
    EXPECT_EQ(m_mes.GetPocetPracDnu(pdBrezen(1), pdBrezen(31), 2600), 8);
    EXPECT_EQ(m_mes.GetPocetDnuPoPaVPomeru(kPracDobaBrezen), 8);
    EXPECT_EQ(m_mes.GetFondVPomeru(kPracDobaBrezen), 8 * 480);

    // Leave on a public holiday on Wednesday 3 March.
    m_pomer.prackon = InitDatumNull();
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(pdBrezen(3), 0);
    EXPECT_FALSE(m_mes.IsPracDen(pdBrezen(3), 2000));
    EXPECT_TRUE(m_mes.IsPracDen(pdBrezen(3), 2600));
    EXPECT_TRUE(m_mes.IsPracDenPoPa(pdBrezen(3), 2000));
    m_mes.m_polozky.clear();
    uvazek(10, 480, 480, 0x01);
    EXPECT_TRUE(m_mes.IsPracDen(pdBrezen(3), 2000));
    m_mes.m_polozky.clear();
    uvazek(10, 480, 480, 0x00);
    EXPECT_FALSE(m_mes.IsPracDen(pdBrezen(3), 2000));
}

TEST_F(PracDobaPomerTest, LeaveHalfDays)
{
    uvazek(0, 480, 480);
    // Monday 8 to Friday 12 March with half days on both ends.
    EXPECT_EQ(m_mes.GetPulDnyDovolene(kPracDobaBrezen, pdBrezen(8), 240, pdBrezen(12), 240), 8);
    EXPECT_EQ(m_mes.GetPulDnyDovolene(kPracDobaBrezen, pdBrezen(8), -1, pdBrezen(12), -1), 10);
    // A holiday inside the leave shortens it.
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(pdBrezen(10), 0);
    EXPECT_EQ(m_mes.GetPulDnyDovolene(kPracDobaBrezen, pdBrezen(8), -1, pdBrezen(12), -1), 8);
    // The leave is cut to the month.
    EXPECT_EQ(m_mes.GetPulDnyDovolene(kPracDobaBrezen, InitDatum(2010, 2, 25), -1, pdBrezen(2), -1),
              4);
}

TEST_F(PracDobaPomerTest, LeaveHalfDaysByTheRegime)
{
    // Shifts of 720 minutes on Monday to Wednesday, a regime of 480: half-days of 240.
    uvazek(10, 480, 480, 0x02);
    CAoPomerKalendarS k = pdKalendar(kPracDobaBrezen);
    for (int d = 1; d <= 31; ++d) {
        const int tyden = GetDenTydne(pdBrezen(d));
        k.minden[std::size_t(d - 1)] = tyden <= 3 ? 720 : 0;
    }
    m_mes.AddUvazek(k);
    // 8 to 10 March: 3 x 720 = 2160 minutes = 9 half-days; a half first day takes 360 off.
    EXPECT_EQ(m_mes.GetPulDnyDovolene(kPracDobaBrezen, pdBrezen(8), -1, pdBrezen(12), -1), 9);
    EXPECT_EQ(m_mes.GetPulDnyDovolene(kPracDobaBrezen, pdBrezen(8), 360, pdBrezen(12), -1), 7);
}

TEST_F(PracDobaPomerTest, StartOfParticipation)
{
    uvazek(0, 480, 480);
    m_mes.AddUvazek(pdKalendar(kPracDobaBrezen));
    EXPECT_EQ(m_mes.GetDenVznikuUcasti(kPracDobaBrezen), pdBrezen(1));
    // Starting on Saturday 6 March: the following Monday.
    m_pomer.praczac = pdBrezen(6);
    EXPECT_EQ(m_mes.GetDenVznikuUcasti(kPracDobaBrezen), pdBrezen(8));
    // A public holiday on that Monday: the older rule moves on, the rule from 2008 does not
    // look at holidays.
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(pdBrezen(8), 0);
    EXPECT_EQ(m_mes.GetDenVznikuUcasti07(kPracDobaBrezen), pdBrezen(9));
    EXPECT_EQ(m_mes.GetDenVznikuUcasti(kPracDobaBrezen), pdBrezen(8));
    // A whole-day absence on the Monday moves it on under the rule from 2008 too.
    m_mes.AddNeprit(pdNeprit(2600, 8, 8));
    EXPECT_EQ(m_mes.GetDenVznikuUcasti(kPracDobaBrezen), pdBrezen(9));
    // Not begun yet.
    m_pomer.praczac = InitDatum(2010, 4, 1);
    EXPECT_EQ(m_mes.GetDenVznikuUcasti(kPracDobaBrezen).GetStatus(), COleDateTime::null);
}

// Without a calendar of working days (remuneration 3) the rule from 2008 takes the first
// weekday, a public holiday too; a relation that is no employment (kind 4 before 2009, help
// of kind 5) keeps the older rule, which passes over the holiday. 1 March 2008 is a Saturday,
// the holiday Monday 3 March: the employment counts from the 3rd, the others from the 4th.
TEST_F(PracDobaPomerTest, StartOfParticipationOfARelationThatIsNoEmployment)
{
    const CAoObdobi brezen08(3, 2008);
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = brezen08;
    uvazek(0, 480, 480, 0, 3);
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(InitDatum(2008, 3, 3), 0);
    m_pomer.praczac = InitDatum(2008, 3, 1);
    for (const auto& [druh, den] : {std::pair{0, 3}, std::pair{4, 4}, std::pair{5, 4}}) {
        m_pomer.druh = quint8(druh);
        EXPECT_TRUE(
            IsDatumEqual(m_mes.GetDenVznikuUcasti(brezen08), InitDatum(2008, 3, quint16(den))))
            << "kind " << druh;
    }
}

TEST_F(PracDobaPomerTest, DaysOfFullAbsence)
{
    uvazek(0, 480, 480);
    m_mes.AddNeprit(pdNeprit(2600, 3, 5));
    m_mes.AddNeprit(pdNeprit(2600, 8, 8, 240));
    EXPECT_EQ(m_mes.GetPocetDnuAbsence(0, 0, kPracDobaBrezen), 0); // no calendar
    m_mes.AddUvazek(pdKalendar(kPracDobaBrezen));
    EXPECT_EQ(m_mes.GetPocetDnuAbsence(0, 0, kPracDobaBrezen), 3);
    EXPECT_EQ(m_mes.GetPocetDnuAbsence(4, 0, kPracDobaBrezen), 2);
    // The second day array keeps only absences without compensation.
    EXPECT_EQ(m_mes.SumaMinutAbsence(0, 0), 0);
    EXPECT_EQ(m_mes.SumaMinutKPrace(0, 0), 23 * 480 - 3 * 480 - 240);
    EXPECT_EQ(m_mes.SumaMinutKPrace(8, 8), 240);
}

// ---- absence time ----

TEST_F(PracDobaPomerTest, MinutesAndThousandthsOfAnAbsence)
{
    uvazek(0, 480, 480);
    const CBoNeprS n = pdNeprit(2600, 3, 5, 240);
    EXPECT_EQ(m_mes.GetMinutyNeprit(n, kPracDobaBrezen), 1200);
    EXPECT_EQ(m_mes.GetDnyNepritTisiciny(n, 0, 0, kPracDobaBrezen), 2500);
    EXPECT_EQ(m_mes.GetMinutyNepritDne(n, pdBrezen(3), kPracDobaBrezen), 240);
    EXPECT_EQ(m_mes.GetMinutyNeprit(n, kPracDobaDuben), 0);
    m_pomer.prackon = pdBrezen(4);
    EXPECT_EQ(m_mes.GetMinutyNeprit(n, kPracDobaBrezen), 720);
    EXPECT_EQ(m_mes.GetMinutyNepritDne(n, pdBrezen(5), kPracDobaBrezen), 0);
}

TEST_F(PracDobaPomerTest, LeaveOnAPublicHoliday)
{
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(pdBrezen(3), 0);
    const CBoNeprS n = pdNeprit(2000, 3, 3);
    uvazek(0, 480, 480);
    EXPECT_EQ(m_mes.GetMinutyNeprit(n, kPracDobaBrezen), 0);
    EXPECT_EQ(m_mes.GetMinutyNeprit(pdNeprit(2600, 3, 3), kPracDobaBrezen), 480);
    m_mes.m_polozky.clear();
    uvazek(10, 480, 480, 0x01);
    m_mes.AddUvazek(pdKalendar(kPracDobaBrezen, 450));
    EXPECT_EQ(m_mes.GetMinutyNeprit(n, kPracDobaBrezen), 450);
}

TEST_F(PracDobaPomerTest, FixedShiftLengthRescalesPartialDays)
{
    uvazek(10, 480, 480);
    CAoPomerKalendarS k = pdKalendar(kPracDobaBrezen, 600);
    k.minpronepr = 480;
    m_mes.AddUvazek(k);
    // 300 of a 600-minute shift is 240 of the fixed 480; the whole days count 480 each.
    EXPECT_EQ(m_mes.GetMinutyNeprit(pdNeprit(2600, 3, 5, 300), kPracDobaBrezen), 240 + 480 + 480);
    // Leave by the regime keeps the shift's own minutes.
    m_mes.m_polozky.clear();
    uvazek(10, 480, 480, 0x02);
    EXPECT_EQ(m_mes.GetMinutyNeprit(pdNeprit(2600, 3, 5, 300), kPracDobaBrezen), 300 + 600 + 600);
}

TEST_F(PracDobaPomerTest, MinutesOfHalfDays)
{
    uvazek(0, 480, 480);
    EXPECT_EQ(m_mes.GetMinutyPulDnu(3), 720);
    m_mes.m_polozky.clear();
    uvazek(10, 480, 480);
    EXPECT_EQ(m_mes.GetMinutyPulDnu(3), 0); // no calendar
    CAoPomerKalendarS k = pdKalendar(kPracDobaBrezen);
    k.minsmena = {};
    k.minsmena[0] = 600;
    k.minsmena[1] = 300;
    m_mes.AddUvazek(k);
    EXPECT_EQ(m_mes.GetMinutyPulDnu(3), 675); // 3 x 450 / 2
    EXPECT_EQ(m_mes.GetStatNeprit(kPracDobaBrezen, true), 0);
}

TEST_F(PracDobaPomerTest, BenefitCategoriesAndPerDayArrays)
{
    uvazek(0, 480, 480);
    m_mes.AddUvazek(pdKalendar(kPracDobaBrezen));
    CBoNeprS nemoc = pdNeprit(2400, 3, 5);
    nemoc.pocjed = 3 << 16;
    CBoNeprS materska = pdNeprit(2450, 8, 31);
    materska.pocjed = 24 << 16;
    CBoNeprS predchozi = pdNeprit(2400, 1, 1);
    predchozi.zacatek = InitDatum(2010, 2, 20);
    m_mes.AddNeprit(nemoc);
    m_mes.AddNeprit(materska);
    m_mes.AddNeprit(predchozi);
    quint8 n = 0, o = 0, m = 0, r = 0;
    m_mes.GetDnyDavek(kPracDobaBrezen, n, o, m, r);
    EXPECT_EQ(n, 3); // the absence begun in February is outside the month window
    EXPECT_EQ(m, 24);
    quint16 nm = 0, om = 0, mm = 0, rm = 0;
    m_mes.GetMinutyDavek(kPracDobaBrezen, nm, om, mm, rm);
    EXPECT_EQ(nm, 3 * 480);
    EXPECT_EQ(mm, 18 * 480);
    EXPECT_EQ(m_mes.GetMinutyNeprEvid(kPracDobaBrezen), 3 * 480); // maternity leaves the count

    CBoNeprFiltr kodem;
    kodem.rezim = 1;
    kodem.kod = 2400;
    CBoPomerMes::DnyMinut dny{};
    m_mes.GetNepritMinutyDnu(kPracDobaBrezen, kodem, dny);
    EXPECT_EQ(dny[0], 480); // the part in March of the February absence
    EXPECT_EQ(dny[2], 480);
    EXPECT_EQ(dny[5], 0); // Saturday
    EXPECT_EQ(dny[7], 0);
    m_mes.GetOdpracMinutyDnu(kPracDobaBrezen, CBoNeprFiltr{}, dny);
    EXPECT_EQ(dny[1], 480);
    EXPECT_EQ(dny[2], 0);
    EXPECT_EQ(dny[9], 0);
    m_mes.GetNepritDnyDnu(kPracDobaBrezen, kodem, dny);
    EXPECT_EQ(dny[5], 0);
    EXPECT_EQ(dny[3], 1);

    // Inside the maternity leave begun in the processed month the employee is not counted.
    EXPECT_FALSE(m_mes.IsVEvidStavu(pdBrezen(10), false, true));
    EXPECT_TRUE(m_mes.IsVEvidStavu(pdBrezen(4), false, true));
    EXPECT_TRUE(m_mes.IsVEvidStavu(pdBrezen(10), false, false));
    EXPECT_TRUE(m_mes.IsVEvidStavu(pdBrezen(10), true, true)); // a benefit absence, strictly
    EXPECT_TRUE(m_mes.HasDavkyNemPoj());
}

// ---- day counts for the leave and the meal allowance ----

TEST_F(PracDobaPomerTest, HalfShiftCountsForTheLeave)
{
    uvazek(0, 480, 480);
    m_pomer.praczac = pdBrezen(10);
    m_mes.AddUvazek(pdKalendar(kPracDobaBrezen));
    // 10 to 31 March: 16 weekdays.
    EXPECT_EQ(m_mes.GetDnyOdpracDovolena(kPracDobaBrezen, false), 16);
    EXPECT_EQ(m_mes.GetDnyOdpracDalsi(kPracDobaBrezen, false), 16);
    EXPECT_EQ(m_mes.GetDnyKratitDovolenou(kPracDobaBrezen, false), 0);
    // 11 March: 280 minutes of other absence and 60 of leave leave 140 worked; 140 + 60 is
    // below half the shift. 12 March: 220 of other absence and 60 of leave: 200 + 60 reaches it.
    m_mes.AddNeprit(pdNeprit(2600, 11, 11, 280));
    m_mes.AddNeprit(pdNeprit(2000, 11, 11, 60));
    m_mes.AddNeprit(pdNeprit(2600, 12, 12, 220));
    m_mes.AddNeprit(pdNeprit(2000, 12, 12, 60));
    EXPECT_EQ(m_mes.GetDnyOdpracDovolena(kPracDobaBrezen, false), 15);
    EXPECT_EQ(m_mes.GetDnyKratitDovolenou(kPracDobaBrezen, false), 1);
    // A whole day of unexcused absence is not worked for the leave, nor is it among the days
    // that shorten it; a whole day of leave counts as worked.
    m_mes.AddNeprit(pdNeprit(2011, 15, 15));
    m_mes.AddNeprit(pdNeprit(2000, 16, 16));
    EXPECT_EQ(m_mes.GetDnyOdpracDovolena(kPracDobaBrezen, false), 14);
    EXPECT_EQ(m_mes.GetDnyKratitDovolenou(kPracDobaBrezen, false), 1);
    // The further worked days take the whole leave day but neither partial day (their leave is
    // short of half a shift) nor the unexcused one.
    EXPECT_EQ(m_mes.GetDnyOdpracDalsi(kPracDobaBrezen, false), 13);
}

TEST_F(PracDobaPomerTest, APublicHolidayShortensTheLeaveOnlyWhenLeaveIsTakenOnHolidays)
{
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(pdBrezen(3), 0);
    m_mes.AddUvazek(pdKalendar(kPracDobaBrezen));
    m_mes.AddNeprit(pdNeprit(2600, 3, 3));
    uvazek(10, 480, 480);
    EXPECT_EQ(m_mes.GetDnyKratitDovolenou(kPracDobaBrezen, false), 0);
    EXPECT_EQ(m_mes.GetDnyOdpracDovolena(kPracDobaBrezen, false), 22);
    m_mes.m_polozky.clear();
    uvazek(10, 480, 480, 0x01);
    EXPECT_EQ(m_mes.GetDnyKratitDovolenou(kPracDobaBrezen, false), 1);
}

TEST_F(PracDobaPomerTest, MealAllowanceDays)
{
    uvazek(0, 480, 480);
    EXPECT_EQ(m_mes.GetDnyStravne(kPracDobaBrezen, false), 0); // no calendar
    m_mes.AddUvazek(pdKalendar(kPracDobaBrezen));
    CAoStavDefault::Hodnoty firma;
    firma.smena_minut = 300;
    CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetRow(false, 2010, firma);
    m_mes.AddNeprit(pdNeprit(2600, 2, 2, 200)); // 280 worked: below 300
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(pdBrezen(4), 0);
    EXPECT_EQ(m_mes.GetDnyStravne(kPracDobaBrezen, false), 21);
    CBoMzdaS cesty;
    cesty.kod = 2143;
    cesty.sazba = 5;
    m_mes.AddPolozka(cesty);
    EXPECT_EQ(m_mes.SumaSluzebniCesty(kPracDobaBrezen, false), 5);
    EXPECT_EQ(m_mes.GetDnyStravne(kPracDobaBrezen, false), 19);
    m_mes.m_mzdy.front().sazba = 100;
    EXPECT_EQ(m_mes.GetDnyStravne(kPracDobaBrezen, false), 0);
}

TEST_F(PracDobaPomerTest, MealAllowanceWithoutRegimeFromTheTimeSummary)
{
    uvazek(50, 0, 0);
    CBoMzdaS souhrn;
    souhrn.kod = 6001;
    souhrn.cislo = 1;
    souhrn.pocdal = 41 << 16;
    m_mes.AddPolozka(souhrn);
    EXPECT_EQ(m_mes.GetDnyStravne(kPracDobaBrezen, false), 21);
    EXPECT_EQ(m_mes.GetDnyOdpracDovolena(kPracDobaBrezen, false), 21);
}

// ---- sickness-benefit days and leave half-days ----

TEST_F(PracDobaPomerTest, SicknessBenefitDays)
{
    uvazek(0, 480, 480);
    CBoNeprS nemoc = pdNeprit(2400, 3, 12);
    m_mes.AddNeprit(nemoc);
    EXPECT_EQ(m_mes.GetDnyDavekNemoc(kPracDobaBrezen, nullptr, false), 10);
    m_mes.m_neprit.front().infoauto = 0x2;
    EXPECT_EQ(m_mes.GetDnyDavekNemoc(kPracDobaBrezen, nullptr, false), 9);
    // An absence of another kind ending the day before is no continuation.
    m_mes.AddNeprit(pdNeprit(2600, 1, 2));
    EXPECT_EQ(m_mes.GetDnyDavekNemoc(kPracDobaBrezen, nullptr, false), 9);
    // Protection period after the relation ended on the 8th: 9 to 12.
    m_pomer.prackon = pdBrezen(8);
    EXPECT_EQ(m_mes.GetDnyDavekNemoc(kPracDobaBrezen, nullptr, true), 4);
}

// A sickness of 2010 (2300) whose first day is left out (infoauto 0x2) counts that day when it
// continues an incapacity: one of the month ending the day before, whatever its rate, or one
// carried over from February.
TEST_F(PracDobaPomerTest, SicknessBenefitDaysOfAContinuedIncapacity)
{
    uvazek(0, 480, 480);
    definuj(2300, Vypocet::INT_DAV07_MINZK, 0x20);
    CBoNeprS pokracovani = pdNeprit(2300, 3, 12);
    pokracovani.infoauto = 0x2;
    pokracovani.sazba = 200;
    m_mes.AddNeprit(pokracovani);
    // 3 to 12 March less the first day: 9.
    EXPECT_EQ(m_mes.GetDnyDavekNemoc(kPracDobaBrezen, nullptr, false), 9);
    // 1 and 2 March at another rate before it: 2 + 10.
    CBoNeprS zacatek = pdNeprit(2300, 1, 2);
    zacatek.sazba = 100;
    m_mes.AddNeprit(zacatek);
    EXPECT_EQ(m_mes.GetDnyDavekNemoc(kPracDobaBrezen, nullptr, false), 12);

    // One beginning on 1 March after February's, carried over: all 10 days of 1 to 10 March.
    m_mes.m_neprit.clear();
    CBoNeprS brezen = pdNeprit(2300, 1, 10);
    brezen.infoauto = 0x2;
    m_mes.AddNeprit(brezen);
    EXPECT_EQ(m_mes.GetDnyDavekNemoc(kPracDobaBrezen, nullptr, false), 9);
    CBoNeprS unor;
    unor.kod = 2300;
    unor.zacatek = InitDatum(2010, 2, 20);
    unor.konec = InitDatum(2010, 2, 28);
    m_mes.m_pNavazNepr = unor;
    EXPECT_EQ(m_mes.GetDnyDavekNemoc(kPracDobaBrezen, nullptr, false), 10);
}

TEST_F(PracDobaPomerTest, CareGivesBenefitDaysOnlyWithoutABenefitMethod)
{
    m_mes.AddNeprit(pdNeprit(2406, 3, 5));
    EXPECT_EQ(m_mes.GetDnyDavekNemoc(kPracDobaBrezen, nullptr, false), 0);
    definuj(2406, 76, 0x20);
    EXPECT_EQ(m_mes.GetDnyDavekNemoc(kPracDobaBrezen, nullptr, false), 3);
}

TEST_F(PracDobaPomerTest, LeaveHalfDaysOfTheAbsences)
{
    CBoNeprS pul = pdNeprit(2000, 3, 3, 240);
    pul.sazba = 1;
    pul.informace = 0x100;
    CBoNeprS cela = pdNeprit(2000, 4, 4);
    cela.sazba = 2;
    m_mes.AddNeprit(pul);
    m_mes.AddNeprit(cela);
    EXPECT_EQ(m_mes.SumaDovolenaPul(kPracDobaBrezen, false), 1);
    EXPECT_EQ(m_mes.SumaDovolenaPulMesic(kPracDobaDuben, kPracDobaBrezen, false), 1);
    EXPECT_EQ(m_mes.SumaDovolenaPul(kPracDobaDuben, false), 0);
}

// ---- worked days and dominant-absence days ----

TEST_F(PracDobaPomerTest, WorkedDaysAndPrevailingClasses)
{
    uvazek(0, 480, 480);
    m_mes.AddUvazek(pdKalendar(kPracDobaBrezen));
    // 2 March: 240 of absence on a 480-minute day: worked. 3 March: a whole day of leave: not
    // below the plan, still worked. 4 March: 300 of leave and 180 of sickness with 40 more
    // unexcused: not worked, leave prevails. 5 March: 240 of sickness and 240 of excused
    // absence and 60 unexcused: class 1 on the tie.
    m_mes.AddNeprit(pdNeprit(2600, 2, 2, 240));
    m_mes.AddNeprit(pdNeprit(2000, 3, 3));
    m_mes.AddNeprit(pdNeprit(2000, 4, 4, 300));
    m_mes.AddNeprit(pdNeprit(2400, 4, 4, 180));
    m_mes.AddNeprit(pdNeprit(2011, 4, 4, 40));
    m_mes.AddNeprit(pdNeprit(2400, 5, 5, 240));
    m_mes.AddNeprit(pdNeprit(2010, 5, 5, 240));
    m_mes.AddNeprit(pdNeprit(2011, 5, 5, 60));
    // A Saturday absence has no calendar minutes: no class.
    m_mes.AddNeprit(pdNeprit(2011, 6, 6, 300));
    EXPECT_EQ(m_mes.GetPocetOdpracDnu(kPracDobaBrezen), 21);
    EXPECT_EQ(m_mes.GetDnyTridyNeprit(kPracDobaBrezen, 1), 1);
    EXPECT_EQ(m_mes.GetDnyTridyNeprit(kPracDobaBrezen, 2), 1);
    EXPECT_EQ(m_mes.GetDnyTridyNeprit(kPracDobaBrezen, 3), 0);
    EXPECT_EQ(m_mes.GetDnyTridyNeprit(kPracDobaBrezen, 4), 0);
    std::map<quint16, qint32> kody;
    qint32 w = 0, a = 0, k = 0;
    ASSERT_TRUE(m_mes.GetDenNepritRozpis(false, kPracDobaBrezen, pdBrezen(4), w, a, k, &kody));
    EXPECT_EQ(w, 480);
    EXPECT_EQ(a, 520);
    EXPECT_EQ(k, 480);
    EXPECT_EQ(kody[2000], 300);

    // Ending on the 10th: later days are not looked at; not begun: nothing.
    m_pomer.prackon = pdBrezen(10);
    EXPECT_EQ(m_mes.GetPocetOdpracDnu(kPracDobaBrezen), 6);
    m_pomer.prackon = InitDatumNull();
    m_pomer.praczac = InitDatum(2010, 4, 1);
    EXPECT_EQ(m_mes.GetPocetOdpracDnu(kPracDobaBrezen), 0);
    EXPECT_EQ(m_mes.GetDnyTridyNeprit(kPracDobaBrezen, 2), 0);
}

// The day hours of a relation set to the firm's working time take the firm's daily minutes.
TEST_F(PracDobaPomerTest, DayHoursTakeTheFirmsDailyWorkingTime)
{
    // The firm's working time of the year, not its weekly regime.
    CAoStavDefault::Hodnoty firma;
    firma.pracdoba = 450;
    firma.pracden = 470;
    CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetRow(false, 2010, firma);
    uvazek(0, 480, 480);
    m_mes.AddUvazek(pdKalendar(kPracDobaBrezen));
    m_pomer.stan_pdoba = -2;
    qint32 uvazekDne = 0, plan = 0, dovolena = 0, prekazky = 0, nemoc = 0, celkem = 0;
    ASSERT_TRUE(m_mes.GetDenHodiny(kPracDobaBrezen, pdBrezen(2), uvazekDne, plan, dovolena,
                                   prekazky, nemoc, celkem, false));
    EXPECT_EQ(uvazekDne, 450);
    EXPECT_EQ(plan, 480);
}

// ---- per-day funds, the following month and the day split ----

TEST_F(PracDobaPomerTest, PerDayFunds)
{
    uvazek(0, 480, 240);
    m_mes.AddUvazek(pdKalendar(kPracDobaBrezen));
    CBoPomerMes::FondDny dny{};
    dny[5] = 100; // a Saturday entry the regime fund keeps
    qint32 celkem = 7;
    EXPECT_EQ(m_mes.GetFondRezimuDny(kPracDobaBrezen, celkem, dny), 24);
    EXPECT_EQ(celkem, 23 * 480);
    EXPECT_EQ(dny[0], 480);
    EXPECT_EQ(dny[5], 100);
    dny = {};
    celkem = 100;
    EXPECT_EQ(m_mes.GetFondKalendareDny(kPracDobaBrezen, celkem, dny), 23);
    EXPECT_EQ(celkem, 100 + 23 * 480);
    m_pomer.stan_pdoba = 420;
    EXPECT_EQ(m_mes.GetFondStanPracDoby(kPracDobaBrezen, celkem, dny), 23);
    EXPECT_EQ(celkem, 23 * 420);
    EXPECT_EQ(dny[6], 0);

    // From the 10th, and in the headcount only until a maternity leave from the 22nd.
    m_pomer.praczac = pdBrezen(10);
    dny = {};
    EXPECT_EQ(m_mes.GetFondRezimuEvid(kPracDobaBrezen, celkem, dny, false), 16);
    EXPECT_EQ(celkem, 16 * 480);
    EXPECT_EQ(dny[8], 0);
    m_mes.AddNeprit(pdNeprit(2450, 22, 31));
    dny = {};
    EXPECT_EQ(m_mes.GetFondStanPracDobyEvid(kPracDobaBrezen, celkem, dny, true), 8);
    EXPECT_EQ(celkem, 8 * 420);
    m_pomer.zapoc_trvale = 0x04;
    dny = {};
    EXPECT_EQ(m_mes.GetFondKalendareEvid(kPracDobaBrezen, celkem, dny, true), 0);

    // The month kinds count the weekdays and take the month's minutes. The calendar fund has
    // no day minutes to add to the total handed in; only its headcount variant takes the
    // agreed minutes of the month.
    m_mes.m_polozky.clear();
    uvazek(41, 9000, 4500);
    dny = {};
    EXPECT_EQ(m_mes.GetFondRezimuDny(kPracDobaBrezen, celkem, dny), 23);
    EXPECT_EQ(celkem, 9000);
    EXPECT_EQ(dny[0], 0);
    EXPECT_EQ(m_mes.GetFondKalendareDny(kPracDobaBrezen, celkem, dny), 23);
    EXPECT_EQ(celkem, 9000);
    m_pomer.zapoc_trvale = 0;
    EXPECT_EQ(m_mes.GetFondKalendareEvid(kPracDobaBrezen, celkem, dny, false), 16);
    EXPECT_EQ(celkem, 4500);
}

TEST_F(PracDobaPomerTest, AbsenceMinutesInTheFollowingMonth)
{
    const CBoNeprS n = pdNeprit(2600, 3, 5);
    uvazek(0, 480, 480);
    // 3 to 5 April: Saturday, Sunday, Monday.
    EXPECT_EQ(m_mes.GetMinutyNepritDalsiMes(n, kPracDobaBrezen), 480);
    m_mes.m_polozky.clear();
    uvazek(10, 480, 480);
    CAoPomerKalendarS k = pdKalendar(kPracDobaBrezen);
    k.minsmena = {};
    k.minsmena[0] = 600; // only the Mondays of the cycle
    m_mes.AddUvazek(k);
    EXPECT_EQ(m_mes.GetMinutyNepritDalsiMes(n, kPracDobaBrezen), 600);
    m_mes.m_kalendare.clear();
    EXPECT_EQ(m_mes.GetMinutyNepritDalsiMes(n, kPracDobaBrezen), 0);
}

TEST_F(PracDobaPomerTest, DayAndMonthSplitByPublicHolidays)
{
    uvazek(0, 480, 480);
    m_mes.AddUvazek(pdKalendar(kPracDobaBrezen));
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(pdBrezen(3), 0);
    m_mes.AddNeprit(pdNeprit(2600, 2, 2, 120));
    CBoPomerMes::Rozpis den;
    m_mes.GetDenRozpis(pdBrezen(3), kPracDobaBrezen, false, den, false);
    EXPECT_EQ(den.kPraci, 0);
    EXPECT_EQ(den.svatekKPraci, 480);
    EXPECT_EQ(den.svatekKalendar, 480);
    CBoPomerMes::Rozpis mesic;
    m_mes.GetMesicRozpis(kPracDobaBrezen, false, mesic, false);
    EXPECT_EQ(mesic.kPraci, 22 * 480 - 120);
    EXPECT_EQ(mesic.kalendar, 22 * 480);
    EXPECT_EQ(mesic.absence, 120);
    EXPECT_EQ(mesic.svatekKPraci, 480);
    EXPECT_EQ(mesic.svatekAbsence, 0);
    // Paid by time: the worked time of the summary less the holiday's minutes.
    m_mes.m_polozky.clear();
    uvazek(0, 480, 480, 0, 1);
    CBoMzdaS souhrn;
    souhrn.kod = 6001;
    souhrn.cislo = 1;
    souhrn.hodnota = 5000;
    m_mes.AddPolozka(souhrn);
    m_mes.GetMesicRozpis(kPracDobaBrezen, false, mesic, false);
    EXPECT_EQ(mesic.kPraci, 5000 - 480);
}

TEST_F(PracDobaPomerTest, LeaveDayCountsOfAnotherMonth)
{
    uvazek(10, 480, 480);
    m_mes.AddUvazek(pdKalendar(kPracDobaBrezen));
    // April continues the weekday cycle: 22 weekdays.
    EXPECT_EQ(m_mes.GetDnyOdpracDovolenaMesic(kPracDobaBrezen, kPracDobaDuben, false), 22);
    EXPECT_EQ(m_mes.GetDnyKratitDovolenouMesic(kPracDobaBrezen, kPracDobaDuben, false), 0);
    CBoNeprS volno = pdNeprit(2600, 1, 1);
    volno.zacatek = InitDatum(2010, 4, 6);
    volno.konec = InitDatum(2010, 4, 7);
    m_mes.AddNeprit(volno);
    EXPECT_EQ(m_mes.GetDnyOdpracDovolenaMesic(kPracDobaBrezen, kPracDobaDuben, false), 20);
    EXPECT_EQ(m_mes.GetDnyKratitDovolenouMesic(kPracDobaBrezen, kPracDobaDuben, false), 2);
}

// The leave-day counts of another month take each day's calendar minutes as the day alone has
// them (GetHodinyDne), for cycles of any length and start, months of 28 to 31 days, the
// calendar's own month and the relation's first and last day. A day worked for the leave has at
// least half its minutes worked or on leave; a day that shortens it has less than half worked
// or on leave and is no public holiday unless leave is taken on holidays (option 0x01). Each
// month has whole days of other absence on the 5th and the 28th (holidays in July, September and
// October), 100 minutes of it on the 12th and a day of leave on the 20th; an absence takes its
// minutes on the days that are working days for it (IsPracDen).
TEST_F(PracDobaPomerTest, LeaveDayCountsOfAnotherMonthFollowEachDaysCalendar)
{
    const std::vector<COleDateTime> svatky = {
        InitDatum(2010, 5, 1),   InitDatum(2010, 5, 8),   InitDatum(2010, 7, 5),
        InitDatum(2010, 7, 6),   InitDatum(2010, 9, 28),  InitDatum(2010, 10, 28),
        InitDatum(2010, 12, 24), InitDatum(2010, 12, 25), InitDatum(2010, 12, 26)};
    for (const COleDateTime& s : svatky)
        CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(s, 0);
    const auto jeSvatek = [&svatky](const COleDateTime& d) {
        return std::find(svatky.begin(), svatky.end(), d) != svatky.end();
    };

    struct Pripad
    {
        int delka;
        int zactur;
        CAoObdobi mesic;
        int od;  // the relation's first day in the month, 0 before it
        int do_; // its last day, 0 after it
        quint8 volby;
    };
    std::vector<Pripad> pripady;
    for (int delka : {1, 3, 5, 7, 10, 28})
        for (int zactur : {1, 4, 31})
            for (const CAoObdobi& mesic :
                 {kPracDobaBrezen, CAoObdobi(4, 2010), CAoObdobi(5, 2010), CAoObdobi(7, 2010),
                  CAoObdobi(9, 2010), CAoObdobi(10, 2010), CAoObdobi(12, 2010), CAoObdobi(2, 2011),
                  CAoObdobi(2, 2012)})
                for (const auto& [od, do_] : {std::pair{0, 0}, {10, 0}, {0, 21}})
                    for (quint8 volby : {quint8(0), quint8(0x01)})
                        pripady.push_back({delka, zactur, mesic, od, do_, volby});

    int dnuCelkem = 0;
    int svatkuSAbsenci = 0;
    for (const Pripad& p : pripady) {
        const auto den = [&p](int d) {
            return InitDatum(p.mesic.GetRok(), p.mesic.GetMesic(), quint16(d));
        };
        m_pomer.praczac = p.od ? den(p.od) : InitDatum(2009, 1, 1);
        m_pomer.prackon = p.do_ ? den(p.do_) : InitDatumNull();
        CBoPomerMes mes{&m_pomer};
        CBoMzdaS uvazek;
        uvazek.kod = 6000;
        uvazek.hodnota = 480;
        uvazek.sazba = 480;
        uvazek.pocjed = qint32((10U << 16) | p.volby);
        mes.AddPolozka(uvazek);
        CAoPomerKalendarS k = pdKalendar(kPracDobaBrezen);
        k.delkatur = quint8(p.delka);
        k.zactur = quint8(p.zactur);
        k.minsmena = {};
        for (int i = 0; i < p.delka; ++i)
            k.minsmena[std::size_t(i)] = i % 3 == 2 ? 0 : quint16(240 + 37 * i);
        mes.AddUvazek(k);
        CBoNeprS jina = pdNeprit(2600, 1, 1);
        for (int d : {5, 28}) {
            jina.zacatek = jina.konec = den(d);
            mes.AddNeprit(jina);
        }
        jina.zacatek = jina.konec = den(12);
        jina.minzac = 100;
        mes.AddNeprit(jina);
        CBoNeprS dovolena = pdNeprit(2000, 1, 1);
        dovolena.zacatek = dovolena.konec = den(20);
        mes.AddNeprit(dovolena);

        const int dnu = GetPocetDnu(p.mesic.GetMesic(), p.mesic.GetRok());
        int odpracovano = 0;
        int kratit = 0;
        for (int d = std::max(p.od, 1); d <= (p.do_ ? p.do_ : dnu); ++d) {
            const qint32 c = mes.GetHodinyDne(den(d), 2600);
            if (c == 0)
                continue;
            ++dnuCelkem;
            const bool celaJina = (d == 5 || d == 28) && mes.IsPracDen(den(d), 2600);
            const bool castJina = d == 12 && mes.IsPracDen(den(d), 2600);
            const bool naDovolene = d == 20 && mes.IsPracDen(den(d), 2000);
            const qint32 prace = celaJina || naDovolene ? 0 : castJina ? c - 100 : c;
            const qint32 jakoPrace = prace + (naDovolene ? c : 0);
            if (jakoPrace >= c / 2)
                ++odpracovano;
            if (jakoPrace < c / 2 && (p.volby != 0 || !jeSvatek(den(d))))
                ++kratit;
            if (celaJina && jeSvatek(den(d)))
                ++svatkuSAbsenci;
        }
        const std::string popis = QStringLiteral("cycle %1 from %2, %3, days %4-%5, options %6")
                                      .arg(p.delka)
                                      .arg(p.zactur)
                                      .arg(p.mesic.Format())
                                      .arg(p.od)
                                      .arg(p.do_)
                                      .arg(p.volby)
                                      .toStdString();
        EXPECT_EQ(mes.GetDnyOdpracDovolenaMesic(kPracDobaBrezen, p.mesic, false), odpracovano)
            << popis;
        EXPECT_EQ(mes.GetDnyKratitDovolenouMesic(kPracDobaBrezen, p.mesic, false), kratit) << popis;
        // Both counts from one walk, as the estimate of the later months asks for them.
        const CBoPomerMes::DnyDovolenaOdhad obe = mes.GetDnyDovolenaMesic(p.mesic, false);
        EXPECT_EQ(obe.odpracovano, odpracovano) << popis;
        EXPECT_EQ(obe.kratit, kratit) << popis;
    }
    // The cases reach working days and absences on holidays (else they would prove little).
    EXPECT_GT(dnuCelkem, 1000);
    EXPECT_GT(svatkuSAbsenci, 20);
}

TEST_F(PracDobaPomerTest, DaysExcludedFromTheAveragingPeriod)
{
    const CAoObdobi brezen08(3, 2008); // begins on a Saturday
    m_pomer.praczac = InitDatum(2005, 1, 1);
    uvazek(0, 480, 480);
    m_mes.AddUvazek(pdKalendar(brezen08));
    CBoNeprS nemoc;
    nemoc.kod = 2400;
    nemoc.sazba = 100;
    nemoc.pocjed = 5 << 16;
    nemoc.zacatek = InitDatum(2008, 3, 3);
    nemoc.konec = InitDatum(2008, 3, 7);
    m_mes.AddNeprit(nemoc);
    EXPECT_EQ(m_mes.GetDnyVyloucene(brezen08, nullptr), 5);
    // A day of leave inside the sickness is not excluded.
    CBoNeprS dovolena;
    dovolena.kod = 2000;
    dovolena.zacatek = dovolena.konec = InitDatum(2008, 3, 5);
    m_mes.AddNeprit(dovolena);
    EXPECT_EQ(m_mes.GetDnyVyloucene(brezen08, nullptr), 4);
    // Sickness insurance from April: nothing excluded in March.
    m_pomer.nempzac = InitDatum(2008, 4, 1);
    EXPECT_EQ(m_mes.GetDnyVyloucene(brezen08, nullptr), 0);
    m_pomer.nempzac = InitDatumNull();
    // From 2009 only the filtered form counts.
    const CAoObdobi brezen09(3, 2009);
    m_mes.m_kalendare.clear();
    m_mes.AddUvazek(pdKalendar(brezen09));
    for (CBoNeprS& n : m_mes.m_neprit) {
        n.zacatek = InitDatum(2009, 3, n.zacatek.GetDay());
        n.konec = InitDatum(2009, 3, n.konec.GetDay());
    }
    EXPECT_EQ(m_mes.GetDnyVyloucene(brezen09, nullptr), 0);
    EXPECT_EQ(m_mes.GetDnyVylouceneFiltr(brezen09, nullptr, 0, 0), 4);
    EXPECT_EQ(m_mes.GetDnyVylouceneFiltr(brezen09, nullptr, 1, 1), 0);
}

TEST_F(PracDobaPomerTest, AWholeMonthExcludedWithAnAssessmentBaseGivesNone)
{
    const CAoObdobi brezen08(3, 2008);
    m_pomer.praczac = InitDatum(2005, 1, 1);
    uvazek(0, 480, 480);
    m_mes.AddUvazek(pdKalendar(brezen08));
    CBoNeprS nemoc;
    nemoc.kod = 2400;
    nemoc.sazba = 100;
    nemoc.pocjed = 31 << 16;
    nemoc.zacatek = InitDatum(2008, 3, 1);
    nemoc.konec = InitDatum(2008, 3, 31);
    m_mes.AddNeprit(nemoc);
    EXPECT_EQ(m_mes.GetDnyVyloucene(brezen08, nullptr), 31);
    CBoMzdaS zaklad;
    zaklad.kod = 3015;
    zaklad.hodnota = 1000;
    m_mes.AddPolozka(zaklad);
    EXPECT_EQ(m_mes.GetDnyVyloucene(brezen08, nullptr), 0);
}

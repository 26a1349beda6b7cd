#include "payroll/rules/PracovniDny.h"

#include "../PayrollTestSupport.h"
#include "common/CAoDovZustatek.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CAoStavKonfig.h"

#include <QDate>

class PracovniDnyTest : public PeriodStateTest
{
};

TEST_F(PracovniDnyTest, HolidaysOnWorkingDaysCountOnlyWhenAsked)
{
    // June 2026 begins on a Monday and has 22 working days.
    const CAoObdobi cerven(6, 2026);
    const CAoStavKonfig* konfig = &CBoCasovyStav::ProgramovyStav()->GetKonfig();
    EXPECT_EQ(SumaPracovniDny(cerven, 1, false, konfig), 22);
    EXPECT_EQ(SumaPracovniDny(cerven, 480, false, konfig), 10560);
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(InitDatum(2026, 6, 6), 0); // a Saturday
    EXPECT_EQ(SumaPracovniDny(cerven, 1, false, konfig), 22);
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(InitDatum(2026, 6, 3), 0); // a Wednesday
    EXPECT_EQ(SumaPracovniDny(cerven, 1, false, konfig), 21);
    EXPECT_EQ(SumaPracovniDny(cerven, 1, true, konfig), 22);
}

TEST_F(PracovniDnyTest, EveryMonthCountsItsWeekdaysLessTheHolidaysOnThem)
{
    // Months beginning on every day of the week, short and leap ones, against Qt's calendar;
    // the holiday on the 3rd is left out only where the 3rd is a weekday.
    const CAoStavKonfig* konfig = &CBoCasovyStav::ProgramovyStav()->GetKonfig();
    for (const int rok : {100, 1900, 2000, 2009, 2010, 2024, 9999})
        for (int mesic = 1; mesic <= 12; ++mesic) {
            const CAoObdobi obdobi{quint8(mesic), quint16(rok)};
            int dny = 0;
            for (QDate den(rok, mesic, 1); den.month() == mesic; den = den.addDays(1))
                dny += den.dayOfWeek() <= 5 ? 1 : 0;
            const bool tretiVTydnu = QDate(rok, mesic, 3).dayOfWeek() <= 5;
            EXPECT_EQ(SumaPracovniDny(obdobi, 480, false, konfig), dny * 480)
                << mesic << "/" << rok;
            CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(InitDatum(rok, mesic, 3), 0);
            EXPECT_EQ(SumaPracovniDny(obdobi, 1, false, konfig), dny - (tretiVTydnu ? 1 : 0))
                << mesic << "/" << rok;
            EXPECT_EQ(SumaPracovniDny(obdobi, 1, true, konfig), dny) << mesic << "/" << rok;
        }
    EXPECT_EQ(SumaPracovniDny(CAoObdobi(13, 2010), 1, true, konfig), 0);
    EXPECT_EQ(SumaPracovniDny(CAoObdobi(1, 99), 1, true, konfig), 0);
}

TEST_F(PracovniDnyTest, RangeOfMonthsRunsOverTheYearEnd)
{
    // December 2025 has 23 working days, January 2026 22.
    EXPECT_EQ(SumaPracovniDnyObdobi(CAoObdobi(12, 2025), CAoObdobi(1, 2026), 1, true, nullptr), 45);
    EXPECT_EQ(SumaPracovniDnyObdobi(CAoObdobi(3, 2026), CAoObdobi(2, 2026), 1, true, nullptr), 0);
    EXPECT_EQ(SumaPracovniDnyObdobi(CAoObdobi(6, 2026), CAoObdobi(6, 2026), 1, true, nullptr), 22);
    EXPECT_EQ(SumaPracovniDnyObdobi(CAoObdobi(0, 2026), CAoObdobi(6, 2026), 1, true, nullptr), 0);
}

TEST_F(PracovniDnyTest, RelationBalanceTakesTheCountersOnlyInTheCurrentPeriod)
{
    CAoPracPomerS pomer;
    CAoPomerDovRok r(2026);
    r.letuvaz = 20;
    r.vycerpzuctov = 2;
    pomer.AddDovRok(r);
    pomer.SetDovCerpanoLetos(3);
    pomer.SetDovCerpanoPozdeji(1);
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(6, 2026);
    // The relation of the engine of the program's period state, in its current period.
    pomer.SetStroj(&CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef());

    CAoDovZustatek z;
    z.SpoctiPomer(pomer, CAoObdobi(6, 2026));
    EXPECT_EQ(z.cerpLetos, 6);
    EXPECT_EQ(z.zbLetos, 14);

    z.SpoctiPomer(pomer, CAoObdobi(5, 2026));
    EXPECT_EQ(z.cerpLetos, 2);
    EXPECT_EQ(z.zbLetos, 18);

    // A year without a row: an empty row.
    z.SpoctiPomer(pomer, CAoObdobi(5, 2025));
    EXPECT_EQ(z.zbLetos, 0);
}

/*
 * Checks the statutory payroll values by comparing what the accessors return with expected figures
 * written out as literals. The accessors look up a row of one table whose rows start on a validity
 * date, keyed by a date, a year or a period, and the compute functions apply the rates of that
 * row. Most tests walk a list of cases, while others search or build the table themselves to pin
 * down the lookup rule. The edges tested are the days around a change, dates and periods that are
 * empty or invalid, years past the last row, and rounding. Only the last test needs the period
 * state made by its fixture, because its rates come from a firm's own defaults and not from the
 * statutory table.
 */
#include "payroll/core/ZakonneHodnoty.h"

#include "../PayrollTestSupport.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/OdvodOZP.h"
#include "payroll/core/RedukovaneZaklady.h"
#include "payroll/rules/DanZeMzdy.h"

#include <gtest/gtest.h>

namespace {

// The parts are narrowed to 16 bits without a check, so callers must pass a real calendar date; a
// negative year would wrap to a large one.
COleDateTime zhDen(int rok, int mesic, int den)
{
    return InitDatum(quint16(rok), quint16(mesic), quint16(den));
}

// Holds a real 2009 date under an invalid status, so an accessor that ignored the status would be
// caught: it would answer the 2009 minimum wage of 8000 where the oldest row's 3250 is expected.
COleDateTime zhNeplatne()
{
    COleDateTime datum = zhDen(2009, 5, 1);
    datum.SetStatus(COleDateTime::invalid);
    return datum;
}

} // namespace

// Every year band and every quantity of the statutory table, year by year, as the statutory
// tables give them; a year after the last row answers with the last row.
TEST(ZakonneHodnotyTest, YearByYearTable)
{
    // One expected row for each year. The units differ by column: the yearly and daily thresholds
    // are whole amounts, the hourly ones are hundredths.
    struct Rok
    {
        int rok;
        CAoPasmoRoku pasmo;
        qint32 minMzda, minMzdaHod;
        qint32 odvodOsob; // hundredths
        qint32 red1, red2;
        // The daily and hourly thresholds stay 0 for 2007 and 2008 and have values from 2009 on.
        qint32 denni1, denni2, denni3;
        qint32 hod1, hod2, hod3;
        qint32 zivotni, bydleni;
        // Contributions computed from a base of 10000, so each figure equals the rate in
        // hundredths of a percent: 330 stands for 3.30 %.
        qint32 nemocZavatel, statZavatel, nemocZanec, statZanec; // of 10000 hundredths
        // Whether an income just below a limit already counts: 1999 for the first flag, 5950 for
        // the second. The first turns false in 2009, the second in 2010.
        bool dohoda1999, minimalni5950;
        qint32 maxZaklad;
        // Yearly tax on a base of 500000. The 2007 figure is written as a progressive step, 160000
        // - 105984 + 61212 = 115228; from 2008 it is a flat 15 %, 75000.
        qint64 danRocni500000;
    };
    // The 2015 row repeats the figures of 2011 on purpose: the table has no later row, so a later
    // year must give the same answers.
    const Rok roky[] = {
        {2007,
         CAoPasmoRoku::Do2007,
         8000,
         4810,
         2111900,
         550,
         790,
         0,
         0,
         0,
         0,
         0,
         0,
         3126,
         2659,
         330,
         120,
         110,
         40,
         true,
         true,
         0,
         500000 / 100 * 32 - 331200 / 100 * 32 + 61212},
        {2008,    CAoPasmoRoku::Rok2008,
         8000,    4810,
         2294200, 550,
         790,     0,
         0,       0,
         0,       0,
         0,       3126,
         3155,    330,
         120,     110,
         40,      true,
         true,    1034880,
         75000},
        {2009,    CAoPasmoRoku::Od2009,
         8000,    4810,
         2289600, 610,
         870,     786,
         1178,    2356,
         13755,   20615,
         41230,   3126,
         3804,    230,
         120,     0,
         0,       false,
         true,    1130640,
         75000},
        {2010,  CAoPasmoRoku::Od2009,
         8000,  4810,
         0,     610,
         870,   791,
         1186,  2371,
         13843, 20755,
         41493, 3126,
         4598,  230,
         120,   0,
         0,     false,
         false, 1707048,
         75000},
        // 2011: the sickness reduction thresholds 838 / 1 257 / 2 514 Kč a day, for the
        // compensation 17.5 % of them an hour (146.65, 219.975 up to 219.98, 439.95), the
        // maximum assessment base 72 x 24 740 = 1 781 280.
        {2011,  CAoPasmoRoku::Od2009,
         8000,  4810,
         0,     610,
         870,   838,
         1257,  2514,
         14665, 21998,
         43995, 3126,
         4597,  230,
         120,   0,
         0,     false,
         false, 1781280,
         75000},
        {2015,  CAoPasmoRoku::Od2009,
         8000,  4810,
         0,     610,
         870,   838,
         1257,  2514,
         14665, 21998,
         43995, 3126,
         4597,  230,
         120,   0,
         0,     false,
         false, 1781280,
         75000},
    };
    for (const Rok& r : roky) {
        SCOPED_TRACE(r.rok);
        // The same month is asked for in two forms, as a period and as a date inside it, because
        // some accessors take one and some the other. Both must reach the same figures of the
        // year.
        const CAoObdobi cervenec(7, quint16(r.rok));
        const COleDateTime den = zhDen(r.rok, 7, 15);
        EXPECT_EQ(GetPasmoRoku(r.rok), r.pasmo);
        EXPECT_EQ(GetMinimalniMzda(den), r.minMzda);
        EXPECT_EQ(GetMinimalniMzdaHod(den), r.minMzdaHod);
        EXPECT_EQ(GetZakladOdvoduOsob(den), r.odvodOsob);
        // The accessor returns the threshold multiplied by 10000, so 550 is expected as 5500000.
        EXPECT_EQ(GetRedukcniHranice1(cervenec), qint64(r.red1) * 10000);
        EXPECT_EQ(GetRedukcniHranice2(cervenec), qint64(r.red2) * 10000);
        EXPECT_EQ(GetDenniRedukcniHranice(cervenec), qint64(r.denni1) * 10000);
        EXPECT_EQ(GetDenniRedukcniHranice2(cervenec), qint64(r.denni2) * 10000);
        EXPECT_EQ(GetDenniRedukcniHranice3(cervenec), qint64(r.denni3) * 10000);
        // The hourly thresholds are compared unscaled, in hundredths. They are 17.5 % of the daily
        // ones: for 2010, 791 x 0.175 = 138.425, rounded to 138.43 and stored as 13843.
        EXPECT_EQ(GetHodRedukcniHranice1(cervenec), r.hod1);
        EXPECT_EQ(GetHodRedukcniHranice2(cervenec), r.hod2);
        EXPECT_EQ(GetHodRedukcniHranice3(cervenec), r.hod3);
        EXPECT_EQ(GetZivotniMinimum(den), r.zivotni);
        EXPECT_EQ(GetNakladyNaBydleni(den), r.bydleni);
        EXPECT_EQ(GetZivotniMinimumSBydlenim(den), r.zivotni + r.bydleni);
        EXPECT_EQ(ComputeNemocPojZamestnavatel(10000, cervenec), r.nemocZavatel);
        EXPECT_EQ(ComputeStatPolitikaZamestnavatel(10000, cervenec), r.statZavatel);
        EXPECT_EQ(ComputeNemocPojZamestnanec(10000, cervenec), r.nemocZanec);
        EXPECT_EQ(ComputeStatPolitikaZamestnanec(10000, cervenec), r.statZanec);
        EXPECT_EQ(IsPrijemUcastiDohody(1999, cervenec), r.dohoda1999);
        // An income of 2000 counts in every listed year. With 1999 refused from 2009 on, the two
        // checks fix the limit of those years at exactly 2000.
        EXPECT_TRUE(IsPrijemUcastiDohody(2000, cervenec));
        EXPECT_EQ(IsPrijemUcastiMinimalni(5950, cervenec), r.minimalni5950);
        EXPECT_EQ(GetMaxVymerovaciZaklad(r.rok), r.maxZaklad);
        EXPECT_EQ(ComputeDanRocni(500000, quint16(r.rok), false), r.danRocni500000);
    }
}

TEST(ZakonneHodnotyTest, WithholdingLimitAndBonusBounds)
{
    struct Case
    {
        int rok;
        qint32 limit, bonusMin, bonusMax;
    };
    // The years sit on both sides of each change: the limit rises between 2003 and 2004, the bonus
    // bounds appear in 2005, and the upper bound grows from 2500 to 4350 in 2008. 2020 lies past
    // the last row and keeps its values.
    const Case cases[] = {
        {2000, 2000, 0, 0},     {2001, 3000, 0, 0},     {2003, 3000, 0, 0},
        {2004, 5000, 0, 0},     {2005, 5000, 50, 2500}, {2007, 5000, 50, 2500},
        {2008, 5000, 50, 4350}, {2010, 5000, 50, 4350}, {2020, 5000, 50, 4350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rok);
        const CAoZakonneHodnoty& radek = GetZakonneHodnotyRoku(c.rok);
        EXPECT_EQ(radek.limitSrazkoveDane, c.limit);
        EXPECT_EQ(radek.bonusMinimum, c.bonusMin);
        EXPECT_EQ(radek.bonusMaximum, c.bonusMax);
    }
}

// The rules of the month computation, the employer contribution limits and the disabled quota
// are columns of the same rows: each accessor answers from the row of 1 January of the year,
// and a year after the last row takes the last row.
TEST(ZakonneHodnotyTest, MonthRulesContributionLimitsAndQuotaByYear)
{
    struct Case
    {
        int rok;
        bool zdanitelne;
        quint16 sazbaZam, podilDane;
        qint32 spolecny;
        quint16 penzOsvob;
        qint32 zivOsvob;
        quint16 penzNaklady;
        qint32 zivNaklady;
        quint16 podilOzp;
        qint32 minimumOzp;
        quint16 nasobekOzp;
        bool nakupy;
    };
    // From 2008 a common limit of 24000 replaces the four separate shares and limits, which drop
    // to 0. 2031 checks that a year far past the table still takes the last row.
    const Case cases[] = {
        {2001, false, 1250, 4000, 0, 500, 12000, 300, 8000, 5, 2000, 5, false},
        {2005, false, 1250, 4000, 0, 500, 12000, 300, 8000, 4, 2500, 25, false},
        {2006, false, 1250, 4000, 0, 500, 12000, 300, 8000, 4, 2500, 25, true},
        {2007, true, 1250, 4000, 0, 500, 12000, 300, 8000, 4, 2500, 25, true},
        {2008, true, 1250, 6000, 24000, 0, 0, 0, 0, 4, 2500, 25, true},
        {2009, true, 1100, 6000, 24000, 0, 0, 0, 0, 4, 2500, 25, true},
        {2010, true, 1100, 6000, 24000, 0, 0, 0, 0, 4, 2500, 25, true},
        {2031, true, 1100, 6000, 24000, 0, 0, 0, 0, 4, 2500, 25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rok);
        const CAoZakonneHodnoty& radek = GetZakonneHodnotyRoku(c.rok);
        const CAoPravidlaVypoctuMesice& mesic = GetPravidlaVypoctuMesice(c.rok);
        const CAoLimityPrispevku& limity = GetLimityPrispevku(CAoObdobi(7, quint16(c.rok)));
        const CAoZakonneHodnotyOZP& kvota = GetZakonneHodnotyOZP(c.rok);
        // Addresses are compared, not values, because neighbouring rows can hold equal figures.
        // Only a reference into the very row of the year passes; a copy or a neighbour's column
        // would fail.
        EXPECT_EQ(&mesic, &radek.vypocetMesice);
        // July's limits are those in force on 1 July.
        EXPECT_EQ(&limity, &GetZakonneHodnotyMesice(CAoObdobi(7, quint16(c.rok))).limityPrispevku);
        EXPECT_EQ(&kvota, &radek.kvotaOZP);

        EXPECT_EQ(mesic.zdanitelnePrispevky, c.zdanitelne);
        EXPECT_EQ(mesic.sazbaPojistnehoZam, c.sazbaZam);
        EXPECT_EQ(mesic.podilOdhaduDane, c.podilDane);
        EXPECT_EQ(limity.spolecnyLimit, c.spolecny);
        EXPECT_EQ(limity.penzOsvobozeniPodil, c.penzOsvob);
        EXPECT_EQ(limity.zivOsvobozeniLimit, c.zivOsvob);
        EXPECT_EQ(limity.penzNakladyPodil, c.penzNaklady);
        EXPECT_EQ(limity.zivNakladyLimit, c.zivNaklady);
        EXPECT_EQ(kvota.povinnyPodilProcent, c.podilOzp);
        EXPECT_EQ(kvota.minimumZamestnancu, c.minimumOzp);
        EXPECT_EQ(kvota.odvodNasobekDesetiny, c.nasobekOzp);
        EXPECT_EQ(kvota.bodyZNakupu, c.nakupy);
    }
    // The oldest row answers for no year at all.
    EXPECT_EQ(&GetPravidlaVypoctuMesice(0), &GetZakonneHodnotyRoku(0).vypocetMesice);
    EXPECT_FALSE(GetPravidlaVypoctuMesice(0).zdanitelnePrispevky);
    EXPECT_EQ(GetZakonneHodnotyOZP(0).povinnyPodilProcent, 5);
}

TEST(ZakonneHodnotyTest, TableRowsAscendAndEveryRowHasAScale)
{
    int pocet = 0;
    const CAoZakonneHodnoty* tabulka = GetZakonneHodnotyTabulka(pocet);
    // Stops the test on an empty table, since the next check reads the first row.
    ASSERT_GT(pocet, 0);
    // A start of 0 lies below every real date key, so a lookup that matches nothing later still
    // has a row to answer with.
    EXPECT_EQ(tabulka[0].platnostOd, 0);
    for (int i = 0; i < pocet; ++i) {
        SCOPED_TRACE(tabulka[i].platnostOd);
        if (i > 0) {
            // Strictly ascending starts rule out two rows for one day. The lookup tests rely on
            // this order, as they take the last row that has started.
            EXPECT_LT(tabulka[i - 1].platnostOd, tabulka[i].platnostOd);
            // The year band may repeat from row to row, as for 2009 and 2010, but must not step
            // back. The comparison depends on the order in which the enumerators are declared.
            EXPECT_LE(tabulka[i - 1].pasmo, tabulka[i].pasmo);
        }
        // Every row needs both tax scales, including rows added for a change in the middle of a
        // year.
        ASSERT_NE(tabulka[i].danStupnice, nullptr);
        ASSERT_NE(tabulka[i].danStupniceSPriznakem, nullptr);
    }
}

TEST(ZakonneHodnotyTest, MinimumWageByDate)
{
    struct Case
    {
        COleDateTime datum;
        qint32 mesicni, hodinova;
    };
    // Dates come in pairs around a change, such as 30 June and 1 July 1999, to show that a new
    // wage applies from its first day. A null and an invalid date both answer like 1998, from the
    // oldest row.
    const Case cases[] = {
        {zhDen(1998, 3, 3), 3250, 1800},   {InitDatumNull(), 3250, 1800},
        {zhNeplatne(), 3250, 1800},        {zhDen(1999, 6, 30), 3250, 1800},
        {zhDen(1999, 7, 1), 3600, 2000},   {zhDen(2000, 6, 30), 4000, 2230},
        {zhDen(2000, 7, 1), 4500, 2500},   {zhDen(2001, 1, 1), 5000, 3000},
        {zhDen(2005, 12, 31), 7185, 4250}, {zhDen(2006, 6, 30), 7570, 4470},
        {zhDen(2006, 7, 1), 7955, 4810},   {zhDen(2007, 1, 1), 8000, 4810},
        {zhDen(2010, 5, 5), 8000, 4810},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GetDatumInt(c.datum));
        EXPECT_EQ(GetMinimalniMzda(c.datum), c.mesicni);
        EXPECT_EQ(GetMinimalniMzdaHod(c.datum), c.hodinova);
    }
}

TEST(ZakonneHodnotyTest, MinimumWageForAWorkingTimeRatio)
{
    // The ratio is in ten-thousandths, so 5000 halves 8000 to 4000. A ratio of zero or below means
    // no reduction and gives the full wage, not 0.
    EXPECT_DOUBLE_EQ(GetMinimalniMzdaUvazek(CAoObdobi(5, 2009), 0), 8000.0);
    EXPECT_DOUBLE_EQ(GetMinimalniMzdaUvazek(CAoObdobi(5, 2009), 5000), 4000.0);
    EXPECT_DOUBLE_EQ(GetMinimalniMzdaUvazek(CAoObdobi(5, 2009), -10), 8000.0);
    // 7185 x 0.3333 = 2394.76 rounds up to 2395.
    EXPECT_EQ(GetMinimalniMzdaUvazekKc(CAoObdobi(5, 2005), 3333), 2395);
    // An empty period forms no date and takes the oldest row.
    EXPECT_EQ(GetMinimalniMzdaUvazekKc(CAoObdobi(), 10000), 3250);
}

// A year's row is the last one in effect on its first of January, for the years the table
// covers, those before and after, and the years of no date.
TEST(ZakonneHodnotyTest, AYearsRowIsTheRowOfItsFirstOfJanuary)
{
    int pocet = 0;
    const CAoZakonneHodnoty* tabulka = GetZakonneHodnotyTabulka(pocet);
    for (int rok = -3; rok <= 2400; ++rok) {
        SCOPED_TRACE(rok);
        // The expected row is found by a plain scan, so that the accessor is checked against an
        // independent search. Years of 0 and below skip the scan and keep the first row.
        const CAoZakonneHodnoty* ocekavany = &tabulka[0];
        for (int i = 0; i < pocet && rok > 0; ++i) {
            // The key of 1 January is year x 10000 + 101, so 2009 gives 20090101. Later matches
            // overwrite earlier ones, which picks the last row in effect only because the rows
            // ascend. For 2000 the row of 20000401 is above 20000101 and is left out.
            if (tabulka[i].platnostOd <= rok * 10000 + 101)
                ocekavany = &tabulka[i];
        }
        ASSERT_EQ(&GetZakonneHodnotyRoku(rok), ocekavany);
    }
    // Literal dates guard against a mistake shared by the scan and the accessor.
    EXPECT_EQ(GetZakonneHodnotyRoku(2009).platnostOd, 20090101);
    EXPECT_EQ(GetZakonneHodnotyRoku(1999).platnostOd, 19990101);
}

// A value asked for a month is the one in force on its first day: a row taking effect on 1 July
// reaches July and not June, in the year and after it; a month 0 keeps the year's row.
TEST(ZakonneHodnotyTest, AMonthTakesTheRowInForceOnItsFirstDay)
{
    // A small table built by hand gives control over a change in the middle of a year, whatever
    // rows the program's own table holds. Only the columns read below are set.
    CAoZakonneHodnoty leden;
    leden.platnostOd = 20120101;
    leden.nemocPojZamestnavatel = 230;
    leden.prijemUcastiMinimalni = 2500;
    // Copied from the January row, so the two differ only in the start date and the two values
    // under test.
    CAoZakonneHodnoty cervenec = leden;
    cervenec.platnostOd = 20120701;
    cervenec.nemocPojZamestnavatel = 250;
    cervenec.prijemUcastiMinimalni = 10000;
    const CAoZakonneHodnoty tabulka[] = {leden, cervenec};
    EXPECT_EQ(GetZakonneHodnotyMesice(tabulka, CAoObdobi(6, 2012)).nemocPojZamestnavatel, 230);
    // July's first day, 20120701, equals the start of the second row, so the comparison must
    // include equality.
    EXPECT_EQ(GetZakonneHodnotyMesice(tabulka, CAoObdobi(7, 2012)).nemocPojZamestnavatel, 250);
    EXPECT_EQ(GetZakonneHodnotyMesice(tabulka, CAoObdobi(12, 2012)).prijemUcastiMinimalni, 10000);
    EXPECT_EQ(GetZakonneHodnotyMesice(tabulka, CAoObdobi(1, 2013)).prijemUcastiMinimalni, 10000);
    EXPECT_EQ(GetZakonneHodnotyMesice(tabulka, CAoObdobi(0, 2012)).platnostOd, 20120101);
    // Before the first row: the first.
    EXPECT_EQ(GetZakonneHodnotyMesice(tabulka, CAoObdobi(6, 2011)).platnostOd, 20120101);

    // The program's own rows from 1 April 2000 and 1 October 2001.
    EXPECT_EQ(GetZakonneHodnotyMesice(CAoObdobi(3, 2000)).platnostOd, 20000101);
    EXPECT_EQ(GetZakonneHodnotyMesice(CAoObdobi(4, 2000)).platnostOd, 20000401);
    EXPECT_EQ(GetZakonneHodnotyMesice(CAoObdobi(9, 2001)).platnostOd, 20010101);
    EXPECT_EQ(GetZakonneHodnotyMesice(CAoObdobi(10, 2001)).platnostOd, 20011001);
    // An empty period forms no date and falls back to the row that starts at 0.
    EXPECT_EQ(GetZakonneHodnotyMesice(CAoObdobi()).platnostOd, 0);

    // Every value asked for a month reads the month's row.
    for (CAoObdobi m(1, 1998); m.rok <= 2013; m.Next()) {
        // The cast makes the month print as a number; a month held in a byte would be streamed as
        // a character.
        SCOPED_TRACE(testing::Message() << int(m.mesic) << "/" << m.rok);
        // The month lookup was checked above and now serves as the reference: every accessor below
        // must agree with the row it returns, from January 1998 to two years past the last row.
        const CAoZakonneHodnoty& r = GetZakonneHodnotyMesice(m);
        ASSERT_EQ(GetRedukcniHranice1(m), qint64(r.redukcniHranice1) * 10000);
        ASSERT_EQ(GetRedukcniHranice2(m), qint64(r.redukcniHranice2) * 10000);
        // A base of 1000000 makes each result a whole number, so rounding cannot blur the
        // comparison: a rate of 230 gives 23000, which is 230 x 100.
        ASSERT_EQ(ComputeNemocPojZamestnavatel(1000000, m), r.nemocPojZamestnavatel * 100);
        ASSERT_EQ(ComputeNemocPojZamestnanec(1000000, m), r.nemocPojZamestnanec * 100);
        ASSERT_EQ(ComputeStatPolitikaZamestnavatel(1000000, m), r.statPolitikaZamestnavatel * 100);
        ASSERT_EQ(ComputeStatPolitikaZamestnanec(1000000, m), r.statPolitikaZamestnanec * 100);
        ASSERT_EQ(IsPrijemUcastiDohody(r.prijemUcastiDohody, m), true);
        // One below the limit is refused and the limit itself accepted, so the limit is inclusive.
        ASSERT_FALSE(IsPrijemUcastiMinimalni(r.prijemUcastiMinimalni - 1, m));
        ASSERT_TRUE(IsPrijemUcastiMinimalni(r.prijemUcastiMinimalni, m));
        ASSERT_EQ(&GetLimityPrispevku(m), &r.limityPrispevku);
    }
}

// The table's last row is of 2011: later months take it, and the table says which year it
// reaches.
TEST(ZakonneHodnotyTest, TheTableNamesTheLastYearItCovers)
{
    EXPECT_EQ(GetZakonneHodnotyPosledniRok(), 2011);
    EXPECT_EQ(GetZakonneHodnotyMesice(CAoObdobi(5, 2014)).platnostOd, 20110101);
}

TEST(ZakonneHodnotyTest, LevyBaseAmountAndOldestRows)
{
    // The amount exists only for some years: it is 0 up to the end of 1999 and again in 2010.
    // Amounts are in hundredths, so 2294200 is 22942.00. An invalid date takes the oldest row and
    // also gives 0.
    EXPECT_EQ(GetZakladOdvoduOsob(zhDen(2010, 3, 1)), 0);
    EXPECT_EQ(GetZakladOdvoduOsob(zhDen(2008, 3, 1)), 2294200);
    EXPECT_EQ(GetZakladOdvoduOsob(zhDen(2009, 3, 1)), 2289600);
    EXPECT_EQ(GetZakladOdvoduOsob(zhDen(2000, 1, 1)), 1295800);
    EXPECT_EQ(GetZakladOdvoduOsob(zhDen(1999, 12, 31)), 0);
    EXPECT_EQ(GetZakladOdvoduOsob(zhNeplatne()), 0);
    EXPECT_EQ(GetZakladOdvoduOsobRoku(2007), 2111900);
}

TEST(ZakonneHodnotyTest, ReductionThresholds)
{
    EXPECT_EQ(GetRedukcniHranice1(CAoObdobi(1, 2008)), 5500000);
    EXPECT_EQ(GetRedukcniHranice1(CAoObdobi(1, 2009)), 6100000);
    EXPECT_EQ(GetRedukcniHranice1(CAoObdobi(6, 1999)), 3600000);
    EXPECT_EQ(GetRedukcniHranice2(CAoObdobi(6, 2000)), 5900000);
    EXPECT_EQ(GetRedukcniHranice2(CAoObdobi(6, 2001)), 6300000);
    EXPECT_EQ(GetRedukcniHranice1(CAoObdobi(6, 2005)), 4800000);
    EXPECT_EQ(GetRedukcniHranice2(CAoObdobi(6, 2006)), 7300000);
    // The annual thresholds compare the year word directly, also for an empty month.
    EXPECT_EQ(GetRedukcniHranice1(CAoObdobi(0, 2009)), 6100000);
    // The daily threshold begins with 2009: December 2008 gives 0 and January 2009 gives 786 x
    // 10000 = 7860000.
    EXPECT_EQ(GetDenniRedukcniHranice(CAoObdobi(12, 2008)), 0);
    EXPECT_EQ(GetDenniRedukcniHranice(CAoObdobi(1, 2009)), 7860000);
    // The daily and hourly ones build the first day: an empty period gives 0.
    EXPECT_EQ(GetDenniRedukcniHranice(CAoObdobi(0, 2009)), 0);
    EXPECT_EQ(GetHodRedukcniHranice3(CAoObdobi()), 0);
    EXPECT_EQ(GetHodRedukcniHranice3(CAoObdobi(0, 2010)), 0);
}

TEST(ZakonneHodnotyTest, SubsistenceMinimumWithHousing)
{
    struct Case
    {
        COleDateTime datum;
        qint32 soucet;
    };
    // The sums change inside a year too, on 1 April 2000 and 1 October 2001, so both sides of
    // those days are listed. From 2010 to 2021 the sum falls by one, since housing goes from 4598
    // to 4597: 3126 + 4597 = 7723.
    const Case cases[] = {
        {zhNeplatne(), 3430},       {zhDen(2000, 3, 31), 3430}, {zhDen(2000, 4, 1), 3770},
        {zhDen(2001, 9, 15), 3770}, {zhDen(2001, 10, 1), 4100}, {zhDen(2004, 12, 31), 4100},
        {zhDen(2005, 1, 1), 4300},  {zhDen(2006, 6, 1), 4420},  {zhDen(2007, 6, 1), 5785},
        {zhDen(2008, 6, 1), 6281},  {zhDen(2009, 6, 1), 6930},  {zhDen(2010, 6, 1), 7724},
        {zhDen(2021, 6, 1), 7723},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GetDatumInt(c.datum));
        EXPECT_EQ(GetZivotniMinimumSBydlenim(c.datum), c.soucet);
    }
}

TEST(ZakonneHodnotyTest, InsuranceRatePartsRoundAwayFromZero)
{
    const CAoObdobi p2003(5, 2003);
    const CAoObdobi p2009(5, 2009);
    // 10001 x 2.30 % = 230.023, raised to 231.
    EXPECT_EQ(ComputeNemocPojZamestnavatel(10001, p2009), 231);
    // A negative base mirrors the positive one: -230.023 goes to -231, so a correction cancels the
    // original amount exactly.
    EXPECT_EQ(ComputeNemocPojZamestnavatel(-10001, p2009), -231);
    // An exact result is not raised: 10000 x 2.30 % stays 230.
    EXPECT_EQ(ComputeNemocPojZamestnavatel(10000, p2009), 230);
    EXPECT_EQ(ComputeStatPolitikaZamestnavatel(10000, p2003), 320);
    EXPECT_EQ(ComputeStatPolitikaZamestnanec(10000, p2003), 40);
    // The employee's sickness rate is 0 in 2009, and rounding up must not turn that zero into 1.
    EXPECT_EQ(ComputeNemocPojZamestnanec(123456, p2009), 0);
}

TEST(ZakonneHodnotyTest, AccidentInsuranceAndFundContribution)
{
    // The rate is in ten-thousandths of the base: 1000 x 28 / 10000 = 2.8. With the flag set, the
    // result is lifted to the minimum of 100; without it, 2.8 is rounded to 3.
    EXPECT_EQ(ComputePojisteniOdpovednostiSazbou(1000, 28, true), 100);
    EXPECT_EQ(ComputePojisteniOdpovednostiSazbou(1000, 28, false), 3);
    // A rate of 0 gives 0 even with the minimum asked for, so a firm without a rate is not charged
    // the 100.
    EXPECT_EQ(ComputePojisteniOdpovednostiSazbou(1000, 0, true), 0);
    // A negative base gives 0 and not a negative premium.
    EXPECT_EQ(ComputePojisteniOdpovednostiSazbou(-5000, 28, false), 0);
    // Above the minimum the flag changes nothing: 1000000 x 28 / 10000 = 2800.
    EXPECT_EQ(ComputePojisteniOdpovednostiSazbou(1000000, 28, true), 2800);
    // 12345 x 2 % = 246.9 gives 247; 12325 x 2 % = 246.5 gives 247.
    EXPECT_EQ(ComputePrispevekFkspSazbou(12345, 200, false, false), 247);
    EXPECT_EQ(ComputePrispevekFkspSazbou(12325, 200, false, false), 247);
    // The last flag lets a negative contribution through, and -246.5 is rounded away from zero to
    // -247. Without that flag the result is 0.
    EXPECT_EQ(ComputePrispevekFkspSazbou(-12325, 200, false, true), -247);
    EXPECT_EQ(ComputePrispevekFkspSazbou(-12325, 200, false, false), 0);
    // The third argument wins over the last: with both set, the negative contribution is still cut
    // to 0.
    EXPECT_EQ(ComputePrispevekFkspSazbou(-12325, 200, true, true), 0);
    EXPECT_EQ(ComputePrispevekFkspSazbou(12325, 0, true, false), 0);
    // A firm without a default row of the year has rates of 0.
    const CBoStavDefault prazdny;
    EXPECT_EQ(ComputePojisteniOdpovednostiSMinimem(prazdny, 1000, CAoObdobi(5, 2009)), 0);
}

TEST(ZakonneHodnotyTest, DaysOfAYear)
{
    EXPECT_EQ(GetPocetDnuRoku(2008), 366);
    EXPECT_EQ(GetPocetDnuRoku(2009), 365);
    // 2000 is a leap year because 400 divides it, while 2100 is divisible by 100 only and has 365
    // days.
    EXPECT_EQ(GetPocetDnuRoku(2000), 366);
    EXPECT_EQ(GetPocetDnuRoku(2100), 365);
}

// The accident-insurance and fund rates come from the firm's row of the period's year.
class ZakonneSazbyFirmyTest : public PeriodStateTest
{
};

TEST_F(ZakonneSazbyFirmyTest, RatesOfTheYearFromTheFirmsDefaultRow)
{
    // The fixture must have made the program's period state first, as the pointer is used without
    // a check. The reference is passed on below, so the rates set here are the ones the
    // computations read.
    CBoStavDefault& stav = CBoCasovyStav::ProgramovyStav()->GetStavDefault();
    // Sets 28 for the accident insurance and 200 for the fund, for 2009 only.
    stav.SetProcenta(false, 2009, 0, 0, 28, 200, 0);
    const CAoObdobi p2009(5, 2009);
    const CAoObdobi p2010(5, 2010);
    EXPECT_EQ(ComputePojisteniOdpovednostiSMinimem(stav, 1000, p2009), 100);
    EXPECT_EQ(ComputePojisteniOdpovednostiBezMinima(stav, 1000, p2009), 3);
    // The firm's rates do not carry over to a later year, unlike the statutory table: 2010 has no
    // row, so its rate is 0 and even the minimum of 100 is not applied.
    EXPECT_EQ(ComputePojisteniOdpovednostiSMinimem(stav, 1000, p2010), 0);
    EXPECT_EQ(ComputePrispevekFksp(stav, 12345, p2009, false, false), 247);
    // The limited variant cuts a negative contribution to 0, where 2 % of -12345 would be -246.9.
    EXPECT_EQ(ComputePrispevekFkspOmezeny(stav, -12345, p2009), 0);
    EXPECT_EQ(ComputePrispevekFkspOmezeny(stav, 12345, p2010), 0);
}

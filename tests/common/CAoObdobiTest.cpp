/*
 * Tests month and year periods: stepping, differences, packed codes, comparison with dates and
 * texts in three languages. Next, Prev, AddMesice and their kind change the object, while the Get
 * methods return a new period. A period can hold month 0 or year 0, so validity is a separate
 * question, and the text methods return an empty text for an invalid period.
 */
#include "common/CAoObdobi.h"

#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>

namespace {

CAoObdobi P(int month, int year)
{
    return CAoObdobi(static_cast<quint8>(month), static_cast<quint16>(year));
}

void expectPeriod(const CAoObdobi& actual, int month, int year)
{
    EXPECT_EQ(actual.mesic, month);
    EXPECT_EQ(actual.rok, year);
}

} // namespace

TEST(CAoObdobiTest, StepsAcrossYears)
{
    CAoObdobi obdobi = P(12, 2009);
    obdobi.Next();
    expectPeriod(obdobi, 1, 2010);
    obdobi.Prev();
    expectPeriod(obdobi, 12, 2009);
    // Month 0 acts as the place before January: the next period is 1/2009, the previous one
    // 12/2008.
    expectPeriod(P(0, 2009).GetNext(), 1, 2009);
    expectPeriod(P(0, 2009).GetPrev(), 12, 2008);
    expectPeriod(P(1, 2010).GetPrev(), 12, 2009);
    // 11 + 14 = 25 gives month 1 two years on, and 3 - 15 = -12 gives month 12 two years back. A
    // negative count leaves the period unchanged here, unlike in AddMesice, which uses its
    // magnitude.
    expectPeriod(P(11, 2009).GetPlusMesice(14), 1, 2011);
    expectPeriod(P(3, 2009).GetMinusMesice(15), 12, 2007);
    expectPeriod(P(3, 2009).GetPlusMesice(-4), 3, 2009);
    obdobi.NextRok();
    expectPeriod(obdobi, 12, 2010);
}

TEST(CAoObdobiTest, AddAndSubtractMonthsCarryAtMostOneYear)
{
    struct Case
    {
        int month, year, n;
        bool add;
        int expectedMonth, expectedYear;
    };
    // The sign of n is dropped: adding -3 to 5/2009 gives 8/2009, and subtracting -6 from 7/2009
    // gives 1/2009. Reaching month 0, as 7 - 7 does, means December of the year before.
    const Case cases[] = {
        {5, 2009, 12, true, 5, 2010},  {5, 2009, -3, true, 8, 2009},  {5, 2009, 3, true, 8, 2009},
        {11, 2009, 2, true, 1, 2010},  {3, 2009, 3, false, 12, 2008}, {5, 2009, 12, false, 5, 2008},
        {7, 2009, -6, false, 1, 2009}, {7, 2009, 7, false, 12, 2008},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.month << "/" << c.year << (c.add ? " + " : " - ") << c.n);
        CAoObdobi obdobi = P(c.month, c.year);
        if (c.add)
            obdobi.AddMesice(c.n);
        else
            obdobi.SubMesice(c.n);
        expectPeriod(obdobi, c.expectedMonth, c.expectedYear);
    }
}

TEST(CAoObdobiTest, ComparesAndCountsMonthsAndQuarters)
{
    // Months differ with a sign, (2010 - 2009) * 12 + 3 - 11 = 4, but quarters without one: 3/2009
    // and 11/2009 give 3 in either order.
    EXPECT_EQ(P(3, 2010).GetRozdilMesicu(P(11, 2009)), 4);
    EXPECT_EQ(P(11, 2009).GetRozdilMesicu(P(3, 2010)), -4);
    EXPECT_EQ(P(3, 2009).GetRozdilCtvrtleti(P(11, 2009)), 3);
    EXPECT_EQ(P(11, 2009).GetRozdilCtvrtleti(P(3, 2009)), 3);
    EXPECT_EQ(P(1, 2009).GetRozdilCtvrtleti(P(3, 2009)), 0);
    EXPECT_EQ(P(12, 2008).GetRozdilCtvrtleti(P(1, 2010)), 5);
    EXPECT_TRUE(P(1, 2010).IsAfter(P(12, 2009)));
    EXPECT_TRUE(P(12, 2009).IsBefore(P(1, 2010)));
    EXPECT_FALSE(P(3, 2009).IsBefore(P(3, 2009)));
    EXPECT_TRUE(P(3, 2009).IsEqual(P(3, 2009)));

    // Finds the latest occurrence of the given month strictly before the period. Asking 3/2009 for
    // month 3 therefore goes back a full year, and month 0 returns the period itself.
    expectPeriod(P(3, 2009).GetMinulyMesic(12), 12, 2008);
    expectPeriod(P(3, 2009).GetMinulyMesic(3), 3, 2008);
    expectPeriod(P(3, 2009).GetMinulyMesic(1), 1, 2009);
    expectPeriod(P(3, 2009).GetMinulyMesic(0), 3, 2009);

    EXPECT_EQ(P(6, 2009).GetPrvniMesicPololeti(), 1);
    EXPECT_EQ(P(7, 2009).GetPrvniMesicPololeti(), 7);
    EXPECT_EQ(P(6, 2009).GetPrvniMesicCtvrtleti(), 4);
    EXPECT_EQ(P(12, 2009).GetPrvniMesicCtvrtleti(), 10);
    expectPeriod(P(9, 2009).GetZacatekCtvrtleti(), 7, 2009);
    EXPECT_EQ(GetCtvrtleti(1), 1);
    EXPECT_EQ(GetCtvrtleti(12), 4);
}

TEST(CAoObdobiTest, PeriodCodesAlwaysMeanTheYears2000To2099)
{
    // The code is the year modulo 100, times 100, plus the month: 9 * 100 + 3 = 903. The century
    // is lost, so 12/1999 and 12/2099 share 9912, which reads back as 2099.
    EXPECT_EQ(MakeObdobiKod(3, 2009), 903);
    EXPECT_EQ(MakeObdobiKod(12, 2099), 9912);
    EXPECT_EQ(MakeObdobiKod(12, 1999), 9912);
    EXPECT_EQ(GetObdobiKod(CAoObdobi()), 0);
    expectPeriod(ObdobiFromKod(903), 3, 2009);
    expectPeriod(ObdobiFromKod(9912), 12, 2099);
    // An empty period does not survive the trip through its code: reading 0 gives month 0 of 2000,
    // which is invalid yet not equal to an empty period. IsPlatneObdobi detects it, a comparison
    // does not.
    const CAoObdobi nula = ObdobiFromKod(0);
    expectPeriod(nula, 0, 2000);
    EXPECT_FALSE(IsPlatneObdobi(nula));
    EXPECT_FALSE(nula.IsEqual(CAoObdobi()));
    EXPECT_EQ(GetRokYYFromKod(903), 9);
    EXPECT_EQ(GetObdobiKodDatumu(InitDatum(2009, 3, 15)), 903);
    EXPECT_EQ(GetObdobiKodDatumu(InitDatumNull()), 0);
}

TEST(CAoObdobiTest, TakesPeriodsFromDates)
{
    const int cases[][3] = {
        {20091215, 12, 2009}, {20090315, 3, 2009}, {20090228, 2, 2009}, {0, 0, 0}};
    for (const auto& c : cases) {
        // Starts from an unrelated period to show that a date of 0 overwrites it with 0/0.
        CAoObdobi obdobi = P(5, 2005);
        obdobi.SetFromDatumInt(c[0]);
        expectPeriod(obdobi, c[1], c[2]);
    }
    expectPeriod(CAoObdobi::InitFromDatum(InitDatum(2009, 3, 31)), 3, 2009);
    expectPeriod(CAoObdobi::InitFromDatum(InitDatumNull()), 0, 0);
    // April has no 31st day, so this date yields an empty period rather than rolling over to May.
    expectPeriod(CAoObdobi::InitFromDatum(InitDatumFromInt(20090431)), 0, 0);
}

TEST(CAoObdobiTest, CountsDaysOfAMonth)
{
    // Leap years of the Gregorian calendar back to the first year of dates; none outside them.
    const int cases[][3] = {
        {2, 2008, 29}, {2, 2000, 29}, {2, 2009, 28}, {4, 2009, 30},  {7, 2009, 31}, {0, 2009, 0},
        {13, 2009, 0}, {3, 0, 0},     {2, 1900, 28}, {2, 2100, 28},  {2, 2400, 29}, {2, 100, 28},
        {2, 104, 29},  {1, 100, 31},  {1, 99, 0},    {12, 9999, 31}, {1, 10000, 0}, {2, 9996, 29}};
    for (const auto& c : cases)
        EXPECT_EQ(GetPocetDnu(static_cast<quint8>(c[0]), static_cast<quint16>(c[1])), c[2])
            << c[0] << "/" << c[1];
}

TEST(CAoObdobiTest, EmptyDateLiesBeforeEveryValidPeriod)
{
    const CAoObdobi brezen = P(3, 2009);
    const COleDateTime prazdne = InitDatumNull();
    // A null date sorts before the period, so it also counts as not after it. Code that treats
    // missing dates specially has to check for null before these calls.
    EXPECT_TRUE(IsDatumBeforeObdobi(prazdne, brezen));
    EXPECT_FALSE(IsDatumInObdobi(prazdne, brezen));
    EXPECT_TRUE(IsDatumNotInObdobi(prazdne, brezen));
    EXPECT_TRUE(IsDatumNotAfterObdobi(prazdne, brezen));

    const COleDateTime duben = InitDatum(2009, 4, 1);
    EXPECT_TRUE(IsDatumAfterObdobi(duben, brezen));
    EXPECT_TRUE(IsDatumNotBeforeObdobi(duben, brezen));
    EXPECT_TRUE(IsDatumInObdobi(InitDatum(2009, 3, 31), brezen));
    EXPECT_TRUE(brezen.IsBeforeDatum(duben));
    EXPECT_TRUE(brezen.IsAfterDatum(prazdne));
    EXPECT_TRUE(brezen.IsEqualDatum(InitDatum(2009, 3, 1)));
}

TEST(CAoObdobiTest, RulesOf2009BeforeAndFromAugust)
{
    struct Case
    {
        int month, year;
        bool predSrpnem, odSrpna;
    };
    // The two rules are not opposites: both are false outside 2009, so neither can be written as
    // the negation of the other.
    const Case cases[] = {{1, 2009, true, false},  {7, 2009, true, false},
                          {8, 2009, false, true},  {12, 2009, false, true},
                          {1, 2010, false, false}, {12, 2008, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(JeRok2009PredSrpnem(P(c.month, c.year)), c.predSrpnem)
            << c.month << "/" << c.year;
        EXPECT_EQ(JeRok2009OdSrpna(P(c.month, c.year)), c.odSrpna) << c.month << "/" << c.year;
    }
    // IsPlatnyMesic looks at the month alone, hence 1980 passes; IsPlatneObdobi also wants a year
    // from 1991 on.
    EXPECT_TRUE(IsPlatnyMesic(P(5, 1980)));
    EXPECT_FALSE(IsPlatneObdobi(P(5, 1990)));
    EXPECT_TRUE(IsPlatneObdobi(P(5, 1991)));
}

TEST(CAoObdobiTest, TextsOnlyForValidPeriods)
{
    EXPECT_EQ(P(3, 2009).Format(), QStringLiteral(" 3/2009"));
    EXPECT_EQ(P(11, 2009).Format(), QStringLiteral("11/2009"));
    EXPECT_TRUE(P(13, 2009).Format().isEmpty());
    EXPECT_TRUE(P(0, 2009).Format().isEmpty());
    EXPECT_TRUE(P(3, 1990).Format().isEmpty());
    EXPECT_EQ(P(3, 2009).FormatRokMesic(QStringLiteral("-")), QStringLiteral("2009-03"));
    EXPECT_TRUE(P(0, 2009).FormatRokMesic(QStringLiteral("-")).isEmpty());

    // The argument is 1 to show the year, 0 to omit it, or a year that is left out when it equals
    // the period's own: 2009 drops it, 2010 keeps it.
    EXPECT_EQ(P(3, 2009).FormatNazevMesice(1), QStringLiteral("Březen 2009"));
    EXPECT_EQ(P(3, 2009).FormatNazevMesice(0), QStringLiteral("Březen"));
    EXPECT_EQ(P(3, 2009).FormatNazevMesice(2009), QStringLiteral("Březen"));
    EXPECT_EQ(P(3, 2009).FormatNazevMesice(2010), QStringLiteral("Březen 2009"));
    EXPECT_EQ(P(1, 2009).FormatNazevMesice(0), QStringLiteral("Leden"));
    EXPECT_EQ(P(12, 2009).FormatNazevMesice(0), QStringLiteral("Prosinec"));
    EXPECT_EQ(P(3, 2009).FormatRokNazevMesice(1), QStringLiteral("2009\tBřezen"));
    EXPECT_EQ(P(3, 2009).FormatRokNazevMesice(2009), QStringLiteral("Březen"));
    EXPECT_TRUE(P(13, 2009).FormatNazevMesice(1).isEmpty());
}

TEST(CAoObdobiTest, MonthNamesInTheLanguageOfTheReport)
{
    using platform::StringTable;
    // The module holds only entry 5248, for March, so April asked for in language 2 comes back as
    // the Czech Duben, not as the program's English name.
    const platform::StringTables modul(StringTable::parse("5248\tBřezen (modul)\n"),
                                       StringTable::parse("5248\tMarch\n"),
                                       StringTable::parse("5248\tMärz\n"));
    EXPECT_EQ(P(3, 2009).FormatNazevMesice(1, 2, &modul), QStringLiteral("March 2009"));
    EXPECT_EQ(P(3, 2009).FormatNazevMesice(0, 3, &modul), QStringLiteral("März"));
    // Language 1 takes the program's own text even though the module has one; the marked module
    // entry makes the difference visible.
    EXPECT_EQ(P(3, 2009).FormatNazevMesice(0, 1, &modul), QStringLiteral("Březen"));
    // A month the module lacks falls back to the program's own text.
    EXPECT_EQ(P(4, 2009).FormatNazevMesice(0, 2, &modul), QStringLiteral("Duben"));
    // Without a module the program's own English and German names serve.
    EXPECT_EQ(P(3, 2009).FormatNazevMesice(1, 2), QStringLiteral("March 2009"));
    EXPECT_EQ(P(12, 2009).FormatNazevMesice(0, 2), QStringLiteral("December"));
    EXPECT_EQ(P(3, 2009).FormatNazevMesice(0, 3), QStringLiteral("März"));
}

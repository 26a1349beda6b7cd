/*
 * Checks the date helpers built on COleDateTime: making and normalising dates, day arithmetic,
 * comparisons, texts and the ordering of intervals. A date carries a value and a status, and many
 * checks concern dates that are null or invalid, since the helpers treat these as "no date". In
 * comparisons a missing date stands for an open start or an open end, and the interval ordering at
 * the end follows the same idea.
 */
#include "common/CAoIntervalPomer.h"
#include "common/Datum.h"

#include "common/DatumInline.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Takes the parts in day, month, year order, as dates are written in the tests, and turns them
// round for InitDatum.
COleDateTime D(int day, int month, int year)
{
    return InitDatum(static_cast<quint16>(year), static_cast<quint16>(month),
                     static_cast<quint16>(day));
}

COleDateTime invalidDate()
{
    // April has 30 days, so the 31st gives a date with invalid status.
    return InitDatumFromInt(20090431);
}

} // namespace

TEST(DatumTest, EmptyAndInvalidDates)
{
    const COleDateTime prazdne = InitDatumFromInt(0);
    EXPECT_EQ(prazdne.GetStatus(), COleDateTime::null);
    EXPECT_EQ(prazdne.GetValue(), 0.0);
    EXPECT_EQ(invalidDate().GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(GetDatumInt(prazdne), 0);
    EXPECT_EQ(GetDatumInt(invalidDate()), 0);
    // A zero day makes the date empty, whereas 31 April makes it invalid.
    EXPECT_EQ(D(0, 3, 2009).GetStatus(), COleDateTime::null);
    EXPECT_EQ(GetDatumInt(InitDatumFromInt(20090305)), 20090305);
    // 39877 is the number of days from 30 December 1899 to 5 March 2009.
    EXPECT_EQ(InitDatumFromDate(39877.0).GetDay(), 5);

    COleDateTime datum = D(5, 3, 2009);
    // Zero changes just the status here, so code that reads the value without looking at the
    // status would still see the old date. InitDatumFromInt(0) above gives value 0 instead.
    SetDatumFromInt(datum, 0);
    EXPECT_EQ(datum.GetStatus(), COleDateTime::null);
    EXPECT_EQ(datum.GetValue(), 39877.0); // the value stays
    SetDatumFromInt(datum, 20091231);
    EXPECT_EQ(GetDatumInt(datum), 20091231);
}

TEST(DatumTest, SetsDatesFromDigitTexts)
{
    struct Case
    {
        const char* text;
        COleDateTime::DateTimeStatus status;
        qint32 expected;
    };
    // Blanks between the digits are skipped, and a text of blanks alone is an empty date. Digits
    // that do not make up a date leave it invalid, not empty.
    const Case cases[] = {
        {"20090305", COleDateTime::valid, 20090305},
        {"2009 03 05", COleDateTime::valid, 20090305},
        {"   ", COleDateTime::null, 0},
        {"20090431", COleDateTime::invalid, 0},
        {"2009", COleDateTime::invalid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        COleDateTime datum = D(1, 1, 2000);
        SetDatumFromText(datum, QString::fromLatin1(c.text));
        EXPECT_EQ(datum.GetStatus(), c.status);
        EXPECT_EQ(GetDatumInt(datum), c.expected);
    }
}

TEST(DatumTest, NormalizesParts)
{
    struct Case
    {
        int year, month, day;
        qint32 expected;
    };
    // The year is raised to at least 1900, surplus months carry into the year, and the day is cut
    // to the length of the month. So 31.14.1850 becomes month 14 of 1900, that is February 1901,
    // and day 28. Month 25 of 2009 is January 2011, and a zero month or day becomes 1.
    const Case cases[] = {
        {1850, 14, 31, 19010228}, {2009, 0, 0, 20090101},  {2009, 4, 31, 20090430},
        {2008, 2, 30, 20080229},  {2009, 25, 1, 20110101}, {2009, 3, 5, 20090305},
    };
    for (const Case& c : cases) {
        COleDateTime datum;
        SetDatumNormalized(datum, c.year, c.month, c.day);
        EXPECT_EQ(GetDatumInt(datum), c.expected) << c.day << "." << c.month << "." << c.year;
    }

    COleDateTime prazdne = InitDatumNull();
    // Normalising turns an empty date into a valid one, so emptiness has to be tested beforehand.
    NormalizeDatum(prazdne);
    EXPECT_EQ(prazdne.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(GetDatumInt(prazdne), 19000101);

    COleDateTime odpoledne(2009, 3, 5, 14, 30, 0);
    // The time of day is dropped, and the value becomes a whole number of days.
    NormalizeDatum(odpoledne);
    EXPECT_EQ(odpoledne.GetValue(), D(5, 3, 2009).GetValue());
}

TEST(DatumTest, DaysOfMonthsAndWeeks)
{
    // Each entry is year, month and expected days. A month outside 1 to 12 gives 0. Year 10000 is
    // divisible by 400 but lies beyond the last year of COleDateTime, 9999, and its February gets
    // 28 days.
    const int months[][3] = {{2000, 2, 29},  {2008, 2, 29},  {1900, 2, 28}, {2009, 2, 28},
                             {2009, 11, 30}, {2009, 12, 31}, {2009, 13, 0}, {2009, 0, 0},
                             {104, 2, 29},   {100, 2, 28},   {99, 2, 28},   {10000, 2, 28},
                             {2400, 2, 29},  {2100, 2, 28}};
    for (const auto& c : months)
        EXPECT_EQ(GetPocetDnuMesice(c[0], c[1]), c[2]) << c[1] << "/" << c[0];
    EXPECT_EQ(GetPocetDnuMesiceDatumu(D(15, 2, 2008)), 29);
    EXPECT_EQ(GetPocetDnuMesiceDatumu(InitDatumNull()), 0);

    // 1 March 2009 was a Sunday: 7 when the week starts on Monday, 1 when it starts on Sunday.
    EXPECT_EQ(GetDenTydne(D(1, 3, 2009)), 7);
    EXPECT_EQ(GetDenTydne(D(2, 3, 2009)), 1);
    EXPECT_EQ(GetDenTydneNedele(D(1, 3, 2009)), 1);
    EXPECT_EQ(GetDenTydneNedele(D(2, 3, 2009)), 2);
    EXPECT_EQ(GetDenTydne(D(7, 3, 2009)), 6);
}

TEST(DatumTest, DayArithmeticAndDifferences)
{
    // The result is the first date minus the second, without counting both ends.
    EXPECT_EQ(GetRozdilDnu(D(1, 3, 2009), D(28, 2, 2009)), 1);
    EXPECT_EQ(GetRozdilDnu(D(28, 2, 2009), D(1, 3, 2009)), -1);
    EXPECT_EQ(GetRozdilDnu(D(1, 3, 2008), D(28, 2, 2008)), 2);
    EXPECT_EQ(GetRozdilDnu(D(1, 1, 2010), D(1, 1, 2009)), 365);
    // Beyond the framework's span limit a difference has no value.
    EXPECT_EQ(GetRozdilDnu(D(31, 12, 9999), D(3, 1, 100)), 3615897);
    // Two days more than the line above exceeds the limit of 3615897 days. The 0 given then looks
    // the same as the difference of two equal dates.
    EXPECT_EQ(GetRozdilDnu(D(31, 12, 9999), D(1, 1, 100)), 0);
    EXPECT_EQ(GetRozdilDnu(D(1, 1, 100), D(31, 12, 9999)), 0);

    COleDateTime datum = D(28, 2, 2009);
    // The Post forms return the date as it was before the step, the Pre form the date after it.
    // The steps build on each other: 28 February, 1 March, back to 28 and 27 February, then plus 3
    // days to 2 March and minus 2 to 28 February.
    const COleDateTime predtim = PostIncDatum(datum);
    EXPECT_EQ(GetDatumInt(predtim), 20090228);
    EXPECT_EQ(GetDatumInt(datum), 20090301);
    EXPECT_EQ(GetDatumInt(PostDecDatum(datum)), 20090301);
    EXPECT_EQ(GetDatumInt(PreDecDatum(datum)), 20090227);
    AddDny(datum, 3);
    EXPECT_EQ(GetDatumInt(datum), 20090302);
    SubDny(datum, 2);
    EXPECT_EQ(GetDatumInt(datum), 20090228);

    // Arithmetic on the empty date keeps its status; PlusDny makes a valid date.
    COleDateTime prazdne = InitDatumNull();
    AddDny(prazdne, 2);
    EXPECT_EQ(prazdne.GetStatus(), COleDateTime::null);
    // The empty date has value 0, 30 December 1899, so two days later is 1 January 1900.
    const COleDateTime den = PlusDny(InitDatumNull(), 2);
    EXPECT_EQ(den.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(GetDatumInt(den), 19000101);
    EXPECT_EQ(GetDatumInt(SubtractDny(D(1, 1, 2010), 1)), 20091231);
}

TEST(DatumTest, OpenStartAndOpenEndComparisons)
{
    const COleDateTime E = InitDatumNull();
    const COleDateTime I = invalidDate();
    const COleDateTime a = D(1, 1, 2009);
    const COleDateTime b = D(2, 1, 2009);
    using Compare = bool (*)(const COleDateTime&, const COleDateTime&);
    struct Row
    {
        const char* name;
        Compare compare;
        bool emptyEmpty, emptyValid, validEmpty, less, equal, greater;
    };
    // In the Od comparisons an empty date is an open start and comes before any real date; in the
    // Do comparisons it is an open end and comes after. So empty against 1 January 2009 is less
    // under LessOd but greater under GreaterDo. LessDo and BeforeDo expect the same results, as do
    // GreaterDo and AfterDo.
    const Row rows[] = {
        {"Equal", IsDatumEqual, true, false, false, false, true, false},
        {"NotEqual", IsDatumNotEqual, false, true, true, true, false, true},
        {"LessOd", IsDatumLessOd, false, true, false, true, false, false},
        {"GreaterOd", IsDatumGreaterOd, false, false, true, false, false, true},
        {"LessEqualOd", IsDatumLessEqualOd, true, true, false, true, true, false},
        {"GreaterEqualOd", IsDatumGreaterEqualOd, true, false, true, false, true, true},
        {"LessDo", IsDatumLessDo, false, false, true, true, false, false},
        {"BeforeDo", IsDatumBeforeDo, false, false, true, true, false, false},
        {"GreaterDo", IsDatumGreaterDo, false, true, false, false, false, true},
        {"AfterDo", IsDatumAfterDo, false, true, false, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row is tried with an empty and with an invalid date on the left, then with real
        // dates one day apart in both directions.
        EXPECT_EQ(row.compare(E, E), row.emptyEmpty);
        EXPECT_EQ(row.compare(I, E), row.emptyEmpty); // an invalid date counts as empty
        EXPECT_EQ(row.compare(E, a), row.emptyValid);
        EXPECT_EQ(row.compare(I, a), row.emptyValid);
        EXPECT_EQ(row.compare(a, E), row.validEmpty);
        EXPECT_EQ(row.compare(a, b), row.less);
        EXPECT_EQ(row.compare(a, a), row.equal);
        EXPECT_EQ(row.compare(b, a), row.greater);
    }
    // Same value, one of them invalid: not equal.
    COleDateTime neplatne = a;
    neplatne.SetStatus(COleDateTime::invalid);
    EXPECT_FALSE(IsDatumEqual(a, neplatne));
}

TEST(DatumTest, DateTexts)
{
    const COleDateTime datum = D(5, 3, 2009);
    EXPECT_EQ(FormatDatum(datum), QStringLiteral(" 5. 3.2009"));
    EXPECT_EQ(FormatDatum(D(15, 11, 2009)), QStringLiteral("15.11.2009"));
    EXPECT_EQ(FormatDenMesic(datum), QStringLiteral("05.03."));
    EXPECT_EQ(FormatDatumISO(datum), QStringLiteral("2009-03-05"));
    EXPECT_EQ(FormatDatumObracene(datum), QStringLiteral("2009. 3. 5"));
    EXPECT_EQ(FormatObdobiDatumu(datum), QStringLiteral(" 3/2009"));
    EXPECT_EQ(FormatObdobiDatumuTecka(datum), QStringLiteral(" 3.2009"));

    // The status is valid, yet the full date texts treat value 0 as no date. The day-and-month and
    // period texts look at the status and still write it.
    const COleDateTime nula = InitDatumFromDate(0.0); // 30 December 1899, valid
    EXPECT_TRUE(FormatDatum(nula).isEmpty());
    EXPECT_TRUE(FormatDatumISO(nula).isEmpty());
    EXPECT_TRUE(FormatDatumObracene(nula).isEmpty());
    EXPECT_EQ(FormatDenMesic(nula), QStringLiteral("30.12."));
    EXPECT_EQ(FormatObdobiDatumu(nula), QStringLiteral("12/1899"));

    for (const COleDateTime& prazdne : {InitDatumNull(), invalidDate()}) {
        EXPECT_TRUE(FormatDatum(prazdne).isEmpty());
        EXPECT_TRUE(FormatDenMesic(prazdne).isEmpty());
        EXPECT_TRUE(FormatDatumISO(prazdne).isEmpty());
        EXPECT_TRUE(FormatObdobiDatumu(prazdne).isEmpty());
        EXPECT_TRUE(FormatObdobiDatumuTecka(prazdne).isEmpty());
    }
}

// The date text is written straight when the program's date format is the usual one; it
// must be the text the general formatting of that format gives, on every day of the years of
// dates with one, three and four digits (" 1. 1. 100", "31.12.9999").
TEST(DatumTest, TheDateTextIsTheOneTheDateFormatGives)
{
    EXPECT_EQ(FormatDatum(D(1, 1, 100)), QStringLiteral(" 1. 1. 100"));
    EXPECT_EQ(FormatDatum(D(31, 12, 9999)), QStringLiteral("31.12.9999"));
    EXPECT_EQ(FormatDatum(D(9, 10, 1000)), QStringLiteral(" 9.10.1000"));
    // The expected text uses the format from the string table, so the comparison follows that
    // entry and not a pattern repeated in the test.
    const QString format = platform::tr(5403);
    for (const int rok : {100, 999, 1000, 1899, 2000, 2009, 9999}) {
        // The QDate supplies real calendar days, leap days included, and the loop ends when the
        // year changes.
        for (QDate den(rok, 1, 1); den.year() == rok; den = den.addDays(1)) {
            const COleDateTime datum = D(den.day(), den.month(), rok);
            if (datum.GetValue() == 0.0)
                continue; // 30 December 1899 stands for no date
            ASSERT_EQ(FormatDatum(datum),
                      platform::formatPrintf(format,
                                             {double(den.day()), double(den.month()), double(rok)}))
                << den.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(DatumTest, YearsInHundredths)
{
    // Both end days count, so 1 January 2000 to 31 December 2009 is ten full years, 1000
    // hundredths. A single day already gives 1, and 181 of 365 days are 49.6 hundredths, given as
    // 50.
    EXPECT_EQ(GetRozdilLetSetiny(D(1, 1, 2000), D(31, 12, 2009)), 1000);
    EXPECT_EQ(GetRozdilLetSetiny(D(1, 1, 2009), D(1, 1, 2009)), 1);
    EXPECT_EQ(GetRozdilLetSetiny(D(1, 1, 2009), D(31, 12, 2009)), 100);
    EXPECT_EQ(GetRozdilLetSetiny(D(1, 1, 2009), D(30, 6, 2009)), 50);
    // Near the end of the calendar the yearly steps run out instead of looping for ever.
    EXPECT_GT(GetRozdilLetSetiny(D(1, 1, 9990), D(31, 12, 9999)), 0);
    // Without a start date there is no span to measure, and the result is 0.
    EXPECT_EQ(GetRozdilLetSetiny(InitDatumNull(), D(1, 1, 2009)), 0);
}

TEST(DatumTest, TodayAndInstants)
{
    COleDateTime dnes;
    SetDnes(dnes);
    EXPECT_EQ(dnes.GetStatus(), COleDateTime::valid);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(GetDatumInt(dnes), today.year() * 10000 + today.month() * 100 + today.day());
    EXPECT_EQ(dnes.GetHour(), 0);

    COleDateTime datum;
    // A negative time gives an invalid date, not an empty one.
    SetDatumFromTime(datum, -5);
    EXPECT_EQ(datum.GetStatus(), COleDateTime::invalid);
    // 400 days after 1 January 1970 is early February 1971, far enough from New Year that the
    // local time zone cannot change the year.
    EXPECT_EQ(InitDatumFromTime(86400 * 400).GetYear(), 1971);
}

TEST(DatumTest, OrdersRelationIntervals)
{
    const auto key = [](quint8 cislo, quint8 druh, COleDateTime od, COleDateTime konec) {
        return CAoIntervalPomer{cislo, druh, od, konec};
    };
    const COleDateTime E = InitDatumNull();
    // Number 5 stands before 4 although they share start and end, so the sorts have to put them in
    // order by the second field.
    std::vector<CAoIntervalPomer> keys = {
        key(1, 1, D(1, 2, 2009), E),
        key(2, 1, D(1, 2, 2009), D(30, 6, 2009)),
        key(3, 1, E, D(31, 1, 2009)),
        key(5, 2, D(1, 2, 2009), D(31, 3, 2009)),
        key(4, 1, D(1, 2, 2009), D(31, 3, 2009)),
    };
    std::vector<CAoIntervalPomer> ascending = keys;
    std::sort(ascending.begin(), ascending.end(), IsIntervalLess);
    std::vector<int> order;
    for (const auto& k : ascending)
        order.push_back(k.cisloPp);
    // An empty start sorts first, so 3 leads. The others start on the same day and follow by end:
    // 31 March for 4 and 5, 30 June for 2, and the open end of 1 last. Between 4 and 5 the smaller
    // second field wins.
    EXPECT_EQ(order, (std::vector<int>{3, 4, 5, 2, 1}));

    std::sort(keys.begin(), keys.end(), IsIntervalLessKonecSestupne);
    order.clear();
    for (const auto& k : keys)
        order.push_back(k.cisloPp);
    // Starts still ascend, so 3 stays first, but ends now descend: the open end of 1, then 30
    // June, then 31 March. The tie between 4 and 5 is still settled in ascending order.
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 4, 5}));
}

#include "platform/COleDateTime.h"

#include "platform/COleDateTimeInline.h"
#include "platform/COleDateTimeSpan.h"

#include <QDateTime>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>

namespace {

struct DateCase
{
    int year, month, day;
    DATE value;
    int dayOfWeek; // Sunday 1
};

} // namespace

TEST(COleDateTimeTest, DaysCountFromThirtiethDecember1899)
{
    const DateCase cases[] = {
        {1899, 12, 30, 0.0, 7},    {1899, 12, 31, 1.0, 1},    {1900, 1, 1, 2.0, 2},
        {1899, 12, 29, -1.0, 6},   {2009, 3, 1, 39873.0, 1},  {2009, 3, 5, 39877.0, 5},
        {2000, 2, 29, 36585.0, 3}, {100, 1, 1, -657434.0, 6}, {9999, 12, 31, 2958465.0, 6},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "." << c.month << "." << c.year);
        COleDateTime date;
        ASSERT_EQ(date.SetDate(c.year, c.month, c.day), 1);
        EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
        EXPECT_EQ(date.GetValue(), c.value);
        EXPECT_EQ(date.GetDayOfWeek(), c.dayOfWeek);

        const COleDateTime back(c.value);
        EXPECT_EQ(back.GetYear(), c.year);
        EXPECT_EQ(back.GetMonth(), c.month);
        EXPECT_EQ(back.GetDay(), c.day);
    }
}

TEST(COleDateTimeTest, PartsThatFormNoDateMakeItInvalidAndKeepTheValue)
{
    const int cases[][3] = {{2009, 4, 31}, {2009, 13, 1}, {2009, 2, 29}, {2009, 0, 1},
                            {2009, 1, 0},  {99, 1, 1},    {10000, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c[2] << "." << c[1] << "." << c[0]);
        COleDateTime date(DATE(1234.0));
        EXPECT_EQ(date.SetDate(c[0], c[1], c[2]), 0);
        EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
        EXPECT_EQ(date.GetValue(), 1234.0);
        EXPECT_EQ(date.GetYear(), -1);
        EXPECT_EQ(date.GetDayOfWeek(), -1);
    }
    EXPECT_EQ(COleDateTime(2009, 3, 5, 24, 0, 0).GetStatus(), COleDateTime::invalid);
}

TEST(COleDateTimeTest, ADateSetAgainIsTheDayItWasTheFirstTime)
{
    // Days 1 to 31 of every month of years around the epoch and of two leap years (years of
    // one parity share their slots), set in two orders: each valid date one day after the one
    // before it, 1 January 1899 being day -363 and 31 December 1899 day 1; the same value as
    // the date and time set at midnight; a day past the month's end invalid, the value left.
    const int roky[] = {1899, 1900, 1901, 2000, 2001, 2004};
    for (const bool opacne : {false, true}) {
        SCOPED_TRACE(opacne ? "years backwards" : "years forwards");
        for (int i = 0; i < 6; ++i) {
            const int rok = roky[opacne ? 5 - i : i];
            DATE ocekavana = rok == 1899 ? -364.0 : 1.0;
            for (int r = 1900; r < rok; ++r)
                ocekavana += ((r % 4 == 0 && r % 100 != 0) || r % 400 == 0) ? 366.0 : 365.0;
            for (int mesic = 1; mesic <= 12; ++mesic)
                for (int den = 1; den <= 31; ++den) {
                    SCOPED_TRACE(testing::Message() << den << "." << mesic << "." << rok);
                    COleDateTime datum(DATE(1234.5));
                    const int platne = datum.SetDate(rok, mesic, den);
                    const COleDateTime pulnoc(rok, mesic, den, 0, 0, 0);
                    ASSERT_EQ(platne, pulnoc.GetStatus() == COleDateTime::valid ? 1 : 0);
                    if (!platne) {
                        EXPECT_EQ(datum.GetStatus(), COleDateTime::invalid);
                        EXPECT_EQ(datum.GetValue(), 1234.5);
                        continue;
                    }
                    ocekavana += 1.0;
                    EXPECT_EQ(datum.GetStatus(), COleDateTime::valid);
                    ASSERT_EQ(datum.GetValue(), ocekavana);
                    EXPECT_EQ(datum.GetValue(), pulnoc.GetValue());
                    EXPECT_EQ(datum.GetDay(), den);
                }
            // 29 February only in the leap years, 30 February never.
            EXPECT_EQ(COleDateTime().SetDate(rok, 2, 29), rok % 4 == 0 && rok != 1900 ? 1 : 0);
            EXPECT_EQ(COleDateTime().SetDate(rok, 2, 30), 0);
        }
    }
}

// The months set recently are kept, months 32 apart in one slot: each month set alternating
// with one that shares its slot keeps its own first day and length (February 1900 has 28
// days, February 1908 29), and so does the date read back alternating with one of its slot.
TEST(COleDateTimeTest, AMonthSetAlternatingWithOneOfItsSlotKeepsItsOwnDays)
{
    const QDate epoch(1899, 12, 30);
    const std::array<int, 2> pairs[][2] = {
        {{1900, 2}, {1908, 2}}, {{2009, 2}, {2011, 10}}, {{1899, 12}, {1902, 8}}};
    for (const auto& pair : pairs) {
        for (int round = 0; round < 3; ++round) {
            for (const auto& [year, month] : pair) {
                const QDate first(year, month, 1);
                for (int day = 1; day <= 31; ++day) {
                    SCOPED_TRACE(testing::Message() << day << "." << month << "." << year);
                    COleDateTime date(DATE(0.5));
                    const bool real = day <= first.daysInMonth();
                    ASSERT_EQ(date.SetDate(year, month, day), real ? 1 : 0);
                    if (!real) {
                        ASSERT_EQ(date.GetValue(), 0.5);
                        continue;
                    }
                    ASSERT_EQ(date.GetValue(), DATE(epoch.daysTo(first) + day - 1));
                    // Read back alternating with the day 1024 later, which shares its slot.
                    const COleDateTime other(date.GetValue() + 1024.0);
                    const QDate otherDay = epoch.addDays(qint64(other.GetValue()));
                    for (const auto& [read, expected] :
                         {std::pair{date, first}, std::pair{other, otherDay},
                          std::pair{date, first}}) {
                        int readYear = 0;
                        int readMonth = 0;
                        ASSERT_TRUE(read.GetYearMonth(readYear, readMonth));
                        EXPECT_EQ(readYear, expected.year());
                        EXPECT_EQ(readMonth, expected.month());
                    }
                }
            }
        }
    }
}

TEST(COleDateTimeTest, EveryDayOfTheYearsOfDatesIsTheDayAfterTheOneBefore)
{
    // From 1 January 100, day -657434, to 31 December 9999, day 2958465: each day set is one
    // more than the day before and the value of the date and time set at midnight.
    DATE ocekavana = -657435.0;
    for (int rok = 100; rok <= 9999; ++rok)
        for (int mesic = 1; mesic <= 12; ++mesic)
            for (int den = 1; den <= 31; ++den) {
                COleDateTime datum(DATE(0.5));
                const int platne = datum.SetDate(rok, mesic, den);
                if (!platne) {
                    ASSERT_EQ(datum.GetStatus(), COleDateTime::invalid) << den << "." << mesic;
                    ASSERT_EQ(datum.GetValue(), 0.5);
                    ASSERT_GE(den, 29);
                    continue;
                }
                ocekavana += 1.0;
                ASSERT_EQ(datum.GetValue(), ocekavana) << den << "." << mesic << "." << rok;
                ASSERT_EQ(datum.GetStatus(), COleDateTime::valid);
                const COleDateTime pulnoc(rok, mesic, den, 0, 0, 0);
                ASSERT_EQ(datum.GetValue(), pulnoc.GetValue());
            }
    EXPECT_EQ(ocekavana, 2958465.0);
    // Outside the years and months of dates, or day 0: invalid, the value left.
    for (const auto& [rok, mesic, den] :
         {std::array{99, 12, 31}, std::array{10000, 1, 1}, std::array{2009, 0, 1},
          std::array{2009, 13, 1}, std::array{2009, 1, 0}, std::array{2009, 4, 31}}) {
        COleDateTime datum(DATE(7.25));
        EXPECT_EQ(datum.SetDate(rok, mesic, den), 0) << den << "." << mesic << "." << rok;
        EXPECT_EQ(datum.GetStatus(), COleDateTime::invalid);
        EXPECT_EQ(datum.GetValue(), 7.25);
    }
}

TEST(COleDateTimeTest, AValidDateIsAValidValueInTheYearsOfDates)
{
    // By hand: the first and last days of the years 100 to 9999, with their times, are dates;
    // 31 December 99 and the values from 1 January 10000 on are not.
    const std::pair<DATE, bool> hodnoty[] = {
        {-657434.0, true},  {-657435.0, false}, {-657433.5, true},
        {0.0, true},        {2958465.0, true},  {2958465.99, true},
        {2958466.0, false}, {-700000.0, false}, {std::nan(""), false}};
    for (const auto& [hodnota, datum] : hodnoty)
        for (const auto stav : {COleDateTime::valid, COleDateTime::invalid, COleDateTime::null}) {
            COleDateTime d(hodnota);
            d.SetStatus(stav);
            EXPECT_EQ(d.IsValidDate(), datum && stav == COleDateTime::valid)
                << hodnota << " " << stav;
            // The parts are read exactly of such values.
            EXPECT_EQ(d.GetYear() >= 0, d.IsValidDate()) << hodnota << " " << stav;
        }
}

TEST(COleDateTimeTest, TimeOfDayBeforeTheEpochCountsForwardFromTheDay)
{
    // -1.25 is 29 December 1899 06:00, later than -1.0 (the same day at midnight).
    const COleDateTime morning(DATE(-1.25));
    EXPECT_EQ(morning.GetDay(), 29);
    EXPECT_EQ(morning.GetHour(), 6);
    EXPECT_TRUE(COleDateTime(DATE(-1.0)) < morning);
    EXPECT_TRUE(morning < COleDateTime(DATE(0.0)));

    COleDateTime built(1899, 12, 29, 6, 0, 0);
    EXPECT_EQ(built.GetValue(), -1.25);
    built += COleDateTimeSpan(1, 0, 0, 0);
    EXPECT_EQ(built.GetValue(), 0.25);
    EXPECT_EQ(built.GetHour(), 6);
    EXPECT_DOUBLE_EQ((COleDateTime(DATE(0.25)) - morning).GetTotalDays(), 1.0);
}

TEST(COleDateTimeTest, ArithmeticCarriesTheWeakerStatus)
{
    COleDateTime date(2009, 3, 5, 0, 0, 0);
    EXPECT_EQ((date + COleDateTimeSpan(30, 0, 0, 0)).GetMonth(), 4);
    EXPECT_EQ((date - COleDateTimeSpan(5, 0, 0, 0)).GetDay(), 28);

    COleDateTime empty;
    empty.SetStatus(COleDateTime::null);
    EXPECT_EQ((empty + COleDateTimeSpan(1, 0, 0, 0)).GetStatus(), COleDateTime::null);
    COleDateTime wrong;
    wrong.SetStatus(COleDateTime::invalid);
    EXPECT_EQ((wrong - date).GetStatus(), COleDateTimeSpan::invalid);

    const COleDateTime last(9999, 12, 31, 0, 0, 0);
    EXPECT_EQ((last + COleDateTimeSpan(1, 0, 0, 0)).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ((last - COleDateTime(100, 1, 1, 0, 0, 0)).GetStatus(), COleDateTimeSpan::invalid);
    EXPECT_EQ(COleDateTimeSpan(3615897.0).GetStatus(), COleDateTimeSpan::valid);
    EXPECT_EQ(COleDateTimeSpan(-3615897.5).GetStatus(), COleDateTimeSpan::invalid);
}

TEST(COleDateTimeTest, SpanPartsCarryTheSign)
{
    const COleDateTimeSpan span(-1, -2, -30, 0);
    EXPECT_EQ(span.GetDays(), -1);
    EXPECT_EQ(span.GetHours(), -2);
    EXPECT_EQ(span.GetMinutes(), -30);
    EXPECT_DOUBLE_EQ(span.GetTotalHours(), -26.5);
}

TEST(COleDateTimeTest, ParsesTheCzechDateForm)
{
    struct Case
    {
        const char16_t* text;
        int year, month, day; // 0: refused
    };
    const Case cases[] = {
        {u"5.3.2009", 2009, 3, 5},   {u" 5. 3.2009", 2009, 3, 5},
        {u"05.03.09", 2009, 3, 5},   {u"5.3.29", 2029, 3, 5},
        {u"5.3.30", 1930, 3, 5},     {u"1.1.1850", 1850, 1, 1},
        {u"29.2.2008", 2008, 2, 29}, {u"31.4.2009", 0, 0, 0},
        {u"29.2.2009", 0, 0, 0},     {u"5.3", 0, 0, 0},
        {u"5.3.2009.1", 0, 0, 0},    {u"a.3.2009", 0, 0, 0},
        {u"5/3/2009", 0, 0, 0},      {u"", 0, 0, 0},
        {u"5.3.99999", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        COleDateTime date(DATE(7.0));
        const bool parsed = date.ParseDateTime(text);
        EXPECT_EQ(parsed, c.year != 0);
        if (c.year == 0) {
            EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
            EXPECT_EQ(date.GetValue(), 7.0);
            continue;
        }
        EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
        EXPECT_EQ(date.GetYear(), c.year);
        EXPECT_EQ(date.GetMonth(), c.month);
        EXPECT_EQ(date.GetDay(), c.day);
        EXPECT_EQ(date.GetHour(), 0);
    }
}

TEST(COleDateTimeTest, FormatsThroughStrftimeCodes)
{
    const COleDateTime date(2009, 3, 5, 7, 8, 9);
    EXPECT_EQ(date.Format(u"%Y-%m-%d"), QStringLiteral("2009-03-05"));
    EXPECT_EQ(date.Format(u"%#d.%#m.%y %H:%M:%S %j %%"), QStringLiteral("5.3.09 07:08:09 064 %"));
    COleDateTime empty = date;
    empty.SetStatus(COleDateTime::null);
    EXPECT_TRUE(empty.Format(u"%Y").isEmpty());
}

TEST(COleDateTimeTest, ConvertsInstantsToLocalTime)
{
    const QDateTime local(QDate(2009, 3, 5), QTime(14, 30, 15));
    const COleDateTime date(std::time_t(local.toSecsSinceEpoch()));
    EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(date.GetDay(), 5);
    EXPECT_EQ(date.GetHour(), 14);
    EXPECT_EQ(date.GetMinute(), 30);
    EXPECT_EQ(date.GetSecond(), 15);

    EXPECT_EQ(COleDateTime(std::time_t(-1)).GetStatus(), COleDateTime::invalid);
    EXPECT_GE(COleDateTime::GetCurrentTime().GetYear(), 2024);
}

// Dates read again are answered from the recent conversions; every day of the range, read in
// order (each slot taken over again and again) and then read alternating with another day
// that shares its slot, must still give its own parts.
TEST(COleDateTimeTest, EveryDayOfTheRangeReadsItsOwnPartsWhateverWasReadBefore)
{
    const QDate epoch(1899, 12, 30);
    const auto expectParts = [&epoch](qint64 days) {
        const QDate expected = epoch.addDays(days);
        const COleDateTime date{DATE(days)};
        if (date.GetYear() != expected.year() || date.GetMonth() != expected.month() ||
            date.GetDay() != expected.day() || date.GetDayOfYear() != expected.dayOfYear() ||
            date.GetDayOfWeek() != expected.dayOfWeek() % 7 + 1) {
            ADD_FAILURE() << "day " << days << ": " << date.GetDay() << "." << date.GetMonth()
                          << "." << date.GetYear() << ", day of year " << date.GetDayOfYear()
                          << ", day of week " << date.GetDayOfWeek() << " instead of "
                          << expected.toString(u"d.M.yyyy").toStdString();
            return false;
        }
        return true;
    };
    for (qint64 days = -657434; days <= 2958465; ++days)
        ASSERT_TRUE(expectParts(days));
    const qint64 alternating[][2] = {{39873, 39873 + 1024}, {-1, 1023}, {40000, 40000 + 65536}};
    for (const auto& pair : alternating) {
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(expectParts(pair[0]));
            ASSERT_TRUE(expectParts(pair[1]));
        }
    }
    // A time of day rounded to the next day moves every part of the date with it.
    const COleDateTime lateEvening(DATE(39873.0 + 86399.9 / 86400.0));
    EXPECT_EQ(lateEvening.GetDay(), 2);
    EXPECT_EQ(lateEvening.GetHour(), 0);
    EXPECT_EQ(lateEvening.GetDayOfWeek(), 2);
}

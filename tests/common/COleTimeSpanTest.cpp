/*
 * Checks worked time held as minutes in a COleTimeSpan: setting it, reading it back, parsing typed
 * hours and formatting them, and then the same for a time of day in a COleDateTime. Both kinds
 * keep a floating count of days plus a status, so the tests compare whole minutes and the status
 * separately. The CAoParamDDX passed to parsing and formatting chooses between hours with minutes
 * and decimal hours.
 */
#include "common/COleTimeSpan.h"

#include "common/CAoParamDDX.h"
#include "platform/COleDateTimeInline.h"
#include "platform/COleDateTimeSpan.h"

#include <gtest/gtest.h>

namespace {

COleTimeSpan minuty(qint32 value)
{
    COleTimeSpan span;
    span.SetMinuty(value);
    return span;
}

// The first argument selects hours and minutes (1) or decimal hours (0), so 450 minutes reads 7:30
// under the first and 7,50 under the second.
const CAoParamDDX kHodMin(1, 0);
const CAoParamDDX kDesetinne(0, 0);

} // namespace

TEST(COleTimeSpanTest, MinutesRoundTrip)
{
    // Exactly -1 is the mark for an empty span. Other negative counts are real values, as -90
    // shows, so a span of minus one minute cannot be set this way.
    EXPECT_EQ(minuty(-1).GetStatus(), COleDateTimeSpan::null);
    EXPECT_EQ(minuty(-1).GetValue(), 0.0);
    EXPECT_EQ(minuty(-1).GetMinutyMesic(), 0);
    EXPECT_EQ(minuty(0).GetStatus(), COleDateTimeSpan::valid);
    EXPECT_EQ(minuty(-90).GetStatus(), COleDateTimeSpan::valid);
    EXPECT_DOUBLE_EQ(minuty(-90).GetTotalHours(), -1.5);
    EXPECT_EQ(minuty(-90).GetMinutyDen(), -90);

    // Every count below 32 days comes back whole, whatever the floating value holds.
    for (qint32 m = 0; m < 32 * 1440; m += 7)
        ASSERT_EQ(minuty(m).GetMinutyMesic(), m) << m;
    // Each getter has its own upper limit and gives 0 beyond it instead of cutting the value down.
    // The month getter takes less than 32 days, the day getter still takes 1440 but not 2880, and
    // the year getter takes 366 days but not 367.
    EXPECT_EQ(minuty(32 * 1440).GetMinutyMesic(), 0);
    EXPECT_EQ(minuty(31 * 1440 + 1439).GetMinutyMesic(), 31 * 1440 + 1439);
    EXPECT_EQ(minuty(1440).GetMinutyDen(), 1440);
    EXPECT_EQ(minuty(2 * 1440).GetMinutyDen(), 0);
    EXPECT_EQ(minuty(366 * 1440).GetMinutyRok(), 366 * 1440);
    EXPECT_EQ(minuty(367 * 1440).GetMinutyRok(), 0);

    EXPECT_EQ(COleTimeSpan(7, 30).GetMinutyDen(), 450);
    // 87000000 hours are 3625000 days, more than a COleDateTimeSpan can hold.
    EXPECT_EQ(COleTimeSpan(87000000, 0).GetStatus(), COleDateTimeSpan::invalid);
}

TEST(COleTimeSpanTest, ParsesTypedHours)
{
    struct Case
    {
        const char16_t* text;
        qint32 hodMin, oddelovac;
        qint32 expected; // minutes, -1 empty
    };
    // The daily form reads up to three hour digits modulo 25, then at most two minute digits,
    // where a single digit counts as tens. So "1230" is 123 and "0": 123 modulo 25 is 23, which
    // gives 23 x 60 = 1380. Minutes wrap at 60, so "7:75" is 420 + 15 = 435. In decimal hours the
    // fraction is rounded to a minute: "7,33" has 33 x 0.6 = 19.8, so 440. A separator with
    // nothing after it makes the span empty.
    const Case cases[] = {
        {u"7:30", 1, 0, 450},
        {u"7", 1, 0, 420},
        {u"7:", 1, 0, -1},
        {u"25:00", 1, 0, 0},
        {u"1230", 1, 0, 1380},
        {u"  7 30", 1, 0, 450},
        {u"7:3", 1, 0, 450},
        {u"7,5", 1, 0, 470},
        {u"7:30:45", 1, 0, 450},
        {u"7:305", 1, 0, 450},
        {u"", 1, 0, -1},
        {u" \t", 1, 0, -1},
        {u"x", 1, 0, -1},
        {u"7a", 1, 0, -1},
        {u"0730", 1, 0, 1380},
        {u"7:75", 1, 0, 435},
        // Decimal hours: the form starts decimal, or the separator decides it.
        {u"7,5", 0, 0, 450},
        {u"7,50", 0, 0, 450},
        {u"7,25", 0, 0, 435},
        {u"7.5", 1, 1, 450},
        {u"7-5", 1, 1, 470},
        {u"7:5", 0, 1, 470},
        {u"7,33", 0, 0, 440},
        {u"7,99", 0, 0, 479},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        // The span starts with another valid value, so a parse that left the old minutes or status
        // in place would show.
        COleTimeSpan span = minuty(999);
        span.ParseHodinyDen(text, CAoParamDDX(c.hodMin, c.oddelovac));
        if (c.expected < 0) {
            EXPECT_EQ(span.GetStatus(), COleDateTimeSpan::null);
            continue;
        }
        EXPECT_EQ(span.GetStatus(), COleDateTimeSpan::valid);
        EXPECT_EQ(span.GetMinutyRok(), c.expected);
    }
}

TEST(COleTimeSpanTest, LongFormTakesMoreHours)
{
    COleTimeSpan span;
    span.ParseHodinyRok(QStringLiteral("1234:30"), kHodMin);
    EXPECT_EQ(span.GetMinutyRok(), 1234 * 60 + 30);
    span.ParseHodinyRok(QStringLiteral("12345"), kHodMin); // four hour digits, then minutes 5 -> 50
    EXPECT_EQ(span.GetMinutyRok(), 1234 * 60 + 50);
    span.ParseHodinyDen(QStringLiteral("123:00"), kHodMin); // 123 modulo 25
    EXPECT_EQ(span.GetMinutyRok(), 23 * 60);
}

TEST(COleTimeSpanTest, WideAndNarrowHoursTexts)
{
    EXPECT_EQ(minuty(450).FormatHodiny(kDesetinne), QStringLiteral("  7,50"));
    EXPECT_EQ(minuty(450).FormatHodiny(kHodMin), QStringLiteral("  7:30"));
    // 20 minutes are 33.33 hundredths of an hour, which two decimals cannot hold, so the decimal
    // form falls back to hours and minutes. The 30 minutes of 450 are exactly 50 hundredths and
    // stay decimal.
    EXPECT_EQ(minuty(440).FormatHodiny(kDesetinne), QStringLiteral("  7:20"));
    EXPECT_EQ(minuty(440).FormatHodiny(kHodMin), QStringLiteral("  7:20"));
    EXPECT_EQ(minuty(-90).FormatHodiny(kHodMin), QStringLiteral(" -1:30"));
    EXPECT_EQ(minuty(-90).FormatHodiny(kDesetinne), QStringLiteral(" -1,50"));
    // The hour part is 0 here and cannot carry the sign, so the minus has to be written
    // separately.
    EXPECT_EQ(minuty(-30).FormatHodiny(kHodMin), QStringLiteral(" -0:30"));
    EXPECT_EQ(minuty(450).FormatHodinyUzke(kDesetinne), QStringLiteral(" 7,50"));
    EXPECT_EQ(minuty(450).FormatHodinyUzke(kHodMin), QStringLiteral(" 7:30"));
    EXPECT_EQ(minuty(60 * 123 + 5).FormatHodiny(kHodMin), QStringLiteral("123:05"));
    EXPECT_TRUE(minuty(-1).FormatHodiny(kHodMin).isEmpty());
    COleTimeSpan neplatny = minuty(60);
    // The value of 60 minutes is still there; the status alone decides that no text is given.
    neplatny.SetStatus(COleDateTimeSpan::invalid);
    EXPECT_TRUE(neplatny.FormatHodinyUzke(kDesetinne).isEmpty());

    // Minutes whose floating value falls just short of the whole minute still show it.
    for (qint32 m = 0; m < 3000; ++m) {
        const QString text = minuty(m).FormatHodiny(kHodMin);
        ASSERT_EQ(text,
                  QStringLiteral("%1:%2").arg(m / 60, 3).arg(m % 60, 2, 10, QLatin1Char('0')));
    }
}

TEST(COleTimeSpanTest, TimeOfDay)
{
    COleDateTime cas;
    SetCasMinuty(cas, -1);
    EXPECT_EQ(cas.GetStatus(), COleDateTime::null);
    EXPECT_EQ(cas.GetValue(), 0.0);
    EXPECT_EQ(GetCasMinuty(cas), -1);
    EXPECT_TRUE(FormatCas(cas, kHodMin).isEmpty());

    SetCasMinuty(cas, 450);
    EXPECT_EQ(cas.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(GetCasMinuty(cas), 450);
    // A time of day sits on day zero of the OLE calendar, 30 December 1899, hence day 30.
    EXPECT_EQ(cas.GetDay(), 30);
    EXPECT_EQ(FormatCas(cas, kHodMin), QStringLiteral("  7:30"));
    EXPECT_EQ(FormatCas(cas, kDesetinne), QStringLiteral("  7,50"));
    SetCasMinuty(cas, 445);
    EXPECT_EQ(FormatCas(cas, kDesetinne), QStringLiteral("  7:25"));

    ParseCas(cas, QStringLiteral("8:15"), kHodMin);
    EXPECT_EQ(GetCasMinuty(cas), 495);
    // The hour parser accepts 24, since it wraps at 25, but a time of day must stay below 24
    // hours. The result is invalid, not empty, and reads back as -1 just like an empty one, so the
    // status is needed to tell them apart.
    ParseCas(cas, QStringLiteral("24:00"), kHodMin);
    EXPECT_EQ(cas.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(GetCasMinuty(cas), -1);
    ParseCas(cas, QStringLiteral("8:"), kHodMin);
    EXPECT_EQ(cas.GetStatus(), COleDateTime::null);
}

#include "common/ParseDDX.h"

#include "common/CAoParamDDX.h"
#include "common/CBoObdobiVUziti.h"
#include "common/Datum.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// The period state's part that the form parameters read: March 2026 is being processed.
class Obdobi : public CBoObdobiVUziti
{
public:
    // Returns the public member, so a test can put another period in place, as the default-date
    // test does with month 0 and year 0.
    CAoObdobi GetObdobiVUziti() const override { return obdobi; }
    CAoObdobi obdobi{3, 2026};
};

// Empty and invalid dates both give -1, so one column can hold the expected date or a refusal. A
// test that must tell the two apart has to look at the status as well.
qint32 DatumInt(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid ? GetDatumInt(datum) : -1;
}

} // namespace

TEST(ParseDDXTest, SimpleScanfReadsOneIntegerByFormat)
{
    struct Case
    {
        const char16_t* text;
        const char16_t* format;
        bool accepted;
        qint64 value;
    };
    // The whole text has to be used up, so 42a and 4 2 fail, though blanks around the number are
    // fine. Values too large for %d and %u stop at the limit of the type: 99999999999 read by %d
    // gives 2147483647. With %sd, 40000 is refused instead. Zero is taken as 0 but not as +0 or
    // -0.
    const Case cases[] = {
        {u"42", u"%d", true, 42},
        {u"  42 \t", u"%d", true, 42},
        {u"-5", u"%d", true, -5},
        {u"0", u"%d", true, 0},
        {u" 007", u"%ld", true, 7},
        {u"42a", u"%d", false, 0},
        {u"4 2", u"%d", false, 0},
        {u"+0", u"%d", false, 0},
        {u"-0", u"%d", false, 0},
        {u"x", u"%d", false, 0},
        {u"", u"%d", false, 0},
        {u"-5", u"%u", false, 0},
        {u"+5", u"%lu", true, 5},
        {u"99999999999", u"%d", true, 2147483647},
        {u"-99999999999", u"%d", true, -2147483648LL},
        {u"99999999999", u"%u", true, 4294967295LL},
        {u"40000", u"%sd", false, 0},
        {u"-32768", u"%sd", true, -32768},
        {u"-9223372036854775808", u"%I64d", true, std::numeric_limits<qint64>::min()},
        {u"12345678901", u"%I64d", true, 12345678901LL},
        {u"12", u"%x", false, 0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.text).toStdString() + " " +
                     QString::fromUtf16(item.format).toStdString());
        // No accepted row yields -777, so finding it afterwards proves that a refusal leaves the
        // output alone.
        qint64 value = -777;
        EXPECT_EQ(SimpleScanf(item.text, item.format, &value), item.accepted);
        EXPECT_EQ(value, item.accepted ? item.value : -777);
    }
}

TEST(ParseDDXTest, RealNumbersUseTheDecimalComma)
{
    struct Case
    {
        const char16_t* text;
        bool accepted;
        double value;
    };
    // The comma is the decimal sign and a point is refused. An exponent is allowed, so 1,5e2 is
    // 150, but 2e lacks its digits and 1e999 exceeds the range of a double.
    const Case cases[] = {
        {u"1,5", true, 1.5},  {u" -0,25\t", true, -0.25}, {u"0", true, 0.0},
        {u",5", true, 0.5},   {u"1,5e2", true, 150.0},    {u"2e", false, 0.0},
        {u"1.5", false, 0.0}, {u"   ", false, 0.0},       {u"-0", false, 0.0},
        {u"abc", false, 0.0}, {u"1e999", false, 0.0},     {u"inf", false, 0.0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.text).toStdString());
        double value = -7.0;
        EXPECT_EQ(ScanReal(item.text, &value), item.accepted);
        EXPECT_DOUBLE_EQ(value, item.accepted ? item.value : -7.0);
    }
    // The second argument limits the digits, it does not pad: 1.5 with 15 is still 1,5.
    EXPECT_EQ(FormatReal(1.5, 15), u"1,5");
    EXPECT_EQ(FormatReal(1.0 / 3.0, 6), u"0,333333");
    EXPECT_EQ(FormatReal(1.0 / 3.0, 15), u"0,333333333333333");
}

TEST(ParseDDXTest, TypedDatesAreCompletedFromTheProcessedMonth)
{
    Obdobi obdobi;
    const CAoParamCasovyStavDDX param(&obdobi);
    struct Case
    {
        const char16_t* text;
        qint32 datum; // -1: refused
    };
    // Missing parts come from March 2026: 5 is 5 March, and 5.4 is 5 April 2026. Digits without
    // separators split in pairs, so 1512 is 15 December. A one-digit year as in 5.4.7 does not
    // count and 2026 is used, while 99 means 1999. The year 1850 is accepted but ends up as 1
    // January 1900.
    const Case cases[] = {
        {u"5", 20260305},
        {u"5.", 20260305},
        {u"5.4", 20260405},
        {u"0504", 20260405},
        {u"5.4.", 20260405},
        {u"5.4.7", 20260405},
        {u"05042026", 20260405},
        {u"1.1.1850", 19000101},
        {u"5 4 26", 20260405},
        {u"17", 20260317},
        {u"1512", 20261215},
        {u"\t5/4-2026", 20260405},
        {u"5:4,99", 19990405},
        {u"31.2", -1},
        {u"abc", -1},
        {u"15.04.2026.7", 20260415},
        {u"5.4.2026.7", -1},
        {u"123456789012345678901234", -1},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.text).toStdString());
        // Starts as a valid date, so that a refused text is seen to overwrite it.
        COleDateTime datum = InitDatumFromInt(20000101);
        EXPECT_EQ(ParseDatum(item.text, datum, &param), item.datum != -1);
        EXPECT_EQ(DatumInt(datum), item.datum);
        // DatumInt gives -1 for an invalid date too; this makes sure that a refusal leaves the
        // empty one.
        if (item.datum == -1) {
            EXPECT_EQ(datum.GetStatus(), COleDateTime::null);
        }
    }
}

TEST(ParseDDXTest, BlankDateIsTheEmptyDate)
{
    for (const char16_t* text : {u"", u"  \t"}) {
        COleDateTime datum = InitDatumFromInt(20090305);
        EXPECT_TRUE(ParseDatum(text, datum, nullptr));
        EXPECT_EQ(datum.GetStatus(), COleDateTime::null);
    }
}

TEST(ParseDDXTest, DefaultDateIsTodayOutsideForms)
{
    const QDate today = QDate::currentDate();
    const qint32 expected = today.year() * 10000 + today.month() * 100 + 5;

    Obdobi obdobi;
    obdobi.obdobi = CAoObdobi(0, 0);
    const CAoParamDDX base;
    const CAoParamCasovyStavDDX withoutPeriodState;
    const CAoParamCasovyStavDDX withoutMonth(&obdobi);
    // The casts give the three pointers one type, which a braced list in a range-based for needs.
    // No parameter, a plain one and one without a period state must all lead to today's month.
    for (const CAoParamDDX* param : {&base, static_cast<const CAoParamDDX*>(nullptr),
                                     static_cast<const CAoParamDDX*>(&withoutPeriodState)}) {
        COleDateTime datum;
        EXPECT_TRUE(ParseDatum(u"5", datum, param));
        EXPECT_EQ(GetDatumInt(datum), expected);
    }
    // A period state with no period in use gives no default, so a day alone is refused.
    COleDateTime datum;
    EXPECT_FALSE(withoutMonth.GetDefaultDatum(datum));
    EXPECT_FALSE(ParseDatum(u"5", datum, &withoutMonth));
}

TEST(ParseDDXTest, DateTextReadsBackAsTheSameDate)
{
    const COleDateTime datum = InitDatumFromInt(20260305);
    QString text;
    EXPECT_TRUE(FormatDatumDDX(text, datum, nullptr));
    // The one-digit month is padded with a blank, so reading it back has to take the point and the
    // blank together as one separator.
    EXPECT_EQ(text, u"5. 3.2026");
    COleDateTime back;
    EXPECT_TRUE(ParseDatum(text, back, nullptr));
    EXPECT_EQ(GetDatumInt(back), 20260305);

    EXPECT_TRUE(FormatDatumDDX(text, InitDatumNull(), nullptr));
    EXPECT_TRUE(text.isEmpty());
}

TEST(ParseDDXTest, MonthPeriodsNeedMonthAndFullYear)
{
    struct Case
    {
        const char16_t* text;
        qint32 datum; // -1: refused
    };
    // Slash, point, dash or no separator at all will do, but the year needs four digits, so 3/99
    // is refused. A leading blank is accepted, a trailing one is not. The result is the first day
    // of the month.
    const Case cases[] = {
        {u"3/1999", 19990301},
        {u"3.1999", 19990301},
        {u"031999", 19990301},
        {u" 12-2009", 20091201},
        {u"3/99", -1},
        {u"13/1999", -1},
        {u"3", -1},
        {u"3/1999 ", -1},
        {u"3/1999/1", -1},
        {u"0/2009", -1},
        {u"3/199999", -1},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.text).toStdString());
        COleDateTime datum = InitDatumFromInt(20000101);
        EXPECT_EQ(ParseMesicRok(item.text, datum), item.datum != -1);
        EXPECT_EQ(DatumInt(datum), item.datum);
    }
    // A blank text is accepted as the empty date, unlike the refused rows above, for which
    // DatumInt gives the same -1.
    COleDateTime empty = InitDatumFromInt(20000101);
    EXPECT_TRUE(ParseMesicRok(u" ", empty));
    EXPECT_EQ(empty.GetStatus(), COleDateTime::null);

    QString text;
    FormatMesicRok(text, InitDatumFromInt(19990315));
    EXPECT_EQ(text, u"3/1999");
    FormatMesicRokTecka(text, InitDatumFromInt(19990315));
    EXPECT_EQ(text, u"3.1999");
    FormatMesicRok(text, InitDatumNull());
    EXPECT_TRUE(text.isEmpty());
}

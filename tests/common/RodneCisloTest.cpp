#include "common/RodneCislo.h"

#include "common/Datum.h"

#include <gtest/gtest.h>

TEST(RodneCisloTest, BirthDates)
{
    struct Case
    {
        const char16_t* rodneCislo;
        qint32 datum; // YYYYMMDD, 0 for the empty date, -1 for an invalid one
    };
    const Case cases[] = {
        {u"7501011234", 19750101},
        {u"7551011234", 19750101}, // women: month plus 50
        {u"0471011234", 20040101}, // plus 70
        {u"0421011234", 20040101}, // plus 20
        {u"0451011234", 20040101},
        {u"530101123", 19530101},
        {u"850101123", 18850101},
        {u"53510119", 19530101}, // eight characters: the last two give the century
        {u"85123120", 20851231},
        {u"5371011234", 20530101}, // ten digits below 54 are of the
                                   // 2000s
        {u"5/01011234", 0},        // second character not a digit
        {u"7X01011234", 0},
        {u"750101123456", 0}, // no known length
        {u"750001123", 0},    // month 0
        {u"7504311234", -1},  // 31 April
        {u"7513011234", -1},  // month 13
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.rodneCislo).toStdString());
        const COleDateTime datum = DatumFromRodneCislo(QString::fromUtf16(item.rodneCislo));
        if (item.datum == 0)
            EXPECT_EQ(datum.GetStatus(), COleDateTime::null);
        else if (item.datum < 0)
            EXPECT_EQ(datum.GetStatus(), COleDateTime::invalid);
        else
            EXPECT_EQ(GetDatumInt(datum), item.datum);
    }
}

TEST(RodneCisloTest, TypedAndShown)
{
    struct Case
    {
        const char16_t* typed;
        const char16_t* parsed;
    };
    const Case cases[] = {
        {u"7501011234", u"750101/1234"},
        {u"750101 1234", u"750101/1234"},
        {u"750101-1234", u"750101/1234"},
        {u"  750101/1234", u"750101/1234"},
        {u"750101//1234", u"750101/1234"},
        {u"750101/123", u"750101/123"},
        {u"750101/12345678", u"750101/1234"},
        {u"7501/011234", u"7501/0112"},
        {u"75a101", u"75a101"},
        {u"", u""},
        {u"-750101", u"750101"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.typed).toStdString());
        QString parsed = QStringLiteral("previous");
        EXPECT_TRUE(ParseRodneCislo(QString::fromUtf16(item.typed), parsed));
        EXPECT_EQ(parsed, QString::fromUtf16(item.parsed));
    }

    QString shown;
    EXPECT_TRUE(FormatRodneCislo(shown, u"7501011234"));
    EXPECT_EQ(shown, u"750101/1234");
    FormatRodneCislo(shown, u"530101123");
    EXPECT_EQ(shown, u"530101/123");
    // Without a birth date the number is shown as stored.
    FormatRodneCislo(shown, u"7513011234");
    EXPECT_EQ(shown, u"7513011234");
    FormatRodneCislo(shown, u"A123456789");
    EXPECT_EQ(shown, u"A123456789");
    FormatRodneCislo(shown, u"750101");
    EXPECT_EQ(shown, u"750101");
    // The number given as a view of the text that receives it.
    shown = QString::number(7501011234LL);
    FormatRodneCislo(shown, shown);
    EXPECT_EQ(shown, u"750101/1234");

    EXPECT_EQ(GetRodneCisloText(u"7501011234", false), u"750101/1234");
    EXPECT_EQ(GetRodneCisloText(u"7501011234", true), u"7501011234");
}

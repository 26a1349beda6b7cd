// Dates read back from the texts the desktop database stores them as.

#include "db/DaoValues.h"

#include "platform/COleDateTime.h"
#include "platform/COleDateTimeInline.h"

#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

struct DatumTextu
{
    const char* text;
    bool precteno;
    int rok, mesic, den, hodina, minuta, sekunda;
};

TEST(DaoValuesTest, AStoredDateTextIsReadAsItsDayAndTime)
{
    // By hand: a bare day has midnight; blanks around the text are left out; a day the
    // calendar does not have, a one-digit month or another separator is no date.
    const DatumTextu pripady[] = {
        {"2005-01-01", true, 2005, 1, 1, 0, 0, 0},
        {" 2010-12-31 ", true, 2010, 12, 31, 0, 0, 0},
        {"2012-02-29", true, 2012, 2, 29, 0, 0, 0},
        {"2005-01-01 10:20:30", true, 2005, 1, 1, 10, 20, 30},
        {"2005-01-01T10:20", true, 2005, 1, 1, 10, 20, 0},
        {"2011-02-29", false, 0, 0, 0, 0, 0, 0},
        {"2005-13-01", false, 0, 0, 0, 0, 0, 0},
        {"2005-1-01", false, 0, 0, 0, 0, 0, 0},
        {"2005/01/01", false, 0, 0, 0, 0, 0, 0},
        {"20a5-01-01", false, 0, 0, 0, 0, 0, 0},
        {"2005-01-0x", false, 0, 0, 0, 0, 0, 0},
    };
    for (const DatumTextu& p : pripady) {
        SCOPED_TRACE(p.text);
        COleDateTime datum;
        ASSERT_EQ(DateFromVariant(QVariant(QString::fromLatin1(p.text)), datum), p.precteno);
        if (!p.precteno)
            continue;
        EXPECT_EQ(datum.GetStatus(), COleDateTime::valid);
        EXPECT_EQ(datum.GetYear(), p.rok);
        EXPECT_EQ(datum.GetMonth(), p.mesic);
        EXPECT_EQ(datum.GetDay(), p.den);
        EXPECT_EQ(datum.GetHour(), p.hodina);
        EXPECT_EQ(datum.GetMinute(), p.minuta);
        EXPECT_EQ(datum.GetSecond(), p.sekunda);
    }
    // An empty text and a missing value are no date at all.
    for (const QVariant& prazdna :
         {QVariant(QString()), QVariant(QStringLiteral("  ")), QVariant()}) {
        COleDateTime datum;
        EXPECT_TRUE(DateFromVariant(prazdna, datum));
        EXPECT_EQ(datum.GetStatus(), COleDateTime::null);
    }
}

// The text a date is stored as, and the value a row's write binds, which the desktop kind
// stores as the same text as the date's general value.
TEST(DaoValuesTest, ADateIsStoredAsTheTextItsFormatWrites)
{
    // By hand: a bare day at midnight, the time after it otherwise; the year as it stands.
    COleDateTime den(2010, 1, 1, 0, 0, 0), cas(2010, 12, 31, 10, 20, 30),
        sekunda(2010, 2, 1, 0, 0, 1), stary(100, 3, 4, 5, 6, 7);
    EXPECT_EQ(DateToIsoText(den), QStringLiteral("2010-01-01"));
    EXPECT_EQ(DateToIsoText(cas), QStringLiteral("2010-12-31 10:20:30"));
    EXPECT_EQ(DateToIsoText(sekunda), QStringLiteral("2010-02-01 00:00:01"));
    EXPECT_EQ(DateToIsoText(stary), QStringLiteral("100-03-04 05:06:07"));
    // An empty date, and a value outside the calendar, have no text.
    COleDateTime prazdne;
    prazdne.SetStatus(COleDateTime::null);
    EXPECT_TRUE(DateToIsoText(prazdne).isNull());
    EXPECT_TRUE(DateToIsoText(COleDateTime(1.0e7)).isNull());
    EXPECT_FALSE(DateToWriteVariant(prazdne).isValid());
    // Days and times across the calendar, fractions of a second rounded as the date's parts
    // round them: the text its format gives, and a write's value stored as the same text.
    for (double dny = -600000.3; dny < 2958465.0; dny += 9876.54321) {
        const COleDateTime datum(dny);
        SCOPED_TRACE(dny);
        const bool sCasem =
            datum.GetHour() != 0 || datum.GetMinute() != 0 || datum.GetSecond() != 0;
        EXPECT_EQ(DateToIsoText(datum), datum.Format(sCasem ? u"%Y-%m-%d %H:%M:%S" : u"%Y-%m-%d"));
        EXPECT_EQ(ToDatabaseValue(DateToWriteVariant(datum), 1),
                  ToDatabaseValue(DateToVariant(datum), 1));
    }
}

} // namespace

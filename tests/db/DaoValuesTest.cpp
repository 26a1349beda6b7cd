// Dates read back from the texts the desktop database stores them as.

#include "db/DaoValues.h"

#include "platform/COleDateTime.h"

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

} // namespace

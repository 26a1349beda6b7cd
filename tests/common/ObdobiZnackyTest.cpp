/*
 * Checks how marks for month and year inside a text are replaced by the digits of a given period.
 * Each case hands its own copy of the text to ReplaceObdobiZnacky, which edits it in place.
 */
#include "common/ObdobiZnacky.h"

#include <gtest/gtest.h>

TEST(ObdobiZnackyTest, MarksOfMarch2009)
{
    struct Case
    {
        const char16_t* text;
        const char16_t* expected;
    };
    // A plus sign can open a mark: +MRR00 turns into 03 and 2009, while +B stays as typed.
    const Case cases[] = {
        {u"MZDY+R00MM.TXT", u"MZDY200903.TXT"},
        {u"X+MRR00", u"X032009"},
        {u"X+RMM", u"X0903"},
        {u"X+R00", u"X2009"},
        {u"X+MRR", u"X0309"},
        {u"X+R", u"X09"},
        {u"X+M", u"X03"},
        {u"+R00-+M-+R", u"2009-03-09"},
        {u"MZDY.TXT", u"MZDY.TXT"},
        {u"A+B", u"A+B"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.text).toStdString());
        QString text = QString::fromUtf16(item.text);
        ReplaceObdobiZnacky(CAoObdobi(3, 2009), text);
        EXPECT_EQ(text, QString::fromUtf16(item.expected));
    }
}

TEST(ObdobiZnackyTest, EmptyPeriodRemovesTheMarks)
{
    QString text = QStringLiteral("MZDY+R00MM+M.TXT");
    ReplaceObdobiZnacky(CAoObdobi(), text);
    EXPECT_EQ(text, u"MZDY.TXT");
}

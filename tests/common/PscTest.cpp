/*
 * Checks postal codes as typed text, as stored text and as numbers. ParsePscText cleans the typed
 * form, FormatPsc adds the blank for display, and the number functions use 0 for no code.
 */
#include "common/Psc.h"

#include <gtest/gtest.h>

TEST(PscTest, TypedPostalCodes)
{
    struct Case
    {
        const char16_t* typed;
        const char16_t* stored;
        const char16_t* shown;
    };
    // Five digits lose their blanks and are shown as 110 00. Other texts keep their form but are
    // cut to ten characters, as D-12345 Be shows.
    const Case cases[] = {
        {u"11000", u"11000", u"110 00"},
        {u"110 00", u"11000", u"110 00"},
        {u"1 1 0 0 0", u"11000", u"110 00"},
        {u"\t 01234 ", u"01234", u"012 34"},
        {u"1100", u"1100", u"1100"},
        {u"SW1A-1AA", u"SW1A-1AA", u"SW1A-1AA"},
        {u"D-12345 Berlin", u"D-12345 Be", u"D-12345 Be"},
        {u"", u"", u""},
        {u"   ", u"", u""},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.typed).toStdString());
        QString stored = QStringLiteral("previous");
        EXPECT_TRUE(ParsePscText(QString::fromUtf16(item.typed), stored));
        EXPECT_EQ(stored, QString::fromUtf16(item.stored));
        EXPECT_EQ(FormatPsc(stored), QString::fromUtf16(item.shown));
    }
    QString stored = QStringLiteral("previous");
    // Sixteen characters are refused, not cut, and the stored text is kept.
    EXPECT_FALSE(ParsePscText(u"1234567890123456", stored));
    EXPECT_EQ(stored, u"previous");
}

TEST(PscTest, Numbers)
{
    EXPECT_EQ(ParsePsc(u" 110 00 "), 11000);
    EXPECT_EQ(ParsePsc(u"1100"), 0);
    EXPECT_EQ(ParsePsc(u"11O00"), 0);

    EXPECT_EQ(GetPscCisloText(11000), u"110 00");
    // A four-digit number gets its leading zero back, 1234 being 01234, while 999 stays at three
    // digits.
    EXPECT_EQ(GetPscCisloText(1234), u"012 34");
    EXPECT_EQ(GetPscCisloText(999), u"999");
    EXPECT_EQ(GetPscCisloText(0), u"");
    EXPECT_EQ(GetPscCislo5Text(1234), u"01234");
    EXPECT_EQ(GetPscCislo5Text(999), u"999");
    EXPECT_EQ(GetPscCislo5Text(5), u"005");
    EXPECT_EQ(GetPscCislo5Text(0), u"");

    EXPECT_EQ(FormatPsc5(u"110 00"), u"11000");
    EXPECT_EQ(FormatPsc5(u" SW1A "), u"SW1A");
}

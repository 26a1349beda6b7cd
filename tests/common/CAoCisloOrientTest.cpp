/*
 * Checks that a number with an optional trailing letter is parsed from text and printed back, in a
 * plain form and in a field form. Parsing reports success by its return value and writes into the
 * caller's object, so the tests look at both.
 */
#include "common/CAoCisloOrient.h"

#include <gtest/gtest.h>

TEST(CAoCisloOrientTest, Parse)
{
    struct Case
    {
        const char16_t* text;
        bool accepted;
        quint16 cislo;
        QChar pismeno;
    };
    // The value keeps the last four digits, so 12345 becomes 2345. Blanks are trimmed at the ends
    // but refused before the letter, and the letter is stored in lower case.
    const Case cases[] = {
        {u"12a", true, 12, u'a'},
        {u"12A", true, 12, u'a'},
        {u"  100b\t ", true, 100, u'b'},
        {u"12345", true, 2345, QChar()},
        {u"0", true, 0, QChar()},
        {u"0a", true, 0, u'a'},
        {u"", true, 0, QChar()},
        {u"   ", true, 0, QChar()},
        {u"a", false, 0, QChar()},
        {u"100 a", false, 0, QChar()},
        {u"100ab", false, 0, QChar()},
        {u"10-2", false, 0, QChar()},
        {u"123456789012", false, 0, QChar()}, // more than eleven digits
        {u"12345678901", true, 8901, QChar()},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.text).toStdString());
        CAoCisloOrient cislo;
        EXPECT_EQ(ParseCisloOrient(QString::fromUtf16(item.text), cislo), item.accepted);
        if (item.accepted) {
            EXPECT_EQ(cislo.m_wCislo, item.cislo);
            EXPECT_EQ(cislo.m_cPismeno, item.pismeno);
        }
    }
}

TEST(CAoCisloOrientTest, EmptyTextKeepsTheLetter)
{
    CAoCisloOrient cislo(12, u'a');
    // An empty text is valid input and resets the number to 0.
    EXPECT_TRUE(ParseCisloOrient(u"", cislo));
    EXPECT_EQ(cislo, CAoCisloOrient(0, u'a'));
    // A refused text leaves the value as it was.
    cislo.Set(7, QChar());
    EXPECT_FALSE(ParseCisloOrient(u"x", cislo));
    EXPECT_EQ(cislo, CAoCisloOrient(7, QChar()));
}

TEST(CAoCisloOrientTest, Texts)
{
    EXPECT_EQ(CAoCisloOrient().Format(), u"");
    EXPECT_EQ(CAoCisloOrient(100, QChar()).Format(), u"100");
    EXPECT_EQ(CAoCisloOrient(100, u'a').Format(), u"100a");
    EXPECT_EQ(CAoCisloOrient(0, u'a').Format(), u"0a");

    QString text = QStringLiteral("old");
    // The field form shows nothing for number 0, although Format gives 0a for the same value.
    FormatCisloOrientDDX(text, CAoCisloOrient(0, u'a'));
    EXPECT_EQ(text, u"");
    FormatCisloOrientDDX(text, CAoCisloOrient(5, u'c'));
    EXPECT_EQ(text, u"5c");

    EXPECT_TRUE(CAoCisloOrient::Init(3, u'b').IsEqual(CAoCisloOrient(3, u'b')));
    EXPECT_FALSE(CAoCisloOrient(3, u'b').IsEqual(CAoCisloOrient(3, QChar())));
}

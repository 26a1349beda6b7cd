/*
 * Tests lists of numbers and ranges with plus and minus entries: the syntax check, the parsed
 * entries and the lookup. Parsing does not depend on the check and still builds entries from text
 * the check rejects, so a caller that needs strict input has to run CheckNumPlusMinus itself.
 */
#include "common/CAoNumPlusMinus.h"

#include <gtest/gtest.h>

TEST(CAoNumPlusMinusTest, SyntaxCheck)
{
    struct Case
    {
        const char16_t* text;
        bool wellFormed;
    };
    // One separator may open or close the text, but two in a row, a colon without a number before
    // it and a second colon in one entry are refused.
    const Case cases[] = {
        {u"", true},          {u"1000:1010,1500", true}, {u"+2000-2099", true},
        {u";3001", true},     {u"1000,", true},          {u"1000:", true},
        {u"1:2;3-4+5", true}, {u"1000, 1500", false}, // blanks are not allowed
        {u":5", false},       {u",,1", false},           {u"1::2", false},
        {u"1:2:3", false},    {u"1:-2", false},          {u"+-1", false},
        {u"12a", false},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.text).toStdString());
        EXPECT_EQ(CheckNumPlusMinus(QString::fromUtf16(item.text)), item.wellFormed);
    }
}

TEST(CAoNumPlusMinusTest, BuildsEntriesInTextOrder)
{
    const CAoNumPlusMinus set(0, u"1000:1010,1500");
    ASSERT_EQ(set.GetPolozky().size(), 2);
    // An entry packs its range into 32 bits, the end in the upper half and the start in the lower.
    // A single number has end 0, which is why 1000:0 equals plain 1000.
    EXPECT_EQ(set.GetPolozky()[0], CAoLiSeznamItem(CAoLiSeznamItem::Plus, 1010u << 16 | 1000u));
    EXPECT_EQ(set.GetPolozky()[1], CAoLiSeznamItem(CAoLiSeznamItem::Plus, 1500u));

    EXPECT_EQ(CAoNumPlusMinus(0, u"1000:0").GetPolozky(),
              QList<CAoLiSeznamItem>({CAoLiSeznamItem(1, 1000)}));
    EXPECT_EQ(CAoNumPlusMinus(0, u"0:5").GetPolozky(),
              QList<CAoLiSeznamItem>({CAoLiSeznamItem(1, 5u << 16)}));
    EXPECT_TRUE(CAoNumPlusMinus(0, u"0").GetPolozky().isEmpty());
    EXPECT_TRUE(CAoNumPlusMinus(0, u"").GetPolozky().isEmpty());
    // Numbers keep their low 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(CAoNumPlusMinus(0, u"70000").GetPolozky(),
              QList<CAoLiSeznamItem>({CAoLiSeznamItem(1, 4464)}));
    EXPECT_EQ(CAoNumPlusMinus(0, u"1000,").GetPolozky(),
              QList<CAoLiSeznamItem>({CAoLiSeznamItem(1, 1000)}));
    EXPECT_EQ(CAoNumPlusMinus(0, u"1000, 1500").GetPolozky().size(), 2);
}

TEST(CAoNumPlusMinusTest, TestTakesTheFirstContainingEntry)
{
    struct Case
    {
        qint32 vseKrome;
        const char16_t* text;
        quint16 cislo;
        int expected;
    };
    // With vseKrome 0 the result is 1 for a plus entry, 2 for a minus entry and 0 for an unlisted
    // number; with 1 an unlisted number gives 1 and a minus entry 0. The first entry containing
    // the number decides, so in 1000:1999-1500 the range hides the exclusion of 1500.
    const Case cases[] = {
        {0, u"1000:1010,1500", 1005, 1},
        {0, u"1000:1010,1500", 1500, 1},
        {0, u"1000:1010,1500", 1011, 0},
        {0, u"1000:1010,1500", 1000, 1},
        {0, u"1000:1010,1500", 1010, 1},
        {0, u"-1500", 1500, 2},
        {1, u"-1500", 1500, 0},
        {1, u"-1500", 1501, 1},
        {0, u"1000:1999-1500", 1500, 1}, // the range comes first
        {0, u"-1500,1000:1999", 1500, 2},
        {0, u"20:10", 15, 0}, // a reversed range contains nothing
        {0, u"20:10", 20, 0},
        {0, u"", 1, 0},
        {1, u"", 1, 1},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.text).toStdString() + " " +
                     std::to_string(item.cislo));
        EXPECT_EQ(CAoNumPlusMinus(item.vseKrome, QString::fromUtf16(item.text)).Test(item.cislo),
                  item.expected);
    }
}

#include "common/TextUtils.h"

#include "common/BitMasks.h"
#include "common/TokenIterator.h"

#include <gtest/gtest.h>

TEST(TextUtilsTest, CountsAndParts)
{
    EXPECT_EQ(CountZnak(u"Na Příkopě 12", u' '), 2);
    EXPECT_EQ(CountRadky(u"bez konce řádku"), 0);
    EXPECT_EQ(CountRadky(u"a\nb\n"), 2);

    EXPECT_EQ(GetSubString(u"a|b", 0, u'|'), u"a");
    EXPECT_EQ(GetSubString(u"a|b", 1, u'|'), u"b");
    EXPECT_TRUE(GetSubString(u"a|b", 2, u'|').isEmpty());
    EXPECT_EQ(GetSubStringTrim(u"a|  b \t|c", 1, u'|'), u"b");
    // All parts in one pass: trimmed, the missing ones empty.
    QStringView casti[5];
    GetSubStringsTrimView(u" a|  b \t||c ", u'|', casti, 5);
    EXPECT_EQ(casti[0], u"a");
    EXPECT_EQ(casti[1], u"b");
    EXPECT_TRUE(casti[2].isEmpty());
    EXPECT_EQ(casti[3], u"c");
    EXPECT_TRUE(casti[4].isEmpty());
    GetSubStringsTrimView(u"x|y|z", u'|', casti, 2);
    EXPECT_EQ(casti[1], u"y");
    GetSubStringsTrimView(u"", u'|', casti, 2);
    EXPECT_TRUE(casti[0].isEmpty());
    EXPECT_TRUE(casti[1].isEmpty());
    EXPECT_EQ(GetSubStringLong(u"1| -42x|", 1, u'|', 7), -42);
    EXPECT_EQ(GetSubStringLong(u"1||3", 1, u'|', 7), 7);
    EXPECT_EQ(GetSubStringLong(u"1|abc", 1, u'|', 7), 0);

    QString first;
    QString second;
    EXPECT_EQ(GetSubStringPair(u"x;a = b ;y", 1, u';', u'=', first, second), u"a = b ");
    EXPECT_EQ(first, u"a");
    EXPECT_EQ(second, u"b");

    EXPECT_EQ(GetTextZaZnakem(u"a|b|c", 1, u'|'), u"b|c");
    EXPECT_EQ(GetTextZaZnakem(u"a|b|c", 5, u'|'), u"c");
    EXPECT_EQ(GetTextZaZnakem(u"a|b|c", 0, u'|'), u"a|b|c");
    EXPECT_EQ(GetTextZaZnakem(u"abc", 2, u'|'), u"abc");
}

// Texts longer than eight characters are split eight at a time and their last few one by one:
// with one or two separators (a line feed, which trimming would also take, and a "|") at every
// place of a 21-character text (two of them side by side, in one eight, across two, in the last
// few), each part of a read of all, or of the first few, is the part a read of that part alone
// gives.
TEST(TextUtilsTest, AllPartsAtOnceAreThePartsReadOneByOne)
{
    const QString zaklad = QStringLiteral(" Mzda měsíční 20 000 ");
    ASSERT_EQ(zaklad.size(), 21);
    for (const QChar oddelovac : {QChar(u'\n'), QChar(u'|')}) {
        for (qsizetype prvni = 0; prvni < zaklad.size(); ++prvni) {
            for (const qsizetype krok : {0, 1, 3, 9}) {
                QString text = zaklad;
                text[prvni] = oddelovac;
                if (krok > 0)
                    text[(prvni + krok) % zaklad.size()] = oddelovac;
                for (const int pocet : {1, 2, 3, 5}) {
                    SCOPED_TRACE(testing::Message() << int(oddelovac.unicode()) << ' ' << prvni
                                                    << ' ' << krok << ' ' << pocet);
                    QStringView casti[5];
                    GetSubStringsTrimView(text, oddelovac, casti, pocet);
                    for (int k = 0; k < pocet; ++k)
                        EXPECT_EQ(casti[k].toString(), GetSubStringTrim(text, k, oddelovac)) << k;
                }
            }
        }
    }
}

// The split that also says whether the text holds a tab: texts of 0 to 27 characters (one by
// one, a whole eight, eight and a few, two eights and more) with a tab at any one place or none,
// read for one part (the tab may lie past it), three or all; the parts are those of the plain
// reads, and the answer is where the tab was put.
TEST(TextUtilsTest, APartsReadSaysWhetherTheWholeTextHoldsATab)
{
    const QString zaklad = QStringLiteral(" Odprac. dny\n22 \nHodiny\n176");
    ASSERT_EQ(zaklad.size(), 27);
    for (qsizetype delka = 0; delka <= zaklad.size(); ++delka) {
        for (qsizetype tab = -1; tab < delka; ++tab) {
            QString text = zaklad.left(delka);
            if (tab >= 0)
                text[tab] = u'\t';
            for (const int pocet : {1, 3, 5}) {
                SCOPED_TRACE(testing::Message() << delka << ' ' << tab << ' ' << pocet);
                QStringView casti[5];
                QStringView samotne[5];
                EXPECT_EQ(GetSubStringsTrimViewMaTab(text, u'\n', casti, pocet), tab >= 0);
                GetSubStringsTrimView(text, u'\n', samotne, pocet);
                for (int k = 0; k < pocet; ++k) {
                    EXPECT_EQ(casti[k].toString(), GetSubStringTrim(text, k, u'\n')) << k;
                    EXPECT_EQ(casti[k].data(), samotne[k].data()) << k;
                    EXPECT_EQ(casti[k].size(), samotne[k].size()) << k;
                }
            }
        }
    }
}

TEST(TextUtilsTest, LineAndTabReplacements)
{
    QString text = QStringLiteral("a\r\nb\r\n");
    ReplaceRadkyTab(text);
    EXPECT_EQ(text, u"a\tb\t");
    ReplaceTabRadky(text);
    EXPECT_EQ(text, u"a\r\nb\r\n");
    text = QStringLiteral("a\tb");
    ReplaceTabLf(text);
    EXPECT_EQ(text, u"a\nb");
}

TEST(TextUtilsTest, BuildingLinesAndColumns)
{
    QString text = QStringLiteral(">");
    AppendRadky4(text, u"a", u"b", u"c", u"d");
    EXPECT_EQ(text, u">a\nb\nc\nd\n");
    text.clear();
    AppendRadek(AppendRadky2(text, u"a", u"b"), u"c", false);
    EXPECT_EQ(text, u"a\nb\nc");
    text.clear();
    AppendSloupce4(text, u"1", u"2", u"3", u"4");
    EXPECT_EQ(text, u"1\t2\t3\t4\t");
    text.clear();
    // A known string-table text: the program's title.
    AppendRadekTextu(text, 57344, u"!");
    EXPECT_EQ(text, u"Zulpas!\n");
}

TEST(TextUtilsTest, PathsAndTrailingCharacters)
{
    EXPECT_EQ(SpojCestu(u"/data", u"firma", u"/mzdy.txt"), u"/data/firma/mzdy.txt");
    EXPECT_EQ(SpojCestu(u"/data/", u"a.txt"), u"/data/a.txt");
    EXPECT_EQ(SpojCestu(u"", u"a.txt"), u"a.txt");

    EXPECT_EQ(EnsureKoncovyZnak(u"data  ", u'/', true), u"data/");
    EXPECT_EQ(EnsureKoncovyZnak(u"data/", u'/', true), u"data/");
    EXPECT_EQ(EnsureKoncovyZnak(u"data//", u'/', false), u"data");
    EXPECT_EQ(EnsureKoncovyZnak(u"data\t", u'/', false), u"data");
}

TEST(TextUtilsTest, NumbersAsTexts)
{
    EXPECT_EQ(LongToString(-123), u"-123");
    EXPECT_EQ(LongToString(0), u"0");
    EXPECT_TRUE(LongToStringBezNuly(0).isEmpty());
    EXPECT_EQ(LongToStringBezNuly(5), u"5");
    EXPECT_EQ(LongToString19(123), u"0000000000000000123");
    EXPECT_EQ(LongToString19(-123), u"-000000000000000123");
    EXPECT_EQ(LongToString19(-2147483647 - 1).size(), 19);

    EXPECT_EQ(FormatCisloUctu10(u"19-123"), u"0000019123");
    EXPECT_EQ(FormatCisloUctu10(u"12a"), u"0000000000");
    EXPECT_EQ(FormatCisloUctu10(u"12 3456 7890 12"), u"3456789012");
}

TEST(TextUtilsTest, TokenIteratorCases)
{
    struct Case
    {
        const char16_t* text;
        bool merge;
        QStringList tokens;
    };
    const Case cases[] = {
        {u"a,,b", false, {"a", "", "b"}},
        {u"a,,b", true, {"a", "b"}},
        {u"a,", false, {"a"}},
        {u"a,", true, {"a"}},
        {u",a", false, {"a"}},
        {u",a", true, {"a"}},
        {u",,a", false, {"", "a"}},
        {u"  a b , c ", false, {"a b", "c"}},
        {u"  a b , c ", true, {"a b", "c"}},
        {u"", false, {}},
        {u"", true, {}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.text).toStdString() + (item.merge ? " merge" : ""));
        TokenIterator iterator;
        InitTokenIterator(iterator, QString::fromUtf16(item.text), QStringLiteral(","), item.merge);
        QStringList tokens;
        CopyTokens(iterator, tokens);
        EXPECT_EQ(tokens, item.tokens);
        EXPECT_TRUE(IsTokenIteratorEnd(iterator));
    }
}

TEST(TextUtilsTest, TokenIteratorCopyWalksOnIndependently)
{
    TokenIterator iterator;
    InitTokenIterator(iterator, u"x;y z;w", QStringLiteral("; "), false);
    TokenIterator copy;
    CopyTokenIterator(copy, iterator);
    NextToken(iterator);
    EXPECT_EQ(iterator.token, u"y");
    EXPECT_EQ(copy.token, u"x");
    EXPECT_EQ(iterator.count, 2);
    QStringList rest;
    CopyTokens(copy, rest);
    EXPECT_EQ(rest, QStringList({"x", "y", "z", "w"}));
}

TEST(TextUtilsTest, BitMasks)
{
    EXPECT_EQ(SetBitMask8(true, 0x01, 0x82), 0x83);
    EXPECT_EQ(SetBitMask8(false, 0xFF, 0x82), 0x7D);
    EXPECT_EQ(SetBitMask(true, 0x0100, 0x8000), 0x8100);
    EXPECT_EQ(SetBitMask32(false, 0xFFFFFFFFu, 0x80000001u), 0x7FFFFFFEu);
    EXPECT_EQ(ClearBitMask(true, 0x00FF, 0x000F), 0x00F0);
    EXPECT_EQ(ClearBitMask(false, 0x0000, 0x000F), 0x000F);
    EXPECT_EQ(ReplaceBits8(0xFF, 0x0F, 0x05), 0xF5);
    EXPECT_EQ(ReplaceBits32(0x12345678u, 0x0000FF00u, 0x0000AB00u), 0x1234AB78u);
    EXPECT_TRUE(HasAllBits16(0x00F3, 0x0003));
    EXPECT_FALSE(HasAllBits16(0x00F1, 0x0003));
    EXPECT_TRUE(HasAllBits(0x80000001u, 0x80000001u));
    EXPECT_TRUE(HasAnyBit(0x00F1, 0x0003));
    EXPECT_FALSE(HasAnyBit(0x00F0, 0x0003));
}

namespace {

QString& pripojitUtf8(QString& text, QByteArrayView utf8)
{
    const qsizetype od = text.size();
    text.resize(od + utf8.size());
    char16_t* const zacatek = reinterpret_cast<char16_t*>(text.data());
    text.resize(Utf8Do(zacatek + od, utf8) - zacatek);
    return text;
}

} // namespace

TEST(TextUtilsTest, Utf8BytesAreReadAsQtReadsThem)
{
    // By hand: two-byte letters, a three-byte sign, eight ASCII bytes at a time and the rest.
    QString text = QStringLiteral("x");
    pripojitUtf8(text, "Mzda m\xC4\x9Bs\xC3\xAD\xC4\x8Dn\xC3\xAD \xE2\x82\xAC 20 000 K\xC4\x8D");
    EXPECT_EQ(text, u"xMzda měsíční € 20 000 Kč");
    // Whatever Qt reads, the same characters: four-byte forms, broken, cut and overlong forms,
    // surrogates, a byte-order mark at the start and further on, a zero byte, nothing.
    const QByteArray vstupy[] = {
        QByteArray("\xF0\x9F\x98\x80 a"),
        QByteArray("a\xC3"),
        QByteArray("\xC3("),
        QByteArray("\xE2\x82"),
        QByteArray("\xC0\xAF/\xC1"),
        QByteArray("\xE0\x80\xAF"),
        QByteArray("\xED\xA0\x80 x"),
        QByteArray("\xEF\xBB\xBF"
                   "abc"),
        QByteArray("a\xEF\xBB\xBF"),
        QByteArray("a\0b", 3),
        QByteArray("\x80\xBF"),
        QByteArray("\xF8\x88\x80\x80\x80"),
        QByteArray("ascii only, longer than eight"),
        QByteArray(),
    };
    for (const QByteArray& vstup : vstupy) {
        QString cil = QStringLiteral("před ");
        pripojitUtf8(cil, vstup);
        EXPECT_EQ(cil, QStringLiteral("před ") + QString::fromUtf8(vstup))
            << vstup.toHex().toStdString();
    }
}

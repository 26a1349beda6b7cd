/*
 * Checks how accented text is reduced to plain letters, to the bytes of the Kamenický page, and to
 * letters and digits alone. Three of the tests compare literal pairs, while the remaining one
 * walks the upper half of Windows-1250. For letters the Kamenický page lacks, that walk takes its
 * expected value from RemoveDiakritika, so both functions are held to the same base letters.
 */
#include "common/Transliterace.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>
#include <map>

TEST(TransliteraceTest, RemoveDiakritika)
{
    struct Case
    {
        const char16_t* text;
        const char16_t* expected;
    };
    // In these rows one character gives exactly one character, so lengths stay equal: «ß» and the
    // no-break space after it give four blanks.
    const Case cases[] = {
        {u"Žluťoučký kůň", u"Zlutoucky kun"},
        {u"ł", u"l"},
        {u"ŘÍŠE Ďáblů", u"RISE Dablu"},
        {u"Ąą Őő Şş Ţţ Żż Đđ", u"Aa Oo Ss Tt Zz Dd"},
        {u"2×3", u"2x3"},
        // Characters without a letter become blanks.
        {u"100 € – §5 °C «ß»\u00A0x", u"100      5  C     x"},
        {u"plain ASCII 0-9 !", u"plain ASCII 0-9 !"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.text).toStdString());
        EXPECT_EQ(RemoveDiakritika(QString::fromUtf16(item.text)),
                  QString::fromUtf16(item.expected));
    }
}

TEST(TransliteraceTest, ConvertKamenicky)
{
    struct Case
    {
        const char16_t* text;
        QByteArray expected;
    };
    // One byte comes out for each character. The fallback is not simply RemoveDiakritika: × turns
    // into x there but into # here, and ß, a blank there, has a byte of its own here.
    const Case cases[] = {
        {u"Čü", QByteArray("\x80\x81")},
        {u"ěĚ", QByteArray("\x88\x89")},
        {u"ľĽ", QByteArray("\x8C\x9C")},
        {u"řŘšŠ", QByteArray("\xA9\x9E\xA8\x9B")},
        {u"§«»", QByteArray("\xAD\xAE\xAF")},
        {u"ßµ±÷°·", QByteArray("\xE1\xE6\xF1\xF6\xF8\xFA")},
        {u"\u00A0", QByteArray("\xFF")},
        // Letters the page lacks become their base letters.
        {u"ĄąŁłŐőŻż", QByteArray("AaLlOoZz")},
        // Everything else outside ASCII becomes "#", also what Windows-1250 does not have.
        {u"€×¤\u03B1", QByteArray("####")},
        {u"abc 123", QByteArray("abc 123")},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.text).toStdString());
        EXPECT_EQ(ConvertKamenicky(QString::fromUtf16(item.text)), item.expected);
    }
}

TEST(TransliteraceTest, ConvertKamenickyOverTheWholeCodePage)
{
    // The Windows-1250 characters that the Kamenický page has, with their bytes there.
    const std::map<char16_t, unsigned char> kamenicky = {
        {u'Č', 0x80}, {u'ü', 0x81}, {u'é', 0x82}, {u'ď', 0x83}, {u'ä', 0x84}, {u'Ď', 0x85},
        {u'Ť', 0x86}, {u'č', 0x87}, {u'ě', 0x88}, {u'Ě', 0x89}, {u'Ĺ', 0x8A}, {u'Í', 0x8B},
        {u'ľ', 0x8C}, {u'ĺ', 0x8D}, {u'Ä', 0x8E}, {u'Á', 0x8F}, {u'É', 0x90}, {u'ž', 0x91},
        {u'Ž', 0x92}, {u'ô', 0x93}, {u'ö', 0x94}, {u'Ó', 0x95}, {u'ů', 0x96}, {u'Ú', 0x97},
        {u'ý', 0x98}, {u'Ö', 0x99}, {u'Ü', 0x9A}, {u'Š', 0x9B}, {u'Ľ', 0x9C}, {u'Ý', 0x9D},
        {u'Ř', 0x9E}, {u'ť', 0x9F}, {u'á', 0xA0}, {u'í', 0xA1}, {u'ó', 0xA2}, {u'ú', 0xA3},
        {u'ň', 0xA4}, {u'Ň', 0xA5}, {u'Ů', 0xA6}, {u'Ô', 0xA7}, {u'š', 0xA8}, {u'ř', 0xA9},
        {u'ŕ', 0xAA}, {u'Ŕ', 0xAB}, {u'§', 0xAD}, {u'«', 0xAE}, {u'»', 0xAF}, {u'ß', 0xE1},
        {u'µ', 0xE6}, {u'±', 0xF1}, {u'÷', 0xF6}, {u'°', 0xF8}, {u'·', 0xFA}, {0x00A0, 0xFF},
    };
    const QString baseOnly = QStringLiteral("ĄÂĂĆÇĐĘËÎŁŃŐŚŞŢŰŹŻąâăćçđęëîłńőśşţűźż");
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
    // never end.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const QString character = platform::decode(QByteArray(1, static_cast<char>(byte)),
                                                   platform::CodePage::Windows1250);
        SCOPED_TRACE(character.toStdString());
        // The default stays unless a table knows the character: byte 0xC8 is Č and expects 0x80,
        // 0xA3 is Ł and expects L, 0x80 is € and keeps #.
        QByteArray expected(1, '#');
        if (const auto found = kamenicky.find(character[0].unicode()); found != kamenicky.end())
            expected = QByteArray(1, static_cast<char>(found->second));
        else if (baseOnly.contains(character))
            expected = RemoveDiakritika(character).toLatin1();
        EXPECT_EQ(ConvertKamenicky(character), expected);
    }
}

TEST(TransliteraceTest, FilterAlfanumericke)
{
    EXPECT_EQ(FilterAlfanumericke(u"Příliš žluťoučký kůň, 2009!"), u"Priliszlutouckykun2009");
    // The underscore is dropped like the other separators, and € leaves no blank behind.
    EXPECT_EQ(FilterAlfanumericke(u"a-b_c.d/€"), u"abcd");
}

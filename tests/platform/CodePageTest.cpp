#include "platform/CodePage.h"

#include <gtest/gtest.h>
#include <utility>

using platform::CodePage;
using platform::decode;
using platform::encode;

namespace {
const QString kCzechLetters = QStringLiteral("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
}

TEST(CodePageTest, CzechLettersRoundTripInEveryPage)
{
    for (CodePage page : {CodePage::Windows1250, CodePage::Oem852, CodePage::Kamenicky}) {
        SCOPED_TRACE(static_cast<int>(page));
        bool complete = false;
        const QByteArray bytes = encode(kCzechLetters, page, '?', &complete);
        EXPECT_TRUE(complete);
        ASSERT_EQ(bytes.size(), kCzechLetters.size());
        for (char byte : bytes)
            EXPECT_GE(static_cast<unsigned char>(byte), 0x80);
        EXPECT_EQ(decode(bytes, page), kCzechLetters);
    }
}

TEST(CodePageTest, KnownBytes)
{
    struct Case
    {
        CodePage page;
        QChar character;
        unsigned char byte;
    };
    const Case cases[] = {
        {CodePage::Windows1250, u'Č', 0xC8}, {CodePage::Windows1250, u'š', 0x9A},
        {CodePage::Windows1250, u'€', 0x80}, {CodePage::Oem852, u'Č', 0xAC},
        {CodePage::Oem852, u'ř', 0xFD},      {CodePage::Oem852, u'ů', 0x85},
        {CodePage::Kamenicky, u'Č', 0x80},   {CodePage::Kamenicky, u'ř', 0xA9},
        {CodePage::Kamenicky, u'§', 0xAD},   {CodePage::Kamenicky, u'°', 0xF8},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString(item.character).toStdString());
        const auto byte = platform::encodeChar(item.character, item.page);
        ASSERT_TRUE(byte.has_value());
        EXPECT_EQ(static_cast<unsigned char>(*byte), item.byte);
        EXPECT_EQ(decode(QByteArray(1, static_cast<char>(item.byte)), item.page),
                  QString(item.character));
    }
}

TEST(CodePageTest, UnmappableCharactersAreReplacedAndReported)
{
    bool complete = true;
    EXPECT_EQ(encode(u"a€b", CodePage::Kamenicky, '#', &complete), QByteArray("a#b"));
    EXPECT_FALSE(complete);
    EXPECT_EQ(encode(u"ł", CodePage::Kamenicky), QByteArray("?"));
    EXPECT_FALSE(platform::encodeChar(QChar(0x4E2D), CodePage::Windows1250).has_value());
    // Bytes that Windows-1250 leaves unassigned decode to the replacement character.
    EXPECT_EQ(decode("\x81", CodePage::Windows1250), QString(QChar::ReplacementCharacter));
    EXPECT_EQ(decode("plain ASCII", CodePage::Oem852), QStringLiteral("plain ASCII"));
    // Each byte its own character in a longer text: a zero byte stays one, an unassigned byte
    // is the replacement character, 0x8A is Š.
    EXPECT_EQ(decode(QByteArrayView("a\0\x81\x8a", 4), CodePage::Windows1250),
              QStringView(u"a\u0000\uFFFD\u0160", 4).toString());
    EXPECT_FALSE(decode(QByteArrayView(), CodePage::Windows1250).isNull());
}

// Long texts go through sixteen characters at a time, then eight, and their last few one by
// one: a letter with a diacritic, characters the page lacks (one from 0x8000 up among them,
// whose packed byte is zero), a character from 0x80 to 0xFF (Latin-1 range, whose high byte
// is zero) and a zero character at every place of a 27-character text, with an "š" three
// places on (in the same block, the next one or the last few), come out as the one-character
// conversion gives them, and the plain characters around them stay themselves.
TEST(CodePageTest, ASpecialCharacterAtAnyPlaceOfALongTextKeepsItsByte)
{
    const QString ascii = QStringLiteral("Mzda za prosinec 2010 |abcd");
    ASSERT_EQ(ascii.size(), 27);
    for (const QChar zvlastni :
         {QChar(u'ř'), QChar(0x4E2D), QChar(0xFFFD), QChar(0xE9), QChar(0x80), QChar(0)}) {
        for (qsizetype misto = 0; misto < ascii.size(); ++misto) {
            const qsizetype druhe = (misto + 3) % ascii.size();
            QString text = ascii;
            text[misto] = zvlastni;
            text[druhe] = u'š';
            QByteArray ocekavane = ascii.toLatin1();
            const auto bajt = platform::encodeChar(zvlastni, CodePage::Windows1250);
            ocekavane[misto] = bajt ? *bajt : '?';
            ocekavane[druhe] = '\x9a';
            bool complete = false;
            EXPECT_EQ(encode(text, CodePage::Windows1250, '?', &complete), ocekavane)
                << misto << ' ' << int(zvlastni.unicode());
            EXPECT_EQ(complete, bajt.has_value());
        }
    }
}

// A line is encoded sixteen characters at a time, then eight, then one by one, its line ends
// looked for among the bytes up to a form feed's: at every place of a 40-character line, a
// control character or a zero keeps its byte, a letter past ASCII gets its own (a character
// the page lacks, or one packing to a zero byte, the replacement), and only a line feed or a
// form feed makes it no line.
TEST(CodePageTest, AControlCharacterOrLineEndAtAnyPlaceOfALine)
{
    const QString ascii = QStringLiteral("Mzda za prosinec 2010 |abcdefgh 12345678");
    ASSERT_EQ(ascii.size(), 40);
    const std::pair<char16_t, char> znaky[] = {
        {0, '\0'},      {1, '\x01'},      {u'\t', '\t'},  {0x0B, '\x0B'}, {u'\r', '\r'},
        {0x1F, '\x1F'}, {u'ř', '\xF8'},   {0xE9, '\xE9'}, {0x4E2D, '?'},  {0x8000, '?'},
        {0xFF0A, '?'},  {0x010C, '\xC8'}, {u'\n', 0},     {u'\f', 0}};
    for (const auto& [znak, bajt] : znaky) {
        for (qsizetype misto = 0; misto < ascii.size(); ++misto) {
            const qsizetype druhe = (misto + 17) % ascii.size();
            QString text = ascii;
            text[misto] = QChar(znak);
            text[druhe] = u'š';
            QByteArray bajty(ascii.size(), '~');
            const bool radek = platform::encodeLineInto(text, CodePage::Windows1250, bajty.data());
            const bool konec = znak == u'\n' || znak == u'\f';
            EXPECT_EQ(radek, !konec) << misto << ' ' << int(znak);
            if (konec)
                continue;
            QByteArray ocekavane = ascii.toLatin1();
            ocekavane[misto] = bajt;
            ocekavane[druhe] = '\x9a';
            EXPECT_EQ(bajty, ocekavane) << misto << ' ' << int(znak);
        }
    }
}

// A long text is read sixteen plain bytes at a time: a byte from 0x80 up (a letter, an
// unassigned byte, a zero byte beside them) at every place of a 40-byte text gives, at every
// place, the character that byte alone gives, and the plain bytes around it stay themselves.
TEST(CodePageTest, ABytePastAsciiAtAnyPlaceOfALongTextIsItsOwnCharacter)
{
    const QByteArray ascii("EXP02|1|Novak|Jan|2010-01-01|0123456789|");
    ASSERT_EQ(ascii.size(), 40);
    for (const char zvlastni : {'\xc8', '\x81', '\x8a', '\0'}) {
        for (qsizetype misto = 0; misto < ascii.size(); ++misto) {
            QByteArray bajty = ascii;
            bajty[misto] = zvlastni;
            bajty[(misto + 17) % ascii.size()] = '\xf8';
            QString ocekavane;
            for (const char bajt : bajty)
                ocekavane += decode(QByteArrayView(&bajt, 1), CodePage::Windows1250);
            ASSERT_EQ(decode(bajty, CodePage::Windows1250), ocekavane) << misto;
        }
    }
    const QByteArray dvakrat = ascii + ascii;
    EXPECT_EQ(decode(dvakrat, CodePage::Oem852), QString::fromLatin1(dvakrat));
}

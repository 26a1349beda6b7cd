/*
 * Checks the conversion between bytes and upper-case hexadecimal text in both directions,
 * including text that is too short, too long or not hexadecimal.
 */
#include "common/HexText.h"

#include <gtest/gtest.h>

TEST(HexTextTest, ByteTexts)
{
    EXPECT_EQ(ByteToHex(0), u"00");
    EXPECT_EQ(ByteToHex(0x0F), u"0F");
    EXPECT_EQ(ByteToHex(0xA5), u"A5");

    struct Case
    {
        const char16_t* text;
        int value;
    };
    // Two digits of either case are read and what follows is ignored, so A5x gives 0xA5. A first
    // character that is no digit gives 0, which can't be told from a real 00.
    const Case cases[] = {
        {u"", 0},    {u"0", 0},    {u"00", 0},   {u"7", 0}, // a single digit reads as nothing
        {u"0a", 10}, {u"FF", 255}, {u"fe", 254}, {u"A5x", 0xA5}, {u"G1", 0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.text).toStdString());
        EXPECT_EQ(HexToByte(QString::fromUtf16(item.text)), item.value);
    }
}

TEST(HexTextTest, ByteStringsRoundTrip)
{
    QByteArray bytes;
    EXPECT_EQ(HexToBytes(u"0AFF", bytes), 2);
    EXPECT_EQ(bytes, QByteArray("\x0A\xFF", 2));
    // An odd last digit is ignored.
    EXPECT_EQ(HexToBytes(u"0102F", bytes), 2);
    EXPECT_EQ(bytes, QByteArray("\x01\x02", 2));

    // Every byte value takes part, so zero bytes and those above 127, negative where char is
    // signed, must survive the round trip.
    const QByteArray all = [] {
        QByteArray value;
        for (int byte = 0; byte < 256; ++byte)
            value.append(static_cast<char>(byte));
        return value;
    }();
    const QString text = BytesToHex(all);
    EXPECT_EQ(text.size(), 512);
    EXPECT_TRUE(text.startsWith(u"000102"));
    EXPECT_TRUE(text.endsWith(u"FEFF"));
    EXPECT_EQ(HexToBytes(text, bytes), 256);
    EXPECT_EQ(bytes, all);
}

/*
 * Checks how the text fields of an exchange record become numbers, dates and masks. The Parse
 * functions turn one text into a value and take a fallback for an empty one. The GetVetaPole
 * readers fetch a field by its index, and write the target and return true only when the field is
 * given. A field past the end or holding "#" is not given, whereas an empty one is given and
 * yields the fallback.
 */
#include "common/VetaPole.h"

#include "common/CAoImportParam.h"
#include "common/Datum.h"

#include <gtest/gtest.h>

TEST(VetaPoleTest, IntegerConversions)
{
    EXPECT_EQ(ParseLong(u"", 7), 7);
    EXPECT_EQ(ParseLong(u"  -42abc", 7), -42);
    EXPECT_EQ(ParseLong(u"+15", 7), 15);
    // The fallback is for empty text only; a text without digits gives 0.
    EXPECT_EQ(ParseLong(u"abc", 7), 0);
    // Values out of range stop at the limits of 32 bits instead of wrapping.
    EXPECT_EQ(ParseLong(u"99999999999", 0), 2147483647);
    EXPECT_EQ(ParseLong(u"-99999999999", 0), -2147483647 - 1);
    EXPECT_EQ(ParseInt(u"12", 0), 12);

    // A word keeps the low 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(ParseWord(u"70000", 0), 4464);
    EXPECT_EQ(ParseWord(u"", 0x12345 & 0xFFFF), 0x2345);
    EXPECT_EQ(ParseWord(u"-1", 0), 65535);

    // A byte above 255 gives the fallback, yet -1 wraps to 255.
    EXPECT_EQ(ParseByte(u"300", 7), 7);
    EXPECT_EQ(ParseByte(u"-1", 7), 255);
    EXPECT_EQ(ParseByte(u"255", 7), 255);
    EXPECT_EQ(ParseByte(u"", 7), 7);
}

TEST(VetaPoleTest, RealNumbersTakeEitherSeparator)
{
    EXPECT_DOUBLE_EQ(ParseDouble(u"12,5", 0), 12.5);
    EXPECT_DOUBLE_EQ(ParseDouble(u"12.5", 0), 12.5);
    EXPECT_DOUBLE_EQ(ParseDouble(u" -0,25", 0), -0.25);
    EXPECT_DOUBLE_EQ(ParseDouble(u"1.234,5", 0), 1.234); // a second separator ends the number
    EXPECT_DOUBLE_EQ(ParseDouble(u"", 3.5), 3.5);
    EXPECT_DOUBLE_EQ(ParseDouble(u"x", 3.5), 0.0);
}

TEST(VetaPoleTest, NotANumberAndInfinityAreNoNumbers)
{
    // They are reported as a text without digits is: 0.
    for (const char16_t* text :
         {u"nan", u"NaN", u"-nan", u"inf", u"-Infinity", u"1e999", u"-1,5e999", u"nan(123)"}) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        EXPECT_EQ(ParseDouble(text, 3.5), 0.0);
    }
    EXPECT_DOUBLE_EQ(ParseDouble(u"1,5e300", 0), 1.5e300); // a large value that fits stays
}

TEST(VetaPoleTest, Dates)
{
    const COleDateTime fallback = InitDatumFromInt(20000101);
    EXPECT_EQ(GetDatumInt(ParseDatumVeta(u"20091231", fallback)), 20091231);
    EXPECT_EQ(GetDatumInt(ParseDatumVeta(u"31.12.2009", fallback)), 20091231);
    EXPECT_EQ(GetDatumInt(ParseDatumVeta(u"3.12.2009", fallback)), 20091203);
    EXPECT_EQ(GetDatumInt(ParseDatumVeta(u"", fallback)), 20000101);
    // Texts that give no date become 1 January 1900, as the exchange files expect.
    EXPECT_EQ(GetDatumInt(ParseDatumVeta(u"00000000", fallback)), 19000101);
    EXPECT_EQ(GetDatumInt(ParseDatumVeta(u"xyz", fallback)), 19000101);
    // April has 30 days, so this well-formed text still names no date.
    EXPECT_EQ(GetDatumInt(ParseDatumVeta(u"20090431", fallback)), 19000101);
}

TEST(VetaPoleTest, OnlyARealDateFrom1900IsADateAsWritten)
{
    // ParseDatumVeta gives 1 January 1900 both for that very date and for a text without one;
    // IsDatumVeta tells the two apart, accepting "19000101" and refusing "xyz".
    for (const char16_t* datum :
         {u"20091231", u"31.12.2009", u"3.12.2009", u" 1. 1.2008", u"19000101", u"29.2.2008"}) {
        SCOPED_TRACE(QString::fromUtf16(datum).toStdString());
        EXPECT_TRUE(IsDatumVeta(datum));
    }
    for (const char16_t* datum : {u"", u"00000000", u"x", u"xyz", u"20090431", u"29.2.2009",
                                  u"18991231", u"1.1.1899", u"2009123a", u" 2009123", u"1.1"}) {
        SCOPED_TRACE(QString::fromUtf16(datum).toStdString());
        EXPECT_FALSE(IsDatumVeta(datum));
    }
}

TEST(VetaPoleTest, Masks)
{
    // Each digit takes two bits, the first one lowest: 0 + 1*4 + 2*16 + 3*64 = 228, which is 0xE4.
    EXPECT_EQ(ParseMaska2(u"0123", 99), 0xE4u);
    EXPECT_EQ(ParseMaska2(u"", 99), 99u);
    // A character that is no digit counts as 0 but keeps its place, so the 3 lands in bits 2 and
    // 3.
    EXPECT_EQ(ParseMaska2(u"x3", 0), 0xCu);
    EXPECT_EQ(ParseMaska2(u"3333333333333333", 0), 0xFFFFFFFFu);
    EXPECT_EQ(FormatMaska2(0xE4, 4), u"0123");
    // Positions beyond the highest set bits come out as 0.
    EXPECT_EQ(FormatMaska2(0xE4, 6), u"012300");
    EXPECT_EQ(FormatMaska2(ParseMaska2(u"120030001221", 0), 12), u"120030001221");
}

TEST(VetaPoleTest, RecordAccess)
{
    CAoVeta veta{"@17", "a", "b"};
    EXPECT_EQ(GetVetaCislo(veta), 17);
    // The number counts only behind the "@" mark.
    EXPECT_EQ(GetVetaCislo(CAoVeta{"17"}), 0);
    EXPECT_EQ(GetVetaCislo(CAoVeta{"@"}), 0);

    EXPECT_FALSE(IsVetaPoleZadano(veta, 3, nullptr));
    qint32 target = 5;
    EXPECT_FALSE(GetVetaPoleLong(target, veta, 3, nullptr, 0));
    EXPECT_EQ(target, 5);

    // Asking for a field past the end lengthens the record to reach it, with empty texts in
    // between, and gives a reference that can be assigned.
    GetVetaPole(veta, 5) = QStringLiteral("x");
    EXPECT_EQ(veta.size(), 6);
    EXPECT_EQ(veta[3], u"");
    EXPECT_EQ(veta[5], u"x");
}

TEST(VetaPoleTest, ReadersWriteOnlyGivenFields)
{
    // Field 1 is marked as not given, field 2 is given but empty, and index 9 is already past the
    // end.
    const CAoVeta veta{"@3", "#", "", "12", "300", "20091231", "0123", "5", "-70000"};

    QString text = QStringLiteral("stored");
    EXPECT_FALSE(GetVetaPoleText(text, veta, 1, nullptr));
    EXPECT_EQ(text, u"stored");
    EXPECT_TRUE(GetVetaPoleText(text, veta, 2, nullptr));
    EXPECT_EQ(text, u"");

    qint32 number = 1;
    EXPECT_TRUE(GetVetaPoleLong(number, veta, 2, nullptr, 9));
    EXPECT_EQ(number, 9);
    int integer = 0;
    EXPECT_TRUE(GetVetaPoleInt(integer, veta, 3, nullptr, 0));
    EXPECT_EQ(integer, 12);
    qint16 shortValue = 0;
    EXPECT_TRUE(GetVetaPoleShort(shortValue, veta, 8, nullptr, 0));
    // The low 16 bits of -70000 are 61072, which reads as -4464 in a signed short.
    EXPECT_EQ(shortValue, static_cast<qint16>(-70000 & 0xFFFF));
    quint16 word = 0;
    EXPECT_TRUE(GetVetaPoleWord(word, veta, 3, nullptr, 0));
    EXPECT_EQ(word, 12);
    quint8 byte = 0;
    EXPECT_TRUE(GetVetaPoleByte(byte, veta, 4, nullptr, 6));
    // 300 does not fit a byte, so the fallback 6 is written and the field still counts as given.
    EXPECT_EQ(byte, 6);
    qint32 flag = 0;
    EXPECT_TRUE(GetVetaPoleBool(flag, veta, 7, nullptr, 0));
    // A number in the field is kept as it is, here 5, while the fallback 42 below is reduced to 1.
    EXPECT_EQ(flag, 5);
    EXPECT_TRUE(GetVetaPoleBool(flag, veta, 2, nullptr, 42));
    EXPECT_EQ(flag, 1);
    COleDateTime datum = InitDatumNull();
    EXPECT_TRUE(GetVetaPoleDatum(datum, veta, 5, nullptr, InitDatumNull()));
    EXPECT_EQ(GetDatumInt(datum), 20091231);
    quint32 maska = 0;
    EXPECT_TRUE(GetVetaPoleMaska(maska, veta, 6, nullptr, 0));
    EXPECT_EQ(maska, 0xE4u);
    // The mask read before must survive a field that is not there.
    EXPECT_FALSE(GetVetaPoleMaska(maska, veta, 9, nullptr, 0));
    EXPECT_EQ(maska, 0xE4u);
}

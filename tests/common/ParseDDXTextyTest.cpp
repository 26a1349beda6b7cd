/*
 * Checks the conversions between typed text and stored values for times, durations, lengths of
 * service, document numbers, accounts, names and money. Most tests parse a text, compare the
 * packed number or cleaned text with the expected one, and format values back for display. A
 * CAoParamDDX decides how minutes are shown: the default gives hours and minutes, and one built
 * with 0, 0 gives decimal hours where they fit.
 */
#include "common/ParseDDXTexty.h"

#include "common/CAoParamDDX.h"
#include "common/COleTimeSpan.h"
#include "platform/COleCurrency.h"

#include <gtest/gtest.h>

TEST(ParseDDXTextyTest, TimeOfDay)
{
    const CAoParamDDX param;
    COleDateTime cas;
    EXPECT_TRUE(ParseCasDne(u" 7:30", cas, param));
    // 7 * 60 + 30 = 450 minutes since midnight; as decimal hours the same time is 450 / 60 = 7,50.
    EXPECT_EQ(GetCasMinuty(cas), 450);
    QString text;
    EXPECT_TRUE(FormatCasDne(text, cas, param));
    EXPECT_EQ(text, u"7:30");
    EXPECT_TRUE(FormatCasDne(text, cas, CAoParamDDX(0, 0)));
    EXPECT_EQ(text, u"7,50");

    EXPECT_TRUE(ParseCasDne(u"  ", cas, param));
    EXPECT_EQ(cas.GetStatus(), COleDateTime::null);
    EXPECT_TRUE(FormatCasDne(text, cas, param));
    EXPECT_TRUE(text.isEmpty());
    // A time of day ends before 24:00, whereas ParseMinutyDen below takes 24:00 as a full day of
    // 1440 minutes.
    EXPECT_FALSE(ParseCasDne(u"24:00", cas, param));
    EXPECT_FALSE(ParseCasDne(u"7:", cas, param));
}

TEST(ParseDDXTextyTest, MinutesOfTheFiveForms)
{
    const CAoParamDDX param;
    quint16 den = 9;
    EXPECT_TRUE(ParseMinutyDen(u"7:30", den, param));
    EXPECT_EQ(den, 450);
    EXPECT_TRUE(ParseMinutyDen(u"24:00", den, param));
    EXPECT_EQ(den, 1440);
    EXPECT_TRUE(ParseMinutyDen(u"24:45", den, param)); // a day at most
    EXPECT_EQ(den, 1440);
    EXPECT_TRUE(ParseMinutyDen(u"", den, param));
    EXPECT_EQ(den, 0);
    EXPECT_FALSE(ParseMinutyDen(u"7:", den, param));

    // Signed, because this form keeps a blank as -1 and so tells it from a typed zero;
    // ParseMinutyDen turns a blank into 0.
    qint16 denNone = 9;
    EXPECT_TRUE(ParseMinutyDenNone(u" ", denNone, param));
    EXPECT_EQ(denNone, -1);

    qint32 minuty = 9;
    // The None and Zero forms differ in what a blank means: -1 here, 0 in the next call.
    EXPECT_TRUE(ParseMinutyNone(u" \t", minuty, param));
    EXPECT_EQ(minuty, -1);
    EXPECT_TRUE(ParseMinutyZero(u"", minuty, param));
    EXPECT_EQ(minuty, 0);
    EXPECT_TRUE(ParseMinuty(u"150:15", minuty, param));
    EXPECT_EQ(minuty, 150 * 60 + 15);
    // A number without a colon counts as hours, so this is 8784 * 60 = 527040 minutes.
    EXPECT_TRUE(ParseMinuty(u"8784", minuty, param)); // 366 days
    EXPECT_EQ(minuty, 8784 * 60);
    // 9000 hours cannot be kept as the minutes of a year: refused, not stored as 0.
    EXPECT_FALSE(ParseMinuty(u"9000", minuty, param));
}

TEST(ParseDDXTextyTest, MinuteTexts)
{
    const CAoParamDDX hodMin;
    const CAoParamDDX desetinne(0, 0);
    QString text;
    // The forms differ on zero: FormatMinutyZero and FormatMinutyNone write 0:00, FormatMinutyDDX
    // leaves the text empty. The value -1 comes out empty in the forms tried with it.
    FormatMinutyZero(text, 0, hodMin);
    EXPECT_EQ(text, u"0:00");
    FormatMinutyZero(text, -1, hodMin);
    EXPECT_TRUE(text.isEmpty());
    FormatMinutyDDX(text, 0, hodMin);
    EXPECT_TRUE(text.isEmpty());
    FormatMinutyNone(text, 0, hodMin);
    EXPECT_EQ(text, u"0:00");
    FormatMinutyDDX(text, 450, desetinne);
    EXPECT_EQ(text, u"7,50");
    // 455 minutes are 7.5833... hours, which two decimals cannot hold exactly, so the text falls
    // back to 7:35 even with decimal hours chosen.
    FormatMinutyDDX(text, 455, desetinne);
    EXPECT_EQ(text, u"7:35");
    FormatMinutyDen(text, 450, hodMin);
    EXPECT_EQ(text, u"7:30");
    FormatMinutyDenNone(text, -1, hodMin);
    EXPECT_TRUE(text.isEmpty());
    FormatMinutyDDX(text, 9000, hodMin);
    EXPECT_EQ(text, u"150:00");
}

TEST(ParseDDXTextyTest, YearsAndDaysAndYearsAndMonths)
{
    struct Case
    {
        const char16_t* text;
        qint64 value; // -1: refused
    };
    // Years are stored times 512 with the days added, so 3/120 is 3 * 512 + 120 = 1656. Without a
    // slash the last three digits are the days: 12345 is 12 years and 345 days. Days are taken
    // modulo 365 with no carry into the years, so 3/365 becomes 3 years and 0 days. Of 123456 the
    // first four digits count, and 1234 % 365 = 139.
    const Case roky[] = {
        {u"3/120", 3 * 512 + 120},
        {u"3/365", 1536},
        {u"12345", 12 * 512 + 345},
        {u"0", 0},
        {u"", 0},
        {u"abc", -1},
        {u"1/123456", 512 + 1234 % 365},
    };
    for (const Case& item : roky) {
        SCOPED_TRACE(QString::fromUtf16(item.text).toStdString());
        quint32 value = 77;
        EXPECT_EQ(ParseRokyDny(item.text, value), item.value != -1);
        if (item.value != -1) {
            EXPECT_EQ(value, item.value);
        }
    }
    QString text;
    FormatRokyDnyDDX(text, 1656);
    EXPECT_EQ(text, u"3/120");
    // Days are padded with blanks to three places.
    FormatRokyDnyDDX(text, 0);
    EXPECT_EQ(text, u"0/  0");

    quint16 mesice = 0;
    EXPECT_TRUE(ParseRokyMesice(u"2/14", mesice));
    // Stored as years * 100 + months. Months are taken modulo 12 without a carry, so 2/14 is 2
    // years and 2 months, 202.
    EXPECT_EQ(mesice, 202);
    EXPECT_TRUE(ParseRokyMesice(u"1011", mesice)); // ten years, eleven months
    EXPECT_EQ(mesice, 1011);
    EXPECT_FALSE(ParseRokyMesice(u"x/y", mesice));
    FormatRokyMesice(text, 1011);
    EXPECT_EQ(text, u"10/11");
}

TEST(ParseDDXTextyTest, DocumentNumbers)
{
    struct Case
    {
        const char16_t* text;
        bool accepted;
        const char16_t* shown;
    };
    // A letter is followed by a number shown in seven digits, and its case is kept. Six digits
    // without a slash split after the fifth, so 123456 is 12345/6. Without a letter, the part
    // before the slash has 16 bits, which 70000 exceeds; 40000 after the slash would reach the top
    // bit, which marks the letter form.
    const Case cases[] = {
        {u"A 1234567", true, u"A 1234567"},
        {u"A1234567", true, u"A 1234567"},
        {u" b-12", true, u"b 0000012"},
        {u"1234/567", true, u"1234/567"},
        {u"123456", true, u"12345/6"},
        {u"4711", true, u"4711"},
        {u"0", true, u""},
        {u"", true, u""},
        {u"/", false, u""},
        {u"70000", false, u""},
        {u"A 99999999", false, u""},
        {u"12/40000", false, u""},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.text).toStdString());
        // A refused text must leave this 5 in place.
        quint32 code = 5;
        EXPECT_EQ(ParseCisloDokladu(item.text, code), item.accepted);
        if (item.accepted) {
            EXPECT_EQ(GetCisloDokladuText(code), QString::fromUtf16(item.shown));
        } else {
            EXPECT_EQ(code, 5u);
        }
    }
    quint32 code = 0;
    ASSERT_TRUE(ParseCisloDokladu(u"A 1234567", code));
    // The letter with its top bit set fills the highest byte, here 0x41 | 0x80 = 0xC1, and the
    // number the 24 bits below.
    EXPECT_EQ(code, ((quint32('A') | 0x80u) << 24) | 1234567u);
    ASSERT_TRUE(ParseCisloDokladu(u"1234/567", code));
    // Without a letter, the part after the slash goes into the upper half and the part before it
    // into the lower half.
    EXPECT_EQ(code, (567u << 16) | 1234u);
}

TEST(ParseDDXTextyTest, AccountTextsAndTheirParts)
{
    struct Case
    {
        const char16_t* text;
        const char16_t* stored; // null: refused
        const char16_t* predcisli;
        const char16_t* cislo;
    };
    // The stored form puts a dash after the seventh digit of a longer number: 2000145399 becomes
    // 2000145-399. SplitUcetText has to take that dash out again and still split at the one behind
    // the prefix.
    const Case cases[] = {
        {u"1234567890", u"1234567-890", u"", u"1234567890"},
        {u"123 4567890 123", u"123-4567890-123", u"123", u"4567890123"},
        {u" 19-2000145399 \t", u"19-2000145-399", u"19", u"2000145399"},
        {u"4567", u"4567", u"", u"4567"},
        {u"", u"", u"", u""},
        {u"1234567890123456789012", nullptr, nullptr, nullptr},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.text).toStdString());
        QString ucet = QStringLiteral("old");
        EXPECT_EQ(ParseUcetText(item.text, ucet), item.stored != nullptr);
        // A refused row has no parts to compare, and the old text must have survived.
        if (item.stored == nullptr) {
            EXPECT_EQ(ucet, u"old");
            continue;
        }
        EXPECT_EQ(ucet, QString::fromUtf16(item.stored));
        QString predcisli;
        QString cislo;
        SplitUcetText(ucet, predcisli, cislo);
        EXPECT_EQ(predcisli, QString::fromUtf16(item.predcisli));
        EXPECT_EQ(cislo, QString::fromUtf16(item.cislo));
    }
    QString predcisli;
    QString cislo;
    // Here the single dash does separate a prefix, unlike the one in 1234567-890.
    SplitUcetText(u"12-34567", predcisli, cislo);
    EXPECT_EQ(predcisli, u"12");
    EXPECT_EQ(cislo, u"34567");
}

TEST(ParseDDXTextyTest, Names)
{
    QString jmeno;
    EXPECT_TRUE(ParseJmeno(u"  novák", jmeno));
    EXPECT_EQ(jmeno, u"Novák");
    EXPECT_TRUE(ParseJmeno(u"čermák", jmeno));
    EXPECT_EQ(jmeno, u"Čermák");
    // Sixty letters are cut to fifty, the first of them made a capital.
    EXPECT_TRUE(ParseJmeno(QString(60, u'x'), jmeno));
    EXPECT_EQ(jmeno, QString(u'X') + QString(49, u'x'));
    EXPECT_TRUE(ParseJmeno(u" ", jmeno));
    EXPECT_TRUE(jmeno.isEmpty());
    // Control characters are dropped, C0, DEL and C1 alike.
    EXPECT_TRUE(ParseJmeno(u"\tno\x01v\x7f\x85ák\r\n", jmeno));
    EXPECT_EQ(jmeno, u"Novák");
}

TEST(ParseDDXTextyTest, CurrencyAmounts)
{
    struct Case
    {
        const char16_t* text;
        qint64 value; // in ten-thousandths; LLONG_MIN: refused
    };
    // Negative amounts are legal, so -1 cannot mark a refusal here as it does in the other tables.
    constexpr qint64 kRefused = std::numeric_limits<qint64>::min();
    // Blanks between digits are skipped and text after the amount is tolerated, as in 7 Kč. Digits
    // past the fourth decimal are rounded: 25,123456 gives 251235. A decimal point is refused, and
    // so is an amount too large for 64 bits.
    const Case cases[] = {
        {u"1 234,5", 12345000}, {u"-0,5", -5000},  {u"", 0},
        {u"25,123456", 251235}, {u"7 Kč", 70000},  {u"1.5", kRefused},
        {u"abc", kRefused},     {u"1 2,", 120000}, {u"99999999999999999999", kRefused},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.text).toStdString());
        COleCurrency currency(1);
        EXPECT_EQ(ParseCurrencyDDX(item.text, currency), item.value != kRefused);
        if (item.value != kRefused) {
            EXPECT_EQ(currency.GetValue(), item.value);
            EXPECT_EQ(currency.GetStatus(), COleCurrency::valid);
        }
    }
    QString text;
    FormatCurrencyDDX(text, COleCurrency(12345000));
    EXPECT_EQ(text, u"1234,5");
    FormatCurrencyDDX(text, COleCurrency(-251235));
    EXPECT_EQ(text, u"-25,1235");
    FormatCurrencyDDX(text, COleCurrency(99)); // under one hundredth
    EXPECT_TRUE(text.isEmpty());

    // Division cuts towards zero: -12399 / 100 gives -123, not -124.
    EXPECT_EQ(GetCurrencyHal(COleCurrency(-12399)), -123);
    EXPECT_EQ(GetCurrencyKc(COleCurrency(129999)), 12);
    COleCurrency invalid(12345);
    // The amount stays in the object, so a result of 0 shows that the status is looked at first.
    invalid.SetStatus(COleCurrency::invalid);
    EXPECT_EQ(GetCurrencyHal(invalid), 0);
}

/*
 * Checks CZuFormat, which turns a value into text according to a numeric format code, and the
 * merging of neighbouring items in a record layout. Codes are grouped in kinds that are walked
 * with ZacniDruh and then DalsiFormat. FormatHodnota takes a variant, while FormatCislo takes a
 * real number and treats some codes differently, so the two have separate tables. Most tables pair
 * a code and a value with the exact expected text, including padding and separators.
 */
#include "common/CZuFormat.h"

#include "common/CAoVetnaPolozkaFormat.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "platform/StringTable.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

struct Case
{
    int kod;
    QVariant hodnota;
    const char16_t* expected;
};

// Runs a table against one formatter. The trace names code and value, because a failure inside the
// loop would otherwise not tell which entry it was.
void expectTexts(const CZuFormat& format, std::initializer_list<Case> cases)
{
    for (const Case& item : cases) {
        SCOPED_TRACE("code " + std::to_string(item.kod) + " of " +
                     item.hodnota.toString().toStdString());
        EXPECT_EQ(format.FormatHodnota(item.kod, item.hodnota), QString::fromUtf16(item.expected));
    }
}

// Wraps the date as a COleDateTime in the variant; the date test also passes QDate and plain text
// to the same codes.
QVariant datum(int rok, int mesic, int den)
{
    return QVariant::fromValue(InitDatum(rok, mesic, den));
}

} // namespace

TEST(CZuFormatTest, KindsListTheirCodesInOrder)
{
    CZuFormat format;
    // ZacniDruh sets the walk to the start of a kind, and each DalsiFormat call hands out the next
    // code. At the end it returns false and sets the code to 0, which is checked for an empty kind
    // too.
    const auto list = [&](int druh) {
        QList<int> kody;
        format.ZacniDruh(druh);
        int kod = -1;
        while (format.DalsiFormat(kod))
            kody.append(kod);
        EXPECT_EQ(kod, 0);
        return kody;
    };
    EXPECT_EQ(list(7), QList<int>({12, 55, 31, 2, 11, 48}));
    EXPECT_EQ(list(1), QList<int>({1, 36, 66, 67}));
    EXPECT_EQ(list(12), QList<int>({49}));
    EXPECT_EQ(list(9).size(), 23);
    EXPECT_TRUE(list(13).isEmpty());
    // Kind -1 walks through all twelve kinds; the summands are their sizes in order, such as 4 for
    // kind 1 and 23 for kind 9.
    EXPECT_EQ(list(-1).size(), 4 + 13 + 6 + 6 + 8 + 6 + 6 + 6 + 23 + 3 + 5 + 1);

    // A code added later goes to the end of its kind, before the next kind.
    format.PridejFormat(10, 2);
    // Code 2 also belongs to kind 7, so a code may be listed under more than one kind. The check
    // of kind 11 shows that its start moved along with the insertion.
    EXPECT_EQ(list(10), QList<int>({42, 43, 44, 2}));
    EXPECT_EQ(list(11).front(), 45);
}

TEST(CZuFormatTest, Names)
{
    const CZuFormat format;
    EXPECT_EQ(format.GetNazevDruhu(1), u"Text");
    EXPECT_EQ(format.GetNazevDruhu(7), u"Minuty");
    EXPECT_EQ(format.GetNazevDruhu(12), u"prvek XML");
    EXPECT_EQ(format.GetNazevFormatu(4), u"Des. číslo 2místa s \".\"");
    EXPECT_EQ(format.GetNazevFormatu(44), u"1/0");
    // These two codes share a name but not a result: 123456 gives 1234 under 46 and 123 under 47.
    EXPECT_EQ(format.GetNazevFormatu(46), format.GetNazevFormatu(47));
    EXPECT_EQ(format.GetNazevFormatu(64), u"Neobsazeno");
    // Codes without a name get a fallback that contains the number: one wording for a gap such as
    // 61, and string 3149 for 100. Code 64 has a name of its own that marks it as unused.
    EXPECT_EQ(format.GetNazevFormatu(61), u"Nenalezen popis pro formát číslo 61");
    EXPECT_EQ(format.GetNazevFormatu(100), platform::tr(3149) + u"100");
}

TEST(CZuFormatTest, NumbersAndAmounts)
{
    // Many codes read the value as hundredths, so 123456 becomes 1 234,56, while 6 to 8 read
    // thousandths and 2, 9 and 35 read whole units. Rounding differs by code: 41 cuts towards zero
    // (-1.99 gives -1), 52 rounds halves away from zero, and 51, 58 and 59 move any remainder away
    // from zero, so -123401 is -1234.01 and gives -1235. Codes 33 to 35 drop the sign, and 32
    // leaves out decimals that are zero.
    expectTexts(CZuFormat(), {
                                 {1, QStringLiteral("Žluť"), u"Žluť"},
                                 {2, 123, u"123"},
                                 {2, 12.5, u"12,5"},
                                 {3, 123456, u"1 234,56"},
                                 {4, 123456, u"1234.56"},
                                 {5, 123456, u"1234,56"},
                                 {4, -5, u"-0.05"},
                                 {6, 123456, u"123.456"},
                                 {7, 123456, u"123.456"},
                                 {8, 123456, u"123,456"},
                                 {9, -1234567, u"-1 234 567"},
                                 {10, 123456, u"1 234,56"},
                                 {10, 123455.5, u"1 234,56"},
                                 {13, 1050, u"10,50"},
                                 {13, -5, u"-0,05"},
                                 {29, 12, u"1200"},
                                 {30, 1099, u"10"},
                                 {32, 123400, u"1 234"},
                                 {32, 123450, u"1 234,50"},
                                 {33, -17, u"17"},
                                 {34, -17, u"1700"},
                                 {35, -1234, u"1 234"},
                                 {41, -199, u"-1"},
                                 {45, 1.5, u"1,500000"},
                                 {46, 123456, u"1234"},
                                 {47, 123456, u"123"},
                                 {50, 2.0 / 3, u"0,666667"},
                                 {51, 2.01, u"3"},
                                 {51, -2.01, u"-3"},
                                 {52, 2.5, u"3"},
                                 {52, -2.5, u"-3"},
                                 {56, 1234, u"1234.00"},
                                 {57, 1234, u"1234,00"},
                                 {58, 123456, u"1235"},
                                 {58, -123401, u"-1235"},
                                 {59, 123001, u"124"},
                                 {68, 1.23456, u"1,2346"},
                             });
}

TEST(CZuFormatTest, MinutesAndHours)
{
    CZuFormat format;
    // The value is in minutes. The decimal codes cut off after two places: 100 / 60 is 1.666 and
    // gives 1,66, not 1,67. Code 11 writes the wide hours text instead, where -1 means empty,
    // although -90 is an ordinary value under code 12.
    expectTexts(format, {
                            {12, 150, u"2,50"},
                            {55, 150, u"2.50"},
                            {31, 150, u"250"},
                            {48, 150, u"2"},
                            {12, -90, u"-1,50"},
                            {12, 100, u"1,66"},
                            {11, 450, u"  7:30"},
                            {11, -1, u""},
                        });
    // Code 11 follows the formatter's CAoParamDDX, so the same 450 changes from 7:30 to 7,50. The
    // default is hours and minutes.
    format.SetParamDDX(CAoParamDDX(0, 0));
    EXPECT_EQ(format.FormatHodnota(11, 450), u"  7,50");
}

TEST(CZuFormatTest, DatesAndLogicalValues)
{
    const QVariant den = datum(2026, 3, 5);
    // A date may arrive as COleDateTime, QDate or ISO text, and a time of day in the text is
    // dropped. The logical codes also take numbers: 7 counts as true.
    expectTexts(CZuFormat(), {
                                 {14, den, u" 5. 3.2026"},
                                 {15, den, u"05"},
                                 {17, den, u"26"},
                                 {21, den, u"05.03"},
                                 {24, den, u"05.03.26"},
                                 {26, den, u"05.03.2026"},
                                 {28, den, u"260305"},
                                 {37, den, u"20260305"},
                                 {40, den, u"05 03 2026"},
                                 {53, den, u"2026-03-05"},
                                 {54, den, u"2026-03-05T00:00:00"},
                                 {62, den, u"03/2026"},
                                 {69, den, u"20260305"},
                                 {53, QDate(2009, 12, 31), u"2009-12-31"},
                                 {53, QStringLiteral("2009-12-31"), u"2009-12-31"},
                                 {26, QStringLiteral("2009-12-31 14:30:00"), u"31.12.2009"},
                                 {42, true, u"ANO"},
                                 {42, false, u"NE"},
                                 {43, true, u"A"},
                                 {44, false, u"0"},
                                 {44, 7, u"1"},
                             });
    // The zero date gives nothing under every pattern code.
    const QVariant nula = QVariant::fromValue(COleDateTime(0.0));
    for (int kod : {14, 15, 24, 26, 53, 54, 62}) {
        SCOPED_TRACE(kod);
        EXPECT_EQ(CZuFormat().FormatHodnota(kod, nula), u"");
    }
    // The text starts filled, so the check proves that an empty date clears it and does not just
    // leave it alone.
    QString text = QStringLiteral("old");
    CZuFormat::FormatDatumVzor(text, QStringLiteral("%d/%m"), QVariant::fromValue(InitDatumNull()));
    EXPECT_EQ(text, u"");
}

TEST(CZuFormatTest, Texts)
{
    // Code 36 changes letter case and keeps accents and punctuation. Codes 66 and 67 strip accents
    // and leave just letters and digits, 67 in upper case. Code 49 gives no text even though a
    // value is there.
    expectTexts(CZuFormat(), {
                                 {36, QStringLiteral("Žluťoučký kůň"), u"ŽLUŤOUČKÝ KŮŇ"},
                                 {66, QStringLiteral("Žluťoučký kůň, č. 5!"), u"Zlutouckykunc5"},
                                 {67, QStringLiteral("Žluťoučký kůň, č. 5!"), u"ZLUTOUCKYKUNC5"},
                                 {49, QStringLiteral("cokoli"), u""},
                             });
}

TEST(CZuFormatTest, EmptyValuesUnusedCodesAndConversionErrors)
{
    const CZuFormat format;
    // An empty value must give empty text under known and unknown codes alike, without raising a
    // conversion error.
    for (int kod = 0; kod <= 70; ++kod) {
        SCOPED_TRACE(kod);
        EXPECT_EQ(format.FormatHodnota(kod, QVariant()), u"");
    }
    for (int kod : {0, 60, 61, 63, 64, 65, 70, 1000})
        EXPECT_EQ(format.FormatHodnota(kod, 5), u"") << kod;
    // A value that cannot be converted throws, so callers have to expect CZuFormatError from
    // number and date codes. Blanks around a number are accepted.
    EXPECT_THROW(format.FormatHodnota(9, QStringLiteral("abc")), CZuFormatError);
    EXPECT_THROW(format.FormatHodnota(24, QStringLiteral("abc")), CZuFormatError);
    EXPECT_EQ(format.FormatHodnota(9, QStringLiteral(" 1234 ")), u"1 234");
}

TEST(CZuFormatTest, RealNumbers)
{
    const CZuFormat format;
    struct RealCase
    {
        int kod;
        double hodnota;
        const char16_t* expected;
    };
    // Reals are rounded where FormatHodnota may cut or scale otherwise: under 41, 150 is 1.5 and
    // gives 2, whereas -199 gave -1 there. Code 33 divides by 100 here, so -250 becomes 2.5 and
    // then 3, while FormatHodnota left 17 undivided. Codes 29 and 34 round before adding the two
    // zeros: 12.5 becomes 13 and then 1300. Minute and date codes give no text for a plain real
    // number.
    const RealCase cases[] = {
        {1, 12.5, u"12,5"},
        {3, 123456.4, u"1 234,56"},
        {10, -150, u"-1,50"},
        {4, 123456, u"1234.56"},
        {8, 123456, u"123,456"},
        {9, 1234.5, u"1 235"},
        {29, 12.5, u"1300"},
        {32, 123400, u"1 234"},
        {33, -250, u"3"},
        {34, -12.5, u"1300"},
        {35, -1234.5, u"1 235"},
        {41, 150, u"2"},
        {46, -150, u"-2"},
        {47, 1500, u"2"},
        {45, 0.5, u"0,500000"},
        {50, 0.5, u"0,500000"},
        {68, 0.5, u"0,5000"},
        {51, 0.1, u"1"},
        {52, 0.5, u"1"},
        {12, 150, u""},
        {14, 1, u""},
    };
    for (const RealCase& item : cases) {
        SCOPED_TRACE(item.kod);
        EXPECT_EQ(format.FormatCislo(item.kod, item.hodnota), QString::fromUtf16(item.expected));
    }
    EXPECT_EQ(format.FormatCislo(9, QVariant()), u"");
    // The two parts are joined as 1234 x 100 + 56 = 123456 before the code is applied. Code 9 does
    // not divide by 100, so the next call shows the joined number 123 450 itself.
    EXPECT_EQ(format.FormatKcHal(10, 1234, 56), u"1 234,56");
    EXPECT_EQ(format.FormatKcHal(9, 1234, 50), u"123 450");
}

TEST(CZuFormatTest, MergingRecordItems)
{
    struct MergeCase
    {
        qint32 navesti;
        quint8 format;
        bool konstanta;
        const char16_t* text;
        bool sloucit;
        quint8 vysledek;
    };
    // After the call the code fits a value in hundredths. For example, 1234 under code 2 followed
    // by ".00" reads 1234.00, and so does 123400 under the merged code 4. Without a fitting
    // constant the code still changes: 2 becomes 41 and 9 becomes 32, which divide by 100, while
    // 29 becomes 2 because the added zeros are now part of the value. A false result therefore
    // does not mean that the item is untouched.
    const MergeCase cases[] = {
        {14, 2, true, u".00", true, 4},    {16, 2, true, u",00", true, 5},
        {60, 2, true, u"00", true, 2},     {107, 33, true, u"00", true, 33},
        {108, 2, true, u"x", false, 41},   {14, 2, false, u".00", false, 41},
        {14, 9, true, u".00", true, 10},   {14, 35, true, u",00", true, 10},
        {14, 9, true, u"00", true, 2},     {14, 35, true, u"00", true, 33},
        {14, 9, true, u"", false, 32},     {14, 29, true, u".00", false, 2},
        {14, 34, true, u".00", false, 33}, {14, 12, true, u".00", false, 12},
        {15, 2, true, u".00", false, 2}, // other labels are never merged
    };
    for (const MergeCase& item : cases) {
        SCOPED_TRACE(std::to_string(item.navesti) + " " + std::to_string(item.format) + " " +
                     QString::fromUtf16(item.text).toStdString());
        // Label 1 marks the next item as constant text; 5 stands for any other item. A merge adds
        // the widths, 8 + 3 = 11, and joins the flags bitwise, 0x0102 | 0x0081 = 0x0183.
        CAoVetnaPolozkaFormat polozka{item.navesti, 8, 0x0102, item.format, {}};
        const CAoVetnaPolozkaFormat dalsi{item.konstanta ? 1 : 5, 3, 0x0081, 0,
                                          QString::fromUtf16(item.text)};
        EXPECT_EQ(SloucitPolozkyVety(polozka, &dalsi), item.sloucit);
        EXPECT_EQ(polozka.m_bFormat, item.vysledek);
        EXPECT_EQ(polozka.m_wSirka, item.sloucit ? 11 : 8);
        EXPECT_EQ(polozka.m_wPriznaky, item.sloucit ? 0x0183 : 0x0102);
    }
    // The last item of a layout has nothing to merge with.
    CAoVetnaPolozkaFormat posledni{14, 8, 0, 9, {}};
    // Even with no next item the code is converted, from 9 to 32.
    EXPECT_FALSE(SloucitPolozkyVety(posledni, nullptr));
    EXPECT_EQ(posledni.m_bFormat, 32);
}

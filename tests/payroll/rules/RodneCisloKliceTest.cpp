/*
 * Checks the helpers for birth numbers, the birth date and eighteenth-birthday period derived from
 * them, and the packing of two small numbers into one key. The helpers are called directly with
 * literal values, so the tests share no state and their order does not matter.
 */
#include "payroll/rules/RodneCisloKlice.h"

#include "common/Datum.h"
#include "common/DatumInline.h"

#include <gtest/gtest.h>

TEST(RodneCisloKliceTest, MonthOffsetTwenty)
{
    struct Case
    {
        const char* rc;
        bool plus20;
    };
    // The length settles the century before the month is tested: 53 with nine digits is 1953, with
    // ten digits 2053. The offset then counts from 1954 on, so month 25 passes in 5425011234 but
    // not in 532501123.
    const Case cases[] = {
        {"0425011234", true},                      // 2004
        {"532501123", false},                      // 1953
        {"5325011234", true},                      // 2053
        {"5425011234", true},                      // 1954
        {"5475011234", true},                      // woman from 1954
        {"5375011234", true},                      // 2053, woman
        {"537501123", false},                      // 1953, woman
        {"8565011234", false},                     // woman, plain month
        {"8515011234", false}, {"85250519", true}, // eight-digit form of 1985
        {"53250519", false},                       // eight-digit form of 1953
        {"0425", true},                            // another length counts as 2000 on
        {"0", false},          {"0a25011234", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsRodneCisloPlus20(QString::fromLatin1(c.rc)), c.plus20) << c.rc;
}

TEST(RodneCisloKliceTest, EightDigitForm)
{
    // The form is year, month, day, century, with 50 added to a woman's month: 85620519 gives
    // month 62 - 50 = 12, day 5, year 1985. Month 50 would leave 0 and is refused.
    EXPECT_TRUE(IsRodneCislo8Platne(u"85620519"));
    EXPECT_FALSE(IsRodneCislo8Platne(u"85130519"));
    EXPECT_FALSE(IsRodneCislo8Platne(u"85500519"));
    EXPECT_FALSE(IsRodneCislo8Platne(u"85120019"));
    EXPECT_TRUE(IsRodneCislo8Platne(u"85123119"));
    EXPECT_FALSE(IsRodneCislo8Platne(u"85123219"));
    EXPECT_FALSE(IsRodneCislo8Platne(u"8512051"));

    EXPECT_EQ(FormatRodneCislo8(1985, 12, 5, false), QStringLiteral("85620519"));
    EXPECT_EQ(FormatRodneCislo8(1985, 12, 5, true), QStringLiteral("85120519"));
    EXPECT_EQ(FormatRodneCislo8(2004, 1, 9, true), QStringLiteral("04010920"));

    EXPECT_TRUE(IsMuzRodneCislo(u"8512051234"));
    EXPECT_TRUE(IsMuzRodneCislo(u"8550051234"));
    EXPECT_FALSE(IsMuzRodneCislo(u"8551051234"));
}

TEST(RodneCisloKliceTest, BirthDateAndAgeOfEighteen)
{
    // The entered date differs from the number by one day, which shows the source used; a null
    // date falls back to the number even when the entered date is preferred.
    const COleDateTime zadane = InitDatum(1985, 12, 6);
    EXPECT_EQ(GetDatumInt(GetDatumNarozeni(u"8562051234", zadane, true)), 19851206);
    EXPECT_EQ(GetDatumInt(GetDatumNarozeni(u"8562051234", zadane, false)), 19851205);
    EXPECT_EQ(GetDatumInt(GetDatumNarozeni(u"8562051234", InitDatumNull(), true)), 19851205);

    EXPECT_EQ(GetObdobi18(InitDatum(1985, 12, 5)), CAoObdobi(12, 2003));
    // A null date is not refused: 18 is added to year 0 and the month stays 0.
    EXPECT_EQ(GetObdobi18(InitDatumNull()), CAoObdobi(0, 18));
}

TEST(RodneCisloKliceTest, KeyPacking)
{
    EXPECT_EQ(SlozKlic100(3, 17), 317);
    EXPECT_EQ(GetKlic100Vyssi(317), 3);
    EXPECT_EQ(GetKlic100Nizsi(317), 17);
    EXPECT_EQ(GetKlic100Vyssi(SlozKlic100(255, 99)), 255);
    EXPECT_EQ(GetKlic100Nizsi(SlozKlic100(255, 99)), 99);

    // The upper part is multiplied by 512: 3 x 512 + 17 = 1553.
    EXPECT_EQ(SlozKlic512(3, 17), 1553);
    EXPECT_EQ(GetKlic512Vyssi(1553), 3);
    EXPECT_EQ(GetKlic512Nizsi(1553), 17);
    EXPECT_EQ(SlozKlic512(255, 511), 131071);
    EXPECT_EQ(GetKlic512Nizsi(-1), 65535); // the remainder keeps the sign and wraps

    EXPECT_TRUE(IsCiselnikPevny(19));
    EXPECT_TRUE(IsCiselnikPevny(22));
    EXPECT_FALSE(IsCiselnikPevny(20));
    EXPECT_TRUE(IsCiselnikBezTextu(22));
    EXPECT_FALSE(IsCiselnikBezTextu(19));
}

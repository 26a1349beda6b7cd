/*
 * Checks bank connections: splitting an account text, classing an account by its trailing digits,
 * the cuts made on construction, equality and order, and the printed texts. Three tests run table
 * rows through a loop, with the input shown when a row fails; the others build records and check
 * them after changes.
 */
#include "common/CAoBankSpojeni.h"

#include "common/CAoObdobiInline.h"
#include "common/CisloUctu.h"

#include <gtest/gtest.h>

TEST(CAoBankSpojeniTest, SplitsAccountTextIntoPrefixAndNumber)
{
    struct Pripad
    {
        const char16_t* ucet;
        const char16_t* predcisli;
        const char16_t* cislo;
    };
    // A hyphen does not always end the prefix: 123456-789 has nine digits and comes back joined,
    // while 12345678901 has no hyphen and still yields the prefix 1, because the number takes the
    // last ten digits.
    const Pripad pripady[] = {
        {u"19-2000145399", u"19", u"2000145399"},
        {u"2000145399", u"", u"2000145399"},
        {u"123456-789", u"", u"123456789"},
        {u"1-2-3", u"1", u"23"},
        {u"1234567-12345678901", u"123456", u"2345678901"},
        {u"12345678901", u"1", u"2345678901"},
        {u"1234567-1", u"", u"1234567-1"},
        {u"  19-  2000145399", u"19", u"2000145399"},
        {u"", u"", u""},
    };
    for (const Pripad& pripad : pripady) {
        const QString ucet = QString::fromUtf16(pripad.ucet);
        SCOPED_TRACE(ucet.toStdString());
        // Both outputs start with junk, so a path that leaves one unassigned fails even where the
        // expected text is empty.
        QString predcisli = u"x"_qs, cislo = u"y"_qs;
        SplitCisloUctu(ucet, predcisli, cislo);
        EXPECT_EQ(predcisli, QString::fromUtf16(pripad.predcisli));
        EXPECT_EQ(cislo, QString::fromUtf16(pripad.cislo));
    }
}

TEST(CAoBankSpojeniTest, AccountKindByTrailingDigits)
{
    struct Pripad
    {
        const char16_t* cislo;
        int druh;
    };
    // Hyphens take part in the result: 7200-008 gives 0 like 7200008, but 72-000-008 gives -1. A
    // text that fits no kind, the empty one included, gives -1.
    const Pripad pripady[] = {
        {u"", -1},           {u"1235", -1},    {u"1230", 10},     {u"1213", 12},
        {u"1013", 11},       {u"1119", 11},    {u"9", 12},        {u"998", -1},
        {u"7200008", 0},     {u"7000008", -1}, {u"1800008", 0},   {u"1610008", -1},
        {u"1620008", 1},     {u"1630008", 1},  {u"4960008", 2},   {u"8760008", -1},
        {u"72-000-008", -1}, {u"7200-008", 0}, {u"16-2-008", -1}, {u"1632-008", 1},
    };
    for (const Pripad& pripad : pripady) {
        const QString cislo = QString::fromUtf16(pripad.cislo);
        SCOPED_TRACE(cislo.toStdString());
        EXPECT_EQ(GetDruhUctu(cislo), pripad.druh);
    }
}

TEST(CAoBankSpojeniTest, FieldConstructorCutsAccountTextsSetterKeepsThem)
{
    const QString dlouhy = u"12345678901234567890"_qs;
    const CAoBankSpojeni nactene(7, dlouhy, u"080012"_qs, u"12345678901"_qs, u"0308xxxxxxx"_qs,
                                 u"99999999999"_qs, 5, u"ČS"_qs, u"Česká spořitelna Praha"_qs,
                                 u"Praha"_qs, 2, 0);
    // The constructor keeps the leading characters: 18 of the account, 4 of the bank code and 10
    // of a symbol. FormatSymbol10 keeps the last ten instead.
    EXPECT_EQ(nactene.ucet, dlouhy.left(18));
    EXPECT_EQ(nactene.ustav, u"0800"_qs);
    EXPECT_EQ(nactene.varsymb, u"1234567890"_qs);
    EXPECT_EQ(nactene.konsymb, u"0308xxxxxx"_qs);
    EXPECT_EQ(nactene.specsymb, u"9999999999"_qs);

    CAoBankSpojeni zadane;
    zadane.SetUcet(dlouhy, u"080012"_qs, {}, {}, {});
    EXPECT_EQ(zadane.ucet, dlouhy);
    EXPECT_EQ(zadane.ustav, u"080012"_qs);
}

TEST(CAoBankSpojeniTest, EqualityIgnoresOwnerButNotBankTexts)
{
    CAoBankSpojeni a(1, u"19-2000145399"_qs, u"0800"_qs, u"1"_qs, u"0308"_qs, {}, 5, u"ČS"_qs,
                     u"Česká spořitelna"_qs, u"Praha"_qs, 1, 0);
    CAoBankSpojeni b = a;
    b.org_id = 44;
    EXPECT_TRUE(a.IsEqual(b));
    // Just the letter case differs, so the comparison is case sensitive.
    b.zkratka_banky = u"čs"_qs;
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    b.poradi = 2;
    EXPECT_FALSE(a.IsEqual(b));
    EXPECT_TRUE(b.IsAfter(a));
    // Zero sorts behind a numbered record: 0 comes after the 1 in a, just as 2 does.
    b.poradi = 0;
    EXPECT_TRUE(b.IsAfter(a));
    // The new order is one past that of the record passed in, 1 + 1.
    b.AssignPoradi(&a);
    EXPECT_EQ(b.poradi, 2);
}

TEST(CAoBankSpojeniTest, AccountTexts)
{
    CAoBankSpojeni spojeni;
    EXPECT_TRUE(spojeni.FormatCisloUctu().isEmpty());
    // Without an account the given symbol is not printed on its own, while the two tax texts below
    // keep their fixed lead.
    EXPECT_TRUE(spojeni.FormatUcet(u"0308"_qs).isEmpty());
    EXPECT_EQ(spojeni.FormatUcetDanZal(), u"713-"_qs);
    EXPECT_EQ(spojeni.FormatUcetDanSraz(), u"7720-"_qs);

    spojeni.SetUcet(u"19-2000145399"_qs, u"0800"_qs, {}, {}, {});
    EXPECT_EQ(spojeni.FormatCisloUctu(), u"19-2000145399/0800"_qs);
    EXPECT_EQ(spojeni.FormatUcet(), u"19-2000145399/0800"_qs);
    spojeni.konsymb = u"0308"_qs;
    EXPECT_EQ(spojeni.FormatUcet(), u"19-2000145399/0800  KS:0308"_qs);
    // A symbol passed in replaces the stored 0308 in the text.
    EXPECT_EQ(spojeni.FormatUcet(u"0558"_qs), u"19-2000145399/0800  KS:0558"_qs);
    spojeni.ucet = u"77628031"_qs;
    EXPECT_EQ(spojeni.FormatUcetDanZal(), u"713-77628031"_qs);
    EXPECT_EQ(spojeni.FormatUcetDanSraz(), u"7720-77628031"_qs);
}

TEST(FormatSymbol10Test, ASymbolBecomesTenDigitsOrZerosWhenItIsNoNumber)
{
    // Spaces and hyphens are dropped first; a letter or slash left among the last ten characters
    // turns the whole result into zeros.
    const struct
    {
        const char* symbol;
        const char* deset;
    } radky[] = {
        {"", "0000000000"},
        {"558", "0000000558"},
        {"12 34-56", "0000123456"},
        // Longer symbols keep their last ten digits.
        {"123456789012", "3456789012"},
        {"12a4", "0000000000"},
        {"1/2", "0000000000"},
        // A letter cut off by the last ten is no longer there.
        {"x12345678901", "2345678901"},
    };
    for (const auto& r : radky)
        EXPECT_EQ(FormatSymbol10(QString::fromLatin1(r.symbol)), QString::fromLatin1(r.deset))
            << r.symbol;
}

#include "reports/CBoKSqlParamWiz.h"

#include <gtest/gtest.h>

TEST(SqlParamWizTest, OnlyThePlaceholdersTheStatementUsesAreAsked)
{
    CBoKSqlParamWiz wiz(QStringLiteral("SELECT a FROM T WHERE b = :2"));
    for (int n : {1, 3, 4, 5})
        EXPECT_FALSE(wiz.IsPouzity(n)) << n;
    EXPECT_TRUE(wiz.IsPouzity(2));
    EXPECT_FALSE(wiz.IsPouzity(0));
    EXPECT_FALSE(wiz.IsPouzity(6));
    // Parameter 2 is required; the others may stay empty.
    int parametr = -1;
    EXPECT_EQ(wiz.Potvrdit(parametr), CBoKSqlParamWiz::kChybaChybiParametr);
    EXPECT_EQ(parametr, 2);
    wiz.m_hodnoty[1] = QStringLiteral("15");
    EXPECT_EQ(wiz.Potvrdit(parametr), 0);
    EXPECT_EQ(parametr, 0);
    const CAoDotazHodnoty& vysledek = wiz.GetVysledek();
    EXPECT_FALSE(vysledek.hodnoty[0].isValid());
    EXPECT_EQ(vysledek.hodnoty[1], QVariant(qlonglong(15)));
    EXPECT_FALSE(vysledek.prepsat);
}

TEST(SqlParamWizTest, ValuesAreCheckedInOrderAndTakenAsTextsOrNumbers)
{
    CBoKSqlParamWiz wiz(QStringLiteral("SELECT a FROM T WHERE b = :1 AND c = :2 AND d = :3"));
    wiz.m_hodnoty = {QString(), QStringLiteral("abc"), QString()};
    int parametr = 0;
    // The first missing value is told first, then a value that is no number.
    EXPECT_EQ(wiz.Potvrdit(parametr), CBoKSqlParamWiz::kChybaChybiParametr);
    EXPECT_EQ(parametr, 1);
    wiz.m_hodnoty[0] = QStringLiteral("12,5");
    EXPECT_EQ(wiz.Potvrdit(parametr), CBoKSqlParamWiz::kChybaCislo);
    EXPECT_EQ(parametr, 2);
    // Marked as a text it is taken as typed, an apostrophe too.
    wiz.m_hodnoty[1] = QStringLiteral("O'Brien");
    wiz.m_text[1] = true;
    wiz.m_hodnoty[2] = QStringLiteral(" -7 ");
    wiz.m_prepsat = true;
    ASSERT_EQ(wiz.Potvrdit(parametr), 0);
    const CAoDotazHodnoty& vysledek = wiz.GetVysledek();
    EXPECT_EQ(vysledek.hodnoty[0], QVariant(12.5)); // a decimal comma
    EXPECT_EQ(vysledek.hodnoty[1], QVariant(QStringLiteral("O'Brien")));
    EXPECT_EQ(vysledek.hodnoty[2], QVariant(qlonglong(-7)));
    EXPECT_TRUE(vysledek.prepsat);
}

TEST(SqlParamWizTest, StatementMustStayAPlainQuery)
{
    const struct
    {
        const char* sql;
        const char* hodnota;
        bool text;
        int vysledek;
    } pripady[] = {
        // Lower case passes: the test is on an upper-case copy.
        {"select a from t where b = :1", "5", false, 0},
        // A forbidden word anywhere fails, inside a name too.
        {"SELECT updated_at FROM T WHERE b = :1", "5", false, CBoKSqlParamWiz::kChybaSyntaxe},
        // ... and inside a value: the value 'drop' is read as the statement would have it.
        {"SELECT a FROM T WHERE b = :1", "drop", true, CBoKSqlParamWiz::kChybaSyntaxe},
        // Without FROM it is no query.
        {"SELECT :1", "5", false, CBoKSqlParamWiz::kChybaSyntaxe},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.sql);
        CBoKSqlParamWiz wiz(QString::fromUtf8(p.sql));
        wiz.m_hodnoty[0] = QString::fromUtf8(p.hodnota);
        wiz.m_text[0] = p.text;
        int parametr = -1;
        EXPECT_EQ(wiz.Potvrdit(parametr), p.vysledek);
        EXPECT_EQ(parametr, 0);
    }
}

// The shapes of select the block of employees answers: only a select of one table's columns by
// the firm, the employee and perhaps the month is one employee's, and only a select of a
// table's rows without functions, subqueries or texts is a table's; the parts are the text's
// own, words in any letter case.

#include "db/RozborSelectu.h"

#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <gtest/gtest.h>
#include <optional>

TEST(RozborSelectuTest, ASelectOfOneEmployeesRowsIsToldWithItsParts)
{
    const struct
    {
        const char* text;
        // Empty where the select is of no employee's rows.
        const char* sloupce;
        const char* tabulka;
        const char* jmeno;
        const char* sloupec;
        bool mesic;
    } cases[] = {
        {"SELECT [a],[b] FROM [MZDA] WHERE [firma_id]=? AND [pracovnik_id]=? AND [mesic]=? ",
         "[a],[b]", "[MZDA]", "MZDA", "[pracovnik_id]", true},
        {"select a from MZDA where [FIRMA_ID] = ? and [PPracovnik_ID]=?", "a", "MZDA", "MZDA",
         "[PPracovnik_ID]", false},
        // The list of columns is the longest one that leaves a whole select.
        {"SELECT a FROM b FROM [T] WHERE [firma_id]=? AND [pracovnik_id]=?", "a FROM b", "[T]", "T",
         "[pracovnik_id]", false},
        {"SELECT a FROM [T WHERE [firma_id]=?\tAND\n[ppracovnik_id] =?\n", "a", "[T", "T",
         "[ppracovnik_id]", false},
        {"SELECT a FROM T WHERE [firma_id]=? AND [pracovnik_id]=? AND [mesic]=? AND [kod]=?", "",
         "", "", "", false},
        {"SELECT a FROM T WHERE [firma_id]=? AND[pracovnik_id]=?", "", "", "", "", false},
        {"SELECT a FROM T WHERE [firma_id]=? AND [pracovnik_id]=? ORDER BY a", "", "", "", "",
         false},
        {"SELECT a FROM T WHERE [firma_id]=? AND [pracovnici_id]=?", "", "", "", "", false},
        {"SELECT count(a) FROM T WHERE [firma_id]=? AND [pracovnik_id]=?", "", "", "", "", false},
        {"SELECT FROM T WHERE [firma_id]=? AND [pracovnik_id]=?", "", "", "", "", false},
        {" SELECT a FROM T WHERE [firma_id]=? AND [pracovnik_id]=?", "", "", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        const std::optional<SelectPracovnika> select = RozborSelectuPracovnika(text);
        ASSERT_EQ(select.has_value(), *c.sloupce != '\0');
        if (!select)
            continue;
        EXPECT_EQ(select->sloupce, QLatin1String(c.sloupce));
        EXPECT_EQ(select->tabulka, QLatin1String(c.tabulka));
        EXPECT_EQ(select->jmeno, QLatin1String(c.jmeno));
        EXPECT_EQ(select->sloupecPracovnika, QLatin1String(c.sloupec));
        EXPECT_EQ(select->mesic, c.mesic);
    }
}

TEST(RozborSelectuTest, ASelectOfATablesRowsWithoutFunctionsOrTextsIsToldByItsTable)
{
    const struct
    {
        const char* text;
        const char* tabulka; // empty where the select is of no such shape
    } cases[] = {
        {"SELECT [a],[b] FROM [MZDA]", "MZDA"},
        {"select a from Dan where x = ? and y = 2 order by a", "Dan"},
        {"SELECT a FROM T ORDER BY [a] DESC, b\n", "T"},
        {"SELECT a FROM b FROM [T] WHERE x=?", "T"},
        {"SELECT a FROM T WHERE x IN (1,2)", ""},
        {"SELECT a FROM T WHERE x='a'", ""},
        {"SELECT a FROM T WHERE x=1; DELETE FROM T", ""},
        {"SELECT a FROM T ORDER BY a;", ""},
        {"SELECT a FROM T ORDER BY ", ""},
        {"SELECT a FROM T GROUP BY a", ""},
        {"SELECT count(*) FROM T", ""},
        {"SELECT a FROM T AS u", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        const std::optional<QStringView> tabulka = RozborSelectuTabulky(text);
        ASSERT_EQ(tabulka.has_value(), *c.tabulka != '\0');
        if (tabulka) {
            EXPECT_EQ(*tabulka, QLatin1String(c.tabulka));
        }
    }
}

/*
 * Checks the switch to the Czech locale and the choice of a text by its number and language. A
 * lookup may be given a module's three tables, which are tried before the program's own texts for
 * languages other than 1. Where neither has the text, the caller's string must stay as it was.
 */
#include "common/Language.h"

#include "platform/StringTable.h"

#include <QLocale>
#include <gtest/gtest.h>

using platform::StringTable;
using platform::StringTables;

TEST(LanguageTest, CzechLocaleAfterSetting)
{
    // An English default comes first, so that the later true result is the work of SetCzechLocale
    // and not of the machine's settings. The default locale is shared by the whole process and
    // stays Czech after this test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_FALSE(IsCzechLocale());
    SetCzechLocale();
    EXPECT_TRUE(IsCzechLocale());
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
}

TEST(LanguageTest, LoadsTextsOfALanguageWithTheProgramsOwnAsFallback)
{
    // The order of the tables matters: language 2 reads the second and language 3 the third, as
    // does the unknown 7 in the cases below. The first holds a text that language 1 must not
    // return.
    const StringTables modul(StringTable::parse("5246\tLeden (modul)\n"),
                             StringTable::parse("5246\tJanuary\n5247\t\n"),
                             StringTable::parse("5246\tJanuar\n"));
    struct Case
    {
        int id;
        quint8 jazyk;
        const StringTables* modul;
        const char* expected;
    };
    const Case cases[] = {
        {5246, 2, &modul, "January"},      {5246, 3, &modul, "Januar"}, {5246, 7, &modul, "Januar"},
        {5246, 1, &modul, "Leden"},        // language 1 ignores the module
        {5247, 2, &modul, "Únor"},         // an empty entry falls back to the program's own text
        {5248, 2, &modul, "Březen"},       // the module lacks the entry
        {5248, 2, nullptr, "March"},       // the program's own English text
        {5407, 2, nullptr, "%2.0f/%4.0f"}, // no English text: the program's own (Czech) one
        {5248, 1, nullptr, "Březen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " language " << int(c.jazyk));
        // A known text is put in first, so a lookup that returns true without writing anything
        // fails the comparison.
        QString text = QStringLiteral("before");
        EXPECT_TRUE(LoadStringJazyk(text, c.id, c.jazyk, c.modul));
        EXPECT_EQ(text, QString::fromUtf8(c.expected));
    }
}

TEST(LanguageTest, MissingTextLeavesTheTextUnchanged)
{
    // Number 99999 stands in the module's second table alone, which proves that a text unknown to
    // the program itself is still found.
    const StringTables modul(StringTable::parse(""), StringTable::parse("99999\tonly English\n"),
                             StringTable::parse(""));
    QString text = QStringLiteral("before");
    EXPECT_FALSE(LoadStringJazyk(text, 99998, 1));
    EXPECT_FALSE(LoadStringJazyk(text, 99998, 2, &modul));
    EXPECT_EQ(text, QStringLiteral("before"));
    EXPECT_TRUE(LoadStringJazyk(text, 99999, 2, &modul));
    EXPECT_EQ(text, QStringLiteral("only English"));
}

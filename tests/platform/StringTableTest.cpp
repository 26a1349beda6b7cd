#include "platform/StringTable.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>
#include <optional>

using platform::Language;
using platform::StringTable;
using platform::StringTables;

TEST(StringTableTest, ParsesEscapesCommentsAndBadLines)
{
    int malformed = -1;
    const auto table = StringTable::parse("# comment\n"
                                          "10\tfirst\\nsecond\r\n"
                                          "11\ta\\tb \\\\n\n"
                                          "abc\tnot a number\n"
                                          "12 without a tab\n"
                                          "10\trepeated id\n"
                                          "13\tescapes \\r\\q\\\\ and the last alone \\\n"
                                          "14\tno escape\n"
                                          "+15\tsigned id\n"
                                          "0000000016\tten digits\n"
                                          "4294967313\tbeyond an int\n"
                                          "\n",
                                          &malformed);
    EXPECT_EQ(table.size(), 6);
    EXPECT_EQ(table.find(10), QStringLiteral("first\nsecond"));
    EXPECT_EQ(table.find(11), QStringLiteral("a\tb \\n"));
    EXPECT_FALSE(table.find(12).has_value());
    // An unknown escape stands for the character, a backslash at the end for itself.
    EXPECT_EQ(table.find(13), QStringLiteral("escapes \rq\\ and the last alone \\"));
    EXPECT_EQ(table.find(14), QStringLiteral("no escape"));
    // Ids other than a few plain digits are read as general numbers; one beyond an int is bad
    // (2^32 + 17 must not wrap round to 17).
    EXPECT_EQ(table.find(15), QStringLiteral("signed id"));
    EXPECT_EQ(table.find(16), QStringLiteral("ten digits"));
    EXPECT_FALSE(table.find(17).has_value());
    EXPECT_EQ(malformed, 4);
}

// Each text is what the table's UTF-8 gives, read as a whole: a byte order mark is dropped only
// at the table's start, a broken character before a line feed or a tab stays in its line as
// replacement characters, and a line that begins with a mark has no id.
TEST(StringTableTest, ReadsEachTextAsTheWholeTablesUtf8Gives)
{
    const QChar mark(0xFEFF);
    const QChar broken(QChar::ReplacementCharacter);
    const struct
    {
        QByteArray tsv;
        int id;
        std::optional<QString> text;
    } cases[] = {
        {"\xEF\xBB\xBF\x31\tprvn\xC3\xAD\n", 1, QStringLiteral("první")},
        {"1\tx\n2\t\xEF\xBB\xBFznak\n", 2, mark + QStringLiteral("znak")},
        {"1\tx\n\xEF\xBB\xBF\x33\tthree\n", 3, std::nullopt},
        {"4\tk\xC3\n5\tx\n", 4, QStringLiteral("k") + broken},
        {"5\xC3\tbroken id\n", 5, std::nullopt},
        {"6\t\xC4\x8D\xC3\xA1ra\\t\xEF\xBB\xBF\r\n", 6, QStringLiteral("čára\t") + mark},
        // A character cut after two of its three bytes: each byte is one replacement.
        {"7\t\xE2\x82\tx\n", 7, QString(2, broken) + QStringLiteral("\tx")},
        {"8\t1\xE2\x80\x93\x32 \xE2\x82\xAC\n", 8, QStringLiteral("1–2 €")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tsv.toHex().toStdString());
        EXPECT_EQ(StringTable::parse(c.tsv).find(c.id), c.text);
    }
}

// A text is decoded when first asked for: from the table's own bytes, not from those it was
// parsed from, and the same in each copy of the table, asked before or after the copy.
TEST(StringTableTest, TextsComeFromTheTablesOwnBytesInEveryCopy)
{
    QByteArray bytes("1\tjedna\n2\tdva\\ttři\n3\ttři\n");
    const StringTable table = StringTable::parse(bytes);
    EXPECT_EQ(table.find(3), QStringLiteral("tři"));
    const StringTable copy = table;
    bytes.fill('x');
    bytes.clear();
    bytes.squeeze();
    EXPECT_EQ(copy.find(2), QStringLiteral("dva\ttři"));
    EXPECT_EQ(table.find(2), QStringLiteral("dva\ttři"));
    EXPECT_EQ(table.find(1), QStringLiteral("jedna"));
    EXPECT_EQ(copy.find(1), QStringLiteral("jedna"));
    EXPECT_EQ(copy.find(3), QStringLiteral("tři"));
    EXPECT_FALSE(copy.find(4).has_value());
}

TEST(StringTableTest, FallsBackToCzechWhenLanguageLacksText)
{
    const StringTables tables(StringTable::parse("1\tjedna\n2\tdva\n3\ttři\n"),
                              StringTable::parse("1\tone\n2\t\n"), StringTable::parse("3\tdrei\n"));
    EXPECT_EQ(tables.text(1, Language::English), QStringLiteral("one"));
    EXPECT_EQ(tables.text(2, Language::English), QStringLiteral("dva")); // empty counts as missing
    EXPECT_EQ(tables.text(3, Language::English), QStringLiteral("tři"));
    EXPECT_EQ(tables.text(3, Language::German), QStringLiteral("drei"));
    EXPECT_EQ(tables.text(1, Language::German), QStringLiteral("jedna"));
    EXPECT_FALSE(tables.find(4, Language::English).has_value());
    EXPECT_TRUE(tables.text(4).isEmpty());
}

TEST(StringTableTest, CompiledCzechTableHasTextsWithLineBreaks)
{
    const auto& tables = StringTables::compiled();
    // A wage component's entry: name, then short name.
    EXPECT_EQ(tables.text(21000), QStringLiteral("Základní plat\nZákladní plat"));
    EXPECT_EQ(tables.text(57344, Language::English), QStringLiteral("Zulpas"));
    const QString question = tables.text(10114);
    EXPECT_TRUE(question.startsWith(QStringLiteral("Zadaný adresář pro export\n<<%s>>")));
    EXPECT_FALSE(tables.find(999999).has_value());
}

// Every compiled table must parse without a malformed or repeated line: a repeated id
// would silently hide the later text.
TEST(StringTableTest, CompiledTablesAreWellFormed)
{
    for (const char* name : {":/strings/cs.tsv", ":/strings/en.tsv", ":/strings/de.tsv"}) {
        SCOPED_TRACE(name);
        (void)StringTables::compiled(); // registers the resources
        QFile file(QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        int malformed = -1;
        StringTable::parse(file.readAll(), &malformed);
        EXPECT_EQ(malformed, 0);
    }
}

// The program runs on this platform: no text of any language names another operating system,
// its database engine or its fonts. Allowed are the names of what the program speaks to: the
// code page of old exchange files ("Windows-1250") and a database server it connects to.
TEST(StringTableTest, NoTextNamesAnotherSystemOrItsPrograms)
{
    const auto& tables = StringTables::compiled();
    const QStringList cizi = {QStringLiteral("Windows"),   QStringLiteral("Microsoft"),
                              QStringLiteral("MS Access"), QStringLiteral("MS Sans Serif"),
                              QStringLiteral("Arial"),     QStringLiteral("Times New Roman"),
                              QStringLiteral("Wingdings"), QStringLiteral("Tahoma")};
    for (const Language jazyk : {Language::Czech, Language::English, Language::German}) {
        const StringTable& tabulka = tables.table(jazyk);
        for (const int id : tabulka.ids()) {
            QString text = tabulka.find(id).value_or(QString());
            text.remove(QStringLiteral("Windows-1250"));
            text.remove(QStringLiteral("Microsoft SQL Server"));
            for (const QString& nazev : cizi)
                EXPECT_FALSE(text.contains(nazev, Qt::CaseInsensitive))
                    << id << ": " << text.toStdString();
        }
    }
}

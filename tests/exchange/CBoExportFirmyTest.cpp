// The firm export's file: its name from the firm's name, its fields escaped, its lines in the
// Windows code page with CR LF, written whole or not at all.

#include "exchange/CBoExportFirmy.h"

#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(CBoExportFirmyTest, TheFileIsNamedAfterTheFirmAndStaysInTheFolder)
{
    const struct
    {
        const char* firma;
        const char* soubor;
    } radky[] = {
        {"Pila s.r.o.", "Pila sro.TXT"},
        {"A&B; C, D.", "AB C D.TXT"},
        // The rest by the one file-name rule: separators, what no file system takes and
        // control characters become "_", blanks at either end go; dots cannot lead out of the
        // folder.
        {"../../etc/x", "__etc_x.TXT"},
        {"Dílna\x01\n", "Dílna_.TXT"},
        {"Dřevo: A/B ", "Dřevo_ A_B.TXT"},
        {"...", "FIRMA.TXT"},
        {"  ", "FIRMA.TXT"},
    };
    for (const auto& r : radky)
        EXPECT_EQ(CBoExportFirmy::NazevSouboru(QStringLiteral("/data/archiv"),
                                               QString::fromUtf8(r.firma)),
                  QStringLiteral("/data/archiv/") + QString::fromUtf8(r.soubor))
            << r.firma;
}

// Each field of a record ends with the separator; a separator, a backslash or a line break in
// a field is escaped with a backslash, so that the field is read back whole.
TEST(CBoExportFirmyTest, AFieldKeepsItsSeparatorsAndLineBreaksEscaped)
{
    const struct
    {
        int id;
        QStringList pole;
        const char* veta;
    } pripady[] = {
        {7,
         {QStringLiteral("a|b\\c\nd\re"), QString(), QStringLiteral("Dílna")},
         "@7||a\\|b\\\\c\\nd\\re||Dílna|"},
        {3, {QStringLiteral("\\|"), QStringLiteral("x")}, "@3||\\\\\\||x|"},
        {104, {}, "@104||"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(CBoExportFirmy::Veta(p.id, p.pole), QString::fromUtf8(p.veta)) << p.veta;
}

TEST(CBoExportFirmyTest, TheLinesAreWrittenWholeInTheWindowsCodePage)
{
    TempFolder slozka;
    const QString cesta = slozka.file("Pila.TXT");
    ASSERT_TRUE(CBoExportFirmy::Zapsat(
        cesta, {QStringLiteral("@101||Dílna|"), QStringLiteral("@102||Šroubárna|")}));
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    // After the mark of the program's own files: "í" is 0xED and "Š" 0x8A in Windows-1250.
    EXPECT_EQ(soubor.readAll(), QByteArray("#ZULPAS ESCAPE 1\r\n"
                                           "@101||D\xEDlna|\r\n@102||\x8Aroub\xE1rna|\r\n"));
    soubor.close();

    // A folder that does not exist takes nothing, and an old file stays as it was.
    EXPECT_FALSE(CBoExportFirmy::Zapsat(slozka.file("chybi/Pila.TXT"), {QStringLiteral("@101||")}));
    EXPECT_FALSE(QDir(slozka.file("chybi")).exists());
    EXPECT_TRUE(CBoExportFirmy::Zapsat(cesta, {QStringLiteral("@100||")}));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    EXPECT_EQ(soubor.readAll(), QByteArray("#ZULPAS ESCAPE 1\r\n@100||\r\n"));
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList{QStringLiteral("Pila.TXT")});
}

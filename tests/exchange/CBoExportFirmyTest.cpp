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

TEST(CBoExportFirmyTest, AFieldKeepsItsSeparatorsAndLineBreaksEscaped)
{
    EXPECT_EQ(CBoExportFirmy::Pole(QStringLiteral("a|b\\c\nd\re")),
              QStringLiteral("a\\|b\\\\c\\nd\\re"));
    EXPECT_EQ(CBoExportFirmy::Pole(QStringLiteral("Dílna")), QStringLiteral("Dílna"));
}

TEST(CBoExportFirmyTest, TheLinesAreWrittenWholeInTheWindowsCodePage)
{
    TempFolder slozka;
    const QString cesta = slozka.file("Pila.TXT");
    ASSERT_TRUE(CBoExportFirmy::Zapsat(
        cesta, {QStringLiteral("@101||Dílna|"), QStringLiteral("@102||Šroubárna|")}));
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    // "í" is 0xED and "Š" 0x8A in Windows-1250.
    EXPECT_EQ(soubor.readAll(), QByteArray("@101||D\xEDlna|\r\n@102||\x8Aroub\xE1rna|\r\n"));
    soubor.close();

    // A folder that does not exist takes nothing, and an old file stays as it was.
    EXPECT_FALSE(CBoExportFirmy::Zapsat(slozka.file("chybi/Pila.TXT"), {QStringLiteral("@101||")}));
    EXPECT_FALSE(QDir(slozka.file("chybi")).exists());
    EXPECT_TRUE(CBoExportFirmy::Zapsat(cesta, {QStringLiteral("@100||")}));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    EXPECT_EQ(soubor.readAll(), QByteArray("@100||\r\n"));
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList{QStringLiteral("Pila.TXT")});
}

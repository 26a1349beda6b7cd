#include "forms/NastaveniCesta.h"

#include <gtest/gtest.h>

// The folder an imported settings file names always ends up inside the archive folder; one
// already inside it (a file of another firm of the same data set) stays where it was.
TEST(NastaveniCestaTest, AnImportedFolderEndsInsideTheArchiveFolder)
{
    const struct
    {
        const char* slozka;
        const char* cesta;
    } pripady[] = {
        // Inside the archive folder: kept as it is.
        {"/data/archiv/banka", "/data/archiv/banka"},
        {"/data/archiv/", "/data/archiv"},
        {"/data/archiv/./banka/", "/data/archiv/banka"},
        // A relative folder goes under the archive folder.
        {"banka", "/data/archiv/banka"},
        // Outside it: its plain names under the archive folder, drive and ".." dropped.
        {"C:\\EXPORT\\BANKA", "/data/archiv/EXPORT/BANKA"},
        {"/data/archiv/../etc", "/data/archiv/data/archiv/etc"},
        {"/data/archivX/a", "/data/archiv/data/archivX/a"},
        {"", "/data/archiv"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.slozka);
        EXPECT_EQ(
            NastaveniCesta::Slozka(QStringLiteral("/data/archiv"), QString::fromUtf8(p.slozka)),
            QString::fromUtf8(p.cesta));
    }
    EXPECT_EQ(NastaveniCesta::Slozka(QString(), QStringLiteral("/data/archiv/banka")), QString());
}

// A medium's name, typed or read from a file, becomes a file name inside the archive folder:
// characters that would name another folder become "_", as does a leading dot; blanks at the
// ends go.
TEST(NastaveniCestaTest, ASettingsFileStaysInsideTheArchiveFolderWhateverTheName)
{
    const struct
    {
        const char* archiv;
        const char* nazev;
        const char* cesta;
    } pripady[] = {
        {"/data/archiv", "BANKA", "/data/archiv/BANKA.TXT"},
        {"/data/archiv/", "BANKA", "/data/archiv/BANKA.TXT"},
        // "../x": the slash becomes "_", and so does the leading dot.
        {"/data/archiv", "../x", "/data/archiv/_._x.TXT"},
        {"/data/archiv", "C:\\WIN\\A", "/data/archiv/C__WIN_A.TXT"},
        {"/data/archiv", " A ", "/data/archiv/A.TXT"},
        // A name of dots alone names no folder.
        {"/data/archiv", "..", "/data/archiv/__.TXT"},
        // Nothing left of the name, or no archive folder: no path at all.
        {"/data/archiv", "  ", ""},
        {"", "BANKA", ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(NastaveniCesta::Soubor(QString::fromUtf8(p.archiv), QString::fromUtf8(p.nazev)),
                  QString::fromUtf8(p.cesta));
    }
}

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

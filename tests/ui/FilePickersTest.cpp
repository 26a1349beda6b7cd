/*
 * Checks the pure helpers behind the file and folder pickers, without opening a dialog: the start
 * folder, the chosen folder, the name filters and the picker's set-up are compared as plain
 * values.
 */
#include "ui/FilePickers.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(FilePickersTest, StartFolderDropsTheClosingSeparatorExceptAtARoot)
{
    EXPECT_EQ(GetStartAdresar(QStringLiteral("/data/archiv/")), u"/data/archiv");
    EXPECT_EQ(GetStartAdresar(QStringLiteral("/data/archiv")), u"/data/archiv");
    EXPECT_EQ(GetStartAdresar(QStringLiteral("/")), u"/");
    // Backslash paths follow the same rule as slash paths; in "C:\" the separator belongs to the
    // root, so it stays.
    EXPECT_EQ(GetStartAdresar(QStringLiteral("C:\\Data\\")), u"C:\\Data");
    EXPECT_EQ(GetStartAdresar(QStringLiteral("C:\\")), u"C:\\");
    EXPECT_EQ(GetStartAdresar(QString()), QDir::currentPath());
}

TEST(FilePickersTest, ChosenFolderGetsOneClosingSeparatorWhenAsked)
{
    EXPECT_EQ(GetVybranyAdresar(QStringLiteral("/data"), true), u"/data/");
    // The root already ends in a separator, so a second one is not added.
    EXPECT_EQ(GetVybranyAdresar(QStringLiteral("/"), true), u"/");
    EXPECT_EQ(GetVybranyAdresar(QStringLiteral("/data"), false), u"/data");
}

TEST(FilePickersTest, FilterPairsBecomeNameFilters)
{
    // Descriptions and patterns alternate, each ended by a null character; an empty description
    // ends the list, so "ignored" must not appear. The first description already carries its
    // pattern and stays as it is, while "(zip)" is no pattern, so "(*.zuw)" is still added.
    // Semicolons between patterns become spaces.
    const QString filter = QStringLiteral("Microsoft Access Databases (*.mdb)") + QChar(0) +
                           QStringLiteral("*.mdb") + QChar(0) + QStringLiteral("Texty") + QChar(0) +
                           QStringLiteral("*.txt;*.csv") + QChar(0) +
                           QStringLiteral("Archiv (zip)") + QChar(0) + QStringLiteral("*.zuw") +
                           QChar(0) + QChar(0) + QStringLiteral("ignored") + QChar(0);
    EXPECT_EQ(GetNameFilters(filter), (QStringList{"Microsoft Access Databases (*.mdb)",
                                                   "Texty (*.txt *.csv)", "Archiv (zip) (*.zuw)"}));
    EXPECT_TRUE(GetNameFilters(QString()).isEmpty());
    // Patterns repeated with commas in the description are not given twice either.
    const QString archivy = QStringLiteral("Archivy(*.zuw,*.dat)") + QChar(0) +
                            QStringLiteral("*.zuw;*.dat") + QChar(0) + QChar(0);
    EXPECT_EQ(GetNameFilters(archivy), QStringList{"Archivy (*.zuw *.dat)"});
}

TEST(FilePickersTest, FilePickerSetUp)
{
    const CAoSouborVyber existing =
        GetSouborVyber(QStringLiteral("Databáze"), std::nullopt, QStringLiteral("/data"), true,
                       QStringLiteral("novy.db"));
    EXPECT_EQ(existing.caption, u"Databáze");
    EXPECT_EQ(existing.directory, u"/data");
    EXPECT_TRUE(existing.nameFilters.isEmpty());
    EXPECT_TRUE(existing.fileName.isEmpty()); // an existing file: the initial name is not used
    EXPECT_TRUE(existing.fileMustExist);

    // With no folder given the picker starts in the current one, and as the file may be new, the
    // initial name is kept.
    const CAoSouborVyber fresh = GetSouborVyber(std::nullopt, std::nullopt, std::nullopt, false,
                                                QStringLiteral("export.reg"));
    EXPECT_TRUE(fresh.caption.isEmpty());
    EXPECT_EQ(fresh.directory, QDir::currentPath());
    EXPECT_EQ(fresh.fileName, u"export.reg");
    EXPECT_FALSE(fresh.fileMustExist);
}

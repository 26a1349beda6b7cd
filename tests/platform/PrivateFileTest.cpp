#include "platform/PrivateFile.h"

#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "support/FileBytes.h"
#include "support/PrivateFileChecks.h"
#include "support/TempFolder.h"
#include "support/ZabitiPresunu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions rights = {})
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    if (rights) {
        ASSERT_TRUE(file.setPermissions(rights));
    }
}

QString linkText(const QString& path)
{
    return platform::formatPrintf(platform::tr(43020), {QDir::toNativeSeparators(path)});
}

// What a link under a writer's name may lead to: nothing, or a file of the clerk's own.
struct PlantedLink
{
    const char* name;
    bool targetExists;
};
constexpr PlantedLink kLinks[] = {{"dangling", false}, {"to the clerk's file", true}};

} // namespace

// A file written whole, or by name as a library writes it (even one that puts a file of its
// own rights under the temporary name), ends its owner's alone under the usual umask, with an
// earlier file of the name 0644 replaced.
TEST(PrivateFileTest, AFileIsItsOwnersAloneHoweverItWasWritten)
{
    const UmaskScope umask;
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("vystup.txt"));
    writeFile(path, "old",
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                  QFileDevice::ReadOther);
    {
        platform::PrivateFile file(path);
        ASSERT_TRUE(file.Open());
        EXPECT_TRUE(QFileInfo(file.fileName()).fileName().startsWith(u".vystup.txt."));
        file.write("new");
        ASSERT_TRUE(file.Commit()) << file.errorString().toStdString();
    }
    EXPECT_EQ(fileMode(path), 0600);
    EXPECT_EQ(readFile(path), "new");

    // A library's own file under the temporary name, made 0644 by the umask.
    platform::PrivateFile byName(path);
    ASSERT_TRUE(byName.Open());
    byName.close();
    const QString temporary = byName.fileName();
    ASSERT_TRUE(QFile::remove(temporary));
    writeFile(temporary, "library");
    ASSERT_EQ(fileMode(temporary), 0644);
    ASSERT_TRUE(byName.Commit()) << byName.errorString().toStdString();
    EXPECT_EQ(fileMode(path), 0600);
    EXPECT_EQ(readFile(path), "library");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("vystup.txt")});
}

// A writer killed as its file was about to go in leaves the file (names, birth numbers) in its
// private folder only, for its owner alone, and the next file written into that folder takes
// it away: nothing of it stays beside the earlier file.
TEST(PrivateFileTest, AKilledWritersFileGoesWithTheNextWriteIntoItsFolder)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("EXP02.TXT"));
    writeFile(path, "earlier");
    EXPECT_TRUE(ZabitPriPresunu(0, [&] {
        platform::PrivateFile file(path);
        if (file.Open() && file.write("@1||Novotna|Eva|8551011234|") > 0)
            file.Commit();
    }));
    const QStringList left = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::NoDotAndDotDot);
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left.last(), QStringLiteral("EXP02.TXT"));
    EXPECT_TRUE(left.first().startsWith(QStringLiteral(".zulpas-")));
    EXPECT_EQ(fileMode(folder.file(left.first())), 0700);
    EXPECT_EQ(readFile(path), "earlier");
    {
        platform::PrivateFile next(folder.file(QStringLiteral("EXP01.TXT")));
        ASSERT_TRUE(next.Open());
        next.write("firm");
        ASSERT_TRUE(next.Commit()) << next.errorString().toStdString();
    }
    EXPECT_EQ(
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{"EXP01.TXT", "EXP02.TXT"}));
    EXPECT_EQ(readFile(path), "earlier");
}

// A link under the name, planted before the write or while it runs, is refused with its
// message: the link stays, what it leads to is neither changed nor made.
TEST(PrivateFileTest, ALinkUnderTheNameIsRefusedAndWhatItLeadsToStaysAsItWas)
{
    for (const PlantedLink& link : kLinks) {
        for (const bool whileWriting : {false, true}) {
            SCOPED_TRACE(std::string(link.name) + (whileWriting ? ", while writing" : ""));
            TempFolder folder;
            const QString target = folder.file(QStringLiteral("clerks.txt"));
            const QString path = folder.file(QStringLiteral("vystup.txt"));
            if (link.targetExists) {
                writeFile(target, "clerk's own");
            }
            if (!whileWriting) {
                ASSERT_TRUE(QFile::link(target, path));
            }
            platform::PrivateFile file(path);
            if (whileWriting) {
                ASSERT_TRUE(file.Open());
                file.write("secret");
                ASSERT_TRUE(QFile::link(target, path));
                EXPECT_FALSE(file.Commit());
            } else {
                EXPECT_FALSE(file.Open());
            }
            EXPECT_EQ(file.errorString(), linkText(path));
            EXPECT_TRUE(QFileInfo(path).isSymLink());
            EXPECT_EQ(QFileInfo::exists(target), link.targetExists);
            if (link.targetExists) {
                EXPECT_EQ(readFile(target), "clerk's own");
            }
        }
    }
}

// A log the program adds to is created 0600, an earlier one made so and added to; a link
// under its name is refused with its message and leads nowhere.
TEST(PrivateFileTest, ALogIsAddedToForItsOwnerAloneAndNeverThroughALink)
{
    const UmaskScope umask;
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("import.log"));
    for (const bool truncate : {false, false, true}) {
        QFile log;
        QString error;
        ASSERT_TRUE(platform::OpenPrivateLog(log, path, truncate, &error)) << error.toStdString();
        log.write("line\n");
        log.close();
        EXPECT_EQ(fileMode(path), 0600);
    }
    EXPECT_EQ(readFile(path), "line\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadOther));
    {
        QFile log;
        ASSERT_TRUE(platform::OpenPrivateLog(log, path, false));
        log.write("more\n");
    }
    EXPECT_EQ(readFile(path), "line\nmore\n");
    EXPECT_EQ(fileMode(path), 0600);

    for (const PlantedLink& link : kLinks) {
        SCOPED_TRACE(link.name);
        TempFolder other;
        const QString target = other.file(QStringLiteral("clerks.txt"));
        const QString linked = other.file(QStringLiteral("import.log"));
        if (link.targetExists) {
            writeFile(target, "clerk's own");
        }
        ASSERT_TRUE(QFile::link(target, linked));
        QFile log;
        QString error;
        EXPECT_FALSE(platform::OpenPrivateLog(log, linked, false, &error));
        EXPECT_FALSE(log.isOpen());
        EXPECT_EQ(error, linkText(linked));
        EXPECT_EQ(QFileInfo::exists(target), link.targetExists);
        if (link.targetExists) {
            EXPECT_EQ(readFile(target), "clerk's own");
        }
    }
}

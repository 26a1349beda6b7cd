#include "platform/PrivateFolder.h"

#include "platform/PrivateFile.h"
#include "support/FileBytes.h"
#include "support/PrivateFileChecks.h"
#include "support/TempFolder.h"
#include "support/ZabitiPrikazu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Writes a file of the private folder through its descriptor.
void putStaged(platform::PrivateFolder& folder, const QString& name, const QByteArray& bytes)
{
    const int fd = folder.CreateFile(name);
    ASSERT_GE(fd, 0) << folder.ErrorString().toStdString();
    EXPECT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
}

QStringList allNames(const QString& path)
{
    return QDir(path).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

} // namespace

// Two files, one written through its descriptor and one by a name the way a library writes it,
// replace the earlier pair together; they are their owner's alone, and nothing else is left.
TEST(PrivateFolderTest, APairReplacesTheEarlierPairAndLeavesNothingElse)
{
    UmaskScope umask;
    TempFolder target;
    putFile(target.file(QStringLiteral("EXP01.TXT")), "old firm");
    putFile(target.file(QStringLiteral("EXP02.TXT")), "old employees");
    {
        platform::PrivateFolder folder(target.path());
        ASSERT_TRUE(folder.Open()) << folder.ErrorString().toStdString();
        // The private folder is for its owner alone.
        const QStringList made = allNames(target.path());
        ASSERT_EQ(made.size(), 3);
        EXPECT_EQ(fileMode(target.file(made.first())), 0700);
        putStaged(folder, QStringLiteral("a"), "new firm");
        putFile(folder.FilePath(QStringLiteral("b")), "new employees");
        ASSERT_TRUE(
            folder.Commit({{QStringLiteral("a"), target.file(QStringLiteral("EXP01.TXT"))},
                           {QStringLiteral("b"), target.file(QStringLiteral("EXP02.TXT"))}}))
            << folder.ErrorString().toStdString();
    }
    EXPECT_EQ(allNames(target.path()), (QStringList{"EXP01.TXT", "EXP02.TXT"}));
    EXPECT_EQ(readFile(target.file(QStringLiteral("EXP01.TXT"))), "new firm");
    EXPECT_EQ(readFile(target.file(QStringLiteral("EXP02.TXT"))), "new employees");
    EXPECT_EQ(fileMode(target.file(QStringLiteral("EXP02.TXT"))), 0600);
}

// A place that cannot take its file (a folder, a link) refuses the whole pair before anything
// moves: the earlier files stay as they were, the link and what it leads to too.
TEST(PrivateFolderTest, APlaceThatCannotTakeItsFileKeepsTheWholeEarlierPair)
{
    TempFolder target;
    TempFolder elsewhere;
    putFile(elsewhere.file(QStringLiteral("mine.txt")), "mine");
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "link" : "folder");
        putFile(target.file(QStringLiteral("EXP01.TXT")), "old firm");
        const QString second = target.file(QStringLiteral("EXP02.TXT"));
        QFile::remove(second);
        QDir(target.path()).rmdir(QStringLiteral("EXP02.TXT"));
        if (link)
            ASSERT_TRUE(QFile::link(elsewhere.file(QStringLiteral("mine.txt")), second));
        else
            ASSERT_TRUE(QDir(target.path()).mkdir(QStringLiteral("EXP02.TXT")));
        {
            platform::PrivateFolder folder(target.path());
            ASSERT_TRUE(folder.Open());
            putStaged(folder, QStringLiteral("a"), "new firm");
            putStaged(folder, QStringLiteral("b"), "new employees");
            EXPECT_FALSE(
                folder.Commit({{QStringLiteral("a"), target.file(QStringLiteral("EXP01.TXT"))},
                               {QStringLiteral("b"), second}}));
            EXPECT_FALSE(folder.ErrorString().isEmpty());
            if (link) {
                EXPECT_EQ(folder.ErrorString(), platform::SymLinkRefusedText(second));
            }
        }
        EXPECT_EQ(allNames(target.path()), (QStringList{"EXP01.TXT", "EXP02.TXT"}));
        EXPECT_EQ(readFile(target.file(QStringLiteral("EXP01.TXT"))), "old firm");
        EXPECT_EQ(readFile(elsewhere.file(QStringLiteral("mine.txt"))), "mine");
        EXPECT_EQ(platform::IsSymLink(second), link);
    }
}

// The folder is reached through what it holds open: when its name is replaced by a link
// meanwhile, what is written goes nowhere the link leads.
TEST(PrivateFolderTest, AFolderNameReplacedByALinkLeadsNothingAway)
{
    TempFolder target;
    TempFolder elsewhere;
    platform::PrivateFolder folder(target.path());
    ASSERT_TRUE(folder.Open());
    const QStringList made = allNames(target.path());
    ASSERT_EQ(made.size(), 1);
    ASSERT_TRUE(QDir(target.path()).rmdir(made.first()));
    ASSERT_TRUE(QFile::link(elsewhere.path(), target.file(made.first())));
    QFile file(folder.FilePath(QStringLiteral("x")));
    if (file.open(QIODevice::WriteOnly))
        file.write("secret");
    file.close();
    EXPECT_TRUE(allNames(elsewhere.path()).isEmpty());
    EXPECT_FALSE(folder.Commit(QStringLiteral("x"), target.file(QStringLiteral("x.txt"))));
    EXPECT_FALSE(QFile::exists(target.file(QStringLiteral("x.txt"))));
}

namespace {

constexpr char kPrivateFolderTarget[] = "ZULPAS_TEST_PRIVATE_FOLDER_TARGET";

} // namespace

// The other program: a writer killed while its private folder holds part of its file.
TEST(PrivateFolderKilledWriter, DISABLED_KilledWhileWriting)
{
    platform::PrivateFolder folder(qEnvironmentVariable(kPrivateFolderTarget));
    ASSERT_TRUE(folder.Open()) << folder.ErrorString().toStdString();
    putStaged(folder, QStringLiteral("EXP02_Firma_PRAC.TXT"), "@1||Novotna|Eva|8551011234|");
    std::raise(SIGKILL);
}

// What a writer killed before its end left (its private folder with part of a file) is removed
// when the next writer opens its own folder there, or by RemoveLeftovers; a folder whose writer
// still works, a folder of such a name open to others, a link of such a name, a name of another
// length and the folder's other files stay.
TEST(PrivateFolderTest, TheLeftoversOfAKilledWriterGoNothingElse)
{
    TempFolder target;
    const QString path = target.path();
    putFile(target.file(QStringLiteral("EXP02_Firma_PRAC.TXT")), "earlier");
    ASSERT_TRUE(QDir().mkdir(target.file(QStringLiteral(".zulpas-XXXXXXXX"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/tmp"),
                            target.file(QStringLiteral(".zulpas-link0link0link0l"))));
    ASSERT_TRUE(QDir().mkdir(target.file(QStringLiteral(".zulpas-open0open0open0o"))));
    ASSERT_EQ(
        ::chmod(QFile::encodeName(target.file(QStringLiteral(".zulpas-open0open0open0o"))), 0755),
        0);
    const QStringList others{
        QStringLiteral(".zulpas-XXXXXXXX"), QStringLiteral(".zulpas-link0link0link0l"),
        QStringLiteral(".zulpas-open0open0open0o"), QStringLiteral("EXP02_Firma_PRAC.TXT")};
    const auto kill = [&] {
        EXPECT_TRUE(SpustitZabijenyProgram(QStringLiteral("PrivateFolderKilledWriter.*"),
                                           {{QString::fromLatin1(kPrivateFolderTarget), path}}));
    };
    const auto leftovers = [&] {
        QStringList names = allNames(path);
        for (const QString& other : others)
            names.removeOne(other);
        return names;
    };

    // A killed writer's folder with the part it wrote; the next writer removes it as it opens
    // its own, which it leaves too when killed.
    kill();
    const QStringList first = leftovers();
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(allNames(QDir(path).filePath(first.first())),
              QStringList{QStringLiteral("EXP02_Firma_PRAC.TXT")});
    kill();
    ASSERT_EQ(leftovers().size(), 1);
    EXPECT_NE(leftovers(), first);
    {
        platform::PrivateFolder live(path);
        ASSERT_TRUE(live.Open());
        putStaged(live, QStringLiteral("EXP01_Firma.TXT"), "live");
        EXPECT_EQ(leftovers().size(), 1);
        kill();
        EXPECT_EQ(leftovers().size(), 2);
        platform::PrivateFolder::RemoveLeftovers(path);
        ASSERT_EQ(leftovers().size(), 1);
        EXPECT_EQ(allNames(QDir(path).filePath(leftovers().first())),
                  QStringList{QStringLiteral("EXP01_Firma.TXT")});
    }
    EXPECT_EQ(leftovers(), QStringList());
    EXPECT_EQ(readFile(target.file(QStringLiteral("EXP02_Firma_PRAC.TXT"))), "earlier");
    EXPECT_TRUE(QFileInfo(target.file(QStringLiteral(".zulpas-link0link0link0l"))).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("/tmp")));
}

namespace {

constexpr char kKillAtMove[] = "ZULPAS_TEST_KILL_AT_MOVE";

// The earlier set of files in the folder: two files, and one the new set takes away.
void putEarlierSet(const TempFolder& target)
{
    putFile(target.file(QStringLiteral("RELDP09.XML")), "earlier first");
    putFile(target.file(QStringLiteral("RELDP09-2.XML")), "earlier second");
    putFile(target.file(QStringLiteral("RELDP09-3.XML")), "earlier third");
}

} // namespace

// The other program: a writer that replaces the earlier set by a new one (two files replaced,
// one new in a subfolder, one taken away), killed before the move of the number given, or
// after the last one (4).
TEST(PrivateFolderKilledWriter, DISABLED_KilledBetweenMoves)
{
    const QString path = qEnvironmentVariable(kPrivateFolderTarget);
    platform::PrivateFolder::SetMoveHookForTests(+[](int move) {
        if (move == qEnvironmentVariableIntValue(kKillAtMove))
            std::raise(SIGKILL);
    });
    platform::PrivateFolder folder(path);
    ASSERT_TRUE(folder.Open()) << folder.ErrorString().toStdString();
    putStaged(folder, QStringLiteral("1.XML"), "new first");
    putStaged(folder, QStringLiteral("2.XML"), "new second");
    putStaged(folder, QStringLiteral("3.XML"), "new sheet of a subfolder");
    const QDir dir(path);
    EXPECT_TRUE(
        folder.Commit({{QStringLiteral("1.XML"), dir.filePath(QStringLiteral("RELDP09.XML"))},
                       {QStringLiteral("2.XML"), dir.filePath(QStringLiteral("RELDP09-2.XML"))},
                       {QStringLiteral("3.XML"), dir.filePath(QStringLiteral("sub/SHEET.XML"))}},
                      {dir.filePath(QStringLiteral("RELDP09-3.XML"))}))
        << folder.ErrorString().toStdString();
    platform::PrivateFolder::SetMoveHookForTests(nullptr);
}

// A writer killed at any point of its moves leaves, once the next writer's sweep has run, the
// whole earlier set, byte for byte, and nothing of the new one; one not killed leaves the whole
// new set, for its owner alone, and the file the set takes away is gone.
TEST(PrivateFolderTest, AWriterKilledBetweenItsMovesLeavesTheWholeEarlierSet)
{
    for (int move = 0; move <= 4; ++move) {
        SCOPED_TRACE(move);
        TempFolder target;
        putEarlierSet(target);
        EXPECT_TRUE(
            SpustitZabijenyProgram(QStringLiteral("PrivateFolderKilledWriter.*Moves"),
                                   {{QString::fromLatin1(kPrivateFolderTarget), target.path()},
                                    {QString::fromLatin1(kKillAtMove), QString::number(move)}}));
        platform::PrivateFolder next(target.path());
        ASSERT_TRUE(next.Open());
        EXPECT_EQ(readFile(target.file(QStringLiteral("RELDP09.XML"))), "earlier first");
        EXPECT_EQ(readFile(target.file(QStringLiteral("RELDP09-2.XML"))), "earlier second");
        EXPECT_EQ(readFile(target.file(QStringLiteral("RELDP09-3.XML"))), "earlier third");
        EXPECT_FALSE(nameTaken(target.file(QStringLiteral("sub/SHEET.XML"))));
        // Only the next writer's own folder is left of the private ones.
        EXPECT_EQ(QDir(target.path())
                      .entryList({QStringLiteral(".zulpas-*")}, QDir::AllEntries | QDir::Hidden)
                      .size(),
                  1);
    }
    UmaskScope umask;
    TempFolder target;
    putEarlierSet(target);
    EXPECT_FALSE(
        SpustitZabijenyProgram(QStringLiteral("PrivateFolderKilledWriter.*Moves"),
                               {{QString::fromLatin1(kPrivateFolderTarget), target.path()},
                                {QString::fromLatin1(kKillAtMove), QStringLiteral("-1")}}));
    EXPECT_EQ(allNames(target.path()), (QStringList{"RELDP09-2.XML", "RELDP09.XML", "sub"}));
    EXPECT_EQ(readFile(target.file(QStringLiteral("RELDP09.XML"))), "new first");
    EXPECT_EQ(readFile(target.file(QStringLiteral("RELDP09-2.XML"))), "new second");
    EXPECT_EQ(readFile(target.file(QStringLiteral("sub/SHEET.XML"))), "new sheet of a subfolder");
    EXPECT_EQ(fileMode(target.file(QStringLiteral("sub/SHEET.XML"))), 0600);
    EXPECT_EQ(fileMode(target.file(QStringLiteral("sub"))), 0700);
}

// A subfolder of the places under which a link stands refuses the whole set before anything
// moves: nothing reaches the folder the link leads to, and the earlier files stay.
TEST(PrivateFolderTest, ALinkedSubfolderRefusesTheSet)
{
    TempFolder target;
    TempFolder elsewhere;
    putEarlierSet(target);
    ASSERT_TRUE(QDir().mkpath(target.file(QStringLiteral("EXPORT_EPO"))));
    ASSERT_TRUE(QFile::link(elsewhere.path(), target.file(QStringLiteral("EXPORT_EPO/2026"))));
    {
        platform::PrivateFolder folder(target.path());
        ASSERT_TRUE(folder.Open());
        putStaged(folder, QStringLiteral("a"), "new first");
        putStaged(folder, QStringLiteral("b"), "filing");
        EXPECT_FALSE(folder.Commit(
            {{QStringLiteral("a"), target.file(QStringLiteral("RELDP09.XML"))},
             {QStringLiteral("b"), target.file(QStringLiteral("EXPORT_EPO/2026/sub/DPZV.XML"))}}));
        EXPECT_EQ(folder.ErrorString(),
                  platform::SymLinkRefusedText(target.file(QStringLiteral("EXPORT_EPO/2026"))));
    }
    EXPECT_TRUE(allNames(elsewhere.path()).isEmpty());
    EXPECT_EQ(readFile(target.file(QStringLiteral("RELDP09.XML"))), "earlier first");
}

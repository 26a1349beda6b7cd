#include "platform/PrivateFolder.h"

#include "platform/PrivateFile.h"
#include "platform/SettingsStore.h"
#include "support/FileBytes.h"
#include "support/PrivateFileChecks.h"
#include "support/TempFolder.h"
#include "support/ZabitiPrikazu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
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
constexpr char kFatLike[] = "ZULPAS_TEST_FAT_LIKE";

// A file system like FAT or exFAT on a USB stick: it neither exchanges two names nor refuses to
// replace one (EINVAL for any flag) and links no file (EPERM).
int fatRename(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    if (flags != 0) {
        errno = EINVAL;
        return -1;
    }
    return ::renameat(fromFolder, from, toFolder, to);
}

int fatLink(int, const char*, int, const char*, int)
{
    errno = EPERM;
    return -1;
}

const platform::PrivateFolder::FileSystemCalls kFat{fatRename, fatLink};

// The stand-in for the scope of a test.
struct FatLikeScope
{
    explicit FatLikeScope(bool on = true)
    {
        if (on)
            platform::PrivateFolder::SetFileSystemCallsForTests(&kFat);
    }
    ~FatLikeScope() { platform::PrivateFolder::SetFileSystemCallsForTests(nullptr); }
    FatLikeScope(const FatLikeScope&) = delete;
    FatLikeScope& operator=(const FatLikeScope&) = delete;
};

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
    const FatLikeScope fat(qEnvironmentVariableIsSet(kFatLike));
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
    const QString third = dir.filePath(QStringLiteral("RELDP09-3.XML"));
    EXPECT_TRUE(
        folder.Commit({{QStringLiteral("1.XML"), dir.filePath(QStringLiteral("RELDP09.XML"))},
                       {QStringLiteral("2.XML"), dir.filePath(QStringLiteral("RELDP09-2.XML"))},
                       {QStringLiteral("3.XML"), dir.filePath(QStringLiteral("sub/SHEET.XML"))}},
                      {{third, platform::FileFingerprint(AT_FDCWD, third)}}))
        << folder.ErrorString().toStdString();
    platform::PrivateFolder::SetMoveHookForTests(nullptr);
}

// A writer killed at any point of its moves leaves, once the next writer's sweep has run, the
// whole earlier set, byte for byte, and nothing of the new one; one not killed leaves the whole
// new set, for its owner alone, and the file the set takes away is gone.
// On a file system without the exchange of two names and without links (a USB stick of FAT
// or exFAT) the same holds: each earlier file is copied aside in the private folder until its
// new one is in.
class PrivateFolderKilledTest : public testing::TestWithParam<bool>
{
};

INSTANTIATE_TEST_SUITE_P(FileSystems, PrivateFolderKilledTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "FatLike" : "Native"; });

TEST_P(PrivateFolderKilledTest, AWriterKilledBetweenItsMovesLeavesTheWholeEarlierSet)
{
    const FatLikeScope fat(GetParam());
    QList<std::pair<QString, QString>> environment{
        {QString::fromLatin1(kKillAtMove), QStringLiteral("-1")}};
    if (GetParam())
        environment.emplace_back(QString::fromLatin1(kFatLike), QStringLiteral("1"));
    for (int move = 0; move <= 4; ++move) {
        SCOPED_TRACE(move);
        TempFolder target;
        putEarlierSet(target);
        environment[0].second = QString::number(move);
        auto killed = environment;
        killed.emplace_back(QString::fromLatin1(kPrivateFolderTarget), target.path());
        EXPECT_TRUE(
            SpustitZabijenyProgram(QStringLiteral("PrivateFolderKilledWriter.*Moves"), killed));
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
    environment[0].second = QStringLiteral("-1");
    environment.emplace_back(QString::fromLatin1(kPrivateFolderTarget), target.path());
    EXPECT_FALSE(
        SpustitZabijenyProgram(QStringLiteral("PrivateFolderKilledWriter.*Moves"), environment));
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

namespace {

constexpr char kCiziSlozka[] = ".zulpas-AAAAAAAAAAAAAAAA";

// A leftover private folder of the program's pattern (this user's, for him alone) in `target`
// with `journal` as its journal; with `noted` the register of pending sets notes it for the
// folder, as a run of the program's own does.
void plantLeftover(const TempFolder& target, const QByteArray& journal, bool noted)
{
    const QString folder = target.file(QString::fromLatin1(kCiziSlozka));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    putFile(QDir(folder).filePath(QStringLiteral(".zulpas-journal")), journal);
    if (noted) {
        const QDir root(qEnvironmentVariable(platform::SettingsStore::kRootVariable));
        ASSERT_TRUE(root.mkpath(QStringLiteral("pending-sets")));
        putFile(root.filePath(QStringLiteral("pending-sets/") + QString::fromLatin1(kCiziSlozka)),
                QFile::encodeName(target.path()));
    }
}

// A journal whose one line takes the file at `name` (by its device and inode) into the
// private folder, as the undo of a new file that had no earlier one does, padded to `size`.
QByteArray journalTaking(const QString& path, const QString& name, qsizetype size = 0)
{
    struct stat st
    {
    };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    QByteArray text = "zulpas-journal 1\nn " + QByteArray::number(qulonglong(st.st_dev)) + ' ' +
                      QByteArray::number(qulonglong(st.st_ino)) + ' ' + QByteArray("x").toHex() +
                      ' ' + QFile::encodeName(name).toHex() + '\n';
    while (text.size() < size)
        text += "# padding of a journal longer than any set's\n";
    return text + "end\n";
}

} // namespace

// A journal the program did not write (an archive unpacked into the folder brings a private
// folder of the program's pattern with one) changes nothing: not one of an unnoted folder, not
// one past the size of any set's journal even when noted, and a FIFO as the journal does not
// hold the sweep. A noted journal of a killed run is replayed (the killed writer's test).
TEST(PrivateFolderTest, AJournalThatIsNotTheProgramsOwnChangesNothing)
{
    {
        SCOPED_TRACE("unnoted");
        TempFolder target;
        putFile(target.file(QStringLiteral("smlouva.pdf")), "the clerk's contract");
        plantLeftover(target,
                      journalTaking(target.file(QStringLiteral("smlouva.pdf")), "smlouva.pdf"),
                      false);
        platform::PrivateFolder::RemoveLeftovers(target.path());
        EXPECT_EQ(readFile(target.file(QStringLiteral("smlouva.pdf"))), "the clerk's contract");
        EXPECT_FALSE(nameTaken(target.file(QString::fromLatin1(kCiziSlozka))));
    }
    {
        SCOPED_TRACE("noted, 2 MB");
        TempFolder target;
        putFile(target.file(QStringLiteral("smlouva.pdf")), "the clerk's contract");
        plantLeftover(target,
                      journalTaking(target.file(QStringLiteral("smlouva.pdf")), "smlouva.pdf",
                                    2 * 1024 * 1024),
                      true);
        platform::PrivateFolder::RemoveLeftovers(target.path());
        EXPECT_EQ(readFile(target.file(QStringLiteral("smlouva.pdf"))), "the clerk's contract");
        EXPECT_FALSE(nameTaken(target.file(QString::fromLatin1(kCiziSlozka))));
        platform::PrivateFolder::RemovePendingLeftovers();
    }
    {
        SCOPED_TRACE("FIFO");
        TempFolder target;
        const QString folder = target.file(QString::fromLatin1(kCiziSlozka));
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        const QByteArray fifo = QFile::encodeName(QDir(folder).filePath(".zulpas-journal"));
        ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
        auto sweep = std::async(std::launch::async,
                                [&] { platform::PrivateFolder::RemoveLeftovers(target.path()); });
        const bool done = sweep.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        EXPECT_TRUE(done) << "the sweep waits for a writer of the FIFO";
        if (!done) {
            // Lets a sweep that waits for a writer go on.
            const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        sweep.wait();
    }
}

// A link as the register of pending sets (in the settings folder) is refused: a set of several
// files, which must note its folder there before its first move, is not put in, and nothing
// reaches the folder the link leads to or changes its mode.
TEST(PrivateFolderTest, ALinkAsTheRegisterOfPendingSetsIsRefused)
{
    TempFolder target;
    TempFolder elsewhere;
    putEarlierSet(target);
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere.path()).constData(), 0755), 0);
    const QDir root(qEnvironmentVariable(platform::SettingsStore::kRootVariable));
    const QString link = root.filePath(QStringLiteral("pending-sets"));
    QDir(link).removeRecursively();
    ASSERT_TRUE(QFile::link(elsewhere.path(), link));
    {
        platform::PrivateFolder folder(target.path());
        ASSERT_TRUE(folder.Open());
        putStaged(folder, QStringLiteral("1.XML"), "new first");
        putStaged(folder, QStringLiteral("2.XML"), "new second");
        EXPECT_FALSE(folder.Commit(
            {{QStringLiteral("1.XML"), target.file(QStringLiteral("RELDP09.XML"))},
             {QStringLiteral("2.XML"), target.file(QStringLiteral("RELDP09-2.XML"))}}));
        platform::PrivateFolder::RemovePendingLeftovers();
    }
    EXPECT_TRUE(allNames(elsewhere.path()).isEmpty());
    EXPECT_EQ(fileMode(elsewhere.path()), 0755);
    EXPECT_EQ(readFile(target.file(QStringLiteral("RELDP09.XML"))), "earlier first");
    EXPECT_EQ(readFile(target.file(QStringLiteral("RELDP09-2.XML"))), "earlier second");
    ASSERT_TRUE(QFile::remove(link));
}

namespace {

// The slowed writer of the two: it stops after its first move until the other has tried its
// whole set.
std::thread::id g_slowWriter;
std::promise<void>* g_firstMoveDone = nullptr;

} // namespace

// Two runs putting a set of the same names into one folder at once, each with its own private
// folder, one slowed after its first move: the folder ends with one run's whole set, the
// other's commit waiting until the first is done.
TEST(PrivateFolderTest, TwoWritersOfOneSetPutTheirSetsInOneAfterTheOther)
{
    TempFolder target;
    putEarlierSet(target);
    const QString first = target.file(QStringLiteral("RELDP09.XML"));
    const QString second = target.file(QStringLiteral("RELDP09-2.XML"));
    std::promise<void> firstMoveDone;
    g_firstMoveDone = &firstMoveDone;
    platform::PrivateFolder::SetMoveHookForTests(+[](int move) {
        if (move == 1 && std::this_thread::get_id() == g_slowWriter) {
            g_firstMoveDone->set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    });
    const auto writer = [&](const QByteArray& who) {
        platform::PrivateFolder folder(target.path());
        EXPECT_TRUE(folder.Open());
        putStaged(folder, QStringLiteral("1.XML"), who + " first");
        putStaged(folder, QStringLiteral("2.XML"), who + " second");
        return folder.Commit({{QStringLiteral("1.XML"), first}, {QStringLiteral("2.XML"), second}});
    };
    std::future<bool> slow = std::async(std::launch::async, [&] {
        g_slowWriter = std::this_thread::get_id();
        return writer("slow");
    });
    firstMoveDone.get_future().wait();
    EXPECT_TRUE(writer("quick"));
    EXPECT_TRUE(slow.get());
    platform::PrivateFolder::SetMoveHookForTests(nullptr);
    g_firstMoveDone = nullptr;
    EXPECT_EQ(readFile(first), "quick first");
    EXPECT_EQ(readFile(second), "quick second");
}

// A folder whose commits another program holds locked long past any commit's time (one that
// hangs, or another user's that only holds the lock): the set is not put in, the clerk is told
// why, and the earlier files stay.
TEST(PrivateFolderTest, AFolderLockedByAnotherProgramRefusesTheSetSayingWhy)
{
    TempFolder target;
    putEarlierSet(target);
    const int drzi = ::open(QFile::encodeName(target.path()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(drzi, 0);
    ASSERT_EQ(::flock(drzi, LOCK_EX), 0);
    platform::PrivateFolder folder(target.path());
    ASSERT_TRUE(folder.Open());
    putStaged(folder, QStringLiteral("1.XML"), "new first");
    EXPECT_FALSE(
        folder.Commit(QStringLiteral("1.XML"), target.file(QStringLiteral("RELDP09.XML"))));
    EXPECT_EQ(folder.ErrorString(),
              QStringLiteral("Soubory nelze uložit do složky %1: do ní právě ukládá soubory jiný "
                             "běh programu. Zkuste to znovu.")
                  .arg(target.path()));
    ::close(drzi);
    EXPECT_EQ(readFile(target.file(QStringLiteral("RELDP09.XML"))), "earlier first");
}

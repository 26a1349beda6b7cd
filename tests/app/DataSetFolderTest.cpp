/*
 * Points the environment variable named by DataSetFolder::kRootVariable at a fresh temporary
 * folder, has DataSetFolder create or refuse a data set there, and checks the outcome on the disk
 * itself. The variable belongs to the whole process and is not put back, so each test sets it
 * before its first call. ensureExists and checkName answer with an empty string on success and
 * with a message otherwise, which is why the checks compare with QString() or ask isEmpty().
 */
#include "app/DataSetFolder.h"

#include "db/CDaoODBCDatabase.h"
#include "db/CDaoRelaceBehu.h"
#include "db/CDaoSqlText.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(DataSetFolderTest, FirstStartCreatesTheDataSetOnceAndKeepsItAfterwards)
{
    TempFolder root;
    qputenv(DataSetFolder::kRootVariable, root.path().toUtf8());
    const QString path = DataSetFolder::databasePath(QStringLiteral("DATA_DEMO"));
    EXPECT_TRUE(path.startsWith(root.path()));
    // Asking for the path creates nothing; the file appears only with ensureExists below.
    EXPECT_FALSE(QFile::exists(path));

    ASSERT_EQ(DataSetFolder::ensureExists(QStringLiteral("DATA_DEMO")), QString());
    ASSERT_TRUE(QFile::exists(path));
    {
        // The inner block destroys the query and the database handle before removeDatabase; Qt
        // warns that a connection is still in use when a handle outlives it.
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(QStringLiteral("SELECT verze FROM STAV_DATABAZE"), db);
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), 1000);
        // A second start keeps the data the first one left.
        QSqlQuery mark(db);
        // A fresh data set reads 1000, so 999 serves as the mark: had the second ensureExists
        // built the file anew, the last query would read 1000 again.
        ASSERT_TRUE(mark.exec(QStringLiteral("UPDATE STAV_DATABAZE SET verze = 999")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    EXPECT_EQ(DataSetFolder::ensureExists(QStringLiteral("DATA_DEMO")), QString());
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("again"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(QStringLiteral("SELECT verze FROM STAV_DATABAZE"), db);
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), 999);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("again"));
}

TEST(DataSetFolderTest, UncreatableFolderIsReported)
{
    TempFolder root;
    QFile blocker(root.file(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The root is a plain file here, so no folder can be made beneath it, whatever rights the user
    // running the test has.
    qputenv(DataSetFolder::kRootVariable, root.file(QStringLiteral("blocker")).toUtf8());
    EXPECT_FALSE(DataSetFolder::ensureExists(QStringLiteral("DATA_DEMO")).isEmpty());
}

namespace {

// Returns the permission bits with setuid, setgid and sticky, so a comparison with 0600 also fails
// on a stray special bit. lstat looks at a link itself, not its target; a missing file gives 0 and
// fails the comparison too.
unsigned DataSetFolderTestMode(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

TEST(DataSetFolderTest, TheFolderAndTheFilesOfADataSetAreTheirOwnersAlone)
{
    TempFolder root;
    qputenv(DataSetFolder::kRootVariable, root.path().toUtf8());
    ASSERT_EQ(DataSetFolder::ensureExists(QStringLiteral("DATA_X")), QString());
    const QString path = DataSetFolder::databasePath(QStringLiteral("DATA_X"));
    EXPECT_EQ(DataSetFolderTestMode(root.file(QStringLiteral("DATA_X"))), 0700u);
    EXPECT_EQ(DataSetFolderTestMode(path), 0600u);
    // The journal and the run's lock, made when the data set is worked on, take the same.
    CDaoODBCDatabase databaze(nullptr);
    databaze.Open(path, false, false);
    // Sets the column to its own value: the data stay the same, yet it is a write, which brings
    // the journal files into being. They are checked before Close, since SQLite normally removes
    // them with the last connection.
    databaze.Execute(CDaoSqlText(QStringLiteral("UPDATE STAV_DATABAZE SET verze = verze")));
    EXPECT_EQ(DataSetFolderTestMode(path + QStringLiteral("-wal")), 0600u);
    EXPECT_EQ(DataSetFolderTestMode(path + QStringLiteral("-shm")), 0600u);
    CDaoRelaceBehu beh;
    ASSERT_TRUE(beh.Zahajit(path, QStringLiteral("0A1B-2C")));
    EXPECT_EQ(DataSetFolderTestMode(path + QStringLiteral("-0A1B-2C.lock")), 0600u);
    beh.Ukoncit();
    databaze.Close();
}

TEST(DataSetFolderTest, ALinkWhereTheDatabaseShouldBeIsRefused)
{
    TempFolder root;
    qputenv(DataSetFolder::kRootVariable, root.path().toUtf8());
    ASSERT_TRUE(QDir().mkpath(root.file(QStringLiteral("DATA_L"))));
    const QString path = DataSetFolder::databasePath(QStringLiteral("DATA_L"));
    ASSERT_TRUE(QFile::link(root.file(QStringLiteral("jinde/zulpas.db")), path));
    // The link's target folder is made so that only the refusal keeps the target file from
    // appearing; without the folder, creation through the link would fail anyway and the check for
    // the absent file would prove nothing.
    ASSERT_TRUE(QDir().mkpath(root.file(QStringLiteral("jinde"))));
    EXPECT_TRUE(DataSetFolder::ensureExists(QStringLiteral("DATA_L")).contains(u"odkaz"));
    EXPECT_FALSE(QFile::exists(root.file(QStringLiteral("jinde/zulpas.db"))));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
}

TEST(DataSetFolderTest, NamesThatCannotNameAFolderAreRefused)
{
    TempFolder root;
    qputenv(DataSetFolder::kRootVariable, root.path().toUtf8());
    // The explicit length 3 keeps the embedded null character in the name, and the last entry is
    // one character over the limit; a name of exactly kNameMax is accepted below.
    const QString spatne[] = {
        QString(),
        QStringLiteral("."),
        QStringLiteral(".."),
        QStringLiteral("..."),
        QStringLiteral("../DATA"),
        QStringLiteral("a/b"),
        QStringLiteral("a\\b"),
        QStringLiteral("a\nb"),
        QStringLiteral("a\x7f"),
        QString::fromUtf16(u"a\0b", 3),
        QString(DataSetFolder::kNameMax + 1, u'x'),
    };
    for (const QString& nazev : spatne) {
        SCOPED_TRACE(nazev.toStdString());
        EXPECT_FALSE(DataSetFolder::checkName(nazev).isEmpty());
        EXPECT_FALSE(DataSetFolder::ensureExists(nazev).isEmpty());
    }
    EXPECT_TRUE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    for (const QString& nazev : {QStringLiteral("DATA_2024"), QStringLiteral("Firma s.r.o."),
                                 QString(DataSetFolder::kNameMax, u'x')}) {
        SCOPED_TRACE(nazev.toStdString());
        EXPECT_EQ(DataSetFolder::checkName(nazev), QString());
    }
    // A relative database path lies in the data folder, and cannot leave it.
    EXPECT_EQ(DataSetFolder::resolveDatabasePath(QStringLiteral("a/../b/zulpas.db")),
              root.file(QStringLiteral("b/zulpas.db")));
    // Climbing above the root yields an empty path, whereas "a/../b" above is merely shortened to
    // "b" because it stays inside.
    EXPECT_EQ(DataSetFolder::resolveDatabasePath(QStringLiteral("../zulpas.db")), QString());
    // An absolute path is returned unchanged, without regard to the root.
    EXPECT_EQ(DataSetFolder::resolveDatabasePath(QStringLiteral("/srv/zulpas.db")),
              QStringLiteral("/srv/zulpas.db"));
}

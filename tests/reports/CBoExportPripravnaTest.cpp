#include "reports/CBoExportPripravna.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QStringList stagingFolders(const QString& base)
{
    return QDir(base).entryList({QStringLiteral(".zulpas-*")},
                                QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// A run killed while it wrote leaves its staging folder (a file bound for a subfolder in it); the
// next run under the same folder removes it, but not the clerk's own folder of a like name, nor the
// staging folder of a run still at work.
TEST(CBoExportPripravnaTest, NextRunRemovesStagingFolderOfKilledRun)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString base = tmp.path();

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CBoExportPripravna killed(base);
        const QString path = killed.Cesta(QStringLiteral("sub/a.txt"));
        QFile f(path);
        const bool ok = !path.isEmpty() && f.open(QIODevice::WriteOnly) && f.write("x") == 1;
        f.close();
        ::_exit(ok ? 0 : 1); // no destructor runs, as when the run is killed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const QStringList leftover = stagingFolders(base);
    ASSERT_EQ(leftover.size(), 1);

    // The clerk's folder: a like name, his own and for him alone, but no staging folder.
    const QString clerks = QDir(base).filePath(QStringLiteral(".zulpas-backup"));
    ASSERT_TRUE(QDir().mkpath(clerks));
    ASSERT_TRUE(QFile::setPermissions(clerks, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner));
    {
        QFile f(QDir(clerks).filePath(QStringLiteral("keep.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    CBoExportPripravna living(base);
    ASSERT_FALSE(living.Cesta(QStringLiteral("b.txt")).isEmpty());
    const QStringList whileLiving = stagingFolders(base);
    // The killed run's folder is gone, with its files.
    EXPECT_FALSE(QFileInfo::exists(QDir(base).filePath(leftover.front() + QStringLiteral("/sub"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(base).filePath(leftover.front())));

    CBoExportPripravna next(base);
    const QString path = next.Cesta(QStringLiteral("c.txt"));
    ASSERT_FALSE(path.isEmpty());
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(next.Presunout());
    EXPECT_TRUE(QFileInfo::exists(QDir(base).filePath(QStringLiteral("c.txt"))));
    // The living run's staging folder is still there for it.
    for (const QString& name : whileLiving) {
        EXPECT_TRUE(QFileInfo(QDir(base).filePath(name)).isDir()) << name.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(QDir(clerks).filePath(QStringLiteral("keep.txt"))));
}

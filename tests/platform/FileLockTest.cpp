#include "platform/FileLock.h"

#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

// A lock excludes a second holder, also in one process; let go, its file is gone. A file that
// its holder left behind (the holder ended without letting go) is found free and removed.
TEST(FileLockTest, ExcludesWhileHeldAndLeavesNoFileBehind)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("run.lock"));
    EXPECT_FALSE(platform::FileLock::isHeld(path)) << "no file";
    {
        platform::FileLock first;
        ASSERT_TRUE(first.tryLock(path));
        EXPECT_TRUE(platform::FileLock::isHeld(path));
        platform::FileLock second;
        EXPECT_FALSE(second.tryLock(path));
        EXPECT_FALSE(second.isLocked());
        EXPECT_TRUE(QFile::exists(path)) << "a held file is not removed by the test";
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(platform::FileLock::isHeld(path));

    // Left behind by an ended holder: free, and removed by the one that finds it.
    QFile left(path);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    EXPECT_FALSE(platform::FileLock::isHeld(path));
    EXPECT_FALSE(QFile::exists(path));
    platform::FileLock again;
    EXPECT_TRUE(again.tryLock(path));
}
